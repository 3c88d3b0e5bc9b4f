// The element force's chain (the table lookup, the subsonic coefficients
// and the force), inline for the wing-element and blade-element passes that
// run it for every element of every sub-step: a call for each element costs
// its arguments, its spills and its results through memory. The named
// functions of fm_airfoil.h wrap the same chain for their other callers.
#pragma once

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_airfoil.h"
#include "simulator/flight/fm_dump.h"

namespace fm_element {

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The table row (fractional) of an angle: whole degrees below -20 and above
// +20, tenths in between. The top is 719 so that the upper neighbour of the
// row stays inside the table; +180 therefore reads the 179-degree row.
inline float table_position(float r) {
  if (r < -20.0f) return clampf(r + 180.0f, 0.0f, 160.0f);
  if (r < 20.0f) return clampf(160.0f + (r + 20.0f) * 10.0f, 160.0f, 560.0f);
  return clampf(560.0f + (r - 20.0f), 560.0f, 719.0f);
}

// Root and tip values blended at the element's span position.
inline float span_blend(float root, float tip, int el, int els) {
  if (els == 0) return 0.5f * (root + tip);
  return root + ((float)el + 0.5f) * (tip - root) / (float)els;
}

struct coeffs {
  float cl, cd, cm;
};

// Sets 0 and 1 of one section blended by the element's Reynolds number
// (millions): equal set numbers give the mean, outside the range the nearer
// set alone.
inline coeffs reynolds_blend(const coeffs& s0, const coeffs& s1, float re0, float re1, float re) {
  if (re0 == re1)
    return {0.5f * (s0.cl + s1.cl), 0.5f * (s0.cd + s1.cd), 0.5f * (s0.cm + s1.cm)};
  float use = re;
  if (use < re0)
    use = re0;
  else if (use > re1)
    use = re1;
  const float k = (use - re0) / (re1 - re0);
  return {s0.cl + k * (s1.cl - s0.cl), s0.cd + k * (s1.cd - s0.cd), s0.cm + k * (s1.cm - s0.cm)};
}

// What is the same for every element of a part in one sub-step: which of
// its four airfoil sets repeat another, and its aspect ratio in the
// sideslip; worked out once a part and sub-step while the sub-step holds
// the design and the sideslip fixed, outside it at every call.
struct shared_sets {
  bool t0_is_r0, r1_is_r0, t1_is_t0;
  bool one_section;  // all four sets the same: nothing to blend
  float ar_eff;  // the aspect ratio the sideslip leaves (wing-type parts)
  bool induced;  // whether the section takes the finite wing's induced drag
};
inline unsigned names_pass = 0;  // 0: the names may change between calls
inline unsigned names_seen[73];
inline shared_sets names_of[73];

// Works the part's shared sets out (and stamps them while the pass holds).
shared_sets sets_worked_out(int en);

// Read from the part's stamp while the pass holds (every element asks).
inline shared_sets sets_shared(int en) {
  if (names_pass != 0 && names_seen[en] == names_pass) return names_of[en];
  return sets_worked_out(en);
}

[[gnu::always_inline]] inline void lookup_set(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re,
                                              int el, int bld) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const airfoil_struct& a = v.afl[en];

  float slat_effect = 1.0f;
  const bool slat = v.slat[en][el] != 0;
  if (slat) slat_effect = 1.0f + f.slat_rat * (v.slat_effect[en] - 1.0f);

  // A section without lift slope has no zero-lift angle to speak of.
  const float clM = a.clM[RT][Re];
  const float al_zero_l = (std::fabs(clM) < 1e-6f) ? 0.0f : -a.clB[RT][Re] / clM;

  const float ra = al_zero_l + f.Q_centroid_MULT[en][bld] * v.al_D_al0[en] * (alpha - al_zero_l) / slat_effect;
  // The reduction fades out from 20 to 90 degrees of angle of attack.
  const float faded = (std::fabs(alpha) - 20.0f) * (alpha - ra) / 70.0f + ra;
  // Plain comparisons for the bounds: where either angle is NaN the faded
  // angle is NaN too and falls to the zero row below whatever the bounds.
  const bool alpha_lower = alpha < ra;
  float r = clampf(faded, alpha_lower ? alpha : ra, alpha_lower ? ra : alpha);
  // A non-finite angle reads the zero-angle row rather than an index far
  // outside the table.
  if (!std::isfinite(r)) r = 0.0f;

  const float pos = table_position(r);
  const int lo = (int)pos;
  const int hi = lo + 1;
  const float lo_ratio = (float)hi - pos;
  const float hi_ratio = 1.0f - lo_ratio;

  *cl = a.cl[RT][Re][lo] * lo_ratio + a.cl[RT][Re][hi] * hi_ratio;
  *cd = a.cd[RT][Re][lo] * lo_ratio + a.cd[RT][Re][hi] * hi_ratio;
  *cm = a.cm[RT][Re][lo] * lo_ratio + a.cm[RT][Re][hi] * hi_ratio;
  if (*cd < 0.0f) *cd = 0.0f;
  if (slat) *cl *= slat_effect;
  // A propeller blade's section past its stall keeps more of its lift the
  // nearer the hub it turns: the spinning boundary layer is flung outward
  // and the flow stays on, by 3 (c/r)^2 of the lift the stall took (Snel's
  // stall delay). At rest the blade of a fixed-pitch propeller runs
  // stalled; without the delay its torque falls there and the engine turns
  // faster standing than at the climb speed. Rotors and lift fans keep the
  // section's own stall, their designs matched to it.
  if (en < 8) {
    const int pt = v.prop_type[en];
    const float lin = clM * (r - al_zero_l);
    if (pt != 3 && pt != 5 && pt != 6 && pt != 7 && lin > *cl && *cl > 0.0f) {
      const float radius = ((float)el + 0.5f) * v.element_len[en];
      const float cr = radius > 0.0f ? v.mac[en][el] / radius : 0.0f;
      *cl += fminf(3.0f * cr * cr, 1.0f) * (lin - *cl);
    }
  }

  f.stalled[en] = (v.alpha_max[en] * slat_effect < r) ? 1 : 0;
}

// `part`, where the caller has them, are the part's shared sets for this
// pass (sets_shared(en)), read once for all its elements.
[[gnu::always_inline]] inline void subsonic_coeffs(float, float drag_div, float Mach, float modcl, float modcd,
                                                   float modcm, float* cl, float* cd, float* cm, int en, int el,
                                                   int bld, const shared_sets* part = nullptr) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const airfoil_struct& a = v.afl[en];

  // A wing's wave drag below takes the element's own Mach number; the
  // compressibility factor stops at 0.85, where it would grow without end.
  const float mach_el = clampf(Mach, 0.0f, 1.0f);
  Mach = clampf(Mach, 0.0f, 0.85f);

  // The four sets; a set named like one already read is copied, not read.
  const float alpha = f.alpha_el[en][el][bld];
  shared_sets worked_out;
  if (!part) {
    worked_out = sets_shared(en);
    part = &worked_out;
  }
  const shared_sets& shared = *part;
  const int els = v.els[en];
  float c_l, c_d, c_m;
  coeffs R0;
  lookup_set(alpha, &R0.cl, &R0.cd, &R0.cm, en, 0, 0, el, bld);
  if (shared.one_section && els > 0) {
    // Blending a set with itself gives it back, a zero turned positive.
    c_l = R0.cl + 0.0f;
    c_d = R0.cd + 0.0f;
    c_m = R0.cm + 0.0f;
  } else {
    coeffs T0, R1, T1;
    if (shared.t0_is_r0)
      T0 = R0;
    else
      subsonic_co_lookup(alpha, &T0.cl, &T0.cd, &T0.cm, en, 1, 0, el, bld);
    if (shared.r1_is_r0)
      R1 = R0;
    else
      subsonic_co_lookup(alpha, &R1.cl, &R1.cd, &R1.cm, en, 0, 1, el, bld);
    if (shared.t1_is_t0)
      T1 = T0;
    else
      subsonic_co_lookup(alpha, &T1.cl, &T1.cd, &T1.cm, en, 1, 1, el, bld);

    const float Re_meg = con.lcl_r_met * f.v_el[en][el][bld] * v.mac[en][el] / con.planet_mu_air / 1000000.0f;
    const coeffs R = reynolds_blend(R0, R1, a.re_num[0][0], a.re_num[0][1], Re_meg);
    const coeffs T = reynolds_blend(T0, T1, a.re_num[1][0], a.re_num[1][1], Re_meg);

    c_l = span_blend(R.cl, T.cl, el, els);
    c_d = span_blend(R.cd, T.cd, el, els);
    c_m = span_blend(R.cm, T.cm, el, els);
  }

  c_l += modcl;
  c_d += modcd;
  c_m += modcm;
  if (c_d < 0.0f) c_d = 0.0f;

  if (c_l > 0.0f) c_l *= f.CL_grndeffect[en];

  const float machfac = 1.0f / std::sqrt(1.0f - Mach * Mach);
  c_l *= machfac;
  c_m *= machfac;

  const float ar_eff = shared.ar_eff;
  const float Qm = f.Q_centroid_MULT[en][bld];
  const float q = clampf(Qm, 0.5f, 2.0f);
  if (shared.induced) c_d += f.CD_grndeffect[en] * c_l * c_l / (con.pi * v.e[en] * ar_eff * q);

  c_l = v.cl_D_cl0[en] * Qm * c_l;
  c_m = v.cm_D_cm0[en] * Qm * c_m;

  // The drag rise: at the drag-divergence Mach number the section's drag
  // grows by a tenth for each tenth of Mach (what divergence means), and
  // beyond it steeply, with the fourth power of the Mach number above the
  // critical one 0.108 below it. A rise that starts flat at divergence, as
  // the square of the excess alone does, lets a transport pass its
  // divergence Mach number by a tenth on the thrust of its cruise. The
  // blades of propellers and rotors, whose designs were matched to their
  // engines with the square alone, keep it, as does a section that names
  // no divergence Mach number.
  const bool blade = en < 8 || !(drag_div > 0.0f);
  const float m_rise = blade ? Mach : mach_el;
  const float Md = drag_div - 0.2f * std::fabs(c_l);
  if (m_rise > Md) c_d += 2.5f * (m_rise - Md) * (m_rise - Md);
  const float Mcrit = Md - 0.108f;
  if (!blade && m_rise > Mcrit) {
    const float x = m_rise - Mcrit;
    c_d += 20.0f * x * x * x * x;
  }

  c_m -= 0.25f * v.delta_fac[en] * c_l;

  const float ice = (en < 8) ? f.prop_ice : f.frame_ice;
  if (ice > 0.0f) {
    c_l = c_l / (1.0f + 0.5f * ice);
    c_d = c_d * (1.0f + 4.0f * ice);
  }

  if (mnw.cyc_out) {
    cyc_txt("   FINAL LOCAL-VELOCITY COEFFICIENTS: cl=");
    cyc_num(c_l, 10, 5);
    cyc_txt(", cd=");
    cyc_num(c_d, 10, 5);
    cyc_txt(", cm=");
    cyc_num(c_m, 10, 5);
    cyc_txt(".\n");
  }

  if (c_d < 0.0f) c_d = 0.0f;
  *cl = c_l;
  *cd = c_d;
  *cm = c_m;
}

[[gnu::always_inline]] inline float element_force(float sd, float cdir, float modcl, float modcd, float modcm,
                                                 float* lift, float* drag, float* momt, int en, int el, int bld,
                                                 const shared_sets* part = nullptr) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const airfoil_struct& a = v.afl[en];

  const float vel = f.v_el[en][el][bld];
  const float mach_el = vel / con.lcl_a;
  const int els = v.els[en];

  // Below Mach 1 the thickness does not count; above it the drag
  // divergence does not.
  float cl, cd, cm;
  if (mach_el < 1.0f)
    subsonic_coeffs(0.0f, span_blend(a.mach_div[0], a.mach_div[1], el, els), mach_el, modcl, modcd, modcm, &cl,
                    &cd, &cm, en, el, bld, part);
  else
    Fco_supersonic(span_blend(a.t_rat[0], a.t_rat[1], el, els), mach_el, modcl, modcd, modcm, &cl, &cd, &cm, en, el,
                   bld);

  // Back from the element's local flow to its reference flow.
  const float new_cl = cl * cdir + cd * sd;
  const float new_cd = cd * cdir - cl * sd;

  const float s = v.s[en][el];
  const float svvrhoD2 = s * vel * vel * con.lcl_r_met * 0.5f;
  *lift = new_cl * svvrhoD2;
  *drag = new_cd * svvrhoD2;
  *momt = cm * svvrhoD2 * v.mac[en][el];

  if (mnw.cyc_out) {
    // One line of coeff*S*V*V*rho/2; the moment's carries the chord too.
    auto force_line = [&](const char* head, float coeff, float force, const float* chord) {
      cyc_txt(head);
      cyc_num(coeff, 10, 5);
      cyc_txt("* ");
      cyc_num(s, 8, 3);
      cyc_txt("* sqr(");
      cyc_num(vel, 7, 2);
      cyc_txt(") * ");
      cyc_num(con.lcl_r_met, 7, 4);
      if (chord) {
        cyc_txt(" / 2 * ");
        cyc_num(*chord, 7, 2);
        cyc_txt("=");
      } else {
        cyc_txt(" / 2          =");
      }
      cyc_num(force, 10, 2);
      cyc_txt(chord ? " N-m.\n\n" : " N.\n");
    };
    cyc_txt("   force=coeff*S*V*V*rho/2\n");
    force_line("   lift=", new_cl, *lift, nullptr);
    force_line("   drag=", new_cd, *drag, nullptr);
    force_line("   momt=", cm, *momt, &v.mac[en][el]);
  }
  return cl;
}

// The element's force with its flow turn taken from flt.del_dir.
[[gnu::always_inline]] inline float element_force_at(float modcl, float modcd, float modcm, float* lift, float* drag,
                                                     float* momt, int en, int el, int bld,
                                                     const shared_sets* part = nullptr) {
  const float d = flt[0].del_dir[en][el][bld] * con.degtorad;
  return element_force(std::sin(d), std::cos(d), modcl, modcd, modcm, lift, drag, momt, en, el, bld, part);
}

}  // namespace fm_element
