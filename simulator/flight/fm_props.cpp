// Propellers, rotors and lift fans: the drive system that couples each
// engine to its disc through a clutch (or all discs on one shaft) and
// advances the disc speeds, and the blade elements of each disc, sampled in
// rings at four stations a quarter turn apart.
#include <array>
#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/flight/fm_angle.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_airfoil.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_element_force.h"
#include "simulator/flight/fm_ground_effect.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_rotor.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/ui/set_struct.h"

namespace {

bool prerotated(int en) {
  const veh_struct& v = veh[0];
  return v.has_prerotate && (v.prop_type[en] == 3 || v.prop_type[en] == 7);
}

int disc_count() { return intlim(veh[0].num_thrustpoints, 0, 8); }

// Red lines of 1 rad/s or less (jet-only designs need not set one) count as 1.
float redline_div() { return veh[0].RSC_redline_ENGN > 1.0f ? veh[0].RSC_redline_ENGN : 1.0f; }

// Whether the aircraft is over open water at its grid cell; the cell's far
// corners are kept within the region.
bool over_water() {
  const flt_struct& f = flt[0];
  const int i0 = intlim(f.i, 0, GRID_NI - 1), j0 = intlim(f.j, 0, GRID_NJ - 1);
  const int i1 = intmin2(i0 + 1, GRID_NI - 1), j1 = intmin2(j0 + 1, GRID_NJ - 1);
  const int u[4] = {landuse[i0][j0], landuse[i0][j1], landuse[i1][j1], landuse[i1][j0]};
  for (int c : u)
    if (c == 14 || c == 15) return true;
  return false;
}

// The dirty-air factor: how much of its induced flow the blades feel, from
// the flow through and across the disc and the height above the ground.
float dirty_air(float clear_v_kts, float side_v_kts, float hgt_fac) {
  const float a = 0.75f + 0.75f * hgt_fac;
  float d = 1.0f;
  if (clear_v_kts <= 20.0f)
    d = fltlim(a + (clear_v_kts - 15.0f) * (1.25f - a) / 5.0f, fltmin2(a, 1.25f), fltmax2(a, 1.25f));
  if (clear_v_kts >= 20.0f) d = fltlim(1.25f - 0.25f * (clear_v_kts - 20.0f) / 35.0f, 1.0f, 1.25f);
  return d * fltlim(1.0f - 0.02f * (side_v_kts - 20.0f), 0.3f, 1.0f);
}

// How far a steered rotor sinks into its own wash: 0 outside 0.9 to 2.1
// times the wash below it, 1 between 1.1 and 1.9 times.
float settling(float descent_rate, float dv) {
  if (!(descent_rate > 0.0f && dv > 0.0f)) return 0.0f;
  if (descent_rate < 0.9f * dv || descent_rate > 2.1f * dv) return 0.0f;
  float s = 0.0f;
  if (descent_rate >= 0.9f * dv && descent_rate <= 1.1f * dv) s = fltlim((descent_rate - 0.9f * dv) / (0.2f * dv), 0, 1);
  if (descent_rate >= 1.1f * dv && descent_rate <= 1.9f * dv) s = 1.0f;
  if (descent_rate >= 1.9f * dv && descent_rate <= 2.1f * dv) s = fltlim((2.1f * dv - descent_rate) / (0.2f * dv), 0, 1);
  return s;
}

// Prandtl's factor (2/pi) acos(exp(-x)) tabulated against the square root of
// x: in that variable it is smooth from 0 (it starts as the square root of
// x), so straight lines between points 1/1024 apart keep within 1e-7 of it,
// a float's rounding. Past the table's end it rounds to 1 in a float.
constexpr int kTipPerUnit = 1024;
constexpr float kTipEnd = 4.25f;  // sqrt(x) beyond which the factor is 1
constexpr int kTipPoints = (int)(kTipEnd * kTipPerUnit) + 2;
const std::array<float, kTipPoints> kTipTable = [] {
  std::array<float, kTipPoints> t{};
  for (int i = 0; i < kTipPoints; i++) {
    const double y = (double)i / kTipPerUnit;
    t[i] = (float)(2.0 / 3.14159265358979323846 * std::acos(std::exp(-y * y)));
  }
  return t;
}();

}  // namespace

// The share of a ring's momentum area that works on the air (Prandtl's tip
// loss): air spills round the tips of a finite number of blades, so the
// lift falls to nothing at the tip and a ring near it turns less air than
// its whole annulus for its thrust. A ring of radius r on blades of
// radius R meets the flow at the angle whose sine is sin_phi. It runs for
// every ring of every sub-step: the factor is read off kTipTable.
float prop_tip_loss(float blades, float r, float R, float sin_phi) {
  const float s = fltmax2(std::fabs(sin_phi), 1e-6f);
  if (!(r > 0.0f) || !(R > r) || !(blades > 0.0f)) return 1.0f;
  const float x = blades * (R - r) / (2.0f * r * s);
  const float y = std::sqrt(x);
  // Beyond the end 1; a NaN stays NaN, as the formula gives it.
  if (!(y < kTipEnd)) return y > 0.0f ? 1.0f : y;
  const float at = y * (float)kTipPerUnit;
  const int i = (int)at;
  const float u = at - (float)i;
  return fltlim(kTipTable[i] + u * (kTipTable[i + 1] - kTipTable[i]), 0.05f, 1.0f);
}

namespace {

// ---- the disc's cycle-dump lines --------------------------------------------

// What a disc's header reports of its flow (step 11).
struct disc_flow {
  float w;                  // rotation speed, rad/s
  bool cw;                  // sense of rotation
  float hx, hy, hz;         // air at the hub, aircraft axes, rotation included
  float clear_v_kts, side_v_kts, dirty_fac, air_rand;
  float v_aft, v_rgt, v_up;  // disc-axis air speeds
};

void dump_line(const char* before, float v, int w, int p, const char* after) {
  cyc_txt(before);
  cyc_num(v, w, p);
  cyc_txt(after);
}

void dump_disc_header(int en, const disc_flow& d) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  cyc_txt("\n");
  cyc_rule();
  cyc_rule();
  cyc_a5(3);
  cyc_txt(acf_part_name(en));
  cyc_a5(86);
  cyc_txt("\n");
  cyc_rule();
  cyc_rule();
  cyc_txt("   The prop is turning ");
  cyc_txt(d.cw ? "clockwise" : "counter-clockwise");
  dump_line(" at ", d.w, 7, 2, " rad per sec.\n\n");
  dump_line("   X location of the pivot-point of the thrust vector  :", v.Xarm[en], 7, 2, " m.\n");
  dump_line("   Y location of the pivot-point of the thrust vector  :", v.Yarm[en], 7, 2, " m.\n");
  dump_line("   Z location of the pivot-point of the thrust vector  :", v.Zarm[en], 7, 2, " m.\n\n");
  dump_line("   X location of the prop hub                          :", f.POINT_XYZ[en][0], 7, 2, " m.\n");
  dump_line("   Y location of the prop hub                          :", f.POINT_XYZ[en][1], 7, 2, " m.\n");
  dump_line("   Z location of the prop hub                          :", f.POINT_XYZ[en][2], 7, 2, " m.\n\n");
  dump_line("   flt[0].vx_air_on_acf                                :", f.vx_air_on_acf, 7, 2, " m/s.\n");
  dump_line("   flt[0].vy_air_on_acf                                :", f.vy_air_on_acf, 7, 2, " m/s.\n");
  dump_line("   flt[0].vz_air_on_acf                                :", f.vz_air_on_acf, 7, 2, " m/s.\n\n");
  dump_line("   vx air acting on prop in prop coord sys             :", d.hx, 7, 2, " m/s.\n");
  dump_line("   vy air acting on prop in prop coord sys             :", d.hy, 7, 2, " m/s.\n");
  dump_line("   vz air acting on prop in prop coord sys             :", d.hz, 7, 2, " m/s.\n\n");
  dump_line("   flt[0].Prad                                         :", f.Prad, 7, 2, " deg/s/s.\n");
  dump_line("   flt[0].Qrad                                         :", f.Qrad, 7, 2, " deg/s/s.\n");
  dump_line("   flt[0].Rrad                                         :", f.Rrad, 7, 2, " deg/s/s.\n\n");
  dump_line("   Total airflow thru the disc                         :", d.clear_v_kts * con.ktstomsc, 7, 4, " m/s.\n");
  dump_line("   Airflow sideways into disc                          :", d.side_v_kts * con.ktstomsc, 7, 4, " m/s.\n\n");
  dump_line("   Dirty air factor                                    :", d.dirty_fac, 7, 4, "\n");
  dump_line("   Randomization in propwash from settling with power  :", d.air_rand, 7, 4, "\n\n");
  dump_line("   Geometric Vz (air into the disc, pure geo)          :", d.v_aft, 7, 2, " m/s.\n");
  dump_line("   Geometric Vz (air into the disc, including wash)    :", d.v_aft + 0.5f * f.POINT_DVinc[en], 7, 2,
            " m/s.\n");
  dump_line("   Geometric Vx (air attacking to the right)           :", d.v_rgt, 7, 2, " m/s.\n");
  dump_line("   Geometric Vy (air attacking up from below)          :", d.v_up, 7, 2, " m/s.\n");
  dump_line("   Total 'mixed' propwash INCREASE in speed behind prop:", f.POINT_DVinc[en], 7, 2,
            " m/s, pos in from ahead.\n");
}

void dump_ring_header(int en, int el) {
  cyc_txt("\n\n");
  cyc_rule();
  cyc_a5(3);
  cyc_txt(acf_part_name(en));
  cyc_txt(" BLADES ALL 4 LOCATIONS (12/3/6/9 O-CLOCK), RADIAL ELEMENT ");
  cyc_num(el + 1, 2, 0);
  cyc_txt(" of ");
  cyc_num(veh[0].els[en], 2, 0);
  cyc_a5(19);
  cyc_txt("\n");
  cyc_a5(100);
  cyc_txt("\n\n");
}

// A propeller's moments after they are applied (step 16).
void dump_prop_moments(int en, const rotor_hub_sums& hub, float L_gyro, float M_gyro, float N_gyro, float L_prp,
                       float M_prp, float N_prp) {
  const flt_struct& f = flt[0];
  dump_line("   pitch-moment of prop on aircraft, as seen looking along axis of prop from behind: ", hub.M_hub, 10, 2,
            " n-m, positive pitch up.\n");
  dump_line("   yaw  -moment of prop on aircraft, as seen looking along axis of prop from behind: ", hub.N_hub, 10, 2,
            " n-m, positive yaw right.\n");
  dump_line("   pitch-rate   of prop on aircraft: ", f.Q_rotor_rad[en], 7, 2,
            " rad/sec, plus any rotation rates of the aircraft.\n");
  dump_line("   yaw  -rate   of prop on aircraft: ", f.R_rotor_rad[en], 7, 2,
            " rad/sec, plus any rotation rates of the aircraft.\n");
  dump_line("   new resultant cyclic tilt of prop for pitch: ", f.cyclic_elev_disc_tilt[en], 7, 2,
            " deg, positive pitch up.\n");
  dump_line("   new resultant cyclic tilt of prop for roll:  ", f.cyclic_ailn_disc_tilt[en], 7, 2,
            " deg, positive yaw or roll right.\n\n");
  dump_line("L_prop_gyro=", L_gyro, 10, 2, "\n");
  dump_line("M_prop_gyro=", M_gyro, 10, 2, "\n");
  dump_line("N_prop_gyro=", N_gyro, 10, 2, "\n");
  dump_line("L_PRP_on_COG_acf_coord=", L_prp, 10, 2, "\n");
  dump_line("M_PRP_on_COG_acf_coord=", M_prp, 10, 2, "\n");
  dump_line("N_PRP_on_COG_acf_coord=", N_prp, 10, 2, "\n\n");
  prop_forcerep("After torque applications:");
}

}  // namespace

float get_dv_total(float dv_total_now, float t, float s, float vgeo) {
  // A disc without area has no momentum value: its flow stays as it is.
  if (!(s > 0.0f)) return dv_total_now;
  const float rho = con.lcl_r_met > 0.001f ? con.lcl_r_met : 0.001f;
  float v_thru_disc = vgeo + dv_total_now;
  if (v_thru_disc >= 0.0f && v_thru_disc <= 1.0f) v_thru_disc = 1.0f;
  if (v_thru_disc >= -1.0f && v_thru_disc < 0.0f) v_thru_disc = -1.0f;
  const float dv_total_term = t / (s * rho * std::fabs(v_thru_disc));
  const float dt = mnw.prd_FM;
  return (1.0f - dt) * dv_total_now + dt * dv_total_term;
}

float get_clutch_trq(int en, float rsc_prop_side) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;
  const float T = v.trq_max_eng;
  const int type = v.engn_type[en];

  bool engaged = set.clutch_trq_engag != 0;
  if (v.prop_clutch_EQ[en] && !v.has_clutchswitch) {
    if (type == 0 || type == 1) engaged = f.ENGN_tacrad[en] > 2.0f * v.RSC_idlespeed_ENGN;
    if (type == 2 || type == 8) engaged = f.ENGN_N1_[en] > 1.0f;
  }
  float trq_max = 1.5f * T, trq_min = -1.5f * T;
  if (!engaged && !v.has_prerotate) trq_max = trq_min = 0.0f;
  if (v.props_linked && !v.has_prerotate) trq_min = 0.0f;  // the disc may overrun the engine
  if (f.fail_stat[67 + en] == 6) trq_max = trq_min = 0.0f;
  if (v.prop_clutch_EQ[en] && v.has_clutchswitch && (type == 0 || type == 1)) {
    const float dir = set.clutch_trq_engag ? 1.0f : -1.0f;
    set.clutch_rat[en] = fltlim(set.clutch_rat[en] + dir * 0.02f * dt, 0.0f, 1.0f);
    trq_max = set.clutch_rat[en] * 1.5f * T;
    if (!v.props_linked) trq_min = -set.clutch_rat[en] * 1.5f * T;
  }

  float trq_clutch = f.ENGN_TRQ_nm[en] + 10.0f * T * (f.ENGN_tacrad[en] - rsc_prop_side) / v.RSC_redline_ENGN;
  if (trq_clutch < trq_min)
    trq_clutch = trq_min;
  else if (trq_clutch > trq_max)
    trq_clutch = trq_max;

  // An engine without inertia has no speed step.
  const float J = v.mi_engn_rpm[en] * v.inertia_rat_prop;
  f.ENGN_omegadot[en] = J > 0.0f ? (f.ENGN_TRQ_nm[en] - trq_clutch) / J : 0.0f;
  f.ENGN_tacrad[en] += f.ENGN_omegadot[en] * dt;

  if (set.clutch_rat[en] > 0.99f) {
    if (f.ENGN_omegadot[en] > 0.0f && f.ENGN_tacrad[en] > rsc_prop_side && trq_max > 0.0f)
      f.ENGN_tacrad[en] = rsc_prop_side;
    if (f.ENGN_omegadot[en] < 0.0f && f.ENGN_tacrad[en] < rsc_prop_side && trq_min < 0.0f)
      f.ENGN_tacrad[en] = rsc_prop_side;
  }
  const float sigma = f.POINT_tac_rad[en] < 0.0f ? -1.0f : 1.0f;
  return trq_clutch - v.trans_loss * T * sigma;
}

void do_all_props() {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;
  const int n = disc_count();
  auto present = [](int en) { return have_this_part(0, en, 6) != 0; };
  auto gear_ok = [](int en) { return veh[0].prop_gear_rat[en] != 0.0f; };

  // 1.-2. Lift fans and prerotators are driven by the power the jets give them.
  int num_fans = 0, num_gyrs = 0;
  for (int en = 0; en < n; en++) {
    if (v.prop_type[en] == 6) num_fans++;
    if (prerotated(en)) num_gyrs++;
  }
  for (int en = 0; en < n; en++) {
    const bool fan = v.prop_type[en] == 6;
    if (!fan && !prerotated(en)) continue;
    const float max_trq = v.thrust_max * v.lift_fan_rat * 340.0f / redline_div() * 1.5f;
    f.ENGN_power[en] = fan ? f.lift_fan_total_power / (float)num_fans : f.pre_rot_total_power / (float)num_gyrs;
    f.ENGN_tacrad[en] = f.POINT_tac_rad[en];
    const float w = f.ENGN_tacrad[en] > 1.0f ? f.ENGN_tacrad[en] : 1.0f;
    f.ENGN_TRQ_nm[en] = fltlim(f.ENGN_power[en] / w, -max_trq, max_trq);
    f.ENGN_N1_[en] = 100.0f * f.ENGN_tacrad[en] / redline_div();
  }

  // 3. Shaft power of the engines that drive a disc.
  for (int en = 0; en < n; en++)
    if (have_this_part(0, en, 1)) f.ENGN_power[en] = f.ENGN_TRQ_nm[en] * f.ENGN_tacrad[en];

  if (v.props_linked) {
    // 4. All discs on one shaft, measured at engine speed; disc 0 gives its speed.
    float system_engn_trq = 0.0f, system_drag_trq = 0.0f, system_mi = 0.01f;
    float system_omega = f.POINT_tac_rad[0] * v.prop_gear_rat[0];
    for (int en = 0; en < n; en++)
      if (have_this_part(0, en, 1) && v.engn_type[en] != 7) system_engn_trq += get_clutch_trq(en, system_omega);
    for (int en = 0; en < n; en++) {
      if (!present(en) || v.prop_type[en] == 6 || prerotated(en) || !gear_ok(en)) continue;
      system_drag_trq += f.POINT_drag_TRQ[en] / v.prop_gear_rat[en];
      system_mi += v.mi_prop_rpm[en] / (v.prop_gear_rat[en] * v.prop_gear_rat[en]);
    }
    for (int en = 0; en < n; en++) {
      if (!present(en) || v.prop_type[en] == 6 || !prerotated(en) || !gear_ok(en)) continue;
      // The prerotator drives the rotor toward 0.85 rad/s above the shaft's speed.
      const float omega_des_prop = system_omega / v.prop_gear_rat[en];
      const float diff = omega_des_prop + 0.85f - f.POINT_tac_rad[en];
      float ratio = 0.0f;
      if (set.pre_rotating) ratio = set.pre_rotate_level == 0 ? fltlim(diff, -0.5f, 0.5f) : fltlim(diff, -1.5f, 1.5f);
      system_engn_trq -= v.trq_max_eng * ratio;
      f.POINT_driv_TRQ[en] = v.trq_max_eng * ratio * v.prop_gear_rat[en];
    }
    system_omega += (system_engn_trq - system_drag_trq) / system_mi * dt;
    for (int en = 0; en < n; en++) {
      if (!present(en) || v.prop_type[en] == 6 || prerotated(en)) continue;
      // The torque that brings the disc to the shaft's speed in this step.
      f.POINT_driv_TRQ[en] =
          gear_ok(en) ? v.mi_prop_rpm[en] * (system_omega / v.prop_gear_rat[en] - f.POINT_tac_rad[en]) / dt +
                            f.POINT_drag_TRQ[en]
                      : 0.0f;
      if (v.prop_type[en] == 5 && f.fail_stat[48] == 6) {
        f.POINT_tac_rad[en] = 0.0f;
        f.POINT_driv_TRQ[en] = 0.0f;
      }
    }
  } else {
    // 5. Each disc on its own engine; tip rockets drive theirs in the blade elements.
    for (int en = 0; en < n; en++) {
      if (!present(en) || v.prop_type[en] == 6) continue;
      f.POINT_driv_TRQ[en] =
          v.engn_type[en] == 7
              ? 0.0f
              : get_clutch_trq(en, f.POINT_tac_rad[en] * v.prop_gear_rat[en]) * v.prop_gear_rat[en];
    }
  }

  // 6. Lift fans.
  for (int en = 0; en < n; en++)
    if (present(en) && v.prop_type[en] == 6) f.POINT_driv_TRQ[en] = f.ENGN_TRQ_nm[en];

  // 7. Speed step and the airframe's reaction to the drive torque. A disc
  // without inertia, or geared to nothing, keeps its speed.
  for (int en = 0; en < n; en++) {
    if (!present(en)) continue;
    const float I = v.mi_prop_rpm[en];
    const bool steps = I > 0.0f && (gear_ok(en) || v.prop_type[en] == 6);
    f.POINT_omega_dot[en] = steps ? (f.POINT_driv_TRQ[en] - f.POINT_drag_TRQ[en]) / I : 0.0f;
    f.POINT_tac_rad[en] += f.POINT_omega_dot[en] * dt;
    const float s = f.side_disc_cant_cyclic[en] * con.degtorad, c = f.vert_disc_cant_cyclic[en] * con.degtorad;
    const float q = f.POINT_driv_TRQ[en] * v.prop_dir[en];
    f.L -= q * std::cos(c) * std::cos(s);
    f.N += q * std::sin(c) * std::cos(s);
    f.M += q * std::sin(s);
  }

  // 8. The engines' dump lines.
  if (mnw.cyc_out) {
    for (int en = 0; en < v.num_engines && en < 8; en++) {
      if (!en_is_prop(0, en)) continue;
      cyc_txt("\n");
      cyc_rule();
      cyc_a5(3);
      cyc_txt("ENGINE #");
      cyc_num(en + 1, 2, 0);
      cyc_a5(87);
      cyc_txt("\n");
      cyc_rule();
      cyc_txt("   throttle=");
      cyc_num(f.CONT_thro_use[en], 7, 4);
      cyc_txt(" ratio.\n   omega   =");
      cyc_num(f.ENGN_tacrad[en], 7, 2);
      cyc_txt(" rad/sec.\n   torque  =");
      cyc_num(f.ENGN_TRQ_nm[en], 10, 2);
      cyc_txt(" N-m.\n   power   =");
      cyc_num(f.ENGN_power[en], 10, 2);
      cyc_txt(" W.\n");
    }
  }

  // 9. The blade elements.
  for (int en = 0; en < n; en++)
    if (present(en)) do_a_prop(en);
}

void do_a_prop(int en) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float d2r = con.degtorad, r2d = con.radtodeg;
  float w = f.POINT_tac_rad[en];

  // 1. Steering of a rotor disc.
  const rotor_steering st = rotor_steering_of(en);
  const bool rotor = v.prop_type[en] == 3 || v.prop_type[en] == 7;

  // 2.-3. Disc axes in aircraft axes.
  f.force_XYZ[en][0][0] = f.force_XYZ[en][0][1] = f.force_XYZ[en][0][2] = 0.0f;
  const float s = f.side_disc_cant_cyclic[en] * d2r, vc = f.vert_disc_cant_cyclic[en] * d2r;
  const float ss = std::sin(s), cs = std::cos(s), sv = std::sin(vc), cv = std::cos(vc);
  const float rgt[3] = {cs, -ss * sv, ss * cv};
  const float up[3] = {0.0f, cv, sv};
  const float aft[3] = {-ss, -cs * sv, cs * cv};
  auto dot = [](const float* a, float x, float y, float z) { return a[0] * x + a[1] * y + a[2] * z; };
  const float* P = f.POINT_XYZ[en];

  // 4.-5. Air at the hub, in disc axes; a lift fan sees none across it.
  float vx_inc = 0.0f, vy_inc = 0.0f, vz_inc = 0.0f;
  inc_v(&vx_inc, &vy_inc, &vz_inc, P[0], P[1], P[2]);
  const float hx = f.vx_air_on_acf + vx_inc, hy = f.vy_air_on_acf + vy_inc, hz = f.vz_air_on_acf + vz_inc;
  float v_rgt = dot(rgt, hx, hy, hz), v_up = dot(up, hx, hy, hz), v_aft = dot(aft, hx, hy, hz);
  if (v.prop_type[en] == 6) {
    v_rgt = v_up = 0.0f;
    if (f.vect_rat < 0.01f) v_aft = 0.0f;
  }

  // 6.-9. Flow through and across the disc, ground, dirty air, settling.
  const float thru = v_aft + 0.5f * f.POINT_DVinc[en];
  const float clear_v_kts = con.msctokts * std::sqrt(thru * thru + v_rgt * v_rgt + v_up * v_up);
  const float side_v_kts = con.msctokts * std::sqrt(v_rgt * v_rgt + v_up * v_up);
  float hgt_fac = 1.0f;
  const float hgt_rat = v.semilen_JND[en] > 0.0f ? ret_ge_hgt_mtrs(en) / (2.0f * v.semilen_JND[en]) : 0.0f;
  if (hgt_rat > 0.0f) hgt_fac = fltmin2(hgt_rat, 1.0f);
  float dirty_fac = dirty_air(clear_v_kts, side_v_kts, hgt_fac);
  float air_rand = 0.0f;
  if (st.steered() && side_v_kts < 10.0f) {
    const float settle_rat = settling(-v_aft, 0.6f * f.POINT_DVinc[en]);
    dirty_fac *= 1.0f + 2.0f * settle_rat;
    air_rand = 2.0f * settle_rat;
  }

  // The disc's dump lines, before its rings.
  if (mnw.cyc_out)
    dump_disc_header(en, {w, v.prop_dir[en] > 0.0f, hx, hy, hz, clear_v_kts, side_v_kts, dirty_fac, air_rand, v_aft,
                          v_rgt, v_up});

  // 10.-12.
  f.POINT_drag_TRQ[en] = 0.0f;
  f.POINT_thrust[en] = 0.0f;
  const bool cw = v.prop_dir[en] > 0.0f;
  const float d = v.prop_dir[en];
  rotor_hub_sums hub;
  float L_prp = 0.0f, M_prp = 0.0f, N_prp = 0.0f;
  if (st.steered()) rotor_cyclic_commands(en);
  const float cyc_e = f.cyclic_elev_blad_alph[en], cyc_a = f.cyclic_ailn_blad_alph[en];
  const float sin_cyc_e = std::sin(cyc_e * d2r), sin_cyc_a = std::sin(cyc_a * d2r);
  const int k_rand = (int)std::lround(2.0f * mnw.totl_time);
  const int last = v.els[en] - 1;
  const float nb4 = v.num_blades[en] * 0.25f;

  // Without turbulence every station meets the same air: the air along the
  // disc's axis is worked out once for the disc.
  const bool same_air = wind_same_everywhere();
  auto air_aft_at = [&](float x, float y, float z) {
    float wx, wy, wz;
    ret_wind_spds_acf(x, y, z, &wx, &wy, &wz, 0);
    return dot(aft, wx, wy, wz);
  };
  const float same_w_aft = same_air ? air_aft_at(P[0], P[1], P[2]) : 0.0f;
  // In turbulence, the air along the axis over the disc from five points:
  // the hub and the blade's reach either way along the disc's right and up
  // directions, a parabola along each (the field's waves, 40 m and more
  // long, bend little over a disc).
  float disc_hub = 0.0f, disc_rgt[2] = {0.0f, 0.0f}, disc_up[2] = {0.0f, 0.0f};
  if (!same_air) {
    const wind_along_acf along(wind_over_aircraft(), aft);
    auto at = [&](float xc, float yc) {
      return along.at(xc * rgt[0] + yc * up[0] + P[0], xc * rgt[1] + yc * up[1] + P[1],
                      xc * rgt[2] + yc * up[2] + P[2]);
    };
    disc_hub = at(0.0f, 0.0f);
    const float R = fltmin2(v.els[en], 10) * std::fabs(v.element_len[en]);
    if (R > 0.0f) {
      const float ra = at(R, 0.0f), rb = at(-R, 0.0f), ua = at(0.0f, R), ub = at(0.0f, -R);
      disc_rgt[0] = (ra - rb) / (2.0f * R), disc_rgt[1] = (ra + rb - 2.0f * disc_hub) / (2.0f * R * R);
      disc_up[0] = (ua - ub) / (2.0f * R), disc_up[1] = (ua + ub - 2.0f * disc_hub) / (2.0f * R * R);
    }
  }

  // The disc's airfoil sets, the same for every station of the pass.
  const fm_element::shared_sets sets = fm_element::sets_shared(en);

  // 13. Rings. The middle of each ring along the swept blade (radial and
  // chordwise): the whole rings inside it, summed from the root, and half
  // of its own.
  float whole_x = 0.0f, whole_z = 0.0f;
  const float blade_len = (float)fltmin2(v.els[en], 10) * std::fabs(v.element_len[en]);
  for (int el = 0; el < v.els[en] && el < 10; el++) {
    if (mnw.cyc_out) dump_ring_header(en, el);
    float ringthrust = 0.0f;
    const float dv_disc = 0.5f * f.RING_DVinc[en][el] * dirty_fac;
    const float sweep = v.bladesweep[en][el] * d2r;
    const float cos_sweep = std::cos(sweep), sin_sweep = std::sin(sweep);
    const float len = v.element_len[en];
    const float r = whole_x + 0.5f * len * cos_sweep;
    const float Z_arm = whole_z + 0.5f * len * sin_sweep;
    whole_x += len * cos_sweep;
    whole_z += len * sin_sweep;
    const float rc = r * cos_sweep, zs = Z_arm * sin_sweep;
    const float arm = std::sqrt(r * r + Z_arm * Z_arm);
    for (int bld = 0; bld < 4; bld++) {
      // Where the station's force acts: a steered disc answers a quarter turn later.
      float Xc, Yc;
      static const float kUn[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
      static const float kCw[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
      static const float kCcw[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
      const float(*pos)[2] = !st.steered() ? kUn : (cw ? kCw : kCcw);
      Xc = pos[bld][0] * r;
      Yc = pos[bld][1] * r;
      const float Xa = Xc * rgt[0] + Yc * up[0] + P[0];
      const float Ya = Xc * rgt[1] + Yc * up[1] + P[1];
      const float Za = Xc * rgt[2] + Yc * up[2] + P[2];

      float w_aft = same_w_aft;
      if (!same_air) {
        const float* b = pos[bld][0] != 0.0f ? disc_rgt : disc_up;
        const float t = pos[bld][0] != 0.0f ? Xc : Yc;
        w_aft = disc_hub + t * (b[0] + t * b[1]);
      }
      // The settling's random share of the wash; without settling (air_rand
      // 0) the product is a zero of the same sign, without the draw.
      const float wash_rand =
          air_rand != 0.0f ? dv_disc * air_rand * randrat[randrat_index(bld + k_rand)] : dv_disc * air_rand;
      float DVnormal = w_aft + vz_inc + dv_disc + wash_rand;
      float rotationspeed = w * std::sqrt(rc * rc + zs * zs);
      // Flapping speeds: the cyclic blade angle swept in a quarter turn.
      const float flap_ptch = r * sin_cyc_e * w * r2d / 90.0f;
      const float flap_roll = r * sin_cyc_a * w * r2d / 90.0f;
      float cyclic = 0.0f;
      switch (bld) {
        case 0:
          rotationspeed += cw ? -v_rgt : v_rgt;
          cyclic = -cyc_a * d;
          DVnormal += flap_roll * d;
          break;
        case 1:
          rotationspeed += cw ? v_up : -v_up;
          cyclic = cyc_e * d;
          DVnormal -= flap_ptch * d;
          break;
        case 2:
          rotationspeed += cw ? v_rgt : -v_rgt;
          cyclic = cyc_a * d;
          DVnormal -= flap_roll * d;
          break;
        default:
          rotationspeed += cw ? -v_up : v_up;
          cyclic = -cyc_e * d;
          DVnormal += flap_ptch * d;
          break;
      }
      if (!st.cyclic) cyclic = 0.0f;

      f.del_dir[en][el][bld] = r2d * fm_atan2(-DVnormal, rotationspeed);
      f.v_el[en][el][bld] = std::sqrt(DVnormal * DVnormal + rotationspeed * rotationspeed);
      f.alpha_el[en][el][bld] = f.POINT_pitch_deg_use[en] + v.incidence[en][el] + cyclic + f.del_dir[en][el][bld];
      float lift = 0.0f, drag = 0.0f, momt = 0.0f;
      // The flow turn's sine and cosine straight from the flow at the station.
      const float v_st = f.v_el[en][el][bld];
      if (v_st > 0.0f && std::isfinite(v_st))
        fm_element::element_force(-DVnormal / v_st, rotationspeed / v_st, 0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en,
                                  el, bld, &sets);
      else
        F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en, el, bld);

      float disc_anti_rot = drag * nb4;
      float faxil_disc = -lift * nb4;
      float fside_disc = 0.0f, fnrml_disc = 0.0f;
      switch (bld) {
        case 0: fside_disc = cw ? -disc_anti_rot : disc_anti_rot; break;
        case 1: fnrml_disc = cw ? disc_anti_rot : -disc_anti_rot; break;
        case 2: fside_disc = cw ? disc_anti_rot : -disc_anti_rot; break;
        default: fnrml_disc = cw ? -disc_anti_rot : disc_anti_rot; break;
      }
      if (v.engn_type[en] == 7 && el == last) {
        const float T = get_rocket_thrust(en);
        const float p = f.POINT_pitch_deg_use[en] * d2r;
        faxil_disc -= T * nb4 * std::sin(p);
        disc_anti_rot -= T * nb4 * std::cos(p);
      }
      ringthrust -= faxil_disc;
      f.POINT_thrust[en] -= faxil_disc;
      f.POINT_drag_TRQ[en] += disc_anti_rot * arm;

      const float fside_acft = fside_disc * rgt[0] + fnrml_disc * up[0] + faxil_disc * aft[0];
      const float fnrml_acft = fside_disc * rgt[1] + fnrml_disc * up[1] + faxil_disc * aft[1];
      const float faxil_acft = fside_disc * rgt[2] + fnrml_disc * up[2] + faxil_disc * aft[2];
      f.faxil_prop_acf += faxil_acft;
      f.fside_prop_acf += fside_acft;
      f.fnrml_prop_acf += fnrml_acft;
      f.force_XYZ[en][0][0] += fside_acft;
      f.force_XYZ[en][0][1] += fnrml_acft;
      f.force_XYZ[en][0][2] += faxil_acft;

      addFaprop_MOMENT_ONLY(faxil_disc, Xc, Yc, &hub.M_hub, &hub.N_hub);
      addFaprop_MOMENT_ONLY(faxil_acft, P[0], P[1], &hub.M_cog, &hub.N_cog);
      addFsprop_MOMENT_ONLY(fside_acft, P[1], P[2], &hub.L_cog, &hub.N_cog);
      addFnprop_MOMENT_ONLY(fnrml_acft, P[0], P[2], &hub.L_cog, &hub.M_cog);
      addFsprop_MOMENT_ONLY(faxil_disc * aft[0], Ya, Za, &L_prp, &N_prp);
      addFnprop_MOMENT_ONLY(faxil_disc * aft[1], Xa, Za, &L_prp, &M_prp);
      addFaprop_MOMENT_ONLY(faxil_disc * aft[2], Xa, Ya, &M_prp, &N_prp);

      // A blade tip below the ground stops the disc and fails its engine
      // (or the tail rotor); open water takes no harm.
      if (el == last) {
        float xw, yw, zw;
        any_to_wrl(Xa, Ya, Za, &xw, &yw, &zw, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
        const float Y_wrl = yw + (float)f.dob_y;
        if (Y_wrl < f.terrain_y_cg && (!over_water() || env.over_carr || env.over_frig || env.over_obs)) {
          f.ENGN_tacrad[en] = 0.0f;
          f.POINT_tac_rad[en] = 0.0f;
          w = 0.0f;
          if (v.prop_type[en] == 5)
            f.fail_stat[48] = 6;
          else
            f.fail_stat[51 + en] = 6;
        }
      }
    }
    // A propeller's or lift fan's ring turns the air of its annulus less
    // the tips' spill; a rotor's, whose designs were matched to the whole
    // annulus, all of it.
    float ring_area = v.ringarea[en][el];
    if (!rotor && v.prop_type[en] != 5) {
      const float flow = v_aft + 0.5f * f.RING_DVinc[en][el] * dirty_fac, turn = w * arm;
      const float along = std::sqrt(flow * flow + turn * turn);
      const float sin_phi = along > 0.0f ? flow / along : 1.0f;
      ring_area *= prop_tip_loss(v.num_blades[en], arm, blade_len, sin_phi);
    }
    f.RING_DVinc[en][el] = get_dv_total(f.RING_DVinc[en][el], ringthrust, ring_area, v_aft);
  }

  // 14.-15.
  f.POINT_DVinc[en] = get_dv_total(f.POINT_DVinc[en], f.POINT_thrust[en], v.discarea[en], v_aft);
  if (mnw.cyc_out) prop_forcerep("Before torque applications:");

  // 16. Moments.
  if (st.steered()) {
    rotor_steered_moments(en, st, hub, aft, sv, cv);
  } else {
    const float I = v.mi_prop_rpm[en];
    const float L_gyro = f.Prad * I * w * std::sqrt(aft[0] * aft[0] + aft[1] * aft[1]);
    const float M_gyro = f.Qrad * I * w * std::sqrt(aft[1] * aft[1] + aft[2] * aft[2]);
    const float N_gyro = f.Rrad * I * w * std::sqrt(aft[0] * aft[0] + aft[2] * aft[2]);
    f.L += L_prp - L_gyro - N_gyro * d * ss + M_gyro * d * sv;
    f.M += M_prp - M_gyro - N_gyro * d * cs;
    f.N += N_prp - N_gyro + M_gyro * d * cv;
    if (mnw.cyc_out) dump_prop_moments(en, hub, L_gyro, M_gyro, N_gyro, L_prp, M_prp, N_prp);
  }

  // 17. Coning.
  if (rotor)
    rotor_coning(en);
  else
    f.POINT_cone_rad[en] = 0.0f;

  // 18.-19. Propulsive efficiency and the slipstream's swirl.
  float Pw = f.ENGN_power[en];
  if (Pw >= 0.0f && Pw <= 0.1f) Pw = 0.1f;
  if (Pw >= -0.1f && Pw < 0.0f) Pw = -0.1f;
  f.POINT_prop_eff[en] = f.POINT_thrust[en] * f.AV_msc / Pw;
  const float e = fltlim(f.POINT_prop_eff[en], 0.5f, 1.0f);
  float sw = (1.0f - e) * 0.25f * f.POINT_DVinc[en];
  if (sw < 0.0f) sw = 0.0f;
  else if (sw > 0.5f * f.POINT_DVinc[en]) sw = 0.5f * f.POINT_DVinc[en];
  f.POINT_side_wash[en] = sw;
}
