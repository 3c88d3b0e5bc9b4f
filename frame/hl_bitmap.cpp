// Image files into the scratch image and textures.
//
// Every image goes through two fixed 4 MB buffers: scratch_array, which
// uploads take and callers sample, and the staging image, which holds a
// file's rows while they are reduced or composited. Files are read through
// a memory mapping; PNG through libpng, BMP by hand.
#include "frame/hl_bitmap.h"

#include <GL/gl.h>
#include <png.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_memory.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif
#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

alignas(16) unsigned char scratch_array_temp[IMAGE_BUFFER_BYTES + 15];

namespace {

constexpr int MAX_DIM = 1024;
constexpr const char* SOURCE = "HL_BITMAP";

// Set while OGL_texbmp_in_flight reads: a failure leaves the load by this.
bool g_in_flight = false;
struct image_refused {};

// A fatal alert of this module: four lines and the line it is known by.
// In flight, a line in the error log instead, and the load is left.
void fatal(const std::string& l1, const std::string& l2, const std::string& l3,
           const std::string& l4, int line) {
  if (!g_in_flight) {
    __MACIBM_alert(0, l1, l2, l3, l4, ALERT_FATAL, SOURCE, line);
    return;
  }
  int held = 0;
  if (xer && LOG_once_a_second("image " + l1, mnw.real_time, &held)) {
    std::string what = l1;
    for (const std::string* l : {&l2, &l3, &l4})
      if (!l->empty()) what += " " + *l;
    std::fprintf(xer, "An image is drawn without its file: %s", what.c_str());
    if (held > 0) std::fprintf(xer, " (%d more like it since)", held);
    std::fprintf(xer, "\n");
    std::fflush(xer);
  }
  // The load goes no further, as after an alert that ends the program:
  // nothing after a failed check may run.
  throw image_refused{};
}

bool is_simulator() { return hl_program == PROGRAM_SIMULATOR; }

int texel_bytes(int rgb_type) {
  switch (rgb_type) {
    case GL_ALPHA:
      return 1;
    case GL_RGB:
      return 3;
    case GL_RGBA:
      return 4;
    default:
      return 0;
  }
}

bool is_mip_filter(int filter_type) {
  return filter_type == filt_mipmap || filter_type == filt_magenta_key_mip ||
         filter_type == filt_bright_alpha_mip || filter_type == filt_alpha_mip;
}

// ---- reduction rules ----------------------------------------------------------------

// Land use, runways and airport surfaces, the planet and custom terrain.
bool is_ground_index(int index) {
  return (index >= 0 && index <= 177) || index == 386 || index == 387 || index >= 1000;
}

// Images that keep their size at every setting: the moon phases, the
// interface and panel sheets, instrument images.
bool keeps_full_size(int index) {
  return index == 178 || index == 216 || (index >= 228 && index <= 250) ||
         (index >= 468 && index <= 476) || index == 482 || (index >= 495 && index <= 498) ||
         (index >= 7942 && index <= 9141);
}

float setting_factor(int tex_res, int index) {
  static const float other[5] = {1.0f / 16, 1.0f / 8, 1.0f / 4, 1.0f / 2, 1.0f};
  if (tex_res < 0 || tex_res > 4) return 1.0f;
  float f = other[tex_res];
  return is_ground_index(index) ? f * 0.5f : f;
}

// The smallest power of two not below v (1..1024).
int pow2_at_least(int v) {
  int p = 2048;
  while (p > 1 && p / 2 >= v) p /= 2;
  return p;
}

// Whether v is a power of two by halving it as an integer and as a float.
bool halves_evenly(int v) {
  int i = v;
  float f = (float)v;
  while (i > 1) {
    i /= 2;
    f /= 2.0f;
  }
  return std::fabs((float)i - f) <= 0.0001f;
}

// ---- PNG ------------------------------------------------------------------------------

// The file being read and the next unread byte, for one PNG read.
const XMappedFile* png_mapped_file = nullptr;
const unsigned char* png_current_pos = nullptr;
// libpng's message of the error that ended a read, reported after clean-up.
char png_error_text[256];
// The row list of one read: an image has at most 1024 rows.
png_bytep png_rows[MAX_DIM];

void png_buffered_read_func(png_structp png_ptr, png_bytep data, png_size_t length) {
  if (!png_mapped_file || !png_current_pos ||
      length > (png_size_t)(png_mapped_file->end() - png_current_pos))
    png_error(png_ptr, "PNG Read Error, overran end of buffer!");
  std::memcpy(data, png_current_pos, length);
  png_current_pos += length;
}

// libpng must not return from its error function. The error is kept and the
// read jumps back to its return point, which frees everything and reports it.
void my_error(png_structp png_ptr, png_const_charp message) {
  std::snprintf(png_error_text, sizeof png_error_text, "%s", message ? message : "");
  png_longjmp(png_ptr, 1);
}

void my_warning(png_structp, png_const_charp) {}

// Frees the libpng structures however the read ends.
struct png_structs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~png_structs() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

struct png_job {
  png_structp png;
  png_infop info;
  const std::string* path;
  int index, type, bytes;
  // Filled by the read:
  int width, height;        // the file's size
  int red_w, red_h;         // its size once reduced
  int channels;             // the channels libpng delivers (3 or 4)
  int os_x, os_y, full_width;
  float factor;
  bool staged;  // rows went into the staging image
  bool streamed;  // rows were blended into place as they were read
  // Where the staged rows lie: the staging image, or a composite image
  // decoded before.
  const unsigned char* rows;
};

// A composite image as libpng delivered it, rows from the bottom up.
struct decoded_png {
  int width = 0, height = 0, channels = 0;
  std::vector<unsigned char> rows;
};

}  // namespace

// The decoded composite images by path and texel size.
struct composite_images {
  std::map<std::pair<std::string, int>, decoded_png> by_path;
};

namespace {

// The innermost composite_image_cache's images; none outside one.
composite_images* composite_cache = nullptr;

// Clears the rows of the texture being read, padding included.
void clear_texture_area(int index, int full_width, int bytes) {
  const std::size_t n = (std::size_t)full_width * (std::size_t)ren.tex_dy_tot[index] * bytes;
  OS_clear_bytes(scratch_array, std::min(n, (std::size_t)IMAGE_BUFFER_BYTES));
}

// The image's reduced size and placement at its index, from its file size,
// and whether its rows go through the staging image.
void png_size_up(png_job& j) {
  int red_w = j.width, red_h = j.height;
  j.os_x = j.os_y = 0;
  j.factor = get_scale(*j.path, j.index, j.type, red_w, red_h, j.os_x, j.os_y, j.full_width);
  j.red_w = red_w;
  j.red_h = red_h;
  const bool composite = j.type == tex_panel_slot || j.type == tex_overlay;
  j.staged = composite || j.factor != 1.0f || j.channels != j.bytes;
}

// One row of a composite, at the image's row jj once placed, blended over
// what the scratch image holds there; r is the file texels per texel.
void blend_row(const png_job& j, const unsigned char* src_row, int jj, float r) {
  const int dr = j.os_y + jj;
  if (dr < 0 || dr >= MAX_DIM) return;
  unsigned char* dst_row = scratch_array + (std::size_t)dr * j.full_width * j.bytes;
  for (int i = 0; i < j.red_w; i++) {
    const int dc = j.os_x + i;
    if (dc < 0 || dc >= j.full_width) continue;
    const int sc = std::min(std::max((int)(i * r), 0), j.width - 1);
    const unsigned char* s = src_row + (std::size_t)sc * j.channels;
    unsigned char* d = dst_row + (std::size_t)dc * j.bytes;
    const float a = s[3] / 255.0f;
    if (a <= 0.0f) continue;
    for (int k = 0; k < 3; k++) d[k] = (unsigned char)(int)(d[k] * (1.0f - a) + s[k] * a);
    if (j.bytes == 4) d[3] = (unsigned char)std::min(255, d[3] + s[3]);
  }
}

// Everything between the libpng return point and the last row. Only plain
// values live here: libpng may jump out of any of its calls.
void png_read_rows(png_job& j) {
  png_structp png = j.png;
  png_infop info = j.info;
  png_set_read_fn(png, nullptr, png_buffered_read_func);
  png_set_sig_bytes(png, 8);
  png_current_pos = png_mapped_file->begin() + 8;
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, color = 0, interlace = 0, compression = 0, filter = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &color, &interlace, &compression, &filter);
  check_dx(w > (png_uint_32)MAX_DIM ? MAX_DIM + 1 : (int)w, *j.path);
  check_dy(h > (png_uint_32)MAX_DIM ? MAX_DIM + 1 : (int)h, *j.path);
  png_set_interlace_handling(png);

  // The file's gamma (1/1.8 when it names none) corrected to a 2.2 display.
  double file_gamma = 0.0;
  if (!png_get_gAMA(png, info, &file_gamma)) file_gamma = 0.5555555555555556;
  png_set_gamma(png, 2.2, file_gamma);

  const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if ((color == PNG_COLOR_TYPE_PALETTE && depth <= 8) || (color == PNG_COLOR_TYPE_GRAY && depth < 8) ||
      trns)
    png_set_expand(png);
  if (depth == 16) png_set_strip_16(png);
  if (depth < 8) png_set_packing(png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Rows come as RGBA for 4-byte texels and as RGB otherwise, whatever the
  // file holds: alpha is added where it has none and dropped where not wanted.
  const bool has_alpha = (color & PNG_COLOR_MASK_ALPHA) != 0 || trns;
  j.channels = j.bytes == 4 ? 4 : 3;
  j.rows = scratch_array_temp;
  if (j.channels == 4 && !has_alpha) png_set_filler(png, 255, PNG_FILLER_AFTER);
  if (j.channels == 3 && has_alpha) png_set_strip_alpha(png);
  png_read_update_info(png, info);
  if ((int)png_get_channels(png, info) != j.channels ||
      png_get_rowbytes(png, info) != (png_size_t)w * j.channels) {
    fatal("PING-FILE ERROR!", "The image's channels do not fit its texels.", *j.path, "", 368);
    return;
  }

  j.width = (int)w;
  j.height = (int)h;
  png_size_up(j);
  const bool composite = j.type == tex_panel_slot || j.type == tex_overlay;

  if (j.type == tex_overlay && interlace == PNG_INTERLACE_NONE) {
    // An overlay covers the whole panel: each row is blended as it is read,
    // through a one-row buffer, instead of staging a copy of the image.
    // Placed rows are visited top down, so file rows are read in order.
    j.streamed = true;
    const float r = 1.0f / j.factor;
    int next = 0;
    for (int jj = j.red_h - 1; jj >= 0; jj--) {
      const int file_row = j.height - 1 - std::min(std::max((int)(jj * r), 0), j.height - 1);
      for (; next <= file_row; next++) png_read_row(png, scratch_array_temp, nullptr);
      blend_row(j, scratch_array_temp, jj, r);
    }
    return;
  }

  if (j.staged) {
    // A reduced texture is uploaded with its padding: that is cleared.
    if (!composite) clear_texture_area(j.index, j.full_width, j.bytes);
    // Rows packed at the file's own width: they never overlap.
    const std::size_t stride = (std::size_t)j.width * j.channels;
    for (int r = 0; r < j.height; r++)
      png_rows[r] = scratch_array_temp + (std::size_t)(j.height - 1 - r) * stride;
  } else {
    const std::size_t stride = (std::size_t)j.full_width * j.bytes;
    const std::size_t used = stride * j.height;
    // What the rows leave free is cleared: the padding of a texture (all
    // that is uploaded or read back of it, as with a BMP), or the rest of
    // the 4 MB image for an image at full size. Most of it is clear already
    // from the image before, so only the blocks that are not are written.
    const bool texture = j.type == tex_load || j.type == tex_scaled;
    const std::size_t area =
        texture ? std::min((std::size_t)IMAGE_BUFFER_BYTES, stride * (std::size_t)ren.tex_dy_tot[j.index])
                : (std::size_t)IMAGE_BUFFER_BYTES;
    if (j.width == j.full_width)
      OS_clear_bytes(scratch_array + used, area - std::min(area, used));
    else
      OS_clear_bytes(scratch_array, area);
    for (int r = 0; r < j.height; r++)
      png_rows[r] = scratch_array + (std::size_t)(j.height - 1 - r) * stride;
  }
  png_read_image(png, png_rows);
}

// Runs the read with libpng's return point set; false when libpng failed.
bool png_read_guarded(png_job& j) {
  if (setjmp(png_jmpbuf(j.png))) return false;
  png_read_rows(j);
  return true;
}

// Staged rows into the scratch image: reduced by nearest-texel sampling,
// converted to the texel size, or blended over what lies there.
void png_place_staged(const png_job& j) {
  const float r = 1.0f / j.factor;
  const int src_stride = j.width * j.channels;
  const bool composite = j.type == tex_panel_slot || j.type == tex_overlay;
  for (int jj = 0; jj < j.red_h; jj++) {
    const int sr = std::min(std::max((int)(jj * r), 0), j.height - 1);
    const unsigned char* src_row = j.rows + (std::size_t)sr * src_stride;
    if (composite) {
      blend_row(j, src_row, jj, r);
      continue;
    }
    unsigned char* dst_row = scratch_array + (std::size_t)jj * j.full_width * j.bytes;
    for (int i = 0; i < j.red_w; i++) {
      const int sc = std::min(std::max((int)(i * r), 0), j.width - 1);
      const unsigned char* s = src_row + (std::size_t)sc * j.channels;
      unsigned char* d = dst_row + (std::size_t)i * j.bytes;
      if (j.bytes == j.channels)
        std::memcpy(d, s, (std::size_t)j.bytes);
      else
        d[0] = s[0];  // one byte a texel: the red (grey) value
    }
  }
}

// ---- BMP ------------------------------------------------------------------------------

// A little-endian field; bytes beyond the end of the file read as 0.
uint32_t le_field(const unsigned char* d, std::size_t size, std::size_t at, int n) {
  uint32_t v = 0;
  for (int k = 0; k < n; k++) v |= (uint32_t)(at + k < size ? d[at + k] : 0) << (8 * k);
  return v;
}

void put_le(unsigned char* p, uint32_t v, int n) {
  for (int k = 0; k < n; k++) p[k] = (unsigned char)(v >> (8 * k));
}

// n texels of a BMP row into 4-byte texels, colours corrected and swapped,
// each texel's alpha by the rule given, from its red, green and blue in the
// low three bytes of a word; col holds each texel's byte in the row.
template <typename Alpha>
void rgba_row(unsigned char* out, const unsigned char* src_row, const int* col, int n, Alpha alpha) {
  for (int i = 0; i < n; i++, out += 4) {
    const unsigned char* src = src_row + col[i];
    const uint32_t rgb = (uint32_t)win_gamma[src[2]] | (uint32_t)win_gamma[src[1]] << 8 |
                         (uint32_t)win_gamma[src[0]] << 16;
    const uint32_t texel = rgb | alpha(rgb) << 24;
    // Little-endian: red first in memory.
    std::memcpy(out, &texel, 4);
  }
}

bool is_magenta(const unsigned char* t) { return t[0] == 255 && t[1] == 0 && t[2] == 255; }

// ---- upload ---------------------------------------------------------------------------

// Whether any of the n RGBA texels at q has alpha 0: sixteen texels a step
// on vector registers where there are any, one by one after that.
bool any_clear(const unsigned char* q, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; x + 16 <= n; x += 16) {
    const __m128i* v = reinterpret_cast<const __m128i*>(q + (std::size_t)x * 4);
    const __m128i z = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(v), zero), _mm_cmpeq_epi8(_mm_loadu_si128(v + 1), zero)),
        _mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(v + 2), zero), _mm_cmpeq_epi8(_mm_loadu_si128(v + 3), zero)));
    if (_mm_movemask_epi8(z) & 0x8888) return true;
  }
#endif
  for (; x < n; x++)
    if (q[(std::size_t)x * 4 + 3] == 0) return true;
  return false;
}

// Gives each fully transparent texel the mean colour of the visible texels
// within two texels of it, so that filtering does not pull a foreign colour
// in at the edges of the visible parts. Alpha stays 0.
//
// Visible texels are never written, so every transparent texel's mean is
// the same whichever way it is found: a row with a few transparent texels
// adds up their 25 neighbours each; a row with many uses colour sums and
// counts down each column over the rows within two of it, kept as the rows
// go by, so that a texel adds up five columns. Most images have no
// transparent texel, or a handful: they cost one look at each alpha.
void fill_transparent_colours(unsigned char* a, int w, int h) {
  const std::size_t stride = (std::size_t)w * 4;
  std::vector<int> columns;
  int lo = 0, hi = -1;  // the rows the column sums hold
  auto add_row = [&](int y, int sign) {
    const unsigned char* q = a + (std::size_t)y * stride;
    int* c = columns.data();
    for (int x = 0; x < w; x++, q += 4, c += 4) {
      if (q[3] == 0) continue;
      c[0] += sign * q[0];
      c[1] += sign * q[1];
      c[2] += sign * q[2];
      c[3] += sign;
    }
  };
  // The sums moved on to rows new_lo..new_hi (never back).
  auto move_sums = [&](int new_lo, int new_hi) {
    if (columns.empty() || new_lo > hi) {
      columns.assign((std::size_t)w * 4, 0);
      lo = new_lo;
      hi = new_lo - 1;
    }
    for (; lo < new_lo; lo++) add_row(lo, -1);
    for (; hi < new_hi; hi++) add_row(hi + 1, 1);
  };
  for (int y = 0; y < h; y++) {
    unsigned char* row = a + (std::size_t)y * stride;
    if (!any_clear(row, w)) continue;
    int n_clear = 0;
    for (int x = 0; x < w; x++) n_clear += row[(std::size_t)x * 4 + 3] == 0;
    const int y0 = std::max(0, y - 2), y1 = std::min(h - 1, y + 2);
    const bool by_columns = (std::size_t)n_clear * 20 > (std::size_t)w * 2;
    if (by_columns) move_sums(y0, y1);
    unsigned char* t = row;
    for (int x = 0; x < w; x++, t += 4) {
      if (t[3] != 0) continue;
      int sr = 0, sg = 0, sb = 0, n = 0;
      const int x0 = std::max(0, x - 2), x1 = std::min(w - 1, x + 2);
      if (by_columns) {
        for (const int* c = columns.data() + (std::size_t)x0 * 4; c <= columns.data() + (std::size_t)x1 * 4; c += 4) {
          sr += c[0];
          sg += c[1];
          sb += c[2];
          n += c[3];
        }
      } else {
        for (int yy = y0; yy <= y1; yy++) {
          const unsigned char* q = a + (std::size_t)yy * stride + (std::size_t)x0 * 4;
          for (int xx = x0; xx <= x1; xx++, q += 4) {
            if (q[3] == 0) continue;
            sr += q[0];
            sg += q[1];
            sb += q[2];
            n++;
          }
        }
      }
      if (n) {
        t[0] = (unsigned char)(sr / n);
        t[1] = (unsigned char)(sg / n);
        t[2] = (unsigned char)(sb / n);
      }
    }
  }
}

bool wraps(int index) {
  // The exhaust flames (208-211) clamp: their tail at s = 1 would take in
  // the white nozzle at s = 0 as a pale ring.
  static const int ranges[][2] = {{0, 48},    {50, 175},  {196, 198}, {203, 206},
                                  {216, 217}, {219, 220}, {223, 223}, {251, 376}, {378, 378},
                                  {380, 385}, {400, 410}, {421, 423}, {477, 477}, {500, 999}};
  for (const auto& r : ranges)
    if (index >= r[0] && index <= r[1]) return true;
  return false;
}

}  // namespace

// ---- argument checks ------------------------------------------------------------------

void check_dx(int dx, const std::string& path) {
  if (dx < 1 || dx > MAX_DIM)
    fatal("Trying to create a texture either less than 1 or greater than 1024!", path, "", "", 20);
}

void check_dy(int dy, const std::string& path) {
  if (dy < 1 || dy > MAX_DIM)
    fatal("Trying to create a texture either less than 1 or greater than 1024!", path, "", "", 21);
}

void check_type(int type, const std::string& path) {
  if (type < tex_overlay || type > tex_load)
    fatal("Trying to creata an invalid texture type!", path, "", "", 22);
}

void check_index(int index, const std::string& path) {
  if (index < 0 || index >= TEX_COUNT)
    fatal("Trying to bind too low or high a texture index!", path, "", "", 23);
}

void check_filter_type(int filter_type, const std::string& path) {
  if (filter_type < filt_alpha_mip || filter_type > filt_linear)
    fatal("Trying to bind an invalid filter type!", path, "", "", 25);
}

void check_bytes(int bytes, const std::string& path) {
  if (bytes < 1 || bytes > 4)
    fatal("Trying to bind too low or high a number of bytes!", path, "", "", 26);
}

void check_rgb_type(int rgb_type, const std::string& path) {
  if (rgb_type < GL_ALPHA || rgb_type > GL_RGBA)
    fatal("Trying to bind an invalid RGB type!", path, "", "", 27);
}

// ---- reduction and placement ----------------------------------------------------------

float get_scale(const std::string& path, int index, int type, int& dx, int& dy, int& os_x,
                int& os_y, int& full_width) {
  check_index(index, path);
  check_type(type, path);
  check_dx(dx, path);
  check_dy(dy, path);
  const bool sized = type == tex_load || type == tex_scaled;
  float factor = 1.0f;
  full_width = MAX_DIM;
  if (sized) {
    full_width = dx;
    if (is_simulator()) {
      factor = setting_factor(mnw.tex_res, index);
      if (index >= 203 && index <= 206 && factor < 1.0f) factor *= 2.0f;  // clouds
      if (index >= 428 && index <= 467) factor *= 0.5f;  // other aircraft's paint
      if (keeps_full_size(index)) factor = 1.0f;
      factor = std::max(factor, 1.0f / (float)dx);
      factor = std::max(factor, 1.0f / (float)dy);
      factor = std::min(factor, 1.0f);
      GLint max_size = 0;
      glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
      while (max_size > 0 && ((float)max_size < dx * factor || (float)max_size < dy * factor))
        factor *= 0.5f;
      if ((index >= 0 && index <= 48) || (index >= 7000 && index <= 7700)) {
        bool shape_ok = false;
        for (int m = 1; m <= 512; m *= 2) shape_ok |= dx == dy * m;
        if (!shape_ok) {
          fatal("Wrong size terrain texture!",
                "Texture must be power of 2 high, and some integer multipe (including 1) of that "
                "wide. 1024 is the maximum dimension in either direction.",
                path, "", 91);
          return factor;
        }
      }
    }
  }
  if (type == tex_panel_slot && is_simulator()) {
    const int slot = index - 7942;
    if (slot < 0 || slot > 299) {
      fatal("Bad instrument index!", "", "", path, 98);
      return factor;
    }
    factor = veh[0].ins_size[slot];
    os_x = (int)(veh[0].ins_x[slot] - dx * factor * 0.5f);
    os_y = (int)(veh[0].ins_y[slot] - dy * factor * 0.5f);
  }
  if (sized) {
    full_width = (int)(full_width * factor);
    // The factor keeps at least one texel each way; a float product just
    // below 1 must not lose it.
    if (full_width < 1) full_width = 1;
    check_dx(full_width, path);
  }
  int width = (int)(dx * factor), height = (int)(dy * factor);
  if (sized) {
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  check_dx(width, path);
  check_dy(height, path);
  ren.tex_dx_vis[index] = ren.tex_dx_tot[index] = (float)width;
  ren.tex_dy_vis[index] = ren.tex_dy_tot[index] = (float)height;
  if (sized) {
    full_width = pow2_at_least(width);
    ren.tex_dx_tot[index] = (float)full_width;
    ren.tex_dy_tot[index] = (float)pow2_at_least(height);
  }
  check_dx((int)ren.tex_dx_tot[index], path);
  check_dy((int)ren.tex_dy_tot[index], path);
  check_dx((int)ren.tex_dx_vis[index], path);
  check_dy((int)ren.tex_dy_vis[index], path);
  dx = width;
  dy = height;
  return factor;
}

// ---- the readers ----------------------------------------------------------------------

namespace {

// Points the read callback at a mapped file for the life of one read.
struct png_source {
  explicit png_source(const XMappedFile& f) { png_mapped_file = &f; }
  ~png_source() {
    png_mapped_file = nullptr;
    png_current_pos = nullptr;
  }
};

// The read itself; everything it holds is freed when it returns. -1 when
// libpng failed (its message in png_error_text), else 0 or 1 as the reader.
int png_load(const std::string& path, int index, int type, int bytes, int& full_width) {
  // Only instrument images repeat: an overlay covers the panel once, and
  // keeping its whole-panel rows would cost more than it saves.
  const bool cached = type == tex_panel_slot && composite_cache;
  const auto key = std::make_pair(path, bytes);
  if (cached) {
    const auto found = composite_cache->by_path.find(key);
    if (found != composite_cache->by_path.end()) {
      const decoded_png& d = found->second;
      png_job j{};
      j.path = &path;
      j.index = index;
      j.type = type;
      j.bytes = bytes;
      j.width = d.width;
      j.height = d.height;
      j.channels = d.channels;
      j.rows = d.rows.data();
      png_size_up(j);
      png_place_staged(j);
      full_width = j.full_width;
      return 1;
    }
  }
  png_structs s;
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, my_error, my_warning);
  if (!s.png) {
    fatal("PING-FILE ERROR!", "!png_ptr", path, "", 343);
    return 0;
  }
  s.info = png_create_info_struct(s.png);
  if (!s.info) {
    fatal("PING-FILE ERROR!", "!info_ptr", path, "", 348);
    return 0;
  }
  const unsigned char* data = nullptr;
  XMappedFile file(path.c_str(), data);
  if (!data || file.size() <= 7) return 0;
  if (file.size() < 8 || png_sig_cmp(data, 0, 8) != 0) {
    fatal("PING-FILE ERROR!", "is_png=!png_sig_cmp(png_io_buf,0,8)", path, "", 361);
    return 0;
  }
  png_job j{};
  j.png = s.png;
  j.info = s.info;
  j.path = &path;
  j.index = index;
  j.type = type;
  j.bytes = bytes;
  png_source source(file);
  png_error_text[0] = 0;
  if (!png_read_guarded(j)) return -1;
  if (j.staged && !j.streamed) png_place_staged(j);
  if (cached) {
    decoded_png& d = composite_cache->by_path[key];
    d.width = j.width;
    d.height = j.height;
    d.channels = j.channels;
    d.rows.assign(scratch_array_temp, scratch_array_temp + (std::size_t)j.width * j.height * j.channels);
  }
  full_width = j.full_width;
  return 1;
}

}  // namespace

composite_image_cache::composite_image_cache() : outer_(composite_cache) {
  composite_cache = new composite_images();
}

composite_image_cache::~composite_image_cache() {
  delete composite_cache;
  composite_cache = outer_;
}

int load_png_into_scratch(const std::string& hard_path, int index, int type, int bytes,
                          int& full_width) {
  check_index(index, hard_path);
  check_type(type, hard_path);
  check_bytes(bytes, hard_path);
  std::string path = hard_path;
  if (path.size() > 4) {
    nuke_ext(path);
    path += ".png";
  }
  set_dir_chars(path);
  const int read = png_load(path, index, type, bytes, full_width);
  if (read < 0) {
    // Reported once the structures and the mapping are freed: the alert
    // does not return.
    fatal("PNG error!", png_error_text, path, "", 17);
    return 0;
  }
  return read;
}

int load_bmp_into_scratch(const std::string& hard_path, int index, int type, int bytes,
                          int filter_type, int& full_width) {
  check_index(index, hard_path);
  check_type(type, hard_path);
  check_bytes(bytes, hard_path);
  check_filter_type(filter_type, hard_path);
  std::string path = hard_path;
  if (path.size() > 4) {
    nuke_ext(path);
    path += ".bmp";
  }
  set_dir_chars(path);
  const unsigned char* d = nullptr;
  XMappedFile file(path.c_str(), d);
  int c_use = 0, c_max = 0;
  if (!MAP_check_file(16, file, d, c_use, c_max, "NOT SOLVANES")) return 0;
  const std::size_t size = file.size();

  if (le_field(d, size, 0, 2) != 19778) {
    fatal("Trying to read a texture bitmap that is not a bitmap", "", "", path, 517);
    return 0;
  }
  int w = (int32_t)le_field(d, size, 18, 4), h = (int32_t)le_field(d, size, 22, 4);
  if (w > MAX_DIM) {
    fatal("Bitmap too wide! (max is 1024)", "", "", path, 518);
    return 0;
  }
  if (h > MAX_DIM) {
    fatal("Bitmap too tall! (max is 1024)", "", "", path, 519);
    return 0;
  }
  if (le_field(d, size, 28, 2) != 24) {
    fatal("Wrong bitmap color depth for texture!", "We need 24-bit color.", "", path, 520);
    return 0;
  }
  if (le_field(d, size, 30, 4) != 0) {
    fatal("Bitmap is compressed!", "", "", path, 521);
    return 0;
  }
  const std::size_t row_len = ((std::size_t)std::max(w, 0) * 3 + 3) / 4 * 4;
  // The pixels start where the file header says: 54 after the smallest info
  // header, later after the larger ones image tools write. Every pixel the
  // header promises must lie in the file; nothing is read past it.
  const std::size_t pixels_at = le_field(d, size, 10, 4);
  if (pixels_at > size ||
      (w >= 1 && h >= 1 &&
       pixels_at + row_len * (std::size_t)(h - 1) + (std::size_t)w * 3 > size)) {
    fatal("Bitmap file is shorter than its pixel rows!", "", "", path, 522);
    return 0;
  }
  const int file_w = w, file_h = h;
  int os_x = 0, os_y = 0;
  const float factor = get_scale(path, index, type, w, h, os_x, os_y, full_width);
  const float r = 1.0f / factor;
  const bool composite = type == tex_panel_slot || type == tex_overlay;
  // A texture is uploaded with its padding: that is cleared. Rows as wide
  // as the texture are written whole below, so only what lies past them is.
  if (type == tex_load || type == tex_scaled) {
    if (w == full_width && os_x == 0 && os_y == 0) {
      const std::size_t used = (std::size_t)full_width * h * bytes;
      const std::size_t area = std::min((std::size_t)IMAGE_BUFFER_BYTES,
                                        (std::size_t)full_width * (std::size_t)ren.tex_dy_tot[index] * bytes);
      if (area > used) OS_clear_bytes(scratch_array + used, area - used);
    } else {
      clear_texture_area(index, full_width, bytes);
    }
  }

  // The columns that land inside the image's rows, and the file texel each
  // takes: the same for every row.
  const int i0 = std::max(0, -os_x), i1 = std::min({w, full_width - os_x, i0 + MAX_DIM});
  static int src_col[MAX_DIM];
  for (int i = i0; i < i1; i++) src_col[i - i0] = std::min((int)(i * r), file_w - 1) * 3;
  // Texels past the image buffer are left out: the last one a row may write.
  const std::size_t buffer_texels = (std::size_t)IMAGE_BUFFER_BYTES / (std::size_t)bytes;
  const bool keyed = composite && bytes == 4;

  // The alpha a 4-byte texel gets from its colour. Outside a composite every
  // texel of the image is written here, so the rule is applied as the texel
  // is, instead of in a second pass over the image.
  int kind = filter_type;
  if (index >= 424 && index <= 467) kind = filt_magenta_key;  // aircraft paint
  const bool key = bytes == 4 && (kind == filt_magenta_key || kind == filt_magenta_key_mip);
  const bool bright = bytes == 4 && (kind == filt_bright_alpha || kind == filt_bright_alpha_mip);
  const bool alpha_in_rows = bytes == 4 && !composite;

  for (int jj = 0; jj < h && i0 < i1; jj++) {
    const int sr = std::min((int)(jj * r), file_h - 1);
    const int dr = os_y + jj;
    if (dr < 0 || dr >= MAX_DIM) continue;
    const std::size_t row_at = (std::size_t)dr * full_width;
    if (row_at + os_x + i0 + 1 > buffer_texels) continue;
    const int end = (int)std::min<std::size_t>((std::size_t)i1, buffer_texels - row_at - os_x);
    const unsigned char* src_row = d + pixels_at + (std::size_t)sr * row_len;
    unsigned char* out = scratch_array + (row_at + os_x + i0) * bytes;
    if (alpha_in_rows) {
      if (key)
        rgba_row(out, src_row, src_col, end - i0, [](uint32_t rgb) { return rgb == 0xFF00FFu ? 0u : 255u; });
      else if (bright)
        rgba_row(out, src_row, src_col, end - i0,
                 [](uint32_t rgb) { return ((rgb & 255u) + (rgb >> 8 & 255u) + (rgb >> 16)) / 3u; });
      else
        rgba_row(out, src_row, src_col, end - i0, [](uint32_t) { return 255u; });
      continue;
    }
    for (int i = i0; i < end; i++, out += bytes) {
      const unsigned char* src = src_row + src_col[i - i0];
      if (keyed && src[2] == 255 && src[1] == 0 && src[0] == 255) continue;
      switch (bytes) {
        case 4:
          out[3] = 255;
          [[fallthrough]];
        case 3:
          out[2] = win_gamma[src[0]];
          [[fallthrough]];
        case 2:
          out[1] = win_gamma[src[1]];
          [[fallthrough]];
        default:
          out[0] = win_gamma[src[2]];
      }
    }
  }

  if (bytes == 4 && !alpha_in_rows) {
    if (key || bright) {
      // The image as placed: at the lower-left corner, or where a composite put it.
      const int x0 = composite ? std::max(os_x, 0) : 0;
      const int y0 = composite ? std::max(os_y, 0) : 0;
      const int x1 = std::min(composite ? os_x + w : w, full_width);
      const int y1 = std::min(composite ? os_y + h : h, MAX_DIM);
      for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
          const std::size_t at = ((std::size_t)y * full_width + x) * 4;
          if (at + 4 > (std::size_t)IMAGE_BUFFER_BYTES) continue;
          unsigned char* t = scratch_array + at;
          if (key)
            t[3] = is_magenta(t) ? 0 : 255;
          else
            t[3] = (unsigned char)((t[0] + t[1] + t[2]) / 3);
        }
      }
    }
  }
  return 1;
}

// ---- the loader -----------------------------------------------------------------------

int OGL_texbmp(int type, int index, int filter_type, const std::string& hard_path) {
  std::string path = hard_path;
  // A full path names its file wherever it lies (a picture the user chose
  // anywhere on the disk); only a path that is neither full nor inside the
  // program folder is one of the bitmap folder's names.
  const bool inside =
      !app_path.empty() &&
      lo_case_strcmp_len(hard_path.c_str(), app_path.c_str(), (int)app_path.size()) == 0;
  const bool full = !hard_path.empty() && hard_path[0] == '/';
  const bool relative = !inside && !full;
  if (relative) path = bmp_path + hard_path;

  int format = GL_RGB, bytes = 3;
  if (type <= tex_plain || (filter_type >= filt_bright_alpha_mip && filter_type <= filt_magenta_key)) {
    format = GL_RGBA;
    bytes = 4;
  } else if (filter_type == filt_alpha_mip) {
    format = GL_ALPHA;
    bytes = 1;
  }

  int full_width = 0;
  int read = load_png_into_scratch(path, index, type, bytes, full_width);
  if (!read) read = load_bmp_into_scratch(path, index, type, bytes, filter_type, full_width);
  if (read && type == tex_load) {
    // The start-up screen names images that are loaded, not every place one
    // is looked for: each naming draws a whole frame.
    if (!is_simulator() || index % 8 == 0) {
      const std::string name =
          !inside ? hard_path : hard_path.substr(std::min(hard_path.size(), bmp_path.size()));
      MACIBM_showinit("Loading bitmap " + name + ".");
    }
    OGL_load_tex(path, index, 0, filter_type, format, scratch_array);
    if (is_mip_filter(filter_type)) OGL_mini_me(path, index, filter_type, format, scratch_array);
  }
  return read;
}

int OGL_texbmp_in_flight(int type, int index, int filter_type, const std::string& hard_path) {
  struct scope {
    const bool outer = g_in_flight;
    scope() { g_in_flight = true; }
    ~scope() { g_in_flight = outer; }
  } in_flight;
  try {
    return OGL_texbmp(type, index, filter_type, hard_path);
  } catch (const image_refused&) {
    return 0;
  }
}

// ---- writing BMP ----------------------------------------------------------------------

void OGL_make_bmp(const std::string& path, int dx, int dy) {
  check_dx(dx, path);
  check_dy(dy, path);
  const std::size_t pixels = (std::size_t)dx * dy * 3;
  unsigned char head[54] = {0};
  head[0] = 'B';
  head[1] = 'M';
  put_le(head + 2, (uint32_t)(54 + pixels), 4);
  put_le(head + 10, 54, 4);
  put_le(head + 14, 40, 4);
  put_le(head + 18, (uint32_t)dx, 4);
  put_le(head + 22, (uint32_t)dy, 4);
  put_le(head + 26, 1, 2);
  put_le(head + 28, 24, 2);
  ouf.open(path, true);
  ouf.write((const char*)head, sizeof head);
  for (std::size_t k = 0; k < pixels; k += 3) std::swap(scratch_array[k], scratch_array[k + 2]);
  ouf.write((const char*)scratch_array, (std::streamsize)pixels);
  ouf.close();
}

// ---- upload ---------------------------------------------------------------------------

void OGL_load_tex(const std::string& path, int index, int reduction, int filter_type,
                  int rgb_type, unsigned char* array) {
  check_index(index, path);
  const int w = (int)ren.tex_dx_tot[index], h = (int)ren.tex_dy_tot[index];
  if (!halves_evenly(w)) {
    fatal("OGL_load_tex: Trying to read a texture that is not a power of 2!", path, "", "", 139);
    return;
  }
  if (!halves_evenly(h)) {
    fatal("OGL_load_tex: Trying to read a texture that is not a power of 2!", path, "", "", 140);
    return;
  }
  const int bytes = texel_bytes(rgb_type);
  check_filter_type(filter_type, path);
  check_rgb_type(rgb_type, path);
  check_bytes(bytes, path);
  check_dx(w, path);
  check_dy(h, path);

  // The fire's flame cards (207) add their colour to the scene whatever
  // its alpha: their clear texels stay black, or the next frame's base
  // would show as a pale line along the top of every card.
  if (bytes == 4 && index != 480 && index != 207 && !(index >= 180 && index <= 190))
    fill_transparent_colours(array, w, h);

  const int level_bytes = w * h * bytes;
  if (reduction == 0)
    ren.tex_vram[index] = level_bytes;
  else
    ren.tex_vram[index] += level_bytes;

  OGL_setstate(1, 1, 3, 4, 9, 11);
  if (is_simulator()) OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(index, 0);

  const GLint wrap = wraps(index) ? GL_REPEAT : (tex_clamp_avail ? GL_CLAMP_TO_EDGE : GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

  // Runways, markings, roads and rivers are seen at grazing angles: they get
  // the driver's best anisotropy, everything else none.
  if (ren.max_iso >= 1.0f) {
    const bool sharp = (index >= 50 && index <= 176) || (index >= 364 && index <= 376);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sharp ? ren.max_iso : 1.0f);
  }

  GLint min_filter = GL_LINEAR, mag_filter = GL_LINEAR;
  if (index == 468 || index == 470 || index == 471 || index == 482) {
    min_filter = mag_filter = GL_NEAREST;
  } else if (index == 480) {
    min_filter = mag_filter = mnw.xy_scale > 1.01f ? GL_LINEAR : GL_NEAREST;
  } else if (is_mip_filter(filter_type)) {
    min_filter = GL_LINEAR_MIPMAP_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
  // The filters are set before the image: a driver sizes a new texture's
  // storage by them, and one without mipmaps then gets (and clears) room for
  // its one level instead of a whole chain it never samples.
  glTexImage2D(GL_TEXTURE_2D, reduction, rgb_type, w, h, 0, rgb_type, GL_UNSIGNED_BYTE, array);
}

void OGL_mini_me(const std::string& path, int index, int filter_type, int rgb_type,
                 unsigned char* array) {
  check_index(index, path);
  const int width = (int)ren.tex_dx_tot[index], height = (int)ren.tex_dy_tot[index];
  check_filter_type(filter_type, path);
  check_rgb_type(rgb_type, path);
  check_dx(width, path);
  check_dy(height, path);
  const int bytes = texel_bytes(rgb_type);

  int level = 0, w = width, h = height;
  while (w > 1 || h > 1) {
    const int pw = w, ph = h;
    level++;
    w = std::clamp(w / 2, 1, MAX_DIM);
    h = std::clamp(h / 2, 1, MAX_DIM);
    // Each new texel averages a 2 x 2 block of the level before; a level one
    // texel wide (or high) takes its column (or row) twice. Written over the
    // start of the array: no texel is written before its block is read.
    for (int j = 0; j < h; j++) {
      const int r0 = ph == 1 ? 0 : 2 * j, r1 = ph == 1 ? 0 : 2 * j + 1;
      const unsigned char* row0 = array + (std::size_t)r0 * pw * bytes;
      const unsigned char* row1 = array + (std::size_t)r1 * pw * bytes;
      unsigned char* out = array + (std::size_t)j * w * bytes;
      for (int i = 0; i < w; i++) {
        const int c0 = (pw == 1 ? 0 : 2 * i) * bytes, c1 = (pw == 1 ? 0 : 2 * i + 1) * bytes;
        for (int k = 0; k < bytes; k++)
          out[i * bytes + k] =
              (unsigned char)((row0[c0 + k] + row0[c1 + k] + row1[c0 + k] + row1[c1 + k]) >> 2);
      }
    }
    ren.tex_dx_tot[index] = (float)w;
    ren.tex_dy_tot[index] = (float)h;
    OGL_load_tex(path, index, level, filter_type, rgb_type, array);
  }
  ren.tex_dx_tot[index] = (float)width;
  ren.tex_dy_tot[index] = (float)height;
}
