// The engine and propeller automation that closes the automatic-control
// step: what an aircraft's own engine systems would do between the pilot's
// levers and the engines. Reverser locks and reverse drop-out, the idle
// selection of turbines without their own control and the afterburner; the
// FADEC speed governor; the propeller speed schedules and pitch governors
// with feathering, beta, reverse, synchronisation and linked pitch; and last
// the throttle failure. Nothing is kept between calls: the propeller modes
// live in the aircraft's controls.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr int AUTOTHROTTLE_SPEED = 10;
constexpr int FAIL_THROTTLE = 31, FAIL_AUTO_FEATHER = 49, FAIL_REVERSER_LOCK = 75;

bool failed(const flt_struct& f, int n) { return f.fail_stat[n] == 6; }
int engines(const veh_struct& v) { return intlim(v.num_engines, 0, 8); }
int thrust_points(const veh_struct& v) { return intlim(v.num_thrustpoints, 0, 8); }

// A request that came out of a design's degenerate numbers is dropped
// rather than handed to the propeller.
void pitch_to(int i, float deg) {
  if (std::isfinite(deg)) set_ptch(i, deg);
}
void speed_to(flt_struct& f, int i, float rsc) {
  if (std::isfinite(rsc)) f.CONT_prop_rsc[i] = rsc;
}

// 21: reverser locks, reverse drop-out, idle selection, afterburner.
void engine_stages(flt_struct& f, const veh_struct& v, int p) {
  for (int e = 0; e < engines(v); e++) {
    int& mode = f.CONT_prop_mode[e];
    if (failed(f, FAIL_REVERSER_LOCK + e)) mode = 3;
    // A governed propeller whose lever leaves the top of its range drops
    // out of reverse with the throttle closed.
    if (en_is_prop(p, e) && f.CONT_prop_rsc[e] < 0.75f * v.RSC_redline_PROP && v.prop_type[e] == 1 && mode == 3) {
      mode = 1;
      f.CONT_thro_ref[e] = 0.0f;
    }
    const int k = v.engn_type[e];
    if (!v.has_idlespeed && (k == 2 || k == 8)) set.idle_speed[e] = f.CONT_mixt[e] > 0.25f ? 1 : 0;
    const bool jet = k == 4 || k == 5;
    const bool vectoring_lift_fan = f.vect_rat > 0.01f && v.lift_fan_rat > 0.01f;
    f.ENGN_burner_on[e] = (jet && v.burner_inc > 1.0f && f.ENGN_burning_fuel[e] && f.CONT_thro_use[e] > 0.99f &&
                           f.ENGN_N1_[e] > 95.0f && mode != 3 && nav.mode_thro != AUTOTHROTTLE_SPEED &&
                           !vectoring_lift_fan)
                              ? 1
                              : 0;
  }
}

// 22: each running FADEC holds its red line, and every FADEC throttle is
// pulled toward the mean they had before this stage.
void fadec_stage(flt_struct& f, const veh_struct& v, int p, float dt) {
  bool governed[8] = {};
  int n = 0;
  float sum = 0.0f;
  for (int e = 0; e < engines(v); e++) {
    governed[e] = eng_has_fadec(p, e) && fadec_is_running(p, e) && f.ENGN_burning_fuel[e];
    if (!governed[e]) continue;
    n++;
    sum += f.CONT_thro_ref[e];
  }
  if (n == 0) return;
  const float mean = sum / (float)n;
  for (int e = 0; e < engines(v); e++) {
    if (!governed[e]) continue;
    const bool free_turbine = v.engn_type[e] == 7;
    const float r = free_turbine ? v.RSC_redline_PROP : v.RSC_redline_ENGN;
    const float w = free_turbine ? f.POINT_tac_rad[e] : f.ENGN_tacrad[e];
    const float wdot = free_turbine ? f.POINT_omega_dot[e] : f.ENGN_omegadot[e];
    const float t = fltlim(f.CONT_thro_ref[e] + ((r - w) * 0.1f - wdot * 0.2f) * dt, 0.0f, v.throt_max_FWD);
    const float thro = (1.0f - dt) * t + dt * mean;
    if (std::isfinite(thro)) f.CONT_thro_ref[e] = thro;
  }
}

// The propeller lever's speed request along a schedule from the bottom of
// the green arc (x = 0) to the red line (x = 1).
float green_to_red(const veh_struct& v, float x) {
  return interp(0.0f, v.RSC_mingreen_PROP, 1.0f, v.RSC_redline_PROP, x, 0);
}

// The speed a tip-Mach schedule asks for: the design tip Mach for this
// power, less the forward speed, over the radius; within the governor's range.
float tip_mach_target(const flt_struct& f, const veh_struct& v, int i) {
  const float M = interp(v.power_max, v.tip_mach_des_100, 0.5f * v.power_max, v.tip_mach_des_50, f.ENGN_power[i], 0);
  const float tip = M * con.lcl_a;
  const float u = std::sqrt(fltmax2(tip * tip - f.AV_msc * f.AV_msc, 0.0f));
  return fltlim(u / v.semilen_SEG[i], 1.05f * v.RSC_mingreen_PROP, v.RSC_redline_PROP);
}

bool feather_condition(const flt_struct& f, const veh_struct& v, int i) {
  const bool by_lever = v.feather_with_prop_EQ && v.RSC_maxgreen_PROP != 0.0f &&
                        std::fabs(f.CONT_prop_rsc[i] - v.RSC_mingreen_PROP) / v.RSC_maxgreen_PROP < 0.025f;
  const bool automatic = !f.ENGN_burning_fuel[i] && v.auto_feather_EQ && set.feather_mode == 1 &&
                         !failed(f, FAIL_AUTO_FEATHER) && set.start_time[i] < mnw.totl_time;
  return by_lever || automatic;
}

// 23.6: the pitch governor of propeller i with its feathering, beta and
// reverse, then the drift toward the common pitch of linked propellers
// (mean_pitch is not finite when no thrust point counts).
void governor(flt_struct& f, const veh_struct& v, int i, float dt, float mean_pitch) {
  float s = f.CONT_prop_rsc[i];
  if (set.prop_sync_on && i > 0) s = f.POINT_tac_rad[0];
  if (mnw.totl_time < f.prop_ospeed_test_timeout) s *= 0.875f;

  int& mode = f.CONT_prop_mode[i];
  if (feather_condition(f, v, i))
    mode = 0;
  else if (mode == 0 && con.rsctorpm * f.POINT_tac_rad[i] > 120.0f)
    mode = 1;
  if (mode == 2 && f.CONT_thro_ref[i] > 0.0f) mode = 1;

  switch (mode) {
    case 0:
      pitch_to(i, v.feathered_pitch);
      break;
    case 1:
      if (v.RSC_redline_PROP != 0.0f) {
        // Speed anticipated k seconds ahead, in percent of the red line;
        // too fast asks for coarser pitch.
        const float k = (v.engn_type[i] == 2 || v.engn_type[i] == 8) ? 2.0f : 1.5f;
        const float err =
            fltlim(100.0f * (k * f.POINT_omega_dot[i] + f.POINT_tac_rad[i] - s) / v.RSC_redline_PROP, -30.0f, 30.0f);
        pitch_to(i, f.POINT_pitch_deg_ref[i] + dt * err);
      }
      break;
    case 2:
      pitch_to(i, 0.0f);
      break;
    case 3:
      if (v.throt_max_REV != 0.0f) pitch_to(i, v.reversed_pitch * f.CONT_thro_ref[i] / v.throt_max_REV);
      break;
    default:
      break;
  }
  if (v.props_linked && std::isfinite(mean_pitch))
    pitch_to(i, (1.0f - 0.1f * dt) * f.POINT_pitch_deg_ref[i] + 0.1f * dt * mean_pitch);
}

// 23: speed schedules and pitch of every counting thrust point.
void propeller_stage(flt_struct& f, const veh_struct& v, int p, float dt) {
  if (net.getting_prop) return;
  float sum = 0.0f;
  int n = 0;
  bool counts[8] = {};
  for (int i = 0; i < thrust_points(v); i++) {
    counts[i] = have_this_part(p, i, 6);
    if (!counts[i]) continue;
    sum += f.POINT_pitch_deg_ref[i];
    n++;
  }
  const float mean_pitch = n ? sum / (float)n : NAN;

  for (int i = 0; i < thrust_points(v); i++) {
    if (!counts[i]) continue;
    const int type = v.prop_type[i];
    const bool reversed = f.CONT_prop_mode[i] == 3;
    if (type == 8 && !reversed) speed_to(f, i, green_to_red(v, f.CONT_thro_use[i]));
    if (type == 4 && !reversed && v.semilen_SEG[i] != 0.0f) {
      const float target = tip_mach_target(f, v, i);
      // The schedule follows power with a ten-second lag.
      speed_to(f, i, (1.0f - 0.1f * dt) * f.CONT_prop_rsc[i] + 0.1f * dt * target);
    }
    if (v.auto_rpm_with_tvec) speed_to(f, i, green_to_red(v, f.vect_rat));
    if (type == 0) {
      f.CONT_prop_mode[i] = 1;
      pitch_to(i, 0.0f);
    }
    if (type == 2) {
      // Lever at the red line: fine pitch; at the bottom of the green arc: coarse.
      f.CONT_prop_mode[i] = 1;
      pitch_to(i, interp(v.RSC_redline_PROP, v.min_pitch[i], v.RSC_mingreen_PROP, v.max_pitch[i],
                         f.CONT_prop_rsc[i], 1));
    }
    if (type == 1 || type == 7 || type == 4 || type == 8) governor(f, v, i, dt, mean_pitch);
  }
}

}  // namespace

void update_engine_automation(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const float dt = mnw.prd_FM;
  engine_stages(f, v, p);
  fadec_stage(f, v, p, dt);
  // The blade-pitch setter works on the user's aircraft, the one aircraft
  // whose automatic-control step runs.
  if (p == 0) propeller_stage(f, v, p, dt);
  if (failed(f, FAIL_THROTTLE))
    for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.0f;
}
