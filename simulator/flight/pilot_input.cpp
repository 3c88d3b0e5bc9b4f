// The first half of the user's full-physics step: the pilot's commands from
// the joystick functions, or from the program pilot while the program flies
// the aircraft; then the autopilot and mixing.
#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// The program pilot's throttle and the times of its next heading and altitude.
float thro_01 = 1.0f;
// Both are compared with mnw.totl_time. Below 10 m they are pushed to 10 ahead on every pass, so
// no random target is drawn until at least 10 after the last low pass.
float time_hdg_change = 0.0f, time_alt_change = 0.0f;

// Scales a lever ratio to a throttle setting. Propeller mode 3 picks the reverse limit, so the
// same lever position can give a different throttle on each engine. The index is not checked here.
float thro_max(int e) {
  return (flt[0].CONT_prop_mode[e] == 3) ? veh[0].throt_max_REV : veh[0].throt_max_FWD;
}

// Held to 0 to 8, because the per-engine arrays are walked as eight slots; a larger count would
// run past them.
int engines() { return intlim(veh[0].num_engines, 0, 8); }
int thrustpoints() { return intlim(veh[0].num_thrustpoints, 0, 8); }

// Works in two stages. The loop hands each assigned axis to its control but only stores the
// throttle, collective and speedbrake levers in L, C and S, because the throttle lever may still
// be turned into one of the other two. Those three are applied at the end.
void pilot_flies() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  // Raw joystick data from the network claims all three axes; otherwise each axis is claimed
  // singly, and the local stick must not overwrite it.
  const bool net_ptch = net.getting_ptch || net.getting_rawjoy;
  const bool net_roll = net.getting_roll || net.getting_rawjoy;
  const bool net_hdng = net.getting_hdng || net.getting_rawjoy;

  // The autothrottle, when powered and flying, takes the common lever.
  const bool otto_power = tot_volt_avail() > 0.1f && set.inverter && f.fail_stat[50] != 6;
  // Must come before the loop: with slot 4 cleared, L stays 0 and the common throttle is not set
  // below. The single-engine levers 15 to 18 still work.
  if (otto_power && f.fail_stat[47] != 6 && nav.mode_fdir > 0 && nav.mode_thro == 10) mnw.assigned[4] = 0;

  float L = 0.0f, C = 0.0f, S = 0.0f;
  // Turns a 0 to 1 lever into a propeller speed. With min green 180 and redline 280, a lever at
  // 0.5 asks for 0.5 * 100 + 180 = 230.
  const float rsc_span = v.RSC_redline_PROP - v.RSC_mingreen_PROP;
  for (int k = 1; k <= 26; k++) {
    if (!mnw.assigned[k]) continue;
    const float a = mnw.axis[k];
    switch (k) {
      case 1: if (!net_ptch) mnw.YK_ptch = a; break;
      case 2: if (!net_roll) mnw.YK_roll = a; break;
      case 3: if (!net_hdng) mnw.YK_hdng = a; break;
      case 4: L = a; break;
      case 5: C = a; break;
      case 6: f.l_brake_add = a; break;
      case 7: f.r_brake_add = a; break;
      case 8:
        for (int t = 0; t < 8; t++)
          if (v.prop_type[t] == v.prop_type[0]) f.CONT_prop_rsc[t] = a * rsc_span + v.RSC_mingreen_PROP;
        break;
      case 9: for (int e = 0; e < 8; e++) f.CONT_mixt[e] = a; break;
      case 10: for (int e = 0; e < 8; e++) f.CONT_heat[e] = a; break;
      case 11: f.vect_rqst = a; break;
      case 12: f.swdi_rqst = a; break;
      case 13: S = a; break;
      case 14: f.disp_rat = a; break;
      default:
        // Levers for single engines: axis 17 drives engine 17 - 15 = 2. The propeller and mixture
        // ranges below are offset in the same way.
        if (k >= 15 && k <= 18) {
          f.CONT_thro_ref[k - 15] = a * thro_max(k - 15);
        } else if (k >= 19 && k <= 22) {
          // The limits are sorted with fminf and fmaxf, so the clamp holds even if redline is
          // entered below min green.
          f.CONT_prop_rsc[k - 19] = fltlim(a * rsc_span + v.RSC_mingreen_PROP,
                                           fminf(v.RSC_mingreen_PROP, v.RSC_redline_PROP),
                                           fmaxf(v.RSC_mingreen_PROP, v.RSC_redline_PROP));
        } else if (k >= 23 && k <= 26) {
          f.CONT_mixt[k - 23] = a;
        }
        break;
    }
  }

  // The throttle lever as collective or speedbrake lever.
  const int ce = intlim(v.collective_en, 0, 7);
  // The throttle lever can stand in for the collective only if there is a real pitch range to move
  // through.
  bool coll_from_thro = v.has_collective && v.min_pitch[ce] < v.max_pitch[ce];
  // Without engines, or with a type 6 first engine, empty tanks and speedbrakes fitted, the
  // throttle has nothing to drive and may work the speedbrakes.
  bool sbrk_from_thro = v.num_engines <= 0 || (v.engn_type[0] == 6 && v.m_fuel_tot < 0.01f && v.sbrkEQ);
  for (int ax = 0; ax < 15; ax++) {
    // A joystick axis set up for the collective (5) or speedbrake (13) wins over the borrowed
    // throttle lever.
    if (mnw.joy_AXIS_use[ax] == 5) coll_from_thro = false;
    if (mnw.joy_AXIS_use[ax] == 13) sbrk_from_thro = false;
  }
  if (coll_from_thro) {
    C = L;
    // Moving the assignment from 4 to 5 makes the throttle code below skip this lever. It also
    // means the collective wins if both flags are set: the next block then copies a cleared slot 4
    // into slot 13, and the speedbrake stays put.
    mnw.assigned[5] = mnw.assigned[4];
    mnw.assigned[4] = 0;
  }
  if (sbrk_from_thro) {
    S = L;
    mnw.assigned[13] = mnw.assigned[4];
    mnw.assigned[4] = 0;
  }

  // The lever runs backward: full forward (1) requests 0, and 0.25 requests 0.75.
  if (mnw.assigned[13]) f.sbrk_rqst = 1.0f - S;
  if (mnw.assigned[4])
    for (int e = 0; e < engines(); e++)
      if (!(eng_has_fadec(0, e) && fadec_is_running(0, e))) set_thro(e, L * thro_max(e));
  // Only thrust points of propeller type 3 follow the collective, and the lever is inverted: 0
  // gives maximum pitch, 1 minimum. With limits 2 and 12, C = 0.25 gives 12 - 2.5 = 9.5.
  if (mnw.assigned[5])
    for (int t = 0; t < thrustpoints(); t++)
      if (v.prop_type[t] == 3) set_ptch(t, v.max_pitch[t] + C * (v.min_pitch[t] - v.max_pitch[t]));
}

float rand_ratio() { return (float)HL_rand() / 32767.0f; }

// The program pilot; returns whether it restarted the flight.
bool program_flies() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  bool restart = false;

  // Near the ground the modes, targets and timers are rewritten on every pass, so the climb-out
  // starts from fresh values.
  if (f.y_agl_mtr < 10.0f) {
    nav.mode_thro = 9;
    nav.mode_hdng = 11;
    nav.mode_alt_ = 9;
    // Without a departure runway the program pilot keeps the heading it has.
    const int a = msc.ai_apt_wrl_use;
    float rwy_psi = f.psi;
    if (a >= 0 && a < (int)vec_apt.size() && !vec_apt[(size_t)a].rwy.empty())
      rwy_psi = vec_apt[(size_t)a].rwy[0].psi_true;
    // Magnetic heading is true heading plus mag_var in this program's sign convention.
    nav.hdg_hold_mag = env.mag_var + rwy_psi;
    nav.vvi_hold_fpm = f.Vh_fpm;
    nav.alt_hold_ft_use = f.terrain_y_cg * con.mtrstoft + 1000.0f;
    time_hdg_change = time_alt_change = mnw.totl_time + 10.0f;
    mnw.YK_ptch = 0.2f;
    // Proportional to the heading error, less a share of f.R. One degree of error with f.R at 0
    // gives 0.5; the caller clamps larger results to 1.
    mnw.YK_hdng = 0.5f * ((nav.hdg_hold_mag - f.psi_mag_act) - 0.1f * f.R);
    f.elev_trim = 0.0f;
    f.parkbrake = 0.0f;
    f.flap_rqst = 0.33f;
    f.gear_handle = 1.0f;
    thro_01 = 1.0f;
    // Almost stopped and rolled past 135 degrees means the aircraft lies on its back, so the
    // flight is restarted.
    if (f.V_msc < 1.0f && std::fabs(f.phi) > 135.0f) restart = true;
  } else {
    nav.mode_hdng = 11;
    nav.mode_alt_ = 15;
    nav.mode_thro = 9;
    // Heading and altitude have separate timers. Each new target stands for 30 to 120; a random
    // ratio of 0.5 gives 75.
    if (mnw.totl_time > time_hdg_change) {
      nav.hdg_hold_mag = 360.0f * rand_ratio();
      time_hdg_change = mnw.totl_time + 30.0f + 90.0f * rand_ratio();
    }
    if (mnw.totl_time > time_alt_change) {
      nav.alt_hold_ft_use = f.terrain_y_cg * con.mtrstoft + 2000.0f + 3000.0f * rand_ratio();
      time_alt_change = mnw.totl_time + 30.0f + 90.0f * rand_ratio();
    }
    // Applied on every pass, so the target rises with the terrain. A draw of 2,500 ft above ground
    // is lifted to 3,000 at once.
    nav.alt_hold_ft_use = fmaxf(nav.alt_hold_ft_use, f.terrain_y_cg * con.mtrstoft + 3000.0f);

    // Throttle creeps by a tenth of itself per unit of prd_FM: at 0.02 the factor is 0.998 or
    // 1.002. The clamp below keeps it within 0 to 1.
    if (f.AV_sig_kts > v.Vno_kts) thro_01 *= 1.0f - 0.1f * mnw.prd_FM;
    if (f.AV_sig_kts < v.Vno_kts) thro_01 *= 1.0f + 0.1f * mnw.prd_FM;
    thro_01 = fltlim(thro_01, 0.0f, 1.0f);

    nav.vvi_hold_fpm = 0.25f * f.V_msc * con.ktstomsc * con.msctofpm;
    // At full throttle, below the target altitude and under twice the stall speed, the climb is
    // eased: at 1.5 times stall speed it is halved, at stall speed it is zero. The Vs test
    // prevents a division by zero.
    if (f.y_agl_mtr > 50.0f && f.h_ind_ft < nav.alt_hold_ft_use &&
        con.ktstomsc * f.AV_sig_kts < 2.0f * v.est_Vs_msc && thro_01 > 0.99f) {
      const float Vs = con.msctokts * v.est_Vs_msc;
      const float scale = (Vs > 0.0f) ? fltlim(f.AV_sig_kts / Vs - 1.0f, 0.0f, 1.0f) : 0.5f;
      nav.vvi_hold_fpm *= scale;
    }
    // The pitch command left from the ground phase fades out gradually instead of dropping to zero
    // in one pass.
    mnw.YK_ptch *= 1.0f - 0.1f * mnw.prd_FM;
    mnw.YK_hdng = -0.05f * f.beta - 0.05f * f.R;
    f.flap_rqst = 0.0f;
    f.gear_handle = 0.0f;
  }
  for (int e = 0; e < engines(); e++) set_thro(e, thro_01 * v.throt_max_FWD);

  // Any failure ends the flight.
  for (int n = 0; n < 167 && !restart; n++)
    if (f.fail_stat[n] == 6) restart = true;

  // Empty tanks: filled to half, then the flight starts again. An aircraft
  // without tanks has no fuel to run out of.
  const int tanks = intlim(v.num_tanks, 0, 3);
  if (!restart && v.num_engines > 0 && tanks > 0 && f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2] < 0.01f) {
    // Each tank gets an equal share of half the total fuel, but no more than its own ratio. Two
    // tanks with ratios 0.7 and 0.3 get 0.25 of the total each.
    for (int t = 0; t < tanks; t++) f.m_fuel[t] = v.m_fuel_tot * fminf(0.5f / (float)tanks, v.tank_rat[t]);
    restart = true;
  }
  // One restart a pass at most: a failure nobody clears must not restart the
  // flight over and over within one frame.
  if (restart) SIM_restart_flight(608, 601);
  return restart;
}

}  // namespace

void update_with_fullsim1(int p) {
  // The commands and autopilot state used here belong to aircraft 0, so any other index is refused
  // before anything is changed.
  if (p != 0) {
    __MACIBM_alert(0, "I cannot do an update_with_fullsim1 with p!=0!", "", "", "", ALERT_FATAL,
                   "integ_acf", 379);
    return;
  }
  if (!msc.ai_flys)
    pilot_flies();
  else
    program_flies();
  // Clamped after either pilot has written them and before the autopilot runs, since the program
  // pilot's rudder formula can exceed 1.
  mnw.YK_ptch = fltlim(mnw.YK_ptch, -1.0f, 1.0f);
  mnw.YK_roll = fltlim(mnw.YK_roll, -1.0f, 1.0f);
  mnw.YK_hdng = fltlim(mnw.YK_hdng, -1.0f, 1.0f);
  update_autopilot(p);
}

// With the timers at zero, a flight that begins above 10 m draws a new heading and altitude as
// soon as mnw.totl_time is above zero.
void PILOT_reset_program_pilot() {
  thro_01 = 1.0f;
  time_hdg_change = time_alt_change = 0.0f;
}
