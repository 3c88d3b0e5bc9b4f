// The paint outlines of an aircraft's parts, drawn into a picture of its
// paint sheet: the blank templates the aircraft editor writes, the touch-up
// of an existing paint, and the generated paints of the data tree.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/aircraft/acf_geo.h"

namespace {

// The parts each sheet shows: one member of each pair or set that shares a
// rectangle. Blades are not drawn.
const std::vector<int> kSheetParts[2] = {
    {9, 11, 13, 15, 17, 18, 19, 28, 36, 44, 45, 46, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66},
    {20, 21, 22, 23, 24, 25, 26, 27, 47, 48, 49, 50, 51, 52},
};

// Template greys.
constexpr unsigned char kOutside = 100, kInside = 255, kSurface = 200, kHinge = 0, kLines = 220;

// Kinds 0 to 3 select ail1, ail2, elev and rudd; any other number means flap. Callers count k from
// 0 to 4, so a further kind needs their loop limits raised too.
bool carries_any(const veh_struct& v, int en, int e, int kind) {
  switch (kind) {
    case 0: return v.ail1[en][e] != 0;
    case 1: return v.ail2[en][e] != 0;
    case 2: return v.elev[en][e] != 0;
    case 3: return v.rudd[en][e] != 0;
    default: return v.flap[en][e] != 0;
  }
}
bool has_surface(const veh_struct& v, int en, int e) {
  for (int k = 0; k < 5; k++)
    if (carries_any(v, en, e, k)) return true;
  return false;
}

// One pixel of the picture; pixels off the picture are skipped.
struct picture {
  unsigned char* rgb;
  int h;
  void put(int i, int j, unsigned char grey) const {
    if (i < 0 || i >= 1024 || j < 0 || j >= h) return;
    // Rows follow each other without padding, 1,024 pixels of three bytes each: pixel 2 of row 1
    // starts at byte 3,078.
    unsigned char* px = rgb + ((std::size_t)j * 1024 + (std::size_t)i) * 3;
    px[0] = px[1] = px[2] = grey;
  }
};

// Goes through the part's rectangle row by row and interpolates the leading edge, hinge and
// trailing edge from the paint coordinates in g.st, which geo_paint_mapping must have filled.
void wing_outline(int p, int en, bool templ, const picture& pic) {
  const veh_struct& v = veh[p];
  const acf_geo_struct& g = geo[p];
  const paint_rect L = paint_layout(en);
  const int els = intlim(v.els[en], 0, 10);
  if (els <= 0) return;
  const float H = (float)pic.h;
  const int i0 = std::min(L.s1, L.s2), i1 = std::max(L.s1, L.s2);
  const int j0r = std::min(L.t1, L.t2), j1r = std::max(L.t1, L.t2);
  auto element = [&](int j) {
    // The limit matters at the rectangle's ends. With rows 522 to 772 and five elements, row 622
    // falls in element 2, but row 772 gives 5 and is held to 4; the neighbour rows asked for below
    // can lie outside as well.
    return intlim((int)interp((float)L.t1, 0.0f, (float)L.t2, (float)els, (float)j, 1), 0, els - 1);
  };
  for (int j = j0r; j <= j1r; j++) {
    const int e = element(j), em = element(j - 1), ep = element(j + 1);
    // Stations 2e and 2e + 1 are the two ends of element e. The cap of ten elements keeps the
    // higher one at 19 or below.
    const float* a0 = g.st[en][2 * e][0];
    const float* a1 = g.st[en][2 * e + 1][0];
    const float rj0 = (float)(int)(H * a0[1]), rj1 = (float)(int)(H * a1[1]);
    auto across = [&](int r) {
      return interp(rj0, 1024.0f * g.st[en][2 * e][r][0], rj1, 1024.0f * g.st[en][2 * e + 1][r][0], (float)j, 1);
    };
    const int le = (int)across(0) - 1;  // one pixel of margin before the leading edge
    const int hl = (int)across(5), te = (int)across(6);
    const bool surf = has_surface(v, en, e);
    bool end_row = false;
    if (e != em || e != ep)
      for (int k = 0; k < 5; k++)
        if (carries_any(v, en, e, k) && (!carries_any(v, en, em, k) || !carries_any(v, en, ep, k))) end_row = true;
    for (int i = i0; i <= i1; i++) {
      const bool inside = le <= i && i <= te + 1;
      // Later tests override earlier ones, and -1 leaves the pixel as it is. With edges at 100 and
      // 350 and a hinge at 300, a template row is white from 100, black at 300 and grey from 301
      // to 351. On an existing paint the inside keeps its colours apart from the hinge and end
      // lines.
      int grey = -1;
      if (templ && inside) grey = kInside;
      if (!templ && !inside) grey = kOutside;
      if (templ && surf && hl + 1 <= i && i <= te + 1) grey = kSurface;
      if (surf && i == hl) grey = kHinge;
      if (end_row && hl <= i && i <= te + 1) grey = kHinge;
      if (grey >= 0) pic.put(i, j, (unsigned char)grey);
    }
  }
}

void body_outline(int p, int en, bool templ, const picture& pic) {
  const acf_geo_struct& g = geo[p];
  const paint_rect L = paint_layout(en);
  const int sdim = geo_sdim(p, en), rdim = geo_rdim(en), rsem = rdim / 2;
  const float H = (float)pic.h;
  const int sides = (en <= 60) ? 2 : 1;
  const int j0r = std::min(L.t1, L.t2), j1r = std::max(L.t1, L.t2);
  for (int side = 0; side < sides; side++) {
    // The mapping places the second half of the points 252 or 126 rows lower in number. The loops
    // below use the first half, so side 0 is drawn moved by that amount and side 1 in place.
    const int shift = (side == 0 && en == 44) ? -252 : (side == 0 && en >= 53 && en <= 60) ? -126 : 0;
    for (int s = 0; s + 1 < sdim; s++) {
      for (int r = 0; r + 1 < rsem; r++) {
        const int pad = (r == 0 || r == rsem - 2) ? 1 : 0;
        const int c0 = (int)(1024.0f * g.st[en][s][0][0]), c1 = (int)(1024.0f * g.st[en][s + 1][0][0]);
        auto row = [&](int q, int i) {
          return interp(1024.0f * g.st[en][s][q][0], H * g.st[en][s][q][1], 1024.0f * g.st[en][s + 1][q][0],
                        H * g.st[en][s + 1][q][1], (float)i, 1);
        };
        for (int i = c0; i <= c1; i++) {
          // Despite the names, jhi is the smaller row number: the body's top has the larger one.
          const int jlo = (int)row(r, i - pad), jhi = (int)row(r + 1, i + pad);
          for (int j = j0r; j <= j1r; j++) {
            int grey = -1;
            if (templ && jhi <= j && j <= jlo) grey = kInside;
            // On an existing paint only the first and last strips write, each beyond its outer
            // edge; the strips between leave the picture alone.
            if (!templ && r == 0 && j > jlo) grey = kOutside;
            if (!templ && r == rsem - 2 && j < jhi) grey = kOutside;
            if (grey >= 0 && templ && (j == jhi || j == jlo || i == c0 || i == c1)) grey = kLines;
            if (grey >= 0) pic.put(i, j + shift, (unsigned char)grey);
          }
        }
      }
    }
  }
}

}  // namespace

const std::vector<int>& paint_sheet_parts(int w) { return kSheetParts[w == 0 ? 0 : 1]; }
int paint_sheet_height(int w) { return w == 0 ? 1024 : 256; }

// The split at 44 matches geo_paint_mapping, which stores coordinates differently for the two
// groups. The buffer must hold 1024 * h * 3 bytes.
void geo_draw_part_outline(int p, int en, bool templ, unsigned char* rgb, int h) {
  const picture pic{rgb, h};
  if (en < 44)
    wing_outline(p, en, templ, pic);
  else
    body_outline(p, en, templ, pic);
}

// h should be paint_sheet_height(w): rectangles are in rows of that sheet, while the paint
// coordinates are fractions multiplied by h, and another height would pull the two apart.
void geo_draw_paint_outlines(int p, int w, bool templ, unsigned char* rgb, int h) {
  for (int en : paint_sheet_parts(w))
    if (have_this_part(p, en, 6)) geo_draw_part_outline(p, en, templ, rgb, h);
}
