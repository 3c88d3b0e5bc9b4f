#include "simulator/flight/fm_airfoil.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/hl_types.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_element_force.h"

namespace {

// A design's 40-byte airfoil name as five words, read once for all the
// comparisons it takes part in.
struct name_words {
  const char (&name)[40];
  uint64_t w[5];
  explicit name_words(const char (&n)[40]) : name(n) {
    static_assert(sizeof w == sizeof n);
    std::memcpy(w, n, sizeof w);
  }
};

// Two of the design's airfoil names the same, as the C string comparison
// sees them. Names that repeat another (a part of one section) are usually
// the same byte for byte, padding included: five word comparisons settle
// that; any difference, perhaps only after the names' ends, goes to the
// string comparison.
inline bool same_name(const name_words& a, const name_words& b) {
  if (((a.w[0] ^ b.w[0]) | (a.w[1] ^ b.w[1]) | (a.w[2] ^ b.w[2]) | (a.w[3] ^ b.w[3]) | (a.w[4] ^ b.w[4])) == 0)
    return true;
  return std::strncmp(a.name, b.name, 40) == 0;
}

// The cosine of a part's dihedral, kept with the dihedral's bits: it moves
// only while the part's geometry does.
struct kept_cos {
  bool valid;
  uint32_t bits;
  float cos;
};
kept_cos dihed_cos[73];

float cos_of_dihedral(int en, float dihed_deg) {
  uint32_t bits;
  std::memcpy(&bits, &dihed_deg, sizeof bits);
  kept_cos& k = dihed_cos[en];
  if (!k.valid || k.bits != bits) k = {true, bits, std::cos(dihed_deg * con.degtorad)};
  return k.cos;
}

}  // namespace

namespace fm_element {

shared_sets sets_worked_out(int en) {
  const veh_struct& v = veh[0];
  // Sideslip in the part's plane turns the span toward the flow: the
  // effective aspect ratio goes from AR to 1/AR at 90 degrees. AR and 1/AR
  // differ but at 1, where either bound is the same; a NaN makes both NaN.
  const float AR = v.AR[en];
  float ar_eff = AR;
  if (en >= 8 && en <= 43) {
    const float c = std::fabs(std::cos(flt[0].beta * cos_of_dihedral(en, v.dihednow[en]) * con.degtorad));
    const float inv = 1.0f / AR;
    const bool ar_lower = AR < inv;
    ar_eff = clampf((c - 1.0f) * (AR - inv) + AR, ar_lower ? AR : inv, ar_lower ? inv : AR);
  }
  // A propeller's or lift fan's blade element meets the air its disc's
  // momentum balance has already slowed and turned: the ring's inflow
  // carries the disc's whole induced loss, so the finite wing's induced
  // drag on top of it would count that loss twice (and most where the
  // blades are loaded hardest, at low speed). A wing's element, and a
  // rotor's, whose designs were matched with the drag, keep it.
  const bool rotor = en < 8 && (v.prop_type[en] == 3 || v.prop_type[en] == 5 || v.prop_type[en] == 7);
  const name_words R0(v.Rafl0[en]), R1(v.Rafl1[en]), T0(v.Tafl0[en]), T1(v.Tafl1[en]);
  shared_sets s{same_name(T0, R0), same_name(R1, R0), same_name(T1, T0), false, ar_eff, en >= 8 || rotor};
  s.one_section = s.t0_is_r0 && s.r1_is_r0 && s.t1_is_t0;
  if (names_pass != 0) {
    names_seen[en] = names_pass;
    names_of[en] = s;
  }
  return s;
}

}  // namespace fm_element

using namespace fm_element;

void subsonic_co_lookup(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re, int el, int bld) {
  lookup_set(alpha, cl, cd, cm, en, RT, Re, el, bld);
}

void airfoil_names_fixed(bool fixed) {
  if (!fixed) {
    names_pass = 0;
    return;
  }
  static unsigned pass = 0;
  if (++pass == 0) {  // wrapped: no stale stamp may match again
    for (unsigned& n : names_seen) n = 0;
    pass = 1;
  }
  names_pass = pass;
}

void Fco_subsonic(float trat, float drag_div, float Mach, float modcl, float modcd, float modcm, float* cl,
                  float* cd, float* cm, int en, int el, int bld) {
  subsonic_coeffs(trat, drag_div, Mach, modcl, modcd, modcm, cl, cd, cm, en, el, bld);
}

void Fco_supersonic(float trat, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd, float* cm,
                    int en, int el, int bld) {
  Mach = clampf(Mach, 1.1f, 3.0f);
  float c_l = 0.0f, c_d = 0.0f;

  // A double wedge: two panels on each side, each turning the flow by the
  // angle of attack plus or minus the wedge's half-angle.
  const float ang = std::atan(trat) * con.radtodeg;
  const float a = flt[0].alpha_el[en][el][bld];
  const float beta = std::sqrt(Mach * Mach - 1.0f);
  const float theta_deg[4] = {a - ang, a + ang, a + ang, a - ang};
  for (float t : theta_deg) {
    const float th = t * con.degtorad;
    const float Cp = 2.0f * th / beta;
    c_l += 0.5f * Cp * std::cos(th);
    c_d += 0.5f * Cp * std::sin(th);
  }
  c_d += 0.0046f;  // skin friction
  float c_m = -0.24f * c_l;

  if (en > 7) {
    c_l += modcl;
    c_d += modcd;
    c_m += modcm;
  }
  *cl = c_l;
  *cd = c_d;
  *cm = c_m;
}

float F_el_force_turned(float sd, float cdir, float modcl, float modcd, float modcm, float* lift, float* drag,
                        float* momt, int en, int el, int bld) {
  return element_force(sd, cdir, modcl, modcd, modcm, lift, drag, momt, en, el, bld);
}

float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt, int en, int el,
                 int bld) {
  return element_force_at(modcl, modcd, modcm, lift, drag, momt, en, el, bld);
}
