// The engine state, jets and rockets: one engine stepped on its own, and
// the generated airliner's jets at full power through the sub-step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atmosphere.h"
#include "tools/make_aircraft_designs.h"

namespace {

// One engine of the given kind with ordinary design values, fuel in the
// tanks, switches on, at sea level and at rest.
void one_engine(int type) {
  fm_harness::init();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = type;
  v.RSC_idlespeed_ENGN = 70.0f;
  v.RSC_redline_ENGN = 280.0f;
  v.MP_max = 29.92f;
  v.trq_max_eng = 480.0f;
  v.idle_rat[0] = v.idle_rat[1] = 0.1f;
  v.fuel_intro_time_prop = 5.0f;
  v.fuel_intro_time_jet = 10.0f;
  v.spool_time_jet = 5.0f;
  v.max_EGT = 1450.0f;
  v.max_CHT = 350.0f;
  v.max_OILT = 250.0f;
  v.max_OILP = 20.0f;
  v.max_mach_eff = 10.0f;
  v.starter_rat = v.battery_rat = 1.0f;
  v.throt_max_FWD = 1.0f;
  con.lcl_P_pas = 101325.0f;
  f.m_fuel[0] = f.m_fuel[1] = f.m_fuel[2] = 50.0f;
  set.fuel_tank_sel = 4;
  set.battery = 1;
  f.CONT_mixt[0] = 1.0f;
  f.CONT_ignition[0] = 3;
  f.ENGN_sigma[0] = 1.0f;
  f.ENGN_oil_lube_rat[0] = 1.0f;
  f.ENGN_bat_volt[0] = 1.0f;
  mnw.prd_FM = 1.0f / 60.0f;
}

TEST(EngineState, StarterSwitchesTheIgnitionOn) {
  one_engine(0);
  flt[0].CONT_ignition[0] = 0;
  mnw.totl_time = 1.0f;
  set.start_time[0] = 3.0f;
  init_engine_specs(0, 0);
  EXPECT_EQ(flt[0].CONT_ignition[0], 3);
  EXPECT_LT(flt[0].ENGN_bat_amp[0], -0.75f);  // the starter's draw
  // Without the starter a switched-off engine stays off.
  flt[0].CONT_ignition[0] = 0;
  mnw.totl_time = 4.0f;
  init_engine_specs(0, 0);
  EXPECT_EQ(flt[0].CONT_ignition[0], 0);
}

TEST(EngineState, StoppedPistonShowsAmbientManifoldPressure) {
  for (float p : {101325.0f, 84307.0f}) {
    one_engine(0);
    con.lcl_P_pas = p;
    for (int k = 0; k < 60 * 15; k++) init_engine_specs(0, 0);
    EXPECT_NEAR(flt[0].ENGN_MPR[0], p == 101325.0f ? 29.92f : 24.89f, 0.01f) << p;
  }
}

TEST(EngineState, MixtureCutsFuelBelowItsStop) {
  // Whether fuel flows shows in the tanks; the electric engine has none and
  // runs whatever the mixture.
  struct Case {
    int type;
    float mixt;
    bool flows;
  } cases[] = {{0, 0.02f, false}, {0, 0.03f, true}, {5, 0.02f, false}, {5, 0.03f, true}, {8, 0.02f, false}};
  for (const Case& c : cases) {
    one_engine(c.type);
    flt_struct& f = flt[0];
    f.ENGN_tacrad[0] = 200.0f;
    f.ENGN_N2_[0] = 50.0f;
    f.CONT_mixt[0] = c.mixt;
    f.ENGN_FF_kgs[0] = 0.1f;
    init_engine_specs(0, 1);
    EXPECT_EQ(f.m_fuel[0] < 50.0f, c.flows) << "kind " << c.type << " mixture " << c.mixt;
    if (!c.flows) {
      EXPECT_EQ(f.ENGN_burning_fuel[0], 0) << "kind " << c.type;
    }
  }
  one_engine(3);
  flt[0].CONT_mixt[0] = 0.0f;
  init_engine_specs(0, 1);
  EXPECT_EQ(flt[0].ENGN_burning_fuel[0], 1);
  EXPECT_EQ(flt[0].m_fuel[0], 50.0f);
}

// Which tank feeds, seen from where the fuel goes: each case gives the
// three tanks, the selector and up to three drop tanks (attach point, fuel,
// released), and the feeding tank (0..2), drop tank (10 + attach point) or
// none (-1).
TEST(EngineState, FuelFeedsFromTheRightTank) {
  struct Drop {
    int at;
    float fuel;
    bool released;
  };
  struct Case {
    float tanks[3];
    int sel;
    Drop drops[3];
    int feeds;
  } cases[] = {
      {{10, 10, 10}, 4, {}, 0},
      {{10, 20, 20}, 4, {}, 1},
      {{10, 20, 30}, 4, {}, 2},
      {{10, 0, 5}, 2, {}, -1},  // the selected tank is empty
      {{10, 20, 30}, 0, {}, -1},
      {{10, 20, 30}, 1, {}, 0},
      {{10, 20, 30}, 3, {}, 2},
      {{10, 20, 30}, 0, {{4, 100, false}}, 14},                                  // drop tanks first
      {{10, 20, 30}, 4, {{2, 100, false}, {5, 200, false}}, 15},                 // the fullest
      {{10, 20, 30}, 4, {{7, 100, false}, {3, 100, false}}, 13},                 // the lowest among equals
      {{10, 20, 30}, 4, {{3, 300, true}, {7, 100, false}}, 17},                  // a released one never
      {{10, 20, 30}, 4, {{3, 0, false}}, 2},                                     // an empty one never
  };
  for (size_t n = 0; n < sizeof cases / sizeof cases[0]; n++) {
    const Case& c = cases[n];
    one_engine(0);
    flt_struct& f = flt[0];
    veh_struct& v = veh[0];
    f.ENGN_tacrad[0] = 200.0f;
    for (int t = 0; t < 3; t++) f.m_fuel[t] = c.tanks[t];
    set.fuel_tank_sel = c.sel;
    for (const Drop& d : c.drops) {
      if (d.at == 0) continue;  // an unused entry
      wpn_struct& w = v.wpn[d.at];
      w.type = 23;
      w.free_flyer = w.action_mode = d.released ? 1 : 0;
      w.fuel_warhead_mass_max = 300.0f;
      w.total_weapon_mass_max = 350.0f;
      w.fuel_warhead_mass_now = d.fuel;
    }
    // Sub-step 0 of a 10-per-second frame draws the flow of the whole frame.
    mnw.prd_FM = 0.05f;
    f.ENGN_FF_kgs[0] = 0.02f;
    init_engine_specs(0, 1);
    int feeds = -1;
    for (int t = 0; t < 3; t++)
      if (f.m_fuel[t] != c.tanks[t]) {
        EXPECT_NEAR(c.tanks[t] - f.m_fuel[t], 0.002f, 1e-5f) << "case " << n;
        feeds = t;
      }
    for (int w = 0; w < 24; w++)
      if (v.wpn[w].type == 23 && v.wpn[w].fuel_warhead_mass_now < 300.0f &&
          std::fabs(v.wpn[w].total_weapon_mass_now - (50.0f + v.wpn[w].fuel_warhead_mass_now)) < 1e-3f) {
        feeds = 10 + w;
      }
    EXPECT_EQ(feeds, c.feeds) << "case " << n;
    EXPECT_EQ(f.ENGN_burning_fuel[0], c.feeds >= 0 ? 1 : 0) << "case " << n;
    // Sub-step 1 draws nothing.
    const float before = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
    init_engine_specs(0, 0);
    EXPECT_EQ(f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2], before) << "case " << n;
  }
}

TEST(EngineState, JetChargeDensityTakesTheNormalShockAboveMachOne) {
  const float want[][2] = {{1.5f, 1.8621f}, {2.0f, 2.6667f}, {3.0f, 3.8571f}};
  for (const auto& w : want) {
    one_engine(4);
    flt[0].Mach = w[0];
    init_engine_specs(0, 0);
    // The low-bypass inlet's ram term (0.2 at and above Mach 1) comes first.
    EXPECT_NEAR(flt[0].ENGN_sigma[0] / 1.2f, w[1], 1e-3f) << "Mach " << w[0];
  }
  // Beyond the inlet's best Mach the charge falls away.
  one_engine(4);
  veh[0].max_mach_eff = 1.5f;
  flt[0].Mach = 2.0f;
  init_engine_specs(0, 0);
  EXPECT_NEAR(flt[0].ENGN_sigma[0] / 1.2f, 2.6667f / 3.5f, 1e-3f);
}

// A piston engine at closed throttle, burning: at its idle speed it drives
// its shaft, but turned faster by a windmilling propeller its torque falls
// as its manifold empties, and at three times its idle speed the shaft
// drives the engine. A throttle opened a third drives it at that speed.
TEST(EngineState, ClosedThrottleTorqueFallsWithSpeedAboveIdle) {
  struct {
    float speed_of_idle, throttle;
    bool drives;
  } rows[] = {{1.0f, 0.0f, true}, {3.0f, 0.0f, false}, {3.0f, 0.33f, true}};
  float closed_torque[2] = {};
  int n = 0;
  for (const auto& r : rows) {
    one_engine(1);
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.idle_rat[1] = 1.0f;
    set.idle_speed[0] = 1;
    f.ENGN_burning_fuel[0] = 1;
    f.ENGN_burning_rat[0] = 1.0f;
    f.CONT_thro_ref[0] = f.CONT_thro_use[0] = r.throttle;
    f.ENGN_tacrad[0] = r.speed_of_idle * v.RSC_idlespeed_ENGN;
    init_engine_specs(0, 1);
    if (r.throttle == 0.0f) closed_torque[n++] = f.ENGN_TRQ_nm[0];
    if (r.drives)
      EXPECT_GT(f.ENGN_TRQ_nm[0], 0.0f) << r.speed_of_idle << " x idle, throttle " << r.throttle;
    else
      EXPECT_LT(f.ENGN_TRQ_nm[0], 0.0f) << r.speed_of_idle << " x idle, throttle " << r.throttle;
  }
  EXPECT_LT(closed_torque[1], closed_torque[0]);
}

TEST(EngineState, FailedOilPumpRunsTheEngineDryIn240Seconds) {
  one_engine(0);
  flt_struct& f = flt[0];
  f.ENGN_tacrad[0] = 200.0f;
  for (int k = 0; k < 600; k++) init_engine_specs(0, 0);
  const float oilp = f.ENGN_OILP[0];
  EXPECT_GT(oilp, 1.0f);
  f.fail_stat[99] = 6;
  mnw.prd_FM = 0.5f;
  for (int k = 0; k < 470; k++) init_engine_specs(0, 0);  // 235 s
  EXPECT_GT(f.ENGN_oil_lube_rat[0], 0.0f);
  EXPECT_LT(f.ENGN_OILP[0], 0.01f * oilp);
  for (int k = 0; k < 12; k++) init_engine_specs(0, 0);  // 241 s
  EXPECT_EQ(f.ENGN_oil_lube_rat[0], 0.0f);
}

// ---- jets and rockets ----

void one_jet() {
  one_engine(5);
  veh[0].thrust_max = 100000.0f;
  veh[0].face_jet = 2.0f;
  flt[0].ENGN_sigma[0] = 1.0f;
}

TEST(Jet, ThrustFromSpoolSpeedAndRamDrag) {
  one_jet();
  flt_struct& f = flt[0];
  f.ENGN_N1_[0] = 100.0f;
  do_a_jet(0);
  EXPECT_NEAR(f.POINT_thrust[0], 100000.0f, 1.0f);
  EXPECT_NEAR(f.faxil_prop_acf, -100000.0f, 1.0f);  // forward
  // N1 above the throttle's stop counts as the stop.
  f.ENGN_N1_[0] = 120.0f;
  do_a_jet(0);
  EXPECT_NEAR(f.POINT_thrust[0], 100000.0f, 1.0f);

  one_jet();
  f.ENGN_N1_[0] = 0.0f;
  f.Qstatic = 5000.0f;
  do_a_jet(0);
  EXPECT_NEAR(f.POINT_thrust[0], -0.3f * 2.0f * 5000.0f, 0.01f);

  // A thrust line canted 90 degrees up lifts and does not push.
  one_jet();
  f.ENGN_N1_[0] = 100.0f;
  f.vert_disc_cant_cyclic[0] = 90.0f;
  do_a_jet(0);
  EXPECT_NEAR(f.fnrml_prop_acf, 100000.0f, 1.0f);
  EXPECT_NEAR(f.faxil_prop_acf, 0.0f, 1.0f);
}

TEST(Jet, ReverseHalvesAndTurnsTheThrustButNotPowerOrPressureRatio) {
  one_jet();
  flt_struct& f = flt[0];
  f.ENGN_N1_[0] = 100.0f;
  f.POINT_DVinc[0] = 10.0f;
  f.CONT_prop_mode[0] = 3;
  do_a_jet(0);
  EXPECT_NEAR(f.POINT_thrust[0], -50000.0f, 1.0f);
  EXPECT_NEAR(f.ENGN_power[0], 100000.0f * 10.0f, 10.0f);
  EXPECT_NEAR(f.ENGN_EPR[0], 100000.0f / 2.0f / 101325.0f + 1.0f, 1e-4f);
  // In vacuum the pressure ratio stays finite.
  con.lcl_P_pas = 0.0f;
  do_a_jet(0);
  EXPECT_TRUE(std::isfinite(f.ENGN_EPR[0]));
}

TEST(Jet, AfterburnerIsNeverDiverted) {
  one_jet();
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  v.burner_inc = 40000.0f;
  v.blown_flap_add_speed = 10.0f;
  v.blown_flap_throt_red = 0.2f;
  f.blown_flap_engage_rat = 1.0f;
  set.pre_rotating = 1;
  f.ENGN_burner_on[0] = 1;
  f.ENGN_N1_[0] = 100.0f;
  do_a_jet(0);
  EXPECT_NEAR(f.POINT_thrust[0], 0.25f * 0.8f * 100000.0f + 40000.0f, 1.0f);
  EXPECT_GT(f.pre_rot_total_power, 0.0f);
}

TEST(Rocket, ThrustFollowsDensityThroughTheOptimumHeight) {
  one_engine(6);
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.rock_h_opt = 10000.0f;
  v.rock_max_sl = 80000.0f;
  v.rock_max_opt = 95000.0f;
  v.rock_max_vac = 100000.0f;
  f.ENGN_burning_fuel[0] = 1;
  f.CONT_thro_use[0] = 1.0f;
  const float rho_opt = find_standard_rho(0, 10000.0f);
  EXPECT_NEAR(rho_opt, 0.4148f, 0.002f);
  const float cases[][2] = {{1.225f, 80000.0f}, {rho_opt, 95000.0f}, {0.0f, 100000.0f}};
  for (const auto& c : cases) {
    con.lcl_r_met = c[0];
    EXPECT_NEAR(get_rocket_thrust(0), c[1], 1.0f) << "density " << c[0];
  }
  con.lcl_r_met = 1.225f;
  f.CONT_thro_use[0] = 0.5f;
  EXPECT_NEAR(get_rocket_thrust(0), 40000.0f, 1.0f);
  f.ENGN_burning_fuel[0] = 0;
  EXPECT_EQ(get_rocket_thrust(0), 0.0f);
}

TEST(Rocket, ExhaustSpeedIsThrustOverFuelFlow) {
  one_engine(6);
  veh[0].rock_max_sl = veh[0].rock_max_opt = veh[0].rock_max_vac = 20000.0f;
  flt_struct& f = flt[0];
  f.ENGN_burning_fuel[0] = 1;
  f.CONT_thro_use[0] = 1.0f;
  for (float ff : {8.0f, 0.005f}) {
    f.ENGN_FF_kgs[0] = ff;
    f.faxil_prop_acf = 0.0f;
    do_rocket(0);
    EXPECT_NEAR(f.POINT_DVinc[0], 20000.0f / std::max(ff, 0.01f), 1e-2f) << ff;
    EXPECT_NEAR(f.faxil_prop_acf, -20000.0f, 1.0f);
  }
}

// The airliner at the runway's end: engines running, full throttle; the
// spooled-up jets each give their rated thrust.
TEST(Jet, AirlinerGivesRatedThrustAtSeaLevel) {
  fm_harness::init();
  fm_harness::load_design(aircraft_designs::build_jumbo);
  fm_harness::opt.stand = true;
  fm_harness::opt.fixed_attitude = true;
  con.lcl_P_pas = 101325.0f;
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  f.m_fuel[0] = f.m_fuel[1] = f.m_fuel[2] = 20000.0f;
  set.fuel_tank_sel = 4;
  set.battery = 1;
  for (int en = 0; en < v.num_engines; en++) {
    f.CONT_mixt[en] = 1.0f;
    f.CONT_ignition[en] = 3;
    f.ENGN_sigma[en] = 1.0f;
    f.ENGN_oil_lube_rat[en] = 1.0f;
    f.ENGN_bat_volt[en] = 1.0f;
    f.ENGN_N2_[en] = 60.0f;
    f.ENGN_burning_rat[en] = 1.0f;
    f.CONT_thro_use[en] = 1.0f;
  }
  for (int k = 0; k < 30 * 40; k++) {
    fm_harness::frame(1.0f / 30.0f);
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  }
  for (int en = 0; en < v.num_engines; en++) {
    EXPECT_NEAR(f.ENGN_N1_[en], 100.0f, 1.0f) << en;
    EXPECT_NEAR(f.POINT_thrust[en], v.thrust_max, 0.03f * v.thrust_max) << en;
    EXPECT_GT(f.ENGN_FF_kgs[en], 0.1f) << en;
  }
}

// Each generated design with an engine, standing with its brakes set and
// its engines running at idle, as a flight start on the runway leaves it:
// with the throttle closed for a minute, each engine keeps burning and
// turning at its idle.
TEST(Idle, EveryDesignKeepsIdlingAtClosedThrottle) {
  const struct {
    const char* name;
    void (*build)(veh_struct&);
  } designs[] = {{"trainer", aircraft_designs::build_trainer},
                 {"airliner", aircraft_designs::build_jumbo},
                 {"business jet", aircraft_designs::build_twin_jet}};
  for (const auto& d : designs) {
    design_fixture::load(d.build);
    fm_harness::place(0.0, veh[0].h_eqlbm, 0.0, 0.0f, veh[0].the_eqlbm, 0.0f, 0.0f, 0.0f, 0.0f);
    con.lcl_P_pas = 101325.0f;
    mnw.prd_FM = 1.0f / 30.0f;
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    const bool jet = v.engn_type[0] == 4 || v.engn_type[0] == 5;
    f.m_fuel[0] = f.m_fuel[1] = f.m_fuel[2] = 200.0f;
    set.fuel_tank_sel = 4;
    set.battery = 1;
    f.parkbrake = 1.0f;
    for (int en = 0; en < v.num_engines; en++) {
      set.idle_speed[en] = 1;
      set.clutch_trq_engag = 1;
      set.clutch_rat[en] = 1.0f;
      f.CONT_mixt[en] = 1.0f;
      f.CONT_ignition[en] = 3;
      f.CONT_prop_rsc[en] = v.RSC_redline_PROP;
      f.POINT_pitch_deg_ref[en] = v.min_pitch[en];
      f.ENGN_sigma[en] = f.ENGN_oil_lube_rat[en] = f.ENGN_bat_volt[en] = f.ENGN_burning_rat[en] = 1.0f;
      f.ENGN_burning_fuel[en] = 1;
      f.ENGN_N1_[en] = f.ENGN_N2_[en] = 50.0f;
      f.ENGN_tacrad[en] = v.RSC_idlespeed_ENGN;
      f.POINT_tac_rad[en] = v.RSC_idlespeed_PROP;
      f.CONT_thro_ref[en] = f.CONT_thro_use[en] = 0.0f;
    }
    for (int k = 0; k < 30 * 60; k++) PLANE_math_in_flight(0);
    for (int en = 0; en < v.num_engines; en++) {
      EXPECT_EQ(f.ENGN_burning_fuel[en], 1) << d.name << " " << en;
      if (jet) {
        EXPECT_GT(f.ENGN_N2_[en], 40.0f) << d.name << " " << en;
        EXPECT_LT(f.ENGN_N2_[en], 75.0f) << d.name << " " << en;
      } else {
        EXPECT_GT(f.ENGN_tacrad[en], 0.7f * v.RSC_idlespeed_ENGN) << d.name << " " << en;
        EXPECT_LT(f.ENGN_tacrad[en], 2.0f * v.RSC_idlespeed_ENGN) << d.name << " " << en;
      }
    }
    std::printf("%s at closed throttle: engine %.1f rad/s (idle %.1f), N2 %.1f %%\n", d.name,
                f.ENGN_tacrad[0], v.RSC_idlespeed_ENGN, f.ENGN_N2_[0]);
  }
}

}  // namespace
