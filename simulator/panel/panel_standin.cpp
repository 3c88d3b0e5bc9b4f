// The panel's switches and tuning steps as far as the keys use them; the
// trims and the GPS selection wait for the panel itself.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

void update_dashbool(int manual_type, int) {
  flt_struct& f = flt[0];
  switch (manual_type) {
    case 20:
      f.gear_handle = f.gear_handle != 0.0f ? 0.0f : 1.0f;
      break;
    case 446:
      set.clutch_trq_engag = !set.clutch_trq_engag;
      break;
    case 11:
      f.m_jettison = 0.0f;
      break;
    case 476: {
      // The autopilot's speed target between knots and Mach, converted at
      // the aircraft's present ratio of Mach number to indicated airspeed
      // (at rest, the local air's).
      float ratio = f.v_ind_kts > 1.0f && f.Mach > 0.0f ? f.Mach / f.v_ind_kts : 0.0f;
      const float sound = con.lcl_a * std::sqrt(fmaxf(con.lcl_sig, 0.0f));
      if (!(ratio > 0.0f) && sound > 0.0f) ratio = con.ktstomsc / sound;
      if (ratio > 0.0f) nav.asi_hold_kts_mac *= nav.km_is_mach ? 1.0f / ratio : ratio;
      nav.km_is_mach = nav.km_is_mach ? 0 : 1;
      break;
    }
    default:
      break;
  }
}

// The drawers of the instrument families not built yet draw nothing; each
// real drawer replaces its stand-in.
#define PANEL_STANDIN __attribute__((weak))
PANEL_STANDIN void update_num_eng(int) {}
PANEL_STANDIN void update_sqr_eng(int) {}
PANEL_STANDIN void update_fuel(int*) {}
PANEL_STANDIN void update_clock() {}
PANEL_STANDIN void update_HM_chrono() {}
PANEL_STANDIN void update_timer() {}
PANEL_STANDIN void update_compass() {}
PANEL_STANDIN void update_Gmeter() {}
PANEL_STANDIN void update_AOA() {}
PANEL_STANDIN void update_stall() {}
PANEL_STANDIN void update_totenergy() {}
PANEL_STANDIN void update_radalt() {}
PANEL_STANDIN void update_baro_pressdig() {}
PANEL_STANDIN void update_thermo() {}
PANEL_STANDIN void update_suction() {}
PANEL_STANDIN void update_cabin_press() {}
PANEL_STANDIN void update_water_quan() {}
PANEL_STANDIN void update_dme_dig_disp() {}
PANEL_STANDIN void update_stormscope() {}
PANEL_STANDIN void update_annunciator(int) {}
PANEL_STANDIN void update_art_horiz() {}
PANEL_STANDIN void update_altitude() {}
PANEL_STANDIN void update_slip() {}
PANEL_STANDIN void update_needle() {}
PANEL_STANDIN void update_turn() {}
PANEL_STANDIN void update_DG() {}
PANEL_STANDIN void update_VVI() {}
// The glass displays and the legacy panel stay empty here.
PANEL_STANDIN void update_EFIS_element() {}
PANEL_STANDIN void update_EFIS_map() {}
PANEL_STANDIN void update_EFIS_mode() {}
PANEL_STANDIN void update_ECAM_mode() {}
PANEL_STANDIN void update_ECAM_display() {}
PANEL_STANDIN void update_HITS() {}
PANEL_STANDIN void update_orb_prim() {}
PANEL_STANDIN void update_orb_horz() {}
PANEL_STANDIN void update_orb_vert() {}
PANEL_STANDIN void OLD_ins_loop() {}
