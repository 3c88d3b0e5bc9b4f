/*
 * Turns pixel buffers into PNG files through libpng, in layers. A frame read back from OpenGL is
 * flipped and made opaque, an RGBA buffer is cut into rows, and one writer puts the finished rows
 * on disk. The writer's result passes up unchanged.
 */
#include "platform/testkit/testkit_png.h"

#include <csetjmp>
#include <cstdio>

namespace testkit {

bool write_png(const std::string& path, const png_spec& spec) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in any later call jumps back here with a nonzero value, so failed set-up and
  // failed writing share one clean-up. The partly written file stays on disk.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, spec.width, spec.height, spec.depth, spec.color,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty())
    png_set_PLTE(png, info, spec.palette.data(), (int)spec.palette.size());
  if (!spec.trns.empty())
    png_set_tRNS(png, info, spec.trns.data(), (int)spec.trns.size(), nullptr);
  if (spec.gamma > 0.0) png_set_gAMA(png, info, spec.gamma);
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // Only pointers are gathered: png_write_image reads spec.height of them, so spec.rows must hold
  // at least that many full rows.
  for (const auto& r : spec.rows) rows.push_back(const_cast<png_bytep>(r.data()));
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so its result counts too.
  return std::fclose(f) == 0;
}

bool write_rgba_png(const std::string& path, int w, int h, const unsigned char* rgba,
                    double gamma) {
  png_spec spec;
  spec.width = w;
  spec.height = h;
  spec.color = PNG_COLOR_TYPE_RGBA;
  spec.gamma = gamma;
  for (int y = 0; y < h; y++)
    spec.rows.emplace_back(rgba + (std::size_t)y * w * 4, rgba + (std::size_t)(y + 1) * w * 4);
  return write_png(path, spec);
}

bool write_frame_png(const std::string& path, int w, int h, const std::vector<unsigned char>& rgb) {
  if (w <= 0 || h <= 0 || rgb.size() < (std::size_t)w * h * 3) return false;
  std::vector<unsigned char> rgba((std::size_t)w * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // With h = 3, output row 0 reads source row 2.
      const unsigned char* s = &rgb[((std::size_t)(h - 1 - y) * w + x) * 3];
      unsigned char* d = &rgba[((std::size_t)y * w + x) * 4];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = 255;
    }
  return write_rgba_png(path, w, h, rgba.data(), 0.0);
}

}  // namespace testkit
