// The integration of the user's aircraft on the flight model's stand-in:
// attitude by quaternion, position in double precision, the sub-step order
// and its held states, the gyros and the indicated airspeed.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_model_stub.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/ui/set_struct.h"

namespace {

void run(float period, float seconds) {
  mnw.prd_FM = period;
  const int n = (int)std::lround(seconds / period);
  for (int k = 0; k < n; k++) update_with_fullsim2(0);
}

float qlen(const float* q) { return std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]); }

// The body-rate vector (roll, pitch, yaw about forward, right, down) in the
// world's north, east, down axes.
void rate_in_world(const float* q, const float* w_body, double* out) {
  const double a = q[0], b = q[1], c = q[2], d = q[3];
  const double R[3][3] = {{a * a + b * b - c * c - d * d, 2 * (b * c - a * d), 2 * (b * d + a * c)},
                          {2 * (b * c + a * d), a * a - b * b + c * c - d * d, 2 * (c * d - a * b)},
                          {2 * (b * d - a * c), 2 * (c * d + a * b), a * a - b * b - c * c + d * d}};
  for (int i = 0; i < 3; i++) out[i] = R[i][0] * w_body[0] + R[i][1] * w_body[1] + R[i][2] * w_body[2];
}

double angle_deg(const double* u, const double* v) {
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const double nu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  const double nv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return std::acos(std::fmin(1.0, dot / (nu * nv))) * 57.29577951308232;
}

TEST(Integration, YawRateTurnsTheHeadingAtEveryFramePeriod) {
  for (float period : {0.01f, 0.02f, 0.05f}) {
    flight_fresh();
    run(period, 1.0f);
    EXPECT_NEAR(flt[0].psi, 90.0f, 0.05f) << period;
    EXPECT_NEAR(qlen(flt[0].q), 1.0f, 1e-6f) << period;
    EXPECT_FLOAT_EQ(mnw.prd_FM, period) << "the half period is given back";
  }
}

// Up to 1/30 s a frame runs the flight model's two sub-steps of half its
// period; a longer frame (the governor raises the period to 0.08 s) runs
// pairs of them, none longer than 1/60 s, each pair sub-step 0 then 1.
TEST(Integration, ALongFrameRunsPairsOfSubStepsOfAtMostASixtiethOfASecond) {
  const struct {
    float period;
    size_t sub_steps;
  } cases[] = {{0.005f, 2}, {0.02f, 2}, {1.0f / 30.0f, 2}, {0.05f, 4}, {0.0625f, 4}, {0.08f, 6}};
  for (const auto& c : cases) {
    flight_fresh();
    flight_model_stub().calls.clear();
    mnw.prd_FM = c.period;
    update_with_fullsim2(0);
    const auto& calls = flight_model_stub().calls;
    ASSERT_EQ(calls.size(), c.sub_steps) << c.period;
    for (size_t k = 0; k < calls.size(); k++) {
      EXPECT_EQ(calls[k].first, (int)(k % 2)) << c.period;
      EXPECT_FLOAT_EQ(calls[k].second, c.period / (float)c.sub_steps) << c.period;
    }
    EXPECT_FLOAT_EQ(mnw.prd_FM, c.period) << "the frame's period is given back";
  }
}

TEST(Integration, FreeBodyKeepsItsRateAxisInTheWorld) {
  double drift[2];
  const float periods[2] = {0.02f, 0.01f};
  for (int k = 0; k < 2; k++) {
    flight_fresh();
    flight_model_stub().P = 30.0f;
    flight_model_stub().Q = 20.0f;
    flight_model_stub().R = 40.0f;
    const float w[3] = {30.0f, 20.0f, 40.0f};
    double start[3], end[3];
    rate_in_world(flt[0].q, w, start);
    run(periods[k], 10.0f);
    rate_in_world(flt[0].q, w, end);
    drift[k] = angle_deg(start, end);
    EXPECT_NEAR(qlen(flt[0].q), 1.0f, 1e-6f);
  }
  EXPECT_LT(drift[0], 0.5);
  // Single-precision rounding sets a floor under the halving.
  EXPECT_LT(drift[1], 0.6 * drift[0] + 0.01);
}

TEST(Integration, NoForceKeepsTheVelocityAndMovesInDoublePrecision) {
  flight_fresh();
  flight_model_stub().R = 0.0f;
  flt[0].vx = 3.0f;
  flt[0].vy = -1.5f;
  flt[0].vz = -250.0f;
  flt[0].dob_y = 1000.0;
  run(0.02f, 10.0f);
  EXPECT_EQ(flt[0].vx, 3.0f);
  EXPECT_EQ(flt[0].vz, -250.0f);
  // x = v t to a millionth of the distance covered.
  EXPECT_NEAR(flt[0].dob_x, 30.0, 30.0 * 1e-6);
  EXPECT_NEAR(flt[0].dob_y, 985.0, 15.0 * 1e-6);
  EXPECT_NEAR(flt[0].dob_z, -2500.0, 2500.0 * 1e-6);
}

TEST(Integration, DropIsSemiImplicitEuler) {
  double excess[2];
  const float periods[2] = {0.02f, 0.01f};
  for (int k = 0; k < 2; k++) {
    flight_fresh();
    flight_model_stub().R = 0.0f;
    flight_model_stub().gravity = true;
    flt[0].dob_y = 1000.0;
    run(periods[k], 5.0f);
    const double g = con.g, t = 5.0, dt = periods[k] * 0.5;
    const double fall = 1000.0 - flt[0].dob_y;
    EXPECT_NEAR(fall, g * t * t / 2.0 + g * t * dt / 2.0, 1e-4 * fall) << periods[k];
    excess[k] = fall - g * t * t / 2.0;
  }
  EXPECT_NEAR(excess[1] / excess[0], 0.5, 0.01);
}

TEST(Integration, HeldStatesAndOneShotKicks) {
  // A peer writes the place and attitude: neither advances, air data still follows.
  flight_fresh();
  net.getting_loc_0 = 1;
  flt[0].vz = -100.0f;
  run(0.02f, 1.0f);
  EXPECT_EQ(flt[0].psi, 0.0f);
  EXPECT_EQ(flt[0].dob_z, 0.0);
  EXPECT_NEAR(flt[0].AV_msc, 100.0f, 1e-3f);
  EXPECT_NEAR(flt[0].V_msc, 100.0f, 1e-3f);
  net.getting_loc_0 = 0;

  // The stability tests kick once, in the first sub-step after arming.
  flight_fresh();
  flight_model_stub().R = 0.0f;
  msc.stab_ptch_test = 2;
  msc.stab_hdng_test = 2;
  run(0.02f, 0.1f);
  EXPECT_EQ(msc.stab_ptch_test, 1);
  EXPECT_EQ(msc.stab_hdng_test, 1);
  EXPECT_NEAR(flt[0].the, 1.0f, 1e-4f);
  EXPECT_NEAR(flt[0].psi, 359.0f, 1e-3f);

  // An attitude never set as a quaternion starts from the Euler angles.
  flight_fresh();
  for (float& c : flt[0].q) c = 0.0f;
  flt[0].psi = 45.0f;
  run(0.02f, 1.0f);
  EXPECT_NEAR(flt[0].psi, 135.0f, 0.05f);

  // A one-cycle dump request lasts one sub-step.
  mnw.cyc_out = 1;
  update_with_fullsim2(0);
  EXPECT_EQ(mnw.cyc_out, 0);
}

TEST(Integration, FirstUpdateLiftsToRestingHeightOnce) {
  flight_fresh();
  flight_model_stub().R = 0.0f;
  flat_ground(120.0f);
  veh[0].h_eqlbm = 1.5f;
  flt[0].dob_y = 100.0;
  mnw.first_miss_cycle = 1;
  update_with_fullsim2(0);
  EXPECT_DOUBLE_EQ(flt[0].dob_y, 121.5);
  EXPECT_NEAR(flt[0].y_agl_mtr, 0.0f, 1e-4f);
  mnw.first_miss_cycle = 0;
  flt[0].dob_y = 100.0;
  update_with_fullsim2(0);
  EXPECT_DOUBLE_EQ(flt[0].dob_y, 100.0);

  // A carried start hangs at the jettison points' offset under aircraft 1,
  // with its attitude, and is not lifted.
  flight_fresh();
  set.car_inprog = 1;
  mnw.first_miss_cycle = 1;
  flat_ground(5000.0f);
  flt[1].psi = 30.0f;
  flt[1].cos_the = flt[1].cos_phi = 1.0f;
  flt[1].sin_psi = std::sin(30.0f * con.degtorad);
  flt[1].cos_psi = std::cos(30.0f * con.degtorad);
  flt[1].dob_x = 10.0;
  flt[1].dob_y = 3000.0;
  flt[1].dob_z = 20.0;
  veh[1].jett_xyz[1] = -2.0f;
  veh[0].jett_xyz[1] = 1.0f;
  update_with_fullsim2(0);
  EXPECT_NEAR(flt[0].psi, 30.0f, 1e-3f);
  EXPECT_NEAR(flt[0].dob_y, 2997.0, 1e-4);
  EXPECT_NEAR(flt[0].dob_x, 10.0, 1e-4);
}

TEST(Integration, WrongAircraftIsFatal) {
  flight_fresh();
  flt[0].vz = -100.0f;
  EXPECT_ANY_THROW(update_with_fullsim2(1));  // the fatal alert
  EXPECT_EQ(flt[0].dob_z, 0.0);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.02f);
}

TEST(Instruments, TurnNeedleFollowsPowerAndFailure) {
  flight_fresh();
  flight_model_stub().R = 3.0f;  // a standard-rate turn
  veh[0].num_engines = 1;
  set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  run(0.02f, 10.0f);
  EXPECT_NEAR(flt[0].TR_hdng_ind_deg, 8.696f * 0.6333f * 3.0f, 0.05f);
  const float held = flt[0].TR_hdng_ind_deg;
  flt[0].fail_stat[4] = 6;
  set.battery = 0;
  run(0.02f, 1.0f);
  EXPECT_EQ(flt[0].TR_hdng_ind_deg, held);
  flt[0].fail_stat[4] = 0;
  run(0.02f, 1.0f);  // unpowered: decays at k = 2
  EXPECT_NEAR(flt[0].TR_hdng_ind_deg, held * std::pow(1.0f - 2.0f * 0.01f, 100.0f), 0.01f);
}

TEST(Instruments, CallOutsAndCompassEdges) {
  struct row {
    float agl_ft, vvi_fpm, gear;
    int pull, sink, gear_warn;
  } rows[] = {
      {1000.0f, -3800.0f, 1.0f, 1, 0, 0},  // past both limits: pull up only
      {1000.0f, -2800.0f, 1.0f, 0, 1, 0},  // past the sink-rate limit
      {400.0f, -100.0f, 0.0f, 0, 0, 1},    // gear up, low and descending
      {3000.0f, -9000.0f, 1.0f, 0, 0, 0},  // above 2500 ft: cleared only
  };
  for (const row& r : rows) {
    flight_fresh();
    flight_model_stub().R = 0.0f;
    veh[0].warn1_EQ = 1;
    veh[0].Vfe_kts = 200.0f;
    set.warn_bb = 1;
    set.BB_pullup = set.BB_sinkrate = set.BB_gear = 1;
    mnw.puff05 = 1;
    flt[0].dob_y = r.agl_ft * con.fttomtrs;
    flt[0].gear_handle = r.gear;
    // A constant vertical speed, kept by the stand-in's lack of forces.
    flt[0].vy = r.vvi_fpm * con.fpmtomsc;
    flt[0].dob_y -= flt[0].vy * 0.02;  // so the tail sees the height above
    update_with_fullsim2(0);
    EXPECT_EQ(set.BB_pullup, r.pull) << r.agl_ft << " " << r.vvi_fpm;
    EXPECT_EQ(set.BB_sinkrate, r.sink) << r.agl_ft << " " << r.vvi_fpm;
    EXPECT_EQ(set.BB_gear, r.gear_warn) << r.agl_ft << " " << r.vvi_fpm;
  }
  // At the pole the compass stays finite.
  flight_fresh();
  flt[0].dob_lat = 90.0;
  flt[0].com_ind_mag = 10.0f;
  run(0.02f, 1.0f);
  EXPECT_TRUE(std::isfinite(flt[0].com_ind_mag));
}

TEST(Gyros, SpinUpOffsetsAndFailures) {
  flight_fresh();
  // Offsets are drawn during the first update: never strictly inside -15..15.
  mnw.first_miss_cycle = 1;
  for (int k = 0; k < 200; k++) {
    manage_gyro(0);
    float te[2], pe[2];
    GYRO_test_offsets(te, pe);
    for (int g = 0; g < 2; g++) {
      EXPECT_FALSE(te[g] > -15.0f && te[g] < 15.0f);
      EXPECT_FALSE(pe[g] > -15.0f && pe[g] < 15.0f);
    }
  }
  mnw.first_miss_cycle = 0;

  // Half speed and up reads exactly; at 1/8 speed a quarter of the gap closes.
  flight_fresh();
  init_quaternion(20.0f, 10.0f, 5.0f, flt[0].q);
  flt[0].dob_lat = 47.0;  // the reference point: local and region horizon agree
  flt[0].dob_lon = 9.5;
  flt[0].gyro_spin[0] = flt[0].gyro_force[0] = 1.0f;
  mnw.prd_FM = 0.01f;
  manage_gyro(0);
  EXPECT_NEAR(flt[0].the_ind[0], 10.0f, 1e-3f);
  EXPECT_NEAR(flt[0].phi_ind[0], 5.0f, 1e-3f);
  EXPECT_NEAR(flt[0].psi_ind_mag[0], 20.0f, 1e-3f);

  // No drive: 0.0025 per second plus the 60-second lag, stopping at 0.
  flight_fresh();
  flt[0].gyro_spin[0] = 0.5f;
  mnw.prd_FM = 1.0f;
  manage_gyro(0);
  EXPECT_NEAR(flt[0].gyro_spin[0], (1.0f - 1.0f / 60.0f) * (0.5f - 0.0025f), 1e-6f);
  flt[0].gyro_spin[0] = 0.001f;
  manage_gyro(0);
  EXPECT_EQ(flt[0].gyro_spin[0], 0.0f);

  // Steep pitch stops at 55; failures hold; the electric system needs power.
  flight_fresh();
  init_quaternion(0.0f, 70.0f, 0.0f, flt[0].q);
  flt[0].dob_lat = 47.0;  // the reference point: local and region horizon agree
  flt[0].dob_lon = 9.5;
  flt[0].gyro_spin[0] = flt[0].gyro_spin[1] = flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1.0f;
  manage_gyro(0);
  manage_gyro(1);
  EXPECT_EQ(flt[0].the_ind[0], 55.0f);
  EXPECT_EQ(flt[0].the_ind[1], 0.0f) << "system 1 without bus power holds";
  flt[0].fail_stat[5] = 6;
  init_quaternion(90.0f, 0.0f, 0.0f, flt[0].q);
  manage_gyro(0);
  EXPECT_NEAR(flt[0].psi_ind_mag[0], 0.0f, 1e-3f);
}

TEST(Airspeed, IndicatedFromTrueAirspeedOnTheStandardDay) {
  struct row {
    float tas_kt, h_ft, ias_kt;
  } rows[] = {
      {330.7f, 0.0f, 330.7f},      {319.1f, 10000.0f, 276.8f}, {195.0f, 5000.0f, 181.3f},
      {461.1f, 35000.0f, 271.9f},
  };
  for (const row& r : rows) {
    flight_fresh();
    isa_at(r.h_ft * 0.3048f);
    EXPECT_NEAR(kias_with_mach(r.tas_kt * con.ktstomsc / con.lcl_a), r.ias_kt, 0.2f) << r.h_ft;
  }
  flight_fresh();
  isa_at(11000.0f);
  EXPECT_NEAR(kias_with_mach(1.0f), 312.6f, 0.2f);  // equivalent airspeed from Mach 1 on
  EXPECT_EQ(kias_with_mach(0.0f), 0.0f);
}

}  // namespace
