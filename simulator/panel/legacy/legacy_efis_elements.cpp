// The legacy glass flight-display elements: one small read-out a slot,
// placed by the designer to build a primary flight display piece by piece.
// The horizon, heading, tape and deviation elements are the legacy flight
// instruments in their glass form; the speed, wind, bearing-source,
// waypoint, Mach, decision-height, flap, gear and course read-outs are drawn
// here. All of them share one power gate and take no mouse input.
#include <cmath>
#include <cstring>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr int WHITE = 45, GREEN = 46, LIGHT_GREY = 51, BLUE = 55;
constexpr int CS = 110;
constexpr float DAY = 86400.0f;

bool efis_2_failed() { return flt[0].fail_stat[8] == 6; }

// A number read-out of the elements' charset.
void number(int colour, float x, float y, float v, int dig, int dec) {
  OLD_OGL_number(colour, x, y, legacy_finite(v), dig, dec, 0, CS);
}

void text(int colour, float x, float y, const char* s) { OLD_OGL_string(colour, x, y, s, 9999, CS); }

// A receiver's identifier: navaid and fix names are at most five
// characters, and the receiver arrays come from peers and plug-ins that
// need not end them, so no more than five bytes are read.
void identifier(int colour, float x, float y, int r) {
  char id[6];
  const size_t n = strnlen(nav.nav_id[r], 5);
  std::memcpy(id, nav.nav_id[r], n);
  id[n] = 0;
  text(colour, x, y, id);
}

void speeds_and_wind() {
  const float kts = con.msctokts;
  // The direction fades out below 0.01 m/s so that calm air shows no
  // made-up direction.
  const float calm = fltlim(legacy_finite(atm.wind_spd_msc) * 100.0f, 0.0f, 1.0f);
  number(WHITE, -19, 9, flt[0].V_msc * kts, 3, 0);
  number(WHITE, 13, 9, flt[0].AV_msc * kts, 3, 0);
  const float d = legacy_finite(atm.wind_dir_true) * calm;
  number(WHITE, -28, 0, legacy_wrap360(d + env.mag_var), 3, 0);
  number(WHITE, 0, 0, atm.wind_spd_msc * kts, 2, 0);
  OLD_plot_INS_needle(-19, -12, legacy_wrap360(d - flt[0].psi + 180.0f), 46);
}

// Bearing source `side` (0 or 1) with the DME of its receiver.
void bearing_source(int side) {
  const int sel = side == 0 ? nav.EFIS_1_sel : nav.EFIS_2_sel;
  int r, colour;
  if (sel == 2) {
    OLD_plot_INS_handle(0, 6, 1);
    r = side;
    colour = GREEN;
  } else if (sel == 0) {
    OLD_plot_INS_handle(0, 6, 0);
    r = 2 + side;
    colour = BLUE;
  } else {
    return;
  }
  if (nav.has_dme[r] == 0) {
    text(colour, -12, -5, "---");
    return;
  }
  identifier(colour, -12, -5, r);
  number(colour, -12, -15, nav.dme_dist_nm[r], 4, 1);
}

void waypoint() {
  const float dist = legacy_finite(nav.dme_dist_nm[4]);
  const float speed = legacy_finite(flt[0].V_msc * con.msctokts);
  // Standing still (or a distance that gives no number) reads the longest
  // time the box holds.
  float ete = 999.0f;
  if (speed > 0.0f) {
    const float h = dist / speed;
    if (std::isfinite(h)) ete = fltlim(h, 0.0f, 999.0f);
  }
  float eta = std::fmod(legacy_finite(mnw.zulu_time) + ete * 3600.0f, DAY);
  if (eta < 0.0f) eta += DAY;
  const int hours = (int)(eta / 3600.0f);
  const int past = (int)(eta - hours * 3600.0f);
  // Whole minutes, as a clock shows them; rounding would turn the last
  // half minute of an hour into a minute 60.
  const int minutes = past / 60;
  identifier(WHITE, 0, 6, 4);
  text(WHITE, 0, -3, "  :  z");
  text(WHITE, 0, -12, "     nm");
  number(WHITE, 0, -3, (float)hours, 2, 0);
  number(WHITE, 18, -3, (float)minutes, 2, 0);
  number(WHITE, 0, -12, dist, 5, 1);
}

void flaps() {
  const float f = fltlim(legacy_finite(flt[0].flap_rat), 0.0f, 1.0f);
  OGL_fillrect(LIGHT_GREY, 1.0f, mnw.win_x - 5.0f, mnw.win_y + 14.0f - 35.0f * f, 9.0f, 35.0f * f);
}

void gear() {
  const float* g = veh[0].gear_deploy;
  bool up = true, down = true;
  for (int i = 67; i <= 69; i++) {
    up = up && g[i] < 0.01f;
    down = down && g[i] > 0.99f;
  }
  if (up) OLD_plot_INS_handle(0, 0, 0);
  else if (down) OLD_plot_INS_handle(0, 0, 1);
}

}  // namespace

void OLD_update_EFIS_element() {
  if (!legacy_glass_live()) return;
  switch (ins_type) {
    case 166: case 484: OLD_update_arthoriz(); return;
    case 167: case 168: case 169: OLD_update_DG_HSI(); return;
    case 170: OLD_update_airspeed(); return;
    case 171: OLD_update_altitude(); return;
    case 172: case 181: OLD_update_VVI(); return;
    case 173: case 174: OLD_update_loc_gls(flt[0].psi_ind_mag[1]); return;
    case 175: speeds_and_wind(); return;
    case 176: bearing_source(0); return;
    case 177: bearing_source(1); return;
    case 178: waypoint(); return;
    case 179:
      if (!efis_2_failed()) number(WHITE, -9, -4, std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * con.msctokts, 3, 0);
      return;
    case 180: number(WHITE, -6, -4, flt[0].Mach, 5, 3); return;
    case 182: number(WHITE, -4, -4, nav.radalt_bug_ft, 4, 0); return;
    case 183:
      if (!efis_2_failed()) flaps();
      return;
    case 184: gear(); return;
    case 451: number(WHITE, 4, -4, legacy_wrap360(nav.OBS_mag[0]), 4, 0); return;
    case 452: number(WHITE, 4, -4, legacy_wrap360(nav.OBS_mag[1]), 4, 0); return;
    default: return;
  }
}
