// The weight and balance window driven by presses on its own field table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_weight;
// The window number the presses below are sent to.
constexpr int W = 620;

class WeightWindow : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  // A reference to the global design that the window edits, so values set here are the ones the
  // next pass reads and results need no copying back.
  veh_struct& v = veh[0];
};

TEST_F(WeightWindow, TheDefaultCentreOfGravityStaysWithinItsLimits) {
  v.cgZ = 10.0f;
  v.cgZ_fwd = 12.0f;  // behind the default
  v.cgZ_aft = 8.0f;   // ahead of it
  // One pass pulls both limits to the default, 12 down to 10 and 8 up to 10, while cgZ itself
  // keeps its 10.
  hw_drive::pass(W);
  EXPECT_EQ(v.cgZ_fwd, 10.0f);
  EXPECT_EQ(v.cgZ_aft, 10.0f);
  // The default moved forward by a press drags the forward limit on the next pass.
  hw_drive::digit(W, kSpot[CG], 2, false);  // the ones of 010.00
  EXPECT_EQ(v.cgZ, 9.0f);
  // The limit still holds 10 although cgZ is already 9: the pass that takes the press does not yet
  // fit the limits to the new value, so one more pass is needed.
  EXPECT_EQ(v.cgZ_fwd, 10.0f);
  hw_drive::pass(W);
  EXPECT_EQ(v.cgZ_fwd, 9.0f);
  hw_drive::digit(W, kSpot[CG], 1, true);  // the tens: aft past the aft limit
  hw_drive::pass(W);
  // 9 plus one on the tens digit is 19, beyond the aft limit of 10, so the limit follows it.
  EXPECT_EQ(v.cgZ_aft, 19.0f);
}

TEST_F(WeightWindow, WeightsStayAboveTheirFloorsAndTheRocketFuelIsOnlyShown) {
  // Zero and negative starting values: one pass raises both weights to 0.1 and the fuel to 0.
  v.m_empty = 0.0f;
  v.m_max = -5.0f;
  v.m_fuel_tot = -3.0f;
  v.jato_thrust = 5000.0f, v.jato_dur = 10.0f, v.jato_sfc = 5.0f;
  hw_drive::pass(W);
  EXPECT_FLOAT_EQ(v.m_empty, 0.1f);
  EXPECT_FLOAT_EQ(v.m_max, 0.1f);
  EXPECT_EQ(v.m_fuel_tot, 0.0f);
  // 5000 x 10 x 5 / 3600 = 69.4 lb, shown; a press on its digits stores nothing.
  const veh_struct before = v;
  // The copy is taken after the pass above, when the floors have already been applied, so a
  // difference found below would come from this press.
  hw_drive::digit(W, kSpot[M_JATO], 6, true);
  EXPECT_EQ(v.jato_thrust, before.jato_thrust);
  EXPECT_EQ(v.jato_dur, before.jato_dur);
  EXPECT_EQ(v.jato_sfc, before.jato_sfc);
  EXPECT_EQ(v.m_jettison, before.m_jettison);
  EXPECT_EQ(v.m_fuel_tot, before.m_fuel_tot);
}

TEST_F(WeightWindow, TankFieldsFollowTheTankCountAndHiddenTanksKeepTheirValues) {
  for (int t = 0; t < 3; t++) v.tank_rat[t] = 0.25f, v.tank_Z[t] = 5.0f + (float)t;
  v.num_tanks = 0;
  // Field numbers for one quantity lie four apart from tank to tank, so TANK_Z0 + 4 * t is the Z
  // field of tank t.
  for (int t = 0; t < 3; t++) EXPECT_FALSE(hw_drive::shows(W, kSpot[TANK_Z0 + 4 * t], &v.tank_Z[t])) << t;
  hw_drive::digit(W, kSpot[NUM_TANKS], 0, true);
  hw_drive::digit(W, kSpot[NUM_TANKS], 0, true);
  ASSERT_EQ(v.num_tanks, 2);
  const struct {
    field f;
    float* var;
    bool shown;
  } cases[] = {{TANK_RAT0, &v.tank_rat[0], true}, {TANK_Y0, &v.tank_Y[0], true}, {TANK_Z1, &v.tank_Z[1], true},
               {TANK_X1, &v.tank_X[1], true},    {TANK_RAT2, &v.tank_rat[2], false}, {TANK_Z2, &v.tank_Z[2], false}};
  for (const auto& c : cases) EXPECT_EQ(hw_drive::shows(W, kSpot[c.f], c.var), c.shown) << c.f;
  // Typed into the second tank: its position moves.
  hw_drive::digit(W, kSpot[TANK_Z1], 2, true);
  // Tank 1 started at 5 + 1 = 6 and gained one on its ones digit. The 7 expected of tank 2 is its
  // own starting value, 5 + 2.
  EXPECT_EQ(v.tank_Z[1], 7.0f);
  EXPECT_EQ(v.tank_Z[2], 7.0f);  // hidden, as it was
}

TEST_F(WeightWindow, OneKindOfJettisonableLoadAtATime) {
  v.jett_is_slung = 1;
  v.jett_is_water = v.jett_is_acf = 0;
  v.jett_len = 20.0f;
  v.jett_xyz[2] = 3.0f;
  EXPECT_TRUE(hw_drive::shows(W, kSpot[JETT_LEN], &v.jett_len));
  // Pressing a box sets its flag and clears the one set before. The length field goes away with
  // the slung load, while Z still shows for JETT_ACF and goes away with JETT_WATER.
  hw_drive::box(W, kSpot[JETT_ACF]);
  EXPECT_EQ(v.jett_is_acf, 1);
  EXPECT_EQ(v.jett_is_slung, 0);
  EXPECT_FALSE(hw_drive::shows(W, kSpot[JETT_LEN], &v.jett_len));
  EXPECT_TRUE(hw_drive::shows(W, kSpot[JETT_Z], &v.jett_xyz[2]));
  hw_drive::box(W, kSpot[JETT_WATER]);
  EXPECT_EQ(v.jett_is_acf + v.jett_is_slung, 0);
  EXPECT_EQ(v.jett_is_water, 1);
  EXPECT_FALSE(hw_drive::shows(W, kSpot[JETT_Z], &v.jett_xyz[2]));
  // A second press on a set box clears it and selects no other, so a design may have no such load.
  hw_drive::box(W, kSpot[JETT_WATER]);
  EXPECT_EQ(v.jett_is_water + v.jett_is_acf + v.jett_is_slung, 0);
}

TEST_F(WeightWindow, OwnRadiiOfGyrationShowInThePassTheyAreTurnedOn) {
  v.manual_rad_gyr = 0;
  v.Jxx_unitmass = 4.0f;
  EXPECT_FALSE(hw_drive::shows(W, kSpot[JXX], &v.Jxx_unitmass));
  // With the flag at 0, a press where the Jxx digits would be changes nothing. One press here sets
  // the flag, and the Jzz field then takes a press.
  hw_drive::box(W, kSpot[MANUAL_GYR]);
  EXPECT_EQ(v.manual_rad_gyr, 1);
  EXPECT_TRUE(hw_drive::shows(W, kSpot[JZZ], &v.Jzz_unitmass));
}

// A value typed into a window is the design's: saved, and there when the
// file is opened again.
TEST_F(WeightWindow, TypedValuesSurviveSaveAndOpen) {
  const std::string path = hw_support::trainer_copy("Aircraft:Trainer:Trainer.acf");
  ASSERT_EQ(HW_open_design("Trainer.acf", path, 0), 1);
  // The field's x is the start of gear 67's column plus the tire radius's offset within it. Of its
  // four digits, column 2 is the tenths, hence the 0.1 step below.
  const hw_spot tire = {hw_gear::column_x(67) + hw_gear::kColumn[hw_gear::TIRE_RADIUS].x,
                        hw_gear::kColumn[hw_gear::TIRE_RADIUS].y, 4, 2};
  set.gearW_tab = 0;
  const struct {
    int win;
    hw_spot at;
    int column;
    float* var;
    float step;
  } cases[] = {{W, kSpot[M_EMPTY], 5, &v.m_empty, 100.0f},
               {616, hw_controls::kSpot[hw_controls::FLAP_CD], 1, &v.flap_cd, 0.1f},
               {618, tire, 2, &v.tire_radius[67], 0.1f}};
  std::vector<float> typed;
  for (const auto& c : cases) {
    const float before = *c.var;
    hw_drive::digit(c.win, c.at, c.column, true);
    // The tolerance scales with the step: 0.1 for a step of 100, 0.0001 for a step of 0.1.
    EXPECT_NEAR(*c.var, before + c.step, 1e-3f * c.step) << c.win;
    // Keeps the float actually held after the press, not before + step, so the comparison after
    // reopening can be exact.
    typed.push_back(*c.var);
  }
  ASSERT_EQ(write_acf(0), 1);
  // Zeroed in memory so that the values found after reopening must have come from the file.
  for (const auto& c : cases) *c.var = 0.0f;
  ASSERT_EQ(HW_open_design("Trainer.acf", path, 0), 1);
  for (size_t k = 0; k < typed.size(); k++) EXPECT_EQ(*cases[k].var, typed[k]) << cases[k].win;
}

}  // namespace
