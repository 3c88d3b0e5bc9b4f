/*
 * Clamps the throttle, propeller speed and mixture requests of the user's aircraft, maps one lever
 * to throttle and propeller mode and back, and turns power or thrust into fuel flow. The propeller
 * mode ties these together: it picks the throttle limit, the lever segment to read back and
 * whether negative power burns fuel. A caller changing both must therefore set the mode before the
 * throttle.
 */
#include "simulator/flight/engine_controls.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

void set_thro(int en, float val) {
  const float lim = flt[0].CONT_prop_mode[en] == 3 ? veh[0].throt_max_REV : veh[0].throt_max_FWD;
  flt[0].CONT_thro_ref[en] = val < 0.0f ? 0.0f : (val > lim ? lim : val);
}

void set_prop(int en, float val) {
  const veh_struct& v = veh[0];
  flt[0].CONT_prop_rsc[en] =
      val < v.RSC_mingreen_PROP ? v.RSC_mingreen_PROP : (val > v.RSC_redline_PROP ? v.RSC_redline_PROP : val);
}

void set_mixt(int en, float val) { flt[0].CONT_mixt[en] = val < 0.0f ? 0.0f : (val > 1.0f ? 1.0f : val); }

float set_thro_prop(float flt_dat, int en, int dragging) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float thro1 = 0.0f, thro4 = 1.0f;
  float thro2 = 0.2f, thro3 = 0.3f;
  if (!v.beta_prop_EQ) thro3 = 0.25f;
  // Without reverse both detents fall to 0, so the whole travel from 0 to 1 is forward throttle.
  if (!v.rev_thrust_EQ) thro2 = thro3 = 0.0f;

  if (dragging) {
    if (flt_dat >= thro3) {
      f.CONT_prop_mode[en] = 1;
      // With thro3 at 0.3, a lever at 0.65 asks for half of throt_max_FWD.
      f.CONT_thro_ref[en] = interp(thro3, 0.0f, thro4, v.throt_max_FWD, flt_dat, 0);
    } else if (flt_dat >= thro2) {
      f.CONT_prop_mode[en] = 2;
      // Must be zero, since the pitch governor turns mode 2 into mode 1 once the throttle is above
      // it.
      f.CONT_thro_ref[en] = 0.0f;
    } else {
      if (v.rev_thrust_EQ) f.CONT_prop_mode[en] = 3;
      f.CONT_thro_ref[en] = interp(thro2, 0.0f, thro1, v.throt_max_REV, flt_dat, 0);
    }
  }
  const float t = f.CONT_thro_ref[en];
  switch (f.CONT_prop_mode[en]) {
    case 0:
    case 1:
      return interp(0.0f, thro3, v.throt_max_FWD, thro4, t, 1);
    case 2:
      return interp(0.0f, thro2, v.throt_max_REV, thro3, t, 1);
    case 3:
      return interp(0.0f, thro2, v.throt_max_REV, thro1, t, 1);
    default:
      return 0.0f;
  }
}

float fuelburn_kgpersec(float pow_thr, int en) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  if (pow_thr < 0.0f) pow_thr = f.CONT_prop_mode[en] == 3 ? -pow_thr : 0.0f;
  const float S = v.SFC[en], sig = f.ENGN_sigma[en], b = f.ENGN_burning_rat[en];
  float idle = 0.0f, sigma_eff_mod = 0.0f;
  switch (v.engn_type[en]) {
    case 0:
    case 1:
      idle = v.power_max * S * 0.1f * sig * b;
      sigma_eff_mod = 1.0f;
      break;
    case 2:
      idle = v.power_max * S * 0.2f * sig * b;
      sigma_eff_mod = std::sqrt(sig);
      break;
    case 8:
      idle = v.power_max * S * 0.18f * sig * b;
      sigma_eff_mod = std::sqrt(sig);
      break;
    case 4:
    case 5:
      idle = v.thrust_max * S * 0.2f * sig * b;
      sigma_eff_mod = std::sqrt(sig);
      break;
    case 6:
    case 7:
      sigma_eff_mod = 1.0f;
      break;
    default:
      break;
  }
  // Zero power and throttle leave just idle; at full throttle and sigma 1 the idle terms cancel,
  // leaving pow_thr * S.
  float ff = (pow_thr * S - f.CONT_thro_use[en] * idle) * sigma_eff_mod + idle;
  if (f.ENGN_burner_on[en]) {
    // With thrust_max 60 and burner_inc 40 the factor is 0.8 + 0.6 = 1.4.
    const float tot = v.thrust_max + v.burner_inc;
    // The afterburner's thrust costs twice the fuel of dry thrust.
    if (tot > 0.0f) ff *= 2.0f * (v.burner_inc / tot) + v.thrust_max / tot;
  }
  return ff;
}
