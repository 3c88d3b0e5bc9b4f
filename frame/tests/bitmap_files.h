// Image files made by the tests themselves: PNG through libpng in any colour
// type, depth, interlace and gamma, and BMP byte by byte, in a folder of
// their own that serves as the program and bitmap folder.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bitmap_files {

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

// A 24-bit BMP: `bgr` holds width x height pixels (blue, green, red) from
// the bottom row up; rows are padded to 4 bytes. Header fields can be
// overridden afterwards with put_le.
std::vector<unsigned char> make_bmp(int w, int h, const std::vector<unsigned char>& bgr);
void put_le(std::vector<unsigned char>& d, std::size_t at, uint32_t v, int n);
uint32_t get_le(const std::vector<unsigned char>& d, std::size_t at, int n);

void write_file(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> read_file(const std::string& path);

// The folder the tests work in: made fresh, set as app_path and bmp_path.
struct folder {
  folder();
  ~folder();
  std::string dir;  // ends in '/'
};

}  // namespace bitmap_files
