// The legacy panel's small gauges and controls: the angle-of-attack tape,
// dial and cue lamps, the rocket-thruster buttons, the cabin pressurisation
// knobs and gauges, the water-bomber load column and the knots/Mach button.
// Each draws, answers the mouse and writes the records in one call and
// keeps no state of its own.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atmosphere.h"

namespace {

// The sea-level pressure the cabin solver takes density as proportional to.
constexpr float SEA_LEVEL_PA = 101325.0f;

// One step of the search for the highest altitude the cabin can hold its
// selected altitude to: the outside density the maximum differential
// allows, and the allowable altitude moved toward where the standard
// atmosphere has that density. A step that comes out as no number (a bad
// differential from the design file) leaves the altitude where it was.
void step_allowable_altitude() {
  const float rho_cabin = find_standard_rho(env.planet, set.cabin_alt_set_ft * con.fttomtrs);
  const float p_cabin = rho_cabin / con.sl_r_met * SEA_LEVEL_PA;
  const float p_out = p_cabin - veh[0].max_press_diff;
  const float rho_out = con.sl_r_met * p_out / SEA_LEVEL_PA;
  const float h = legacy_finite(set.max_allowable_alt_ft);
  float next = h + 5000.0f * (find_standard_rho(env.planet, h * con.fttomtrs) - rho_out);
  if (!std::isfinite(next)) next = h;
  set.max_allowable_alt_ft = fltlim(next, 0.0f, 100000.0f);
}

// The cabin gauges are the altimeter and vertical-speed drawers, which read
// the indicated values during their call: `drawer` draws while `field`
// holds the cabin's `value`, and the field is put back afterwards.
void lend(float& field, float value, void (*drawer)()) {
  const float kept = field;
  field = value;
  drawer();
  field = kept;
}

}  // namespace

void OLD_update_AOA() {
  const float v = legacy_finite(flt[0].V_msc);
  // The indication fades out below 1 m/s, where the vane has no flow.
  const float a = legacy_finite(flt[0].alpha) * fltlim(v * v, 0.0f, 1.0f);
  const float s = legacy_scale();
  switch (ins_type) {
    case 89:
      OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, a * fltlim(v, 0.0f, 1.0f), 1, 5, 10, 2, 0, 110);
      return;
    case 378:
      OLD_plot_INS_needle(0, 0, 90.0f - 6.0f * fltlim(a, -30.0f, 30.0f), 35);
      return;
    case 437: {
      const float vso = veh[0].Vso_kts, kts = flt[0].v_ind_kts;
      if (!(kts >= 0.2f * vso && kts <= 2.0f * vso)) return;
      const float opt = 0.6f * veh[0].stall_warn_aoa;
      if (a > opt + 1.0f) OLD_plot_INS_handle(0, 19.0f * s, 0);
      if (a >= opt - 2.0f && a <= opt + 2.0f) OLD_plot_INS_handle(0, 0, 1);
      if (a < opt - 1.0f) OLD_plot_INS_handle(0, -19.0f * s, 2);
      return;
    }
    default:
      return;
  }
}

void OLD_update_rocket(int p, int joy_sel, float dt) {
  if (p < 0 || p >= ACF_COUNT) return;
  if (joy_sel > 0) ins_type = joy_sel;
  const int held = OLD_but_mouse_region(-12, -12, 12, 12, 1);
  if (held || joy_sel > 0) {
    flt[p].rocket_mode = ins_type;
    flt[p].rocket_timeout = mnw.totl_time + dt;
  }
}

void OLD_update_cabin_press() {
  switch (ins_type) {
    case 418: {
      const float step = OLD_but_scroll(0, 0, -19, 15, 10.0f, 250.0f, 1);
      set.cabin_alt_set_ft = fltlim(legacy_finite(set.cabin_alt_set_ft) + step, 0.0f, 12500.0f);
      step_allowable_altitude();
      OLD_plot_solid_tape_group(-15, 19, set.cabin_alt_set_ft * 0.01f, 3);
      OLD_plot_solid_tape_group(-15, 1, set.max_allowable_alt_ft * 0.01f, 3);
      return;
    }
    case 419: {
      const float step = OLD_but_scroll(0, 0, 0, 20, 0.1f, 2.5f, 1);
      set.cabin_vvi_set_fpm = fltlim(legacy_finite(set.cabin_vvi_set_fpm) + step, 250.0f, 2500.0f);
      OLD_plot_INS_needle(0, 0, (set.cabin_vvi_set_fpm - 250.0f) * 0.12f - 135.0f, 52);
      return;
    }
    case 420: return lend(flt[0].h_ind_ft, set.cabin_alt_act_ft, OLD_update_altitude);
    case 421: return lend(flt[0].vvi_ind_fpm, set.cabin_vvi_act_fpm, OLD_update_VVI);
    default:
      return;
  }
}

void OLD_update_water_quan() {
  if (!(tot_volt_avail() > 0.1f)) return;
  // The lamps are the gear lamp's sprite; the type stays so until the loop
  // sets the next slot.
  ins_type = 22;
  const float capacity = veh[0].m_jettison;
  // An aircraft without a jettisonable load has no column to fill, and a
  // load above the capacity still lights only the nine lamps there are.
  if (!(capacity > 0.0f)) return;
  const float ratio = legacy_finite(flt[0].m_jettison) / capacity;
  const int n = (int)std::lround(fltlim(9.0f * ratio, 0.0f, 9.0f));
  const float s = legacy_scale();
  for (int i = 0; i < n; i++) OLD_plot_INS_handle(0, -30.0f * s + (float)i * 7.5f * s, 1);
}

void OLD_update_but_knots_mach(int auto_call) {
  if (auto_call == 0 && !OLD_push_button(0, 0, 10)) return;
  // Without a local atmosphere yet (no speed of sound) the button waits.
  const float f = knots_per_mach();
  if (!(f > 0.0f)) return;
  nav.km_is_mach = nav.km_is_mach ? 0 : 1;
  if (nav.km_is_mach)
    nav.asi_hold_kts_mac /= f;
  else
    nav.asi_hold_kts_mac *= f;
}
