// The wind at a point: mean wind, turbulence field, thermals, ridge lift.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/hl_types.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/tests/fm_harness.h"

namespace {

void calm_day() {
  fm_harness::init();
  atm.wind_X_msc = 7.0f;
  atm.wind_Y_msc = 0.5f;
  atm.wind_Z_msc = -3.0f;
  flt[0].y_agl_mtr = 300.0f;
  flt[0].dob_ele = 300.0;
  mnw.prd_FM = 0.02f;
}

TEST(Wind, WithoutTurbulenceTheMeanWindExactly) {
  calm_day();
  float rx, ry, rz;
  for (int n = 0; n < 10; n++) ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  for (float x : {-500.0f, 3.0f, 1234.5f}) {
    ret_wind_spds_wrl(x, 2.0f * x, -x, &rx, &ry, &rz, 0);
    EXPECT_EQ(rx, 7.0f);
    EXPECT_EQ(ry, 0.5f);
    EXPECT_EQ(rz, -3.0f);
  }
  // At the aircraft, flying north at 50 m/s level: the air comes from ahead.
  flt[0].vz = -50.0f;
  fm_harness::refresh_air_data();
  float wx, wy, wz;
  ret_wind_spds_acf(0, 0, 0, &wx, &wy, &wz, 0);
  EXPECT_FLOAT_EQ(wx, 7.0f);
  EXPECT_FLOAT_EQ(wy, 0.5f);
  EXPECT_FLOAT_EQ(wz, 47.0f);
  // The same air at every point of the aircraft, turned and banked, with
  // ridge lift: what lets the wings and discs ask once a pass.
  flt[0].phi = 20.0f;
  flt[0].the = 5.0f;
  env.terrain_nrm[0] = -0.3f;
  fm_harness::refresh_air_data();
  ret_wind_spds_acf(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_TRUE(wind_same_everywhere());
  for (const float x : {-6.0f, 0.4f, 5.5f}) {
    float px, py, pz;
    ret_wind_spds_acf(x, 0.3f * x, 2.0f - x, &px, &py, &pz, 0);
    EXPECT_EQ(px, rx) << x;
    EXPECT_EQ(py, ry) << x;
    EXPECT_EQ(pz, rz) << x;
  }
}

TEST(Wind, TurbulenceRepeatsAlongXAndOnlyTheCycleCallMovesIt) {
  calm_day();
  atm.now_turb_inc = 5.0f;
  mnw.puff1 = 1;
  float rx, ry, rz, rx2, ry2, rz2;
  ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_FLOAT_EQ(wind_state_now().trb_rat, 0.5f);
  EXPECT_FALSE(wind_same_everywhere());
  for (float x : {0.0f, 17.0f, 250.0f}) {
    ret_wind_spds_wrl(x, 30, 40, &rx, &ry, &rz, 0);
    ret_wind_spds_wrl(x + 60.0f / 1.4f, 30, 40, &rx2, &ry2, &rz2, 0);
    EXPECT_NEAR(rx, rx2, 2e-3) << x;
    EXPECT_GT(std::fabs(rx - 7.0f), 0.0f);
  }
  wind_state before = wind_state_now();
  for (int n = 0; n < 5; n++) ret_wind_spds_wrl(n * 10.0f, 0, 0, &rx, &ry, &rz, 0);
  EXPECT_EQ(std::memcmp(&before, &wind_state_now(), sizeof before), 0);
  ret_wind_spds_acf(1, 2, 3, &rx, &ry, &rz, 1);
  EXPECT_NE(std::memcmp(&before, &wind_state_now(), sizeof before), 0);
  EXPECT_FLOAT_EQ(wind_state_now().totl_os_t, 2 * mnw.prd_FM);
}

// The series of the turbulence over the aircraft against the field itself,
// turned, banked and pitched, far from the origin: within a trainer's size
// it follows the field to a small part of the turbulence's amplitude (the
// change over the aircraft is tens of times that); a point beyond its reach
// gets the field itself. Moving the field or the aircraft works the series
// out again.
TEST(Wind, TheSeriesOverTheAircraftFollowsTheField) {
  calm_day();
  atm.now_turb_inc = 9.0f;
  mnw.puff1 = 1;
  flt_struct& f = flt[0];
  f.psi = 37.0f;
  f.the = 8.0f;
  f.phi = -25.0f;
  f.dob_x = 12345.6;
  f.dob_y = 820.0;
  f.dob_z = -4321.0;
  f.vz = -50.0f;
  fm_harness::refresh_air_data();
  float rx, ry, rz;
  ret_wind_spds_acf(0, 0, 0, &rx, &ry, &rz, 1);
  const float amplitude = 10.0f * wind_state_now().trb_rat;
  ASSERT_GT(amplitude, 5.0f);
  struct point {
    float x, y, z;
    float within;  // of the amplitude
  };
  const point points[] = {{0, 0, 0, 1e-6f},      {-5.5f, 0.9f, 1.8f, 0.01f}, {5.5f, 0.9f, 1.8f, 0.01f},
                          {0, 0.5f, 5.5f, 0.01f}, {0.6f, -0.8f, -2.0f, 0.01f}, {2.0f, 1.5f, -4.0f, 0.01f},
                          {30.0f, 2.0f, 10.0f, 1e-6f}};
  for (int pass = 0; pass < 3; pass++) {
    if (pass == 1) ret_wind_spds_acf(0, 0, 0, &rx, &ry, &rz, 1);  // the field moves on
    if (pass == 2) {                                               // the aircraft turns and moves
      f.psi += 50.0f;
      f.dob_x += 40.0;
      fm_harness::refresh_air_data();
    }
    const wind_over_acf& over = wind_over_aircraft();
    float cx, cy, cz;
    ret_wind_spds_acf(0, 0, 0, &cx, &cy, &cz, 0);
    float largest_change = 0.0f;
    for (const point& p : points) {
      float ex, ey, ez, sx, sy, sz;
      ret_wind_spds_acf(p.x, p.y, p.z, &ex, &ey, &ez, 0);
      over.air_at(p.x, p.y, p.z, &sx, &sy, &sz);
      const float tol = p.within * amplitude + 1e-4f;
      EXPECT_NEAR(sx, ex, tol) << pass << " " << p.x << " " << p.y << " " << p.z;
      EXPECT_NEAR(sy, ey, tol) << pass << " " << p.x << " " << p.y << " " << p.z;
      EXPECT_NEAR(sz, ez, tol) << pass << " " << p.x << " " << p.y << " " << p.z;
      if (std::fabs(p.x) < 10.0f) largest_change = std::fmax(largest_change, std::fabs(ey - cy));
    }
    EXPECT_GT(largest_change, 0.5f) << pass << ": the field changes over the aircraft";
  }
}

TEST(Wind, ThermalFadesAcrossItsTops) {
  calm_day();
  atm.therm_prt = 2.0f;  // every cell
  atm.therm_vvi_fpm = 600.0f;
  flt[0].i = 3;
  flt[0].j = 4;
  const float full = (randrat[7] + 0.5f) * 600.0f * con.fpmtomsc;
  struct Row {
    float tops_above;  // m above the aircraft
    float factor;
  } rows[] = {{500, 1.0f}, {0, 0.5f}, {-500, 0.0f}, {2000, 1.0f}};
  for (const Row& r : rows) {
    atm.therm_alt_ft = (flt[0].y_agl_mtr + r.tops_above) / con.fttomtrs;
    float rx, ry, rz;
    ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
    EXPECT_NEAR(wind_state_now().therm_vy, full * r.factor, 1e-4) << r.tops_above;
    EXPECT_FLOAT_EQ(ry, 0.5f + wind_state_now().therm_vy);
  }
  // Fading in over the lowest 100 m above the ground.
  flt[0].y_agl_mtr = 25.0f;
  float rx, ry, rz;
  ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_NEAR(wind_state_now().therm_vy, full * 0.25f, 1e-4);
}

TEST(Wind, WindUpASlopeRises) {
  calm_day();
  atm.wind_Z_msc = 0.0f;
  // Ground rising to the east by 1 in 10: the wind from the west climbs it.
  env.terrain_nrm[0] = -0.0995037f;
  env.terrain_nrm[1] = 0.995037f;
  float rx, ry, rz;
  ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_NEAR(ry - 0.5f, 7.0f * 0.0995037f * 0.7f, 1e-4);  // faded by 300 m of height
  atm.wind_X_msc = -7.0f;
  ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_LT(ry, 0.5f);  // and sinks blowing down it
}

TEST(Wind, BrokenInputsStaySafe) {
  calm_day();
  atm.therm_prt = 2.0f;
  atm.therm_vvi_fpm = 600.0f;
  atm.therm_alt_ft = 10000.0f;
  flt[0].i = -70000;  // a cell off the grid either way
  flt[0].j = 90000;
  atm.wind_X_msc = std::numeric_limits<float>::infinity();
  atm.wind_Z_msc = std::numeric_limits<float>::quiet_NaN();
  float rx, ry, rz;
  ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_EQ(wind_state_now().wind_os_x, 0.0f);
  EXPECT_EQ(wind_state_now().wind_os_z, 0.0f);
  EXPECT_TRUE(std::isfinite(wind_state_now().therm_vy));

  // A drift past 1000 m jumps back by 2000 m.
  calm_day();
  atm.wind_X_msc = 100.0f;
  mnw.prd_FM = 1.0f;
  for (int n = 0; n < 10; n++) ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_FLOAT_EQ(wind_state_now().wind_os_x, 1000.0f);
  ret_wind_spds_wrl(0, 0, 0, &rx, &ry, &rz, 1);
  EXPECT_FLOAT_EQ(wind_state_now().wind_os_x, -900.0f);
}

}  // namespace
