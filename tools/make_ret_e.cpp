// Writes the Oswald-efficiency table of the wing build-up as a C++ header:
// 720 values e[aspect ratio][washout][sweep][taper ratio] on the axes
//   aspect ratio 1, 5, 10, 25, 60; washout 0, 2, 5 deg;
//   sweep -40, -25, 0, 25, 40, 70 deg; taper ratio 0 ... 1.0 (8 columns),
// each with three decimals, from one smooth fit.
//
// The fit works on the span-efficiency deficit x = 1 - e:
//   x = x0(A, l) + g(A) * (u_w dW(l) + u_s+ dS+(l) + u_s- dS-(l) + u_w u_s- P)
//       - K u_w b_s(s) b_l(l) h(A)
// - x0(A, l) is the deficit of the untwisted, unswept wing, tabulated from
//   lifting-line results for each aspect ratio (the rows below).
// - dW, dS+ and dS- are the changes of deficit at aspect ratio 10 for 5 deg
//   of washout, 40 deg of sweep back and 40 deg of sweep forward, per taper
//   ratio (again lifting-line rows). They are scaled linearly with washout
//   (u_w = w/5) and sweep (u_s = |s|/40); beyond 40 deg of sweep back only
//   the losses keep growing, the gains stay at their 40 deg value.
// - g(A) = 2r/(1+r), r = (A/10)^2.2: the twist and sweep effects fade on
//   stubby wings and level off on very slender ones (g(10) = 1).
// - P = 0.03: washout and forward sweep both unload the tip, so together
//   they overshoot and lose efficiency.
// - The last term: washout and moderate sweep back compensate each other,
//   giving the near-elliptic loading at 10:1, 5 deg washout, 25 deg sweep and
//   taper 0.7; b_s = (s/25)^2 exp(1 - (s/25)^2) for s > 0 (else 0),
//   b_l = exp(-((l - 0.7)/0.22)^2), h = exp(-(ln(A/10)/0.5)^2), K = 0.065.
// The deficit is then kept positive with a soft floor (softplus, 0.0003 wide)
// and, above 0.27 (beyond every tabulated row), eased towards an asymptote
// chosen so that the poorest corner (60, 5, -40, 0) reads exactly 0.505.
// Every tabulated row comes out as tabulated; the tool checks that, the range
// 0.505 to 1.000 and the places of the extremes, and fails otherwise.
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NA = 5, NW = 3, NS = 6, NT = 8;
constexpr double ax_A[NA] = {1, 5, 10, 25, 60};
constexpr double ax_W[NW] = {0, 2, 5};
constexpr double ax_S[NS] = {-40, -25, 0, 25, 40, 70};
constexpr double ax_T[NT] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.7, 1.0};

// Efficiency of the plain wing (washout 0, sweep 0) per aspect ratio.
constexpr double row_plain[NA][NT] = {
    {0.972, 0.982, 0.983, 0.983, 0.983, 0.983, 0.983, 0.983},
    {0.911, 0.968, 0.984, 0.991, 0.994, 0.994, 0.993, 0.986},
    {0.864, 0.947, 0.978, 0.991, 0.996, 0.995, 0.986, 0.964},
    {0.805, 0.908, 0.958, 0.978, 0.982, 0.975, 0.947, 0.893},
    {0.766, 0.878, 0.935, 0.954, 0.951, 0.934, 0.882, 0.801}};
// Aspect ratio 10: washout 5, sweep 40 back, sweep 40 forward.
constexpr double row_wash5[NT] = {0.771, 0.850, 0.896, 0.927, 0.949, 0.965, 0.986, 0.999};
constexpr double row_back40[NT] = {0.913, 0.985, 0.995, 0.987, 0.971, 0.954, 0.916, 0.863};
constexpr double row_fwd40[NT] = {0.734, 0.825, 0.879, 0.914, 0.938, 0.953, 0.970, 0.975};

constexpr double P = 0.03, K = 0.065, WIDTH_T = 0.22, WIDTH_A = 0.5;
constexpr double FLOOR = 0.0003, EASE_FROM = 0.27;
constexpr double E_MIN = 0.505;

double g_of(double A) {
  const double r = std::pow(A / 10.0, 2.2);
  return 2.0 * r / (1.0 + r);
}

double deficit(int ia, int iw, int is, int it) {
  const double A = ax_A[ia], w = ax_W[iw], s = ax_S[is], t = ax_T[it];
  const double plain10 = 1.0 - row_plain[2][it];
  const double dW = (1.0 - row_wash5[it]) - plain10;
  const double dSb = (1.0 - row_back40[it]) - plain10;
  const double dSf = (1.0 - row_fwd40[it]) - plain10;
  const double uw = w / 5.0;
  const double ub = (s > 0 ? s : 0) / 40.0, uf = (s < 0 ? -s : 0) / 40.0;
  const double ub_in = ub < 1 ? ub : 1, ub_out = ub > 1 ? ub - 1 : 0;
  double x = 1.0 - row_plain[ia][it];
  x += g_of(A) * (uw * dW + ub_in * dSb + ub_out * (dSb > 0 ? dSb : 0) + uf * dSf + uw * uf * P);
  const double q = s / 25.0;
  const double bs = s > 0 ? q * q * std::exp(1.0 - q * q) : 0.0;
  const double bt = std::exp(-std::pow((t - 0.7) / WIDTH_T, 2));
  const double h = std::exp(-std::pow(std::log(A / 10.0) / WIDTH_A, 2));
  x -= K * uw * bs * bt * h;
  // Soft floor: a deficit never reaches zero.
  return x > 0 ? x + FLOOR * std::log1p(std::exp(-x / FLOOR)) : FLOOR * std::log1p(std::exp(x / FLOOR));
}

double ease(double x, double top) {
  if (x <= EASE_FROM) return x;
  const double span = top - EASE_FROM;
  return EASE_FROM + span * (1.0 - std::exp(-(x - EASE_FROM) / span));
}

double tab[NA][NW][NS][NT];

bool build() {
  double raw[NA][NW][NS][NT];
  for (int a = 0; a < NA; a++)
    for (int w = 0; w < NW; w++)
      for (int s = 0; s < NS; s++)
        for (int t = 0; t < NT; t++) raw[a][w][s][t] = deficit(a, w, s, t);
  // The asymptote that puts the poorest corner at exactly E_MIN.
  const double worst = raw[4][2][0][0];
  double lo = 1.0 - E_MIN + 1e-9, hi = 10.0;
  for (int k = 0; k < 200; k++) {
    const double mid = 0.5 * (lo + hi);
    (ease(worst, mid) > 1.0 - E_MIN ? hi : lo) = mid;
  }
  const double top = 0.5 * (lo + hi);
  for (int a = 0; a < NA; a++)
    for (int w = 0; w < NW; w++)
      for (int s = 0; s < NS; s++)
        for (int t = 0; t < NT; t++)
          tab[a][w][s][t] = std::round((1.0 - ease(raw[a][w][s][t], top)) * 1000.0) / 1000.0;

  bool ok = true;
  auto expect_row = [&](int a, int w, int s, const double* row) {
    for (int t = 0; t < NT; t++)
      if (std::fabs(tab[a][w][s][t] - row[t]) > 1e-9) {
        std::fprintf(stderr, "row (%g, %g, %g) taper %g: %.3f, not %.3f\n", ax_A[a], ax_W[w],
                     ax_S[s], ax_T[t], tab[a][w][s][t], row[t]);
        ok = false;
      }
  };
  for (int a = 0; a < NA; a++) expect_row(a, 0, 2, row_plain[a]);
  expect_row(2, 2, 2, row_wash5);
  expect_row(2, 0, 4, row_back40);
  expect_row(2, 0, 0, row_fwd40);
  int n_min = 0, n_max = 0;
  for (int a = 0; a < NA; a++)
    for (int w = 0; w < NW; w++)
      for (int s = 0; s < NS; s++)
        for (int t = 0; t < NT; t++) {
          const double v = tab[a][w][s][t];
          if (v < E_MIN - 1e-9 || v > 1.0 + 1e-9) ok = false;
          if (std::fabs(v - E_MIN) < 1e-9) n_min++;
          if (std::fabs(v - 1.0) < 1e-9) n_max++;
        }
  if (n_min != 1 || std::fabs(tab[4][2][0][0] - E_MIN) > 1e-9) {
    std::fprintf(stderr, "the least value is not alone at (60, 5, -40, 0)\n");
    ok = false;
  }
  if (n_max != 1 || std::fabs(tab[2][2][3][6] - 1.0) > 1e-9) {
    std::fprintf(stderr, "the greatest value is not alone at (10, 5, 25, 0.7)\n");
    ok = false;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_ret_e OUTPUT_HEADER\n");
    return 2;
  }
  if (!build()) return 1;
  FILE* f = std::fopen(argv[1], "w");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(f,
               "// Generated by tools/make_ret_e.cpp: Oswald efficiency by aspect ratio,\n"
               "// washout, sweep and taper ratio ([5][3][6][8]), taper varying fastest.\n"
               "#pragma once\n\n"
               "inline constexpr int RET_E_COUNT = %d;\n"
               "inline constexpr float ret_e_table[RET_E_COUNT] = {\n",
               NA * NW * NS * NT);
  for (int a = 0; a < NA; a++) {
    for (int w = 0; w < NW; w++) {
      for (int s = 0; s < NS; s++) {
        std::fprintf(f, "    ");
        for (int t = 0; t < NT; t++) std::fprintf(f, "%.3ff,%s", tab[a][w][s][t], t + 1 < NT ? " " : "");
        std::fprintf(f, "  // AR %g, washout %g, sweep %g\n", ax_A[a], ax_W[w], ax_S[s]);
      }
    }
  }
  std::fprintf(f, "};\n");
  return std::fclose(f) == 0 ? 0 : 1;
}
