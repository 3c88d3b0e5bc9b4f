// Body areas, centroids and inertia: a streamlined body given as a stack of
// cross-section rings, measured on the right half of each ring (the body is
// mirror-symmetric about its own centre plane).
#include <cmath>
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"

const char* acf_part_name(int part) {
  if (part < 0 || 820 + part >= (int)(sizeof(stl.text) / sizeof(stl.text[0]))) return "";
  return stl.text[820 + part].c_str();
}

void acf_note(int p, const char* what) {
  if (!xer) return;
  std::fprintf(xer, "Aircraft %d (%.500s): %s\n", p, veh[p].name, what);
  std::fflush(xer);
}

void get_MI_S_body(int p, int en, int is_wpn, float x, float y, float z, float* s_frn, float* s_sid,
                   float* s_top, float* x_aero, float* y_aero, float* z_aero, float* swet_tot,
                   float* Jxx_unitmass, float* Jyy_unitmass, float* Jzz_unitmass) {
  const veh_struct& v = veh[p];
  // The arrays hold 20 stations of 18 points, whatever a caller's part asks.
  const int S = intlim(f_body_s_DIM(p, en, is_wpn), 0, 20);
  const int h = intlim(f_body_r_DIM(en, is_wpn), 0, 18) / 2;
  const int b = intlim(en, 0, 72);
  const auto& X = v.body_X[b];
  const auto& Y = v.body_Y[b];
  const auto& Z = v.body_Z[b];

  // Ring, side and top areas, station by station.
  for (int s = 1; s < S; s++) {
    float section_frontal_area = 0.0f;
    for (int r = 1; r < h; r++) {
      const float dxs1 = X[s - 1][r] - X[s - 1][r - 1], dxs2 = X[s][r] - X[s][r - 1];
      const float dys1 = Y[s - 1][r - 1] - Y[s - 1][r], dys2 = Y[s][r - 1] - Y[s][r];
      const float zs1 = (Z[s - 1][r] + Z[s - 1][r - 1]) * 0.5f, zs2 = (Z[s][r] + Z[s][r - 1]) * 0.5f;
      const float xave = (X[s][r - 1] + X[s][r]) * 0.5f;
      section_frontal_area += 2.0f * xave * dys2;
      const float side = (zs2 - zs1) * (dys1 + dys2) * 0.5f;
      if (side > 0.0f) *s_sid += side;
      *s_top += std::fabs((zs2 - zs1) * (dxs1 + dxs2) * 0.5f);
    }
    if (section_frontal_area > *s_frn) *s_frn = section_frontal_area;
  }

  // The wetted surface: two triangles per quadrilateral, each counted twice
  // (its mirror image on the other half) through the cross product's length.
  float sum_a = 0.0f, sum_ya = 0.0f, sum_za = 0.0f;
  for (int tri = 0; tri < 2; tri++) {
    for (int s = 0; s + 1 < S; s++) {
      for (int r = 0; r + 1 < h; r++) {
        const int s2 = tri ? s + 1 : s, r2 = tri ? r : r + 1;
        const float p1[3] = {X[s][r], Y[s][r], Z[s][r]};
        const float p2[3] = {X[s2][r2], Y[s2][r2], Z[s2][r2]};
        const float p3[3] = {X[s + 1][r + 1], Y[s + 1][r + 1], Z[s + 1][r + 1]};
        const float a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
        const float c[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
        const float area = pythag(a[1] * c[2] - a[2] * c[1], a[2] * c[0] - a[0] * c[2], a[0] * c[1] - a[1] * c[0]);
        const float cx = (p1[0] + p2[0] + p3[0]) / 3.0f + x;
        const float cy = (p1[1] + p2[1] + p3[1]) / 3.0f + y;
        const float cz = (p1[2] + p2[2] + p3[2]) / 3.0f + z;
        *swet_tot += area;
        sum_a += area;
        sum_ya += cy * area;
        sum_za += cz * area;
        *Jxx_unitmass += (cy * cy + cz * cz) * area;
        *Jyy_unitmass += (cx * cx + cz * cz) * area;
        *Jzz_unitmass += (cx * cx + cy * cy) * area;
      }
    }
  }

  *x_aero = x;
  if (sum_a > 0.0f) {
    *y_aero = sum_ya / sum_a;
    *z_aero = sum_za / sum_a;
  } else {
    // A body without wetted area has no centroid of its own.
    *y_aero = y;
    *z_aero = z;
    if (!is_wpn) acf_note(p, "a body without wetted area: centroid at its reference point");
  }

  if (p == 0 && !is_wpn && cyc) {
    const char* name = acf_part_name(en);
    std::fprintf(cyc, "The frontal area of the %s is %8.3f square meters.\n", name, *s_frn);
    std::fprintf(cyc, "The side    area of the %s is %8.3f square meters.\n", name, *s_sid);
    std::fprintf(cyc, "The top     area of the %s is %8.3f square meters.\n", name, *s_top);
    const char* tail = " meters from the reference point of this body.\n";
    std::fprintf(cyc, "The lateral      centroid of the %s is at %7.2f meters from the CG, which is %7.2f%s",
                 name, *x_aero, *x_aero - x, tail);
    std::fprintf(cyc, "The vertical     centroid of the %s is at %7.2f meters from the CG, which is %7.2f%s",
                 name, *y_aero, *y_aero - y, tail);
    std::fprintf(cyc, "The longitudinal centroid of the %s is at %7.2f meters from the CG, which is %7.2f%s\n",
                 name, *z_aero, *z_aero - z, tail);
  }
}
