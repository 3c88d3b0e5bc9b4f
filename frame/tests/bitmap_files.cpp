/*
 * Builds BMP files in memory, moves whole files to and from disk, and provides the temporary
 * folder they live in. Creating a folder redirects the global app_path and bmp_path, and
 * destroying it deletes the files but leaves both paths as they are.
 */
#include "frame/tests/bitmap_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace bitmap_files {

void put_le(std::vector<unsigned char>& d, std::size_t at, uint32_t v, int n) {
  // The bytes must exist already, and n is at most 4: 0x4D42 over 2 bytes becomes 0x42, 0x4D.
  for (int k = 0; k < n; k++) d[at + k] = (unsigned char)(v >> (8 * k));
}

uint32_t get_le(const std::vector<unsigned char>& d, std::size_t at, int n) {
  uint32_t v = 0;
  for (int k = 0; k < n; k++) v |= (uint32_t)d[at + k] << (8 * k);
  return v;
}

std::vector<unsigned char> make_bmp(int w, int h, const std::vector<unsigned char>& bgr) {
  // A width of 3 takes 9 bytes, padded to 12.
  const std::size_t row = ((std::size_t)w * 3 + 3) / 4 * 4;
  // Zero filling covers the row padding and the header fields not set below, compression among
  // them.
  std::vector<unsigned char> d(54 + row * h, 0);
  d[0] = 'B';
  d[1] = 'M';
  put_le(d, 2, (uint32_t)d.size(), 4);
  put_le(d, 10, 54, 4);
  put_le(d, 14, 40, 4);
  put_le(d, 18, (uint32_t)w, 4);
  put_le(d, 22, (uint32_t)h, 4);
  put_le(d, 26, 1, 2);
  put_le(d, 28, 24, 2);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w * 3; x++) d[54 + y * row + x] = bgr[((std::size_t)y * w) * 3 + x];
  return d;
}

void write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

std::vector<unsigned char> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

folder::folder() {
  dir = OS_make_temp_dir() + "/";
  app_path = dir;
  bmp_path = dir;
}

folder::~folder() { OS_remove_tree(dir.substr(0, dir.size() - 1)); }

}  // namespace bitmap_files
