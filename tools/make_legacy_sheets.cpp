// make_legacy_sheets writes the default sheets of the legacy panel into
// "Resources/bitmaps/legacy custom panels/" of the data tree, and the
// nearest sheet beside each generated legacy design, so that design loads
// with the legacy panel. Every cell is painted where legacy_atlas.h says the
// drawers take it from, and nowhere else: pure magenta (the loader's
// transparent key) where no art lies, black on the blend sheet.
//
// Usage: make_legacy_sheets <run folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "simulator/panel/legacy/legacy_atlas.h"
#include "tools/bmp_image.h"
#include "tools/instrument_canvas.h"

namespace {

using art::rgba;
using namespace legacy_atlas;

constexpr int N = 512;

// A sheet being painted: coverage-weighted colour per texel, t from the bottom.
struct sheet_art {
  std::vector<rgba> px = std::vector<rgba>((size_t)N * N, rgba{0, 0, 0, 0});
  rgba& at(int s, int t) { return px[(size_t)t * N + s]; }
};

// Paints `paint` (in texel units, y up) and keeps what falls inside the
// rectangle s0..s1 x t0..t1, pulled in by `inset` texels so that cells that
// touch keep their ink apart. Rendered at 8 samples a texel and brought
// down to texels by coverage, so small glyphs stay crisp under nearest
// sampling.
template <class F>
void stamp(sheet_art& sh, float s0, float t0, float s1, float t1, float inset, F paint, bool crisp = false) {
  const int i0 = std::max(0, (int)std::ceil(s0 + inset)), i1 = std::min(N, (int)std::floor(s1 - inset));
  const int j0 = std::max(0, (int)std::ceil(t0 + inset)), j1 = std::min(N, (int)std::floor(t1 - inset));
  if (i1 <= i0 || j1 <= j0) return;
  constexpr int K = 8;
  art::canvas c((i1 - i0) * K, (j1 - j0) * K);
  c.origin(0, (float)((j1 - j0) * K));
  paint(c, (float)i0, (float)j0, (float)K);
  const std::vector<unsigned char> b = c.bytes();
  for (int t = j0; t < j1; t++)
    for (int s = i0; s < i1; s++) {
      float r = 0, g = 0, bl = 0, a = 0;
      for (int y = 0; y < K; y++)
        for (int x = 0; x < K; x++) {
          const int row = ((j1 - j0) * K - 1) - ((t - j0) * K + y), col = (s - i0) * K + x;
          const unsigned char* p = &b[((size_t)row * c.w() + col) * 4];
          const float w = p[3] / 255.0f;
          r += p[0] / 255.0f * w, g += p[1] / 255.0f * w, bl += p[2] / 255.0f * w, a += w;
        }
      if (a <= 0) continue;
      const float cov = a / (K * K);
      rgba& d = sh.at(s, t);
      const float keep = crisp ? (cov >= 0.3f ? 1.0f : 0.0f) : cov;
      if (keep <= 0) continue;
      d = {r / a, g / a, bl / a, std::max(d.a, keep)};
    }
}

// Coordinates inside a stamp: texel (s, t) of the sheet to canvas units.
struct frame {
  float s0, t0, k;
  float x(float s) const { return (s - s0) * k; }
  float y(float t) const { return (t - t0) * k; }
};

const rgba WHITE = art::col(245, 245, 240);
const rgba GLASS = art::col(255, 255, 255);
const rgba GREY = art::col(215, 215, 210);
const rgba GREEN = art::col(90, 235, 110);
const rgba AMBER = art::col(255, 176, 40);
const rgba RED = art::col(235, 60, 40);

// ---- glyphs -----------------------------------------------------------------------------

// Marks over or under a base letter for the accented letters of the
// proportional font.
enum class mark { none, grave, diaeresis, tilde, cedilla };

// The punctuation the stroke font does not carry, in the same unit box.
std::vector<art::polyline> more_lines(char ch) {
  switch (ch) {
    case '!': return {{{0.5f, 1.0f}, {0.5f, 0.3f}}, {{0.5f, 0.05f}, {0.5f, 0.0f}}};
    case '@': return {art::arc(0.5f, 0.5f, 0.5f, 0.5f, 90, 400, 20), art::arc(0.55f, 0.5f, 0.2f, 0.22f, 0, 360, 10)};
    case '#': return {{{0.3f, 0.0f}, {0.4f, 1.0f}}, {{0.65f, 0.0f}, {0.75f, 1.0f}}, {{0.0f, 0.35f}, {1.0f, 0.35f}},
                      {{0.0f, 0.68f}, {1.0f, 0.68f}}};
    case '$': return {art::join(art::arc(0.5f, 0.72f, 0.45f, 0.22f, 30, 270), art::arc(0.5f, 0.28f, 0.45f, 0.22f, 90, -150)),
                      {{0.5f, -0.1f}, {0.5f, 1.1f}}};
    case '^': return {{{0.1f, 0.6f}, {0.5f, 1.0f}, {0.9f, 0.6f}}};
    case '&': return {{{1.0f, 0.0f}, {0.2f, 0.75f}, {0.45f, 1.0f}, {0.7f, 0.75f}, {0.0f, 0.3f}, {0.3f, 0.0f},
                       {0.6f, 0.0f}, {1.0f, 0.4f}}};
    case '[': return {{{0.8f, 1.0f}, {0.3f, 1.0f}, {0.3f, 0.0f}, {0.8f, 0.0f}}};
    case ']': return {{{0.2f, 1.0f}, {0.7f, 1.0f}, {0.7f, 0.0f}, {0.2f, 0.0f}}};
    case '\\': return {{{0.0f, 1.0f}, {1.0f, 0.0f}}};
    case '\'': return {{{0.5f, 1.0f}, {0.5f, 0.7f}}};
    case ';': return {{{0.5f, 0.7f}, {0.5f, 0.75f}}, {{0.55f, 0.15f}, {0.35f, -0.15f}}};
    case '?': return {art::join(art::arc(0.5f, 0.75f, 0.45f, 0.25f, 300, 540), art::polyline{{0.5f, 0.3f}}),
                      {{0.5f, 0.05f}, {0.5f, 0.0f}}};
    default: return {};
  }
}

void glyph_in(art::canvas& c, const frame& f, char ch, float s, float t, float w, float h, float sw, rgba col,
              bool small, mark m = mark::none) {
  const float gh = small ? h * 0.7f : h;
  const std::vector<art::polyline> extra = more_lines(ch);
  if (!extra.empty()) {
    const float ix = s + sw * 0.5f, iy = t + sw * 0.5f, iw = w - sw, ih = gh - sw;
    for (const art::polyline& p : extra)
      for (std::size_t k = 0; k + 1 < p.size(); k++)
        c.line(f.x(ix + p[k].x * iw), f.y(iy + p[k].y * ih), f.x(ix + p[k + 1].x * iw), f.y(iy + p[k + 1].y * ih),
               sw * f.k, col);
  } else {
    c.glyph(ch, f.x(s), f.y(t), w * f.k, gh * f.k, sw * f.k, col);
  }
  const float top = t + gh + 0.4f, cx = s + w * 0.5f;
  switch (m) {
    case mark::grave: c.line(f.x(cx - 0.8f), f.y(top + 1.6f), f.x(cx + 0.6f), f.y(top + 0.2f), sw * f.k, col); break;
    case mark::diaeresis:
      c.disc(f.x(cx - 1.2f), f.y(top + 0.8f), 0.6f * f.k, col);
      c.disc(f.x(cx + 1.2f), f.y(top + 0.8f), 0.6f * f.k, col);
      break;
    case mark::tilde:
      c.line(f.x(cx - 1.5f), f.y(top + 0.4f), f.x(cx - 0.3f), f.y(top + 1.4f), sw * 0.8f * f.k, col);
      c.line(f.x(cx - 0.3f), f.y(top + 1.4f), f.x(cx + 0.5f), f.y(top + 0.5f), sw * 0.8f * f.k, col);
      c.line(f.x(cx + 0.5f), f.y(top + 0.5f), f.x(cx + 1.5f), f.y(top + 1.4f), sw * 0.8f * f.k, col);
      break;
    case mark::cedilla: c.line(f.x(cx), f.y(t), f.x(cx - 0.6f), f.y(t - 1.0f), sw * f.k, col); break;
    default: break;
  }
}

// The digits of the read-outs as 5 x 9 bitmaps (rows from the top), drawn
// texel for texel so that each stays sharp under nearest sampling.
constexpr const char* DIGITS[10][9] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "...#.", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {".###.", "#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "...#.", ".##.."},
};

void bitmap_digit(sheet_art& sh, int d, float s, float t, rgba col) {
  const int s0 = (int)std::ceil(s), t0 = (int)t + 1;
  for (int row = 0; row < 9; row++)
    for (int x = 0; x < 5; x++)
      if (DIGITS[d][row][x] == '#') sh.at(s0 + x, t0 + 8 - row) = {col.r, col.g, col.b, 1};
}

// A 5 x 9 glyph in each 6 x 11 cell of a grid charset; cells without a
// character stay empty.
void grid_glyphs(sheet_art& sh, const charset_info& cs, rgba col) {
  for (int k = 0; k < cells_of(cs.map); k++) {
    const char ch = cell_char(cs.map, k);
    if (!ch || ch == ' ') continue;
    const float s = cs.s0 + (float)(k % cs.per_row) * cs.w, t = cs.t0 + (float)(k / cs.per_row) * cs.h;
    const float gx = cs.w / 6.0f, gy = cs.h / 11.0f;  // 118's cells are twice the size
    if (ch >= '0' && ch <= '9' && cs.w == 6) {
      bitmap_digit(sh, ch - '0', s, t, col);
      continue;
    }
    const bool small = ch >= 'a' && ch <= 'z';
    stamp(sh, s, t, s + cs.w, t + cs.h, 0, [&](art::canvas& c, float s0, float t0, float k8) {
      const frame f{s0, t0, k8};
      glyph_in(c, f, ch, s + 0.5f * gx, t + 1.0f * gy, 4.6f * gx, 8.6f * gy, 1.0f * gx, col, small);
    }, true);
  }
}

// The proportional font and its accented letters.
void proportional_glyphs(sheet_art& sh, rgba col) {
  for (const prop_glyph& g : PROP_GLYPHS) {
    if (g.code == ' ') continue;
    char base = (char)g.code;
    mark m = mark::none;
    bool small = g.code >= 'a' && g.code <= 'z';
    switch (g.code) {
      case 0x88: base = 'a', m = mark::grave, small = true; break;
      case 0x8A: base = 'a', m = mark::diaeresis, small = true; break;
      case 0x8B: base = 'a', m = mark::tilde, small = true; break;
      case 0x8D: base = 'c', m = mark::cedilla, small = true; break;
      case 0x8F: base = 'e', m = mark::grave, small = true; break;
      case 0x8E: base = 'e', m = mark::grave, small = true; break;
      case 0x93: base = 'i', m = mark::grave, small = true; break;
      case 0x98: base = 'o', m = mark::grave, small = true; break;
      case 0x9A: base = 'o', m = mark::diaeresis, small = true; break;
      case 0x9D: base = 'u', m = mark::grave, small = true; break;
      case 0x9F: base = 'u', m = mark::diaeresis, small = true; break;
      case 0x96: base = 'n', m = mark::tilde, small = true; break;
      case 0xA7: base = 'B', small = false; break;
      default: break;
    }
    const float s = (float)g.s, t = (float)g.t, w = (float)g.w;
    stamp(sh, s, t, s + w, t + PROP_HEIGHT, 0, [&](art::canvas& c, float s0, float t0, float k8) {
      const frame f{s0, t0, k8};
      if (g.code == 0xA1) {  // degree sign
        c.ring(f.x(s + w * 0.5f), f.y(t + 7.5f), 1.0f * k8, 1.8f * k8, col);
        return;
      }
      if (g.code == 0x8E) {  // e acute: the mark leans the other way
        glyph_in(c, f, 'e', s + 0.4f, t + 1, w - 1.2f, 6.5f, 1.0f, col, false);
        c.line(f.x(s + w * 0.3f), f.y(t + 7.8f), f.x(s + w * 0.75f), f.y(t + 9.4f), k8, col);
        return;
      }
      const bool accented = m != mark::none;
      glyph_in(c, f, base, s + 0.4f, t + 1, w - 1.2f, accented ? 6.0f : 8.5f, 1.0f, col, small && !accented, m);
    }, true);
  }
}

// ---- needles and symbols ------------------------------------------------------------------

void needle(sheet_art& sh, const needle_kind& n, bool glass) {
  const rgba col = glass ? GLASS : GREY;
  stamp(sh, n.s1, n.t1, n.s2, n.t2, 1, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    const float w = n.s2 - n.s1, len = n.t2 - n.t1, cx = (n.s1 + n.s2) * 0.5f;
    if (&n == &NEEDLES[35] || &n == &NEEDLES[36] || &n == &NEEDLES[37]) {
      // Clock hands: a broad short hour hand, a slim minute hand, a hair of
      // a second hand; none reaches far behind the pivot.
      const float pivot = n.t1 + n.rat * len;
      const float reach = &n == &NEEDLES[35] ? 0.62f : 1.0f;
      const float half = &n == &NEEDLES[35] ? w * 0.5f - 0.2f : &n == &NEEDLES[36] ? 0.8f : 0.5f;
      const float tip = pivot + (n.t2 - 1 - pivot) * reach;
      c.polygon({{f.x(cx - half), f.y(pivot - 2)}, {f.x(cx - half), f.y(tip - half)}, {f.x(cx), f.y(tip)},
                 {f.x(cx + half), f.y(tip - half)}, {f.x(cx + half), f.y(pivot - 2)}},
                col);
      c.disc(f.x(cx), f.y(pivot), 1.6f * k8, col);
      return;
    }
    if (len >= 40 && w <= 15) {
      // A long needle: tapered to its tip, a hub at the pivot.
      const float pivot = n.t1 + n.rat * len;
      const float half = std::max(0.9f, w * 0.5f - 1.0f);
      c.polygon({{f.x(cx - half * 0.6f), f.y(n.t1 + 1)},
                 {f.x(cx - half), f.y(pivot)},
                 {f.x(cx), f.y(n.t2 - 1)},
                 {f.x(cx + half), f.y(pivot)},
                 {f.x(cx + half * 0.6f), f.y(n.t1 + 1)}},
                col);
      c.disc(f.x(cx), f.y(pivot), half * 1.1f * k8, col);
      return;
    }
    if (len >= 40 && n.rat == 0.5f) {
      // A wide symbol turning about its middle (the turn needle): a bar
      // through a hub.
      c.rect(f.x(cx - 1.5f), f.y(n.t1 + 1), f.x(cx + 1.5f), f.y(n.t2 - 1), col);
      c.disc(f.x(cx), f.y((n.t1 + n.t2) * 0.5f), std::min(w * 0.5f - 1.0f, 6.0f) * k8, col);
      return;
    }
    if (len > 2 * w) {
      // A bar or pointer: a rectangle with an arrow head at the tip.
      c.rect(f.x(cx - w * 0.2f), f.y(n.t1 + 1), f.x(cx + w * 0.2f), f.y(n.t2 - w * 0.5f), col);
      c.polygon({{f.x(n.s1 + 1), f.y(n.t2 - w * 0.6f)}, {f.x(cx), f.y(n.t2 - 1)}, {f.x(n.s2 - 1), f.y(n.t2 - w * 0.6f)}},
                col);
      return;
    }
    // A symbol: an arrow head over a short stem.
    c.polygon({{f.x(n.s1 + 1), f.y(n.t1 + 1)}, {f.x(cx), f.y(n.t2 - 1)}, {f.x(n.s2 - 1), f.y(n.t1 + 1)}}, col);
  });
}

// ---- sprites ---------------------------------------------------------------------------------

void lamp(sheet_art& sh, const sprite& p, rgba col, bool lit) {
  stamp(sh, p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt, 1, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    const float r = std::min(p.ds, p.dt) - 1.5f;
    c.disc(f.x(p.s), f.y(p.t), (r + 1) * k8, art::col(40, 40, 40));
    const rgba glass = lit ? col : rgba{col.r * 0.35f, col.g * 0.35f, col.b * 0.35f, 1};
    c.disc(f.x(p.s), f.y(p.t), r * k8, glass);
  });
}

void ball(sheet_art& sh) {
  const sprite p = sprite_of(101, 0);
  stamp(sh, p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    c.disc(f.x(p.s), f.y(p.t), (p.ds - 0.5f) * k8, art::col(20, 20, 20));
    c.disc(f.x(p.s - 1.5f), f.y(p.t + 1.5f), 1.5f * k8, art::col(110, 110, 110));
  });
}

void compass_mask(sheet_art& sh) {
  stamp(sh, COMPASS_MASK_S1, COMPASS_MASK_T1, COMPASS_MASK_S2, COMPASS_MASK_T2, 0,
        [&](art::canvas& c, float s0, float t0, float k8) {
          const frame f{s0, t0, k8};
          c.rect(f.x(COMPASS_MASK_S1), f.y(COMPASS_MASK_T1), f.x(COMPASS_MASK_S2), f.y(COMPASS_MASK_T2), WHITE);
          // The window through which the card shows, with a lubber line.
          c.clear_rect(f.x(COMPASS_MASK_S1 + 24), f.y(COMPASS_MASK_T1 + 6), f.x(COMPASS_MASK_S2 - 24),
                       f.y(COMPASS_MASK_T2 - 6));
          const float mid = (COMPASS_MASK_S1 + COMPASS_MASK_S2) * 0.5f;
          c.rect(f.x(mid - 1.5f), f.y(COMPASS_MASK_T1 + 6), f.x(mid + 1.5f), f.y(COMPASS_MASK_T2 - 6), WHITE);
        });
}


// ---- strips, cards and scale sprites ------------------------------------------------------

const rgba BLACK = art::col(0, 0, 0);

// One stroke glyph of w x h texels with its lower-left corner at (s, t).
void text_glyph(sheet_art& sh, char ch, float s, float t, float w, float h, float sw, rgba col) {
  stamp(sh, s - sw, t - sw, s + w + sw, t + h + sw, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    glyph_in(c, f, ch, s, t, w, h, sw, col, false);
  });
}
// A string of glyphs centred on (s, t).
void text_centred(sheet_art& sh, const std::string& text, float s, float t, float w, float h, float sw, rgba col) {
  const float gap = w * 0.35f, total = (float)text.size() * w + (float)(text.size() - 1) * gap;
  float x = s - total * 0.5f;
  for (char ch : text) {
    text_glyph(sh, ch, x, t - h * 0.5f, w, h, sw, col);
    x += w + gap;
  }
}
// A stroke from (s1, t1) to (s2, t2), kept inside the rectangle r.
void stroke(sheet_art& sh, const texel_rect& r, float s1, float t1, float s2, float t2, float w, rgba col) {
  // Whole texels around the stroke: a thin one still covers some.
  const float m = w + 1.5f;
  stamp(sh, std::max(r.s1, std::floor(std::min(s1, s2) - m)), std::max(r.t1, std::floor(std::min(t1, t2) - m)),
        std::min(r.s2, std::ceil(std::max(s1, s2) + m)), std::min(r.t2, std::ceil(std::max(t1, t2) + m)), 0,
        [&](art::canvas& c, float s0, float t0, float k8) {
          const frame f{s0, t0, k8};
          c.line(f.x(s1), f.y(t1), f.x(s2), f.y(t2), w * k8, col);
        });
}
void fill(sheet_art& sh, const texel_rect& r, rgba col) {
  for (int t = (int)r.t1; t < (int)r.t2; t++)
    for (int s = (int)r.s1; s < std::min(N, (int)r.s2); s++) sh.at(s, t) = {col.r, col.g, col.b, 1};
}

// The compass points and every third ten's number between them.
std::string heading_label(int h) {
  h = ((h % 360) + 360) % 360;
  switch (h) {
    case 0: return "N";
    case 90: return "E";
    case 180: return "S";
    case 270: return "W";
    default: return std::to_string(h / 10);
  }
}

void drum_strip(sheet_art& sh) {
  const texel_rect& r = DRUM_STRIP;
  fill(sh, r, BLACK);
  // The read-outs' 5 x 9 digits, one above the other, each centred on its place.
  for (int d = 0; d <= 10; d++) bitmap_digit(sh, d % 10, r.s1 + 0.5f, DRUM_T0 + DRUM_PITCH * (float)d - 5.0f, WHITE);
}

// A heading strip with heading h at s0 + k h (k texels a degree).
void heading_strip(sheet_art& sh, const texel_rect& r, float s0, float k, int tick_every, float tick_long,
                   float tick_short, float glyph_h) {
  fill(sh, r, BLACK);
  const float e = (float)tick_every;
  const int h_lo = (int)(std::floor(std::min((r.s1 - s0) / k, (r.s2 - s0) / k) / e) * e) - tick_every;
  const int h_hi = (int)(std::ceil(std::max((r.s1 - s0) / k, (r.s2 - s0) / k) / e) * e) + tick_every;
  for (int h = h_lo; h <= h_hi; h += tick_every) {
    const float s = s0 + k * (float)h;
    if (s < r.s1 - 1 || s > r.s2 + 1) continue;
    const float len = h % 10 == 0 ? tick_long : tick_short;
    stroke(sh, r, s, r.t1, s, r.t1 + len, 0.9f, WHITE);
    if (h % 30 == 0 && glyph_h > 0) {
      const std::string l = heading_label(h);
      text_centred(sh, l, s, r.t2 - glyph_h * 0.5f - 0.7f, l.size() > 1 ? 2.6f : 3.4f, glyph_h, 0.8f, WHITE);
    }
  }
}

// A white compass card of radius R about (cs, ct): marks every 5 and 10
// degrees, numbers every 30, the four points by their letters; with a
// course-deviation ring when `hsi`.
void compass_card(sheet_art& sh, const texel_rect& r, float cs, float ct, float R, bool hsi) {
  const float u = R / 59.0f;  // art drawn for radius 59, scaled
  for (int a = 0; a < 360; a += 5) {
    const float len = (a % 10 == 0 ? 6.0f : 3.0f) * u;
    const art::pt p1 = art::polar((float)a, R - 1.0f * u), p2 = art::polar((float)a, R - 1.0f * u - len);
    stroke(sh, r, cs + p1.x, ct + p1.y, cs + p2.x, ct + p2.y, 0.9f * u, WHITE);
    if (a % 30 == 0) {
      const art::pt q = art::polar((float)a, R - 14.0f * u);
      const std::string l = heading_label(a);
      text_centred(sh, l, cs + q.x, ct + q.y, (l.size() > 1 ? 3.4f : 4.2f) * u, 6.5f * u, 0.9f * u, WHITE);
    }
  }
  if (hsi)
    stamp(sh, cs - R * 0.5f, ct - R * 0.5f, cs + R * 0.5f, ct + R * 0.5f, 0,
          [&](art::canvas& c, float s0, float t0, float k8) {
            const frame f{s0, t0, k8};
            c.ring(f.x(cs), f.y(ct), (R * 0.42f - 0.6f * u) * k8, (R * 0.42f + 0.6f * u) * k8, WHITE);
          });
}

void scale_sprites(sheet_art& sh) {
  fill(sh, MARK_PLAIN, GREY);
  fill(sh, MARK_NUMBERED, GLASS);
  fill(sh, {MINUS_SPRITE.s1, MINUS_SPRITE.t1 + 2, MINUS_SPRITE.s2, MINUS_SPRITE.t1 + 3}, WHITE);
  const texel_rect& k = ASI_CAPTION;
  text_centred(sh, "KT", (k.s1 + k.s2) * 0.5f, (k.t1 + k.t2) * 0.5f, 4.6f, 6.4f, 1.0f, WHITE);
}

// The compass and HSI roses: a whole sheet each.
sheet_art rose_sheet(bool hsi) {
  sheet_art sh;
  compass_card(sh, {0, 0, (float)N, (float)N}, N * 0.5f, N * 0.5f, N * 0.5f, hsi);
  return sh;
}

// ---- sheets --------------------------------------------------------------------------------

// Lit sheets: brighter and warmer.
rgba lit_colour(rgba c) {
  return {std::min(1.0f, c.r * 1.1f + 0.08f), std::min(1.0f, c.g * 1.02f + 0.03f), c.b * 0.78f, c.a};
}

void control_sprites_nearest(sheet_art& sh);
void control_sprites_linear(sheet_art& sh);
void nav_head_sprites_nearest(sheet_art& sh);
void horizon_linear(sheet_art& sh);
void horizon_nearest(sheet_art& sh);
void horizon_blend(sheet_art& sh);
void deviation_scales(sheet_art& sh);
void avionics_sprites_nearest(sheet_art& sh);
void ecam_sprites_nearest(sheet_art& sh);
void efis_element_sprites_nearest(sheet_art& sh);
void map_sprites_nearest(sheet_art& base);
void map_sprites_linear(sheet_art& base);
void aoa_cue_sprites_nearest(sheet_art& base);

sheet_art nearest_sheet() {
  sheet_art sh;
  control_sprites_nearest(sh);
  deviation_scales(sh);
  for (int cs : {109, 110, 111, 112, 113, 114, 115}) {
    const rgba col = cs == 111 ? AMBER : cs == 113 ? GREEN : WHITE;
    grid_glyphs(sh, *charset_of(cs), col);
  }
  // The marker lamps (outer, middle, inner) and the stall warning.
  const rgba marker[3] = {art::col(70, 120, 255), AMBER, WHITE};
  for (int state = 0; state < 3; state++) lamp(sh, sprite_of(213, state), marker[state], true);
  lamp(sh, sprite_of(339, 0), RED, true);
  nav_head_sprites_nearest(sh);
  horizon_nearest(sh);
  avionics_sprites_nearest(sh);
  ecam_sprites_nearest(sh);
  efis_element_sprites_nearest(sh);
  map_sprites_nearest(sh);
  aoa_cue_sprites_nearest(sh);
  sh.at((int)BAR_TEXEL_S, (int)BAR_TEXEL_T) = {1, 1, 1, 1};
  return sh;
}

sheet_art linear_sheet() {
  sheet_art sh;
  for (int cs : {116, 117}) grid_glyphs(sh, *charset_of(cs), WHITE);
  for (int k = 0; k < NEEDLE_KINDS; k++) needle(sh, NEEDLES[k], NEEDLES[k].glass);
  ball(sh);
  drum_strip(sh);
  // The compass card's numbers are too small for its ten texels: the
  // compass prints them in the panel's font over the ticks.
  heading_strip(sh, COMPASS_STRIP, 164, -0.4f, 10, 2, 1, 0);
  heading_strip(sh, HEADING_STRIP, 41, 1.2f, 5, 5, 3, 6);
  compass_card(sh, CARD_1, (CARD_1.s1 + CARD_1.s2) * 0.5f, (CARD_1.t1 + CARD_1.t2) * 0.5f, 59, false);
  compass_card(sh, CARD_2, (CARD_2.s1 + CARD_2.s2) * 0.5f, (CARD_2.t1 + CARD_2.t2) * 0.5f, 59, false);
  scale_sprites(sh);
  control_sprites_linear(sh);
  horizon_linear(sh);
  map_sprites_linear(sh);
  return sh;
}

sheet_art interface_glyph_sheet() {
  sheet_art sh;
  proportional_glyphs(sh, WHITE);
  grid_glyphs(sh, *charset_of(101), WHITE);
  return sh;
}

sheet_art blend_sheet() {
  sheet_art sh;
  compass_mask(sh);
  horizon_blend(sh);
  return sh;
}

// Magenta (or black) where nothing lies; art over a dark backing where it
// does, at full opacity since the key makes every other texel opaque.
bmp_image::Image to_image(const sheet_art& sh, bool lit, bool on_black) {
  bmp_image::Image im(N, N);
  for (int t = 0; t < N; t++)
    for (int s = 0; s < N; s++) {
      const rgba& p = sh.px[(size_t)t * N + s];
      if (p.a <= 0.0f) {
        if (on_black)
          im.raw(s, t, 0, 0, 0);
        else
          im.raw(s, t, 255, 0, 255);
        continue;
      }
      rgba c = lit ? lit_colour(p) : p;
      const double a = on_black ? p.a : std::max(0.35f, p.a);
      im.set(s, t, {c.r * a, c.g * a, std::min((double)c.b * a, 0.98)});
    }
  return im;
}

bool write(const std::string& path, const bmp_image::Image& im) {
  if (bmp_image::write_bmp(path, im)) return true;
  std::fprintf(stderr, "make_legacy_sheets: cannot write %s\n", path.c_str());
  return false;
}


// ---- switches, levers, lamps and trims ------------------------------------------------------

// Paints `paint` over the whole cell of sprite p, in texel units.
template <class F>
void cell(sheet_art& sh, const sprite& p, F paint) {
  stamp(sh, p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    paint(c, frame{s0, t0, k8});
  });
}

// A short legend centred on (s, t), glyphs h texels high.
void legend(art::canvas& c, const frame& f, const char* text, float s, float t, float h, rgba col) {
  const int n = (int)std::strlen(text);
  const float w = h * 0.62f, gap = h * 0.18f;
  float x = s - (n * w + (n - 1) * gap) * 0.5f;
  for (int i = 0; i < n; i++, x += w + gap) c.glyph(text[i], f.x(x), f.y(t - h * 0.5f), w * f.k, h * f.k, h * 0.16f * f.k, col);
}

// A round knob with a white pointer turned `deg` clockwise from up.
void pointer_knob(art::canvas& c, const frame& f, float s, float t, float r, float deg, rgba body) {
  c.disc(f.x(s), f.y(t), r * f.k, art::col(30, 30, 30));
  c.disc(f.x(s), f.y(t), (r - 1.5f) * f.k, body);
  const float a = deg * (float)M_PI / 180.0f;
  c.line(f.x(s), f.y(t), f.x(s + std::sin(a) * (r - 1)), f.y(t + std::cos(a) * (r - 1)), 2.0f * f.k, WHITE);
}

void control_sprites_nearest(sheet_art& sh) {
  // The switch lamps, lit and lettered for what they switch: row B landing,
  // HUD, pitot heat, de-ice, yaw damper, propeller sync, FADEC, hook,
  // jettison, fuel dump, chute, JATO, pre-rotate and its level; row A
  // battery, avionics, generator, inverter, fuel pump, variometer mute, the
  // two EFIS sources, navigation and beacon lights, stability, idle,
  // strobe, clutch, igniter (and trim reset), puffers.
  static const char* const row_b[14] = {"L", "H", "P", "A", "Y", "S", "F", "K", "J", "D", "C", "R", "P", "PL"};
  static const char* const row_a[16] = {"B", "A", "G", "I", "F", "M", "1", "2", "N", "B", "S", "I", "S", "C", "G", "P"};
  for (int row = 0; row < 2; row++)
    for (int k = 0; k < (row == 1 ? 14 : 16); k++) {
      const sprite p = detail::lamp(row == 1, k);
      const char* text = row == 1 ? row_b[k] : row_a[k];
      cell(sh, p, [&](art::canvas& c, const frame& f) {
        c.disc(f.x(p.s), f.y(p.t), 14 * f.k, art::col(40, 40, 40));
        c.disc(f.x(p.s), f.y(p.t), 12.5f * f.k, GREEN);
        legend(c, f, text, p.s, p.t, 12, art::col(10, 40, 10));
      });
    }
  // The selector pointer in its six positions, a sixth of a turn apart.
  for (int n = 0; n < 6; n++) {
    const sprite p = detail::switch_cell(n);
    cell(sh, p, [&](art::canvas& c, const frame& f) { pointer_knob(c, f, p.s, p.t, 10.5f, -75.0f + 30.0f * n, GREY); });
  }
  // The ignition key: off, right, left, both, start.
  for (int st = 0; st < 5; st++) {
    const sprite p = sprite_of(34, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) { pointer_knob(c, f, p.s, p.t, 7.5f, -90.0f + 45.0f * st, GREY); });
  }
  // The parking brake's red flag.
  const sprite brake = sprite_of(19, 0);
  cell(sh, brake, [&](art::canvas& c, const frame& f) {
    c.rect(f.x(brake.s - 21), f.y(brake.t - 4), f.x(brake.s + 21), f.y(brake.t + 4), RED);
    legend(c, f, "BRAKE", brake.s, brake.t, 6, WHITE);
  });
  // The gear handles down: a stem with the wheel-shaped knob at its foot
  // (up is the panel's own picture).
  for (int type : {20, 21}) {
    const sprite p = sprite_of(type, 0);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(p.s - 2.5f), f.y(p.t - p.dt + p.ds), f.x(p.s + 2.5f), f.y(p.t + p.dt - 2), GREY);
      c.disc(f.x(p.s), f.y(p.t - p.dt + p.ds), (p.ds - 1) * f.k, art::col(25, 25, 25));
      c.disc(f.x(p.s), f.y(p.t - p.dt + p.ds), (p.ds - 5) * f.k, WHITE);
    });
  }
  // The gear lamps: red in transit (0), green down and locked (1).
  for (int type : {22, 23})
    for (int st = 0; st < 2; st++) {
      const sprite p = sprite_of(type, st);
      cell(sh, p, [&](art::canvas& c, const frame& f) { c.disc(f.x(p.s), f.y(p.t), 3.8f * f.k, st ? GREEN : RED); });
    }
  // The trim wheels, two frames each: ribs a half pitch apart.
  for (int st = 0; st < 2; st++) {
    const sprite up = sprite_of(66, st), flat = sprite_of(68, st);
    cell(sh, up, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(up.s - 5), f.y(up.t - 30), f.x(up.s + 5), f.y(up.t + 30), art::col(35, 35, 35));
      for (float y = up.t - 28 + 3 * st; y < up.t + 28; y += 6) c.rect(f.x(up.s - 4), f.y(y), f.x(up.s + 4), f.y(y + 1.5f), GREY);
    });
    cell(sh, flat, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(flat.s - 30), f.y(flat.t - 5), f.x(flat.s + 30), f.y(flat.t + 5), art::col(35, 35, 35));
      for (float x = flat.s - 28 + 3 * st; x < flat.s + 28; x += 6)
        c.rect(f.x(x), f.y(flat.t - 4), f.x(x + 1.5f), f.y(flat.t + 4), GREY);
    });
  }
  // The annunciator lamps, lit, with short legends.
  struct ann {
    int type;
    const char* text;
    bool red;
  };
  static const ann anns[] = {{355, "CAUT", false}, {356, "AP", true},   {357, "VAC", false},  {358, "VOLT", false},
                             {359, "FUEL", false}, {360, "FPRS", false}, {361, "OIL", false}, {362, "OILT", false},
                             {363, "INV", false},  {364, "GEN", false},  {365, "CHIP", false}, {366, "FIRE", true},
                             {367, "HYD", false},  {376, "ACPT", false}, {386, "IGN", false}};
  for (const ann& a : anns) {
    const sprite p = sprite_of(a.type, 0);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(p.s - 20), f.y(p.t - 5), f.x(p.s + 20), f.y(p.t + 5), a.red ? RED : AMBER);
      legend(c, f, a.text, p.s, p.t, 6, art::col(20, 10, 0));
    });
  }
}

void control_sprites_linear(sheet_art& sh) {
  // Lever knobs: vernier (round) and linear (a bar); throttle black,
  // propeller blue, mixture red, carburettor heat and cowl flaps grey.
  struct knob {
    int type;
    rgba col;
  };
  const rgba black = art::col(30, 30, 30), blue = art::col(50, 90, 220), grey = art::col(150, 150, 150);
  static const knob knobs[] = {{47, black}, {48, black}, {49, blue}, {50, blue}, {51, RED},   {52, RED},
                               {53, grey},  {54, grey},  {55, grey}, {56, WHITE}, {58, grey}, {60, black},
                               {61, grey},  {62, WHITE}};
  for (const knob& k : knobs) {
    const sprite p = sprite_of(k.type, 0);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      if (p.dt >= 16) {
        c.disc(f.x(p.s), f.y(p.t), (p.ds - 1) * f.k, art::col(15, 15, 15));
        c.disc(f.x(p.s), f.y(p.t), (p.ds - 3) * f.k, k.col);
      } else {
        c.rect(f.x(p.s - p.ds + 1), f.y(p.t - 5), f.x(p.s + p.ds - 1), f.y(p.t + 5), art::col(15, 15, 15));
        c.rect(f.x(p.s - p.ds + 2), f.y(p.t - 4), f.x(p.s + p.ds - 2), f.y(p.t + 4), k.col);
      }
    });
  }
  // The sweep and vector levers' actual-position mark.
  const sprite mark = sprite_of(58, 1);
  cell(sh, mark, [&](art::canvas& c, const frame& f) { c.disc(f.x(mark.s), f.y(mark.t), 5 * f.k, AMBER); });
  // The flap and trim pointers: one bar the indicators cut their pieces from.
  stamp(sh, 175, 209, 185, 230, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    c.rect(f.x(175), f.y(209), f.x(185), f.y(230), WHITE);
  });
}

// ---- VOR heads and dual RMIs -------------------------------------------------------------

// The VOR head's flags: TO (a triangle up) and FROM (down), the two
// receivers' OFF flags and the glideslope flag, red and white; the dual
// RMIs' source marks, an "ADF" cap for each side in the three heads' styles.
void nav_head_sprites_nearest(sheet_art& sh) {
  const rgba flag_red = art::col(215, 40, 30);
  for (int st = 0; st < 2; st++) {
    const sprite p = sprite_of(131, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      const float tip = st == 1 ? p.t + p.dt - 1 : p.t - p.dt + 1, base = st == 1 ? p.t - p.dt + 1.5f : p.t + p.dt - 1.5f;
      c.polygon({{f.x(p.s - p.ds + 1), f.y(base)}, {f.x(p.s), f.y(tip)}, {f.x(p.s + p.ds - 1), f.y(base)}}, WHITE);
    });
  }
  for (int st = 2; st < 4; st++) {
    const sprite p = sprite_of(131, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(p.s - p.ds + 0.5f), f.y(p.t - p.dt + 0.5f), f.x(p.s + p.ds - 0.5f), f.y(p.t + p.dt - 0.5f), flag_red);
      for (int k = 0; k < 3; k++) c.glyph("OFF"[k], f.x(p.s - 1.8f), f.y(p.t + 3.5f - 6.0f * (float)k), 3.6f * f.k, 5 * f.k, 1.1f * f.k, WHITE);
    });
  }
  const sprite gs = sprite_of(131, 4);
  cell(sh, gs, [&](art::canvas& c, const frame& f) {
    c.rect(f.x(gs.s - gs.ds + 0.5f), f.y(gs.t - gs.dt + 0.5f), f.x(gs.s + gs.ds - 0.5f), f.y(gs.t + gs.dt - 0.5f), flag_red);
    for (int k = 0; k < 2; k++) c.glyph("GS"[k], f.x(gs.s - 4.6f + 5.2f * (float)k), f.y(gs.t - 2.7f), 4 * f.k, 5.4f * f.k, 1.1f * f.k, WHITE);
  });
  const rgba style[3] = {GREEN, WHITE, AMBER};
  for (int st = 0; st < 6; st++) {
    const sprite p = sprite_of(154, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rounded_rect(f.x(p.s - p.ds + 1), f.y(p.t - p.dt + 1), f.x(p.s + p.ds - 1), f.y(p.t + p.dt - 1), 4 * f.k,
                     art::col(30, 30, 30));
      legend(c, f, "ADF", p.s, p.t + 4, 7, style[st / 2]);
      legend(c, f, st % 2 ? "2" : "1", p.s, p.t - 6, 7, style[st / 2]);
    });
  }
}

// ---- attitude ---------------------------------------------------------------------------

const rgba SKY = art::col(55, 125, 215), GROUND = art::col(140, 90, 45);
const rgba GLASS_SKY = art::col(40, 140, 255), GLASS_GROUND = art::col(150, 100, 40);
const rgba SYMBOL = art::col(255, 190, 40), COMMAND = art::col(235, 80, 230);

// A pitch card: sky over ground with the horizon at t 384, k texels a
// degree, lines every 5 degrees and numbers every 10 up to 90 either way.
void pitch_card(sheet_art& sh, const texel_rect& r, float k, rgba sky, rgba ground) {
  const float cs = (r.s1 + r.s2) * 0.5f, horizon = 384;
  stamp(sh, r.s1, r.t1, r.s2, r.t2, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    c.rect(f.x(r.s1), f.y(horizon), f.x(r.s2), f.y(r.t2), sky);
    c.rect(f.x(r.s1), f.y(r.t1), f.x(r.s2), f.y(horizon), ground);
    c.rect(f.x(r.s1), f.y(horizon - 0.6f), f.x(r.s2), f.y(horizon + 0.6f), WHITE);
    const float glyph_h = std::min(6.0f, 10 * k * 0.6f);
    for (int deg = -90; deg <= 90; deg += 5) {
      if (deg == 0) continue;
      const float t = horizon + k * (float)deg;
      if (t < r.t1 + 1 || t > r.t2 - 1) continue;
      const float half = (deg % 10 == 0 ? 12.0f : 6.0f) * k / 0.9f * 0.6f;
      c.line(f.x(cs - half), f.y(t), f.x(cs + half), f.y(t), 1.2f * k8, WHITE);
      if (deg % 10 != 0) continue;
      const std::string n = std::to_string(std::abs(deg));
      for (float side : {-1.0f, 1.0f})
        c.text(n, f.x(cs + side * (half + 2.0f + glyph_h * 0.6f)), f.y(t - glyph_h * 0.5f), glyph_h * k8,
               0.7f * k8, WHITE);
    }
  });
}

// A bank card: its ring with marks at 10, 20, 30, 45 and 60 degrees either
// side and a pointer at the top; clear inside, where the pitch card shows.
void bank_card(sheet_art& sh, const texel_rect& r, bool glass) {
  const float cs = (r.s1 + r.s2) * 0.5f, ct = (r.t1 + r.t2) * 0.5f;
  stamp(sh, r.s1, r.t1, r.s2, r.t2, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    const float r_in = glass ? 50 : 53, r_out = glass ? 58 : 63;
    if (glass)
      c.ring(f.x(cs), f.y(ct), (r_out - 0.6f) * k8, (r_out + 0.6f) * k8, GLASS, -60, 60);
    else
      c.ring(f.x(cs), f.y(ct), r_in * k8, r_out * k8, art::col(35, 35, 40));
    const rgba ink = glass ? GLASS : WHITE;
    for (int a : {10, 20, 30, 45, 60})
      for (int side : {-1, 1}) {
        const float len = a == 30 || a == 60 ? 8.0f : 5.0f;
        const art::pt p1 = art::polar((float)(side * a), r_out - 0.5f), p2 = art::polar((float)(side * a), r_out - len);
        c.line(f.x(cs + p1.x), f.y(ct + p1.y), f.x(cs + p2.x), f.y(ct + p2.y), 1.2f * k8, ink);
      }
    c.polygon({{f.x(cs - 4), f.y(ct + r_out - 1)}, {f.x(cs + 4), f.y(ct + r_out - 1)}, {f.x(cs), f.y(ct + r_out - 7)}},
              ink);
  });
}

// The flight director's sprites: aircraft symbols with their wings on the
// centre row, single-cue symbols and bars as wide chevrons.
void director_sprites(sheet_art& sh) {
  const texel_rect& r = DIRECTOR_SPRITES;
  stamp(sh, r.s1, r.t1, r.s2, r.t2, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    // The plain symbols (round centred on row 222, glass on 180).
    for (float row : {222.0f, 180.0f}) {
      c.rect(f.x(2), f.y(row - 1.5f), f.x(28), f.y(row + 1.5f), SYMBOL);
      c.rect(f.x(49), f.y(row - 1.5f), f.x(75), f.y(row + 1.5f), SYMBOL);
      c.disc(f.x(38.5f), f.y(row), 2.2f * k8, SYMBOL);
    }
    // The single-cue symbols (rows 200..211 about 210, 169..180 about 179)
    // and command bars (212..223 about 222, 181..191 about 190).
    auto chevron = [&](float bottom, float centre, rgba col) {
      c.line(f.x(84), f.y(bottom + 2), f.x(118), f.y(centre), 2.4f * k8, col);
      c.line(f.x(118), f.y(centre), f.x(152), f.y(bottom + 2), 2.4f * k8, col);
    };
    chevron(200, 209, SYMBOL);
    chevron(169, 178, SYMBOL);
    chevron(212, 221, COMMAND);
    chevron(181, 189, COMMAND);
  });
}

void horizon_linear(sheet_art& sh) {
  pitch_card(sh, PITCH_CARD_ROUND, 0.9f, SKY, GROUND);
  pitch_card(sh, PITCH_CARD_GLASS, 1.6f, GLASS_SKY, GLASS_GROUND);
  bank_card(sh, BANK_CARD_ROUND, false);
  bank_card(sh, BANK_CARD_GLASS, true);
  director_sprites(sh);
}

// The covers: the round case with its clear face and the adjust knob at
// the lower right, the glass display's bezel; both with a fixed bank index.
void horizon_nearest(sheet_art& sh) {
  const texel_rect& r = COVER_ROUND;
  stamp(sh, r.s1, r.t1, r.s2, r.t2, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    const float cs = 254, ct = 430;
    c.disc(f.x(cs), f.y(ct), 80 * k8, art::col(45, 45, 48));
    c.ring(f.x(cs), f.y(ct), 76 * k8, 80 * k8, art::col(90, 90, 95));
    c.cut_disc(f.x(cs), f.y(ct), 63 * k8);
    c.polygon({{f.x(cs - 5), f.y(ct + 64)}, {f.x(cs + 5), f.y(ct + 64)}, {f.x(cs), f.y(ct + 55)}}, AMBER);
    pointer_knob(c, f, cs + 50, ct - 50, 9, 45, art::col(25, 25, 25));
  });
  const texel_rect& g = COVER_GLASS;
  stamp(sh, g.s1, g.t1, g.s2, g.t2, 0, [&](art::canvas& c, float s0, float t0, float k8) {
    const frame f{s0, t0, k8};
    const float cs = 406, ct = 449;
    c.rect(f.x(g.s1), f.y(g.t1), f.x(g.s2), f.y(g.t2), art::col(20, 20, 22));
    c.cut_rect(f.x(cs - 60), f.y(ct - 60), f.x(cs + 60), f.y(ct + 60));
    c.polygon({{f.x(cs - 4), f.y(ct + 60)}, {f.x(cs + 4), f.y(ct + 60)}, {f.x(cs), f.y(ct + 53)}}, GLASS);
  });
}

// The shadow the round case casts on its face: bright (dark once drawn)
// toward the rim, black (clear) in the middle. Written texel by texel.
void horizon_blend(sheet_art& sh) {
  const texel_rect& r = HORIZON_SHADOW;
  for (int t = (int)r.t1; t < (int)r.t2; t++)
    for (int s = (int)r.s1; s < (int)r.s2; s++) {
      // The face's units: 4 texels each way, its centre at (256, 256).
      const float x = ((float)s + 0.5f - 256) / 4, y = ((float)t + 0.5f - 256) / 4;
      const float v = std::clamp((std::hypot(x, y) - 44) / 20, 0.0f, 1.0f) * 0.8f;
      if (v > 0) sh.at(s, t) = {v, v, v, 1};
    }
}

// ---- deviation scales ---------------------------------------------------------------------

// The glass localizer scale (173, across) and glideslope scale (174, up):
// a centre bar and hollow dots one and two dots out, 11 and 17 texels a
// dot as the pointers move over them at scale 1.
void deviation_scales(sheet_art& sh) {
  for (int type : {173, 174}) {
    const sprite p = sprite_of(type, 0);
    const bool across = type == 173;
    const float pitch = across ? 11.0f : 17.0f;
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      if (across)
        c.rect(f.x(p.s - 0.75f), f.y(p.t - 5), f.x(p.s + 0.75f), f.y(p.t + 5), GLASS);
      else
        c.rect(f.x(p.s - 5), f.y(p.t - 0.75f), f.x(p.s + 5), f.y(p.t + 0.75f), GLASS);
      for (int k : {-2, -1, 1, 2}) {
        const float d = pitch * (float)k;
        const float s = across ? p.s + d : p.s, t = across ? p.t : p.t + d;
        c.ring(f.x(s), f.y(t), 2.0f * f.k, 3.2f * f.k, GLASS);
      }
    });
  }
}

// ---- avionics heads -------------------------------------------------------------------------

// A lit push button filling sprite p: a dark rim, the glass, a dark legend.
void lit_button(sheet_art& sh, const sprite& p, const char* text, rgba glass, float h) {
  cell(sh, p, [&](art::canvas& c, const frame& f) {
    c.rect(f.x(p.s - p.ds + 1), f.y(p.t - p.dt + 1), f.x(p.s + p.ds - 1), f.y(p.t + p.dt - 1), art::col(35, 35, 35));
    c.rect(f.x(p.s - p.ds + 2), f.y(p.t - p.dt + 2), f.x(p.s + p.ds - 2), f.y(p.t + p.dt - 2), glass);
    if (text) legend(c, f, text, p.s, p.t, h, art::col(25, 20, 10));
  });
}

// The radios', transponders', DME heads' and autopilot's sprites. They
// are painted on a sheet of their own and laid under what the sheet
// already holds: where a cell of theirs touches a glyph or another
// instrument's sprite, that art stays as it was.
void avionics_sprites_nearest(sheet_art& base) {
  sheet_art sh;
  const rgba lamp_glass = art::col(255, 214, 120), dark = art::col(30, 30, 30);
  // The audio panels' buttons, lit, in the order of their states.
  static const char* const audio[8] = {"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2", "DME", "MKR"};
  for (int type : {211, 212})
    for (int st = 0; st < 8; st++) lit_button(sh, sprite_of(type, st), audio[st], lamp_glass, 6);
  // The all-in-one heads' selector faces, by radio, and the lamp strip
  // drawn above the selected one (its cells share their lowest rows with
  // the faces' highest, which the strip's green covers).
  static const char* const radios[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
  for (int st = 0; st < 6; st++) {
    const sprite p = sprite_of(231, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(p.s - 14), f.y(p.t - 7), f.x(p.s + 14), f.y(p.t + 6), dark);
      c.rect(f.x(p.s - 13), f.y(p.t - 6), f.x(p.s + 13), f.y(p.t + 5), GREY);
      legend(c, f, radios[st], p.s, p.t - 0.5f, 6, art::col(20, 20, 20));
    });
  }
  for (int st = 10; st < 16; st++) {
    const sprite p = sprite_of(231, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(p.s - 13), f.y(p.t - 2), f.x(p.s + 13), f.y(p.t + 2), GREEN);
    });
  }
  // The GPS heads' kind lamps and the keypad head's annunciator strip.
  static const char* const kinds[4] = {"APT", "VOR", "NDB", "FIX"};
  for (int type : {232, 233})
    for (int st = 0; st < 4; st++) lit_button(sh, sprite_of(type, st), kinds[st], GREEN, 6);
  for (int st = 0; st < 4; st++) {
    const sprite p = sprite_of(234, st);
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(p.s - 14), f.y(p.t - 3.5f), f.x(p.s + 14), f.y(p.t + 3.5f), dark);
      legend(c, f, kinds[st], p.s, p.t, 5, GREEN);
    });
  }
  // The DME heads' mode-switch handle, and the unit labels beside the
  // read-outs, in the colour of each strip's digits.
  const sprite handle = sprite_of(235, 0);
  cell(sh, handle, [&](art::canvas& c, const frame& f) {
    c.rect(f.x(handle.s - 3), f.y(handle.t - 7), f.x(handle.s + 3), f.y(handle.t + 7), dark);
    c.rect(f.x(handle.s - 2), f.y(handle.t - 6), f.x(handle.s + 2), f.y(handle.t + 6), WHITE);
    c.disc(f.x(handle.s), f.y(handle.t + 4), 3.5f * f.k, GREY);
  });
  static const char* const units[5] = {nullptr, "MHz", "NM", "KT", "MIN"};
  for (int type : {235, 236})
    for (int st = 1; st <= 4; st++) {
      const sprite p = sprite_of(type, st);
      // Three letters in 16 texels blur to nothing when smoothed: those
      // are kept crisp.
      const bool three = st == 1 || st == 4;
      stamp(sh, p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt, 0, [&](art::canvas& c, float s0, float t0, float k8) {
        legend(c, frame{s0, t0, k8}, units[st], p.s, p.t, three ? 6.5f : 6.0f, type == 236 ? GREEN : WHITE);
      }, three);
    }
  // The transponders' mode knobs, OFF to TST a quarter turn round. Three
  // of the strips follow one another, each one's last cell the next one's
  // first, so those cells show the later strip's picture.
  for (int type : {241, 239, 240, 475})
    for (int mode = 0; mode < 5; mode++) {
      const sprite p = sprite_of(type, mode);
      cell(sh, p, [&](art::canvas& c, const frame& f) {
        pointer_knob(c, f, p.s, p.t, p.ds - 0.5f, -60.0f + 30.0f * (float)mode, art::col(70, 70, 70));
      });
    }
  // The reply lamp.
  lamp(sh, detail::near((REPLY_LAMP.s1 + REPLY_LAMP.s2) * 0.5f, (REPLY_LAMP.t1 + REPLY_LAMP.t2) * 0.5f,
                        (REPLY_LAMP.s2 - REPLY_LAMP.s1) * 0.5f, (REPLY_LAMP.t2 - REPLY_LAMP.t1) * 0.5f),
       AMBER, true);
  // The autopilot's engage buttons, by column, in its three styles: the
  // unlit face (state 0) and the lamp (states 1 and 2, the drawer tints
  // it armed or engaged), and the annunciator bar.
  struct column {
    int i;
    const char* text;
  };
  static const column columns[] = {{-1, "ATR"}, {0, "ASI"}, {1, "HDG"}, {2, "LCA"}, {3, "HN"}, {4, "ALT"},
                                   {5, "VVI"},  {6, "VN"},  {7, "BC"},  {8, "SYN"}, {11, "LVL"}};
  for (const column& col : columns) {
    for (int r = 0; r < 3; r++) {
      const sprite face = detail::autopilot(col.i, r, 0);
      cell(sh, face, [&](art::canvas& c, const frame& f) {
        c.rect(f.x(face.s - 14), f.y(face.t - face.dt + 1), f.x(face.s + 14), f.y(face.t + face.dt - 1), dark);
        c.rect(f.x(face.s - 13), f.y(face.t - face.dt + 2), f.x(face.s + 13), f.y(face.t + face.dt - 2),
               art::col(70, 70, 72));
        legend(c, f, col.text, face.s, face.t, 6, WHITE);
      });
      // The upper style's lamp is a bar above the button; the others light
      // the button's own legend and a strip along its top edge.
      const sprite lit = detail::autopilot(col.i, r, 1);
      cell(sh, lit, [&](art::canvas& c, const frame& f) {
        const float b = lit.t - lit.dt + 1, t = lit.t + lit.dt - 1;
        if (r == 2) {
          c.rect(f.x(lit.s - 13), f.y(b), f.x(lit.s + 13), f.y(t), WHITE);
          return;
        }
        c.rect(f.x(lit.s - 14), f.y(b), f.x(lit.s + 14), f.y(t), dark);
        c.rect(f.x(lit.s - 13), f.y(t - 2.5f), f.x(lit.s + 13), f.y(t - 1), WHITE);
        legend(c, f, col.text, lit.s, lit.t - 1, 6, WHITE);
      });
    }
    const sprite bar = detail::autopilot(col.i, 3, 1);
    cell(sh, bar, [&](art::canvas& c, const frame& f) {
      c.rect(f.x(bar.s - 14), f.y(bar.t - 3.5f), f.x(bar.s + 14), f.y(bar.t + 3.5f), dark);
      legend(c, f, col.text, bar.s, bar.t, 5, GREEN);
    });
  }
  for (size_t k = 0; k < base.px.size(); k++)
    if (base.px[k].a <= 0 && sh.px[k].a > 0) base.px[k] = sh.px[k];
}

// ---- engine and systems display -----------------------------------------------------------

// The page buttons' lit face, one for all five pages (the button's own
// image carries its legend): laid under what the sheet already holds.
void ecam_sprites_nearest(sheet_art& base) {
  sheet_art sh;
  lit_button(sh, sprite_of(206, 0), nullptr, art::col(150, 235, 170), 0);
  for (size_t k = 0; k < base.px.size(); k++)
    if (base.px[k].a <= 0 && sh.px[k].a > 0) base.px[k] = sh.px[k];
}
// ---- the moving map -------------------------------------------------------------------------

// Lays `sh` under `base`: texels the base already paints keep their art.
void lay_under(sheet_art& base, const sheet_art& sh) {
  for (size_t k = 0; k < base.px.size(); k++)
    if (base.px[k].a <= 0 && sh.px[k].a > 0) base.px[k] = sh.px[k];
}

// A map symbol in white filling cell r; paint gets the cell's centre.
template <class F>
void map_symbol(sheet_art& sh, const texel_rect& r, F paint) {
  stamp(sh, r.s1, r.t1, r.s2, r.t2, 0, [&](art::canvas& c, float a0, float b0, float k8) {
    paint(c, frame{a0, b0, k8}, (r.s1 + r.s2) * 0.5f, (r.t1 + r.t2) * 0.5f);
  });
}

// The layer buttons' lamp, the track box and the NDB, VOR, fix and airport
// symbols of the moving map.
void map_sprites_nearest(sheet_art& base) {
  sheet_art sh;
  lamp(sh, sprite_of(192, 0), GREEN, true);
  const sprite box = sprite_of(185, 1);
  cell(sh, box, [&](art::canvas& c, const frame& f) {
    c.rect(f.x(box.s - box.ds + 1), f.y(box.t - box.dt + 1), f.x(box.s + box.ds - 1), f.y(box.t + box.dt - 1), WHITE);
    c.rect(f.x(box.s - box.ds + 2), f.y(box.t - box.dt + 2), f.x(box.s + box.ds - 2), f.y(box.t + box.dt - 2),
           art::col(10, 10, 10));
  });
  // NDB: a ring of dots about a centre dot.
  map_symbol(sh, MAP_NDB, [&](art::canvas& c, const frame& f, float s, float t) {
    for (int k = 0; k < 8; k++) {
      const art::pt p = art::polar(45.0f * (float)k, 5.0f);
      c.disc(f.x(s + p.x), f.y(t + p.y), 0.9f * f.k, WHITE);
    }
    c.disc(f.x(s), f.y(t), 1.5f * f.k, WHITE);
  });
  // VOR: a hexagon with a centre dot.
  map_symbol(sh, MAP_VOR, [&](art::canvas& c, const frame& f, float s, float t) {
    for (int k = 0; k < 6; k++) {
      const art::pt a = art::polar(30.0f + 60.0f * (float)k, 6.0f), b = art::polar(90.0f + 60.0f * (float)k, 6.0f);
      c.line(f.x(s + a.x), f.y(t + a.y), f.x(s + b.x), f.y(t + b.y), 1.2f * f.k, WHITE);
    }
    c.disc(f.x(s), f.y(t), 1.2f * f.k, WHITE);
  });
  // Fix: an outlined triangle.
  map_symbol(sh, MAP_FIX, [&](art::canvas& c, const frame& f, float s, float t) {
    const float pts[4][2] = {{0, 5.5f}, {5.5f, -4.5f}, {-5.5f, -4.5f}, {0, 5.5f}};
    for (int k = 0; k < 3; k++)
      c.line(f.x(s + pts[k][0]), f.y(t + pts[k][1]), f.x(s + pts[k + 1][0]), f.y(t + pts[k + 1][1]), 1.2f * f.k,
             WHITE);
  });
  // Airport: a ring crossed by a runway.
  map_symbol(sh, MAP_AIRPORT, [&](art::canvas& c, const frame& f, float s, float t) {
    c.ring(f.x(s), f.y(t), 4.0f * f.k, 5.4f * f.k, WHITE);
    c.line(f.x(s - 2), f.y(t - 6), f.x(s + 2), f.y(t + 6), 1.6f * f.k, WHITE);
  });
  lay_under(base, sh);
}

// The ship symbol of the linear sheet: a hull seen from above.
void map_sprites_linear(sheet_art& base) {
  sheet_art sh;
  map_symbol(sh, MAP_SHIP, [&](art::canvas& c, const frame& f, float s, float t) {
    c.polygon({{f.x(s), f.y(t + 6.5f)}, {f.x(s + 2.5f), f.y(t + 2)}, {f.x(s + 2.5f), f.y(t - 6)},
               {f.x(s - 2.5f), f.y(t - 6)}, {f.x(s - 2.5f), f.y(t + 2)}},
              WHITE);
  });
  lay_under(base, sh);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_legacy_sheets <run folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path run = argv[1];
  const fs::path dir = run / "Resources" / "bitmaps" / "legacy custom panels";
  std::error_code ec;
  fs::create_directories(dir, ec);
  const sheet_art nearest = nearest_sheet(), linear = linear_sheet();
  bool ok = true;
  ok &= write((dir / "panel_test_nearest.bmp").string(), to_image(nearest, false, false));
  ok &= write((dir / "panel_test_nearest_LIT.bmp").string(), to_image(nearest, true, false));
  ok &= write((dir / "panel_test_linear.bmp").string(), to_image(linear, false, false));
  ok &= write((dir / "panel_test_linear_LIT.bmp").string(), to_image(linear, true, false));
  ok &= write((dir / "panel_blend_linear.bmp").string(), to_image(blend_sheet(), false, true));
  ok &= write((dir / "panel_compass_rose.bmp").string(), to_image(rose_sheet(false), false, false));
  ok &= write((dir / "panel_HSI_rose.bmp").string(), to_image(rose_sheet(true), false, false));
  ok &= write((dir / "panel_interface_glyphs.bmp").string(), to_image(interface_glyph_sheet(), false, false));
  // The generated legacy designs bring their own nearest sheet, which is
  // what makes them load with the legacy panel.
  const char* designs[][2] = {{"General Aviation", "Trainer Four Legacy"},
                              {"Heavy Metal", "Jumbo 400 Legacy"},
                              {"Space Ships", "Winged Orbiter Legacy"}};
  for (const auto& d : designs) {
    const fs::path folder = run / "Aircraft" / d[0] / d[1];
    fs::create_directories(folder, ec);
    ok &= write((folder / (std::string(d[1]) + "_test_nearest.bmp")).string(), to_image(nearest, false, false));
  }
  return ok ? 0 : 1;
}

namespace {

// The glass flight-display elements' sprites: the bearing-source labels of
// both sides (ADF blue, VOR green, as their read-outs) and the gear
// symbols (up: a bracketed legend; down: three green wheels). Laid under what
// the sheet already holds, as the avionics sprites are.
void efis_element_sprites_nearest(sheet_art& base) {
  sheet_art sh;
  const rgba blue = art::col(80, 170, 255);
  static const char* const labels[2] = {"ADF", "VOR"};
  for (int type : {176, 177})
    for (int st = 0; st < 2; st++) {
      const sprite p = sprite_of(type, st);
      cell(sh, p, [&](art::canvas& c, const frame& f) { legend(c, f, labels[st], p.s, p.t, 6, st ? GREEN : blue); });
    }
  const sprite up = sprite_of(184, 0);
  cell(sh, up, [&](art::canvas& c, const frame& f) {
    for (float side : {-1.0f, 1.0f}) {
      c.rect(f.x(up.s + 11 * side - 1), f.y(up.t - 4), f.x(up.s + 11 * side + 1), f.y(up.t + 4), WHITE);
    }
    legend(c, f, "UP", up.s, up.t, 7, WHITE);
  });
  const sprite down = sprite_of(184, 1);
  cell(sh, down, [&](art::canvas& c, const frame& f) {
    for (int w = -1; w <= 1; w++) c.rect(f.x(down.s + 8 * w - 3), f.y(down.t - 3), f.x(down.s + 8 * w + 3), f.y(down.t + 3), GREEN);
  });
  for (size_t k = 0; k < base.px.size(); k++)
    if (base.px[k].a <= 0 && sh.px[k].a > 0) base.px[k] = sh.px[k];
}

// The angle-of-attack cue lamps: a chevron pointing down (too slow, lower
// the nose) over a ring (on speed) over a chevron pointing up (too fast).
void aoa_cue_sprites_nearest(sheet_art& base) {
  sheet_art sh;
  auto chevron = [&](const sprite& p, float tip, rgba col) {
    cell(sh, p, [&](art::canvas& c, const frame& f) {
      const float w = 2.5f * f.k;
      c.line(f.x(p.s - 10), f.y(p.t - tip), f.x(p.s), f.y(p.t + tip), w, col);
      c.line(f.x(p.s), f.y(p.t + tip), f.x(p.s + 10), f.y(p.t - tip), w, col);
    });
  };
  chevron(sprite_of(437, 0), -4, RED);
  chevron(sprite_of(437, 2), 4, AMBER);
  const sprite on = sprite_of(437, 1);
  cell(sh, on, [&](art::canvas& c, const frame& f) { c.ring(f.x(on.s), f.y(on.t), 5.0f * f.k, 8.0f * f.k, GREEN); });
  lay_under(base, sh);
}

}  // namespace
