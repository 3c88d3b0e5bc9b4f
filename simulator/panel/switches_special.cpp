// The switches whose rules go beyond toggling or stepping one field: gear
// handles and lamps, the parking brake, jettison, drop tanks, the rotor
// clutch lamp, ignition keys, fuel tank and weapon arming selectors, the
// fire-rate knob and the autopilot's knots/Mach button.
#include <cmath>
#include <string_view>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/io/sound.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/panel/switches.h"
#include "simulator/ui/set_struct.h"

namespace {

// The arming selectors' position, shared by every arming selector type, so
// two selectors on one panel move together. Nothing else writes it.
int weapon_selector = 0;

// Gear handles: a press or a command toggles the handle, with the gear
// sound. A fixed gear has no handle to move.
void gear_handle(int type, switch_call& c) {
  if (veh[0].gear_retract == 0) return;
  const float hw = type == 21 ? 20.0f : type == 486 ? 10.0f : 15.0f;
  const float hh = type == 21 ? 70.0f : type == 486 ? 20.0f : 30.0f;
  if (c.pressed(-hw, -hh, hw, hh)) {
    flt[0].gear_handle = flt[0].gear_handle != 0.0f ? 0.0f : 1.0f;
    SOUND_play_buffer(38, 1.0f, 1.0f);
  }
  c.show(flt[0].gear_handle != 0.0f ? 1 : 0, type == 21 ? 2 : 1);
}

// Gear lamps for leg c.en: lit only while the bus is live.
void gear_lamp(int type, switch_call& c) {
  if (tot_volt_avail() <= 0.1f) return;
  if (c.en < 0 || c.en >= 73) return;
  const float deploy = veh[0].gear_deploy[c.en];
  const bool leg_up = deploy < 0.01f, leg_down = deploy > 0.99f;
  const bool handle_down = flt[0].gear_handle != 0.0f;
  if (type == 530) {
    c.show(!handle_down && leg_up ? 1 : 0, 1);
  } else if (type == 531) {
    c.show(handle_down && leg_down ? 1 : 0, 1);
  } else if (handle_down) {
    c.show(leg_down ? 2 : 1, 2);
  } else if (!leg_up) {
    c.show(1, 2);
  } else if (c.held(-6, -6, 6, 6)) {
    c.show(2, 2);  // the lamp test: pressed, the dark lamp shows green
  }
}

void parking_brake(switch_call& c) {
  flt_struct& f = flt[0];
  if (c.click(-24, -8, 24, 8)) f.parkbrake = f.parkbrake < 0.1f ? 1.0f : 0.0f;
  c.show(f.parkbrake > 0.01f || f.l_brake_add > 0.5f || f.r_brake_add > 0.5f ? 1 : 0, 1);
}

// Jettison: the whole load at once, or for a water bomber the start of the
// dump while water is left (pressing again does not stop it).
void jettison(switch_call& c) {
  flt_struct& f = flt[0];
  const bool water = veh[0].jett_is_water != 0;
  if (c.pressed(-12, -12, 12, 12)) {
    if (!water) f.m_jettison = 0.0f;
    else f.is_dumping_water = f.m_jettison > 0.0f ? 1 : 0;
  }
  c.show(water ? f.is_dumping_water : (f.m_jettison == 0.0f ? 1 : 0), 2);
}

// Drop tanks go from the highest station down, one per pass while held.
void drop_tank(switch_call& c) {
  int found = -1;
  for (int i = 23; i >= 0 && found < 0; i--) {
    const wpn_struct& w = veh[0].wpn[i];
    const bool unreleased = w.type != 0 && !(w.free_flyer && w.action_mode);
    if (w.type == 23 && unreleased) found = i;
  }
  const bool down = c.held(-12, -12, 12, 12);
  if ((down || !c.panel) && found >= 0) veh[0].wpn[found].action_mode = 1;
  c.show(found < 0 ? 1 : 0, 1);
}

// The rotor clutch lamp: lit while a piston engine's clutch is between
// free and engaged; the last such engine decides.
void clutch_lamp(switch_call& c) {
  if (!veh[0].has_clutchswitch) return;
  for (int i = 0; i < 8; i++) {
    const int t = veh[0].engn_type[i];
    if (!veh[0].prop_clutch_EQ[i] || (t != 0 && t != 1)) continue;
    const float r = set.clutch_rat[i];
    c.show(r >= 0.01f && r <= 0.99f ? 1 : 0, 1);
  }
}

// Ignition keys: a press turns the key a position; holding it past the
// first quarter second engages the starter, which runs on for two periods
// after release. Engines without magnetos have only off and on.
void ignition_key(switch_call& c) {
  const int en = c.en;
  if (en < 0 || en >= 8) return;
  int& pos = flt[0].CONT_ignition[en];
  const int step = c.step();
  if (step != 0 && !mnw.delay_dragging) pos = intlim(pos + step, 0, 3);
  if (c.held(-12, -12, 12, 12) && mnw.delay_dragging) set.start_time[en] = mnw.totl_time + 2.0f * mnw.prd_FM;
  const int t = veh[0].engn_type[en];
  if (t != 0 && t != 1) {
    if (pos == 1) pos = 3;
    if (pos == 2) pos = 0;
  }
  c.show(set.start_time[en] > mnw.totl_time ? pos + 1 : pos, 4);
}

// Fuel tank selectors on set.fuel_tank_sel: 0 off, 1..3 one tank, 4 all.
void fuel_selector(int type, switch_call& c) {
  int& v = set.fuel_tank_sel;
  const int step = c.step();
  switch (type) {
    case 38:
      if (step) v = step > 0 ? 4 : 0;
      c.show(v == 4 ? 1 : v, 1);
      break;
    case 394: {
      // Positions in order: off, tank 1, all, tank 2.
      if (step) {
        if (v == 0 || v == 1 || v == 2 || v == 4) {
          static const int up[5] = {1, 4, 2, 0, 2}, down[5] = {0, 0, 4, 0, 1};
          v = step > 0 ? up[v] : down[v];
        } else {
          v = intlim(v + step, 0, 3);
        }
      }
      static const int frame[5] = {0, 1, 3, 3, 2};
      c.show(v >= 0 && v <= 4 ? frame[v] : v, 3);
      break;
    }
    default: {
      const int last = type == 393 ? 2 : type == 395 ? 3 : 4;
      if (step) v = intlim(v + step, 0, last);
      c.show(v, last);
      break;
    }
  }
}

// Weapon arming: each selector's positions after off, as the letters of
// the weapons armed (gun, rockets, missiles, bombs; A all four).
const char* const arming_positions[12] = {"A",   "GR",  "GM",  "GB",  "RM",  "RB",
                                          "MB",  "GRM", "GRB", "GMB", "RMB", "GRMB"};

void weapon_arming(int type, switch_call& c) {
  const std::string_view p = arming_positions[type - 422];
  const int max = (int)p.size();
  weapon_selector = intlim(weapon_selector + c.step(), 0, max);
  const char armed = weapon_selector > 0 ? p[weapon_selector - 1] : ' ';
  set.gun_armed = armed == 'G' || armed == 'A';
  set.roc_armed = armed == 'R' || armed == 'A';
  set.mis_armed = armed == 'M' || armed == 'A';
  set.bom_armed = armed == 'B' || armed == 'A';
  c.show(weapon_selector, max);
}

void fire_rate(switch_call& c) {
  static const int rate[4] = {1, 2, 5, 10};
  int pos = set.fire_rate;
  for (int k = 0; k < 4; k++)
    if (set.fire_rate == rate[k]) pos = k;
  pos = intlim(pos + c.step(), 0, 3);
  set.fire_rate = rate[pos];
  c.show(pos, 3);
}

// Knots/Mach: the speed target keeps meaning the same speed, converted at
// the speed of sound scaled by the root of the density ratio.
void knots_mach(switch_call& c) {
  c.show(c.held(-10, -10, 10, 10), 1);
  if (!c.pressed(-10, -10, 10, 10)) return;
  nav.km_is_mach = nav.km_is_mach ? 0 : 1;
  const float k = knots_per_mach();
  // Before the air data exist there is no speed of sound to convert with.
  if (!(k >= 1.0f)) return;
  if (nav.km_is_mach) nav.asi_hold_kts_mac /= k;
  else nav.asi_hold_kts_mac *= k;
}

}  // namespace

bool weapon_selector_to(char armed) {
  for (int k = 0; k < 300; k++) {
    const int type = veh[0].ins_type[k];
    if (type < 422 || type > 433) continue;
    const std::string_view p = arming_positions[type - 422];
    const std::size_t at = p.find(armed);
    if (armed == ' ' || at != std::string_view::npos) {
      weapon_selector = armed == ' ' ? 0 : (int)at + 1;
      return true;
    }
  }
  return false;
}

bool special_switch(int type, switch_call& c) {
  switch (type) {
    case 20: case 21: case 486: gear_handle(type, c); return true;
    case 22: case 23: case 487: case 530: case 531: gear_lamp(type, c); return true;
    case 19: parking_brake(c); return true;
    case 11: jettison(c); return true;
    case 473: drop_tank(c); return true;
    case 457: clutch_lamp(c); return true;
    case 34: case 35: ignition_key(c); return true;
    case 38: case 393: case 394: case 395: case 396: fuel_selector(type, c); return true;
    case 422 ... 433: weapon_arming(type, c); return true;
    case 439: fire_rate(c); return true;
    case 476: knots_mach(c); return true;
    default: return false;
  }
}
