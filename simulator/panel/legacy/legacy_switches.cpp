// The legacy panel's switches, push buttons, rotary selectors, handles and
// lamps. Each call tests the mouse, changes the cockpit state and draws the
// control's look, in that order, so the picture already shows this pass's
// click. Toggles that are off and lamps that are dark draw nothing: the
// panel picture beneath shows the "off" look.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/io/sound.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace legacy_switches {

// The armament selector's position, one for every armament selector slot.
int sel = 0;

constexpr int GEAR_SOUND = 38;

bool engine_ok(int en) { return en >= 0 && en < 8; }

int clicked(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 0); }
int held(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 1); }
int clicked12() { return clicked(-12, -12, 12, 12); }

// A flag flipped by a click, drawn while on.
void toggle(int& flag) {
  if (clicked12()) flag = flag == 0 ? 1 : 0;
  if (flag != 0) OLD_plot_INS_handle(0, 0, 0);
}

// A toggle on an engine-bound array: a slot outside the eight engines is
// left out altogether.
void engine_toggle(int* flags, int en) {
  if (engine_ok(en)) toggle(flags[en]);
}

// The selector's step: the hot spot split by the diagonal through its
// centre (cx, cy); -1 on the lower-left half, +1 on the upper-right, only in
// the pass of a click; 0 on the diagonal.
int selector_step(float x1, float y1, float x2, float y2, float cx = 0, float cy = 0) {
  if (!OLD_in_ins_box(x1, y1, x2, y2)) return 0;
  const int mag = mnw.mouse_clicked != 0 ? 1 : 0;
  const float dx = (mnw.mx - mnw.win_x) - cx * ins_size;
  const float dy = (mnw.my - mnw.win_y) - cy * ins_size;
  if (dx < -dy) {
    mnw.cursor_type = 4;
    return -mag;
  }
  if (dx > -dy) {
    mnw.cursor_type = 5;
    return mag;
  }
  return 0;
}
int selector_step12() { return selector_step(-12, -12, 12, 12); }

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
// Wrapped into 0..n-1 in one step whatever its distance, so a value set far
// out by a peer costs no more than one near.
int wrap(int v, int n) { return ((v % n) + n) % n; }

void clamped_selector(int& v, int lo, int hi) {
  v = clamp(v + selector_step12(), lo, hi);
  OLD_plot_INS_handle(0, 0, v);
}
void wrapped_selector(int& v, int n) {
  v = wrap(v + selector_step12(), n);
  OLD_plot_INS_handle(0, 0, v);
}

// The EFIS pointer selectors: off at 0, pointer states 0 and 1 for 1 and 2.
void efis_selector(int& v) {
  v = wrap(v + selector_step(-8, -13, 16, 11, 4, -1), 3);
  if (v > 0) OLD_plot_INS_handle(4, -1, v - 1);
}

void fuel_selector(int type) {
  const int m = type == 393 ? 2 : type == 395 ? 3 : 4;
  const int s = selector_step12();
  int& v = set.fuel_tank_sel;
  const int n = v + s;
  v = n < 0 ? 0 : (n < m ? n : m);
  if (s != 0) {
    if (type == 38) v = s < 0 ? 0 : 4;
    if (type == 394) {
      // Turning order 0, 1, 4, 2: "all" sits between the two tanks.
      if (s > 0) v = v == 2 ? 4 : (v == 4 || v == 3) ? 2 : v;
      if (s < 0) v = v == 1 ? 4 : v == 3 ? 1 : v;
    }
  }
  OLD_plot_INS_handle(0, 0, v);
}

void armament_selector(int type) {
  // The position that arms gun, rockets, missiles, bombs; 0 never arms.
  static constexpr int arms[12][4] = {
      {1, 1, 1, 1}, {1, 2, 0, 0}, {1, 0, 2, 0}, {1, 0, 0, 2}, {0, 1, 2, 0}, {0, 1, 0, 2},
      {0, 0, 1, 2}, {1, 2, 3, 0}, {1, 2, 0, 3}, {1, 0, 2, 3}, {0, 1, 2, 3}, {1, 2, 3, 4},
  };
  const int k = type - 422;
  const int m = k == 0 ? 1 : k <= 6 ? 2 : k <= 10 ? 3 : 4;
  sel = clamp(sel + selector_step12(), 0, m);
  OLD_plot_INS_handle(0, 0, sel);
  const int* a = arms[k];
  set.gun_armed = a[0] != 0 && sel == a[0];
  set.roc_armed = a[1] != 0 && sel == a[1];
  set.mis_armed = a[2] != 0 && sel == a[2];
  set.bom_armed = a[3] != 0 && sel == a[3];
}

void fire_rate() {
  static constexpr int rates[4] = {1, 2, 5, 10};
  int pos = set.fire_rate;
  for (int i = 0; i < 4; i++)
    if (set.fire_rate == rates[i]) pos = i;
  pos = clamp(pos + selector_step12(), 0, 3);
  OLD_plot_INS_handle(0, 0, pos);
  set.fire_rate = rates[pos];
}

void ignition_key(int en) {
  if (!engine_ok(en)) return;
  int& pos = flt[0].CONT_ignition[en];
  const int s = selector_step12();
  if (s != 0 && mnw.delay_dragging == 0) pos = clamp(pos + s, 0, 3);
  if (held(-12, -12, 12, 12) && mnw.delay_dragging != 0 && tot_volt_avail() > 0.1f)
    set.start_time[en] = mnw.totl_time + 2.0f * mnw.prd_FM;
  OLD_plot_INS_handle(0, 0, set.start_time[en] > mnw.totl_time ? pos + 1 : pos);
  // Turbines have only "off" and "both and start".
  if (veh[0].engn_type[en] != 0 && veh[0].engn_type[en] != 1) {
    if (pos == 1) pos = 3;
    if (pos == 2) pos = 0;
  }
}

void gear_handle(float hx, float hy) {
  if (!veh[0].gear_retract) return;
  if (OLD_in_ins_box(-hx, -hy, hx, hy)) {
    mnw.cursor_type = 10;
    if (mnw.mouse_clicked) {
      flt[0].gear_handle = flt[0].gear_handle != 0 ? 0.0f : 1.0f;
      SOUND_play_buffer(GEAR_SOUND, 1.0f, 1.0f);
    }
  }
  if (flt[0].gear_handle != 0) OLD_plot_INS_handle(0, 0, 0);
}

void gear_lamp(int part) {
  if (tot_volt_avail() <= 0.1f || part < 0 || part > 72) return;
  const float d = veh[0].gear_deploy[part];
  if (flt[0].gear_handle != 0) {
    OLD_plot_INS_handle(0, 0, d > 0.99f ? 1 : 0);
  } else if (!(d < 0.01f)) {
    OLD_plot_INS_handle(0, 0, 0);  // in transit, or a deployment that is not a number
  } else if (held(-6, -6, 6, 6)) {
    OLD_plot_INS_handle(0, 0, 1);  // press to test
  }
}

void parking_brake() {
  if (OLD_in_ins_box(-24, -8, 24, 8)) {
    mnw.cursor_type = 10;
    if (mnw.mouse_clicked) flt[0].parkbrake = flt[0].parkbrake < 0.1f ? 1.0f : 0.0f;
  }
  if (flt[0].parkbrake > 0.01f || flt[0].l_brake_add > 0.5f || flt[0].r_brake_add > 0.5f) OLD_plot_INS_handle(0, 0, 0);
}

void jettison() {
  if (clicked12()) {
    if (veh[0].jett_is_water == 0)
      flt[0].m_jettison = 0.0f;
    else
      flt[0].is_dumping_water = flt[0].m_jettison > 0.0f ? 1 : 0;
  }
  if ((veh[0].jett_is_water != 0 && flt[0].is_dumping_water != 0) || flt[0].m_jettison == 0.0f)
    OLD_plot_INS_handle(0, 0, 0);
}

void jato() {
  if (clicked12()) set.jato_on = flt[0].jato_left > 0.01f ? 1 : 0;
  if (veh[0].jato_dur - flt[0].jato_left > 0.01f) OLD_plot_INS_handle(0, 0, 0);
}

void trim_reset(float& trim) {
  if (clicked12()) trim = 0.0f;
  // The box is asked again for the lamp: lit in the click's pass only.
  if (clicked12()) OLD_plot_INS_handle(0, 0, 0);
}

void clutch_transit() {
  if (!veh[0].has_clutchswitch) return;
  for (int i = 0; i < 8; i++) {
    if (!veh[0].prop_clutch_EQ[i] || (veh[0].engn_type[i] != 0 && veh[0].engn_type[i] != 1)) continue;
    const float r = set.clutch_rat[i];
    if (r >= 0.01f && r <= 0.99f) OLD_plot_INS_handle(1, 3, 0);
  }
}

void drop_tanks() {
  if (!held(-12, -12, 12, 12)) return;
  for (int i = 0; i < 24; i++) {
    wpn_struct& w = veh[0].wpn[i];
    if (w.type != 23) continue;
    if (w.free_flyer != 0 && w.action_mode != 0) continue;  // already released
    w.action_mode = 1;
  }
}

}  // namespace legacy_switches

using namespace legacy_switches;

void OLD_update_dashbool(int manual_type, int en) {
  const int t = manual_type == -1 ? ins_type : manual_type;
  switch (t) {
    case 1: return toggle(flt[0].lan_lite);
    case 2: return toggle(set.HUD_on);
    case 3: return toggle(set.ice_pitot_heat);
    case 4: return toggle(set.ice_all);
    case 5: return clamped_selector(set.auto_brake_lvl, -1, 4);
    case 6: return clamped_selector(set.feather_mode, 0, 2);
    case 7: return toggle(set.yaw_damper_on);
    case 8: return toggle(set.prop_sync_on);
    case 9: return engine_toggle(set.fadec_on, en);
    case 10: return toggle(set.arrest_gear);
    case 11: return jettison();
    case 12: return toggle(set.dumping_fuel);
    case 13: return toggle(set.chute_on);
    case 14: return jato();
    case 15: return toggle(set.pre_rotating);
    case 16: return toggle(set.pre_rotate_level);
    case 17: return trim_reset(flt[0].rudd_trim);
    case 18: return trim_reset(flt[0].ailn_trim);
    case 19: return parking_brake();
    case 20: return gear_handle(15, 30);
    case 21: return gear_handle(20, 70);
    case 22: case 23: return gear_lamp(en);
    case 24: return wrapped_selector(nav.HSIsel, 2);
    case 25: return wrapped_selector(nav.HSIsel, 3);
    case 26: return wrapped_selector(nav.RMIsel, 2);
    case 27: return wrapped_selector(nav.RMIsel, 3);
    case 28: return clamped_selector(nav.map_range_sel, 0, 6);
    case 29: return toggle(set.battery);
    case 30: return toggle(set.avionics);
    case 31: return engine_toggle(set.generator, en);
    case 32: return toggle(set.inverter);
    case 33: return engine_toggle(set.fuel_pump, en);
    case 34: case 35: return ignition_key(en);
    case 37: case 403: return wrapped_selector(nav.mode_fdir, 3);
    case 38: case 393: case 394: case 395: case 396: return fuel_selector(t);
    case 369: return efis_selector(nav.EFIS_1_sel);
    case 370: return efis_selector(nav.EFIS_2_sel);
    case 387: return toggle(flt[0].nav_lite);
    case 388: return toggle(flt[0].bea_lite);
    case 389: return toggle(set.art_stab_on);
    case 398: return clamped_selector(set.fuel_tank_xfr, 0, 3);
    case 411: return engine_toggle(set.idle_speed, en);
    case 413:
      if (engine_ok(en) && held(-12, -12, 12, 12)) set.amm_is_volt_timeout[en] = mnw.totl_time + 0.1f;
      return;
    case 414:
      if (held(-10, -10, 10, 10)) flt[0].prop_ospeed_test_timeout = mnw.totl_time + 2.0f * mnw.prd_FM;
      return;
    case 415: {
      int& v = nav.map_mode_is_HSI;
      v = clamp(v - selector_step12(), 0, 1);
      OLD_plot_INS_handle(0, 0, v == 0 ? 1 : 0);
      return;
    }
    case 416: return clamped_selector(set.bleed_air_on, 0, 1);
    case 417:
      if (clicked(-8, -13, 16, 11)) set.press_test_timeout = mnw.totl_time + 0.2f;
      return;
    case 436: return toggle(flt[0].str_lite);
    case 438: return clamped_selector(set.fire_mode, 0, 3);
    case 439: return fire_rate();
    case 446: return toggle(set.clutch_trq_engag);
    case 447: return engine_toggle(set.igniter, en);
    case 450: return toggle(set.puffers_on);
    case 455:
      if (held(-8, -13, 16, 11)) nav.auto_test_timeout = mnw.totl_time + 0.2f;
      return;
    case 456: return toggle(flt[0].tax_lite);
    case 457: return clutch_transit();
    case 459: return toggle(set.water_scoop);
    case 466: return toggle(set.ice_auto_ignite);
    case 467: return toggle(set.ice_inert_sep);
    case 468: return toggle(set.ice_inlet_heat);
    case 469: return toggle(set.ice_prop_heat);
    case 470: return toggle(set.ice_surf_heat);
    case 471: return toggle(set.ice_surf_boot);
    case 472: return toggle(set.ice_window_heat);
    case 473: return drop_tanks();
    default:
      if (t >= 422 && t <= 433) return armament_selector(t);
      return;
  }
}
