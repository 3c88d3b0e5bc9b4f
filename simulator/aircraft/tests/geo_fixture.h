// Small designs for the geometry tests, built by hand in working units.
#pragma once

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"

namespace geo_test {

// A wing-type part in metres, root at (x, y, z), no sweep or dihedral.
inline void wing(int p, int en, float x, float y, float z, float chord, float span, int els, float t_c = 0.12f) {
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  v.part_eq[en] = 1;
  v.Xarm[en] = x;
  v.Yarm[en] = y;
  v.Zarm[en] = z;
  v.Croot[en] = v.Ctip[en] = chord;
  v.semilen_SEG[en] = span;
  v.els[en] = els;
  v.element_len[en] = span / (float)els;
  v.lat_sign[en] = (en >= 8 && en % 2 == 0 && en <= 17) ? -1.0f : 1.0f;
  v.afl[en].t_rat[0] = v.afl[en].t_rat[1] = t_c;
  f.cos_act_sweep[en] = f.cos_act_dihed[en] = 1.0f;
  f.sin_act_sweep[en] = f.sin_act_dihed[en] = 0.0f;
}

// A body of 12 rings of 18 points (radius r, length len along z): down the
// right side from the top, then up the left; the nose ring collapses to a
// point when `pointed`.
inline void body(int p, int en, float r, float len, bool pointed = false) {
  veh_struct& v = veh[p];
  v.part_eq[en] = 1;
  for (int s = 0; s < 12; s++)
    for (int k = 0; k < 18; k++) {
      const float ang = ((k <= 8) ? (float)k * 22.5f : 180.0f + (float)(k - 9) * 22.5f) * con.degtorad;
      const float rr = (pointed && s == 0) ? 0.0f : r;
      v.body_X[en][s][k] = rr * std::sin(ang);
      v.body_Y[en][s][k] = rr * std::cos(ang);
      v.body_Z[en][s][k] = len * (float)s / 11.0f;
    }
}

// The design of the paint tests: a right wing of two elements, tapered so
// that the tip's trailing edge leaves room behind it, an aileron on the
// outer element, and a round fuselage of 20 stations.
inline void template_design(int p) {
  wing(p, 9, 0.5f, 0.0f, 0.0f, 2.0f, 5.0f, 2);
  veh_struct& v = veh[p];
  v.Ctip[9] = 1.0f;
  v.ail1[9][1] = 1;
  v.ail1_elR[9] = 1.0f;
  v.ail1_elT[9] = 2.0f;
  v.ail1_cratR = v.ail1_cratT = 0.3f;
  v.part_eq[44] = 1;
  for (int s = 0; s < 20; s++)
    for (int k = 0; k < 18; k++) {
      const float ang = ((k <= 8) ? (float)k * 22.5f : 180.0f + (float)(k - 9) * 22.5f) * con.degtorad;
      v.body_X[44][s][k] = std::sin(ang);
      v.body_Y[44][s][k] = std::cos(ang);
      v.body_Z[44][s][k] = (float)s - 8.0f;
    }
}

// The middle row of element e of wing-type part en in its paint sheet (1024
// rows) and, on that row, the leading-edge, hinge and trailing-edge columns,
// interpolated along the element as the paint outlines are.
struct wing_probe {
  int row, le, hinge, te;
};
inline wing_probe element_probe(int p, int en, int e) {
  const acf_geo_struct& g = geo[p];
  const float j0 = (float)(int)(1024.0f * g.st[en][2 * e][0][1]);
  const float j1 = (float)(int)(1024.0f * g.st[en][2 * e + 1][0][1]);
  const int row = (int)(0.5f * (j0 + j1));
  auto across = [&](int r) {
    return (int)interp(j0, 1024.0f * g.st[en][2 * e][r][0], j1, 1024.0f * g.st[en][2 * e + 1][r][0], (float)row, 1);
  };
  return {row, across(0), across(5), across(6)};
}

}  // namespace geo_test
