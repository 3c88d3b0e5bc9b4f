// Airport lights: taxiway and perimeter edges, runway edges with their
// caution zone, centre lines, threshold and runway-end bars with strobes,
// touchdown zones, approach lighting with crossbars, red side rows and the
// sequenced flasher, and the visual slope indicators, laid out per runway end
// by the runway's lighting code.
#include <algorithm>
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"
#include "simulator/world/runway_geo.h"
#include "simulator/world/runways.h"

namespace {

int nint(double v) { return (int)std::lround(v); }

struct p2 {
  double x, z;
};
p2 operator+(p2 a, p2 b) { return {a.x + b.x, a.z + b.z}; }
p2 operator-(p2 a, p2 b) { return {a.x - b.x, a.z - b.z}; }
p2 operator*(double k, p2 a) { return {k * a.x, k * a.z}; }
p2 mid(p2 a, p2 b) { return 0.5 * (a + b); }
p2 xz(const float* v) { return {v[0], v[2]}; }

}  // namespace

void as_light_xyz(float x, float y, float z, int color, int apt_wrl, int rwy_geo, char endvis,
                  int can_nuke) {
  if (can_nuke && in_runway(apt_wrl, rwy_geo, 1, x, z)) return;
  vec_rwy_geo_struct& g = vec_rwy_geo[(size_t)rwy_geo];
  const float y0 = g.vec_rwy_pol.empty() ? 0.0f : g.vec_rwy_pol[0].xyz[0][1];
  // The light stands y metres above the curved ground at the airport's
  // elevation, on the planet's radius through (x, y + y0, z): the same point
  // as going to latitude and longitude and back at that elevation, found by
  // scaling along the radius (the planet's centre is at (0, -R, 0)).
  const double R = con.planet_rad;
  const double cx = x, cy = (double)y + y0 + R, cz = z;
  const double r = std::sqrt(cx * cx + cy * cy + cz * cz);
  const double k = (r > 0.0) ? (R + (double)vec_apt[(size_t)apt_wrl].h + y) / r : 0.0;
  g.vec_apt_lit.push_back(zero_apt_lit);
  vec_apt_lit_struct& l = g.vec_apt_lit.back();
  l.xyz[0] = (float)(cx * k);
  l.xyz[1] = (float)(cy * k - R);
  l.xyz[2] = (float)(cz * k);
  l.color = color + (endvis == 0 ? 1000 : endvis == 1 ? 2000 : 0);
}

void set_up_runway_lit(int apt_wrl, int rwy_wrl, int rwy_geo) {
  if (!ren.ground_is_vis) return;
  const vec_rwy_struct& R = vec_apt[(size_t)apt_wrl].rwy[(size_t)rwy_wrl];
  const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)rwy_geo].vec_rwy_pol;
  if (pol.empty()) return;

  float f1, f2;
  runway_packed_feet(R.disp, &f1, &f2);
  const double disp = f1 * con.fttomtrs, dispR = f2 * con.fttomtrs;
  runway_packed_feet(R.blast, &f1, &f2);
  const double blas = f1 * con.fttomtrs, blasR = f2 * con.fttomtrs;
  int gls[2], rwy[2], app[2];
  code_to_lgts(gls, rwy, app, R.code);

  const double L = disp + R.len + dispR;
  const bool taxi = R.num_str[0] == 'x';
  const double spacing = (L < 100.0 && !taxi) ? 3.0 : 30.0;
  const int edgeL = intlim(nint(L / spacing), 3, 100);
  const int edgeW = intlim(nint(R.width / spacing), 3, 100);

  // The strip's own heading, meridian convergence included, so the lights
  // line up with the pavement however far the runway is from the region's
  // reference meridian.
  const double psi = ((double)R.psi_true + z_north_os(R.lat, R.lon)) * HL_DEGTORAD;
  const double s = std::sin(psi), c = std::cos(psi);
  const p2 along{s, -c};  // towards the reciprocal end
  const p2 back{-s, c};
  const p2 blasO = blas * along, blasRO = blasR * back;
  const p2 dispO = (blas + disp) * along, dispRO = (blasR + dispR) * back;

  const p2 NL = xz(pol.front().xyz[0]), NR = xz(pol.front().xyz[1]);
  const p2 FL = xz(pol.back().xyz[0]), FR = xz(pol.back().xyz[1]);
  const p2 Nc = mid(NL, NR), Fc = mid(FL, FR);

  auto put = [&](p2 p, float h, int kind, char endvis, int can_nuke) {
    as_light_xyz((float)p.x, h, (float)p.z, kind, apt_wrl, rwy_geo, endvis, can_nuke);
  };

  // Blue perimeter around the whole pavement.
  if (rwy[0] == 5 || rwy[1] == 5) {
    for (int i = 0; i <= edgeL; i++) {
      const double f = (double)i / edgeL;
      put(NL + f * (FL - NL), 1.0f, 66, 2, 1);
      put(NR + f * (FR - NR), 1.0f, 66, 2, 1);
    }
    for (int i = 0; i <= edgeW; i++) {
      const double f = (double)i / edgeW;
      put(FL + f * (FR - FL), 1.0f, 66, 2, 1);
      put(NL + f * (NR - NL), 1.0f, 66, 2, 1);
    }
  }
  if (taxi) return;

  const p2 NLe = NL + blasO, NRe = NR + blasO, FLe = FL + blasRO, FRe = FR + blasRO;
  const p2 Nce = Nc + blasO, Fce = Fc + blasRO;
  for (int e = 0; e < 2; e++) {
    const double dir = (e == 0) ? 1.0 : -1.0;
    const double se = dir * s, ce = dir * c;
    const p2 fwd{se, -ce}, right{ce, se};
    const p2 C = (e == 0) ? Nce : Fce;
    auto at = [&](p2 B, double a, double l) { return B + a * fwd + l * right; };
    const char ev = (char)e;
    // "beyond" an index: further along this end's landing run.
    auto beyond = [e](int i, int k) { return e == 0 ? i > k : i < k; };

    // Edge lights; the last 600 m ahead of the pilot amber.
    if (rwy[e] > 0) {
      const double d = (e == 0) ? std::max(L - 600.0, L / 2) : std::min(600.0, L / 2);
      const int k = (int)(edgeL * d / L);
      for (int i = 0; i <= edgeL; i++) {
        const double f = (double)i / edgeL;
        const int kind = beyond(i, k) ? 59 : 89;
        put(NLe + f * (FLe - NLe), 1.0f, kind, ev, 1);
        put(NRe + f * (FRe - NRe), 1.0f, kind, ev, 1);
      }
    }

    // Centre line: red and white alternating over the last 1000 m, red
    // over the last 500 m.
    if (rwy[e] == 3 || rwy[e] == 4) {
      const double d1 = (e == 0) ? std::max(L - 1000.0, L / 2) : std::min(1000.0, L / 2);
      const double d2 = (e == 0) ? std::max(L - 500.0, 0.75 * L) : std::min(500.0, 0.25 * L);
      const int k1 = (int)(edgeL * d1 / L), k2 = (int)(edgeL * d2 / L);
      for (int i = 1; i <= edgeL - 1; i++) {
        int kind = 87;
        if (i % 2 == 0 && beyond(i, k1)) kind = 88;
        if (beyond(i, k2)) kind = 88;
        put(Nce + ((double)i / edgeL) * (Fce - Nce), 0.5f, kind, ev, 0);
      }
    }

    // Threshold bar 6 m out in the approach, runway-end bar 2 m past the
    // other threshold line; two lights outside each edge.
    const bool app_bars = app[e] >= 1 && app[e] <= 4;
    if ((rwy[e] >= 2 && rwy[e] <= 4) || app_bars) {
      for (int i = -2; i <= 13; i++) {
        if (i >= 2 && i <= 9 && !app_bars) continue;
        const double f = i / 11.0;
        const p2 A = (NL + dispO) + f * (NR - NL) + (2.0 * dir) * back + 4.0 * back;
        const p2 B = (FL + dispRO) + f * (FR - FL) + (2.0 * dir) * back + 4.0 * along;
        put(A, 1.0f, e == 0 ? 58 : 53, ev, 0);
        put(B, 1.0f, e == 0 ? 53 : 58, ev, 0);
        if (i == -2 || i == 13) put(e == 0 ? A : B, 1.0f, 86, ev, 1);
      }
    }

    // Touchdown zone: six rows, 10 m to 510 m past the threshold line.
    if (rwy[e] == 4) {
      for (double fr : {0.26, 0.30, 0.34, 0.66, 0.70, 0.74}) {
        const p2 P1 = (NL + dispO) + fr * (NR - NL);
        const p2 P2 = (FL + dispRO) + fr * (FR - FL);
        const double q0 = (e == 0) ? L / 2 - 510.0 : -L / 2 + 10.0;
        for (int n = 0; n <= 25; n++) {
          const double q = q0 + 20.0 * n;
          put(P1 + ((L / 2 - q) / L) * (P2 - P1), 0.5f, 87, ev, 0);
        }
      }
    }

    // Approach lights, from the runway's edge out into the approach.
    if (app[e] > 0 && app[e] != 5) {
      const int N = (app[e] < 3) ? 20 : 40;
      for (int i = 0; i <= N; i++)
        for (double l : {-2.5, 2.5}) put(at(C, -(25.0 + 25.0 * i), l), 2.0f, 90, ev, 1);
      for (int j = -4; j <= 5; j++)
        if (j != 0 && j != 1) put(at(C, -300.0, -2.5 + 5.0 * j), 2.0f, 90, ev, 1);
      if (app[e] == 6 || app[e] == 7) {
        for (int i = 24; i <= N; i++)
          for (double l : {-7.5, 7.5}) put(at(C, -(25.0 + 25.0 * i), l), 2.0f, 90, ev, 1);
        for (int j : {-2, -1, 2, 3}) put(at(C, -150.0, -2.5 + 5.0 * j), 2.0f, 90, ev, 1);
        for (int j = -4; j <= 5; j++)
          if (j != 0 && j != 1) put(at(C, -450.0, -2.5 + 5.0 * j), 2.0f, 90, ev, 1);
        for (double a : {-600.0, -750.0})
          for (int j = -8; j <= 9; j++)
            if (j < -3 || j > 4) put(at(C, a, -2.5 + 5.0 * j), 2.0f, 90, ev, 1);
      }
    }
    if (app[e] == 4 || app[e] == 7)
      for (int i = 0; i <= 10; i++)
        for (double l : {-17.5, -12.5, 12.5, 17.5}) put(at(C, -(25.0 + 25.0 * i), l), 2.0f, 53, ev, 1);

    // Slope indicators beside this end's threshold line, on the pilot's left.
    const p2 base = (e == 0) ? NL + dispO : FR + dispRO;
    struct unit {
      double a, l;
      int kind;
    };
    static const unit two_bar[] = {{250, -20, 76}, {100, -20, 75}, {250, -18, 76}, {100, -18, 75}};
    static const unit four_unit[] = {{200, -34, 77}, {200, -26, 78}, {200, -18, 79}, {200, -10, 80}};
    static const unit steep[] = {{200, -240, 86}, {200, -200, 81}, {200, -160, 82},
                                 {200, -120, 83}, {200, -80, 84},  {200, -40, 86}};
    auto place = [&](const unit* u, int n) {
      for (int k = 0; k < n; k++) put(at(base, u[k].a, u[k].l), 2.0f, u[k].kind, ev, 1);
    };
    if (gls[e] == 1) place(two_bar, 4);
    if (gls[e] == 2) place(four_unit, 4);
    if (gls[e] == 3) place(steep, 6);

    // The sequenced flasher's first light.
    if (app[e] >= 1 && app[e] <= 7) put(at(C, app[e] == 5 ? -500.0 : -1000.0, 0.0), 2.0f, 85, ev, 1);
  }
}
