// The figures of the cards a pilot checks a design of its class by, flown
// as the card flies them: the trainer's stall clean and with flaps, its
// climb and cruise and its engine at closed throttle; the airliner's
// cruise, top level Mach number and approach; and the stall warning of the
// light aircraft, the twin jet and the airliner, near the stall in every
// flap setting and silent in their climb and approach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "tools/flight_test/flight_test.h"

namespace {

using aircraft_designs::build_trainer;

// At its maximum mass the trainer stalls at 48 to 53 KCAS clean and 45 to
// 50 with its slotted flaps at 30 degrees, with its centre of gravity aft
// and at the forward limit, where the tail's download is largest and the
// elevator's travel must still bring the wing to its maximum lift.
TEST(FlightCards, TrainerStallsAsItsClassDoes) {
  for (const bool forward : {false, true}) {
    const char* cg = forward ? "forward centre of gravity" : "aft centre of gravity";
    const float clean = flight_test::stall_kcas(build_trainer, 0.0f, forward);
    const float flaps = flight_test::stall_kcas(build_trainer, 1.0f, forward);
    EXPECT_GT(clean, 48.0f) << cg;
    EXPECT_LT(clean, 53.0f) << cg;
    EXPECT_GT(flaps, 45.0f) << cg;
    EXPECT_LT(flaps, 50.0f) << cg;
  }
}

// Throttle closed in the glide, the windmilling propeller turns the engine:
// the engine gives the shaft no power.
TEST(FlightCards, TrainerEngineAtClosedThrottleInTheGlideMakesNoPower) {
  EXPECT_LE(flight_test::glide_shaft_kw(build_trainer, 68.0f), 0.0f);
}

// Throttle closed, its propeller windmilling, it glides farthest at its
// class's best-glide speed, some 9 to 11 to 1: a drag that grows too fast
// with the angle of attack or too slowly with the speed puts the speed
// above the range.
TEST(FlightCards, TrainerGlidesFarthestAtItsClasssSpeed) {
  const flight_test::glide g = flight_test::best_glide(build_trainer, 0.0f);
  EXPECT_GT(g.kias, 63.0f) << g.ratio << " : 1";
  EXPECT_LT(g.kias, 73.0f) << g.ratio << " : 1";
  EXPECT_GT(g.ratio, 8.5f) << "at " << g.kias << " KIAS";
  EXPECT_LT(g.ratio, 12.0f) << "at " << g.kias << " KIAS";
}

// Its best rate of climb, at its class's best-climb speed of 70 to 80
// KIAS, and its cruise at 75 % of its power at 8,000 ft, which its
// fixed-pitch propeller lets the engine reach below or at full throttle
// (turning near its red line there, as the class's cruise table has it).
// A propeller whose efficiency still climbs steeply with speed there
// holds the best climb's speed above the range.
TEST(FlightCards, TrainerClimbsAndCruisesAsItsClassDoes) {
  const flight_test::climb c = flight_test::best_climb(build_trainer);
  EXPECT_GT(c.fpm, 690.0f) << "at " << c.kias << " KIAS";
  EXPECT_LT(c.fpm, 770.0f) << "at " << c.kias << " KIAS";
  EXPECT_GE(c.kias, 70.0f) << c.fpm << " ft/min";
  EXPECT_LE(c.kias, 80.0f) << c.fpm << " ft/min";
  const float cruise = flight_test::cruise_ktas(build_trainer);
  const float power = flt[0].ENGN_power[0] / veh[0].power_max;
  EXPECT_GT(cruise, 118.0f);
  EXPECT_LT(cruise, 127.0f);
  EXPECT_NEAR(power, 0.75f, 0.01f) << "throttle " << flt[0].CONT_thro_use[0];
}

// Full throttle, its fixed-pitch propeller unloads as the airspeed grows:
// the engine turns faster at every higher speed held, from its static rpm
// with the brakes set through the climb to the cruise.
TEST(PropellerCurve, TrainersRpmRisesFromItsStaticRpmWithTheAirspeed) {
  float rpm = flight_test::lift_off(build_trainer, 0.0f, 0.0f).static_rpm;
  for (const float kcas : {60.0f, 80.0f, 100.0f, 120.0f}) {
    const float at = flight_test::full_throttle_rpm(build_trainer, kcas);
    EXPECT_GT(at, rpm) << kcas << " KCAS";
    rpm = at;
  }
}

// The card's search for the best climb, on curves whose top lies midway
// between two of the trainer's sweep speeds (1.2 to 2.1 times a 48 kt
// stall in steps of 0.15, brackets of 0.06 either side), farther than a
// bracket from either: it reads the top itself, not its first bracket's end.
TEST(FlightCards, TheBestClimbIsTheCurvesTopBetweenTheSweepsSpeeds) {
  constexpr float vs = 48.0f;
  for (const float top : {61.2f, 82.8f, 97.2f}) {
    auto fpm_at = [top](float V) { return 700.0f - 0.5f * (V - top) * (V - top); };
    const flight_test::curve_top t = flight_test::top_of_curve(fpm_at, 1.2f * vs, 2.1f * vs, 0.15f * vs, 0.06f * vs);
    EXPECT_NEAR(t.speed, top, 0.05f);
    EXPECT_NEAR(t.value, 700.0f, 0.05f) << "top at " << top;
  }
}

// Full throttle with the brakes set, its fixed-pitch propeller holds the
// engine 6 to 15 % below the red line (some 2,300 to 2,500 rpm of 2,700),
// as a fixed-pitch trainer's static run does.
TEST(FlightCards, TrainerStaticRpmStaysBelowTheRedLineAsAFixedPitchTrainersDoes) {
  const flight_test::take_off_run r = flight_test::lift_off(build_trainer, 0.0f, 0.0f);
  const float redline_rpm = veh[0].RSC_redline_ENGN * 60.0f / (2.0f * 3.14159265f);
  EXPECT_GT(r.static_rpm, 0.85f * redline_rpm) << "red line " << redline_rpm;
  EXPECT_LT(r.static_rpm, 0.94f * redline_rpm) << "red line " << redline_rpm;
}

// The pilot raises the nose at the rotation speed on the airspeed
// indicator, so the trainer lifts off at the same indicated speed from a
// field 5,000 ft up as from one at the sea, after a longer roll in the
// thinner air.
TEST(FlightCards, TrainerLiftsOffAtTheSameIndicatedSpeedFromAHighField) {
  const flight_test::take_off_run low = flight_test::lift_off(build_trainer, 1.0f / 3.0f, 0.0f);
  const flight_test::take_off_run high = flight_test::lift_off(build_trainer, 1.0f / 3.0f, 5000.0f);
  EXPECT_NEAR(high.liftoff_kias, low.liftoff_kias, 1.5f)
      << low.ground_roll_ft << " and " << high.ground_roll_ft << " ft";
  EXPECT_GT(high.ground_roll_ft, 1.3f * low.ground_roll_ft) << high.liftoff_kias << " KIAS";
}

// Stalled with the yoke held fully back for five seconds past the break,
// the ball centred and the ailerons left alone, the trainer drops a wing
// gently, its root stalling first; eased forward with full throttle it
// flies level again within 300 ft of the break.
TEST(StallDeparture, TrainerDropsAWingGentlyAndRecoversWithin300Feet) {
  const flight_test::stall_departure r = flight_test::stall_and_recover(build_trainer);
  ASSERT_TRUE(r.broke);
  EXPECT_LT(r.max_bank_deg, 30.0f) << r.height_lost_ft << " ft lost";
  EXPECT_LT(r.height_lost_ft, 300.0f) << r.max_bank_deg << " degrees of bank";
}

// The airliner at cruise holds Mach 0.85 at 35,000 ft and 300 t with
// thrust to spare, and its drag rise past divergence stops it short of
// Mach 0.92 at full thrust.
TEST(FlightCards, AirlinerCruisesAtMach085AndCannotPassMach092Level) {
  EXPECT_GT(flight_test::thrust_margin_kn(aircraft_designs::build_jumbo), 20.0f);
  const float top = flight_test::max_level_mach(aircraft_designs::build_jumbo, 300000.0f, 35000.0f);
  EXPECT_GT(top, 0.87f);
  EXPECT_LT(top, 0.92f);
}

// The twin jet at its maximum mass holds its maximum operating Mach
// number of 0.78 level at 35,000 ft within its full thrust, as a business
// jet cruising at Mach 0.75 to 0.80 does.
TEST(FlightCards, TwinJetHoldsMach078LevelAt35000Feet) {
  const float cd = flight_test::drag_coefficient_at(aircraft_designs::build_twin_jet, 9000.0f, 0.78f, 35000.0f);
  EXPECT_GT(cd, 0.0f) << "full thrust short of Mach 0.78";
}

// With full flaps and slats at 150 KIAS and 285 t, down a 3-degree glide
// path, the airliner flies the nose-up attitude of its class, trimmed as
// its class is, by its stabiliser nose up of neutral and short of its
// stop, with the elevator near neutral.
TEST(FlightCards, AirlinerFliesAFullFlapApproachAtThePitchOfItsClass) {
  const flight_test::glide_path a = flight_test::approach_on_path(aircraft_designs::build_jumbo, 285000.0f, 150.0f, 3.0f);
  std::printf("airliner approach: pitch %.1f, yoke %.2f, trim %.2f, %.1f KCAS, %.0f ft/min\n", a.pitch, a.yoke,
              a.trim, a.kcas, a.fpm);
  EXPECT_NEAR(a.kcas, 150.0f, 3.0f);
  EXPECT_NEAR(a.fpm, -800.0f, 150.0f);
  EXPECT_GT(a.pitch, 1.0f);
  EXPECT_LT(a.pitch, 5.0f);
  EXPECT_LT(std::fabs(a.yoke), 0.25f);
  const veh_struct& v = veh[0];
  EXPECT_GT(a.trim, 0.0f) << "trimmed nose down";
  EXPECT_LT(a.trim, 0.9f * v.max_trim_elev) << "at the nose-up stop";
}

// Each design's stall warning, flap by flap, at its maximum mass or the
// mass a row names: silent in a full-throttle climb and level at its
// approach speed (as steep in angle of attack as any approach), each flown
// at its share above the stall of that setting; sounding in the slow
// deceleration to the stall at least 5 % and at most 15 % above the least
// speed. The airliner's slats come out with the first flap setting.
struct warning_case {
  const char* name;
  void (*build)(veh_struct&);
  float flap;
  float climb;     // speed of the climb over the stall, 0: none at this setting
  float approach;  // speed of the approach over the stall, 0: none
  float mass = 0.0f;  // kg, 0: the maximum
};

const warning_case kWarningCases[] = {
    {"trainer clean", build_trainer, 0.0f, 1.45f, 0.0f},
    {"trainer flaps 30", build_trainer, 1.0f, 0.0f, 1.3f},
    {"float plane clean", aircraft_designs::build_float_plane, 0.0f, 1.45f, 0.0f},
    {"float plane full flaps", aircraft_designs::build_float_plane, 1.0f, 0.0f, 1.3f},
    // Its warning angle taken from its laminar section's flat-topped lift
    // curve; gliding at 1.3 times the stall it is silent.
    {"sailplane", aircraft_designs::build_glider, 0.0f, 1.3f, 0.0f},
    {"twin jet clean", aircraft_designs::build_twin_jet, 0.0f, 1.4f, 0.0f},
    {"twin jet full flaps", aircraft_designs::build_twin_jet, 1.0f, 0.0f, 1.3f},
    {"airliner clean", aircraft_designs::build_jumbo, 0.0f, 1.3f, 0.0f},
    {"airliner slats, flaps 1", aircraft_designs::build_jumbo, 1.0f / 30.0f, 1.3f, 0.0f},
    {"airliner flaps 10", aircraft_designs::build_jumbo, 1.0f / 3.0f, 1.3f, 0.0f},
    // Its landing mass and full flaps: the 150 KIAS approach is some 1.2
    // times the stall.
    {"airliner full flaps", aircraft_designs::build_jumbo, 1.0f, 0.0f, 1.2f, 285000.0f},
    // Full flaps at its maximum mass, as after a return soon after take-off:
    // the stall some 18 % faster than at its landing mass and the warning
    // the same share above it.
    {"airliner full flaps, maximum mass", aircraft_designs::build_jumbo, 1.0f, 0.0f, 0.0f, 397000.0f},
};

TEST(StallWarning, NearTheStallInEveryFlapSettingAndSilentInClimbAndApproach) {
  for (const warning_case& c : kWarningCases) {
    const flight_test::stall_warning_run r = flight_test::stall_with_warning(c.build, c.flap, c.mass);
    std::printf("%s: warning at %.1f KCAS, least %.1f KCAS\n", c.name, r.warning_kcas, r.least_kcas);
    EXPECT_GT(r.warning_kcas, 1.05f * r.least_kcas) << c.name;
    EXPECT_LT(r.warning_kcas, 1.15f * r.least_kcas) << c.name;
    if (c.climb > 0.0f) {
      const float kias = c.climb * r.least_kcas;
      EXPECT_EQ(flight_test::warning_share(c.build, c.flap, kias, true, c.mass), 0.0f) << c.name << ": climbing at " << kias;
    }
    if (c.approach > 0.0f) {
      const float kias = c.approach * r.least_kcas;
      EXPECT_EQ(flight_test::warning_share(c.build, c.flap, kias, false, c.mass), 0.0f) << c.name << ": level at " << kias;
    }
  }
}

// With full flaps the airliner's stall grows with the square root of its
// mass, from its landing mass to its maximum. At the maximum its marked
// stalling speed puts the start of the deceleration so near the stall that
// the pilot cannot settle there first: the stall is flown again from
// higher, not read off the dive the closed throttle begins with.
TEST(FlightCards, AirlinersFullFlapStallGrowsWithTheSquareRootOfItsMass) {
  const float landing = flight_test::stall_with_warning(aircraft_designs::build_jumbo, 1.0f, 285000.0f).least_kcas;
  const float heaviest = flight_test::stall_with_warning(aircraft_designs::build_jumbo, 1.0f, 397000.0f).least_kcas;
  EXPECT_NEAR(heaviest / landing, std::sqrt(397.0f / 285.0f), 0.03f) << landing << " and " << heaviest << " KCAS";
}

}  // namespace

namespace {

// The float plane at its maximum mass on calm water, full throttle and
// its take-off flap, the yoke left neutral: the floats climb onto the step
// (running at 40 KCAS they draw less than half the water they draw at
// rest) and let go within 500 m.
TEST(WaterTakeOff, FloatPlaneRisesOntoTheStepAndLeavesTheWaterAtNeutralYoke) {
  const flight_test::water_run r = flight_test::water_take_off(aircraft_designs::build_float_plane, 0.5f);
  std::printf("float plane: draft %.2f m at rest, %.2f m at 40 KCAS; run %.0f m, lift-off %.0f KCAS\n", r.draft_rest_m,
              r.draft_40_m, r.run_m, r.liftoff_kias);
  EXPECT_GT(r.draft_rest_m, 0.1f);
  EXPECT_LT(r.draft_40_m, 0.5f * r.draft_rest_m);
  EXPECT_GT(r.run_m, 0.0f);
  EXPECT_LT(r.run_m, 500.0f);
}

}  // namespace
