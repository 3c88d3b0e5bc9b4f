// One contact point against the flat ground: the spring and damper, the
// wheel's spin, the runway condition, and a tyre dragged locked.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_contact.h"
#include "simulator/flight/tests/fm_harness.h"

namespace {

constexpr int kGear = 67;

// Calls the point at aircraft position height y, moving vy (world), forward
// speed fwd (m/s), with the point 1 m below the centre.
int touch(int en, float y, float vy, float fwd, float k, float d, float fco = 0.8f) {
  float steer = 0.0f;
  return handle_contact_point(0, en, 0, 0, 0, 0, 0.02f, y, vy, -1.0f, 0, fco, k, &steer, 0, -fwd, 0, 0, fco * 0.7f,
                              d);
}

void zero_totals() {
  flt_struct& f = flt[0];
  f.fnrml_gear_acf = f.faxil_gear_acf = f.fside_gear_acf = f.L = f.M = f.N = 0.0f;
}

TEST(ContactPoint, AWeightSettlesAtItsStaticDeflection) {
  fm_harness::init();
  const float m = 800.0f, k = 80000.0f, d = 2.0f * std::sqrt(k * m) * 0.5f;
  veh[0].m_max = m;
  mnw.prd_FM = 0.005f;
  float y = 1.0f, vy = 0.0f;  // the point just at the ground
  for (int n = 0; n < 4000; n++) {
    zero_totals();
    touch(8, y, vy, 0, k, d);
    vy += (flt[0].fnrml_gear_acf / m - con.g) * mnw.prd_FM;
    y += vy * mnw.prd_FM;
  }
  const float want = m * con.g / k;
  EXPECT_NEAR(1.0f - y, want, 0.01f * want);
  EXPECT_NEAR(flt[0].fnrml_gear_acf, m * con.g, 0.01f * m * con.g);
  // Off the ground the point is free and adds nothing.
  zero_totals();
  EXPECT_EQ(touch(8, 1.2f, -1.0f, 0, k, d), 0);
  EXPECT_EQ(flt[0].fnrml_gear_acf, 0.0f);
}

TEST(ContactPoint, ALandingWheelSpinsUpToRollingWithoutOvershoot) {
  fm_harness::init();
  veh[0].m_max = 1000.0f;
  veh[0].tire_radius[kGear] = 0.3f;
  veh[0].tire_mi[kGear] = 0.4f;
  mnw.prd_FM = 0.005f;
  const float v = 30.0f, term = v / 0.3f;
  float prev = 0.0f;
  int steps_to_roll = -1;
  for (int n = 0; n < 400; n++) {
    zero_totals();
    ASSERT_EQ(touch(kGear, 0.95f, 0.0f, v, 100000.0f, 0.0f), 1);
    const float w = flt[0].tire_omega[kGear];
    ASSERT_GE(w, prev - 1e-3f) << "step " << n;
    ASSERT_LE(w, term + 0.01f) << "step " << n;
    if (steps_to_roll < 0 && std::fabs(w - term) < 0.02f) steps_to_roll = n;
    prev = w;
  }
  EXPECT_EQ(flt[0].term_omega[kGear], term);
  EXPECT_GT(steps_to_roll, 1);  // friction limits how fast it spins up
  EXPECT_GE(steps_to_roll, 0);

  // In the air with no torque the wheel keeps spinning.
  touch(kGear, 3.0f, 0.0f, v, 100000.0f, 0.0f);
  EXPECT_NEAR(flt[0].tire_omega[kGear], term, 0.02f);
}

TEST(ContactPoint, RunwayConditionFactors) {
  struct Row {
    int code;
    float temp;
    bool patch;
    float want;
  } rows[] = {
      {0, 15, true, 1.0f},  {0, 15, false, 1.0f}, {0, 0, true, 0.8f},  {0, -5, false, 0.8f},
      {1, 15, true, 0.75f}, {1, 15, false, 1.0f}, {1, -5, true, 0.45f}, {1, -5, false, 1.0f},
      {2, 15, true, 0.5f},  {2, 15, false, 1.0f}, {2, -5, true, 0.1f},  {2, -5, false, 1.0f},
      {7, -5, true, 1.0f},
  };
  for (const Row& r : rows)
    EXPECT_EQ(contact_surface_factor(r.code, r.temp, r.patch), r.want)
        << "code " << r.code << " at " << r.temp << " C, patch " << r.patch;
}

TEST(ContactPoint, HundredMetresDraggedLockedBlowsTheTyre) {
  fm_harness::init();
  veh[0].m_max = 1000.0f;
  veh[0].tire_radius[kGear] = 0.3f;
  veh[0].tire_mi[kGear] = 0.4f;
  mnw.prd_FM = 0.01f;
  const float v = 10.0f;
  float dragged = 0.0f;
  // Brakes as strong as the skidding friction (5000 N load, kinetic 0.56,
  // radius 0.3 m) hold the wheel still.
  const float brake = -5000.0f * 0.56f * 0.3f;
  while (flt[0].fail_stat[37] != 6 && dragged < 300.0f) {
    flt[0].tire_omega[kGear] = 0.0f;
    flt[0].tire_trq[kGear] = brake;
    zero_totals();
    touch(kGear, 0.95f, 0.0f, v, 100000.0f, 0.0f);
    dragged += v * mnw.prd_FM;
    if (dragged < 100.0f) ASSERT_NE(flt[0].fail_stat[37], 6) << dragged << " m";
  }
  EXPECT_EQ(flt[0].fail_stat[37], 6);
  // The count decays by 5 % a second, so at 10 m/s it takes some 140 m.
  EXPECT_LT(dragged, 150.0f);
}

}  // namespace
