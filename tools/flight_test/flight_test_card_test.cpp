// The trainer flies its class's published figures, at its maximum mass in
// the standard atmosphere, within 5 %: a flight model that computes from
// geometry is only as good as the design it is given.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/flight_test/flight_test.h"

namespace {

using aircraft_designs::build_trainer;

TEST(TrainerCard, StallsFlapsUpPowerIdleAt48To53Kcas) {
  const float vs = flight_test::stall_kcas(build_trainer, 0.0f);
  EXPECT_GT(vs, 48.0f * 0.95f);
  EXPECT_LT(vs, 53.0f * 1.05f);
}

TEST(TrainerCard, ClimbsAbout730FeetAMinuteAtSeaLevel) {
  const flight_test::climb c = flight_test::best_climb(build_trainer);
  EXPECT_NEAR(c.fpm, 730.0f, 0.05f * 730.0f) << "at " << c.kias << " KIAS";
}

// Some 9 to 1, its windmilling propeller and the drag its braced wing
// makes with the lift taken in, at 68 to 72 KIAS (its class's figures run
// from 65 to 76 KIAS, its maximum mass the heaviest of them).
TEST(TrainerCard, GlidesAbout9To1At68To72Kias) {
  const flight_test::glide g = flight_test::best_glide(build_trainer, 0.0f);
  EXPECT_NEAR(g.ratio, 9.0f, 0.05f * 9.0f) << "at " << g.kias << " KIAS";
  EXPECT_GT(g.kias, 68.0f) << g.ratio << " : 1";
  EXPECT_LT(g.kias, 72.0f) << g.ratio << " : 1";
}

TEST(TrainerCard, CruisesAt75PercentPowerAnd8000FeetAbout122Ktas) {
  EXPECT_NEAR(flight_test::cruise_ktas(build_trainer), 122.0f, 0.05f * 122.0f);
}

// The default airliner at its maximum mass, flaps at 10 degrees and slats
// out, is off the ground before the end of KSBD's 10,000 ft runway, 1,159 ft
// above the sea.
TEST(AirlinerCard, LiftsOffWithinTheDefaultRunwayAtMaximumMass) {
  const flight_test::take_off_run r = flight_test::lift_off(aircraft_designs::build_jumbo, 10.0f / 30.0f, 1159.0f);
  EXPECT_GT(r.ground_roll_ft, 5000.0f);
  EXPECT_LT(r.ground_roll_ft, 10000.0f);
  EXPECT_GT(r.liftoff_kias, 150.0f) << r.ground_roll_ft << " ft";
  EXPECT_LT(r.liftoff_kias, 190.0f);
}

// At cruise the airliner holds its speed and height with thrust to spare,
// and with full flaps at its approach speed at a landing mass, its
// stabiliser trimmed, the elevator holds it level with a tenth of its
// travel left.
TEST(AirlinerCard, HoldsMach085At35000FeetAt300TonnesWithThrustToSpare) {
  EXPECT_GT(flight_test::thrust_margin_kn(aircraft_designs::build_jumbo), 20.0f);
}

TEST(AirlinerCard, FlyableAtItsApproachSpeedWithFullFlapsWithinItsElevatorsTravel) {
  const flight_test::approach a = flight_test::approach_trim(aircraft_designs::build_jumbo, 250000.0f, 155.0f);
  EXPECT_NEAR(a.kcas, 155.0f, 2.0f);
  EXPECT_NEAR(a.fpm, 0.0f, 100.0f);
  EXPECT_LT(std::fabs(a.yoke), 0.9f) << a.yoke;
}

// Floats, their struts and spreader bars cost a six-seat 300 hp utility
// aircraft some 10 to 15 % of the 145 to 150 KTAS its landplane cruises at,
// and a little of its climb.
TEST(FloatPlaneCard, CruisesAndClimbsAsAFloatPlaneOfItsClass) {
  const float cruise = flight_test::cruise_ktas(aircraft_designs::build_float_plane);
  EXPECT_GT(cruise, 120.0f);
  EXPECT_LT(cruise, 135.0f);
  const flight_test::climb c = flight_test::best_climb(aircraft_designs::build_float_plane);
  EXPECT_GT(c.fpm, 750.0f) << "at " << c.kias << " KIAS";
  EXPECT_LT(c.fpm, 1000.0f) << "at " << c.kias << " KIAS";
}

// Its gear up and its pilot aboard without water ballast, the sailplane
// glides as its class does.
TEST(SailplaneCard, BestGlideRatioBetween38And43) {
  const flight_test::glide g = flight_test::best_glide(aircraft_designs::build_glider, 350.0f);
  EXPECT_GT(g.ratio, 38.0f) << "at " << g.kias << " KIAS";
  EXPECT_LT(g.ratio, 43.0f);
  EXPECT_GT(g.min_sink_fpm, 80.0f);
  EXPECT_LT(g.min_sink_fpm, 160.0f) << "at " << g.min_sink_kias << " KIAS";
}

}  // namespace
