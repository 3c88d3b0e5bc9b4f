// Generates the fixed world textures of the bitmaps folder: runway markings,
// buildings, clouds, fire, overlays, lights, moon phases, sea states, roads,
// trees and the planet maps, as 24-bit BMP files.
//
//   make_world_textures BITMAPS_DIR
//
// Lights, sun glow and reflection, the landing-light pool, the flames, the
// parachute cloth, the moon phases,
// the aurora, the sea frames and the planet maps are drawn to look right; the
// other images are plain placeholders in their cell layout until their
// drawing code gives them a real design. The runway, helipad, skid, sign,
// windsock, fence and snow images are drawn to look right. Images on black are read by the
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
#include "tools/planet_map.h"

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

using planet_map::Noise;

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
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) im.set(x, y, planet_map::colour(mars, x + 256 * half, y));
  return im;
}

// The point-light cells: an 8 x 8 grid of glows in the light colours, then
// the cells the drawing uses painted over it.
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
  // the point-light sprite (s 0..0.25, t 0..0.5): one white light filling
  // its cell; beside it (s 0.25..0.5) the glow a light throws on the ground
  for (int y = 0; y < N / 2; y++)
    for (int x = 0; x < N / 2; x++) {
      const int cx = x % (N / 4);
      const double dx = (cx + 0.5) / (N / 4) * 2 - 1, dy = (y + 0.5) / (N / 2) * 2 - 1;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double v = x < N / 4 ? std::clamp(std::exp(-r * r * 4.0) * 1.4 - 0.05, 0.0, 1.0)
                                 : 0.6 * std::pow(std::max(0.0, 1 - r), 2);
      im.set(x, y, scale({1, 1, 1}, v));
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
  // the bright lamp (s 0.25..0.5, t 0.5..1): a white four-pointed star, a
  // hot core with rays along the cell's axes, for landing lights and strobes
  for (int y = N / 2; y < N; y++)
    for (int x = N / 4; x < N / 2; x++) {
      const double dx = (x - N / 4 + 0.5) / (N / 4) * 2 - 1, dy = (y - N / 2 + 0.5) / (N / 2) * 2 - 1;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double core = std::exp(-r * r * 14.0);
      const double rays = std::max(std::exp(-dx * dx * 220.0) * std::max(0.0, 1 - std::fabs(dy)),
                                   std::exp(-dy * dy * 220.0) * std::max(0.0, 1 - std::fabs(dx)));
      im.set(x, y, scale({1, 1, 1}, std::clamp(core * 1.2 + rays * 0.9, 0.0, 1.0)));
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

// An exhaust flame on black (brightness becomes alpha): s runs from the
// nozzle centre (0) over its rim (0.1) to the tail (1), t round the
// circumference and back, so the picture is symmetric about t 0.5. White-blue
// in the nozzle, orange along the flame, fading to clear at the tail; a
// `yellow` share shifts the flame toward yellow (rockets).
Image flame(double yellow, uint32_t seed) {
  const int W = 128, H = 64;
  Image im(W, H);
  Noise n{seed};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double s = (x + 0.5) / W, t = (y + 0.5) / H;
      const double u = std::min(t, 1 - t) * 2;  // 0 at the seam, 1 half-way round
      const double streak = 0.8 + 0.2 * n.fbm(s * 6, u * 4, 64);
      RGB c;
      double a;
      if (s < 0.1) {
        c = mix({0.75, 0.85, 1}, {1, 1, 1}, s / 0.1);
        a = 1;
      } else {
        const double k = (s - 0.1) / 0.9;
        c = mix(mix({1, 0.55, 0.15}, {1, 0.85, 0.3}, yellow), {0.9, 0.3, 0.05}, k);
        if (k < 0.15) c = mix({1, 1, 1}, c, k / 0.15);
        a = std::pow(1 - k, 1.5) * streak;
      }
      im.set(x, y, scale(c, std::clamp(a, 0.0, 1.0)));
    }
  return im;
}

// The fire's flames: twelve frames stacked along t (frame k from k/12 to
// k/12 + 0.0833 of the height), each a tongue of flame on black (brightness
// becomes alpha) standing on its base at the frame's low t. The noise
// scrolls upwards from frame to frame, so the billboard flickers.
Image fire_frames() {
  const int W = 64, H = 1024;
  Image im(W, H);
  Noise n{31};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double t = (y + 0.5) / H * 12;
      const int k = std::min(11, (int)t);
      // A frame's lowest rows stay black: a card showing the frame below
      // samples them at its top edge, and 1,024 rows do not split evenly
      // into twelve.
      if ((t - k) * H / 12 < 2.5) continue;
      const double v = std::clamp((t - k) / (0.0833 * 12), 0.0, 1.0);  // 0 base, 1 tip
      const double u = (x + 0.5) / W * 2 - 1;                          // -1..1 across
      const double wob = 0.25 * (n.fbm(v * 3 - k * 0.35, k * 0.5, 16) - 0.5);
      const double half = 0.85 * (1 - v) * (0.8 + 0.4 * n.fbm(k * 0.7, v * 2, 16)) + 0.05;
      const double across = std::abs(u - wob * v) / half;
      const double a = std::clamp((1 - across) * 2.0, 0.0, 1.0) * std::pow(1 - v, 0.7) *
                       (0.7 + 0.3 * n.fbm(u * 4 + 9, v * 6 - k * 0.9, 16));
      const RGB c = mix({1, 0.9, 0.5}, {0.95, 0.3, 0.05}, std::min(1.0, v * 1.5 + across * 0.5));
      im.set(x, y, scale(c, std::clamp(a, 0.0, 1.0)));
    }
  return im;
}

// The wake: foam on black (black is clear). The centre strip's foam fills s
// 0..0.5 and the side strips' foam s 0.5..1, each brightest in the middle of
// its half and fading towards the half's edges; slightly streaked along t.
Image wake_foam() {
  const int N = 64;
  Image im(N, N);
  Noise n{37};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double s = (x + 0.5) / N, t = (y + 0.5) / N;
      const double in_half = std::fmod(s, 0.5) / 0.5;  // 0..1 across its half
      const double a = std::sin(kPi * in_half) * (0.75 + 0.25 * n.fbm(s * 8, t * 2, 8));
      im.set(x, y, scale({1, 1, 1}, std::clamp(a, 0.0, 1.0)));
    }
  return im;
}

// The parachute cloth: the texture repeats four times round the canopy, so
// each repeat shows one orange and one white gore (t), plain across (s).
Image chute() {
  const int N = 64;
  Image im(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) im.set(x, y, y < N / 2 ? RGB{0.95, 0.45, 0.08} : RGB{0.95, 0.95, 0.92});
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

// A cirrus sheet: the sheets' noise smeared along x with a wide box that
// wraps round the edge, which draws it out into thin streaks and keeps the
// image tiling like the other sheets.
Image cirrus(int n, double density) {
  Image im(128, 128);
  Noise no{uint32_t(300 + n)};
  std::vector<double> base(128 * 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) base[y * 128 + x] = no.fbm(x / 16.0, y / 4.0, 8, 5);
  constexpr int kHalf = 20;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      double s = 0;
      for (int d = -kHalf; d <= kHalf; ++d) s += base[y * 128 + ((x + d + 128) % 128)];
      s /= 2 * kHalf + 1;
      const double v = std::max(0.0, (s - 0.5) * 3 + 0.5 - (1 - density)) / density;
      im.set(x, y, scale({1, 1, 1}, std::min(1.0, v * 1.6)));
    }
  return im;
}

// A cloud puff: a soft round glow whose brightness (its alpha when loaded)
// reaches 0 well inside the square, so no edge of the square shows.
Image puff(int n) {
  Image im(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
      double r = std::sqrt(dx * dx + dy * dy) / 0.92;
      double v = r >= 1 ? 0 : std::pow(1 - r * r, 1.5);
      im.set(x, y, scale({1, 1, 1}, v));
    }
  return im;
}

// ---- runways ------------------------------------------------------------------------
// A runway section image spans the strip's width in s (256 texels across,
// 60 m on a wide runway: a 1-m line is 4 texels) and one section along t,
// t = 0 toward the threshold. Pavement is dull (asphalt about 0.2 grey,
// concrete 0.55), markings white (0.92, well above 1.5 times either).

constexpr int RW = 256;
const RGB kWhite = {0.92, 0.92, 0.9};
const RGB kYellow = {0.9, 0.75, 0.1};

// 5 x 7 glyphs, top row first: the digits, L, C, R and H.
const char* glyph_rows(char c) {
  switch (c) {
    case '0': return "01110100011001110101110011000101110";
    case '1': return "00100011000010000100001000010001110";
    case '2': return "01110100010000100010001000100011111";
    case '3': return "11110000010000101110000010000111110";
    case '4': return "00010001100101010010111110001000010";
    case '5': return "11111100001111000001000011000101110";
    case '6': return "00110010001000011110100011000101110";
    case '7': return "11111000010001000100010000100001000";
    case '8': return "01110100011000101110100011000101110";
    case '9': return "01110100011000101111000010001001100";
    case 'L': return "10000100001000010000100001000011111";
    case 'C': return "01110100011000010000100001000101110";
    case 'R': return "11110100011000111110101001001010001";
    case 'H': return "10001100011000111111100011000110001";
    default: return nullptr;
  }
}

// Draws glyph c into the rectangle (x0, y0)..(x1, y1) of the image, y up.
void draw_glyph(Image& im, char c, double x0, double y0, double x1, double y1, RGB col) {
  const char* g = glyph_rows(c);
  if (!g) return;
  for (int y = std::max(0, int(y0)); y < std::min(im.h, int(std::ceil(y1))); ++y)
    for (int x = std::max(0, int(x0)); x < std::min(im.w, int(std::ceil(x1))); ++x) {
      const int gx = int((x + 0.5 - x0) / (x1 - x0) * 5), gy = int((y + 0.5 - y0) / (y1 - y0) * 7);
      if (gx < 0 || gx > 4 || gy < 0 || gy > 6) continue;
      if (g[(6 - gy) * 5 + gx] == '1') im.set(x, y, col);
    }
}

// Pavement with a little texture, so that it does not look painted.
Image pavement(int k, int w = RW, int h = RW) {
  const RGB base = k == 0 ? RGB{0.2, 0.2, 0.21} : RGB{0.55, 0.55, 0.53};
  Noise n{uint32_t(40 + k)};
  Image im(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.set(x, y, scale(base, 0.94 + 0.12 * n.fbm(x / 16.0, y / 16.0, 16, 3)));
  return im;
}

void fill(Image& im, double x0, double y0, double x1, double y1, RGB c) {
  for (int y = std::max(0, int(y0)); y < std::min(im.h, int(std::ceil(y1))); ++y)
    for (int x = std::max(0, int(x0)); x < std::min(im.w, int(std::ceil(x1))); ++x) im.set(x, y, c);
}

// The dashed centre line: 4 texels wide, a dash over half the section.
void centre_dash(Image& im) { fill(im, RW / 2 - 2, RW * 0.25, RW / 2 + 2, RW * 0.75, kWhite); }

// n threshold stripes, in two groups either side of the centre line.
Image threshold(int k, int n) {
  Image im = pavement(k);
  const double edge = 12, gap = 16, w = (RW - 2 * edge - gap) / (n * 2.0 - 1.0) * 1.0;
  for (int i = 0; i < n; ++i) {
    const double x = i < n / 2 ? edge + i * 2 * w : RW - edge - (n - i) * 2 * w + w;
    fill(im, x, 10, x + w, RW - 10, kWhite);
  }
  return im;
}

// Blast pad chevrons pointing toward the threshold (toward t = 1).
Image blast(int k) {
  Image im = pavement(k);
  for (int y = 0; y < RW; ++y)
    for (int x = 0; x < RW; ++x) {
      const double v = std::fmod(y + std::abs(x - RW / 2.0) * 0.8 + RW, 64.0);
      if (v < 14) im.set(x, y, kYellow);
    }
  return im;
}

// Displaced threshold: 1 the outer piece (dashes), 2 arrows (dash with a
// head), 3 the arrow heads beside the threshold bar.
Image displaced(int k, int kind) {
  Image im = pavement(k);
  centre_dash(im);
  if (kind >= 2) {
    for (int y = 0; y < 40; ++y) {
      const double half = 3 + (40 - y) * 0.5;
      fill(im, RW / 2 - half, 150 + y, RW / 2 + half, 151 + y, kWhite);
    }
  }
  if (kind == 3)
    for (double x : {RW * 0.25, RW * 0.75})
      for (int y = 0; y < 40; ++y) {
        const double half = 3 + (40 - y) * 0.5;
        fill(im, x - half, 200 + y, x + half, 201 + y, kWhite);
      }
  fill(im, 0, RW - 8, RW, RW, kWhite);  // the threshold bar's edge
  return im;
}

// Touchdown-zone bars: n pairs of bars on each side, with the centre line.
Image touchdown(int k, int n) {
  Image im = pavement(k);
  centre_dash(im);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < n; ++i) {
      const double x = side == 0 ? 40 + i * 20 : RW - 40 - (i + 1) * 20 + 6;
      fill(im, x, 60, x + 14, 196, kWhite);
    }
  return im;
}

// The aiming point: a broad block either side of the centre line.
Image aiming(int k) {
  Image im = pavement(k);
  centre_dash(im);
  fill(im, 64, 16, 100, RW - 16, kWhite);
  fill(im, RW - 100, 16, RW - 64, RW - 16, kWhite);
  return im;
}

// A designator drawn for its quarter-section quad: the glyphs, stretched
// four times along t so that they come out upright on the ground, with
// their feet toward the threshold.
Image designator(int k, const std::string& text) {
  Image im = pavement(k);
  const int n = int(text.size());
  const double gw = 48, gap = 16, total = n * gw + (n - 1) * gap;
  for (int i = 0; i < n; ++i) {
    const double x0 = (RW - total) / 2 + i * (gw + gap);
    draw_glyph(im, text[size_t(i)], x0, 16, x0 + gw, RW - 16, kWhite);
  }
  return im;
}

Image helipad(RGB pave, bool keyed) {
  Image im(RW, RW, pave);
  Noise n{91};
  for (int y = 0; y < RW; ++y)
    for (int x = 0; x < RW; ++x) {
      const double dx = (x + 0.5) / RW * 2 - 1, dy = (y + 0.5) / RW * 2 - 1, r = std::sqrt(dx * dx + dy * dy);
      if (keyed && r > 0.95 - 0.1 * n.fbm(x / 8.0, y / 8.0, 32, 2)) im.raw(x, y, 255, 0, 255);
      else if (r > 0.8 && r < 0.86) im.set(x, y, kWhite);
    }
  draw_glyph(im, 'H', RW * 0.3, RW * 0.25, RW * 0.7, RW * 0.75, kWhite);
  return im;
}

// An unpaved strip: its ground colour with soft, ragged side edges (magenta
// is cut away), a threshold with a white line across.
Image soft_strip(RGB ground, uint32_t seed, bool threshold_line) {
  Image im(RW, RW);
  Noise n{seed};
  for (int y = 0; y < RW; ++y)
    for (int x = 0; x < RW; ++x) {
      const double u = (x + 0.5) / RW;
      const double edge = std::min(u, 1 - u) * 2;  // 0 at the sides, 1 in the middle
      const double rag = n.fbm(x / 6.0, y / 6.0, 42, 3);
      if (edge < 0.08 + 0.12 * rag) {
        im.raw(x, y, 255, 0, 255);
        continue;
      }
      im.set(x, y, scale(ground, 0.85 + 0.3 * n.fbm(x / 12.0, y / 12.0, 21, 4)));
    }
  if (threshold_line) fill(im, 24, RW - 12, RW - 24, RW - 4, kWhite);
  return im;
}

// Skid marks: clean (white, which leaves the pavement as it is) at t = 0,
// dark tyre streaks building up toward t = 1.
Image skids() {
  Image im(RW, RW);
  Noise n{7};
  for (int y = 0; y < RW; ++y)
    for (int x = 0; x < RW; ++x) {
      const double t = y / double(RW - 1), u = (x + 0.5) / RW;
      const double lane = std::exp(-std::pow((std::abs(u - 0.5) - 0.12) / 0.06, 2));
      const double streak = 0.6 + 0.4 * n.fbm(x / 2.0, y / 32.0, 128, 3);
      const double dark = std::clamp(t * t * lane * streak * 0.8, 0.0, 0.8);
      im.set(x, y, scale({1, 1, 1}, 1 - dark));
    }
  return im;
}

void runways() {
  const char* surf[2] = {"asphalt", "concrete"};
  for (int k = 0; k < 2; ++k) {
    const std::string d = std::string("runways:") + surf[k] + ":";
    save(d + "rway_blas.bmp", blast(k));
    for (int i = 1; i <= 3; ++i) save(d + "rway_dis" + std::to_string(i) + ".bmp", displaced(k, i));
    save(d + "rway_thr0.bmp", threshold(k, 8));
    save(d + "rway_thr1.bmp", threshold(k, 12));
    save(d + "rway_thr2.bmp", threshold(k, 16));
    save(d + "rway_fdmk.bmp", aiming(k));
    for (int i = 1; i <= 3; ++i) save(d + "rway_tdz" + std::to_string(i) + ".bmp", touchdown(k, i));
    Image turn = pavement(k);
    fill(turn, RW / 2 - 2, 0, RW / 2 + 2, RW, kYellow);
    save(d + "rway_turn.bmp", turn);
    save(d + "rway_pave.bmp", pavement(k));
    for (int side = 0; side < 2; ++side) {
      // a shoulder: a shade lighter, with the pavement's edge line on its
      // runway side (s = 1 for the left, 0 for the right strip)
      Image sh = pavement(k);
      for (int y = 0; y < RW; ++y)
        for (int x = 0; x < RW; ++x) {
          const uint8_t* p = &sh.rgb[(size_t(y) * RW + x) * 3];
          sh.raw(x, y, uint8_t(std::min(255, p[0] + 18)), uint8_t(std::min(255, p[1] + 16)), uint8_t(std::min(255, p[2] + 8)));
        }
      if (side == 0) fill(sh, RW - 12, 0, RW, RW, kWhite);
      else fill(sh, 0, 0, 12, RW, kWhite);
      save(d + (side == 0 ? "rway_Lat_L_Blast.bmp" : "rway_Lat_R_Blast.bmp"), sh);
    }
    Image line = pavement(k);
    centre_dash(line);
    save(d + "rway_line.bmp", line);
    save(d + "helipad.bmp", helipad(k == 0 ? RGB{0.2, 0.2, 0.21} : RGB{0.55, 0.55, 0.53}, false));
    save(d + "numbers:rway_L.bmp", designator(k, "L"));
    save(d + "numbers:rway_C.bmp", designator(k, "C"));
    save(d + "numbers:rway_R.bmp", designator(k, "R"));
    save(d + "numbers:rway_space.bmp", pavement(k));
    Image semi = pavement(k);
    centre_dash(semi);
    save(d + "numbers:rway_semi.bmp", semi);
    for (int i = 1; i <= 36; ++i) {
      char num[4];
      std::snprintf(num, sizeof num, "%02d", i);
      save(d + "numbers:rway_" + std::to_string(i) + ".bmp", designator(k, num));
    }
  }
  const char* soft[4] = {"grass", "dirt", "grav", "lakebed"};
  const RGB ground[4] = {{0.3, 0.45, 0.2}, {0.45, 0.35, 0.25}, {0.5, 0.48, 0.44}, {0.78, 0.74, 0.66}};
  for (int k = 0; k < 4; ++k) {
    save(std::string("runways:") + soft[k] + ":rway_line.bmp", soft_strip(ground[k], 60 + k, false));
    save(std::string("runways:") + soft[k] + ":rway_thr1.bmp", soft_strip(ground[k], 60 + k, true));
  }
  save("runways:grass:helipad.bmp", helipad(ground[0], true));
  save("runways:dirt:helipad.bmp", helipad(ground[1], true));
  save("runways:skids.bmp", skids());
  Image taxi(64, 64, {0, 0, 0});
  fill(taxi, 28, 0, 36, 64, kYellow);
  save("runways:taxiline.bmp", taxi);
}

// The shared surfaces sheet (512 x 512): building walls with the windows of
// a family house (s 0..0.25, t 0..0.5), buoy stripes (s 0.25..0.5), the
// sixteen sign glyph cells (s 0.5..0.75: digits, L, R, the distance signs
// 1, 2, 3 and a blank), the sign body (s 0.75..1, t 0..0.25), the
// windsock's orange and white bands (s 0.75..1, t 0.25..0.5); painted
// steel above: plated grey walls and decks (s 0..0.25, t 0.5..1, also the
// hangar's walls), roofs, funnels and modules (s 0.25..0.5), a ship's hull
// side, red below its waterline at t 0.75 (s 0.5..0.75), and island sides
// with a band of bridge windows near the top (s 0.75..1).
Image surfaces() {
  const int N = 512;
  Image im(N, N, {0.45, 0.44, 0.42});
  Noise n{17};
  for (int y = 0; y < N / 2; ++y)
    for (int x = 0; x < N / 4; ++x) {
      const int wx = x % 32, wy = y % 40;
      const bool window = wx >= 8 && wx < 24 && wy >= 14 && wy < 32 && y < 200;
      im.set(x, y, window ? RGB{0.25, 0.3, 0.38} : RGB{0.78, 0.72, 0.62});
    }
  for (int y = 0; y < N / 2; ++y)
    for (int x = N / 4; x < N / 2; ++x) im.set(x, y, x < 3 * N / 8 ? RGB{0.85, 0.12, 0.1} : RGB{0.95, 0.95, 0.93});
  for (int g = 0; g < 16; ++g) {
    const int cx = N / 2 + (g % 4) * 32, cy = (g / 4) * 64;
    const bool distance = g >= 12 && g <= 14;
    const RGB back = distance ? RGB{0.05, 0.05, 0.05} : RGB{0.8, 0.1, 0.08};
    fill(im, cx, cy, cx + 32, cy + 64, back);
    const char c = g < 10 ? char('0' + g) : g == 10 ? 'L' : g == 11 ? 'R' : distance ? char('1' + g - 12) : ' ';
    draw_glyph(im, c, cx + 6, cy + 10, cx + 26, cy + 54, {0.97, 0.97, 0.95});
  }
  fill(im, 3 * N / 4, 0, N, N / 4, {0.12, 0.12, 0.13});
  for (int y = N / 4; y < N / 2; ++y)
    for (int x = 3 * N / 4; x < N; ++x) {
      const int band = (x - 3 * N / 4) * 5 / (N / 4);
      im.set(x, y, band % 2 == 0 ? RGB{1.0, 0.45, 0.05} : RGB{0.97, 0.97, 0.95});
    }
  // Steel: plates with darker seams, a little weathering.
  const RGB haze = {0.56, 0.58, 0.6};
  for (int y = N / 2; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double grain = 0.92 + 0.16 * n.fbm(x / 8.0, y / 8.0, 64, 2);
      const bool seam = x % 32 == 0 || y % 24 == 0;
      RGB c = scale(haze, grain * (seam ? 0.8 : 1.0));
      if (x >= N / 4 && x < N / 2) c = scale(RGB{0.46, 0.47, 0.49}, grain);  // roofs and modules
      if (x >= N / 2 && x < 3 * N / 4) {
        const double t = double(y) / N;
        c = t < 0.75 ? scale(RGB{0.45, 0.12, 0.1}, grain) : scale(RGB{0.5, 0.52, 0.55}, grain * (seam ? 0.85 : 1.0));
      }
      if (x >= 3 * N / 4) {
        const double t = double(y) / N;
        const bool window = t >= 0.86 && t < 0.92 && x % 16 >= 3;
        c = window ? RGB{0.12, 0.16, 0.2} : scale(haze, grain);
      }
      im.set(x, y, c);
    }
  return im;
}

// A carrier's flight deck seen from above (256 x 1024): s across the deck
// from its port edge (x -35 m) to its starboard edge (x 36 m), t along it
// from the stern (z 160 m) to the bow (z -154 m). Dark deck, the angled
// landing area's white edge lines and dashed centre line, four wires across
// it, and the catapult's square and track on the bow.
Image flight_deck() {
  const int W = 256, H = 1024;
  Image im(W, H, {0.2, 0.2, 0.22});
  Noise n{23};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) im.set(x, y, scale(RGB{0.2, 0.2, 0.22}, 0.9 + 0.2 * n.fbm(x / 4.0, y / 4.0, 32, 2)));
  auto px = [&](double x) { return (x + 35.0) / 71.0 * W; };
  auto py = [&](double z) { return (160.0 - z) / 314.0 * H; };
  // a line of the given width in metres from (x1, z1) to (x2, z2), every
  // `dash` metres on for half of it (0: solid)
  auto line = [&](double x1, double z1, double x2, double z2, double width, double dash, RGB c) {
    const double len = std::hypot(x2 - x1, z2 - z1);
    for (double d = 0.0; d <= len; d += 0.25) {
      if (dash > 0.0 && std::fmod(d, dash) > dash / 2) continue;
      const double x = x1 + (x2 - x1) * d / len, z = z1 + (z2 - z1) * d / len;
      fill(im, px(x - width / 2), py(z), px(x + width / 2), py(z) + 1, c);
    }
  };
  const RGB white = {0.9, 0.9, 0.88}, yellow = {0.9, 0.75, 0.2};
  line(-10.5, 158.73, -35.0, -46.0, 1.0, 0.0, white);
  line(13.0, 154.94, -18.39, -71.0, 1.0, 0.0, white);
  line(1.25, 156.835, -26.695, -58.5, 0.8, 8.0, white);
  // the wires across the landing area, between the wire zone's sides
  for (int k = 0; k < 4; k++) {
    const double f = (k + 0.5) / 4.0;
    line(-16.0 - 7.0 * f, 136.0 - 56.0 * f, 13.0 - 8.0 * f, 131.0 - 55.0 * f, 0.5, 0.0, {0.7, 0.7, 0.7});
  }
  fill(im, px(-16.5), py(-51.0), px(-8.5), py(-59.0), {0.32, 0.32, 0.34});
  line(-12.5, -55.0, -9.1, -152.0, 0.6, 0.0, yellow);
  return im;
}

// The city buildings' sheet (512 x 512) and its night twin. Walls in
// t 0..0.5: the control tower (s 0..0.25: shaft to t 0.39, glazed cab to
// 0.48, cab roof to 0.5), tall buildings of four families (s 0.25..0.5,
// 0.5..0.625, 0.625..0.75, 0.75..0.875) and low buildings (s 0.875..1),
// each with rows of windows; roofs in t 0.5..1 (tall s 0..0.5, low 0.5..1).
// At night the windows are lit and the rest is dark.
Image buildings(bool lit) {
  const int N = 512;
  Image im(N, N, lit ? RGB{0.02, 0.02, 0.02} : RGB{0.5, 0.5, 0.5});
  Noise n{31};
  struct family {
    double s1, s2;
    RGB wall, glass;
    int pitch_x, pitch_y;
  };
  const family fams[] = {{0.25, 0.5, {0.72, 0.7, 0.66}, {0.2, 0.28, 0.36}, 16, 12},
                         {0.5, 0.625, {0.55, 0.57, 0.6}, {0.15, 0.22, 0.32}, 8, 10},
                         {0.625, 0.75, {0.78, 0.74, 0.66}, {0.22, 0.25, 0.3}, 8, 14},
                         {0.75, 0.875, {0.62, 0.5, 0.42}, {0.2, 0.24, 0.28}, 8, 12},
                         {0.875, 1.0, {0.85, 0.82, 0.75}, {0.25, 0.3, 0.35}, 16, 40}};
  for (const family& f : fams)
    for (int y = 0; y < N / 2; ++y)
      for (int x = int(f.s1 * N); x < int(f.s2 * N); ++x) {
        const int wx = x % f.pitch_x, wy = y % f.pitch_y;
        const bool window = wx >= f.pitch_x / 4 && wx < f.pitch_x * 3 / 4 && wy >= f.pitch_y / 3 && wy < f.pitch_y * 5 / 6;
        if (lit)
          im.set(x, y, window && n.fbm(x / 4.0, y / 4.0, 32, 1) > 0.45 ? RGB{0.95, 0.85, 0.55} : RGB{0.02, 0.02, 0.02});
        else
          im.set(x, y, window ? f.glass : f.wall);
      }
  // The control tower: a plain shaft, the glazed cab, the dark cab roof.
  for (int y = 0; y < N / 2; ++y)
    for (int x = 0; x < N / 4; ++x) {
      const double t = double(y) / N;
      RGB c = {0.82, 0.8, 0.76};
      if (t >= 0.39 && t < 0.48) c = (x % 16 < 2) ? RGB{0.3, 0.3, 0.3} : RGB{0.25, 0.4, 0.45};
      if (t >= 0.48) c = {0.2, 0.2, 0.22};
      if (lit) c = (t >= 0.39 && t < 0.48 && x % 16 >= 2) ? RGB{0.6, 0.9, 0.7} : RGB{0.02, 0.02, 0.02};
      im.set(x, y, c);
    }
  if (!lit)
    for (int y = N / 2; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const bool tall = x < N / 2;
        const RGB base = tall ? RGB{0.4, 0.41, 0.43} : RGB{0.52, 0.5, 0.47};
        const bool edge = (x % (N / 2)) < 6 || (x % (N / 2)) >= N / 2 - 6 || y < N / 2 + 6 || y >= N - 6;
        im.set(x, y, edge ? RGB{0.3, 0.3, 0.3} : scale(base, 0.9 + 0.2 * n.fbm(x / 8.0, y / 8.0, 64, 2)));
      }
  return im;
}

// A chain-link fence panel on black (brightness becomes alpha): diamond
// mesh, posts at the panel's ends and a top rail.
Image fence() {
  const int N = 64;
  Image im(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double a = std::fmod(x + y + N, 16.0), b = std::fmod(x - y + 2 * N, 16.0);
      double v = (a < 1.5 || b < 1.5) ? 0.75 : 0.0;
      if (x < 3 || x >= N - 3 || y >= N - 4) v = 0.85;
      im.set(x, y, scale({0.8, 0.82, 0.85}, v));
    }
  return im;
}

// Snow on black (brightness becomes alpha): drifts of white.
Image snow() {
  const int N = 128;
  Image im(N, N);
  Noise n{23};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double v = std::clamp(0.55 + 0.6 * (n.fbm(x / 16.0, y / 16.0, 8, 4) - 0.5), 0.0, 1.0);
      im.set(x, y, scale({0.97, 0.98, 1.0}, v));
    }
  return im;
}

// ---- windshield and screen overlays (on black: brightness becomes alpha) ----------------

// An image from a brightness field 0..1 in one tint.
Image from_field(const std::vector<double>& v, int N, RGB tint) {
  Image im(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) im.set(x, y, scale(tint, std::clamp(v[size_t(y) * N + x], 0.0, 1.0)));
  return im;
}

// A straight line of brightness `b` and width about 1 pixel into the field.
void stroke(std::vector<double>& v, int N, double x0, double y0, double x1, double y1, double b) {
  const int steps = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double f = double(i) / steps;
    const int x = int(std::lround(x0 + (x1 - x0) * f)), y = int(std::lround(y0 + (y1 - y0) * f));
    if (x >= 0 && x < N && y >= 0 && y < N) v[size_t(y) * N + x] = std::max(v[size_t(y) * N + x], b);
  }
}

// An impact mark: a dense crushed core, ragged at its rim, whose brightness
// (hence cover) fades out through a ring of shattered fragments, and jagged
// cracks radiating from it to near the edges. Drawn white it is a hail strike
// on the windshield; drawn black on the ground it is a bomb's scorched crater,
// so the core must be solid enough to read from far away.
Image win_damage() {
  const int N = 128;
  std::vector<double> v(size_t(N) * N, 0.0);
  Noise n{61};
  const double c = N / 2.0;
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double d = std::hypot(x - c, y - c), a = std::atan2(y - c, x - c);
      // The rim wanders with the angle so the core is not a plain disc.
      const double rim = 0.16 * N * (0.8 + 0.45 * n.at(4.0 + 4.0 * a / M_PI, 0.5, 8));
      const double grain = n.fbm(x / 8.0, y / 8.0, 16, 3);
      double b = 0.0;
      if (d < rim) b = 0.9 + 0.1 * grain;
      else {
        const double t = (d - rim) / (0.5 * N - rim);  // 0 at the rim, 1 at the edge
        if (t < 1.0) b = std::pow(1.0 - t, 3.0) * (0.3 + 0.6 * grain);
      }
      v[size_t(y) * N + x] = b;
    }
  for (int r = 0; r < 13; ++r) {
    double a = 2.0 * M_PI * (r + 0.35 * n.lattice(r, 0, 64)) / 13.0;
    double x = c, y = c;
    const double len = 0.34 * N + 0.12 * N * n.lattice(r, 1, 64);
    for (double d = 0; d < len; d += 5.0) {
      a += 0.5 * (n.lattice(r, int(d), 64) - 0.5);
      const double nx = x + 5.0 * std::cos(a), ny = y + 5.0 * std::sin(a);
      const double b = 0.95 - 0.6 * d / len;
      stroke(v, N, x, y, nx, ny, b);
      // Near the core a crack is wider.
      if (d < 0.5 * len) stroke(v, N, x + 1, y, nx + 1, ny, b);
      x = nx;
      y = ny;
    }
  }
  // The last pixels of the square stay clear so no edge of the quad shows.
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      if (x < 2 || y < 2 || x >= N - 2 || y >= N - 2) v[size_t(y) * N + x] = 0.0;
  return from_field(v, N, {0.92, 0.95, 1.0});
}

// Windshield scratches for the sun's glare: fine, faint arcs, tiled.
Image scratches() {
  const int N = 128;
  std::vector<double> v(size_t(N) * N, 0.0);
  Noise n{67};
  for (int k = 0; k < 40; ++k) {
    const double cx = N * n.lattice(k, 0, 256), cy = N * n.lattice(k, 1, 256);
    const double r = 40.0 + 160.0 * n.lattice(k, 2, 256);
    const double a0 = 2.0 * M_PI * n.lattice(k, 3, 256), span = 0.08 + 0.2 * n.lattice(k, 4, 256);
    const double b = 0.25 + 0.45 * n.lattice(k, 5, 256);
    for (double a = a0; a < a0 + span; a += 0.5 / r) {
      const int x = int(std::lround(cx + r * std::cos(a))), y = int(std::lround(cy + r * std::sin(a)));
      double& p = v[size_t(((y % N) + N) % N) * N + ((x % N) + N) % N];
      p = std::max(p, b);
    }
  }
  return from_field(v, N, {1, 1, 1});
}

// Frost: a haze with feathered six-armed crystals, tiled.
Image frost() {
  const int N = 128;
  std::vector<double> v(size_t(N) * N, 0.0);
  Noise n{71};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) v[size_t(y) * N + x] = 0.25 + 0.25 * n.fbm(x / 16.0, y / 16.0, 8, 4);
  for (int k = 0; k < 14; ++k) {
    const double cx = N * n.lattice(k, 7, 256), cy = N * n.lattice(k, 8, 256);
    const double len = 6.0 + 12.0 * n.lattice(k, 9, 256), rot = M_PI * n.lattice(k, 10, 256);
    for (int arm = 0; arm < 6; ++arm) {
      const double a = rot + arm * M_PI / 3.0;
      const double ex = cx + len * std::cos(a), ey = cy + len * std::sin(a);
      stroke(v, N, cx, cy, ex, ey, 0.95);
      for (int b = 1; b <= 2; ++b) {
        const double bx = cx + len * b / 3.0 * std::cos(a), by = cy + len * b / 3.0 * std::sin(a);
        for (double side : {-1.0, 1.0})
          stroke(v, N, bx, by, bx + len / 4.0 * std::cos(a + side * M_PI / 4.0),
                 by + len / 4.0 * std::sin(a + side * M_PI / 4.0), 0.85);
      }
    }
  }
  return from_field(v, N, {0.9, 0.95, 1.0});
}

// Night-vision grain: white noise of a fixed seed.
Image static_noise() {
  const int N = 128;
  std::vector<double> v(size_t(N) * N);
  uint32_t seed = 97u;
  for (double& p : v) {
    seed = seed * 1103515245u + 12345u;
    p = double((seed >> 8) & 0xffff) / 65535.0;
  }
  return from_field(v, N, {1, 1, 1});
}

// ---- roads, railways, rivers and cars -------------------------------------------------
// Road pictures run across s from the left edge (s 0) to the right edge and
// along t; a bridge picture holds the left side face in s 0..0.25, the deck
// in 0.25..0.75 and the right side face in 0.75..1.

// x of a distance across a picture w pixels wide that spans `width` metres.
int px(double m, double width, int w) { return (int)std::lround(m / width * w); }

// The highway, 36 m across and 72 m along: shoulders, two lanes each way
// with dashed lane lines, solid edge lines and a double yellow centre line.
Image highway_deck(int w, int h) {
  const double W = 36.0, L = 72.0;
  Image im(w, h, {0.5, 0.47, 0.42});
  Noise n{41};
  for (int y = 0; y < h; ++y)
    for (int x = px(5.3, W, w); x < px(30.7, W, w); ++x)
      im.set(x, y, scale(RGB{0.27, 0.27, 0.28}, 0.92 + 0.16 * n.fbm(x / 4.0, y / 4.0, 16, 2)));
  auto line = [&](double centre, double half, RGB c, bool dashed) {
    for (int y = 0; y < h; ++y) {
      const double along = (y + 0.5) / h * L;
      if (dashed && std::fmod(along, 12.0) > 3.0) continue;
      const int x0 = px(centre - half, W, w), x1 = std::max(x0 + 1, px(centre + half, W, w));
      for (int x = x0; x < x1; ++x) im.set(std::clamp(x, 0, w - 1), y, c);
    }
  };
  line(6.9, 0.3, {0.92, 0.92, 0.9}, false);
  line(29.1, 0.3, {0.92, 0.92, 0.9}, false);
  line(10.1, 0.3, {0.92, 0.92, 0.9}, true);
  line(25.9, 0.3, {0.92, 0.92, 0.9}, true);
  line(17.5, 0.25, {0.95, 0.78, 0.1}, false);
  line(18.5, 0.25, {0.95, 0.78, 0.1}, false);
  return im;
}

// The trail, 8 m across and 16 m along: packed dirt with two wheel ruts.
Image trail_deck(int w, int h) {
  Image im(w, h);
  Noise n{43};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double m = (x + 0.5) / w * 8.0;
      const bool rut = std::fabs(m - 2.9) < 0.35 || std::fabs(m - 5.1) < 0.35;
      const bool edge = m < 0.6 || m > 7.4;
      const RGB c = edge ? RGB{0.45, 0.42, 0.3} : rut ? RGB{0.43, 0.34, 0.24} : RGB{0.58, 0.48, 0.35};
      im.set(x, y, scale(c, 0.9 + 0.2 * n.fbm(x / 6.0, y / 6.0, 16, 2)));
    }
  return im;
}

// The railway, 6 m across and 12 m along: ballast, twenty sleepers and the
// two rails of standard gauge.
Image railroad_deck(int w, int h) {
  Image im(w, h);
  Noise n{47};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double m = (x + 0.5) / w * 6.0, along = (y + 0.5) / h * 12.0;
      RGB c = scale(RGB{0.5, 0.47, 0.43}, 0.85 + 0.3 * n.fbm(x / 3.0, y / 3.0, 32, 2));
      if (m > 1.7 && m < 4.3 && std::fmod(along, 0.6) < 0.25) c = {0.3, 0.2, 0.13};
      if (std::fabs(m - 2.28) < 0.08 || std::fabs(m - 3.72) < 0.08) c = {0.62, 0.62, 0.64};
      im.set(x, y, c);
    }
  return im;
}

// A bridge picture: the deck squeezed into the middle half, side faces of
// the given colour with a dark band where they meet the deck.
Image bridge(const Image& deck, RGB side) {
  const int w = deck.w * 2, h = deck.h;
  Image im(w, h, side);
  for (int y = 0; y < h; ++y) {
    for (int x = w / 4; x < 3 * w / 4; ++x) {
      const int sx = std::clamp((x - w / 4) * deck.w / (w / 2), 0, deck.w - 1);
      im.raw(x, y, deck.rgb[((size_t)y * deck.w + sx) * 3], deck.rgb[((size_t)y * deck.w + sx) * 3 + 1],
             deck.rgb[((size_t)y * deck.w + sx) * 3 + 2]);
    }
    for (int x : {w / 4 - 2, w / 4 - 1, 3 * w / 4, 3 * w / 4 + 1}) im.set(x, y, scale(side, 0.55));
  }
  return im;
}

// The river banks: t 0 the right bank, t 1 the left bank, plain white
// between so that the water under it shows unchanged.
Image riverbank() {
  const int N = 64;
  Image im(N, N, {1, 1, 1});
  Noise n{53};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double t = (y + 0.5) / N, edge = std::min(t, 1.0 - t);
      if (edge < 0.14) {
        const double k = edge / 0.14;
        const RGB bank = scale(RGB{0.45, 0.42, 0.28}, 0.85 + 0.3 * n.fbm(x / 6.0, y / 3.0, 16, 2));
        im.set(x, y, {bank.r + (1 - bank.r) * k, bank.g + (1 - bank.g) * k, bank.b + (1 - bank.b) * k});
      }
    }
  return im;
}

// The vehicles' sheet: seven bands of 34 rows (33 used), s from the front
// to the rear, t from the wheels to the roof: four car colours with their
// windows, the police car, the fire truck and the tractor.
Image cars() {
  const int W = 64, H = 256;
  Image im(W, H, {0.1, 0.1, 0.1});
  const RGB body[7] = {{0.7, 0.1, 0.1}, {0.15, 0.25, 0.6}, {0.85, 0.85, 0.82}, {0.2, 0.45, 0.25},
                       {0.95, 0.95, 0.95}, {0.8, 0.08, 0.05}, {0.2, 0.5, 0.12}};
  for (int k = 0; k < 7; ++k)
    for (int r = 0; r < 33; ++r)
      for (int x = 0; x < W; ++x) {
        const double s = (x + 0.5) / W, t = (r + 0.5) / 33.0;
        RGB c = body[k];
        if (k == 4 && t < 0.55) c = {0.05, 0.05, 0.06};  // the police car's black lower half
        if (t < 0.2) c = {0.08, 0.08, 0.08};              // wheels and sills
        const bool glass = k < 5 ? (t > 0.66 && t < 0.93 && s > 0.22 && s < 0.82 && std::fmod(s, 0.2) > 0.02)
                                 : (t > 0.6 && t < 0.9 && s > 0.05 && s < 0.28);
        if (glass) c = {0.2, 0.27, 0.35};
        im.set(x, 34 * k + r, c);
      }
  return im;
}

// A small random value per integer pair, stable on every run.
double hash2(int a, int b, uint32_t seed) {
  uint32_t h = seed ^ (uint32_t(a) * 374761393u) ^ (uint32_t(b) * 668265263u);
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return double(h & 0xffffff) / 16777216.0;
}

// The single trees: 8 x 8 pictures of 64 x 64 on black (the loader makes
// black transparent), each standing on its picture's bottom edge and
// filling 0.12 of the image's 0.125 a picture in height. Pictures 0..15
// broadleaf trees, 16..31 conifers, 32..47 bushes, 48..63 dry scrub.
Image tree_pictures() {
  const int N = 64;
  Image im(8 * N, 8 * N);
  for (int p = 0; p < 64; ++p) {
    const int x0 = (p % 8) * N, y0 = (p / 8) * N;
    const int kind = p / 16;
    const double v = hash2(p, 1, 71);
    const double top = 0.95 * (kind < 2 ? 0.85 + 0.15 * v : kind == 2 ? 0.45 + 0.2 * v : 0.35 + 0.2 * v);
    const RGB leaf = kind == 0 ? mix(RGB{0.16, 0.36, 0.1}, RGB{0.3, 0.45, 0.14}, v)
                     : kind == 1 ? mix(RGB{0.08, 0.24, 0.1}, RGB{0.14, 0.3, 0.14}, v)
                     : kind == 2 ? mix(RGB{0.2, 0.34, 0.12}, RGB{0.32, 0.4, 0.16}, v)
                                 : mix(RGB{0.36, 0.38, 0.2}, RGB{0.46, 0.44, 0.26}, v);
    const RGB bark{0.3, 0.22, 0.14};
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const double u = (x + 0.5) / N * 2 - 1;  // -1..1 across
        const double h = (y + 0.5) / N;          // 0 at the foot
        if (h > top) continue;
        const double rel = h / top;              // 0..1 up the tree
        double half = 0;
        if (kind == 0) half = rel < 0.3 ? 0 : 0.75 * std::sqrt(std::max(0.0, 1 - std::pow((rel - 0.62) / 0.38, 2)));
        if (kind == 1) half = rel < 0.12 ? 0 : 0.55 * (1 - rel) + 0.04 * std::sin(rel * 40);
        if (kind >= 2) half = 0.85 * std::sqrt(std::max(0.0, 1 - std::pow((rel - 0.5) / 0.5, 2)));
        const double ragged = 0.08 * (hash2(x0 + x, y0 + y, 5) - 0.5);
        if (std::abs(u) < half + ragged) {
          const double shade = 0.75 + 0.35 * (1 - std::abs(u) / std::max(half, 0.05)) * rel;
          im.set(x0 + x, y0 + y, scale(leaf, shade));
        } else if (kind < 2 && std::abs(u) < 0.06 && rel < 0.4) {
          im.set(x0 + x, y0 + y, bark);
        }
      }
  }
  return im;
}

// The forest patches: slice 0 is the shadow the patch throws (grey on
// black: its brightness is its opacity), slices 1..5 the canopy cut at
// rising heights, keyed on magenta. Each image holds 2 x 2 pictures of 128
// x 128: 0 conifers, 1 broadleaf, 2 mixed, 3 scrub. One picture is a
// 200 m square; the crowns thin out towards its edge so patches look round.
Image forest_slice(int slice) {
  const int N = 128;
  Image im(2 * N, 2 * N);
  for (int q = 0; q < 4; ++q) {
    const int x0 = (q % 2) * N, y0 = (q / 2) * N;
    const RGB dark = q == 0 ? RGB{0.06, 0.2, 0.08} : q == 3 ? RGB{0.28, 0.3, 0.14} : RGB{0.12, 0.26, 0.08};
    const RGB light = q == 0 ? RGB{0.14, 0.32, 0.14} : q == 3 ? RGB{0.42, 0.42, 0.24} : RGB{0.28, 0.44, 0.14};
    const int crowns = q == 3 ? 7 : 10;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const double u = (x + 0.5) / N, v = (y + 0.5) / N;
        const double edge = std::hypot(u - 0.5, v - 0.5) / 0.5;
        // Crowns on a jittered grid.
        const double cu = u * crowns, cv = v * crowns;
        const int ci = int(cu), cj = int(cv);
        double best = 9, id = 0;
        for (int dj = -1; dj <= 1; ++dj)
          for (int di = -1; di <= 1; ++di) {
            const double px = ci + di + 0.2 + 0.6 * hash2(ci + di, cj + dj, 40 + q);
            const double py = cj + dj + 0.2 + 0.6 * hash2(ci + di, cj + dj, 50 + q);
            const double d = std::hypot(cu - px, cv - py);
            if (d < best) best = d, id = hash2(ci + di, cj + dj, 60 + q);
          }
        const bool present = id < 0.9 - 0.6 * edge * edge;
        const double L = slice / 5.0;  // 0.2 .. 1 up the canopy
        const double reach = q == 0 ? 0.62 * (1.1 - L) : 0.6 * std::sqrt(std::max(0.0, 1 - std::pow(L - 0.45, 2) * 2.2));
        if (slice == 0) {
          if (present && best < 0.6) im.set(x0 + x, y0 + y, RGB{0.3, 0.3, 0.3});
        } else if (present && best < reach) {
          im.set(x0 + x, y0 + y, scale(mix(dark, light, L * (0.7 + 0.3 * id)), 1.0 - 0.3 * best / 0.6));
        } else {
          im.raw(x0 + x, y0 + y, 255, 0, 255);
        }
      }
  }
  return im;
}

// The person's clothes and skin in the layout its boxes take: legs t 0..0.35,
// body to 0.75, neck to 0.8, head above; the arms in s 0.75..1.
Image person() {
  const int W = 32, H = 64;
  Image im(W, H);
  const RGB skin{0.85, 0.66, 0.52}, shirt{0.25, 0.35, 0.7}, trousers{0.18, 0.2, 0.26}, hair{0.2, 0.14, 0.08};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double s = (x + 0.5) / W, t = (y + 0.5) / H;
      RGB c;
      if (s >= 0.75)
        c = t < 0.43 ? skin : shirt;  // sleeve, the hand at its lower end
      else if (t < 0.35)
        c = t < 0.04 ? RGB{0.08, 0.06, 0.05} : trousers;
      else if (t < 0.75)
        c = shirt;
      else if (t < 0.8)
        c = skin;
      else
        c = t > 0.95 ? hair : skin;
      im.set(x, y, c);
    }
  return im;
}

// A cell of the synthetic view inset: a muted ground with a bright line
// along two edges, so the picture reads as a grid of one cell per repeat.
Image inset_cell(RGB ground, RGB line) {
  Image im(64, 64, ground);
  for (int k = 0; k < 64; k++)
    for (int w = 0; w < 2; w++) {
      im.set(k, w, line);
      im.set(w, k, line);
    }
  return im;
}

void world() {
  save("world:buildings:buildings.bmp", buildings(false));
  save("world:buildings:buildings_LIT.bmp", buildings(true));
  save("world:buildings:deck.bmp", flight_deck());
  save("world:buildings:surfaces.bmp", surfaces());
  save("world:roads:cars.bmp", cars());
  save("world:person.bmp", person());
  save("world:HITS1.bmp", inset_cell({0.45, 0.40, 0.28}, {0.85, 0.80, 0.62}));
  save("world:HITS2.bmp", inset_cell({0.16, 0.30, 0.62}, {0.55, 0.72, 1.0}));
  save("world:chute.bmp", chute());
  for (int i = 1; i <= 4; ++i)
    save("world:balloons:balloon" + std::to_string(i) + ".bmp",
         plain(64, 64, {0.3 + 0.15 * i, 0.2, 0.8 - 0.15 * i}));
  for (int i = 1; i <= 9; ++i) save("world:clouds:cld_cirrus_" + std::to_string(i) + ".bmp", cirrus(i, 0.4));
  for (int i = 1; i <= 2; ++i) save("world:clouds:cld_stratus_" + std::to_string(i) + ".bmp", cloud(20 + i, 0.7));
  save("world:clouds:cld_ocast_1.bmp", cloud(30, 0.95));
  for (int i = 1; i <= 3; ++i) save("world:clouds:cld_puff_" + std::to_string(i) + ".bmp", puff(64));
  save("world:fire:fire.bmp", fire_frames());
  save("world:fire:flame_burner_fast.bmp", flame(0.0, 11));
  save("world:fire:flame_burner_slow.bmp", flame(0.15, 12));
  save("world:fire:flame_rocket_liq.bmp", flame(0.45, 13));
  save("world:fire:flame_rocket_sol.bmp", flame(0.6, 14));
  for (int i = 1; i <= 4; ++i) save("world:overlays:aurora_" + std::to_string(i) + ".bmp", aurora(i));
  save("world:overlays:fence.bmp", fence());
  save("world:overlays:snow.bmp", snow());
  save("world:overlays:wake.bmp", wake_foam());
  save("world:overlays:win_damage.bmp", win_damage());
  save("world:overlays:scratches.bmp", scratches());
  save("world:overlays:ice.bmp", frost());
  save("world:overlays:static.bmp", static_noise());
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
  const Image hwy = highway_deck(64, 128), trl = trail_deck(64, 128), rail = railroad_deck(64, 128);
  save("world:roads:highway.bmp", hwy);
  save("world:roads:highway_bridge.bmp", bridge(hwy, {0.62, 0.6, 0.57}));
  save("world:roads:trail.bmp", trl);
  save("world:roads:trail_bridge.bmp", bridge(trl, {0.42, 0.3, 0.18}));
  save("world:roads:railroad.bmp", rail);
  save("world:roads:railroad_bridge.bmp", bridge(rail, {0.35, 0.36, 0.4}));
  save("world:roads:riverbank.bmp", riverbank());
  save("world:trees:tree_side.bmp", tree_pictures());
  for (int i = 0; i <= 5; ++i) save("world:trees:tree1_" + std::to_string(i) + "_0.bmp", forest_slice(i));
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
