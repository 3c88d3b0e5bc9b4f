// Failures, limits and crashes of the user's aircraft, run by the world
// step: the armed failure slots fail by chance, time, speed, altitude or
// key; exceeded G, speed and flap limits break the airframe; and a crash
// either damps the aircraft for a second or, when the user wants crashes to
// reset the flight, sounds, holds the simulation still for four seconds of
// the frame's clock while the program keeps drawing and listening, explains
// its likely causes and starts the flight anew.
#include <cmath>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/world_step.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

constexpr int kSlots = 167;
constexpr int kFailed = 6;
constexpr float kCrashHold = 4.0f;  // s of real time the crash holds the simulation
constexpr int kCrashSound = 43;

struct crash_alert {
  std::string line[4];
};

struct failure_state {
  float vy_crash = -15.0f;  // m/s: sinking faster than this on touching is a crash
  bool holding = false;     // a crash holds the simulation until hold_until
  float hold_until = 0.0f;  // mnw.real_time
  std::vector<crash_alert> alerts;  // the crash's causes, shown when the hold ends
  int crashes = 0;
};
failure_state s;

// The engine-indexed groups: a slot whose engine the aircraft lacks never
// fails by chance.
bool may_fail_by_chance(int i) {
  if (i >= 131) return false;  // the airframe breaks only by its limits
  static const int groups[] = {51, 59, 67, 75, 99, 107, 115, 123};
  for (int first : groups)
    if (i >= first && i < first + 8) return i - first < veh[0].num_engines;
  return true;
}

// Slots whose failure brings up the ECAM's failures page.
bool shows_on_ecam(int i) {
  return (i >= 17 && i <= 22) || i == 26 || i == 27 || (i >= 30 && i <= 34) || i == 42 ||
         (i >= 45 && i <= 48) || (i >= 51 && i <= 66) || (i >= 75 && i <= 82) || (i >= 99 && i <= 106);
}

bool fails_now(int i) {
  const flt_struct& f = flt[0];
  const float v = f.fail_tm_v[i];
  switch (f.fail_stat[i]) {
    case 0: {
      // Three draws, each made only when the one before succeeded: one chance
      // in 3,600 real_MTBF_hours a second. Excluded slots draw all the same.
      const bool hit = flt_rand(0.0f, 60.0f) <= 1.0f && flt_rand(0.0f, 60.0f) <= 1.0f &&
                       flt_rand(0.0f, rel.real_MTBF_hours) <= 1.0f;
      return hit && may_fail_by_chance(i);
    }
    case 1: return flt_rand(0.0f, 60.0f * v) < 1.0f && may_fail_by_chance(i);
    case 2: return v < 0.0f;
    case 3: return f.AV_sig_kts > v;
    case 4: return con.mtrstoft * (float)f.dob_ele > v;
    case 5: return rel.fail_key_hit != 0;
    default: return false;
  }
}

void draw_failures() {
  flt_struct& f = flt[0];
  for (int i = 0; i < kSlots; i++) {
    if (!fails_now(i)) continue;
    f.fail_stat[i] = kFailed;
    if (shows_on_ecam(i)) nav.mode_ecam = 4;
  }
  rel.fail_key_hit = 0;
  for (int& w : f.comp_fail_stat) w = 0;
  for (int i = 0; i < kSlots; i++)
    if (f.fail_stat[i] == kFailed) f.comp_fail_stat[i / 32] |= 1 << (i % 32);
}

bool is_water(int code) { return code == 14 || code == 15; }

// Touching water (unless over a deck) is no crash; touching anything while
// sinking faster than vy_crash is, and so is the centre of gravity below the
// ground. The cells beside the aircraft's are kept to the grid.
enum crash_kind { NO_CRASH, SANK_ONTO_GROUND, SANK_ONTO_WATER, BELOW_GROUND };

crash_kind has_crashed() {
  const flt_struct& f = flt[0];
  const int i0 = intlim(f.i, 0, GRID_NI - 1), i1 = intlim(f.i + 1, 0, GRID_NI - 1);
  const int j0 = intlim(f.j, 0, GRID_NJ - 1), j1 = intlim(f.j + 1, 0, GRID_NJ - 1);
  const bool wet = is_water(landuse[i0][j0]) || is_water(landuse[i0][j1]) || is_water(landuse[i1][j1]) ||
                   is_water(landuse[i1][j0]);
  const bool on_water = wet && !env.over_carr && !env.over_frig && !env.over_obs;
  if (f.vy < s.vy_crash) return on_water ? SANK_ONTO_WATER : SANK_ONTO_GROUND;
  if (on_water) return NO_CRASH;
  return f.terrain_y_cg > f.dob_y ? BELOW_GROUND : NO_CRASH;
}

void queue_causes() {
  const flt_struct& f = flt[0];
  s.alerts.clear();
  const std::string care =
      "(To avoid this occurrence again, you can fly more carefully or select the 'Warnings' item in the "
      "'Settings' menu).";
  if (f.frame_ice > 0.0f || f.prop_ice > 0.0f || f.window_ice > 0.0f || f.inlet_ice > 0.0f)
    s.alerts.push_back({{"The aircraft was carrying ice at time of impact.",
                         "You have to keep out of the clouds between 0 and 32 deg F.",
                         "There is a thermometer in the upper-right hand corner of the screen.", ""}});
  bool carb = false;
  for (float ice : f.ENGN_crbice) carb = carb || ice > 0.01f;
  if (carb)
    s.alerts.push_back({{"The aircraft was carrying carb ice at time of impact.",
                         "You have to use carb heat when at low power in these weather conditions.",
                         "Use carb heat on carbureted engines when operating with engine RPM below the green arc.",
                         ""}});
  if (f.fail_stat[0] == kFailed)
    s.alerts.push_back({{"Your vacuum system had failed before impact.", "You have to keep a cross-check going.",
                         "The rest of the airplane was in one piece until you buried it.",
                         "Aviora features realistic gyro spin-down effects, including gyro sluggishness and tumble."}});
  if (f.over_g) s.alerts.push_back({{"You busted the airframe G-limit.", care, "", ""}});
  if (f.over_vne) s.alerts.push_back({{"You busted the redline speed.", care, "", ""}});
  if (f.over_vfe) s.alerts.push_back({{"You extended the flaps above Vfe_kts.", care, "", ""}});
}

// With none of the causes above the pilot still learns what happened: how
// the aircraft met the ground or the water.
void queue_impact(crash_kind kind) {
  if (!s.alerts.empty()) return;
  const flt_struct& f = flt[0];
  const int fpm = (int)std::lround(-f.vy * con.msctofpm / 10.0f) * 10;
  const int limit = (int)std::lround(-s.vy_crash * con.msctofpm / 10.0f) * 10;
  const std::string rate = "The aircraft was sinking at " + std::to_string(fpm) + " ft/min when it hit the ";
  const std::string most = "A touchdown sinking faster than " + std::to_string(limit) + " ft/min is a crash.";
  if (kind == SANK_ONTO_WATER)
    s.alerts.push_back({{"You crashed into the water.", rate + "water.", most, ""}});
  else if (kind == SANK_ONTO_GROUND)
    s.alerts.push_back({{"You crashed into the ground.", rate + "ground.", most, ""}});
  else
    s.alerts.push_back({{"You flew into the ground.", "The aircraft struck the terrain in flight.", "", ""}});
}

void handle_crash(crash_kind kind) {
  s.crashes++;
  AVPEventHook(2, mnw.real_time, 0.0f, 0, 0);
  if (!set.reset_on_crash) {
    // The aircraft stays where it is; the flight model damps it for a second
    // at each new crash.
    if (msc.crash_damp_timeout < mnw.totl_time) msc.crash_damp_timeout = mnw.totl_time + 1.0f;
    return;
  }
  SOUND_start_stop(0);
  SOUND_play_buffer(kCrashSound, 1.0f, 1.0f);
  queue_causes();
  queue_impact(kind);
  s.holding = true;
  s.hold_until = mnw.real_time + kCrashHold;
}

}  // namespace

void FAILURE_timers_and_draws() {
  flt_struct& f = flt[0];
  for (int i = 0; i < kSlots; i++)
    if (f.fail_stat[i] == 2) f.fail_tm_v[i] -= mnw.prd_FM / 60.0f;
  if (mnw.puff1) draw_failures();
}

void FAILURE_limits() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (mnw.miss_time > 5.0f) {
    const float kts = f.AV_sig_kts;
    if (!f.over_vne && !f.over_g && set.warn_oG && (f.g_nrml > v.Gpos || f.g_nrml < -v.Gneg)) f.over_g = 1;
    if (!f.over_vne && !f.over_g && set.warn_oV && kts > 1.1f * v.Vne_kts) f.over_vne = 1;
    if (!f.over_vle && set.warn_oVle && kts > 1.1f * v.Vle_kts && v.gear_retract && f.gear_handle != 0.0f)
      f.over_vle = 1;
    if (!f.over_vfe && set.warn_oVfe && kts > 1.1f * v.Vfe_kts && f.flap_rqst > 0.01f) {
      f.over_vfe = 1;
      const int k = int_rand(1, 3);  // 1 the left flap comes off, 2 the right, 3 both
      if (k & 1) f.fail_stat[28] = kFailed;
      if (k & 2) f.fail_stat[29] = kFailed;
    }
  }
  // The damage stands as long as the limit flag does.
  if (f.over_g) f.fail_stat[59] = f.fail_stat[60] = kFailed;
  if (f.over_vne || f.over_g)
    for (int slot : {131, 133, 135, 137}) f.fail_stat[slot] = kFailed;
}

void FAILURE_crash() {
  const flt_struct& f = flt[0];
  if (s.holding || !(mnw.miss_time > 5.0f) || f.update_type != 0 || !f.onground_any) return;
  const crash_kind kind = has_crashed();
  if (kind != NO_CRASH) handle_crash(kind);
}

int FAILURE_crash_hold() {
  if (!s.holding) return 0;
  if (mnw.real_time < s.hold_until) return 1;
  s.holding = false;
  for (const crash_alert& a : s.alerts) APP_alert(a.line[0], a.line[1], a.line[2], a.line[3], ALERT_MESSAGE);
  s.alerts.clear();
  SIM_restart_flight(608, 601);
  SOUND_start_stop(1);
  return 1;
}

int FAILURE_crash_count() { return s.crashes; }

void FAILURE_reset() { s = failure_state(); }
