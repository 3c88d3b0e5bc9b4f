// PNG files made by the tests themselves, through libpng, in any colour type,
// depth, interlace and gamma.
#pragma once

#include <png.h>

#include <string>
#include <vector>

namespace testkit {

struct png_spec {
  int width = 1, height = 1;
  int color = PNG_COLOR_TYPE_RGB;
  int depth = 8;
  bool interlaced = false;
  double gamma = 0.0;  // 0: no gAMA chunk
  std::vector<png_color> palette;
  std::vector<unsigned char> trns;  // palette alphas
  // Rows from the top, packed as the file stores them (16-bit big-endian).
  std::vector<std::vector<unsigned char>> rows;
};

// Writes the PNG; false when libpng refused it.
bool write_png(const std::string& path, const png_spec& spec);
// A plain 8-bit RGBA image from an RGBA buffer, rows from the top.
bool write_rgba_png(const std::string& path, int w, int h, const unsigned char* rgba,
                    double gamma);
// A frame read back from OpenGL (RGB, rows from the bottom) as an opaque
// 8-bit RGBA image, rows from the top, without a gamma chunk.
bool write_frame_png(const std::string& path, int w, int h, const std::vector<unsigned char>& rgb);

}  // namespace testkit
