// Image files made by the tests themselves: PNG through the test kit, and
// BMP byte by byte, in a folder of their own that serves as the program and
// bitmap folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/testkit/testkit_png.h"

namespace bitmap_files {

using testkit::png_spec;
using testkit::write_png;
using testkit::write_rgba_png;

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
