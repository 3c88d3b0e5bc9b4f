/*
 * Finds a control surface's share of the local chord by interpolating along the span twice: once
 * for the part's own chord, once for the surface's chord between its two end stations, and then
 * dividing. It only reads the aircraft record, and as both chords come from the same root and tip
 * values, the result is the same in feet or metres.
 */
#include "simulator/aircraft/acf_controls.h"

#include "platform/hl_types.h"

namespace {

// The part's chord at span position s, extrapolated beyond root and tip.
float chord_at(const veh_struct& v, int en, float s) {
  // A part without elements has no span scale to divide by, so its mean chord stands for every
  // position.
  if (v.els[en] == 0) return 0.5f * (v.Croot[en] + v.Ctip[en]);
  return v.Croot[en] + (v.Ctip[en] - v.Croot[en]) * s / (float)v.els[en];
}

}  // namespace

float control_crat(int p, int en, float el, int control) {
  if (p < 0 || p >= ACF_COUNT || en < 0 || en >= 73) return 0.0f;
  const veh_struct& v = veh[p];
  float elR, elT, cratR, cratT;
  switch (control) {
    case 0: elR = v.ail1_elR[en], elT = v.ail1_elT[en], cratR = v.ail1_cratR, cratT = v.ail1_cratT; break;
    case 1: elR = v.ail2_elR[en], elT = v.ail2_elT[en], cratR = v.ail2_cratR, cratT = v.ail2_cratT; break;
    case 2: elR = v.spo1_elR[en], elT = v.spo1_elT[en], cratR = v.spo1_cratR, cratT = v.spo1_cratT; break;
    case 3: elR = v.spo2_elR[en], elT = v.spo2_elT[en], cratR = v.spo2_cratR, cratT = v.spo2_cratT; break;
    case 4: elR = v.yawb_elR[en], elT = v.yawb_elT[en], cratR = v.yawb_cratR, cratT = v.yawb_cratT; break;
    case 5: elR = v.elev_elR[en], elT = v.elev_elT[en], cratR = v.elev_cratR, cratT = v.elev_cratT; break;
    case 6: elR = v.rudd_elR[en], elT = v.rudd_elT[en], cratR = v.rudd_cratR, cratT = v.rudd_cratT; break;
    case 7: elR = v.flap_elR[en], elT = v.flap_elT[en], cratR = v.flap_cratR, cratT = v.flap_cratT; break;
    case 8: elR = v.sbrk_elR[en], elT = v.sbrk_elT[en], cratR = v.sbrk_cratR, cratT = v.sbrk_cratT; break;
    default: return 0.0f;
  }
  const float chord_root = chord_at(v, en, elR);
  const float chord_tip = chord_at(v, en, elT);
  const float chord_here = chord_at(v, en, el);

  const float surf_root = chord_root * cratR, surf_tip = chord_tip * cratT;
  // Chords are interpolated, not ratios. With chords 2 and 1 over 4 elements and ratios 0.2 and
  // 0.4 at stations 0 and 4, the surface is 0.4 at both ends; at el 2 that is 0.4 / 1.5 = 0.267,
  // not 0.3.
  const float surf_here =
      (elR == elT) ? 0.5f * (surf_root + surf_tip) : surf_root + (surf_tip - surf_root) * (el - elR) / (elT - elR);

  // A pointed tip has no chord to take a fraction of.
  if (chord_here == 0.0f) return 0.0f;
  return surf_here / chord_here;
}
