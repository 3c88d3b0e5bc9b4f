// The small glass windows placed around the primary display: deviation
// pointers, speed, wind, distance and time windows, Mach, decision height,
// flap and gear indications, course, pressure setting and heading.
#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/glass.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

// Every window's number goes through here, so callers may pass raw simulator values; one that is
// not finite is plotted as 0.
void readout(float x, float y, float value, int cells, int decimals, int base) {
  NUM_plot_number(x, y, finite_or_zero(value), cells, decimals, base);
}

// Speed over the ground uses only the horizontal components, so a climb or descent adds nothing:
// vx 30 and vz 40 m/s give 50 m/s, about 97 kt.
float ground_speed_kts() {
  const float vx = finite_or_zero(flt[0].vx), vz = finite_or_zero(flt[0].vz);
  return std::sqrt(vx * vx + vz * vz) * con.msctokts;
}
float true_speed_kts() { return finite_or_zero(flt[0].AV_msc) * con.msctokts; }
float wind_speed_kts() { return finite_or_zero(atm.wind_spd_msc) * con.msctokts; }
// The variation is added to the true direction and the sum wrapped, so 350 true with 15 of
// variation reads 5, not 365.
float wind_dir_mag() {
  return fltwrap(finite_or_zero(atm.wind_dir_true) + finite_or_zero(env.mag_var), 0.0f, 360.0f);
}

// The receiver's identifier; a peer may leave the text without its end.
std::string station_id(int w) { return std::string(nav.nav_id[w], strnlen(nav.nav_id[w], sizeof nav.nav_id[w])); }

// A distance as three digits, a point and one digit; the thousands are lost.
std::string distance_text(float nm) {
  // The value is held in whole tenths and truncated, not rounded: 12.35 nm becomes 123 and shows
  // as 012.3. The limits come before the cast, so a negative distance shows zeros and a huge one
  // still fits a long.
  const long i = (long)fltlim(finite_or_zero(nm) * 10.0f, 0.0f, 1e8f);
  const char s[] = {(char)('0' + i / 1000 % 10), (char)('0' + i / 100 % 10), (char)('0' + i / 10 % 10), '.',
                    (char)('0' + i % 10), 0};
  return s;
}

// Keeps the last two digits, with a leading zero: 7 gives 07. v must not be negative, since the
// remainders would then fall below the character 0.
std::string two_digits(long v) {
  const char s[] = {(char)('0' + v / 10 % 10), (char)('0' + v % 10), 0};
  return s;
}

// Below 1 m/s of airspeed the arrow turns toward straight down.
void wind_arrow() {
  // f fades the relative wind angle in. With the wind at 90 and psi 0 the arrow stands at 270 from
  // 1 m/s upwards, at 225 at 0.5 m/s and at 180 at rest.
  const float f = fltlim(finite_or_zero(flt[0].AV_msc), 0.0f, 1.0f);
  const float ang = (finite_or_zero(atm.wind_dir_true) - finite_or_zero(flt[0].psi)) * f + 180.0f;
  plot_ins_overlay(-14.0f, -10.0f, ang, 0, 1.0f, 1, 1, 2);
}

void localizer_pointer() {
  const int sel = glass_hsi_sel();
  // The GPS selection skips the signal test; NAV 1 or NAV 2 with type 0 leaves the whole window
  // undrawn, scale included.
  if (sel != 2 && nav.type[sel] == 0) return;
  glass_frame(1, 0, 1);
  const float half = 0.5f * glass_vis_w(1);
  // One dot is 15 units, so two dots move the pointer 30 units, and the limit stops it at the edge
  // of the scale layer. The receiver index differs from the selection for GPS, which reads entry
  // 4.
  const float x = fltlim(finite_or_zero(nav.hdef_dot[glass_hsi_receiver()]) * 15.0f, -half, half);
  plot_ins_overlay(x, 0.0f, 0.0f, 0, 1.0f, 1, 1, 2);
}

void glideslope_pointer() {
  const int sel = glass_hsi_sel();
  // Only receiver type 4 has a vertical pointer here. GPS is ruled out first, so below this line
  // sel is 0 or 1 and is itself the receiver index.
  if (sel == 2 || nav.type[sel] != 4) return;
  glass_frame(1, 0, 1);
  const float half = 0.5f * glass_vis_h(1);
  // The sign is reversed against the localizer's: a deflection of +2 dots puts the pointer 30
  // units below the centre.
  const float y = fltlim(finite_or_zero(nav.vdef_dot[sel]) * -15.0f, -half, half);
  plot_ins_overlay(0.0f, y, 0.0f, 0, 1.0f, 1, 1, 2);
}

// Selector 2 shows the NAV receiver and 0 the ADF; with any other value nothing is drawn. f picks
// the background frame and is also passed to both text lines, so the two change together.
void bearing_source(int selector, int nav_rx, int adf_rx) {
  int w, f;
  if (selector == 2) {
    w = nav_rx;
    f = nav.type[w] == 3 ? 0 : 2;
  } else if (selector == 0) {
    w = adf_rx;
    f = 1;
  } else {
    return;
  }
  glass_frame(1, f, 3);
  TEXT_plot_string(0.0f, -7.0f, station_id(w), (float)f);
  TEXT_plot_string(0.0f, -15.0f, nav.has_dme[w] ? distance_text(nav.dme_dist_nm[w]) : "---", (float)f);
}

void gps_waypoint() {
  // row affects only the identifier line; the time and distance lines always pass 0.
  int row = 2;
  if (nav.map_mode == 1 && nav.gps_type == 3) row = 1;
  if (nav.map_mode == 0 && (nav.gps_type == 4 || nav.gps_type == 5)) row = 0;
  const float dist = finite_or_zero(nav.dme_dist_nm[4]);
  // A zero speed gives 999 hours, or none when the waypoint is reached.
  float ete = dist / (finite_or_zero(flt[0].V_msc) * con.msctokts);
  if (std::isnan(ete)) ete = 0.0f;
  ete = fltlim(ete, 0.0f, 999.0f);
  // Hours become seconds and the arrival wraps past midnight: 82800 s (23:00) plus 2 h is 90000 s,
  // shown as 01 00.
  const float eta = fltwrap(finite_or_zero(mnw.zulu_time) + ete * 3600.0f, 0.0f, 86400.0f);
  glass_frame(1, 0, 2);
  TEXT_plot_string(-4.0f, 2.0f, station_id(4), (float)row);
  // Both parts truncate: 45296 s gives 12 h, then 2096 s left over gives 34 min, and the odd
  // seconds are dropped.
  const long h = (long)(eta / 3600.0f);
  const long m = (long)((eta - 3600.0f * (float)h) / 60.0f);
  TEXT_plot_string(-4.0f, -6.0f, two_digits(h), 0.0f);
  TEXT_plot_string(6.0f, -6.0f, two_digits(m), 0.0f);
  TEXT_plot_string(-10.0f, -14.0f, distance_text(dist), 0.0f);
}

void flaps() {
  // Being static, the deadline outlives the frame and is shared by all slots of this type. It is
  // pushed on while the flaps are out by more than 1 %, so the window stays up then and for 10 s
  // after they retract.
  static float display_timeout = 0.0f;
  const float rat = finite_or_zero(flt[0].flap_rat);
  if (rat > 0.01f) display_timeout = mnw.totl_time + 10.0f;
  if (!(mnw.totl_time < display_timeout)) return;
  glass_frame(1, 0, 1);
  const float H = glass_vis_h(1);
  // The bar grows down from the top edge: with H 80 and a ratio of 0.25 it runs from 40 to 20, and
  // full flap reaches -40.
  const float y_top = 0.5f * H, y_bar = y_top - H * rat;
  const int t = layer_tex(2);
  // The bar is cut from the first of the pointer strip's three frames; a
  // layer that was not loaded has no width to cut it by.
  if (tex_loaded(t) && ren.tex_dx_tot[t] > 0.0f) {
    const float W = ren.tex_dx_vis[t] / 6.0f * ins_size;
    // W is half a frame's width on the panel and s2 one frame's share of the whole texture: 60
    // visible texels in a 64-texel texture give a 20-texel frame and s2 = 0.3125.
    const float s2 = ren.tex_dx_vis[t] / 3.0f / ren.tex_dx_tot[t];
    const float yb = y_bar * ins_size, yt = y_top * ins_size;
    // Only a thin slice about the middle of the frame is sampled, so the bar can stretch to any
    // length. This call takes coordinates already multiplied by ins_size, whereas glass_frame
    // below gets the plain y_bar.
    OGL_2dquad(t, 44, 1.0f, -W, yb, 0.0f, 0.49f, -W, yt, 0.0f, 0.51f, W, yt, s2, 0.51f, W, yb, s2, 0.49f, 1, 5);
  }
  const bool moving = std::fabs(rat - finite_or_zero(flt[0].flap_rqst)) > 0.001f;
  glass_frame(2, moving ? 1 : 2, 3, 0.0f, y_bar);
  // The detent index comes from the design file: keep it inside the table.
  const int detent = intlim(veh[0].flap_detents, 0, 7);
  // The ratio scales the table entry at the detent index, so 0.5 of a 40-degree entry reads 20.
  readout(7.0f, y_bar, rat * veh[0].flap_dn[detent], 2, 0, moving ? 2 : 0);
}

void gear() {
  // Unlike the flap window, this one also disappears with the gear down: only a leg in transit, or
  // legs that disagree, renews the 10 s. Gear that has not moved since the start shows nothing.
  static float display_timeout = 0.0f;
  // Each flag survives only if all three legs agree, so one lagging leg keeps the transit frame
  // showing.
  bool down = true, up = true;
  for (int p = 67; p <= 69; p++) {
    const float g = finite_or_zero(veh[0].gear_deploy[p]);
    down = down && g > 0.99f;
    up = up && g < 0.01f;
  }
  if (!down && !up) display_timeout = mnw.totl_time + 10.0f;
  if (mnw.totl_time < display_timeout) glass_frame(1, down ? 0 : up ? 2 : 1, 3);
}

void course(int receiver) {
  if (nav.type[receiver] == 0) return;
  glass_frame(1, 1, 2);
  readout(-6.0f, -3.0f, fltwrap(finite_or_zero(nav.OBS_mag[receiver]), 0.0f, 360.0f), 3, 0, 0);
}

}  // namespace

void update_EFIS_supplement() {
  switch (ins_type) {
    case 173: localizer_pointer(); break;
    case 174: glideslope_pointer(); break;
    case 175:
      glass_frame(1, 0, 1);
      readout(-16.0f, 15.0f, ground_speed_kts(), 4, 0, 5);
      readout(13.0f, 15.0f, true_speed_kts(), 4, 0, 5);
      readout(-25.0f, 6.0f, wind_dir_mag(), 3, 0, 2);
      readout(1.0f, 6.0f, wind_speed_kts(), 2, 0, 0);
      wind_arrow();
      break;
    case 176: bearing_source(nav.EFIS_1_sel, 0, 2); break;
    case 177: bearing_source(nav.EFIS_2_sel, 1, 3); break;
    case 178: gps_waypoint(); break;
    case 179:
      glass_frame(1, 0, 1);
      readout(-1.0f, 0.0f, ground_speed_kts(), 3, 0, 0);
      break;
    case 180:
      glass_frame(1, 0, 1);
      readout(-17.0f, 1.0f, flt[0].Mach, 5, 3, 0);
      break;
    case 182:
      glass_frame(1, 0, 1);
      // The background is drawn even with no height set; only the number is held back.
      if (nav.radalt_bug_ft > 0.0f) readout(-4.0f, 0.0f, nav.radalt_bug_ft, 4, 0, 0);
      break;
    case 183: flaps(); break;
    case 184: gear(); break;
    case 451: course(0); break;
    case 452: course(1); break;
    case 586: {
      const bool metric = con.metric_press != 0;
      glass_frame(1, metric ? 1 : 0, 2);
      // No decimals are plotted, so inches are shown in hundredths without a point: 29.92 reads
      // 2992, and the metric form reads about 1013.
      readout(-16.0f, 0.0f, finite_or_zero(nav.baro_setting_HG) * (metric ? con.hg_tomil : 100.0f), 4, 0, 0);
      break;
    }
    case 587:
      glass_frame(1, 0, 1);
      readout(0.0f, 4.0f, true_speed_kts(), 4, 0, 5);
      readout(0.0f, -4.0f, ground_speed_kts(), 4, 0, 5);
      break;
    case 588:
      glass_frame(1, 0, 1);
      readout(-24.0f, 6.0f, wind_dir_mag(), 3, 0, 2);
      readout(0.0f, 6.0f, wind_speed_kts(), 2, 0, 0);
      wind_arrow();
      break;
    case 596:
      glass_frame(1, 0, 1);
      readout(-5.0f, 0.0f, flt[0].psi_ind_mag[1], 3, 0, 0);
      break;
    default: break;
  }
}
