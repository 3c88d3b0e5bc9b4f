// What the data generators share to write the images the programs load:
// colours, an RGB image with rows from the bottom, and the 24-bit BMP file.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bmp_image {

struct RGB {
  double r, g, b;
};
inline RGB mix(RGB a, RGB b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline RGB scale(RGB a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// The loader brightens every BMP pixel v to 255 * (v / 255)^(1.8 / 2.2); the
// generators write the inverse, so that what is drawn (and the alpha the
// terrain derives from a mask) is the value designed here.
inline uint8_t pre_gamma(double v01) {
  v01 = std::clamp(v01, 0.0, 1.0);
  return uint8_t(std::lround(255.0 * std::pow(v01, 2.2 / 1.8)));
}

// Pixels in the order the loader keeps them: row 0 is the bottom row.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;  // r, g, b per pixel
  Image(int width, int height, RGB fill = {0, 0, 0}) : w(width), h(height), rgb(size_t(width) * height * 3) {
    if (fill.r != 0 || fill.g != 0 || fill.b != 0)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) set(x, y, fill);
  }
  // A designed colour, pre-corrected for the loader's gamma.
  void set(int x, int y, RGB c) { raw(x, y, pre_gamma(c.r), pre_gamma(c.g), pre_gamma(c.b)); }
  // Bytes as they are to be stored.
  void raw(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
  }
};

inline void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// The bytes through a temporary file renamed into place, so that a run cut
// short never leaves half a file in the data tree.
inline bool write_file(const std::string& path, const std::vector<uint8_t>& b) {
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

// Uncompressed 24-bit Windows bitmap: 54-byte header, rows bottom first,
// blue-green-red, each row padded to a multiple of 4 bytes.
inline bool write_bmp(const std::string& path, const Image& im) {
  const uint32_t row = (uint32_t(im.w) * 3 + 3) & ~3u, body = row * uint32_t(im.h);
  std::vector<uint8_t> b{'B', 'M'};
  b.reserve(54 + body);
  for (uint32_t v : {54 + body, 0u, 54u, 40u, uint32_t(im.w), uint32_t(im.h)}) put32(b, v);
  put16(b, 1);   // planes
  put16(b, 24);  // bits per pixel
  for (uint32_t v : {0u, body, 2835u, 2835u, 0u, 0u}) put32(b, v);  // 72 dpi both ways
  for (int y = 0; y < im.h; ++y) {
    const uint8_t* p = &im.rgb[size_t(y) * im.w * 3];
    for (int x = 0; x < im.w; ++x, p += 3) {
      b.push_back(p[2]);
      b.push_back(p[1]);
      b.push_back(p[0]);
    }
    for (uint32_t k = uint32_t(im.w) * 3; k < row; ++k) b.push_back(0);
  }
  return write_file(path, b);
}

}  // namespace bmp_image
