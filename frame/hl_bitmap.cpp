// Image loading as far as the start-up needs it: PNG through libpng and
// uncompressed 24-bit BMP, at full size, padded to powers of two, and the
// plain upload of the result.
#include "frame/hl_bitmap.h"

#include <GL/gl.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"

namespace {

constexpr int MAX_DIM = 1024;

bool read_file(const std::string& path, std::vector<unsigned char>& data) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  data.clear();
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return true;
}

std::string with_ext(std::string path, const char* ext) {
  if (path.size() > 4) path.replace(path.size() - 4, 4, ext);
  set_dir_chars(path);
  return path;
}

int pow2_at_least(int v) {
  int p = 1;
  while (p < v && p < MAX_DIM) p *= 2;
  return p;
}

void bad_image(const char* l1, const char* l2, const std::string& path) {
  __MACIBM_alert(0, l1, l2, path, "", ALERT_FATAL, "HL_BITMAP", __LINE__);
}

// Books the sizes of the index; the row length of the scratch image.
int book_sizes(int type, int index, int w, int h) {
  ren.tex_dx_vis[index] = ren.tex_dx_tot[index] = (float)w;
  ren.tex_dy_vis[index] = ren.tex_dy_tot[index] = (float)h;
  if (type == -100 || type == -101) {
    ren.tex_dx_tot[index] = (float)pow2_at_least(w);
    ren.tex_dy_tot[index] = (float)pow2_at_least(h);
    return (int)ren.tex_dx_tot[index];
  }
  return MAX_DIM;
}

struct png_reader {
  const std::vector<unsigned char>* data;
  size_t pos;
  jmp_buf jump;
  char message[200];
};

void png_read_cb(png_structp png, png_bytep out, png_size_t length) {
  png_reader* r = (png_reader*)png_get_io_ptr(png);
  if (r->pos + length > r->data->size()) png_error(png, "PNG Read Error, overran end of buffer!");
  std::memcpy(out, r->data->data() + r->pos, length);
  r->pos += length;
}

void png_error_cb(png_structp png, png_const_charp msg) {
  png_reader* r = (png_reader*)png_get_error_ptr(png);
  std::snprintf(r->message, sizeof r->message, "%s", msg ? msg : "");
  longjmp(r->jump, 1);
}

void png_warning_cb(png_structp, png_const_charp) {}

int load_png(const std::string& hard_path, int index, int type, int bytes) {
  std::string path = with_ext(hard_path, ".png");
  std::vector<unsigned char> data;
  if (!read_file(path, data) || data.size() <= 7) return 0;
  if (png_sig_cmp(data.data(), 0, 8) != 0) {
    bad_image("PING-FILE ERROR!", "is_png=!png_sig_cmp(png_io_buf,0,8)", path);
    return 0;
  }
  png_reader reader{&data, 8, {}, {0}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, png_error_cb,
                                           png_warning_cb);
  if (!png) {
    bad_image("PING-FILE ERROR!", "!png_ptr", path);
    return 0;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    bad_image("PING-FILE ERROR!", "!info_ptr", path);
    return 0;
  }
  std::vector<png_bytep> rows;
  if (setjmp(reader.jump)) {
    png_destroy_read_struct(&png, &info, nullptr);
    __MACIBM_alert(0, "PNG error!", reader.message, "", "", ALERT_FATAL, "HL_BITMAP", __LINE__);
    return 0;
  }
  png_set_read_fn(png, &reader, png_read_cb);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, color = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &color, &interlace, nullptr, nullptr);
  if (w < 1 || h < 1 || w > MAX_DIM || h > MAX_DIM) {
    png_destroy_read_struct(&png, &info, nullptr);
    bad_image("Trying to create a texture either less than 1 or greater than 1024!", "", path);
    return 0;
  }
  png_set_interlace_handling(png);
  double file_gamma = 0.0;
  png_set_gamma(png, 2.2, png_get_gAMA(png, info, &file_gamma) ? file_gamma : 1.0 / 1.8);
  bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if ((color == PNG_COLOR_TYPE_PALETTE && depth <= 8) ||
      (color == PNG_COLOR_TYPE_GRAY && depth < 8) || trns)
    png_set_expand(png);
  if (depth == 16) png_set_strip_16(png);
  if (depth < 8) png_set_packing(png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Every image ends as texels of the size asked for: alpha added or dropped.
  bool has_alpha = (color & PNG_COLOR_MASK_ALPHA) != 0 || trns;
  if (bytes == 4 && !has_alpha) png_set_filler(png, 255, PNG_FILLER_AFTER);
  if (bytes == 3 && has_alpha) png_set_strip_alpha(png);
  png_read_update_info(png, info);

  int full_width = book_sizes(type, index, (int)w, (int)h);
  std::memset(scratch_array, 0, IMAGE_BUFFER_BYTES);
  rows.resize(h);
  for (png_uint_32 r = 0; r < h; r++)
    rows[r] = scratch_array + (size_t)(h - 1 - r) * full_width * bytes;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return 1;
}

uint32_t le(const std::vector<unsigned char>& d, size_t at, int n) {
  uint32_t v = 0;
  for (int k = 0; k < n; k++) v |= (uint32_t)(at + k < d.size() ? d[at + k] : 0) << (8 * k);
  return v;
}

int load_bmp(const std::string& hard_path, int index, int type, int bytes, int filter_type) {
  std::string path = with_ext(hard_path, ".bmp");
  std::vector<unsigned char> d;
  if (!read_file(path, d) || d.empty()) return 0;
  if (le(d, 0, 2) != 19778) {
    bad_image("Trying to read a texture bitmap that is not a bitmap", "", path);
    return 0;
  }
  int w = (int32_t)le(d, 18, 4), h = (int32_t)le(d, 22, 4);
  if (w > MAX_DIM) {
    bad_image("Bitmap too wide! (max is 1024)", "", path);
    return 0;
  }
  if (h > MAX_DIM) {
    bad_image("Bitmap too tall! (max is 1024)", "", path);
    return 0;
  }
  if (le(d, 28, 2) != 24) {
    bad_image("Wrong bitmap color depth for texture!", "We need 24-bit color.", path);
    return 0;
  }
  if (le(d, 30, 4) != 0) {
    bad_image("Bitmap is compressed!", "", path);
    return 0;
  }
  if (w < 1 || h < 1) {
    bad_image("Trying to create a texture either less than 1 or greater than 1024!", "", path);
    return 0;
  }
  size_t row_len = ((size_t)w * 3 + 3) / 4 * 4;
  if (d.size() < 54 + row_len * (size_t)h) {
    bad_image("Bitmap file is shorter than its pixel rows!", "", path);
    return 0;
  }
  int full_width = book_sizes(type, index, w, h);
  for (int j = 0; j < h; j++) {
    for (int i = 0; i < w; i++) {
      const unsigned char* src = d.data() + 54 + (size_t)j * row_len + (size_t)i * 3;
      unsigned char* dst = scratch_array + ((size_t)j * full_width + i) * bytes;
      unsigned char texel[4] = {win_gamma[src[2]], win_gamma[src[1]], win_gamma[src[0]], 255};
      std::memcpy(dst, texel, (size_t)bytes);
    }
  }
  if (bytes == 4) {
    for (int j = 0; j < h; j++) {
      for (int i = 0; i < w; i++) {
        unsigned char* t = scratch_array + ((size_t)j * full_width + i) * 4;
        if (filter_type == -109 || filter_type == -111)
          t[3] = (t[0] == 255 && t[1] == 0 && t[2] == 255) ? 0 : 255;
        else if (filter_type == -110 || filter_type == -112)
          t[3] = (unsigned char)((t[0] + t[1] + t[2]) / 3);
      }
    }
  }
  return 1;
}

}  // namespace

int OGL_texbmp(int type, int index, int filter_type, const std::string& hard_path) {
  if (index < 0 || index >= TEX_COUNT || type < -104 || type > -100) {
    __MACIBM_alert(0, "Bad texture index or type!", hard_path, "", "", ALERT_FATAL, "HL_BITMAP",
                   __LINE__);
    return 0;
  }
  std::string path = hard_path;
  const bool relative =
      app_path.empty() ||
      lo_case_strcmp_len(hard_path.c_str(), app_path.c_str(), (int)app_path.size()) != 0;
  if (relative) path = bmp_path + hard_path;
  if (type == -100 && (hl_program != PROGRAM_SIMULATOR || index % 8 == 0)) {
    std::string name =
        relative ? hard_path : hard_path.substr(std::min(hard_path.size(), bmp_path.size()));
    MACIBM_showinit("Loading bitmap " + name + ".");
  }
  bool rgba = type <= -102 || (filter_type >= -112 && filter_type <= -109);
  int bytes = rgba ? 4 : 3;
  int read = load_png(path, index, type, bytes);
  if (!read) read = load_bmp(path, index, type, bytes, filter_type);
  if (read && type == -100)
    OGL_load_tex(path, index, 0, filter_type, rgba ? GL_RGBA : GL_RGB, scratch_array);
  return read;
}

void OGL_load_tex(const std::string&, int index, int, int, int rgb_type,
                  const unsigned char* array) {
  int w = (int)ren.tex_dx_tot[index], h = (int)ren.tex_dy_tot[index];
  if (w < 1 || h < 1) return;
  OGL_bind(index, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, rgb_type == GL_RGBA ? GL_RGBA : GL_RGB, w, h, 0,
               rgb_type == GL_RGBA ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, array);
}
