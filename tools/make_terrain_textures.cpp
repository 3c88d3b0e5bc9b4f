// Generates the terrain data of the bitmaps folder: the land-use table
// "land_use.txt" and, for every land texture it names, the texture image and
// its four transition masks, all as 24-bit BMP files.
//
//   make_terrain_textures --folders
//       prints the sub-folders (one a line) that the data goes into, so the
//       build can create them first;
//   make_terrain_textures OUT
//       writes the table and the images below OUT, which stands for the
//       bitmaps folder's "terrain" folder and must exist with its sub-folders.
//
// Beside each land texture that grows things stands its autogen file
// "<kind>0_000.txt": the objects, trees, forest patches, lights, parked cars
// and road loops the simulator places on every cell of that texture, all
// written from the one growth table below.
//
// Every texture is world-wide: it lives in the folder "<kind> -90+90 -180+180"
// and is named "<kind>0_000.bmp", so the terrain finds it for any point on
// Earth; a regional variant can be added beside it later as a folder with a
// smaller latitude-longitude box. The images are generated from periodic
// noise and patterns, so each one tiles seamlessly. The output is the same on
// every run and every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/bmp_image.h"

namespace {

using namespace bmp_image;

constexpr int kTexSize = 512;   // land texture, one square tile
constexpr int kMaskSize = 256;  // transition masks
constexpr double kPi = 3.14159265358979323846;
const char* const kWorldRange = "-90+90 -180+180";

// ---------------------------------------------------------------- noise
// All noise is periodic over the unit square: lattice indices wrap at the
// period, so a function of (u, v) in [0, 1) matches itself across the edges.

uint32_t hash3(uint32_t x, uint32_t y, uint32_t seed) {
  uint64_t h = (uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(y) * 0xC2B2AE3D27D4EB4Full) ^
               (uint64_t(seed) * 0x165667B19E3779F9ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 32;
  return uint32_t(h);
}
double hash01(uint32_t x, uint32_t y, uint32_t seed) { return hash3(x, y, seed) / 4294967296.0; }

int wrap(int i, int n) { return ((i % n) + n) % n; }
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Value noise in 0..1 with `period` lattice cells across the unit square.
double value_noise(double u, double v, int period, uint32_t seed) {
  double x = u * period, y = v * period;
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  double fx = smooth(x - x0), fy = smooth(y - y0);
  int xa = wrap(x0, period), xb = wrap(x0 + 1, period);
  int ya = wrap(y0, period), yb = wrap(y0 + 1, period);
  double a = hash01(xa, ya, seed), b = hash01(xb, ya, seed);
  double c = hash01(xa, yb, seed), d = hash01(xb, yb, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Fractal sum of value noise, 0..1.
double fbm(double u, double v, int period, int octaves, uint32_t seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * value_noise(u, v, period << o, seed + 7919u * o);
    norm += amp;
    amp *= 0.5;
  }
  return sum / norm;
}

// Cellular noise: distance (in cells) to the nearest of one jittered point
// per cell, and a random 0..1 value that belongs to that point.
struct Cell {
  double dist;
  double id;
};
Cell worley(double u, double v, int period, uint32_t seed) {
  double x = u * period, y = v * period;
  int cx = int(std::floor(x)), cy = int(std::floor(y));
  Cell best{1e9, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int gx = wrap(cx + dx, period), gy = wrap(cy + dy, period);
      double px = cx + dx + hash01(gx, gy, seed);
      double py = cy + dy + hash01(gx, gy, seed + 1);
      double d = std::hypot(x - px, y - py);
      if (d < best.dist) best = {d, hash01(gx, gy, seed + 2)};
    }
  return best;
}

// Distance from t to the nearest of the cuts, all on a circle of length 1.
double circ_dist(double t, const std::vector<double>& cuts) {
  double best = 1;
  for (double c : cuts) {
    double d = std::fabs(t - c);
    best = std::min(best, std::min(d, 1 - d));
  }
  return best;
}
// Index of the band [cuts[i], cuts[i+1]) holding t, on the circle.
int band_of(double t, const std::vector<double>& cuts) {
  int n = int(cuts.size());
  for (int i = n - 1; i >= 0; --i)
    if (t >= cuts[i]) return i;
  return n - 1;  // before the first cut: the last band wraps round
}
std::vector<double> make_cuts(int n, double jitter, uint32_t seed, uint32_t lane) {
  std::vector<double> c(n);
  for (int i = 0; i < n; ++i) c[i] = (i + 0.5 + (hash01(i, lane, seed) - 0.5) * jitter) / n;
  return c;
}

// Where t lies within its band of the cuts: the band's index, its width and
// the position across it, 0..1, all on the circle.
struct Span {
  int index;
  double width;
  double at;
};
Span span_in(double t, const std::vector<double>& cuts) {
  int n = int(cuts.size());
  int i = band_of(t, cuts);
  double w = cuts[(i + 1) % n] - cuts[i];
  if (w <= 0) w += 1;
  double d = t - cuts[i];
  if (d < 0) d += 1;
  return {i, w, std::clamp(d / w, 0.0, 0.999999)};
}

// ---------------------------------------------------------------- textures

enum class Style { Meadow, Shrub, Forest, Savanna, Fields, FieldsWoods, Paddy, Orchard,
                   Wetland, Dunes, SemiDesert, Tundra, Rock, Snow, Urban, Airport, Mars };

struct Kind {
  const char* name;  // folder category and file base name
  Style style;
  RGB a, b, c;       // main, second and accent colour
  double density;    // share of trees, shrubs, pools or built lots
  int grid;          // style-specific count per tile: tree crowns, field rows, lots...
};

constexpr RGB rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The land textures. Order does not matter: the table decides the slots.
const Kind kKinds[] = {
    {"grass", Style::Meadow, rgb(86, 128, 52), rgb(118, 150, 64), rgb(70, 104, 44), 0, 0},
    {"dry_grass", Style::Meadow, rgb(164, 152, 90), rgb(186, 170, 106), rgb(132, 126, 72), 0, 0},
    {"shrubland", Style::Shrub, rgb(104, 124, 62), rgb(130, 138, 78), rgb(52, 74, 36), 0.55, 40},
    {"dry_scrub", Style::Shrub, rgb(162, 146, 100), rgb(178, 160, 116), rgb(92, 96, 56), 0.35, 40},
    {"conifer_forest", Style::Forest, rgb(40, 72, 44), rgb(58, 92, 54), rgb(18, 34, 22), 0, 22},
    {"broadleaf_forest", Style::Forest, rgb(62, 100, 42), rgb(96, 130, 54), rgb(30, 50, 24), 0, 14},
    {"mixed_forest", Style::Forest, rgb(42, 76, 40), rgb(104, 128, 58), rgb(22, 40, 22), 0, 18},
    {"tropical_forest", Style::Forest, rgb(36, 96, 36), rgb(66, 132, 46), rgb(16, 44, 18), 0, 11},
    {"savanna", Style::Savanna, rgb(176, 160, 96), rgb(150, 140, 80), rgb(70, 88, 42), 0.3, 24},
    {"farmland", Style::Fields, rgb(120, 150, 64), rgb(196, 176, 100), rgb(126, 98, 66), 0, 5},
    {"fields_and_woods", Style::FieldsWoods, rgb(112, 144, 62), rgb(184, 168, 98),
     rgb(40, 70, 36), 0, 4},
    {"rice_paddy", Style::Paddy, rgb(92, 146, 70), rgb(84, 120, 104), rgb(120, 110, 80), 0, 16},
    {"orchard", Style::Orchard, rgb(130, 140, 80), rgb(54, 96, 42), rgb(104, 90, 62), 0, 16},
    {"wetland", Style::Wetland, rgb(92, 108, 58), rgb(120, 124, 70), rgb(50, 74, 72), 0.45, 0},
    {"desert", Style::Dunes, rgb(214, 186, 132), rgb(230, 204, 150), rgb(186, 154, 104), 0, 7},
    {"semi_desert", Style::SemiDesert, rgb(196, 174, 128), rgb(176, 158, 116),
     rgb(118, 116, 78), 0.18, 48},
    {"tundra", Style::Tundra, rgb(126, 128, 96), rgb(150, 140, 112), rgb(96, 108, 76), 0, 12},
    {"rock", Style::Rock, rgb(128, 124, 118), rgb(160, 156, 148), rgb(84, 80, 76), 0, 0},
    {"snow", Style::Snow, rgb(236, 240, 246), rgb(214, 224, 238), rgb(196, 208, 228), 0, 0},
    // Built-up land: ground, roofs, and paving; density is the share of lots
    // built on, grid the lots along a block.
    {"town", Style::Urban, rgb(100, 132, 66), rgb(158, 84, 64), rgb(132, 128, 120), 0.35, 3},
    {"residential", Style::Urban, rgb(96, 124, 70), rgb(164, 86, 66), rgb(136, 132, 126), 0.75, 4},
    {"commercial", Style::Urban, rgb(128, 128, 124), rgb(204, 204, 198), rgb(150, 156, 164), 0.9, 2},
    {"industrial", Style::Urban, rgb(122, 114, 100), rgb(150, 162, 176), rgb(176, 176, 170), 0.95, 1},
    {"airport", Style::Airport, rgb(104, 138, 62), rgb(118, 150, 70), rgb(150, 146, 132), 0, 8},
    {"mars", Style::Mars, rgb(166, 92, 52), rgb(190, 116, 70), rgb(110, 58, 36), 0, 10},
};

// Fine speckle that every style lays on top, so nothing looks flat.
double grain(double u, double v, uint32_t seed) {
  return (fbm(u, v, 64, 2, seed + 99) - 0.5) * 0.12;
}

// A patchwork of rectangular fields: rows of bands, each row cut into fields.
// Returns the field's random value and the distance (in units of the tile) to
// its nearest border.
struct Field {
  double id;
  double edge;
  int row, col;
};
Field field_at(double u, double v, int rows, uint32_t seed) {
  std::vector<double> rcuts = make_cuts(rows, 0.6, seed, 1000);
  int r = band_of(v, rcuts);
  int cols = 2 + int(hash01(r, 7, seed) * 3);
  std::vector<double> ccuts = make_cuts(cols, 0.7, seed, 2000 + r);
  int c = band_of(u, ccuts);
  double e = std::min(circ_dist(v, rcuts), circ_dist(u, ccuts));
  return {hash01(r, c, seed + 3), e, r, c};
}

RGB field_colour(const Kind& k, const Field& f, double u, double v, uint32_t seed) {
  double id = f.id;
  RGB base;
  if (id < 0.35) {
    base = mix(k.a, scale(k.a, 0.85), id / 0.35);  // green crops
  } else if (id < 0.65) {
    base = mix(k.b, scale(k.b, 0.9), (id - 0.35) / 0.3);  // ripe grain
  } else {
    base = mix(k.c, scale(k.c, 1.15), (id - 0.65) / 0.35);  // ploughed soil
  }
  // Furrows along the field's direction, a whole number of them per tile so
  // the rows line up across the seam.
  bool across = hash01(f.row, f.col, seed + 5) < 0.5;
  double t = across ? u : v;
  double furrow = 0.5 + 0.5 * std::sin(2 * kPi * t * 96);
  base = scale(base, 0.94 + 0.06 * furrow);
  return base;
}

RGB canopy(const Kind& k, double u, double v, uint32_t seed) {
  int period = k.grid;
  Cell c = worley(u, v, period, seed);
  Cell c2 = worley(u, v, period * 2, seed + 17);
  double crown = std::clamp(1.0 - c.dist / 0.75, 0.0, 1.0);
  double crown2 = std::clamp(1.0 - c2.dist / 0.75, 0.0, 1.0);
  RGB tree = mix(k.a, k.b, c.id);
  RGB small = mix(k.a, k.b, c2.id);
  RGB col = mix(k.c, tree, std::sqrt(crown));
  col = mix(col, small, 0.4 * crown2);
  double light = 0.8 + 0.3 * crown;  // rounded crowns catch the light
  return scale(col, light);
}

RGB texel(const Kind& k, uint32_t seed, double u, double v) {
  double n = fbm(u, v, 4, 5, seed);
  double g = grain(u, v, seed);
  RGB col{0, 0, 0};
  switch (k.style) {
    case Style::Meadow: {
      col = mix(k.a, k.b, n * 1.6 - 0.3);
      col = mix(col, k.c, (fbm(u, v, 8, 3, seed + 1) - 0.55) * 3);
      break;
    }
    case Style::Shrub: {
      col = mix(k.a, k.b, n * 1.6 - 0.3);
      Cell s = worley(u, v, k.grid, seed + 2);
      double bush = std::clamp(1 - s.dist / 0.45, 0.0, 1.0);
      if (s.id < k.density) col = mix(col, k.c, bush * 1.5);
      break;
    }
    case Style::Forest:
      col = canopy(k, u, v, seed);
      col = mix(col, scale(col, 1.15), (n - 0.5) * 2);
      break;
    case Style::Savanna: {
      col = mix(k.a, k.b, n * 1.8 - 0.4);
      Cell t = worley(u, v, k.grid, seed + 3);
      double crown = std::clamp(1 - t.dist / 0.35, 0.0, 1.0);
      if (t.id < k.density) col = mix(col, k.c, crown * 2);
      break;
    }
    case Style::Fields: {
      Field f = field_at(u, v, k.grid, seed);
      col = field_colour(k, f, u, v, seed);
      double hedge = std::clamp(1 - f.edge * 180, 0.0, 1.0);
      col = mix(col, scale(k.a, 0.55), hedge);
      col = mix(col, scale(col, 1.1), (n - 0.5) * 1.5);
      break;
    }
    case Style::FieldsWoods: {
      Field f = field_at(u, v, k.grid, seed);
      col = field_colour(k, f, u, v, seed);
      double hedge = std::clamp(1 - f.edge * 160, 0.0, 1.0);
      col = mix(col, scale(k.c, 0.9), hedge);
      Kind woods{k.name, Style::Forest, k.c, scale(k.c, 1.4), scale(k.c, 0.5), 0, 20};
      double w = fbm(u, v, 3, 4, seed + 4);
      col = mix(col, canopy(woods, u, v, seed + 5), (w - 0.52) * 12);
      break;
    }
    case Style::Paddy: {
      // Small regular plots, flooded ones bluish, with bright dykes.
      int cells = k.grid;
      double x = u * cells, y = v * cells * 1.5;
      int ci = int(std::floor(x)), cj = int(std::floor(y));
      double fx = x - ci, fy = y - cj;
      double flood = hash01(wrap(ci, cells), wrap(cj, cells * 3 / 2), seed + 6);
      col = mix(k.a, k.b, flood * 1.4 - 0.2);
      double dyke = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
      col = mix(k.c, col, std::clamp(dyke * 25, 0.0, 1.0));
      col = mix(col, scale(col, 1.1), (n - 0.5));
      break;
    }
    case Style::Orchard: {
      // Trees in straight rows over grass, the rows a whole number per tile.
      int rows = k.grid;
      double x = u * rows * 2, y = v * rows;
      double fx = x - std::floor(x) - 0.5, fy = y - std::floor(y) - 0.5;
      double d = std::hypot(fx, fy * 2);
      double soil = 0.5 + 0.5 * std::cos(2 * kPi * v * rows);
      col = mix(k.a, k.c, soil * 0.6 * (n + 0.4));
      col = mix(col, k.b, std::clamp((0.42 - d) * 8, 0.0, 1.0));
      break;
    }
    case Style::Wetland: {
      col = mix(k.a, k.b, n * 1.6 - 0.3);
      double pool = fbm(u, v, 6, 4, seed + 7);
      col = mix(col, k.c, (pool - (1 - k.density)) * 12);
      break;
    }
    case Style::Dunes: {
      // Dune ridges: a whole number of waves per tile, bent by periodic noise.
      double warp = fbm(u, v, 3, 3, seed + 8);
      double w = std::sin(2 * kPi * (v * k.grid + u * 2 + warp * 2.5));
      double ripple = std::sin(2 * kPi * (v * 64 + warp * 6));
      col = mix(k.c, k.b, 0.5 + 0.5 * w);
      col = mix(col, k.a, n * 0.6);
      col = scale(col, 1 + 0.03 * ripple);
      break;
    }
    case Style::SemiDesert: {
      col = mix(k.a, k.b, n * 1.6 - 0.3);
      Cell s = worley(u, v, k.grid, seed + 9);
      double bush = std::clamp(1 - s.dist / 0.3, 0.0, 1.0);
      if (s.id < k.density) col = mix(col, k.c, bush * 2);
      break;
    }
    case Style::Tundra: {
      col = mix(k.a, k.b, n * 1.6 - 0.3);
      Cell p = worley(u, v, k.grid, seed + 10);
      col = mix(col, k.c, (p.id - 0.5) * 0.8);
      col = scale(col, 0.9 + 0.15 * std::clamp(p.dist, 0.0, 1.0));
      break;
    }
    case Style::Rock: {
      double ridged = 1 - std::fabs(fbm(u, v, 6, 5, seed + 11) * 2 - 1);
      col = mix(k.c, k.b, n * 1.4 - 0.2);
      col = mix(col, k.a, 0.3);
      col = mix(col, scale(k.c, 0.75), std::pow(ridged, 10) * 0.8);
      break;
    }
    case Style::Snow: {
      double drift = std::sin(2 * kPi * (u * 3 + v * 5 + fbm(u, v, 4, 3, seed + 12) * 2));
      col = mix(k.b, k.a, n * 1.4 - 0.1);
      col = mix(col, k.c, 0.15 + 0.15 * drift);
      break;
    }
    case Style::Urban: {
      // Blocks between streets; each block is cut into lots, and a share of
      // the lots (the density) carries a building with a two-slope roof.
      const int blocks = 6;
      std::vector<double> cuts_x = make_cuts(blocks, 0.3, seed + 13, 1);
      std::vector<double> cuts_y = make_cuts(blocks, 0.3, seed + 13, 2);
      double street = std::min(circ_dist(u, cuts_x), circ_dist(v, cuts_y));
      Span sx = span_in(u, cuts_x), sy = span_in(v, cuts_y);
      int nx = std::max(1, int(std::lround(sx.width * blocks * k.grid)));
      int ny = std::max(1, int(std::lround(sy.width * blocks * k.grid)));
      double lx = sx.at * nx, ly = sy.at * ny;
      int li = int(lx), lj = int(ly);
      double fx = lx - li, fy = ly - lj;
      uint32_t lot = uint32_t(sx.index * 64 + li) * 4096u + uint32_t(sy.index * 64 + lj);
      col = mix(k.a, scale(k.a, 1.2), n);  // gardens, yards or paving
      if (hash01(lot, 1, seed + 14) < k.density) {
        double mx = 0.1 + 0.25 * hash01(lot, 2, seed + 14) / k.grid;
        double my = 0.1 + 0.25 * hash01(lot, 3, seed + 14) / k.grid;
        if (fx > mx && fx < 1 - mx && fy > my && fy < 1 - my) {
          double pick = hash01(lot, 4, seed + 14);
          RGB roof = mix(k.b, k.c, pick < 0.5 ? 0.0 : 1.0);
          roof = scale(roof, 0.9 + 0.2 * hash01(lot, 5, seed + 14));
          bool ridge_along_x = (1 - 2 * mx) * sx.width * ny >= (1 - 2 * my) * sy.width * nx;
          double side = ridge_along_x ? fy : fx;
          col = scale(roof, side < 0.5 ? 0.9 : 1.06);
        }
      }
      double road = std::clamp(1 - street * 110, 0.0, 1.0);
      col = mix(col, rgb(86, 86, 88), road);
      break;
    }
    case Style::Airport: {
      // Mown grass: broad stripes a whole number per tile, a few bare spots.
      double stripe = std::sin(2 * kPi * u * k.grid) > 0 ? 1.0 : 0.0;
      col = mix(k.a, k.b, 0.2 + 0.5 * stripe + (n - 0.5) * 0.8);
      col = mix(col, k.c, (fbm(u, v, 8, 3, seed + 16) - 0.7) * 4);
      break;
    }
    case Style::Mars: {
      col = mix(k.a, k.b, n * 1.6 - 0.3);
      Cell cr = worley(u, v, k.grid, seed + 17);
      if (cr.id < 0.3) {
        double r = 0.35 * (0.5 + cr.id);
        double rim = std::exp(-std::pow((cr.dist - r) / 0.05, 2));
        col = mix(col, k.c, cr.dist < r ? 0.35 : 0.0);
        col = mix(col, k.b, rim * 0.6);
      }
      break;
    }
  }
  return {col.r + g, col.g + g, col.b + g};
}

Image make_texture(const Kind& k, uint32_t seed) {
  Image im(kTexSize, kTexSize);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x)
      im.set(x, y, texel(k, seed, (x + 0.5) / im.w, (y + 0.5) / im.h));
  return im;
}

// ---------------------------------------------------------------- masks
// A mask gives the overlay's opacity over one grid cell, as grey (white =
// opaque). Its cell corners are 0 = (s 0, t 0), 1 = (0, 1), 2 = (1, 1),
// 3 = (1, 0), with s along the image's columns and t along its rows from the
// bottom. Each file holds several masks, cut out by quarter or half:
//   pattern  corners   file  part (columns, rows)
//    1       0 3       C1    left,  bottom
//    2       0 1       C1    left,  top
//    3       1 2       C1    right, top
//    4       2 3       C1    right, bottom
//    5       2         C2    left,  bottom
//    6       3         C2    left,  top
//    7       0         C2    right, top
//    8       1         C2    right, bottom
//    9       0 1 3     C3    left,  bottom
//   10       0 1 2     C3    left,  top
//   11       1 2 3     C3    right, top
//   12       0 2 3     C3    right, bottom
//   13       1 3       C4    left half, all rows
//   14       0 2       C4    right half, all rows
struct Cut {
  int file;   // 1..4
  int col;    // column half 0 or 1
  int row;    // row half 0 or 1 (-1 for the full height of file 4)
  int corners;  // bit k set = the overlay covers corner k
};
constexpr int C(int a) { return 1 << a; }
const Cut kCuts[14] = {
    {1, 0, 0, C(0) | C(3)},        {1, 0, 1, C(0) | C(1)},        {1, 1, 1, C(1) | C(2)},
    {1, 1, 0, C(2) | C(3)},        {2, 0, 0, C(2)},               {2, 0, 1, C(3)},
    {2, 1, 1, C(0)},               {2, 1, 0, C(1)},               {3, 0, 0, C(0) | C(1) | C(3)},
    {3, 0, 1, C(0) | C(1) | C(2)}, {3, 1, 1, C(1) | C(2) | C(3)}, {3, 1, 0, C(0) | C(2) | C(3)},
    {4, 0, -1, C(1) | C(3)},       {4, 1, -1, C(0) | C(2)},
};

// Opacity over the cell. Along each cell edge it depends only on which of the
// edge's two corners the overlay covers, so the masks of neighbouring cells
// meet without a seam; the wavy noise inside fades out towards the edges.
// A diagonal pair of corners is joined into one band across the middle.
double mask_alpha(int corners, double s, double t, uint32_t seed) {
  auto c = [&](int k) { return (corners >> k) & 1 ? 1.0 : 0.0; };
  double v = c(0) * (1 - s) * (1 - t) + c(1) * (1 - s) * t + c(2) * s * t + c(3) * s * (1 - t);
  double inner = std::sin(kPi * s) * std::sin(kPi * t);
  if (corners == (C(0) | C(2)) || corners == (C(1) | C(3))) v += 0.35 * inner;
  v += 0.5 * inner * (fbm(s, t, 4, 4, seed) - 0.5);
  double a = std::clamp((v - 0.3) / 0.4, 0.0, 1.0);
  return a * a * (3 - 2 * a);
}

Image make_mask(int file, uint32_t seed) {
  Image im(kMaskSize, kMaskSize);
  for (const Cut& cut : kCuts) {
    if (cut.file != file) continue;
    int w = im.w / 2, h = cut.row < 0 ? im.h : im.h / 2;
    int x0 = cut.col * w, y0 = cut.row < 0 ? 0 : cut.row * h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double a = mask_alpha(cut.corners, (x + 0.5) / w, (y + 0.5) / h,
                              seed + 31u * uint32_t(&cut - kCuts));
        im.set(x0 + x, y0 + y, {a, a, a});
      }
  }
  return im;
}

// ---------------------------------------------------------------- table

struct Entry {
  const char* word;  // read and dropped by the reader: the code's name
  int code;
  const char* kind;  // texture category; "water" for the water texture
};

// Water first (the reader requires water textures before land textures),
// then every other named land-use code in ascending order: 80 entries.
const Entry kTable[80] = {
    {"Inland_Water", 14, "water"},
    {"Sea_Water", 15, "water"},
    {"Mars_(yes_the_planet)", 0, "mars"},
    {"General_Urban_from_USGS", 1, "town"},
    {"Low_Sparse_Grassland", 2, "dry_grass"},
    {"Coniferous_Forest", 3, "conifer_forest"},
    {"Deciduous_Conifer_Forest", 4, "mixed_forest"},
    {"Deciduous_Broadleaf_Forests", 5, "broadleaf_forest"},
    {"Evergreen_Broadleaf_Forests", 6, "tropical_forest"},
    {"Tall_Grasses_and_Shrubs", 7, "shrubland"},
    {"Bare_Desert", 8, "desert"},
    {"Upland_Tundra", 9, "tundra"},
    {"Irrigated_Grassland", 10, "grass"},
    {"Semi_Desert", 11, "semi_desert"},
    {"Glacier_Ice", 12, "snow"},
    {"Wooded_Wet_Swamp", 13, "wetland"},
    {"Shrub_Evergreen", 16, "shrubland"},
    {"Shrub_Deciduous", 17, "shrubland"},
    {"Evergreen_Forest_and_Fields", 19, "fields_and_woods"},
    {"Cool_Rain_Forest", 20, "conifer_forest"},
    {"Conifer_Boreal_Forest", 21, "conifer_forest"},
    {"Cool_Conifer_Forest", 22, "conifer_forest"},
    {"Cool_Mixed_Forest", 23, "mixed_forest"},
    {"Mixed_Forest", 24, "mixed_forest"},
    {"Cool_Broadleaf_Forest", 25, "broadleaf_forest"},
    {"Deciduous_Broadleaf_Forest", 26, "broadleaf_forest"},
    {"Conifer_Forest", 27, "conifer_forest"},
    {"Montane_Tropical_Forests", 28, "tropical_forest"},
    {"Seasonal_Tropical_Forest", 29, "tropical_forest"},
    {"Cool_Crops_and_Towns", 30, "farmland"},
    {"Crops_and_Town", 31, "farmland"},
    {"Dry_Tropical_Woods", 32, "savanna"},
    {"Tropical_Rainforest", 33, "tropical_forest"},
    {"Tropical_Degraded_Forest", 34, "savanna"},
    {"Corn_and_Beans_Cropland", 35, "farmland"},
    {"Rice_Paddy_and_Field", 36, "rice_paddy"},
    {"Hot_Irrigated_Cropland", 37, "farmland"},
    {"Cool_Irrigated_Cropland", 38, "farmland"},
    {"Cool_Grasses_and_Shrubs", 40, "shrubland"},
    {"Hot_Mild_Grasses_and_Shrubs", 41, "dry_scrub"},
    {"Cold_Grassland", 42, "dry_grass"},
    {"Savanna_Woods", 43, "savanna"},
    {"Mire_Bog_Fen", 44, "wetland"},
    {"Marsh_Wetland", 45, "wetland"},
    {"Mediterranean_Scrub", 46, "dry_scrub"},
    {"Dry_Woody_Scrub", 47, "dry_scrub"},
    {"Sand_Desert", 50, "desert"},
    {"Semi_Desert_Shrubs", 51, "semi_desert"},
    {"Semi_Desert_Sage", 52, "semi_desert"},
    {"Barren_Tundra", 53, "tundra"},
    {"Cool_Southern_Hem_Forest", 54, "mixed_forest"},
    {"Cool_Fields_and_Woods", 55, "fields_and_woods"},
    {"Forest_and_Field", 56, "fields_and_woods"},
    {"Cool_Forest_and_Field", 57, "fields_and_woods"},
    {"Fields_and_Woody_Savanna", 58, "savanna"},
    {"Succulent_and_Thorn_Scrub", 59, "dry_scrub"},
    {"Small_Leaf_Mixed_Woods", 60, "mixed_forest"},
    {"Deciduous_Mixed_Boreal_Forest", 61, "mixed_forest"},
    {"Narrow_Conifers", 62, "conifer_forest"},
    {"Wooded_Tundra", 63, "tundra"},
    {"Heath_Scrub", 64, "shrubland"},
    {"Polar_and_Alpine_Desert", 69, "rock"},
    {"Mangrove", 72, "wetland"},
    {"Crop_and_Water_Mixtures", 76, "rice_paddy"},
    {"Southern_Hem_Mixed_Forest", 78, "mixed_forest"},
    {"Wet_Sclerophylic_Forest", 79, "broadleaf_forest"},
    {"Urban_Outlay", 80, "town"},
    {"Urban_Residential", 81, "residential"},
    {"Urban_Commercial", 82, "commercial"},
    {"Urban_Industrial", 83, "industrial"},
    {"Airport_Premisis", 84, "airport"},
    {"HITS_EFIS_land", 85, "grass"},
    {"Moist_Eucalyptus", 89, "broadleaf_forest"},
    {"Rain_Green_Tropical_Forest", 90, "tropical_forest"},
    {"Woody_Savanna", 91, "savanna"},
    {"Broadleaf_Crops", 92, "farmland"},
    {"Grass_Crops", 93, "grass"},
    {"Crops_Grass_Shrubs", 94, "farmland"},
    {"Evergreen_Tree_Crop", 95, "orchard"},
    {"Deciduous_Tree_Crop", 96, "orchard"},
};
// Code 86 (the water of the synthetic-vision display) is left out: an
// undeclared code draws with texture 0, which is the water texture.

std::string folder_of(const std::string& kind) { return kind + " " + kWorldRange; }
// The table's texture name: the world-wide folder and the file base name.
std::string table_name(const std::string& kind) { return folder_of(kind) + ":" + kind; }

bool write_table(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "I\n3 version\n");
  std::fprintf(f, "Land-use table: one entry a line, the code's name, the land-use code\n");
  std::fprintf(f, "and the terrain texture it is drawn with. Water codes 14 and 15 come first.\n");
  std::fprintf(f, "A texture name is a folder of \"terrain\" and the image's base name; the\n");
  std::fprintf(f, "folder's range %s covers the whole world.\n", kWorldRange);
  std::fprintf(f, "Made by make_terrain_textures.\n");
  for (const Entry& e : kTable) std::fprintf(f, "%s %d %s\n", e.word, e.code, table_name(e.kind).c_str());
  return std::fclose(f) == 0;
}

const Kind* find_kind(const std::string& name) {
  for (const Kind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// The land textures the table names, in table order, each once.
std::vector<const Kind*> land_kinds() {
  std::vector<const Kind*> out;
  for (const Entry& e : kTable) {
    if (std::string(e.kind) == "water") continue;
    const Kind* k = find_kind(e.kind);
    if (k && std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
  }
  return out;
}

uint32_t seed_of(const char* name) {
  uint32_t h = 2166136261u;  // FNV-1a: a stable seed per texture name
  for (const char* p = name; *p; ++p) h = (h ^ uint8_t(*p)) * 16777619u;
  return h;
}

// ---------------------------------------------------------------- autogen
// What grows on a texture, as counts of entries (the simulator uses every
// entry at the highest density and one in five at the lowest, so a kind
// lists about five times what it should show at density 1). Objects name
// files of the autogen object folder; an alternative ("ran") stands in for
// about half of them.

struct ObjectPick {
  const char* name;
  const char* alternative;  // nullptr: none
  double weight;
};

struct Growth {
  const char* kind;
  std::vector<ObjectPick> objects;
  int lots;           // object lots along a side of the cell (lots x lots)
  double lot_chance;  // chance that a lot is built on
  int trees;          // single trees
  int tree_first, tree_count;  // tree pictures (0..63) they use
  int forests;                 // forest patches
  int forest_picture;          // 0 conifer, 1 broadleaf, 2 mixed, 3 scrub
  int lights;                  // street or apron lights
  double light_y, light_r, light_g, light_b, light_chance;  // colour 0..10
  int parked;                  // parked cars
  bool road;                   // one road loop with moving cars
};

const std::vector<Growth>& growth_table() {
  static const std::vector<Growth> table = {
      {"town", {{"house", "shed", 0.7}, {"office_block", "warehouse", 0.3}}, 9, 0.6, 100, 0, 16, 0, 0,
       60, 6, 10, 7.5, 3.5, 0.8, 12, true},
      {"residential", {{"house", "shed", 1.0}}, 10, 0.7, 100, 0, 16, 0, 0, 60, 6, 10, 7.5, 3.5, 0.8, 12, true},
      {"commercial", {{"office_block", "warehouse", 0.8}, {"house", nullptr, 0.2}}, 9, 0.6, 60, 0, 16, 0, 0,
       60, 6, 10, 8.5, 5, 0.85, 16, true},
      {"industrial", {{"warehouse", "tank_farm", 0.8}, {"office_block", nullptr, 0.2}}, 7, 0.6, 40, 0, 16, 0,
       0, 50, 6, 10, 7.5, 3.5, 0.8, 12, true},
      {"airport", {{"hangar_small", "hangar_large", 0.8}, {"terminal", nullptr, 0.2}}, 3, 0.12, 0, 0, 0, 0,
       0, 12, 8, 10, 10, 9, 0.2, 0, false},
      {"conifer_forest", {}, 0, 0, 200, 16, 16, 40, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {"broadleaf_forest", {}, 0, 0, 200, 0, 16, 40, 1, 0, 0, 0, 0, 0, 0, 0, false},
      {"mixed_forest", {}, 0, 0, 200, 0, 32, 40, 2, 0, 0, 0, 0, 0, 0, 0, false},
      {"tropical_forest", {}, 0, 0, 200, 0, 16, 40, 1, 0, 0, 0, 0, 0, 0, 0, false},
      {"shrubland", {}, 0, 0, 150, 32, 16, 16, 3, 0, 0, 0, 0, 0, 0, 0, false},
      {"dry_scrub", {}, 0, 0, 120, 32, 16, 12, 3, 0, 0, 0, 0, 0, 0, 0, false},
      {"desert", {}, 0, 0, 30, 48, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {"semi_desert", {}, 0, 0, 60, 48, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
  };
  return table;
}

// A place in the cell kept clear of its edges by the random shift.
struct Spot {
  double x, z, ran;
};
Spot spot(double x, double z, double ran) {
  const double m = std::min({x, 1 - x, z, 1 - z});
  return {x, z, std::min(ran, std::max(0.0, m - 0.001))};
}

std::string autogen_file_text(const Growth& g, uint32_t seed) {
  std::string s = "I\n1 version\n";
  char b[256];
  auto put = [&](const char* key, const Spot& p, double chance, const char* tail) {
    std::snprintf(b, sizeof b, "%s %.3f %.3f %.3f %.2f %s\n", key, p.x, p.z, p.ran, chance, tail);
    s += b;
  };
  s += "com made by make_terrain_textures\n";
  // Objects on a grid of lots, set back from the road loop's square.
  for (int a = 0; a < g.lots; ++a)
    for (int c = 0; c < g.lots; ++c) {
      const uint32_t lot = uint32_t(a * 64 + c);
      const double x = 0.08 + 0.84 * (a + 0.5) / g.lots, z = 0.08 + 0.84 * (c + 0.5) / g.lots;
      double pick = hash01(lot, 1, seed), sum = 0;
      const ObjectPick* o = &g.objects.back();
      for (const ObjectPick& op : g.objects)
        if (pick < (sum += op.weight)) {
          o = &op;
          break;
        }
      char tail[160];
      std::snprintf(tail, sizeof tail, "%d %s", int(hash01(lot, 2, seed) * 4) * 90, o->name);
      put("obj", spot(x, z, 0.3 / g.lots), g.lot_chance, tail);
      if (o->alternative) s += std::string("ran ") + o->alternative + "\n";
    }
  for (int k = 0; k < g.trees; ++k) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "%d", g.tree_first + int(hash01(k, 3, seed) * g.tree_count));
    put("tre", spot(hash01(k, 4, seed), hash01(k, 5, seed), 0.05), 0.8, tail);
  }
  for (int k = 0; k < g.forests; ++k) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "%d", g.forest_picture);
    put("for", spot(0.15 + 0.7 * hash01(k, 6, seed), 0.15 + 0.7 * hash01(k, 7, seed), 0.1), 0.7, tail);
  }
  // Lights along the road loop's square, a lamp every few tenths.
  for (int k = 0; k < g.lights; ++k) {
    const double u = (k + 0.5) / g.lights * 4;
    const int side = int(u);
    const double f = 0.2 + 0.6 * (u - side);
    const double x = side == 0 ? f : side == 1 ? 0.8 : side == 2 ? 1 - f : 0.2;
    const double z = side == 0 ? 0.2 : side == 1 ? f : side == 2 ? 0.8 : 1 - f;
    char tail[64];
    std::snprintf(tail, sizeof tail, "%.0f %.1f %.1f %.1f", g.light_y, g.light_r, g.light_g, g.light_b);
    put("lit", spot(x + 0.01, z + 0.01, 0.0), g.light_chance, tail);
  }
  for (int k = 0; k < g.parked; ++k) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "%d", int(hash01(k, 8, seed) * 4) * 90);
    put("car", spot(hash01(k, 9, seed), hash01(k, 10, seed), 0.02), 0.7, tail);
  }
  if (g.road) {
    // One loop round the square, driven clockwise seen from above.
    put("roa", spot(0.2, 0.2, 0.0), 1.0, "");
    put("roa", spot(0.2, 0.8, 0.0), 1.0, "");
    put("roa", spot(0.8, 0.8, 0.0), 1.0, "");
    put("ret", spot(0.8, 0.2, 0.0), 1.0, "");
  }
  s += "end\n";
  return s;
}

bool write_text(const std::string& path, const std::string& text) {
  return bmp_image::write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  for (const Entry& e : kTable)
    if (std::string(e.kind) != "water" && !find_kind(e.kind)) {
      std::fprintf(stderr, "make_terrain_textures: no texture kind \"%s\"\n", e.kind);
      return 2;
    }
  if (argc == 2 && std::strcmp(argv[1], "--folders") == 0) {
    for (const Kind* k : land_kinds()) std::printf("%s\n", folder_of(k->name).c_str());
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_terrain_textures OUT | --folders\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  for (const Kind* k : land_kinds()) {
    const uint32_t seed = seed_of(k->name);
    const std::string stem = out + folder_of(k->name) + "/" + k->name + "0_000";
    bool ok = write_bmp(stem + ".bmp", make_texture(*k, seed));
    for (int n = 1; n <= 4 && ok; ++n)
      ok = write_bmp(stem + "_C" + std::to_string(n) + ".bmp", make_mask(n, seed + 1000));
    for (const Growth& g : growth_table())
      if (ok && g.kind == std::string(k->name)) ok = write_text(stem + ".txt", autogen_file_text(g, seed));
    if (!ok) {
      std::fprintf(stderr, "make_terrain_textures: cannot write %s*\n", stem.c_str());
      return 1;
    }
  }
  // The table last: the build takes it as the sign that the data is complete.
  if (!write_table(out + "land_use.txt")) {
    std::fprintf(stderr, "make_terrain_textures: cannot write %sland_use.txt\n", out.c_str());
    return 1;
  }
  return 0;
}
