// The planet maps' land, sea and ice: one map of 512 x 256 texels (two
// halves of 256 written by the world textures, the whole map wrapped round
// the globe instrument), its colour at texel (x, y) from periodic noise.
#pragma once

#include <cmath>
#include <cstdint>

#include "tools/bmp_image.h"

namespace planet_map {

// Periodic value noise on a square of side `period` cells, so images tile.
struct Noise {
  uint32_t seed;
  double lattice(int x, int y, int period) const {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = seed ^ (uint32_t(x) * 374761393u) ^ (uint32_t(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h & 0xffff) / 65535.0;
  }
  double at(double u, double v, int period) const {  // u, v in cells
    int x = int(std::floor(u)), y = int(std::floor(v));
    double fx = u - x, fy = v - y;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = lattice(x, y, period), b = lattice(x + 1, y, period);
    double c = lattice(x, y + 1, period), d = lattice(x + 1, y + 1, period);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
  }
  double fbm(double u, double v, int period, int oct = 4) const {
    double s = 0, amp = 0.5, tot = 0;
    for (int o = 0; o < oct; ++o) {
      s += amp * at(u, v, period);
      tot += amp;
      u *= 2;
      v *= 2;
      period *= 2;
      amp *= 0.5;
    }
    return s / tot;
  }
};

// The map's colour at texel (x, y), y from the south edge.
inline bmp_image::RGB colour(bool mars, int x, int y) {
  using bmp_image::mix;
  const Noise land{mars ? 11u : 5u};
  const double u = x / 64.0, v = y / 64.0;
  const double h = land.fbm(u, v, 8, 5);
  const double lat = std::abs(y / 255.0 * 2 - 1);
  if (mars) {
    if (lat > 0.9) return {0.95, 0.95, 0.95};
    return mix({0.55, 0.3, 0.18}, {0.8, 0.5, 0.3}, h);
  }
  if (h < 0.52) return {0.06, 0.15, 0.38};
  if (lat > 0.85) return {0.95, 0.95, 0.97};
  return mix({0.25, 0.45, 0.18}, {0.6, 0.5, 0.35}, (h - 0.52) * 4);
}

}  // namespace planet_map
