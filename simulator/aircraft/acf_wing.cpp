// Wing build-up: element lengths and stall angles, wing-joining, spans,
// sweeps, aspect and taper ratios, the delta-wing factor, Oswald efficiency,
// biplane interference and the finite-wing corrections of every lifting part.
#include <cmath>
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/ret_e_table.h"

namespace {

constexpr float ax_aspec[5] = {1, 5, 10, 25, 60};
constexpr float ax_washo[3] = {0, 2, 5};
constexpr float ax_sweep[6] = {-40, -25, 0, 25, 40, 70};
constexpr float ax_taper[8] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 1.0f};
static_assert(RET_E_COUNT == 5 * 3 * 6 * 8, "one value per corner of the four axes");

// The upper index is the first from 1 on whose axis value reaches v, at most
// the last; the fraction between the two is kept within 0..1.
struct bracket {
  int lo, hi;
  float frac;
};
bracket find_bracket(const float* axis, int n, float v) {
  int hi = 1;
  while (hi < n - 1 && !(axis[hi] >= v)) hi++;
  bracket b{hi - 1, hi, 0.0f};
  b.frac = fltlim((v - axis[b.lo]) / (axis[b.hi] - axis[b.lo]), 0.0f, 1.0f);
  if (std::isnan(b.frac)) b.frac = 0.0f;
  return b;
}

float table_at(int a, int w, int s, int t) { return ret_e_table[((a * 3 + w) * 6 + s) * 8 + t]; }

float mix(float lo, float hi, float frac) { return lo + (hi - lo) * frac; }

bool present(int p, int en) { return have_this_part(p, en, 6) && veh[p].els[en] >= 1; }

float base(int p, int en, float el, char axis) { return get_el_base_loc(p, en, el, axis); }

// asin of a ratio whose divisor may be zero or whose value may stray past
// 1 by rounding: a zero divisor gives 0 and a note; the argument is clamped.
float asin_deg(int p, float num, float den, const char* what) {
  float arg = 0.0f;
  if (den != 0.0f) {
    arg = num / den;
  } else if (num != 0.0f) {
    acf_note(p, what);
  }
  if (arg > 1.0f || arg < -1.0f) {
    if (std::fabs(arg) > 1.0001f) acf_note(p, what);
    arg = fltlim(arg, -1.0f, 1.0f);
  }
  return std::asin(arg) * con.radtodeg;
}

// The fuselage's width where a near-horizontal surface's root meets it:
// the widest of body 44's stations between the root's leading and
// trailing edges whose section reaches the root's height (within a tenth
// of the chord). 0 where the root lies clear of the fuselage (a T-tail on
// its fin, a wing on pylons).
float fuselage_width_at(int p, float y_root, float z_root, float c_root) {
  const veh_struct& v = veh[p];
  if (!have_this_part(p, 44, 6)) return 0.0f;
  const int ns = f_body_s_DIM(p, 44, 0), nr = f_body_r_DIM(44, 0);
  const float le = z_root - 0.25f * c_root, te = z_root + 0.75f * c_root, reach = 0.1f * c_root;
  float width = 0.0f;
  for (int s = 0; s < ns; s++) {
    const float z = v.body_Z[44][s][0] + v.Zarm[44];
    if (z < le || z > te) continue;
    float half = 0.0f, lo = 1e9f, hi = -1e9f;
    for (int r = 0; r < nr; r++) {
      half = fltmax2(half, std::fabs(v.body_X[44][s][r] + v.Xarm[44]));
      const float y = v.body_Y[44][s][r] + v.Yarm[44];
      lo = fltmin2(lo, y);
      hi = fltmax2(hi, y);
    }
    if (y_root >= lo - reach && y_root <= hi + reach) width = fltmax2(width, 2.0f * half);
  }
  return width;
}

// The share of the profile drag that grows with the square of the lift
// over the span, in the span efficiency's terms.
constexpr float kViscousLiftDrag = 0.38f;

// A section's least drag between -10 and +10 degrees, root set at the low
// Reynolds number (the table the wing's elements read first).
float least_drag(const airfoil_struct& a) {
  float cd = 1e9f;
  for (int i = 260; i <= 460; i++) cd = fltmin2(cd, a.cd[0][0][i]);
  return cd < 1e8f ? cd : 0.0f;
}

}  // namespace

float ret_e(float aspec, float washo, float sweep, float taper) {
  const bracket ba = find_bracket(ax_aspec, 5, aspec);
  const bracket bw = find_bracket(ax_washo, 3, washo);
  const bracket bs = find_bracket(ax_sweep, 6, sweep);
  const bracket bt = find_bracket(ax_taper, 8, taper);
  float by_aspec[2];
  for (int ia = 0; ia < 2; ia++) {
    const int a = ia ? ba.hi : ba.lo;
    float by_washo[2];
    for (int iw = 0; iw < 2; iw++) {
      const int w = iw ? bw.hi : bw.lo;
      float by_sweep[2];
      for (int is = 0; is < 2; is++) {
        const int s = is ? bs.hi : bs.lo;
        by_sweep[is] = mix(table_at(a, w, s, bt.lo), table_at(a, w, s, bt.hi), bt.frac);
      }
      by_washo[iw] = mix(by_sweep[0], by_sweep[1], bs.frac);
    }
    by_aspec[ia] = mix(by_washo[0], by_washo[1], bw.frac);
  }
  return mix(by_aspec[0], by_aspec[1], ba.frac);
}

void acf_build_wings(int p) {
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  FILE* out = (p == 0) ? cyc : nullptr;

  // Element set-up of every present part first: joining reads the others.
  for (int en = 0; en <= 43; en++) {
    if (!present(p, en)) continue;
    v.element_len[en] = v.semilen_SEG[en] / (float)v.els[en];
    const airfoil_struct& a = v.afl[en];
    v.alpha_max[en] = 0.25f * (a.almax[0][0] + a.almax[0][1] + a.almax[1][0] + a.almax[1][1]);
    v.sweepnow[en] = v.sweep1[en];
    v.dihednow[en] = v.dihed1[en];
    f.sin_act_sweep[en] = std::sin(v.sweepnow[en] * con.degtorad);
    f.cos_act_sweep[en] = std::cos(v.sweepnow[en] * con.degtorad);
    f.sin_act_dihed[en] = std::sin(v.dihednow[en] * con.degtorad);
    f.cos_act_dihed[en] = std::cos(v.dihednow[en] * con.degtorad);
  }

  int wing_parts = 0;
  for (int sen = 8; sen <= 27; sen++)
    if (present(p, sen)) wing_parts++;

  for (int en = 0; en <= 43; en++) {
    if (!present(p, en)) continue;
    const int els = v.els[en];
    const airfoil_struct& a = v.afl[en];
    const char* name = acf_part_name(en);

    if (out) {
      std::fprintf(out, "Finite-Wing & Element Build-Up for %s:\n", name);
      const char* label[4] = {"   root lo Re", "   root hi Re", "   tip  lo Re", "   tip  hi Re"};
      const char* foil[4] = {v.Rafl0[en], v.Rafl1[en], v.Tafl0[en], v.Tafl1[en]};
      for (int k = 0; k < 4; k++) {
        const int rt = k / 2, re = k % 2;
        std::fprintf(out, "%s: alphamax=%7.2f deg, trat=%7.4f, Re=%7.4f meg for %.40s.\n", label[k],
                     a.almax[rt][re], a.t_rat[rt], a.re_num[rt][re], foil[k]);
      }
      for (int k = 0; k < els; k++)
        std::fprintf(out, "   Element #%2d: S=%8.3f sqr mtrs, MAC=%7.2f mtrs, incidence=%7.2f deg.\n",
                     k + 1, v.s[en][k], v.mac[en][k], v.incidence[en][k]);
    }

    float x_root = base(p, en, 0, 'X'), y_root = base(p, en, 0, 'Y'), z_root = base(p, en, 0, 'Z');
    float x_tip = base(p, en, (float)els, 'X'), y_tip = base(p, en, (float)els, 'Y'),
          z_tip = base(p, en, (float)els, 'Z');
    float c_root = v.Croot[en], c_tip = v.Ctip[en];
    float inc_root = v.incidence[en][0], inc_tip = v.incidence[en][els - 1];

    if (en >= 8 && en <= 27) {
      // One pass per wing part, so a chain of parts joins end to end.
      for (int pass = 0; pass < wing_parts; pass++) {
        for (int sen = 8; sen <= 27; sen++) {
          if (sen == en || !present(p, sen)) continue;
          const float se = (float)v.els[sen];
          const float lim_r = 0.1f * c_root;
          if (std::fabs(x_root - base(p, sen, se, 'X')) < lim_r &&
              std::fabs(y_root - base(p, sen, se, 'Y')) < lim_r &&
              std::fabs(z_root - base(p, sen, se, 'Z')) < lim_r) {
            x_root = base(p, sen, 0, 'X');
            y_root = base(p, sen, 0, 'Y');
            z_root = base(p, sen, 0, 'Z');
            c_root = v.Croot[sen];
            inc_root = v.incidence[sen][0];
            if (out)
              std::fprintf(out, "   NOTE! I AM JOINING %s TO %s TO FORM ONE CONTINUOUS WING!\n", name,
                           acf_part_name(sen));
          }
          const float lim_t = 0.1f * c_tip;
          if (std::fabs(x_tip - base(p, sen, 0, 'X')) < lim_t &&
              std::fabs(y_tip - base(p, sen, 0, 'Y')) < lim_t &&
              std::fabs(z_tip - base(p, sen, 0, 'Z')) < lim_t) {
            x_tip = base(p, sen, se, 'X');
            y_tip = base(p, sen, se, 'Y');
            z_tip = base(p, sen, se, 'Z');
            c_tip = v.Ctip[sen];
            inc_tip = v.incidence[sen][v.els[sen] - 1];
            if (out)
              std::fprintf(out, "   NOTE! I AM JOINING %s TO %s TO FORM ONE CONTINUOUS WING!\n", name,
                           acf_part_name(sen));
          }
        }
      }
    }

    // A near-horizontal surface is measured from the aircraft's centreline.
    if (std::fabs(v.dihed1[en]) < 45.0f) x_root = 0.0f;

    v.semilen_JND[en] = pythag(x_root - x_tip, y_root - y_tip, z_root - z_tip);
    const float le_root = z_root - 0.25f * c_root, le_tip = z_tip - 0.25f * c_tip;
    const float span_00_mac = pythag(x_root - x_tip, y_root - y_tip, le_root - le_tip);
    const float sweep_25_mac = asin_deg(p, z_tip - z_root, v.semilen_JND[en], "zero joined span: sweep 0");
    const float sweep_00_mac = asin_deg(p, le_tip - le_root, span_00_mac, "zero leading-edge span: sweep 0");

    v.TR[en] = c_tip / c_root;
    float ar = 2.0f * v.semilen_JND[en] / ((c_root + c_tip) * 0.5f);
    if (!(ar > 0.5f)) ar = 0.5f;
    v.AR[en] = ar;

    const float fAR = fltlim(1.0f - (v.AR[en] - 0.5f) / 9.5f, 0.0f, 1.0f);
    const float fsweep = fltlim(sweep_00_mac / 65.0f, 0.0f, 1.0f);
    const float fTR = fltlim(1.0f - v.TR[en], 0.0f, 1.0f);
    v.delta_fac[en] = fAR * fsweep * fTR;

    const float washout = (en < 8) ? 0.0f : inc_root - inc_tip;
    v.e[en] = ret_e(v.AR[en], washout, sweep_25_mac, c_tip / c_root);
    // The planform's efficiency is the ideal of a lone wing; the span's
    // loading falls short of it where a fuselage crosses the root of a
    // near-horizontal surface, carrying less lift than the wing it
    // replaces: the efficiency loses 2 (d/b)^2, d the fuselage's width
    // there and b the span.
    if (en >= 8 && std::fabs(v.dihed1[en]) < 45.0f && v.semilen_JND[en] > 0.0f) {
      const float db = fuselage_width_at(p, y_root, z_root, c_root) / (2.0f * v.semilen_JND[en]);
      v.e[en] *= fltmax2(1.0f - 2.0f * db * db, 0.5f);
    }

    if (en >= 8 && en <= 27) {
      for (int sen = 8; sen <= 27; sen++) {
        if (sen == en || !present(p, sen)) continue;
        const float S1 = v.semilen_SEG[en], S2 = v.semilen_SEG[sen];
        const float C1 = v.Ctip[en], C2 = v.Ctip[sen];
        const float dX = std::fabs(v.Xarm[en] - v.Xarm[sen]);
        const float dY = std::fabs(v.Yarm[en] - v.Yarm[sen]);
        const float dZ = std::fabs(v.Zarm[en] - v.Zarm[sen]);
        const float dS = std::fabs(S1 - S2);
        const bool pair = std::fabs(v.dihed1[en]) < 45.0f && std::fabs(v.dihed1[sen]) < 45.0f &&
                          std::fabs(v.dihed1[en] - v.dihed1[sen]) < 10.0f && dX < C1 && dX < C2 &&
                          dS < 2.0f * C1 && dS < 2.0f * C2 && dY > 0.1f * C1 && dY > 0.1f * C2 &&
                          dY < 2.0f * C1 && dY < 2.0f * C2 && dX < dY && dZ < dY;
        if (!pair) continue;
        const float gap = dY, avspan = S1 + S2;
        const float g = gap / avspan;
        const float sigma = 0.9962f - 4.896f * g + 17.98f * g * g - 37.8f * g * g * g + 31.0f * g * g * g * g;
        float mu = S1 / S2;
        if (mu > 1.0f) mu = 1.0f / mu;
        const float e_bi = 2.0f * mu * mu / (1.0f + 2.0f * sigma * mu + mu * mu);
        v.e[en] = (e_bi > 0.5f) ? e_bi : 0.5f;
        if (out)
          std::fprintf(out,
                       "   Applying biplane interference factor to Oswalds Efficiency! between %s and %s\n",
                       name, acf_part_name(sen));
      }
    }

    if (en < 8 && v.is_ducted[en] != 0) {
      v.e[en] = 1.0f;
      v.AR[en] *= 10.0f;
    }

    // The lift slope follows the span's loading. The drag that grows with
    // the lift is more than the loading's alone: the profile drag grows
    // with the lift over the span too, and 1/e gains 0.38 cd0 pi AR (the
    // standard estimate from the geometry), cd0 the section's least drag
    // (a strut-braced wing's carries its struts' and gear's). A
    // sailplane's clean laminar wing keeps near its loading's efficiency,
    // a braced trainer's falls well below.
    const float e_loading = v.e[en];
    if (en >= 8) {
      const float cd0 = least_drag(v.afl[en]);
      if (cd0 > 0.0f) v.e[en] = 1.0f / (1.0f / e_loading + kViscousLiftDrag * cd0 * con.pi * v.AR[en]);
    }
    // 18/pi per radian: a section lift slope of 0.1 per degree.
    const float ls_D_ls0 = 1.0f / (1.0f + (18.0f / con.pi) / (con.pi * e_loading * v.AR[en]));
    v.cl_D_cl0[en] = (1.0f + std::sqrt(1.0f + 8.0f * ls_D_ls0)) / 4.0f;
    v.al_D_al0[en] = ls_D_ls0 / v.cl_D_cl0[en];
    const float cs = std::cos(sweep_25_mac * con.degtorad);
    v.cm_D_cm0[en] = v.AR[en] * cs * cs / (v.AR[en] + 2.0f * cs);
    v.alpha_max[en] = v.alpha_max[en] / v.al_D_al0[en];

    if (out) {
      const char* why_len =
          " mtrs. (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
      const char* why_rat =
          ".      (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
      std::fprintf(out, "   After any wing-joining, our semi-length        is %8.2f%s", v.semilen_JND[en], why_len);
      std::fprintf(out, "   After any wing-joining, our root chord         is %8.2f%s", c_root, why_len);
      std::fprintf(out, "   After any wing-joining, our tip chord          is %8.2f%s", c_tip, why_len);
      std::fprintf(out,
                   "   After any wing-joining, our leading-edge sweep is %8.2f deg.  (for purposes of "
                   "                       Delta-Wing factor determination only)\n",
                   sweep_00_mac);
      std::fprintf(out,
                   "   After any wing-joining, our mean aero    sweep is %8.2f deg.  (for purposes of "
                   "Oswalds Efficiency                       determination only)\n",
                   sweep_25_mac);
      std::fprintf(out, "   After any wing-joining, our aspect ratio       is %8.2f%s", v.AR[en], why_rat);
      std::fprintf(out, "   After any wing-joining, our taper ratio        is %8.2f%s", c_tip / c_root, why_rat);
      std::fprintf(out, "   After any wing-joining, our washout            is %8.2f%s", washout, why_rat);
      std::fprintf(out,
                   "   Oswalds efficiency is therefore %7.4f, for lift-slope reduction to %4.2f%% of the "
                   "2-D value.\n",
                   v.e[en], 100.0f * ls_D_ls0);
      std::fprintf(out, "   We will accomplish this by:\n");
      std::fprintf(out,
                   "      using coefficient data at an angle of attack that is %4.2f%% of actual (stall "
                   "alpha=%7.2f deg),\n",
                   100.0f * v.al_D_al0[en], v.alpha_max[en]);
      std::fprintf(out, "      and reducing airfoil lift coefficients to            %4.2f%% of their 2-D value.\n",
                   100.0f * v.cl_D_cl0[en]);
      std::fprintf(out, "      Based on AR and sweep, cm change is to               %4.2f%% of the 2-D value.\n",
                   100.0f * v.cm_D_cm0[en]);
      std::fprintf(out,
                   "      Based on AR and TR, aerodynamic center is moved      %4.2f%% of the way from the "
                   "the 25%% chord to the 50%% chord.\n\n",
                   100.0f * v.delta_fac[en]);
    }
  }
}
