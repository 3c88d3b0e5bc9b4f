// The trainer's take-off flown on the flight loop at every frame period the
// simulator accepts, from 200 frames a second down to its slowest, 12.5
// (the governor raises the period that far when frames come slowly), on a
// smooth paved runway: half a minute at idle with the brakes set, where it
// stands still with its engine idling at one speed whatever the period,
// then full throttle and the yoke back at 28 m/s. Against the flight at 60
// frames a second the time to 28 m/s agrees within 5 %. The moment the
// trainer leaves the runway after the pull swings by up to a second with
// the speed the pull comes at (a tenth of a metre a second moves the height
// ten seconds later by some 8 % at one period), so the climb-out is
// compared where the flight puts it: passing 15 m within 12 s of the pull,
// its climb and speed agree within 10 % and its heading within 3 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "tools/flight_test/flight_test.h"

namespace {

constexpr float kPassingM = 15.0f;

struct flown {
  float period;
  float idle_v, idle_rpm, to_rotation_s, to_height_s, vy, v, psi;
};

flown take_off(float period) {
  flight_test::load(aircraft_designs::build_trainer, 0.0f, 0.5f, false);
  flight_test::isa(0.0f);
  flt_struct& f = flt[0];
  auto fly = [&](float seconds) {
    const int n = (int)std::lround(seconds / period);
    for (int k = 0; k < n; k++) {
      mnw.prd_FM = period;
      PLANE_math_in_flight(0);
    }
  };
  for (int en = 0; en < 8; en++) f.CONT_thro_ref[en] = f.CONT_thro_use[en] = 0.0f;
  f.parkbrake = 1.0f;
  fly(30.0f);
  flown r{period, f.V_msc, f.ENGN_tacrad[0] * 60.0f / 6.2831853f, 0, 0, 0, 0, 0};
  f.parkbrake = 0.0f;
  for (int en = 0; en < 8; en++) f.CONT_thro_ref[en] = 1.0f;
  while (f.V_msc < 28.0f && r.to_rotation_s < 90.0f) {
    fly(period);
    r.to_rotation_s += period;
  }
  mnw.YK_ptch = 0.2f;
  r.to_height_s = 99.0f;
  for (float t = 0.0f; t < 14.0f;) {
    fly(period);
    t += period;
    if (f.y_agl_mtr >= kPassingM) {
      r.to_height_s = t;
      r.vy = f.vy;
      r.v = f.V_msc;
      r.psi = f.psi;
      break;
    }
  }
  return r;
}

TEST(FramePeriod, TheTrainerTakesOffTheSameWayAtEveryFramePeriod) {
  std::vector<flown> table;
  for (const float period : {0.005f, 0.0167f, 0.033f, 0.05f, 0.0625f, 0.08f}) {
    table.push_back(take_off(period));
    const flown& r = table.back();
    std::printf("period %.4f: idle %.0f rpm, %.2f s to 28 m/s; %.2f s later %.0f m up, climbing %.2f m/s at %.2f m/s\n",
                (double)r.period, (double)r.idle_rpm, (double)r.to_rotation_s, (double)r.to_height_s,
                (double)kPassingM, (double)r.vy, (double)r.v);
  }
  const flown& ref = table[1];
  ASSERT_GT(ref.vy, 1.0f) << "climbing";
  for (const flown& r : table) {
    EXPECT_LT(r.idle_v, 0.05f) << r.period << ": held by its brakes at idle";
    EXPECT_NEAR(r.idle_rpm, ref.idle_rpm, 0.02f * ref.idle_rpm) << r.period << ": the engine idles at one speed";
    EXPECT_NEAR(r.to_rotation_s, ref.to_rotation_s, 0.05f * ref.to_rotation_s) << r.period;
    EXPECT_LT(r.to_height_s, 12.0f) << r.period << ": " << kPassingM << " m up";
    EXPECT_NEAR(r.vy, ref.vy, 0.1f * ref.vy) << r.period;
    EXPECT_NEAR(r.v, ref.v, 0.1f * ref.v) << r.period;
    EXPECT_LT(std::fabs(std::remainder(r.psi - ref.psi, 360.0f)), 3.0f) << r.period;
  }
}

}  // namespace
