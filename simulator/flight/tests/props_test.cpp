// Propellers and their drive: the generated trainer's propeller run on a
// stand, the dirty-air factor the blades feel, linked shafts and clutches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/tests/blade_foils.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

// The trainer on a stand, its engine running at speed w (rad/s) with the
// blades at the given pitch (deg at three quarters of the radius).
void trainer_running(float throttle, float pitch, float w) {
  fm_harness::init();
  load_design_with_foils(aircraft_designs::build_trainer);
  fm_harness::opt.stand = true;
  fm_harness::opt.fixed_attitude = true;
  fm_harness::place(0.0, 100.0, 0.0, 0, 0, 0, 0, 0, 0);
  con.lcl_P_pas = 101325.0f;
  design_fixture::run_engine(0, throttle, w);
  flt[0].POINT_pitch_deg_use[0] = pitch;
}

// Frames of a 30-per-second loop, the airframe's rates held at 0.
void run(float seconds) {
  flt_struct& f = flt[0];
  for (int k = 0; k < (int)(seconds * 30.0f); k++) {
    fm_harness::frame(1.0f / 30.0f);
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  }
}

TEST(PropellerOnStand, SteadyRpmAgreesWithMomentumTheory) {
  // the lever a fifth open: with the low idle's share, a third of full power
  trainer_running(0.22f, 6.0f, 150.0f);
  run(40.0f);
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float T = f.POINT_thrust[0], Q = f.POINT_drag_TRQ[0], w = f.POINT_tac_rad[0];
  ASSERT_GT(T, 50.0f);
  ASSERT_GT(w, 50.0f);
  EXPECT_LT(f.POINT_DVinc[0], 30.0f * con.ktstomsc);  // lightly loaded
  EXPECT_NEAR(f.POINT_driv_TRQ[0], Q, 0.01f * Q);      // steady
  EXPECT_LT(std::fabs(f.POINT_omega_dot[0]), 0.5f);
  const float rho = con.lcl_r_met, A = v.discarea[0], P = Q * w;
  const float T_ideal = std::cbrt(2.0f * rho * A * P * P);
  EXPECT_LE(T, T_ideal);
  EXPECT_GE(T, 0.6f * T_ideal);
  // The blades feel half the slipstream increase times the dirty-air factor
  // of a propeller at rest (1.5): the momentum theory's induced speed.
  EXPECT_NEAR(0.5f * f.POINT_DVinc[0] * 1.5f, std::sqrt(T / (2.0f * rho * A)), 0.1f * std::sqrt(T / (2.0f * rho * A)));
  EXPECT_NEAR(f.faxil_prop_acf, -T, 0.02f * T);
}

// The trainer's engine at full throttle on the ground turns its fixed-pitch
// propeller to the static thrust of a real trainer of its power: its
// stalled blades' figure of merit some 0.7 on 120 kW, up to some 3,700 N.
TEST(PropellerOnStand, TrainerStaticThrustAtFullThrottle) {
  trainer_running(1.0f, 0.0f, 200.0f);
  flt[0].POINT_pitch_deg_use[0] = veh[0].min_pitch[0];
  run(30.0f);
  const flt_struct& f = flt[0];
  EXPECT_GT(f.POINT_thrust[0], 2500.0f);
  EXPECT_LT(f.POINT_thrust[0], 3800.0f);
  // The engine holds the propeller near its red line.
  EXPECT_GT(f.POINT_tac_rad[0], 0.7f * veh[0].RSC_redline_ENGN);
  EXPECT_LT(f.POINT_tac_rad[0], 1.1f * veh[0].RSC_redline_ENGN);
  EXPECT_GT(f.ENGN_FF_kgs[0], 0.005f);
}

// The factor by which the blades feel their induced flow, read back from
// one blade station of a stopped disc with a known ring increase.
float dirty_fac_of(int en) {
  flt_struct& f = flt[0];
  f.POINT_tac_rad[en] = 0.0f;
  f.POINT_DVinc[en] = 0.0f;
  for (int el = 0; el < 10; el++) f.RING_DVinc[en][el] = 2.0f;
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 0);
  const float s = f.side_disc_cant_cyclic[en] * con.degtorad, v = f.vert_disc_cant_cyclic[en] * con.degtorad;
  const float w_aft = -std::sin(s) * f.vx_air_on_acf - std::cos(s) * std::sin(v) * f.vy_air_on_acf +
                      std::cos(s) * std::cos(v) * f.vz_air_on_acf;
  do_a_prop(en);
  const float DVnormal = -f.v_el[en][0][1] * std::sin(f.del_dir[en][0][1] * con.degtorad);
  return (DVnormal - w_aft) / (0.5f * 2.0f);
}

// Prandtl's factor read off its table agrees with (2/pi) acos(exp(-x)) to a
// float's rounding: from the hub, where it is 1, to the tip, where it falls
// steeply to nothing and is held at 0.05, in a slow and a fast flow; and
// it is 1 where there is no tip to lose round.
TEST(Disc, TipLossFactorFollowsPrandtlsFormula) {
  auto prandtl = [](float blades, float r, float R, float sin_phi) {
    const double x = (double)blades * (R - r) / (2.0 * r * std::fabs(sin_phi));
    return std::clamp(2.0 / 3.14159265358979323846 * std::acos(std::exp(-x)), 0.05, 1.0);
  };
  for (float blades : {2.0f, 3.0f, 5.0f})
    for (float sin_phi : {0.02f, 0.1f, 0.3f, 0.7f, -0.5f, 1.0f})
      for (int k = 1; k < 400; k++) {
        const float r = 0.95f * (float)k / 400.0f;  // R = 0.95 m
        EXPECT_NEAR(prop_tip_loss(blades, r, 0.95f, sin_phi), prandtl(blades, r, 0.95f, sin_phi), 2e-7)
            << blades << " blades, r " << r << ", sin phi " << sin_phi;
      }
  EXPECT_EQ(prop_tip_loss(2.0f, 0.95f, 0.95f, 0.3f), 1.0f);  // r at the tip: no ring outside it
  EXPECT_EQ(prop_tip_loss(2.0f, 0.0f, 0.95f, 0.3f), 1.0f);
  EXPECT_EQ(prop_tip_loss(0.0f, 0.5f, 0.95f, 0.3f), 1.0f);
}

TEST(Disc, DirtyAirFactorFromSpeedCrossFlowAndHeight) {
  struct Case {
    bool rotor;
    float hub_height;  // m above the ground, rotor only
    float fwd_kts, side_kts;
    float want;
  } cases[] = {
      {true, 10.7f, 0, 0, 1.5f},   // hovering one diameter up
      {true, 0.01f, 0, 0, 0.75f},  // on the ground
      {false, 0, 0, 0, 1.5f},      // a propeller has no height ratio
      {false, 0, 20, 0, 1.25f},  {false, 0, 37.5f, 0, 1.125f}, {false, 0, 55, 0, 1.0f},
      {false, 0, 120, 0, 1.0f},  {false, 0, 0, 55, 0.3f},      {false, 0, 0, 30, 0.9429f},
  };
  for (const Case& c : cases) {
    fm_harness::init();
    load_design_with_foils(c.rotor ? aircraft_designs::build_helicopter : aircraft_designs::build_trainer);
    const double y = c.rotor ? (double)(c.hub_height - veh[0].Yarm[0]) : 500.0;
    fm_harness::place(0.0, y, 0.0, 0, 0, 0, c.side_kts * con.ktstomsc, 0, -c.fwd_kts * con.ktstomsc);
    EXPECT_NEAR(dirty_fac_of(0), c.want, 0.01f) << (c.rotor ? "rotor " : "propeller ") << c.hub_height << " m "
                                                 << c.fwd_kts << " kt " << c.side_kts << " kt across";
  }
}

TEST(Disc, LinkedDiscsTurnTogetherAtTheShaftSpeed) {
  fm_harness::init();
  load_design_with_foils(aircraft_designs::build_helicopter);
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.props_linked = 1;
  set.clutch_trq_engag = 1;
  set.clutch_rat[0] = 1.0f;
  f.POINT_tac_rad[0] = 40.0f;
  f.POINT_tac_rad[1] = 30.0f;  // out of step with the shaft
  f.ENGN_tacrad[0] = 40.0f * v.prop_gear_rat[0];
  f.POINT_pitch_deg_use[0] = 6.0f;
  f.POINT_pitch_deg_use[1] = 4.0f;
  for (int k = 0; k < 20; k++) {
    do_all_props();
    ASSERT_NEAR(f.POINT_tac_rad[1] * v.prop_gear_rat[1], f.POINT_tac_rad[0] * v.prop_gear_rat[0],
                1e-3f * f.POINT_tac_rad[0] * v.prop_gear_rat[0])
        << "sub-step " << k;
  }
  // A failed tail rotor stops and takes no torque.
  f.fail_stat[48] = 6;
  for (int k = 0; k < 3; k++) {
    do_all_props();
    EXPECT_EQ(f.POINT_driv_TRQ[1], 0.0f);
  }
  EXPECT_LT(std::fabs(f.POINT_tac_rad[1]), 0.05f);
}

// The torque a clutch passes, against the friction alone that a slipping
// or open clutch leaves.
TEST(Disc, ClutchesEngageWhereTheirEngineRuns) {
  struct Case {
    int type;
    float tacrad, n1;
    bool engaged;
  } cases[] = {{0, 139.0f, 0, false}, {0, 141.0f, 0, true}, {2, 500.0f, 0.9f, false}, {2, 500.0f, 1.1f, true}};
  for (const Case& c : cases) {
    fm_harness::init();
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.num_engines = v.num_thrustpoints = 1;
    v.engn_type[0] = c.type;
    v.prop_clutch_EQ[0] = 1;
    v.RSC_idlespeed_ENGN = 70.0f;
    v.RSC_redline_ENGN = 280.0f;
    v.trq_max_eng = 400.0f;
    v.trans_loss = 0.02f;
    v.mi_engn_rpm[0] = 1.0f;
    v.inertia_rat_prop = 1.0f;
    set.clutch_trq_engag = 0;  // the switch is not what engages an automatic clutch
    f.ENGN_tacrad[0] = c.tacrad;
    f.ENGN_N1_[0] = c.n1;
    f.ENGN_TRQ_nm[0] = 200.0f;
    const float trq = get_clutch_trq(0, 0.5f * c.tacrad);
    const float friction = -0.02f * 400.0f;
    if (c.engaged)
      EXPECT_NEAR(trq, 1.5f * 400.0f + friction, 1e-2f) << "kind " << c.type;
    else
      EXPECT_NEAR(trq, friction, 1e-3f) << "kind " << c.type;
  }
}

TEST(Disc, ManualClutchTakesFiftySecondsAndLinkedRotorOverruns) {
  fm_harness::init();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = 0;
  v.prop_clutch_EQ[0] = 1;
  v.has_clutchswitch = 1;
  v.RSC_redline_ENGN = 280.0f;
  v.trq_max_eng = 400.0f;
  v.mi_engn_rpm[0] = 1.0f;
  v.inertia_rat_prop = 1.0f;
  set.clutch_trq_engag = 1;
  set.clutch_rat[0] = 0.0f;
  mnw.prd_FM = 0.5f;
  for (int k = 0; k < 98; k++) get_clutch_trq(0, 0.0f);
  EXPECT_NEAR(set.clutch_rat[0], 0.98f, 1e-4f);
  for (int k = 0; k < 4; k++) get_clutch_trq(0, 0.0f);
  EXPECT_EQ(set.clutch_rat[0], 1.0f);

  // A rotor turning faster than its engine on a linked shaft is not held
  // back by it; on its own shaft it is.
  for (int linked : {1, 0}) {
    v.prop_clutch_EQ[0] = 0;
    v.has_clutchswitch = 0;
    v.props_linked = linked;
    v.trans_loss = 0.0f;
    f.ENGN_TRQ_nm[0] = 0.0f;
    f.ENGN_tacrad[0] = 100.0f;
    const float trq = get_clutch_trq(0, 250.0f);
    if (linked)
      EXPECT_EQ(trq, 0.0f);
    else
      EXPECT_NEAR(trq, -1.5f * 400.0f, 1e-2f);
  }
}

}  // namespace

namespace {

// Design values that would divide by zero: a disc without area keeps its
// induced flow, one without inertia or gearing keeps its speed, a lift fan
// of a design without a red line gets a finite torque.
TEST(Disc, DegenerateDesignValuesLeaveEverythingFinite) {
  enum { kNoArea, kNoInertia, kNoGear, kFanNoRedline };
  for (int c : {kNoArea, kNoInertia, kNoGear, kFanNoRedline}) {
    trainer_running(1.0f, 15.0f, 200.0f);
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    run(1.0f);
    const float w = f.POINT_tac_rad[0], dv = f.POINT_DVinc[0];
    switch (c) {
      case kNoArea:
        v.discarea[0] = 0.0f;
        for (float& a : v.ringarea[0]) a = 0.0f;
        break;
      case kNoInertia: v.mi_prop_rpm[0] = 0.0f; break;
      case kNoGear: v.prop_gear_rat[0] = 0.0f; break;
      case kFanNoRedline:
        v.prop_type[0] = 6;
        v.RSC_redline_ENGN = 0.0f;
        v.thrust_max = 50000.0f;
        v.lift_fan_rat = 0.3f;
        f.lift_fan_total_power = 1e6f;
        break;
    }
    do_all_props();
    EXPECT_TRUE(std::isfinite(f.POINT_tac_rad[0]) && std::isfinite(f.POINT_DVinc[0]) &&
                std::isfinite(f.ENGN_TRQ_nm[0]) && std::isfinite(f.ENGN_tacrad[0]))
        << "case " << c;
    if (c == kNoArea) {
      EXPECT_EQ(f.POINT_DVinc[0], dv);
    }
    if (c == kNoInertia || c == kNoGear) {
      EXPECT_EQ(f.POINT_tac_rad[0], w) << "case " << c;
    }
    if (c == kFanNoRedline) {
      EXPECT_NEAR(f.ENGN_TRQ_nm[0], 1e6f / w, 0.1f);
      EXPECT_FLOAT_EQ(f.ENGN_N1_[0], 100.0f * w);
    }
  }
}

}  // namespace
