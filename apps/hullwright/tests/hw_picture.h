// A picture to trace: a 24-bit BMP of one colour, as image tools write it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace hw_picture {

// Writes a w by h picture of colour (r, g, b) at `path`; returns the path.
inline std::string write(const std::string& path, int w, int h, unsigned char r, unsigned char g,
                         unsigned char b) {
  const int row = (w * 3 + 3) & ~3, size = 54 + row * h;
  std::vector<unsigned char> f((size_t)size, 0);
  auto put32 = [&](int at, int v) {
    for (int k = 0; k < 4; k++) f[(size_t)(at + k)] = (unsigned char)(v >> (8 * k));
  };
  f[0] = 'B', f[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  f[26] = 1, f[28] = 24;
  put32(34, row * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      unsigned char* p = &f[(size_t)(54 + y * row + x * 3)];
      p[0] = b, p[1] = g, p[2] = r;
    }
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(f.data(), 1, f.size(), out);
    std::fclose(out);
  }
  return path;
}

}  // namespace hw_picture
