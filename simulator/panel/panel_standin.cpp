// The panel's switches and tuning steps as far as the keys use them; the
// trims and the GPS selection wait for the panel itself.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

int wrap_in(int v, int lo, int hi) {
  const int n = hi - lo + 1;
  return lo + (((v - lo) % n) + n) % n;
}

// One channel of the 25 kHz raster up or down; the fraction shows the
// channel's frequency cut to two decimals (.00, .02, .05, .07 ...).
int raster_step(int frac, int inc) {
  int k = (int)(frac / 2.5f + 0.5f);
  k = wrap_in(k + (inc >= 0 ? 1 : -1), 0, 39);
  return (int)(k * 2.5f);
}

void mhz_step(int* in, int inc, int part, int lo, int hi) {
  int mhz = *in / 100, frac = *in % 100;
  if (part == 1) mhz = wrap_in(mhz + inc, lo, hi);
  if (part == 2) frac = raster_step(frac, inc);
  *in = mhz * 100 + frac;
}

}  // namespace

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

void update_trims(int, int) {}

void COMinc(int* in, int inc, int part) { mhz_step(in, inc, part, 118, 136); }
void NAVinc(int* in, int inc, int part) { mhz_step(in, inc, part, 108, 117); }

void ADFinc(int* in, int inc, int part) {
  int d[3] = {(*in / 100) % 10, (*in / 10) % 10, *in % 10};
  if (part >= 1 && part <= 3) d[part - 1] = wrap_in(d[part - 1] + inc, 0, 9);
  *in = d[0] * 100 + d[1] * 10 + d[2];
}

void XPNinc(int* in, int inc, int part) {
  int d[4] = {(*in / 1000) % 10, (*in / 100) % 10, (*in / 10) % 10, *in % 10};
  if (part >= 1 && part <= 4) d[part - 1] = wrap_in(d[part - 1] + inc, 0, 7);
  *in = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
}

void update_XPNDR(int manual_press) {
  if (!manual_press) return;
  set.tran_ID = 1;
  set.tran_wink_time_left = 5.0f;
}

void update_GPS(int input) {
  static const int pages[4] = {1, 11, 2, 3};  // airport, fix, NDB, VOR
  switch (input) {
    case 10: nav.gps_type = 1; break;
    case 11: nav.gps_type = 3; break;
    case 12: nav.gps_type = 2; break;
    case 13: nav.gps_type = 11; break;
    case 3:
      for (int k = 0; k < 4; k++)
        if (nav.gps_type == pages[k]) {
          nav.gps_type = pages[(k + 1) % 4];
          break;
        }
      break;
    default:
      break;
  }
}

// The drawers of the instrument families not built yet draw nothing; each
// real drawer replaces its stand-in.
#define PANEL_STANDIN __attribute__((weak))
PANEL_STANDIN void update_otto() {}
PANEL_STANDIN void update_econs(int) {}
PANEL_STANDIN void update_engine_sync() {}
PANEL_STANDIN void update_rocket(int, int, float) {}
PANEL_STANDIN void update_flaps() {}
PANEL_STANDIN void update_annunciator(int) {}
PANEL_STANDIN void update_art_horiz() {}
PANEL_STANDIN void update_altitude() {}
PANEL_STANDIN void update_slip() {}
PANEL_STANDIN void update_needle() {}
PANEL_STANDIN void update_turn() {}
PANEL_STANDIN void update_DG() {}
PANEL_STANDIN void update_HSI() {}
PANEL_STANDIN void update_VVI() {}
PANEL_STANDIN void update_VOR(int) {}
PANEL_STANDIN void update_RMI_ADF() {}
PANEL_STANDIN void update_NAV_COM_ADF(int, int, int, int, int, int) {}
PANEL_STANDIN void update_FMS() {}
PANEL_STANDIN void update_audiopanel() {}
PANEL_STANDIN void update_markers() {}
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
