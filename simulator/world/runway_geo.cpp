// Runway pavement strips: one cross-section about every runway width from
// one outer edge of the paved area to the other, each naming the texture of
// the quad that follows it (blast pads, displaced-threshold arrows, threshold
// bars, designator, aiming-point and touchdown-zone marks), and the test of
// whether a ground point lies on an airport's pavement.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"
#include "simulator/world/runway_geo.h"
#include "simulator/world/runways.h"

namespace {

// Nearest whole number, halves away from zero.
int nint(double v) { return (int)std::lround(v); }

int wrap_number(int n) {
  while (n < 1) n += 36;
  while (n > 36) n -= 36;
  return n;
}

}  // namespace

void set_up_runway_geo(int apt_wrl, int rwy_wrl, int rwy_geo) {
  (void)rwy_geo;  // the record appended here is entry rwy_geo
  vec_apt_struct& A = vec_apt[apt_wrl];
  vec_rwy_struct& R = A.rwy[rwy_wrl];

  // 1. Grass and the like, water, helipads and taxiways carry no markings,
  // for every later reader too.
  if (R.surf_tex > 163 || R.num_str[0] == 'x') R.markings = 0;

  vec_rwy_geo.push_back(zero_rwy_geo);
  if (!ren.ground_is_vis) return;
  std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo.back().vec_rwy_pol;

  double clat[4], clon[4], cele[4];
  float px[4], py[4];
  runway_corners(apt_wrl, rwy_wrl, clat, clon, cele, px, py);

  float f1, f2;
  runway_packed_feet(R.disp, &f1, &f2);
  const double disp = f1 * con.fttomtrs, dispR = f2 * con.fttomtrs;
  runway_packed_feet(R.blast, &f1, &f2);
  const double blas = f1 * con.fttomtrs, blasR = f2 * con.fttomtrs;

  // 6. Segments of about one runway width, and the end features in segments.
  const double tot_len = blas + R.len + blasR;
  int smax = intmax2(1, nint(tot_len / R.width));
  int blasS = nint(smax * blas / tot_len), blasSR = nint(smax * blasR / tot_len);
  if (blas > 0 && blasS == 0) blasS = 1;
  if (blasR > 0 && blasSR == 0) blasSR = 1;
  int dispS = nint(smax * (blas + disp) / tot_len), dispSR = nint(smax * (blasR + dispR) / tot_len);
  if (disp > 0 && dispS == blasS) dispS = blasS + 1;
  if (dispR > 0 && dispSR == blasSR) dispSR = blasSR + 1;

  // 7. Runways and unpaved strips are at least three segments long.
  const bool is_runway = R.num_str[0] != 'x' && R.num_str[0] != 'H';
  const int st = R.surf_tex;
  const bool unpaved = (st >= 164 && st <= 167) || st == 170 || st == 171;
  if ((is_runway || unpaved) && smax <= 3) smax = 3;

  // 8. The designator pieces are shorter than a segment: four more elements
  // make room for them at both ends.
  const double sflt_max = smax;
  const int mk = R.markings;
  if (mk > 0) smax += 4;

  // 9. Where each mark stands.
  const int s_near = dispS;
  auto s_far = [&](int k) { return smax - dispSR - k; };
  int thr0 = -999, thr0R = -999, thr1 = -999, thr1R = -999, thr2 = -999, thr2R = -999;
  int lcrx = -999, lcrxR = -999, rnum = -999, rnumR = -999, semi = -999, semiR = -999;
  int fdmk = -999, fdmkR = -999;
  int tdz[5] = {-999, -999, -999, -999, -999}, tdzR[5] = {-999, -999, -999, -999, -999};
  if (mk == 1) {
    thr0 = s_near;
    thr0R = s_far(1);
  } else if (mk == 2 || (mk == 3 && R.width <= 50.0f)) {
    thr1 = s_near;
    thr1R = s_far(1);
  } else if (mk == 3) {
    thr2 = s_near;
    thr2R = s_far(1);
  }
  if (mk >= 1) {
    lcrx = s_near + 1;
    lcrxR = s_far(2);
    rnum = s_near + 2;
    rnumR = s_far(3);
    // Visual markings have no piece beyond the number, but the half-length
    // step stays (as plain pavement) so the strip ends on the far corners.
    semi = s_near + 3;
    semiR = s_far(4);
  }
  if (mk >= 2) {
    fdmk = s_near + 6;
    fdmkR = s_far(7);
  }
  if (mk == 3)
    for (int k = 0; k < 5; k++) {
      tdz[k] = s_near + 4 + 2 * k;
      tdzR[k] = s_far(5 + 2 * k);
    }

  // 10. The numbers at both ends.
  const int num = wrap_number(10 * chr_to_int(R.num_str[0]) + chr_to_int(R.num_str[1]));
  const int numR = wrap_number(num + 18);

  // 11.-13. The elements, on the curved surface at the airport's elevation.
  const int os = (st == 163) ? 1 : 0;
  pol.reserve((size_t)smax + 1);
  double sflt = 0.0;
  for (int s = 0; s <= smax; s++) {
    pol.push_back(zero_rwy_pol);
    vec_rwy_pol_struct& e = pol.back();
    const double f = sflt / sflt_max;
    for (int c = 0; c < 2; c++) {
      const double lat = clat[c] + f * (clat[c + 2] - clat[c]);
      const double lon = clon[c] + f * (clon[c + 2] - clon[c]);
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, A.h);
      e.xyz[c][0] = (float)x;
      e.xyz[c][1] = (float)y;
      e.xyz[c][2] = (float)z;
    }
    if (s == rnum || s == rnumR || s == lcrx || s == lcrxR)
      sflt += 0.25;
    else if (s == semi || s == semiR)
      sflt += 0.5;
    else
      sflt += 1.0;

    int tex = 0;
    if (st == 162 || st == 163)
      tex = st - 6;
    else if (st == 154 || st == 155 || (st >= 164 && st <= 171) || st == 177)
      tex = st;
    if (st >= 164 && st <= 167 && (s == 0 || s == smax - 1)) tex = st + 8;

    if (mk >= 1) {
      const char letter = R.num_str[2];
      auto is = [s](const int* v, int n) {
        for (int k = 0; k < n; k++)
          if (v[k] == s) return true;
        return false;
      };
      if (s < blasS || s >= smax - blasSR)
        tex = 50 + os;
      else if (s < dispS || s >= smax - dispSR)
        tex = 54 + os;
      else if (s == thr0 || s == thr0R)
        tex = 58 + os;
      else if (s == thr1 || s == thr1R)
        tex = 60 + os;
      else if (s == thr2 || s == thr2R)
        tex = 62 + os;
      else if (s == lcrx && (letter == 'L' || letter == 'C' || letter == 'R' || letter == 'x'))
        tex = (letter == 'L' ? 64 : letter == 'C' ? 66 : letter == 'R' ? 68 : 70) + os;
      else if (s == lcrxR && (letter == 'L' || letter == 'C' || letter == 'R' || letter == 'x'))
        tex = (letter == 'L' ? 68 : letter == 'C' ? 66 : letter == 'R' ? 64 : 70) + os;
      else if (s == rnum)
        tex = 70 + os + 2 * num;
      else if (s == rnumR)
        tex = 70 + os + 2 * numR;
      else if ((s == semi || s == semiR) && mk >= 2)
        tex = 144 + os;
      else if (s == fdmk || s == fdmkR)
        tex = 146 + os;
      else if (s == tdz[0] || s == tdzR[0])
        tex = 152 + os;
      else if (is(tdz + 1, 2) || is(tdzR + 1, 2))
        tex = 150 + os;
      else if (is(tdz + 3, 2) || is(tdzR + 3, 2))
        tex = 148 + os;
      else
        tex = 162 + os;
    }
    e.tex = tex;
  }

  // 14. Each displaced area starts with its outer piece beside the blast pad
  // or the edge and ends with the arrow head beside the threshold bars.
  if (mk >= 1) {
    const int half = smax / 2;
    const int arrows = 54 + os, head = 56 + os, outer = 52 + os, pad = 50 + os;
    for (int s = 0; s <= smax; s++) {
      if (pol[s].tex != arrows) continue;
      int t = arrows;
      if (s == 0) t = outer;
      if (s == smax) t = outer;
      if (s > 0 && s < half && pol[s - 1].tex == pad) t = outer;
      if (s > half && s < smax && pol[s + 1].tex == pad) t = outer;
      if (s < half && pol[s + 1].tex != arrows && pol[s + 1].tex != head) t = head;
      if (s > half && pol[s - 1].tex != arrows && pol[s - 1].tex != head) t = head;
      pol[s].tex = t;
    }
  }
}

int in_runway(int apt_wrl, int r_geo_skip, int clear_tways_too, float x, float z) {
  // Runs on the region's finishing worker too: it only reads the records.
  if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) return 0;
  for (const vec_rwy_struct& r : vec_apt[apt_wrl].rwy) {
    if (r.num_str[0] == 'x' && !clear_tways_too) continue;
    if (r.geo_ind == r_geo_skip) continue;
    if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) continue;
    const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol;
    if (pol.empty()) continue;
    // Clockwise seen from above: far left, far right, near right, near left.
    const float* p[4] = {pol.back().xyz[0], pol.back().xyz[1], pol.front().xyz[1], pol.front().xyz[0]};
    // Far from the outline's box the edge tests cannot pass.
    float x_lo = p[0][0], x_hi = p[0][0], z_lo = p[0][2], z_hi = p[0][2];
    for (int k = 1; k < 4; k++) {
      x_lo = fltmin2(x_lo, p[k][0]), x_hi = fltmax2(x_hi, p[k][0]);
      z_lo = fltmin2(z_lo, p[k][2]), z_hi = fltmax2(z_hi, p[k][2]);
    }
    if (x < x_lo - 6.0f || x > x_hi + 6.0f || z < z_lo - 6.0f || z > z_hi + 6.0f) continue;
    bool in = true;
    for (int k = 0; k < 4 && in; k++) {
      const float* a = p[k];
      const float* b = p[(k + 1) % 4];
      in = inside_cw_reg(a[0], a[2], b[0], b[2], x, z, 5.0f) != 0;
    }
    if (in) return 1;
  }
  return 0;
}

void runway_packed_feet(float packed, float* own_ft, float* other_ft) {
  *own_ft = *other_ft = 0.0f;
  const double v = packed;
  if (!std::isfinite(v) || v <= 0.0) return;
  // The four decimals are the other end's feet: 1200.03 is 1200 and 300.
  // Rounding the whole value to ten thousandths first keeps a float's
  // 0.0499999 from reading as 499 and 99.99996 from reading as 99 and 10000.
  const long long total = std::llround(v * 10000.0);
  *own_ft = (float)(total / 10000);
  *other_ft = (float)(total % 10000);
}

void runway_corners(int apt_wrl, int rwy_wrl, double* corner_lat, double* corner_lon,
                    double* corner_ele, float* pix_x, float* pix_y) {
  const vec_apt_struct& A = vec_apt[apt_wrl];
  const vec_rwy_struct& R = A.rwy[rwy_wrl];
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, R.lat, R.lon, A.h);
  const double psi = ((double)z_north_os(R.lat, R.lon) + (double)R.psi_true) * HL_DEGTORAD;
  const double sp = std::sin(psi), cp = std::cos(psi);
  float blas_ft, blasR_ft;
  runway_packed_feet(R.blast, &blas_ft, &blasR_ft);
  const double w = 0.5 * R.width;
  const double l1 = (double)blas_ft * con.fttomtrs + 0.5 * R.len;
  const double l2 = (double)blasR_ft * con.fttomtrs + 0.5 * R.len;
  // across, along (along positive towards the runway's own end)
  const double off[4][2] = {{-w, l1}, {w, l1}, {-w, -l2}, {w, -l2}};
  for (int k = 0; k < 4; k++) {
    const double a = off[k][0], b = off[k][1];
    // The corner stays on the centre's tangent plane.
    const double x = X + a * cp - b * sp;
    const double z = Z + b * cp + a * sp;
    xdob_latlonel_with_xyz(&corner_lat[k], &corner_lon[k], &corner_ele[k], x, Y, z);
    pix_x[k] = (float)((x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix);
    pix_y[k] = (float)(mnw.map_y1_pix - (z - mnw.map_os_z) * mnw.map_pix_per_meter);
  }
}
