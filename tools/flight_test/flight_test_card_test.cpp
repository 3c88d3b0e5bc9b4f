// The trainer flies its class's published figures, at its maximum mass in
// the standard atmosphere, within 5 %: a flight model that computes from
// geometry is only as good as the design it is given.
#include <gtest/gtest.h>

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

TEST(TrainerCard, CruisesAt75PercentPowerAnd8000FeetAbout122Ktas) {
  EXPECT_NEAR(flight_test::cruise_ktas(build_trainer), 122.0f, 0.05f * 122.0f);
}

}  // namespace
