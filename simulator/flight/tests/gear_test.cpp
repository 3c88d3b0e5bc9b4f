// The contact phase: the trainer at rest on its wheels and braking, wheel
// steering, brake torques, surface friction, blown tyres, the on-ground
// flags and the catapult.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/fm_gear.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/flat_ground.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

// The trainer with half its fuel, evenly in both wing tanks.
void trainer() {
  fm_harness::init();
  fm_harness::load_design(aircraft_designs::build_trainer);
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 0.25f * veh[0].m_fuel_tot;
}

void zero_totals() {
  flt_struct& f = flt[0];
  f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0.0f;
  f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
  f.L = f.M = f.N = 0.0f;
}

TEST(Gear, TheTrainerRestsOnItsWheels) {
  trainer();
  flt[0].parkbrake = 1.0f;
  for (int n = 0; n < 300; n++) fm_harness::frame(1.0f / 30.0f);
  const flt_struct& f = flt[0];
  const float w = f.m_total * con.g;
  EXPECT_NEAR(f.fnrml_gear_acf, w, 0.01f * w);
  // Moments near nothing: below 1 % of the weight over a metre.
  EXPECT_LT(std::fabs(f.L), 0.01f * w);
  EXPECT_LT(std::fabs(f.M), 0.01f * w);
  EXPECT_LT(std::fabs(f.N), 0.01f * w);
  EXPECT_EQ(f.onground_all, 1);
  EXPECT_EQ(f.onground_any, 1);
  EXPECT_LT(std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz), 0.01f);
  EXPECT_NEAR(f.the, 0.0f, 3.0f);
  EXPECT_NEAR(f.phi, 0.0f, 0.1f);
  // Every wheel carries a share.
  for (int p = 67; p <= 69; p++) EXPECT_GT(f.tire_vrt_frc_veh[p], 0.1f * w) << p;
}

// The trainer rolling north at speed on the parking brake: the mean
// deceleration over the middle of the stop, in g.
float braking_deceleration(int auto_brake_lvl, int fbrk_on_td_EQ) {
  trainer();
  veh[0].fbrk_on_td_EQ = fbrk_on_td_EQ;
  set.auto_brake_lvl = auto_brake_lvl;
  for (int n = 0; n < 60; n++) fm_harness::frame(1.0f / 30.0f);  // settle
  const float v0 = 15.0f;
  flt[0].vz = -v0;
  for (int p = 67; p <= 69; p++) flt[0].tire_omega[p] = v0 / veh[0].tire_radius[p];
  fm_harness::refresh_air_data();
  flt[0].parkbrake = 1.0f;
  for (int n = 0; n < 30; n++) fm_harness::frame(1.0f / 30.0f);
  const float va = -flt[0].vz;
  for (int n = 0; n < 30; n++) fm_harness::frame(1.0f / 30.0f);
  const float vb = -flt[0].vz;
  EXPECT_GT(vb, 1.0f) << "still rolling at the end of the window";
  return (va - vb) / 1.0f / con.g;
}

// The ground is searched only where the aircraft can reach it: a hill in
// the next cell that a wing tip reaches bears on the tip though the cell
// under the centre of gravity is flat far below it; the same hill beyond
// the aircraft's reach touches nothing.
TEST(Gear, AWingTipMeetsAHillInTheNextCell) {
  trainer();
  struct {
    int hill_column;  // grid column raised 60 m, the cells 10 m wide
    bool touches;
  } cases[] = {{GRID_NI / 2 + 2, true}, {GRID_NI / 2 + 10, false}};
  for (const auto& c : cases) {
    flat_ground_grid(0.0f, 10.0f);
    for (int j = 0; j < GRID_NJ; j++) planexyz[c.hill_column][j][1] = 60.0f;
    // 2 m short of the next cell, 12 m up: the right wing tip deep in the
    // hill's slope, everything else well clear of the flat ground.
    fm_harness::place(8.0, 12.0, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    zero_totals();
    gear_contact_forces();
    if (c.touches) {
      EXPECT_GT(flt[0].fnrml_gear_acf, 0.0f) << "the right wing tip is in the hill";
      EXPECT_LT(flt[0].L, 0.0f) << "it rolls the aircraft left";
    } else {
      EXPECT_EQ(flt[0].fnrml_gear_acf, 0.0f);
    }
    EXPECT_EQ(flt[0].onground_any, 0) << "no wheel is down";
  }
}

TEST(Gear, EveryPresentLegStandsExtended) {
  fm_harness::init();
  veh_struct& v = veh[0];
  v.part_eq[68] = 1;
  v.Xarm[68] = 1.0f;
  v.Yarm[68] = -0.5f;
  v.Zarm[68] = 2.0f;
  v.gear_leglen[68] = 1.0f;
  v.strut_comp[68] = 0.3f;
  v.gearstatdef[68] = 0.1f;
  v.the_eqlbm = 60.0f;
  v.gear_latE[68] = 30.0f;
  v.gear_lonE[68] = 90.0f;
  v.gear_latR[68] = -80.0f;
  v.gear_deploy[68] = 1.0f;  // fixed gear, extended at the start of the flight
  update_def_angles(0);
  EXPECT_EQ(v.gear_deploy[68], 1.0f);
  EXPECT_FLOAT_EQ(v.gear_latN[68], 30.0f);
  EXPECT_NEAR(v.gear_xnodef[68], 1.0f, 1e-6);  // swung fully aft-forward: no sideways part
  EXPECT_NEAR(v.gear_ynodef[68], -0.5f - 0.05f, 1e-6);
  EXPECT_NEAR(v.gear_znodef[68], 1.0f, 1e-6);
  v.gear_lonE[68] = 0.0f;
  update_def_angles(0);
  EXPECT_NEAR(v.gear_xnodef[68], 1.5f, 1e-6);
  EXPECT_NEAR(v.gear_ynodef[68], -0.5f - std::cos(30.0f * con.degtorad) - 0.05f, 1e-6);
  EXPECT_NEAR(v.gear_znodef[68], 2.0f, 1e-6);
  EXPECT_EQ(v.gear_deploy[69], 0.0f);  // an absent leg is left alone
}

TEST(Gear, AutomaticBrakeHoldsItsDeceleration) {
  // The regulator lets the brake off by a leaky sum of the excess, so it
  // settles a little above its level: the more brake the wheels can give,
  // the more it must take away, and the further above it settles.
  EXPECT_NEAR(braking_deceleration(3, 1), 0.155f, 0.035f);
  // Levels 0 and 1, or no automatic brake fitted: the parking brake in full.
  const float full = braking_deceleration(1, 1);
  // Full brakes lock the main wheels, which then slide at the kinetic
  // friction of the mains' share of the weight (0.21 g); wheels that let go
  // once they stop turning gave 0.14 g.
  EXPECT_GT(full, 0.19f);
  EXPECT_NEAR(braking_deceleration(0, 1), full, 1e-4f);
  EXPECT_NEAR(braking_deceleration(3, 0), full, 1e-4f);
}

TEST(Gear, TheTrainerSteersOnTheGroundWithItsNoseWheel) {
  trainer();
  for (int n = 0; n < 60; n++) fm_harness::frame(1.0f / 30.0f);
  flt[0].vz = -5.0f;
  for (int p = 67; p <= 69; p++) flt[0].tire_omega[p] = 5.0f / veh[0].tire_radius[p];
  fm_harness::refresh_air_data();
  mnw.YK_roll = 0.5f;  // no pedals: the yoke's roll axis steers
  const float psi0 = flt[0].psi;
  for (int n = 0; n < 60; n++) fm_harness::frame(1.0f / 30.0f);
  EXPECT_GT(flt[0].tire_steer[67], 1.0f);
  EXPECT_GT(fltwrap(flt[0].psi - psi0, -180.0f, 180.0f), 5.0f);  // turned right
  EXPECT_EQ(flt[0].onground_all, 1);
}

// A design with one wheel per listed part, each 1 m below the centre of
// gravity, placed high in the air.
void wheels_in_the_air(std::initializer_list<int> parts) {
  fm_harness::init();
  veh_struct& v = veh[0];
  v.m_empty = v.m_max = 1000.0f;
  v.Jxx_unitmass = v.Jyy_unitmass = v.Jzz_unitmass = 1.0f;
  flt[0].m_total = 1000.0f;  // the phase runs alone, without the mass step
  v.roll_co = 0.02f;
  v.brake_co = 0.5f;
  for (int p : parts) {
    v.part_eq[p] = 1;
    v.gear_type[p] = 2;
    v.tire_radius[p] = 0.3f;
    v.tire_mi[p] = 0.5f;
    v.gearcon[p] = 50000.0f;
    v.geardmp[p] = 5000.0f;
    v.gear_ynodef[p] = -1.0f;
    v.gear_deploy[p] = 1.0f;
  }
  fm_harness::place(0.0, 100.0, 0.0, 0, 0, 0, 0, 0, 0);
}

TEST(Gear, SteeringFollowsInputPositionAndCastoring) {
  wheels_in_the_air({67, 68});
  veh_struct& v = veh[0];
  v.gear_steers[67] = v.gear_steers[68] = 1;
  v.gear_znodef[67] = -2.0f;  // nose wheel
  v.gear_znodef[68] = 4.0f;   // tail wheel
  v.nw_steerdeg1 = 30.0f;
  v.nw_steerdeg2 = 10.0f;
  v.nw_cutoff_omega = 20.0f;
  v.steer_gear = 67;
  struct Row {
    int pedals;
    float roll, hdng, omega;
    float nose;
  } rows[] = {
      {0, 0.5f, 0.0f, 0.0f, 15.0f},   // the yoke's roll axis, full range at low speed
      {0, 0.0f, 0.2f, 0.0f, 6.0f},    // no pedals: the keyboard's rudder keys steer too
      {0, 0.5f, -0.2f, 0.0f, 9.0f},   // both, added
      {0, 0.8f, 0.6f, 0.0f, 30.0f},   // added, kept to the wheel's range
      {1, 0.5f, -0.2f, 0.0f, -6.0f},  // pedals fitted: the rudder axis alone
      {0, 0.5f, 0.0f, 25.0f, 5.0f},   // fast: the high-speed range
  };
  for (const Row& r : rows) {
    mnw.eq_ped_nobrk = r.pedals;
    mnw.YK_roll = r.roll;
    mnw.YK_hdng = r.hdng;
    flt[0].tire_omega[67] = r.omega;
    gear_contact_forces();
    EXPECT_NEAR(flt[0].tire_steer[67], r.nose, 1e-4) << r.pedals << " " << r.roll << " " << r.hdng << " " << r.omega;
    EXPECT_NEAR(flt[0].tire_steer[68], -r.nose, 1e-4) << r.pedals << " " << r.roll << " " << r.hdng << " " << r.omega;
  }
  // Controls from a peer count as pedals.
  mnw.eq_ped_nobrk = 0;
  mnw.YK_roll = 0.5f;
  mnw.YK_hdng = -0.2f;
  net.getting_flightcons = 1;
  flt[0].tire_omega[67] = 0.0f;
  gear_contact_forces();
  EXPECT_NEAR(flt[0].tire_steer[67], -6.0f, 1e-4);
  net.getting_flightcons = 0;

  // A castoring wheel follows the sideslip, whatever the controls.
  v.nw_steerdeg1 = 0.0f;
  flt[0].beta = 7.0f;
  gear_contact_forces();
  EXPECT_FLOAT_EQ(flt[0].tire_steer[67], -7.0f);

  // A steering part out of the gear's range is kept in it.
  v.nw_steerdeg1 = 30.0f;
  v.steer_gear = 999;
  gear_contact_forces();
  EXPECT_TRUE(std::isfinite(flt[0].tire_steer[67]));
}

TEST(Gear, BrakeTorqueIsSharedByTheBrakingWheels) {
  for (int n : {1, 4}) {
    if (n == 1) wheels_in_the_air({67, 68});
    else wheels_in_the_air({67, 68, 69, 70, 71});
    veh[0].gear_steers[67] = 1;
    flt[0].parkbrake = 1.0f;
    for (int p = 67; p <= 71; p++) flt[0].tire_omega[p] = 8.0f;  // spinning, below the easing speed
    gear_contact_forces();
    const float limit = veh[0].m_max * con.g * 0.3f / (float)n;
    EXPECT_NEAR(flt[0].tire_trq[68], -1.001f * limit, 1e-3f * limit) << n;
    // The steering wheel keeps only a slight rolling drag.
    EXPECT_NEAR(flt[0].tire_trq[67], -0.001f * veh[0].m_max * con.g * 0.3f / (float)n, 1e-3f) << n;
  }
  // The automatic brake eases the brake while the deceleration is above its
  // level; levels 0 and 1 leave it full.
  for (int lvl : {0, 1, 3}) {
    wheels_in_the_air({68});
    veh[0].fbrk_on_td_EQ = 1;
    set.auto_brake_lvl = lvl;
    flt[0].parkbrake = 1.0f;
    flt[0].g_axil = 0.4f;
    mnw.prd_FM = 0.01f;
    for (int n = 0; n < 100; n++) {
      flt[0].tire_omega[68] = 8.0f;
      gear_contact_forces();
    }
    const float full = -1.001f * veh[0].m_max * con.g * 0.3f;
    if (lvl < 2)
      EXPECT_NEAR(flt[0].tire_trq[68], full, 1e-3f * -full) << lvl;
    else
      EXPECT_EQ(flt[0].tire_trq[68], 0.0f) << lvl;
  }
  set.auto_brake_lvl = 0;

  // Toe brakes add on their own side.
  wheels_in_the_air({68, 69});
  veh[0].gear_xnodef[68] = -1.0f;
  veh[0].gear_xnodef[69] = 1.0f;
  flt[0].l_brake_add = 1.0f;
  flt[0].tire_omega[68] = flt[0].tire_omega[69] = 8.0f;
  gear_contact_forces();
  EXPECT_LT(flt[0].tire_trq[68], 100.0f * flt[0].tire_trq[69]);
}

TEST(Gear, SurfaceFrictionAndHydroplaning) {
  fm_harness::init();
  veh_struct& v = veh[0];
  v.roll_co = 0.02f;
  v.brake_co = 0.5f;
  flt[0].m_total = 1000.0f;
  con.lcl_g = 9.81f;
  v.tire_s_contact = 1000.0f * 9.81f / 784800.0f;
  const float hydro = std::sqrt(1000.0f * 9.81f / v.tire_s_contact) * 0.0116f;
  ASSERT_NEAR(hydro, 10.28f, 0.01f);
  struct Row {
    int surf, rway;
    float speed, rco, bco, mco;
  } rows[] = {
      {10, 0, 0, 0.08f, 0.375f, 0.8f},           // grass, dirt: rolling x4, tips and bodies 0.8
      {164, 0, 0, 0.04f, 0.375f, 0.2f},
      {171, 2, 30, 0.08f, 0.375f, 0.8f},         // the first match wins over the runway condition
      {167, 0, 0, 0.02f, 0.375f, 0.4f},
      {60, 2, 10.3f, 0.01f, 0.01f, 0.4f},        // hydroplaning
      {60, 2, hydro, 0.02f, 0.5f, 0.4f},         // exactly at the speed: not yet
      {60, 1, 30, 0.02f, 0.5f, 0.4f},
  };
  for (const Row& r : rows) {
    env.surf_tex = r.surf;
    atm.rway_fric_code = r.rway;
    flt[0].V_msc = r.speed;
    const surface_friction s = ground_friction();
    EXPECT_FLOAT_EQ(s.rco, r.rco) << r.surf << " " << r.speed;
    EXPECT_FLOAT_EQ(s.bco, r.bco) << r.surf << " " << r.speed;
    EXPECT_FLOAT_EQ(s.mco, r.mco) << r.surf << " " << r.speed;
  }
  // Without a tyre contact area nothing hydroplanes.
  v.tire_s_contact = 0.0f;
  env.surf_tex = 60;
  atm.rway_fric_code = 2;
  flt[0].V_msc = 100.0f;
  EXPECT_FLOAT_EQ(ground_friction().rco, 0.02f);
}

TEST(Gear, BlownTyres) {
  fm_harness::init();
  veh_struct& v = veh[0];
  for (int p = 67; p <= 72; p++) v.gear_type[p] = 5;
  EXPECT_EQ(blown_tire_factor(67), 0.0f);  // sound
  for (int k = 37; k <= 42; k++) flt[0].fail_stat[k] = 6;
  EXPECT_EQ(blown_tire_factor(67), 0.5f);
  EXPECT_EQ(blown_tire_factor(71), 0.5f);
  EXPECT_EQ(blown_tire_factor(72), 0.0f);  // the sixth leg has no tyre failure
  v.gear_type[67] = 1;
  EXPECT_EQ(blown_tire_factor(67), 0.0f);  // a skid has no tyre

  float lo_f = 9, hi_f = -9, lo_d = 9, hi_d = -9;
  for (int a = 0; a < 360; a++) {
    float fr, dy, fr2, dy2;
    blown_tire_wobble(0.5f, (float)a, &fr, &dy);
    blown_tire_wobble(0.5f, (float)a + 360.0f, &fr2, &dy2);
    EXPECT_NEAR(fr, fr2, 1e-5);  // repeats once per turn
    lo_f = std::fmin(lo_f, fr), hi_f = std::fmax(hi_f, fr);
    lo_d = std::fmin(lo_d, dy), hi_d = std::fmax(hi_d, dy);
  }
  EXPECT_NEAR(lo_f, 0.016f, 0.003f);
  EXPECT_NEAR(hi_f, 0.5f, 0.003f);
  EXPECT_NEAR(lo_d, 0.20f, 0.005f);
  EXPECT_NEAR(hi_d, 0.39f, 0.005f);
}

TEST(Gear, OnlyTheGearSetsTheOnGroundFlags) {
  // A wheel on the ground and a skid in the air: all down.
  wheels_in_the_air({67, 68});
  veh_struct& v = veh[0];
  v.gear_type[68] = 1;
  v.gear_ynodef[68] = 0.5f;
  fm_harness::place(0.0, 1.25, 0.0, 0, 0, 0, 0, 0, 0);
  gear_contact_forces();
  EXPECT_EQ(flt[0].onground_any, 1);
  EXPECT_EQ(flt[0].onground_all, 1);
  // A wheel in the air clears "all".
  v.gear_type[68] = 2;
  gear_contact_forces();
  EXPECT_EQ(flt[0].onground_any, 1);
  EXPECT_EQ(flt[0].onground_all, 0);

  // A body and a wing tip on the ground, the wheel in the air: not on ground.
  wheels_in_the_air({67});
  v.gear_ynodef[67] = 0.0f;
  v.part_eq[45] = 1;
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) v.body_Y[45][s][r] = -0.5f;
  v.part_eq[8] = 1;
  v.els[8] = 2;
  v.element_len[8] = 2.0f;
  v.Yarm[8] = -0.5f;
  v.gearcon[45] = v.gearcon[8] = 100000.0f;
  fm_harness::place(0.0, 0.45, 0.0, 0, 0, 0, 0, 0, 0);
  gear_contact_forces();
  EXPECT_GT(flt[0].fnrml_gear_acf, 0.0f);
  EXPECT_EQ(flt[0].onground_any, 0);
  EXPECT_EQ(flt[0].onground_all, 0);
}

TEST(Gear, CatapultStrokeAndRelease) {
  wheels_in_the_air({67});
  veh_struct& v = veh[0];
  v.gear_znodef[67] = -2.0f;
  v.Vso_kts = 60.0f;
  EXPECT_NEAR(catapult_stroke_time(), 3.977f, 0.001f);
  // Without a stall speed the estimate, then 60 kt.
  v.Vso_kts = 0.0f;
  v.est_Vs_msc = 40.0f;
  EXPECT_NEAR(catapult_stroke_time(), 2.0f * 92.06f / 60.0f, 1e-4);
  v.est_Vs_msc = 0.0f;
  EXPECT_NEAR(catapult_stroke_time(), 3.977f, 0.001f);

  // The aircraft on the track's start, the carrier heading north at the origin.
  const double x0 = -12.5, z0 = -60.0;
  fm_harness::place(x0, 21.0 + 1.3, z0 - 2.0, 0, 0, 0, 0, 0, 0);
  set.cat_inprog = 1;
  set.cat_start_time = 0.0f;
  mnw.prd_FM = 0.01f;
  mnw.totl_time = 2.0f;
  zero_totals();
  gear_contact_forces();
  EXPECT_EQ(set.cat_inprog, 1);
  EXPECT_LT(flt[0].faxil_gear_acf, -1000.0f);  // pulled forward along the track
  EXPECT_EQ(flt[0].fnrml_gear_acf, 0.0f);      // the wheel under the deck: no lift
  // Above the deck it is held down.
  fm_harness::place(x0, 21.0 + 3.0, z0 - 2.0, 0, 0, 0, 0, 0, 0);
  zero_totals();
  gear_contact_forces();
  EXPECT_LT(flt[0].fnrml_gear_acf, 0.0f);
  // Once the stroke is over it lets go.
  mnw.totl_time = 3.98f;
  zero_totals();
  gear_contact_forces();
  EXPECT_EQ(set.cat_inprog, 0);
  EXPECT_EQ(flt[0].faxil_gear_acf, 0.0f);
  set.cat_inprog = 0;
}

TEST(Gear, ArrestingWireReplacesTheAxialForce) {
  wheels_in_the_air({67});
  set.wired = 1;
  set.trap_accel = 20.0f;
  flt[0].m_total = 1000.0f;
  flt[0].faxil_aero_acf = -5000.0f;
  gear_contact_forces();
  EXPECT_FLOAT_EQ(flt[0].faxil_aero_acf, 20000.0f);
  set.wired = 0;
}

}  // namespace
