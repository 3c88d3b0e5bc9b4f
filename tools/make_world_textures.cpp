// Generates the fixed world textures of the bitmaps folder: runway markings,
// buildings, clouds, fire, overlays, lights, moon phases, sea states, roads,
// trees and the planet maps, as 24-bit BMP files.
//
//   make_world_textures BITMAPS_DIR
//
// Lights, sun glow and reflection, the landing-light pool, the moon phases,
// the aurora, the sea frames and the planet maps are drawn to look right; the
// other images are plain placeholders in their cell layout until their
// drawing code gives them a real design. Images on black are read by the
// loader as brightness-alpha, images keyed on magenta as cut-outs. The output
// is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tools/bmp_image.h"

namespace {

using namespace bmp_image;

constexpr double kPi = 3.14159265358979323846;



std::string g_root;
bool g_ok = true;

void make_dirs(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

// Writes the image at a path given with ':' between folders, below the root.
void save(const std::string& rel, const Image& im) {
  std::string p = g_root;
  for (char c : rel) p += (c == ':') ? '/' : c;
  make_dirs(p.substr(0, p.rfind('/')));
  const bool ok = write_bmp(p, im);
  if (!ok) {
    std::fprintf(stderr, "make_world_textures: could not write %s\n", p.c_str());
    g_ok = false;
  }
}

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

Image plain(int w, int h, RGB c) { return Image(w, h, c); }

// A round glow on black: brightness alpha falls off from the centre.
Image glow(int n, RGB c, double power) {
  Image im(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
      double r = std::sqrt(dx * dx + dy * dy);
      im.set(x, y, scale(c, std::pow(std::max(0.0, 1 - r), power)));
    }
  return im;
}

// Runway marking placeholder: pavement with a white bar in the middle.
Image marking(RGB pave, bool bar) {
  Image im(64, 128, pave);
  if (bar)
    for (int y = 16; y < 112; ++y)
      for (int x = 24; x < 40; ++x) im.set(x, y, {0.92, 0.92, 0.9});
  return im;
}

// Moon phase n of 23 (1 new, 12 full): the lit part of the disc on black.
Image moon(int n) {
  const int N = 64;
  Image im(N, N);
  double phase = (n - 1) / 22.0;                  // 0 new .. 0.5 full .. 1 new
  double k = std::cos(2 * kPi * phase);           // terminator: 1 new, -1 full
  bool waxing = phase < 0.5;
  Noise maria{77};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      double dx = (x + 0.5) / N * 2 - 1, dy = (y + 0.5) / N * 2 - 1;
      double r2 = dx * dx + dy * dy;
      if (r2 > 0.92) continue;
      double half = std::sqrt(std::max(0.0, 0.92 - dy * dy));
      double xs = waxing ? dx : -dx;                // lit side to +x while waxing
      double term = k * half;                       // terminator's x on this row
      if (xs < term) continue;
      double tone = 0.75 + 0.25 * maria.fbm(x / 8.0, y / 8.0, 8);
      im.set(x, y, scale({0.95, 0.94, 0.9}, tone));
    }
  return im;
}

// Aurora ribbon n of 4: a curtain of vertical rays on black, s running
// along the ribbon and t up it (row 0 the bottom). A sharp, wavering lower
// edge in bright green, the rays fading upward into violet, and both ends of
// the ribbon fading out. Brightness becomes the loader's alpha.
Image aurora(int n) {
  const int W = 256, H = 128;
  Image im(W, H);
  Noise rays{uint32_t(100 + n)}, fold{uint32_t(200 + n)};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double u = (x + 0.5) / W, v = (y + 0.5) / H;
      const double edge = 0.16 + 0.12 * fold.fbm(u * 4.0, 0.5, 4, 3);
      if (v < edge - 0.04) continue;
      const double h = std::max(0.0, (v - edge) / (1.0 - edge));  // 0 at the edge, 1 at the top
      const double lower = std::clamp((v - edge + 0.04) / 0.04, 0.0, 1.0);
      const double ray = 0.25 + 0.75 * std::pow(rays.fbm(u * 48.0, h * 0.7, 48, 3), 1.5) * 1.6;
      const double rise = std::exp(-1.8 * h) * (1.0 - h) + 0.1 * (1.0 - h);
      const double ends = std::pow(std::sin(kPi * u), 0.6);
      const double glow = std::clamp(lower * ray * rise * ends * 1.5, 0.0, 1.0);
      const double top = std::clamp((h - 0.2) / 0.5, 0.0, 1.0);
      const RGB c = mix({0.3, 1.0, 0.5}, {0.6, 0.3, 0.85}, top);
      im.set(x, y, scale(c, glow));
    }
  return im;
}

// Sea state s (1 calm .. 7 high), frame f of 16: waves that drift through
// the frames and tile in space and time.
Image sea(int s, int f) {
  const int N = 128;
  Image im(N, N);
  Noise a{uint32_t(s * 31)}, b{uint32_t(s * 31 + 7)};
  double t = f / 16.0, amp = 0.04 + 0.04 * s;
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      double u = x / 16.0, v = y / 16.0;
      double w1 = a.fbm(u + 8 * t, v, 8, 3), w2 = b.fbm(u, v - 8 * t, 8, 3);
      double h = (w1 + w2) * 0.5;
      double foam = std::max(0.0, h - (0.78 - 0.03 * s)) * (s >= 4 ? 3.0 : 0.0);
      RGB c = scale({0.75, 0.85, 0.95}, 1.0 - amp + 2 * amp * h);
      im.set(x, y, mix(c, {1, 1, 1}, foam));
    }
  return im;
}

// Half a planet map (east or west of the prime meridian).
Image planet(bool mars, int half) {
  Image im(256, 256);
  Noise land{mars ? 11u : 5u};
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      double u = (x + 256 * half) / 64.0, v = y / 64.0;
      double h = land.fbm(u, v, 8, 5);
      double lat = std::abs(y / 255.0 * 2 - 1);
      RGB c;
      if (mars) {
        c = mix({0.55, 0.3, 0.18}, {0.8, 0.5, 0.3}, h);
        if (lat > 0.9) c = {0.95, 0.95, 0.95};
      } else if (h < 0.52) {
        c = {0.06, 0.15, 0.38};
      } else {
        c = mix({0.25, 0.45, 0.18}, {0.6, 0.5, 0.35}, (h - 0.52) * 4);
        if (lat > 0.85) c = {0.95, 0.95, 0.97};
      }
      im.set(x, y, c);
    }
  return im;
}

// The point-light cells: an 8 x 8 grid of glows in the light colours.
Image lights() {
  const int N = 512, C = 64;
  const RGB cols[8] = {{1, 1, 1},     {1, 0.9, 0.5}, {0.2, 1, 0.3}, {1, 0.15, 0.1},
                       {0.3, 0.4, 1}, {1, 0.6, 0.1}, {0.9, 1, 1},  {1, 0.3, 0.9}};
  Image im(N, N);
  for (int cy = 0; cy < N / C; ++cy)
    for (int cx = 0; cx < N / C; ++cx)
      for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
          double dx = (x + 0.5) / C * 2 - 1, dy = (y + 0.5) / C * 2 - 1;
          double r = std::sqrt(dx * dx + dy * dy);
          double v = std::exp(-r * r * 9.0) + 0.4 * std::exp(-r * r * 40.0);
          im.set(cx * C + x, cy * C + y, scale(cols[(cx + cy) % 8], std::min(1.0, v)));
        }
  // the sun's disc in the upper quarter of the left half (s 0..0.25, t 0.5..1),
  // the glare over the whole right half (s 0.5..1). The disc stays well
  // inside its cell with a soft rim, so that at the lowest texture
  // resolution, a few texels across, it is still round, centred and clear
  // of the cell's edges (brightness is its alpha).
  for (int y = N / 2; y < N; y++)
    for (int x = 0; x < N / 4; x++) {
      const double dx = (x + 0.5) / (N / 4) * 2 - 1, dy = (y - N / 2 + 0.5) / (N / 2) * 2 - 1;
      const double r = std::sqrt(dx * dx + dy * dy);
      im.set(x, y, scale({1, 0.98, 0.92}, std::clamp((0.62 - r) / 0.14, 0.0, 1.0)));
    }
  for (int y = 0; y < N; y++)
    for (int x = N / 2; x < N; x++) {
      const double dx = (x - N / 2 + 0.5) / (N / 2) * 2 - 1, dy = (y + 0.5) / N * 2 - 1;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double rays = 0.5 + 0.5 * std::pow(std::cos(std::atan2(dy, dx) * 6), 8);
      im.set(x, y, scale({1, 0.95, 0.85}, std::pow(std::max(0.0, 1 - r), 3) * (0.6 + 0.4 * rays)));
    }
  return im;
}

// Magenta-keyed cut-out placeholder: a shape of colour c in a magenta field.
Image cutout(int w, int h, RGB c) {
  Image im(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
      if (std::abs(dx) < 0.7 - 0.5 * (dy + 1) * 0.5 && dy > -0.95)
        im.set(x, y, c);
      else
        im.raw(x, y, 255, 0, 255);
    }
  return im;
}

Image cloud(int n, double density) {
  Image im(128, 128);
  Noise no{uint32_t(300 + n)};
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      double v = std::max(0.0, no.fbm(x / 16.0, y / 16.0, 8, 5) - (1 - density)) / density;
      im.set(x, y, scale({1, 1, 1}, std::min(1.0, v * 1.6)));
    }
  return im;
}

void runways() {
  const char* surf[2] = {"asphalt", "concrete"};
  const RGB pave[2] = {{0.22, 0.22, 0.23}, {0.6, 0.6, 0.58}};
  for (int k = 0; k < 2; ++k) {
    std::string d = std::string("runways:") + surf[k] + ":";
    for (const char* n : {"rway_blas", "rway_dis1", "rway_dis2", "rway_dis3", "rway_thr0",
                          "rway_thr1", "rway_thr2", "rway_fdmk", "rway_tdz1", "rway_tdz2",
                          "rway_tdz3", "rway_turn", "rway_Lat_L_Blast", "rway_Lat_R_Blast",
                          "rway_line"})
      save(d + n + ".bmp", marking(pave[k], true));
    save(d + "rway_pave.bmp", marking(pave[k], false));
    save(d + "helipad.bmp", marking(pave[k], true));
    std::vector<std::string> nums = {"rway_L", "rway_C", "rway_R", "rway_space", "rway_semi"};
    for (int i = 1; i <= 36; ++i) nums.push_back("rway_" + std::to_string(i));
    for (auto& n : nums) save(d + "numbers:" + n + ".bmp", marking(pave[k], n != "rway_space"));
  }
  const char* soft[4] = {"grass", "dirt", "grav", "lakebed"};
  for (const char* s : soft) {
    save(std::string("runways:") + s + ":rway_line.bmp", cutout(64, 64, {0.9, 0.9, 0.9}));
    save(std::string("runways:") + s + ":rway_thr1.bmp", cutout(64, 64, {0.9, 0.9, 0.9}));
  }
  save("runways:grass:helipad.bmp", plain(64, 64, {0.3, 0.45, 0.2}));
  save("runways:dirt:helipad.bmp", plain(64, 64, {0.45, 0.35, 0.25}));
  save("runways:skids.bmp", glow(64, {0.3, 0.3, 0.3}, 1.0));
  save("runways:taxiline.bmp", marking({0, 0, 0}, true));
}

void world() {
  save("world:buildings:buildings.bmp", plain(128, 128, {0.6, 0.58, 0.55}));
  save("world:buildings:buildings_LIT.bmp", plain(128, 128, {0.05, 0.05, 0.03}));
  save("world:buildings:deck.bmp", plain(64, 64, {0.35, 0.35, 0.37}));
  save("world:buildings:surfaces.bmp", plain(64, 64, {0.5, 0.5, 0.5}));
  save("world:roads:cars.bmp", plain(64, 64, {0.7, 0.1, 0.1}));
  save("world:person.bmp", cutout(32, 64, {0.3, 0.3, 0.6}));
  save("world:HITS1.bmp", glow(64, {1, 0.6, 0.2}, 1.5));
  save("world:HITS2.bmp", glow(64, {1, 0.8, 0.4}, 2.0));
  save("world:chute.bmp", plain(64, 64, {0.9, 0.9, 0.85}));
  for (int i = 1; i <= 4; ++i)
    save("world:balloons:balloon" + std::to_string(i) + ".bmp",
         plain(64, 64, {0.3 + 0.15 * i, 0.2, 0.8 - 0.15 * i}));
  for (int i = 1; i <= 9; ++i) save("world:clouds:cld_cirrus_" + std::to_string(i) + ".bmp", cloud(i, 0.4));
  for (int i = 1; i <= 2; ++i) save("world:clouds:cld_stratus_" + std::to_string(i) + ".bmp", cloud(20 + i, 0.7));
  save("world:clouds:cld_ocast_1.bmp", cloud(30, 0.95));
  for (int i = 1; i <= 3; ++i) save("world:clouds:cld_puff_" + std::to_string(i) + ".bmp", glow(64, {1, 1, 1}, 1.2));
  for (const char* n : {"fire", "flame_burner_fast", "flame_burner_slow", "flame_rocket_liq",
                        "flame_rocket_sol"})
    save(std::string("world:fire:") + n + ".bmp", glow(64, {1, 0.55, 0.15}, 1.3));
  for (int i = 1; i <= 4; ++i) save("world:overlays:aurora_" + std::to_string(i) + ".bmp", aurora(i));
  for (const char* n : {"fence", "ice", "scratches", "snow", "wake", "win_damage", "static"})
    save(std::string("world:overlays:") + n + ".bmp", plain(64, 64, {0, 0, 0}));
  save("world:lites:landing_light.bmp", glow(128, {1, 1, 0.92}, 1.6));
  save("world:lites:lights.bmp", lights());
  save("world:lites:sun_glow.bmp", glow(128, {1, 0.95, 0.8}, 3.0));
  save("world:lites:sun_reflection.bmp", glow(128, {1, 0.97, 0.85}, 4.0));
  for (int n = 1; n <= 23; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "world:moon:moon%02d.bmp", n);
    save(name, moon(n));
  }
  const char* states[7] = {"1 Calm", "2 Smooth", "3 Slight", "4 Moderate", "5 Rough",
                           "6 Very Rough", "7 High"};
  for (int s = 1; s <= 7; ++s)
    for (int f = 1; f <= 16; ++f) {
      char name[128];
      std::snprintf(name, sizeof name, "terrain:water -90+90 -180+180:%s:sea%02d.bmp", states[s - 1], f);
      save(name, sea(s, f - 1));
    }
  save("world:movie.bmp", plain(64, 64, {0, 0, 0}));
  for (const char* n : {"highway", "highway_bridge", "trail", "trail_bridge", "railroad",
                        "railroad_bridge"})
    save(std::string("world:roads:") + n + ".bmp", cutout(64, 128, {0.3, 0.3, 0.3}));
  save("world:roads:riverbank.bmp", plain(64, 64, {0.35, 0.3, 0.2}));
  save("world:trees:tree_side.bmp", glow(64, {0.15, 0.35, 0.12}, 0.5));
  save("world:trees:tree1_0_0.bmp", glow(64, {0.15, 0.35, 0.12}, 0.5));
  for (int i = 1; i <= 5; ++i)
    save("world:trees:tree1_" + std::to_string(i) + "_0.bmp", cutout(64, 64, {0.12 + 0.02 * i, 0.32, 0.1}));
  save("earth1.bmp", planet(false, 0));
  save("earth2.bmp", planet(false, 1));
  save("mars1.bmp", planet(true, 0));
  save("mars2.bmp", planet(true, 1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_world_textures BITMAPS_DIR\n");
    return 2;
  }
  g_root = std::string(argv[1]) + "/";
  runways();
  world();
  return g_ok ? 0 : 1;
}
