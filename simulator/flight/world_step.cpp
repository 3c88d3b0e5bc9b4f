// The world step: once a pass, everything of the flight that is not the
// motion of one aircraft, in a fixed order: clocks, logbook times, magnetic
// variation, receivers, systems, failures, automatic views, hook-up
// release, the visibility governor and crash detection. The update calls it
// only while no window is on top, the simulation runs and no replay plays,
// so every clock here stops then.
#include <cmath>
#include <cstring>

#include "frame/hl_app.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

constexpr float kDay = 86400.0f;
constexpr float kHour = 3600.0f;
constexpr int kLogEntries = 5000;

struct step_state {
  float trip_time = 0.0f;  // h airborne since the last touchdown at another airport
  int was_onground = 0;
  bool seen_ground_state = false;
  float last_touchdown_time = 0.0f;  // totl_time of the last counted landing
  int landing_entry = -1;            // the logbook entry that landing was counted in
  int last_loc_apt_wrl = 0;
  bool seen_touchdown = false;
  float airborne_s = 0.0f;  // s since the aircraft last touched the ground
  float time_vew_change = 0.0f;
  int slowcounter = 0;  // one-second pulses in a row with the flight model slow
  int warned = 0;       // the frame-rate alert was shown in this run
};
step_state s;

void clocks() {
  const float p = mnw.prd_FM;
  mnw.miss_time += p;
  mnw.totl_time += p;
  mnw.zulu_time = fltwrap(mnw.zulu_time + p, 0.0f, kDay);
  if (mnw.timer_running) mnw.timr_time = fltwrap(mnw.timr_time + p, 0.0f, kHour);
  // The time zone is the nearest whole hour of longitude / 15.
  const int zone = intround((float)(flt[0].dob_lon / 15.0));
  mnw.locl_time = fltwrap(mnw.zulu_time - kHour * mnw.sys_offset_hours + kHour * (float)zone, 0.0f, kDay);
}

// The destination of a landing: the current airport's identifier, or
// nothing when it names no airport.
void set_destination(int e) {
  char* dest = msc.log_dest[e];
  std::memset(dest, 0, sizeof msc.log_dest[e]);
  const int a = msc.loc_apt_wrl;
  if (a < 0 || a >= (int)vec_apt.size()) return;
  const char* id = vec_apt[(size_t)a].apt_id;
  std::memcpy(dest, id, strnlen(id, sizeof vec_apt[(size_t)a].apt_id));
}

void logbook_times() {
  const flt_struct& f = flt[0];
  const float h = mnw.prd_FM / kHour;
  const int e = msc.log_index;
  const bool entry = e >= 0 && e < kLogEntries;
  if (entry) {
    if (atm.vis_sky < 3.0f * con.nmtomtrs) msc.log_inst_time[e] += h;
    const float hour = mnw.locl_time / kHour;
    if (!(hour >= 5.0f && hour <= 19.0f)) msc.log_nigt_time[e] += h;
    msc.log_flit_time[e] += h;
  }
  if (!f.onground_any) {
    s.trip_time += h;
    s.airborne_s += mnw.prd_FM;
  }

  if (!s.seen_ground_state) {
    s.was_onground = f.onground_any;
    s.seen_ground_state = true;
  }
  // A touchdown is the first step on the ground after at least a second in
  // the air: a flight that starts on the ground has not landed.
  if (!s.was_onground && f.onground_any && s.airborne_s >= 1.0f) {
    // A touchdown within a minute of the last counted one is a bounce.
    if (s.last_touchdown_time < mnw.totl_time - 60.0f) {
      if (entry) {
        msc.log_numb_land[e]++;
        set_destination(e);
        s.landing_entry = e;
      }
      s.last_touchdown_time = mnw.totl_time;
    }
    if (!s.seen_touchdown) {
      s.last_loc_apt_wrl = msc.loc_apt_wrl;
      s.seen_touchdown = true;
    }
    if (msc.loc_apt_wrl != s.last_loc_apt_wrl) {
      if (entry) msc.log_xcnt_time[e] += s.trip_time;
      s.trip_time = 0.0f;
    }
    s.last_loc_apt_wrl = msc.loc_apt_wrl;
  }
  if (f.onground_any) s.airborne_s = 0.0f;
  s.was_onground = f.onground_any;
}

// A crash ends the flight's logbook entry as a crash; the touchdown that
// was the crash (counted in the last two seconds) is no landing.
void logbook_crash() {
  const int e = msc.log_index;
  if (e < 0 || e >= kLogEntries) return;
  msc.log_crash[e] = 1;
  if (s.landing_entry == e && s.last_touchdown_time >= mnw.totl_time - 2.0f) {
    msc.log_numb_land[e] = intmax2(msc.log_numb_land[e] - 1, 0);
    s.landing_entry = -1;
  }
}

void auto_views() {
  if (!msc.ai_views || !(mnw.totl_time > s.time_vew_change)) return;
  APPLICATION_handlemenu(int_rand(1500, 1525));
  if (ren.view_type_act < 1515) APPLICATION_handlemenu(1500);
  s.time_vew_change = mnw.totl_time + flt_rand(10.0f, 30.0f);
}

void hookups() {
  const flt_struct& f = flt[0];
  if (set.wired && (f.V_msc < 2.0f || std::fabs(fltwrap(f.psi - f.h_path, -180.0f, 180.0f)) > 60.0f))
    set.wired = 0;
  if (f.parkbrake < 0.01f) {
    if (set.cat_waiting) {
      set.cat_waiting = 0;
      set.cat_inprog = 1;
      set.cat_start_time = mnw.totl_time;
    }
    // A waiting launch turns into one in progress; left waiting, it would
    // hook up again the frame after the line was released.
    if (set.tow_waiting) {
      set.tow_waiting = 0;
      set.tow_inprog = 1;
    }
    if (set.win_waiting) {
      set.win_waiting = 0;
      set.win_inprog = 1;
    }
  }
}

bool inside_overcast() {
  const double y = flt[0].dob_y;
  for (int l = 0; l < 2; l++)
    if (atm.cld_type[l] == 5 && (double)atm.base_h_MSL[l] <= y && y <= (double)atm.tops_h_MSL[l]) return true;
  return false;
}

// Trades visibility for frame rate, once a second: while the flight model
// runs slow the visibility shrinks, while it runs fast it grows back. A copy
// serving as a master's outside view keeps the master's visibility.
void visibility_governor() {
  if (!mnw.puff1 || mnw.menu_up != -1 || inside_overcast()) return;
  const bool serving = net.use_ip[14] || net.use_ip[15] || net.use_ip[16];
  if (mnw.prd_FM > 0.85f * mnw.prd_max) {
    s.slowcounter++;
    if (atm.vis_frmult > 0.1f && !serving) atm.vis_frmult *= 0.96f;
  } else {
    s.slowcounter = 0;
  }
  if (mnw.prd_FM < 0.85f * 0.85f * mnw.prd_max) {
    s.slowcounter = 0;
    if (atm.vis_frmult < 0.99f && !serving) atm.vis_frmult *= 1.02f;
  }
}

void frame_rate_alert() {
  if (s.slowcounter <= 10 || s.warned || !set.warn_frame) return;
  for (int i = 14; i <= 17; i++)
    if (net.use_ip[i]) return;
  s.warned = 1;
  APP_alert(stl.text[408], stl.text[512], stl.text[517], stl.text[521], ALERT_MESSAGE);
}

}  // namespace

float mag_var_at(double lat_d, double lon_d) {
  if (env.planet == 1) return 0.0f;
  const float lat = (float)lat_d, lon = (float)lon_d;
  // South and west edges of the 5-degree cell holding the point.
  const int lo_lat = intlim(5 * intround(lat / 5.0f - 0.5f), -90, 85);
  const int lo_lon = intlim(5 * intround(lon / 5.0f - 0.5f), -180, 175);
  const int li = intlim((lo_lat + 90) / 5, 0, 35);
  const int lj = intlim((lo_lon + 180) / 5, 0, 71);
  const float A = raw_mag_var[li][lj], B = raw_mag_var[li + 1][lj];
  const float C = raw_mag_var[li][lj + 1], D = raw_mag_var[li + 1][lj + 1];
  const float E = interp((float)lo_lat, A, (float)lo_lat + 5.0f, B, lat, 1);
  const float F = interp((float)lo_lat, C, (float)lo_lat + 5.0f, D, lat, 1);
  return interp((float)lo_lon, E, (float)lo_lon + 5.0f, F, lon, 1);
}

void WORLD_math_in_flight() {
  clocks();
  if (SIM_logbook_new_flight()) {
    // The new flight's landings and cross-country legs start from here.
    s.seen_ground_state = s.seen_touchdown = false;
    s.trip_time = s.airborne_s = 0.0f;
  }
  logbook_times();
  env.mag_var = mag_var_at(flt[0].dob_lat, flt[0].dob_lon);
  if (mnw.puff1) SYSTEMS_icing();
  RADIO_markers();
  RADIO_tune_all();
  RADIO_gps();
  RADIO_bearings();
  RADIO_dme();
  RADIO_transponder();
  SYSTEMS_fuel_engines_hydraulics_cabin();
  FAILURE_timers_and_draws();
  SYSTEMS_annunciators();
  auto_views();
  hookups();
  FAILURE_limits();
  visibility_governor();
  frame_rate_alert();
  const int crashes = FAILURE_crash_count();
  FAILURE_crash();
  if (FAILURE_crash_count() != crashes) logbook_crash();
}

void WORLD_reset_world_step() {
  s = step_state();
  RADIO_reset_receivers();
  SYSTEMS_reset();
  FAILURE_reset();
}
