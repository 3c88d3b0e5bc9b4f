// Carburettor ice as the pilot meets it in the trainer: in saturated air at
// descent power the ice the systems build shows first as falling engine
// speed, well before it stops the engine, and carburettor heat clears it.
#include <gtest/gtest.h>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/flight/world_step.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr float kPrd = 1.0f / 30.0f;
constexpr float kHeight = 600.0f;  // m
constexpr float kSpeed = 36.0f;    // m/s, some 70 kt

// One frame in level flight at the descent's speed, held there.
void frame() {
  fm_harness::frame(kPrd);
  fm_harness::place(0.0, kHeight, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -kSpeed);
}

// One second of flight, then the systems' once-a-second pass.
void second() {
  for (int k = 0; k < 30; k++) frame();
  SYSTEMS_icing();
}

TEST(CarbIce, RpmDropsBeforeTheEngineStopsAndCarbHeatClearsIt) {
  design_fixture::load(aircraft_designs::build_trainer);
  fm_harness::opt.fixed_attitude = true;
  fm_harness::standard_air(kHeight);
  con.lcl_T_cel_total = con.lcl_T_cel;
  atm.dewp_sea_C = con.lcl_T_cel + 0.002f * kHeight;  // saturated at the aircraft
  fm_harness::place(0.0, kHeight, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -kSpeed);
  const veh_struct& d = veh[0];
  design_fixture::run_engine(0, 0.1f, 0.5f * (d.RSC_idlespeed_ENGN + d.RSC_mingreen_ENGN));
  flt_struct& f = flt[0];
  for (int k = 0; k < 10 * 30; k++) frame();  // settle, no ice yet
  const float clean = f.ENGN_tacrad[0];
  ASSERT_GT(clean, d.RSC_idlespeed_ENGN);
  ASSERT_LT(clean, d.RSC_mingreen_ENGN) << "descent power lies below the green arc";

  // Ice grows at 0.005 a second; the engine slows as it does and still runs
  // at 0.4, some 80 s in.
  int t = 0;
  while (f.ENGN_crbice[0] < 0.4f && t < 200) second(), t++;
  EXPECT_NEAR(t, 80, 2);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
  const float iced = f.ENGN_tacrad[0];
  EXPECT_LT(iced, 0.9f * clean) << "a pilot sees the rpm fall";

  // Carburettor heat melts it within seconds; the rpm comes back.
  f.CONT_heat[0] = 1.0f;
  int melt = 0;
  while (f.ENGN_crbice[0] > 0.0f && melt < 30) second(), melt++;
  EXPECT_LE(melt, 3);
  for (int k = 0; k < 10; k++) second();
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
  EXPECT_GT(f.ENGN_tacrad[0], iced + 0.5f * (clean - iced));

  // Left alone the ice stops it at 0.5.
  f.CONT_heat[0] = 0.0f;
  for (int k = 0; k < 120 && f.ENGN_burning_fuel[0]; k++) second();
  EXPECT_GT(f.ENGN_crbice[0], 0.5f);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 0);
}

}  // namespace
