// Engines and propellers under their automation on the real flight model:
// the flight loop's frame every 0.02 s in calm standard air, the aircraft
// held at a speed where a case asks for one (its position, attitude and
// velocity put back after each frame, the engine and propeller free).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/shell/keys.h"
#include "simulator/ui/set_struct.h"
#include "tools/flight_test/flight_test.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr float FT = 0.3048f, KT = 0.5144444f;
constexpr float RPM = 2.0f * 3.14159265f / 60.0f;  // rad/s per rpm

float prop_rpm(int e) { return flt[0].POINT_tac_rad[e] / RPM; }

// Level at `kt` true airspeed and `alt_ft`, heading north, pitch `the`.
struct held {
  float kt, alt_ft, the;
  void put() const {
    fm_harness::place(0.0, alt_ft * FT, 0.0, 0.0f, the, 0.0f, 0.0f, 0.0f, -kt * KT);
    flt_struct& f = flt[0];
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  }
};

// Frames for `seconds`, the aircraft held at h; `each` runs after every frame.
template <class F>
void fly(const held& h, float seconds, F each) {
  const int n = (int)std::lround(seconds / flight_test::kPeriod);
  for (int k = 0; k < n; k++) {
    flight_test::frame();
    h.put();
    each();
  }
}
void fly(const held& h, float seconds) {
  fly(h, seconds, [] {});
}

void aloft(void (*build)(veh_struct&), const held& h) {
  flight_test::load(build, 0.0f, 0.5f, true);
  flight_test::isa(h.alt_ft * FT);
  h.put();
}

void levers(float throttle, float rpm) {
  for (int e = 0; e < veh[0].num_engines && e < 8; e++) {
    flt[0].CONT_thro_ref[e] = throttle;
    flt[0].CONT_prop_rsc[e] = rpm * RPM;
  }
}

TEST(EngineBehaviour, FloatPlaneGovernsItsPropellerAtTheLeverSpeed) {
  const veh_struct& v = veh[0];
  // Full throttle, lever at 2,700 rpm, level and climbing, 70 to 130 kt.
  for (const float kt : {70.0f, 100.0f, 130.0f}) {
    for (const float the : {0.0f, 8.0f}) {
      SCOPED_TRACE(testing::Message() << kt << " kt, pitch " << the);
      const held h{kt, 3000.0f, the};
      aloft(aircraft_designs::build_float_plane, h);
      levers(1.0f, 2700.0f);
      fly(h, 20.0f);
      EXPECT_NEAR(prop_rpm(0), 2700.0f, 0.02f * 2700.0f);
    }
  }

  // The lever back to 2,300 rpm at cruise: there within 5 s, overshooting
  // by no more than 5 %.
  const held cruise{110.0f, 3000.0f, 2.0f};
  aloft(aircraft_designs::build_float_plane, cruise);
  levers(1.0f, 2700.0f);
  fly(cruise, 20.0f);
  levers(1.0f, 2300.0f);
  float lowest = 1e9f;
  fly(cruise, 5.0f, [&] { lowest = std::min(lowest, prop_rpm(0)); });
  EXPECT_NEAR(prop_rpm(0), 2300.0f, 0.02f * 2300.0f);
  EXPECT_GT(lowest, 0.95f * 2300.0f);

  // Idle descent: the engine cannot hold the lever's speed, the blades go
  // to their fine stop.
  const held descent{90.0f, 3000.0f, -4.0f};
  aloft(aircraft_designs::build_float_plane, descent);
  levers(0.0f, 2700.0f);
  fly(descent, 20.0f);
  EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], v.min_pitch[0]);
  EXPECT_LT(prop_rpm(0), 2700.0f);
}

TEST(EngineBehaviour, TwinTurbopropFeathersAFailedEngineAndSynchronises) {
  flt_struct& f = flt[0];
  const held h{150.0f, 5000.0f, 1.0f};

  aloft(aircraft_designs::build_twin_turboprop, h);
  levers(0.8f, 2200.0f);
  set.feather_mode = 1;
  mnw.totl_time = 100.0f;  // the starters long finished
  fly(h, 5.0f);
  ASSERT_EQ(f.CONT_prop_mode[1], 1);
  f.fail_stat[51 + 1] = 6;  // engine 1 fails
  float feathered_at = -1.0f, slow_at = -1.0f, t = 0.0f;
  fly(h, 60.0f, [&] {
    t += flight_test::kPeriod;
    if (feathered_at < 0.0f && f.CONT_prop_mode[1] == 0) feathered_at = t;
    if (slow_at < 0.0f && prop_rpm(1) < 120.0f) slow_at = t;
  });
  EXPECT_GE(feathered_at, 0.0f);
  EXPECT_LE(feathered_at, 2.0f);
  EXPECT_GE(slow_at, 0.0f);
  EXPECT_EQ(f.CONT_prop_mode[0], 1);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);

  // Both running, synchronisation on, levers apart: propeller 1 follows
  // propeller 0.
  aloft(aircraft_designs::build_twin_turboprop, h);
  levers(0.8f, 2200.0f);
  f.CONT_prop_rsc[1] = 1900.0f * RPM;
  set.prop_sync_on = 1;
  fly(h, 20.0f);
  EXPECT_NEAR(prop_rpm(1), prop_rpm(0), 0.01f * prop_rpm(0));
  set.prop_sync_on = 0;
  set.feather_mode = 0;
}

TEST(EngineBehaviour, AirlinerReverseKeyAndAFailedReverserLock) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  flight_test::load(aircraft_designs::build_jumbo, 0.0f, 0.3f, false);
  flight_test::isa(0.0f);
  f.parkbrake = 1.0f;
  for (int e = 0; e < v.num_engines; e++) f.CONT_thro_ref[e] = 0.0f;
  for (int k = 0; k < 50; k++) flight_test::frame();
  slot_command(1);
  for (int e = 0; e < v.num_engines; e++) EXPECT_EQ(f.CONT_prop_mode[e], 3) << e;
  // The throttles run up no further than full reverse, and the thrust turns aft.
  for (int e = 0; e < v.num_engines; e++) set_thro(e, 1.0f);
  for (int e = 0; e < v.num_engines; e++) EXPECT_FLOAT_EQ(f.CONT_thro_ref[e], v.throt_max_REV) << e;
  for (int k = 0; k < 500; k++) flight_test::frame();
  EXPECT_GT(f.faxil_prop_acf, 0.0f);  // pos aft

  // A failed reverser lock forces its engine into reverse whatever the key did.
  slot_command(1);
  f.fail_stat[75 + 2] = 6;
  flight_test::frame();
  EXPECT_EQ(f.CONT_prop_mode[2], 3);
  EXPECT_EQ(f.CONT_prop_mode[0], 1);
  f.fail_stat[75 + 2] = 0;
}

}  // namespace

namespace {

float engine_rpm() { return flt[0].ENGN_tacrad[0] / RPM; }

// The trainer parked on the runway, throttle closed, mixture rich; engine
// running as a flight start leaves it or stopped cold.
void trainer_parked(bool running) {
  flight_test::load(aircraft_designs::build_trainer, 0.0f, 0.3f, false);
  flight_test::isa(0.0f);
  flt_struct& f = flt[0];
  f.parkbrake = 1.0f;
  f.CONT_thro_ref[0] = f.CONT_thro_use[0] = 0.0f;
  f.CONT_mixt[0] = 1.0f;
  mnw.totl_time = 100.0f;
  set.start_time[0] = 0.0f;
  if (!running) {
    f.ENGN_burning_fuel[0] = 0;
    f.ENGN_burning_rat[0] = 0.0f;
    f.ENGN_tacrad[0] = f.POINT_tac_rad[0] = 0.0f;
  }
}

// Frames for `seconds`, the clock running as the world step runs it.
void run_for(float seconds) {
  const int n = (int)std::lround(seconds / flight_test::kPeriod);
  for (int k = 0; k < n; k++) {
    flight_test::frame();
    mnw.totl_time += flight_test::kPeriod;
  }
}

TEST(EngineBehaviour, TrainerIdlesStopsOnCutOffAndStartsOnTheStarter) {
  flt_struct& f = flt[0];
  trainer_parked(true);
  run_for(30.0f);
  std::printf("trainer at closed throttle: %.0f rpm\n", engine_rpm());
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
  EXPECT_GT(engine_rpm(), 500.0f);
  EXPECT_LT(engine_rpm(), 1000.0f);

  // Mixture cut: below 100 rpm within 20 s, and it stays there.
  f.CONT_mixt[0] = 0.02f;
  run_for(20.0f);
  EXPECT_LT(engine_rpm(), 100.0f);
  run_for(10.0f);
  EXPECT_LT(engine_rpm(), 100.0f);

  // From cold: no start without the starter, nor on the starter with the
  // mixture cut; with the mixture rich two seconds of starter bring it to
  // its idle within ten.
  struct start_row {
    const char* what;
    float mixture, starter_s;
    bool runs;
  };
  for (const start_row& r : {start_row{"no starter", 1.0f, 0.0f, false},
                             start_row{"mixture cut", 0.02f, 2.0f, false},
                             start_row{"rich, starter 2 s", 1.0f, 2.0f, true}}) {
    SCOPED_TRACE(r.what);
    trainer_parked(false);
    f.CONT_mixt[0] = r.mixture;
    for (float t = 0.0f; t < r.starter_s; t += 0.1f) {
      set.start_time[0] = mnw.totl_time + 0.2f;  // the key held
      run_for(0.1f);
    }
    run_for(10.0f - r.starter_s);
    EXPECT_EQ(f.ENGN_burning_fuel[0] == 1, r.runs);
    if (r.runs) {
      EXPECT_GT(engine_rpm(), 500.0f);
      EXPECT_LT(engine_rpm(), 1000.0f);
    } else {
      EXPECT_LT(engine_rpm(), 100.0f);
    }
  }
}

}  // namespace

namespace {

// Full throttle at 8,000 ft: the engine speed against the mixture, leaned
// from full rich in steps of 0.05, each held for 10 s at 100 kt.
TEST(EngineBehaviour, TrainerLeanedAtAltitudePeaksNearBestPowerAndStopsTooLean) {
  const held h{100.0f, 8000.0f, 2.0f};
  aloft(aircraft_designs::build_trainer, h);
  levers(1.0f, 2700.0f);
  mnw.totl_time = 100.0f;
  flt_struct& f = flt[0];
  float best_rpm = 0.0f, best_mix = 1.0f, rich_rpm = 0.0f;
  float mix = 1.0f;
  for (; mix > 0.0f; mix -= 0.05f) {
    f.CONT_mixt[0] = mix;
    fly(h, 10.0f);
    if (!f.ENGN_burning_fuel[0]) break;
    if (mix == 1.0f) rich_rpm = engine_rpm();
    if (engine_rpm() > best_rpm) {
      best_rpm = engine_rpm();
      best_mix = mix;
    }
  }
  const float sigma = con.lcl_sig;
  const float best_power = sigma - 0.4f + 0.2f * best_rpm * RPM / veh[0].RSC_redline_ENGN;
  std::printf("leaned at 8,000 ft: %.0f rpm rich, %.0f rpm best at mixture %.2f (best power %.2f), stopped at %.2f\n",
              rich_rpm, best_rpm, best_mix, best_power, mix);
  EXPECT_GT(best_rpm, rich_rpm);
  EXPECT_NEAR(best_mix, best_power, 0.1f);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 0);
  EXPECT_LT(mix, sigma - 0.5f);
  EXPECT_GT(mix, sigma - 0.5f - 0.06f);
}

}  // namespace

namespace {

// The helicopter hovering (held still out of ground effect), its FADEC on
// the turbine: a collective rise of 2 degrees. The FADEC keeps the rotor
// near its red line; with the FADEC off the throttle stays where it was and
// the rotor droops further.
TEST(EngineBehaviour, HelicopterFadecHoldsTheRotorThroughACollectiveRise) {
  flt_struct& f = flt[0];
  const held hover{0.0f, 1000.0f, 0.0f};
  struct result {
    float lowest, highest, after_10s;
  };
  auto collective_rise = [&](bool fadec) {
    aloft(aircraft_designs::build_helicopter, hover);
    const veh_struct& v = veh[0];
    levers(0.8f, 0.0f);
    // Running as a flight start leaves it: the gas generator spooled up, the
    // tail rotor geared to the main rotor.
    f.ENGN_N1_[0] = f.ENGN_N2_[0] = 90.0f;
    f.m_fixed = 200.0f;  // two aboard, half fuel: power to spare for the rise
    f.POINT_tac_rad[1] = f.POINT_tac_rad[0] * v.prop_gear_rat[0] / v.prop_gear_rat[1];
    set.fadec_on[0] = 1;
    f.POINT_pitch_deg_ref[0] = 8.8f;  // the rotor's thrust about the weight
    fly(hover, 30.0f);  // the FADEC finds the hover's throttle
    set.fadec_on[0] = fadec ? 1 : 0;
    f.POINT_pitch_deg_ref[0] += 2.0f;
    result r{1e9f, 0.0f, 0.0f};
    const float red = v.RSC_redline_PROP;
    fly(hover, 10.0f, [&] {
      r.lowest = std::min(r.lowest, f.POINT_tac_rad[0] / red);
      r.highest = std::max(r.highest, f.POINT_tac_rad[0] / red);
    });
    r.after_10s = f.POINT_tac_rad[0] / red;
    std::printf("collective +2 deg, FADEC %s: rotor %.3f..%.3f of its red line, %.3f after 10 s\n",
                fadec ? "on" : "off", r.lowest, r.highest, r.after_10s);
    return r;
  };
  const result on = collective_rise(true);
  EXPECT_GT(on.lowest, 0.97f);
  EXPECT_LT(on.highest, 1.03f);
  EXPECT_NEAR(on.after_10s, 1.0f, 0.01f);
  const result off = collective_rise(false);
  EXPECT_LT(off.lowest, on.lowest);
  EXPECT_LT(off.after_10s, on.after_10s - 0.01f);
  set.fadec_on[0] = 0;
}

// The afterburning twin jet at full throttle lights its burners once the
// engines have spooled up: thrust and fuel flow rise by the burners' share;
// just below full throttle they stay out.
TEST(EngineBehaviour, AfterburnersLightAtFullThrottleOnly) {
  flt_struct& f = flt[0];
  const held h{250.0f, 5000.0f, 2.0f};
  aloft(aircraft_designs::build_afterburning_twin_jet, h);
  struct reading {
    int burners;
    float thrust, fuel_flow;
  };
  auto at = [&](float throttle) {
    levers(throttle, 0.0f);
    fly(h, 15.0f);
    return reading{f.ENGN_burner_on[0] + f.ENGN_burner_on[1], f.POINT_thrust[0] + f.POINT_thrust[1],
                   f.ENGN_FF_kgs[0] + f.ENGN_FF_kgs[1]};
  };
  const reading dry = at(0.98f);
  const reading lit = at(1.0f);
  const reading back = at(0.98f);
  std::printf("twin jet: thrust %.0f N dry at 0.98, %.0f N lit; fuel flow %.3f -> %.3f kg/s\n", dry.thrust,
              lit.thrust, dry.fuel_flow, lit.fuel_flow);
  EXPECT_EQ(dry.burners, 0);
  EXPECT_EQ(lit.burners, 2);
  EXPECT_EQ(back.burners, 0);
  // The burners add 60 % of the dry full thrust.
  EXPECT_GT(lit.thrust, 1.4f * dry.thrust);
  EXPECT_GT(lit.fuel_flow, 1.25f * dry.fuel_flow);
  EXPECT_NEAR(back.thrust, dry.thrust, 0.02f * dry.thrust);
}

}  // namespace

namespace {

// The twin turboprop's propeller levers span its governed range, 1,800 to
// 2,200 rpm: the lever against its top stop is held at 2,200 and one near
// the bottom (the stop itself feathers) at 1,900, in cruise.
TEST(EngineBehaviour, TwinTurbopropLeverEndsGovernAtTheDesignRange) {
  const held cruise{150.0f, 5000.0f, 1.0f};
  struct lever_end {
    float request, rpm;
  };
  for (const lever_end& r : {lever_end{1e6f, 2200.0f}, lever_end{1900.0f * RPM, 1900.0f}}) {
    SCOPED_TRACE(r.rpm);
    aloft(aircraft_designs::build_twin_turboprop, cruise);
    levers(0.8f, 2000.0f);
    for (int e = 0; e < 2; e++) set_prop(e, r.request);
    fly(cruise, 20.0f);
    for (int e = 0; e < 2; e++) EXPECT_NEAR(prop_rpm(e), r.rpm, 0.02f * r.rpm) << e;
  }
}

}  // namespace
