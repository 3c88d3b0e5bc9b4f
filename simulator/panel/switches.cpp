// The panel's switches, push buttons, test buttons and few-position
// selectors, and the command path through which keys, joystick buttons, the
// serial console and the autopilot throw them: one routine holds each
// switch's rule, so a key and a click change the same field the same way.
//
// Most types follow one of a few patterns (momentary tests, resets,
// toggles, stepped selectors); they are listed here by field. The gear,
// ignition, fuel and weapon switches have rules of their own.
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/switches.h"
#include "simulator/ui/set_struct.h"

bool switch_call::click(float x1, float y1, float x2, float y2) const {
  return panel && but_mouse_region(x1, y1, x2, y2, 0) != 0;
}

bool switch_call::held(float x1, float y1, float x2, float y2) const {
  return panel && but_mouse_region(x1, y1, x2, y2, 1) != 0;
}

int switch_call::step(bool vertical) const {
  if (!panel) return 0;
  // A press gives one step; holding the button does not repeat it.
  return (int)but_scroll(vertical ? 1 : 0, 0.0f, 0.0f, 12.0f, 1.0f, 0.0f, 0);
}

namespace {

enum family_kind { TEST, RESET, TOGGLE, STEPPED };

// A family member's field: an int or a float, or neither when the engine
// the caller named is not one of the eight.
struct family_rule {
  family_kind kind;
  int* i = nullptr;
  float* f = nullptr;
  int max = 1;         // a selector's last position
  bool alt = false;    // tests: the smaller box; selectors: the vertical split
};

int* engine_int(int (&a)[8], int en) { return en >= 0 && en < 8 ? &a[en] : nullptr; }
float* engine_float(float (&a)[8], int en) { return en >= 0 && en < 8 ? &a[en] : nullptr; }

family_rule test(float* f, bool small = false) { return {TEST, nullptr, f, 1, small}; }
family_rule reset(int* i, float* f = nullptr) { return {RESET, i, f, 1, false}; }
family_rule toggle(int* i) { return {TOGGLE, i, nullptr, 1, false}; }
family_rule stepped(int* i, int max, bool vertical = false) { return {STEPPED, i, nullptr, max, vertical}; }

bool family_of(int type, int en, family_rule& r) {
  flt_struct& f = flt[0];
  switch (type) {
    // Momentary tests: the field holds the moment the test ends.
    case 417: r = test(&set.press_test_timeout); return true;
    case 455: case 492: case 493: r = test(&nav.auto_test_timeout); return true;
    case 413: r = test(engine_float(set.amm_is_volt_timeout, en)); return true;
    case 36: r = test(engine_float(set.start_time, en), true); return true;
    case 414: r = test(&f.prop_ospeed_test_timeout, true); return true;
    // Resets.
    case 377: r = reset(&nav.marker_audio_working); return true;
    case 379: r = reset(&nav.gear_audio_working); return true;
    case 17: r = reset(nullptr, &f.rudd_trim); return true;
    case 18: r = reset(nullptr, &f.ailn_trim); return true;
    // Toggles.
    case 387: r = toggle(&f.nav_lite); return true;
    case 388: r = toggle(&f.bea_lite); return true;
    case 436: r = toggle(&f.str_lite); return true;
    case 1: r = toggle(&f.lan_lite); return true;
    case 456: r = toggle(&f.tax_lite); return true;
    case 29: r = toggle(&set.battery); return true;
    case 30: r = toggle(&set.avionics); return true;
    case 31: r = toggle(engine_int(set.generator, en)); return true;
    case 32: r = toggle(&set.inverter); return true;  // one for the aircraft, whatever the engine
    case 33: r = toggle(engine_int(set.fuel_pump, en)); return true;
    case 447: r = toggle(engine_int(set.igniter, en)); return true;
    case 9: r = toggle(engine_int(set.fadec_on, en)); return true;
    case 411: r = toggle(engine_int(set.idle_speed, en)); return true;
    case 8: r = toggle(&set.prop_sync_on); return true;
    case 446: r = toggle(&set.clutch_trq_engag); return true;
    case 15: r = toggle(&set.pre_rotating); return true;
    case 16: r = toggle(&set.pre_rotate_level); return true;
    case 4: r = toggle(&set.ice_all); return true;
    case 3: r = toggle(&set.ice_pitot_heat); return true;
    case 466: r = toggle(&set.ice_auto_ignite); return true;
    case 467: r = toggle(&set.ice_inert_sep); return true;
    case 468: r = toggle(&set.ice_inlet_heat); return true;
    case 469: r = toggle(&set.ice_prop_heat); return true;
    case 470: r = toggle(&set.ice_surf_heat); return true;
    case 471: r = toggle(&set.ice_surf_boot); return true;
    case 472: r = toggle(&set.ice_window_heat); return true;
    case 7: r = toggle(&set.yaw_damper_on); return true;
    case 389: r = toggle(&set.art_stab_on); return true;
    case 450: r = toggle(&set.puffers_on); return true;
    case 2: r = toggle(&set.HUD_on); return true;
    case 10: r = toggle(&set.arrest_gear); return true;
    case 13: r = toggle(&set.chute_on); return true;
    case 459: r = toggle(&set.water_scoop); return true;
    case 533: r = toggle(&set.tot_ener_audio); return true;
    case 140: r = toggle(&set.HSI_is_arc); return true;
    case 12: r = toggle(&set.dumping_fuel); return true;
    case 14: r = toggle(&set.jato_on); return true;
    // Stepped selectors.
    case 5: r = stepped(&set.auto_brake_lvl, 5); return true;
    case 6: r = stepped(&set.feather_mode, 2); return true;
    case 416: r = stepped(&set.bleed_air_on, 1); return true;
    case 398: r = stepped(&set.fuel_tank_xfr, 3); return true;
    case 438: r = stepped(&set.fire_mode, 3); return true;
    case 24: r = stepped(&nav.HSIsel, 1); return true;
    case 25: r = stepped(&nav.HSIsel, 2); return true;
    case 26: r = stepped(&nav.RMIsel, 1); return true;
    case 27: r = stepped(&nav.RMIsel, 2); return true;
    case 37: case 403: r = stepped(&nav.mode_fdir, 2); return true;
    case 369: r = stepped(&nav.EFIS_1_sel, 2, true); return true;
    case 370: r = stepped(&nav.EFIS_2_sel, 2, true); return true;
    case 28: r = stepped(&nav.map_range_sel, 6); return true;
    case 488: r = stepped(&nav.map_mode, 4); return true;
    default: return false;
  }
}

void run_family(int type, const family_rule& r, switch_call& c) {
  switch (r.kind) {
    case TEST: {
      const float h = r.alt ? 10.0f : 12.0f;
      const bool down = c.held(-h, -h, h, h);
      c.show(down, 1);
      // An expiry rather than a flag: the test outlasts the press by two
      // flight-model periods and does not run out while paused.
      if ((down || !c.panel) && r.f) *r.f = mnw.totl_time + 2.0f * mnw.prd_FM;
      break;
    }
    case RESET: {
      const bool down = c.held(-12, -12, 12, 12);
      c.show(down, 1);
      if (down || !c.panel) {
        if (r.i) *r.i = 0;
        if (r.f) *r.f = 0.0f;
      }
      break;
    }
    case TOGGLE: {
      if (!r.i) break;
      const bool act = c.pressed(-12, -12, 12, 12);
      if (type == 14) {
        // The take-off rockets: on while burn time is left, so pressing
        // again while they burn keeps them burning.
        if (act) *r.i = flt[0].jato_left > 0.01f ? 1 : 0;
        c.show(flt[0].jato_left < veh[0].jato_dur ? 2 : 0, 2);
        break;
      }
      if (act) *r.i = *r.i == 0 ? 1 : 0;
      if (type == 12) c.show(*r.i ? 2 : 0, 2);
      else c.show(*r.i, 1);
      break;
    }
    case STEPPED: {
      // The clamped value is written back in every pass, so a selector
      // holds its field to its own positions the moment it is drawn.
      const int v = intlim(*r.i + c.step(r.alt), 0, r.max);
      *r.i = v;
      c.show(type == 398 && v == 2 && veh[0].num_tanks == 2 ? 3 : v, r.max);
      break;
    }
  }
}

// The map-mode knob: the inner zone switches the map between its own page
// and the HSI, the outer zone steps the mode through 0, 1, 2 and 4.
void map_mode_knob(switch_call& c) {
  if (c.panel) {
    int turn = (int)but_scroll(0, 0.0f, 0.0f, 5.0f, 2.0f, 0.0f, 0);
    const int inner_cursor = mnw.cursor_type;
    if (turn == 0) {
      turn = (int)but_scroll(0, 0.0f, 0.0f, 15.0f, 1.0f, 0.0f, 0);
      // Over the inner zone the small arrows show, though the outer zone covers it too.
      if (turn == 0 && (inner_cursor == 2 || inner_cursor == 3)) mnw.cursor_type = inner_cursor;
    }
    if (turn == 1) {
      const int m = intwrap(nav.map_mode + 1, 0, 4);
      nav.map_mode = m == 3 ? 4 : m;
    } else if (turn == -1) {
      const int m = intwrap(nav.map_mode - 1, 0, 4);
      nav.map_mode = m == 3 ? 2 : m;
    } else if (turn == 2 || turn == -2) {
      nav.map_mode_is_HSI = nav.map_mode_is_HSI ? 0 : 1;
    }
  }
  c.show(nav.map_mode, 3);
}

}  // namespace

void update_dashbool(int manual_type, int en) {
  switch_call c{manual_type == -1, en};
  if (!c.panel) ins_type = manual_type;
  const int type = ins_type;

  family_rule r{TEST};
  if (type == 415) {
    map_mode_knob(c);
  } else if (family_of(type, en, r)) {
    run_family(type, r, c);
  } else if (!special_switch(type, c)) {
    __MACIBM_alert(0, "Bad update_dashbool type!", "", "", slot_path(), ALERT_FATAL, "p_update", 267);
    return;
  }
  if (c.panel && c.val >= 0 && c.val_max >= 0)
    plot_ins_overlay(0.0f, 0.0f, 0.0f, c.val, (float)(c.val_max + 1), 0, 0, 1);
}
