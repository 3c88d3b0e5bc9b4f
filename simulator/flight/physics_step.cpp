// The second half of the user's full-physics step: two flight-model runs of
// half the frame period, each followed by the attitude (quaternion) and
// position (double precision) integration and everything that follows from
// the new state; then, once a frame, weapons, stall warning, ropes and the
// ground-proximity callouts.
#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_controls.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/world/terrain_height.h"
#include "simulator/flight/axis_shift.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"

namespace {

// The longest sub-step the wheels and springs follow without
// overshooting: a frame of 1/30 s or less runs two sub-steps of half its
// period, a longer one (the governor raises the period to prd_max when
// frames come slowly) pairs of them, as many as keep each this short.
constexpr float kLongestSubStep = 1.0f / 60.0f;

int sub_steps_for(float period) {
  if (!(period > 2.0f * kLongestSubStep)) return 2;
  if (!(period < 16.0f * kLongestSubStep)) return 16;
  return 2 * (int)std::ceil(period / (2.0f * kLongestSubStep) - 1e-3f);
}

// The period the sub-steps run with; the full period comes back however
// the step is left.
struct sub_period_guard {
  const float full = mnw.prd_FM;
  explicit sub_period_guard(int n) { mnw.prd_FM = full / (float)n; }
  ~sub_period_guard() { mnw.prd_FM = full; }
  sub_period_guard(const sub_period_guard&) = delete;
  sub_period_guard& operator=(const sub_period_guard&) = delete;
};

float wrap(float v, float lo, float hi) { return fltwrap(v, lo, hi); }

// The quaternion of heading, pitch and roll, by the half-angle formulas.
void quat_from_euler(float psi, float the, float phi, float* q) {
  init_quaternion(psi, the, phi, q);
}

// Body offset (x, y, z) of aircraft w into world axes.
void body_to_world(int w, float x, float y, float z, float* out) {
  veh_to_wrl(x, y, z, &out[0], &out[1], &out[2], w);
}

// new = (1 - k dt) old + k dt target
float lag(float old, float target, float k, float dt) { return (1.0f - k * dt) * old + k * dt * target; }

bool failed(const flt_struct& f, int n) { return f.fail_stat[n] == 6; }

void sub_step(int i) {
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;

  // 1. The flight model.
  set_vel_flight(i);

  // 2. A carried start keeps the carrier's attitude.
  if (set.car_inprog) quat_from_euler(flt[1].psi, flt[1].the, flt[1].phi, f.q);

  // 3. Attitude: the body-rate increment multiplied on the right. An
  // attitude never set (no unit quaternion) is taken from the Euler angles
  // first, or the aircraft could never turn.
  if (!net.getting_loc_0) {
    const float n2 = f.q[0] * f.q[0] + f.q[1] * f.q[1] + f.q[2] * f.q[2] + f.q[3] * f.q[3];
    if (!(n2 > 0.5f)) quat_from_euler(f.psi, f.the, f.phi, f.q);
    float dq[4], qn[4];
    init_quaternion(f.Rrad * dt * con.radtodeg, f.Qrad * dt * con.radtodeg,
                    f.Prad * dt * con.radtodeg, dq);
    mul_quat(f.q, dq, qn);
    for (int k = 0; k < 4; k++) f.q[k] = qn[k];
    quat_to_euler(f.q, &f.psi, &f.the, &f.phi);
  }

  // 4. Stability tests: one 1-degree kick each, in the first sub-step after arming.
  if (msc.stab_ptch_test == 2) {
    msc.stab_ptch_test = 1;
    f.the += 1.0f;
    quat_from_euler(f.psi, f.the, f.phi, f.q);
  }
  if (msc.stab_hdng_test == 2) {
    msc.stab_hdng_test = 1;
    f.psi -= 1.0f;
    quat_from_euler(f.psi, f.the, f.phi, f.q);
  }

  // 5. Position.
  if (!net.getting_loc_0) {
    if (!set.car_inprog) {
      f.dob_x += (double)f.vx * (double)dt;
      f.dob_y += (double)f.vy * (double)dt;
      f.dob_z += (double)f.vz * (double)dt;
      if (mnw.first_miss_cycle) {
        float sx, sy, sz;
        const double ground = find_local_y((float)f.dob_x, (float)f.dob_z, &sx, &sy, &sz, &f.i, &f.j, 1);
        const double rest = ground + (double)veh[0].h_eqlbm;
        if (f.dob_y <= rest) f.dob_y = rest;
      }
    } else {
      float a[3], b[3];
      body_to_world(1, veh[1].jett_xyz[0], veh[1].jett_xyz[1], veh[1].jett_xyz[2], a);
      body_to_world(1, veh[0].jett_xyz[0], veh[0].jett_xyz[1], veh[0].jett_xyz[2], b);
      f.dob_x = flt[1].dob_x + (double)(a[0] - b[0]);
      f.dob_y = flt[1].dob_y + (double)(a[1] - b[1]);
      f.dob_z = flt[1].dob_z + (double)(a[2] - b[2]);
    }
  }

  // 6. Vertical speed about the local vertical.
  const double dlat = dobwrap(f.dob_lat - hl_ref_lat(), -90.0, 90.0);
  const double dlon = dobwrap(f.dob_lon - hl_ref_lon(), -180.0, 180.0);
  float q_shift[4];
  axis_shift_to_quat((float)dlat, (float)dlon, q_shift);
  float vxl, vyl, vzl;
  rot_quat(q_shift, f.vx, f.vy, f.vz, &vxl, &vyl, &vzl);

  // 7. Turn-coordinator targets.
  const float volts = tot_volt_avail();
  const float term_roll = (volts > 0.1f) ? 0.6333f * f.R + 0.1f * f.P : 0.0f;
  const float term_hdng = (volts > 0.1f) ? 0.6333f * f.R : 0.0f;

  // 8. Air data, with the airspeed the previous sub-step left.
  f.V_msc = pythag(f.vx, f.vy, f.vz);
  f.Qstatic = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
  f.Mach = (con.lcl_a > 0.0f) ? f.AV_msc / con.lcl_a : 0.0f;
  f.AV_sig_kts = kias_with_mach(f.Mach);

  // 9.
  f.Vh_fpm = vyl * con.msctofpm;
  f.psi_mag_act = wrap(f.psi + env.mag_var, 0.0f, 360.0f);

  // 10. Ground.
  {
    float sx, sy, sz;
    f.terrain_y_cg = find_local_y((float)f.dob_x, (float)f.dob_z, &sx, &sy, &sz, &f.i, &f.j, 1);
  }
  f.y_agl_mtr = (float)(f.dob_y - (double)veh[0].h_eqlbm - (double)f.terrain_y_cg);

  // 11. Instrument indications.
  if (!(f.pitot_ice >= 0.1f || failed(f, 1))) f.v_ind_kts = f.AV_sig_kts * f.cos_alph;
  if (!failed(f, 3))
    f.h_ind_ft = (float)(con.mtrstoft * f.dob_ele) +
                 1000.0f * (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg);
  if (!failed(f, 4)) {
    f.TR_roll_ind_deg = lag(f.TR_roll_ind_deg, fltlim(8.696f * term_roll, -60.0f, 60.0f), 2.0f, dt);
    f.TR_hdng_ind_deg = lag(f.TR_hdng_ind_deg, fltlim(8.696f * term_hdng, -60.0f, 60.0f), 2.0f, dt);
  }
  f.slip_ind_deg = lag(f.slip_ind_deg,
                       fltlim(con.radtodeg * std::atan2(f.g_side, f.g_nrml), -8.0f, 8.0f), 0.5f, dt);
  if (!failed(f, 6)) f.vvi_ind_fpm = lag(f.vvi_ind_fpm, f.Vh_fpm, 2.0f, dt);

  // 12. Magnetic compass, with the roll of the previous sub-step.
  {
    float del_ew = 0.0f;
    if (f.psi >= 0.0f && f.psi <= 180.0f) del_ew = std::fabs(f.psi - 90.0f);
    if (f.psi >= 180.0f && f.psi <= 360.0f) del_ew = std::fabs(f.psi - 270.0f);
    const float accel_mod = fltlim(f.V_msc, 0.0f, 1.0f) * (-f.ax) * (90.0f - del_ew) * 0.2f;
    // Near a pole the dip tangent grows without bound: the latitude stops at 89.9.
    const float lat = fltlim((float)f.dob_lat, -89.9f, 89.9f);
    const float tan_dip = std::tan((45.0f - lat * 0.5f) * con.degtorad);
    const float pm = f.psi_mag_act * con.degtorad;
    const float target = wrap(con.radtodeg * std::atan2(std::sin(pm) * f.cos_phi - tan_dip * f.sin_phi,
                                                        std::cos(pm)) +
                                  accel_mod,
                              -180.0f, 180.0f);
    if (std::isfinite(target)) {
      const float now = wrap(f.com_ind_mag, -180.0f, 180.0f);
      const float del = wrap(target - now, -180.0f, 180.0f);
      f.com_ind_mag = wrap(f.com_ind_mag + del * dt, 0.0f, 360.0f);
    }
  }

  // 13. Gyro supply.
  f.gyro_force[0] = f.vacuum;
  f.gyro_force[1] = (volts > 0.1f && set.inverter && !failed(f, 50)) ? volts : 0.0f;

  // 14. Directional-gyro drift: a random rate of -2..2 deg/s less 5 % of the yaw rate.
  f.dg_drift[0] = wrap(f.dg_drift[0] + ((float)HL_rand() * 4.0f / 32767.0f - 2.0f - 0.05f * f.R) * dt,
                       -180.0f, 180.0f);

  // 15.
  manage_gyro(0);
  manage_gyro(1);

  // 16. Flight path.
  f.v_path = con.radtodeg * std::atan(f.vy / fltlim(std::sqrt(f.vx * f.vx + f.vz * f.vz), 0.01f, 9.9e9f));
  f.h_path = wrap(con.radtodeg * std::atan2(f.vx, -f.vz), 0.0f, 360.0f);

  // 17.
  f.sin_the = std::sin(f.the * con.degtorad);
  f.cos_the = std::cos(f.the * con.degtorad);
  f.sin_psi = std::sin(f.psi * con.degtorad);
  f.cos_psi = std::cos(f.psi * con.degtorad);
  f.sin_phi = std::sin(f.phi * con.degtorad);
  f.cos_phi = std::cos(f.phi * con.degtorad);

  // 18. Inertial velocity in body axes.
  {
    const float a = f.vx * f.cos_psi + f.vz * f.sin_psi;
    const float b = f.vz * f.cos_psi - f.vx * f.sin_psi;
    const float c = f.vy * f.cos_the + b * f.sin_the;
    f.vx_acf_axis = a * f.cos_phi - c * f.sin_phi;
    f.vy_acf_axis = a * f.sin_phi + c * f.cos_phi;
    f.vz_acf_axis = b * f.cos_the - f.vy * f.sin_the;
  }

  // 19. Air on the aircraft at the centre of gravity; this call moves the turbulence.
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 1);
  f.alpha = con.radtodeg * std::atan2(f.vy_air_on_acf, f.vz_air_on_acf);
  f.beta = con.radtodeg * std::atan2(f.vx_air_on_acf, std::fabs(f.vz_air_on_acf));
  f.sin_alph = std::sin(f.alpha * con.degtorad);
  f.cos_alph = std::cos(f.alpha * con.degtorad);
  f.sin_beta = std::sin(f.beta * con.degtorad);
  f.cos_beta = std::cos(f.beta * con.degtorad);
  f.AV_msc = pythag(f.vx_air_on_acf, f.vy_air_on_acf, f.vz_air_on_acf);

  // 20. A one-cycle dump covers the first sub-step only.
  if (mnw.cyc_out) mnw.cyc_out = 0;
}

}  // namespace

// The share of its greatest lift the first element to stall reaches where
// the warning starts: it flies some 5 % above its own stalling speed, and
// the wing, whose other elements lag it, some 5 to 10 % above the wing's.
constexpr float kWarningLiftShare = 0.9f;

float stall_warning_angle(const veh_struct& v) {
  if (v.stall_warn_aoa > 0.0f) return v.stall_warn_aoa;
  // A design that sets no angle warns where the first element of its main
  // wing, read off its own section's lift curve, reaches that share of its
  // greatest lift: a wing whose lift curve rounds off early (a laminar
  // section's flat top) warns that many degrees sooner than one that
  // climbs straight to a sharp stall. The aircraft's angle there is the
  // element's less its incidence; the element meets its section's table
  // at the angle the finite wing reduces its own to, about the zero lift.
  float warn = 99.0f;
  for (int p = 8; p <= 15; p++) {
    if (!v.part_eq[p] || !(v.al_D_al0[p] > 0.01f)) continue;
    const airfoil_struct& a = v.afl[p];
    for (int rt = 0; rt < 2; rt++) {
      const float clM = a.clM[rt][0];
      const float al0 = std::fabs(clM) < 1e-6f ? 0.0f : -a.clB[rt][0] / clM;
      // The greatest lift between -20 and +40 degrees, then the first
      // angle from zero lift up where the curve reaches the share of it.
      int top = 160;
      for (int i = 160; i <= 580; i++)
        if (a.cl[rt][0][i] > a.cl[rt][0][top]) top = i;
      const float target = kWarningLiftShare * a.cl[rt][0][top];
      if (!(target > 0.0f)) continue;
      float section = 99.0f;
      for (int i = 161; i <= top; i++) {
        const float lo = a.cl[rt][0][i - 1], hi = a.cl[rt][0][i];
        if (hi >= target && lo < target) {
          const float row = (float)(i - 1) + (target - lo) / (hi - lo);
          section = row <= 560.0f ? -20.0f + (row - 160.0f) / 10.0f : 20.0f + (row - 560.0f);
          break;
        }
      }
      if (section > 90.0f) continue;
      const float element = al0 + (section - al0) / v.al_D_al0[p];
      for (int el = 0; el < v.els[p] && el < 10; el++) warn = fltmin2(warn, element - v.incidence[p][el]);
    }
  }
  return warn < 90.0f ? warn : 12.0f;
}

namespace {

// The share of a slat's stretch of the stall the warning moves up with.
constexpr float kSlatStretchCounted = 0.6f;

// How far the flaps and slats as they stand move the main wing's stall,
// in the aircraft's angle of attack: a lowered flap raises the angle its
// elements meet the air at, so they stall that much sooner; a slat divides
// the angle its section meets the air at by its effect, so the section's
// lift peaks that much later. The design's warning angle is set for the
// clean wing, and a warning that kept it would sound a knot or two before
// the stall with full flaps, and through every approach with the slats
// out. The elements nearest their stall, now and as the clean wing would
// meet the same flow, give the shift.
float stall_warning_shift(const veh_struct& v, const flt_struct& f) {
  float margin_now = 1e9f, margin_clean = 1e9f;
  for (int p = 8; p <= 15; p++) {
    if (!v.part_eq[p] || !(v.alpha_max[p] > 0.0f)) continue;
    const airfoil_struct& a = v.afl[p];
    const float clM = a.clM[0][0];
    const float al0 = std::fabs(clM) < 1e-6f ? 0.0f : -a.clB[0][0] / clM;
    // The section's angle grows by this share of the element's.
    const float k = f.Q_centroid_MULT[p][0] * v.al_D_al0[p];
    if (!(k > 0.01f)) continue;
    // The section's own stalling angle: the design keeps it as the
    // element's angle (the section's divided by the lift-slope reduction),
    // while the slat stretches the section's table, about its zero-lift
    // angle, in the section's angle.
    const float am = v.alpha_max[p] * v.al_D_al0[p];
    for (int el = 0; el < v.els[p] && el < 10; el++) {
      float flap_inc = 0.0f;
      if (v.flap[p][el] && std::fabs(f.flap_def[p]) > 0.0f) {
        const float crat = control_crat(0, p, (float)el, 7);
        flap_inc = f.flap_def[p] * crat * std::fabs(crat);
      }
      // Only part of the slat's stretch counts: the lift's rise flattens
      // some degrees before the slatted section's peak, and a warning that
      // waited for the peak itself would sound a knot or two short of the
      // stall.
      const float se =
          v.slat[p][el] ? 1.0f + kSlatStretchCounted * f.slat_rat * (v.slat_effect[p] - 1.0f) : 1.0f;
      const float alpha = f.alpha_el[p][el][0];
      margin_now = fltmin2(margin_now, al0 + se * (am - al0) / k - alpha);
      margin_clean = fltmin2(margin_clean, al0 + (am - al0) / k - (alpha - flap_inc));
    }
  }
  return margin_now < 1e8f ? margin_now - margin_clean : 0.0f;
}

void frame_tail(int p) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];

  mnw.dis_travelled += mnw.prd_FM * f.V_msc;
  integ_weapons(p);

  f.stall_warning = (f.v_ind_kts > 0.33f * v.est_Vs_msc * con.msctokts &&
                     f.alpha > stall_warning_angle(v) + stall_warning_shift(v, f))
                        ? 1
                        : 0;

  // Tow or winch rope.
  if (set.tow_waiting || set.tow_inprog || set.win_waiting || set.win_inprog) {
    const bool tow = set.tow_waiting || set.tow_inprog;
    const bool win = set.win_waiting || set.win_inprog;
    float* e0 = env.tow_line[0];
    float* e1 = env.tow_line[1];
    if (tow) body_to_world(0, 0.0f, v.tow_hook_Y, v.tow_hook_Z, e0);
    if (win) body_to_world(0, 0.0f, v.win_hook_Y, v.win_hook_Z, e0);
    if (tow) body_to_world(1, 0.0f, veh[1].win_hook_Y, veh[1].win_hook_Z, e1);
    e0[0] += (float)f.dob_x;
    e0[1] += (float)f.dob_y;
    e0[2] += (float)f.dob_z;
    e1[0] += (float)flt[1].dob_x;
    e1[1] += (float)flt[1].dob_y;
    e1[2] += (float)flt[1].dob_z;
    if (win)
      for (int k = 0; k < 3; k++) e1[k] = set.winxyz[k];
  }

  // Sling line.
  if (v.jett_is_slung && f.m_jettison > 0.01f) {
    float o[3];
    body_to_world(0, v.jett_xyz[0], v.jett_xyz[1], v.jett_xyz[2], o);
    env.jet_line[0][0] = (float)f.dob_x + o[0];
    env.jet_line[0][1] = (float)f.dob_y + o[1];
    env.jet_line[0][2] = (float)f.dob_z + o[2];
    for (int k = 0; k < 3; k++) env.jet_line[1][k] += env.jet_vel[k] * mnw.prd_FM;
  } else {
    env.jet_line[1][0] = (float)f.dob_x;
    env.jet_line[1][1] = (float)f.dob_y - f.jett_len;
    env.jet_line[1][2] = (float)f.dob_z;
    env.jet_vel[0] = f.vx;
    env.jet_vel[1] = f.vy;
    env.jet_vel[2] = f.vz;
  }

  // Ground-proximity callouts, every 2 s.
  if (mnw.puff05 && (v.warn1_EQ || v.warn2_EQ) && set.warn_bb) {
    set.BB_pullup = set.BB_sinkrate = set.BB_gear = 0;
    const float h_ft = f.y_agl_mtr * con.mtrstoft;
    if (h_ft < 2500.0f) {
      const float vvi_fpm = f.vy * con.msctofpm;
      float sink = 0.0f, pull = 0.0f;
      if (v.warn1_EQ) {
        sink = -1.6f * h_ft - 1000.0f;
        pull = -2.2f * h_ft - 1500.0f;
      }
      if (v.warn2_EQ) {
        sink = -4.0f * h_ft - 1000.0f;
        pull = -5.5f * h_ft - 1500.0f;
      }
      if (vvi_fpm < pull)
        set.BB_pullup = 1;
      else if (vvi_fpm < sink)
        set.BB_sinkrate = 1;
      else if (f.gear_handle == 0.0f && h_ft < 500.0f && f.vy < 0.0f && f.v_ind_kts < v.Vfe_kts)
        set.BB_gear = 1;
    }
  }
}

}  // namespace

void update_with_fullsim2(int p) {
  if (p != 0) {
    __MACIBM_alert(0, "I cannot do a update_with_fullsim2 with p!=0!", "", "", "", ALERT_FATAL,
                   "integ_acf", 553);
    return;
  }
  {
    // Each pair is the flight model's sub-step 0 and 1: the engines burn
    // their fuel for the pair's period in the first of it.
    const int n = sub_steps_for(mnw.prd_FM);
    sub_period_guard sub(n);
    for (int k = 0; k < n; k++) sub_step(k % 2);
  }
  frame_tail(p);
}
