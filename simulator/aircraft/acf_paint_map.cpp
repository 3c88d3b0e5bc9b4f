// Paint mapping: where each surface point of an aircraft lies in its paint
// sheets, and each point of a carried weapon in the weapon's own bitmap.
// Every existing paint depends on these rules and constants.
#include <algorithm>
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/aircraft/acf_geo.h"

namespace {

// The rectangle of every part in its sheet. Pairs, sets of pylons, blades
// and nacelles share one rectangle: they are painted alike.
paint_rect layout_of(int en) {
  if (en < 0) return {0, 0, 0, 0};
  if (en <= 7) return {16, 0, 261, 389};
  if (en <= 9) return {774, 1024, 0, 393};
  if (en <= 11) return {522, 772, 0, 259};
  if (en <= 13) return {522, 646, 261, 393};
  if (en <= 15) return {648, 772, 261, 393};
  if (en <= 17) return {774, 1024, 522, 772};
  if (en == 18) return {18, 268, 0, 259};
  if (en == 19) return {18, 268, 261, 520};
  if (en <= 27) {
    const int k = en - 20;
    return {k == 0 ? 0 : 128 * k - 1, 128 * (k + 1), 129, 256};
  }
  if (en <= 35) return {774, 1024, 458, 520};
  if (en <= 43) return {774, 1024, 395, 456};
  if (en == 44) return {0, 772, 774, 1024};
  if (en <= 46) return {522, 772, 395, 520};
  if (en <= 52) {
    const int k = en - 45;  // 2..7: the columns of misc wings 22..27
    return {128 * k - 1, 128 * (k + 1), 0, 127};
  }
  if (en <= 60) return {774, 1024, 900, 1024};
  if (en <= 65) return {392, 520, 16, 0};
  return {0, 0, 0, 0};
}

float mean_or(float lo, float hi, float x, float a, float b) {
  return (hi != lo) ? a + (b - a) * (x - lo) / (hi - lo) : 0.5f * (a + b);
}

// Paint coordinates of one body (or weapon) grid: around the body by the
// unrolled height from the level of its mean height, along it by z (or, for
// jet nacelles and weapons, by the length of the top line).
template <class Point>
void body_mapping(int sdim, int rdim, bool by_top_line, Point pt, float (*u_out)[18], float (*w_out)[18]) {
  const int rsem = rdim / 2;
  float y_ctr = 0.0f;
  for (int s = 0; s < std::min(sdim, 12); s++)
    for (int r = 0; r < rdim; r++) y_ctr += pt(s, r, 1);
  y_ctr /= (float)(rdim * sdim);

  float lo_y = 999.0f, hi_y = -999.0f, lo_z = 9.9e9f, hi_z = -9.9e9f;
  for (int s = 0; s < sdim; s++) {
    auto Y = [&](int r) { return pt(s, r, 1); };
    auto len = [&](int r) { return pythag(pt(s, r + 1, 0) - pt(s, r, 0), Y(r + 1) - Y(r)); };
    for (int R = 0; R < rsem; R++) {
      float u = 0.0f;
      if (Y(R) > y_ctr) {
        for (int r = R; r < rsem; r++) {
          if (Y(r) > y_ctr && Y(r + 1) > y_ctr)
            u += len(r);
          else if (Y(r) >= y_ctr && y_ctr >= Y(r + 1) && Y(r) != Y(r + 1))
            u += len(r) * (Y(r) - y_ctr) / (Y(r) - Y(r + 1));
        }
      } else {
        for (int r = 0; r < R; r++) {
          if (Y(r) < y_ctr && Y(r + 1) < y_ctr)
            u -= len(r);
          else if (Y(r) >= y_ctr && y_ctr >= Y(r + 1) && Y(r) != Y(r + 1))
            u -= len(r) * (y_ctr - Y(r + 1)) / (Y(r) - Y(r + 1));
        }
      }
      if (Y(rsem) >= y_ctr) u += Y(rsem) - y_ctr;
      if (Y(0) <= y_ctr) u += Y(0) - y_ctr;
      u_out[s][R] = u;
      lo_y = std::min(lo_y, u);
      hi_y = std::max(hi_y, u);
      lo_z = std::min(lo_z, pt(s, R, 2));
      hi_z = std::max(hi_z, pt(s, R, 2));
    }
  }
  // A body without spread in height or length maps to the rectangle's middle.
  for (int s = 0; s < sdim; s++) {
    for (int R = 0; R < rsem; R++) u_out[s][R] = mean_or(lo_y, hi_y, u_out[s][R], 0.0f, 1.0f);
    for (int R = rsem; R < rdim; R++) u_out[s][R] = u_out[s][rdim - 1 - R];
  }
  float line_tot = 0.0f;
  for (int s = 0; s + 1 < sdim; s++)
    line_tot += pythag(pt(s + 1, 0, 1) - pt(s, 0, 1), pt(s + 1, 0, 2) - pt(s, 0, 2));
  float line_now = 0.0f;
  for (int s = 0; s < sdim; s++) {
    if (s > 0) line_now += pythag(pt(s, 0, 1) - pt(s - 1, 0, 1), pt(s, 0, 2) - pt(s - 1, 0, 2));
    for (int r = 0; r < rdim; r++)
      w_out[s][r] = by_top_line ? mean_or(0.0f, line_tot, line_now, 0.0f, 1.0f)
                                : mean_or(lo_z, hi_z, pt(s, r, 2), 0.0f, 1.0f);
  }
}

}  // namespace

paint_rect paint_layout(int en) { return layout_of(en); }

int paint_height(int en) { return ((en >= 20 && en <= 27) || (en >= 47 && en <= 52)) ? 256 : 1024; }

void geo_paint_mapping(int p) {
  const veh_struct& v = veh[p];
  acf_geo_struct& g = geo[p];
  static float u[20][18], w[20][18];
  for (int en = 0; en <= 72; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const paint_rect L = layout_of(en);
    const float H = (float)paint_height(en);
    const int sdim = geo_sdim(p, en), rdim = geo_rdim(en);
    if (sdim <= 0 || rdim <= 0) continue;
    if (en < 44) {
      const float els = (float)intlim(v.els[en], 0, 10);
      const float zr = get_el_base_loc(p, en, 0.0f, 'Z'), zt = get_el_base_loc(p, en, els, 'Z');
      const float z_lo = std::min(zt - 0.25f * v.Ctip[en], zr - 0.25f * v.Croot[en]);
      const float z_hi = std::max(zt + 0.75f * v.Ctip[en], zr + 0.75f * v.Croot[en]);
      const float semi = v.semilen_SEG[en];
      for (int s = 0; s < sdim; s++) {
        const int e = (s + 1) / 2;  // stations 2k - 1 and 2k lie at span position k
        const float t =
            interp(0.0f, (float)L.t1 / H, semi, (float)L.t2 / H, (float)e * 2.0f / (float)sdim * semi, 1);
        for (int r = 0; r < rdim; r++) {
          float sc = interp(z_lo, (float)L.s1 / 1024.0f, z_hi, (float)L.s2 / 1024.0f, g.a_xyz[en][s][r][2], 1);
          // A fin's second side lies 252 columns to the right of its first.
          if ((en == 18 || en == 19) && r >= 7) sc += 252.0f / 1024.0f;
          g.st[en][s][r][0] = sc;
          g.st[en][s][r][1] = t;
        }
      }
      continue;
    }
    const bool jet = en >= 53 && en <= 60 && en_is_jet(p, en - 53);
    auto pt = [&](int s, int r, int a) {
      return (a == 0) ? v.body_X[en][s][r] : (a == 1) ? v.body_Y[en][s][r] : v.body_Z[en][s][r];
    };
    body_mapping(sdim, rdim, jet, pt, u, w);
    const int ts = (en >= 61) ? 1 : 0, tt = 1 - ts;
    const float second = (en == 44) ? 252.0f / H : (en >= 53 && en <= 60) ? 126.0f / H : 0.0f;
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        g.st[en][s][r][ts] = ((float)L.s1 + (float)(L.s2 - L.s1) * w[s][r]) / 1024.0f;
        g.st[en][s][r][tt] = ((float)L.t1 + (float)(L.t2 - L.t1) * u[s][r]) / H;
        if (r >= rdim / 2) g.st[en][s][r][tt] -= second;
      }
  }
  for (int k = 0; k < 24; k++) {
    if (!wpn_can_exist(p, k)) continue;
    auto pt = [&](int s, int r, int a) {
      return (a == 0) ? v.body_X[k][s][r] : (a == 1) ? v.body_Y[k][s][r] : v.body_Z[k][s][r];
    };
    body_mapping(12, 18, true, pt, u, w);
    for (int s = 0; s < 12; s++)
      for (int r = 0; r < 18; r++) {
        g.wpn_st[k][s][r][0] = 0.5078125f * w[s][r];
        g.wpn_st[k][s][r][1] = 0.515625f + 0.484375f * u[s][r] - ((r >= 9) ? 0.515625f : 0.0f);
      }
  }
}
