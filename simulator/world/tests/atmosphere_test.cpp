// The standard atmosphere against its own tables and profiles.
#include <gtest/gtest.h>

#include "platform/hl_types.h"
#include "simulator/world/atmosphere.h"

namespace {

class Atmosphere : public ::testing::Test {
 protected:
  void SetUp() override {
    // The unit factors as the program's start-up derives them.
    con.g = (float)(3.986012e14 / (6378145.0 * 6378145.0));
    con.lbstokgs = 0.4535925f;
    con.fttomtrs = 0.3048f;
    con.endtomed = con.g * con.lbstokgs / (con.fttomtrs * con.fttomtrs * con.fttomtrs * con.fttomtrs);
    con.sl_P_pas = 101325.0f;
    con.sl_T_cel = 15.0f;
    env.planet = 0;
  }
  void TearDown() override { env.planet = 0; }
};

struct rho_case {
  int planet;
  float h;         // m
  float expected;  // kg/m3 (Earth values in slug/ft3 are converted below)
  bool in_slugs;
};

TEST_F(Atmosphere, StandardDensityAtLevelsBetweenAndBeyond) {
  const float ft = 0.3048f;
  const rho_case cases[] = {
      {0, 0.0f, 0.0023769f, true},
      {0, 5000 * ft, 0.5f * (0.0023769f + 0.001756f), true},  // midway between levels 0 and 1
      {0, 100000 * ft, 0.00003211f, true},
      {0, 203000 * ft, 0.5f * (0.0000006061f + 0.0000005f), true},  // a short interval
      {0, 300000 * ft, 0.00000002f, true},
      {0, -100.0f, 0.0023769f, true},         // below sea level: no extrapolation
      {0, -5000.0f, 0.0023769f, true},
      {0, 395000 * ft, 0.0f, false},          // the top level
      {0, 200000.0f, 0.0f, false},            // above it
      {1, -30000.0f, 0.074f, false},          // below Mars's lowest level
      {1, -25000.0f, 0.074f, false},
      {1, 0.0f, 0.01505f, false},
      {1, 2500.0f, 0.5f * (0.01505f + 0.009861f), false},
      {1, 50000.0f, 0.0000402f, false},
      {1, 52500.0f, 0.0000201f, false},
      {1, 55000.0f, 0.0f, false},
      {1, 60000.0f, 0.0f, false},
  };
  for (const rho_case& c : cases) {
    const float want = c.in_slugs ? c.expected * con.endtomed : c.expected;
    EXPECT_NEAR(find_standard_rho(c.planet, c.h), want, 2e-4f * want + 1e-9f)
        << "planet " << c.planet << " at " << c.h << " m";
  }
  EXPECT_NEAR(find_standard_rho(0, 0.0f), 1.224f, 0.0005f);  // with the program's own gravity
}

TEST_F(Atmosphere, EveryTableLevelIsReturnedExactly) {
  // The first and last heights of each interval both belong to it, so a
  // level's height gives the level's density, whichever interval matches.
  const float earth_ft[] = {0, 10000, 60000, 120000, 206000, 212000, 259000, 280000};
  const float earth_rho[] = {0.0023769f, 0.001756f, 0.0002256f, 0.0000127f,
                             0.0000005f, 0.0000004f, 0.00000008f, 0.00000004f};
  for (int i = 0; i < 8; i++) {
    const float want = earth_rho[i] * con.endtomed;
    EXPECT_NEAR(find_standard_rho(0, earth_ft[i] * con.fttomtrs), want, 1e-4f * want) << earth_ft[i];
  }
  const float mars_h[] = {5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000};
  const float mars_rho[] = {0.009861f, 0.006319f, 0.004034f, 0.002588f, 0.001603f,
                            0.0009217f, 0.0005215f, 0.0002699f, 0.0001001f};
  for (int i = 0; i < 9; i++) EXPECT_FLOAT_EQ(find_standard_rho(1, mars_h[i]), mars_rho[i]);
}

TEST_F(Atmosphere, TemperatureProfileCornersAndContinuation) {
  struct t_case {
    int planet;
    float sl_T;
    float h, expected;
  };
  const t_case cases[] = {
      {0, 15, 0, 15},         {0, 15, 5509.5f, -20.75f}, {0, 15, 11019, -56.5f},
      {0, 15, 20000, -56.5f}, {0, 15, 36225, -29.5f},    {0, 15, 50000, -2.5f},
      {0, 15, 67108.5f, -47.5f}, {0, 15, 80772, -92.5f}, {0, 15, 100000, -92.5f},
      {0, 15, -1000, 15 + 71.5f / 11.019f},   // the first segment goes on below sea level
      {0, 25, 0, 25},         {0, 25, 11019, -46.5f},    {0, 25, 100000, -82.5f},  // a +10 C day
      {1, -60.15f, 0, -60.15f}, {1, -60.15f, 5000, -60.15f}, {1, -60.15f, 22500, -95.65f},
      {1, -60.15f, 40000, -131.15f}, {1, -60.15f, 90000, -131.15f},
      {1, -50.15f, 22500, -85.65f},
      {2, 15, 0, 0},          {2, 15, 5000, 0},
  };
  for (const t_case& c : cases) {
    env.planet = c.planet;
    con.sl_T_cel = c.sl_T;
    EXPECT_NEAR(find_temp_cel(c.h), c.expected, 2e-3f) << "planet " << c.planet << " at " << c.h;
  }
}

TEST_F(Atmosphere, DensityRatioOfTheDay) {
  struct r_case {
    int planet;
    float P, T, expected;
  };
  const r_case cases[] = {
      {0, 101325, 15, 1},          {0, 50662.5f, 15, 0.5f}, {0, 101325, -129.075f, 2},
      {1, 920, -60, 1},            {1, 460, -60, 0.5f},     {2, 50000, 40, 1},
  };
  for (const r_case& c : cases) {
    env.planet = c.planet;
    con.sl_P_pas = c.P;
    con.sl_T_cel = c.T;
    EXPECT_NEAR(find_current_rho_rat(), c.expected, 1e-5f) << "planet " << c.planet;
  }
}

}  // namespace
