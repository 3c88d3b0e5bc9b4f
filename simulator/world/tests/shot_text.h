// Reading the light text of a band of a screenshot, for the tests that look
// at what the overlay shows.
#pragma once

#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_text_read.h"

namespace shot_text {

// The topmost line of light text (a pixel's r + g + b above `light`) within
// rows lo_bound..hi_bound (from the bottom) and columns x1..x2, read three
// times enlarged: as dark on white when `binary`, else by its brightness
// inverted. Empty when the band holds no light pixel.
inline std::string read_light_line(const testkit::bitmap24& shot, int x1, int x2, int lo_bound, int hi_bound,
                                   int light, bool binary) {
  auto lit = [&](int y) {
    for (int x = x1; x < x2; x++) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      if (r + g + b > light) return true;
    }
    return false;
  };
  int hi = hi_bound;
  while (hi >= lo_bound && !lit(hi)) hi--;
  if (hi < lo_bound) return "";
  int lo = hi;
  while (lo > lo_bound && lit(lo - 1)) lo--;
  lo -= 3;
  hi += 3;
  const int k = 3, w = (x2 - x1) * k, h = (hi - lo + 1) * k;
  std::vector<unsigned char> page((size_t)w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int r, g, b;
      shot.rgb(x1 + x / k, hi - y / k, &r, &g, &b);
      page[(size_t)y * w + x] =
          binary ? (r + g + b > light ? 0 : 255) : (unsigned char)(255 - (r + g + b) / 3);
    }
  return testkit::read_text_line(page, w, h, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,-");
}

}  // namespace shot_text
