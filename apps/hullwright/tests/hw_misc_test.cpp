// The miscellaneous window driven by presses on its own field table.
#include <gtest/gtest.h>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_misc;
// Walks the field table of window 903 and checks that values of veh[0] are clamped by a pass, that
// digit presses stop at the limits and that each box sets its own flag. The table supplies both
// the place to press and the access to the stored value, so a new box row is covered without a new
// test.
constexpr int W = 903;

class MiscWindow : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  veh_struct& v = veh[0];
  // Returns a reference into v, so tests can write through it. It is meant for number rows; box
  // rows reach their int flag through row.i instead.
  float& f(field k) { return *kRows[k].row.f(v); }
};

TEST_F(MiscWindow, StoredValuesAreHeldToTheirRangesInTheFirstPass) {
  const struct {
    field k;
    float stored, shown;
  } cases[] = {
      {AIL1_VMAX, 0, 1},       {AIL2_VMAX, -50, 1},   {SPO1_VMAX, 20000, 9999}, {SPO2_VMAX, 250, 250},
      {TVEC_PTCH, -10, 0},     {TVEC_ROLL, -0.5f, 0}, {TVEC_HDNG, 15, 15},      {DIFF_PTCH, -1, 0},
      {DIFF_ROLL, 12, 9.99f},  {DIFF_HDNG, 0.5f, 0.5f}, {FLAP_ROLL, -3, 0},     {FLAP_PTCH, -3, 0},
      {STAB_ROLL, -12, -12},   {MASS_SHIFT, -300, -300},
  };
  // All values are stored before the single pass, so each one has to be clamped in that same pass.
  for (const auto& c : cases) f(c.k) = c.stored;
  hw_drive::pass(W);
  for (const auto& c : cases) EXPECT_FLOAT_EQ(f(c.k), c.shown) << c.k;
}

TEST_F(MiscWindow, ASpeedLimitStepsWithinOneTo9999) {
  v.ail1_vmax = 1;
  // Digits count from the left: 3 is the ones and 0 the thousands.
  hw_drive::digit(W, kRows[AIL1_VMAX].row.at, 3, false);  // the ones down from 1
  EXPECT_EQ(v.ail1_vmax, 1);
  v.spo2_vmax = 9999;
  hw_drive::digit(W, kRows[SPO2_VMAX].row.at, 0, true);  // the thousands up
  EXPECT_EQ(v.spo2_vmax, 9999);
  hw_drive::digit(W, kRows[SPO2_VMAX].row.at, 0, false);
  EXPECT_EQ(v.spo2_vmax, 8999);
}

TEST_F(MiscWindow, EveryBoxAnswersAtItsOwnPlace) {
  for (int k = 0; k < FIELDS; k++) {
    // Only rows of kind 'b' are boxes with an int flag to read.
    if (kRows[k].row.kind != 'b') continue;
    int* flag = kRows[k].row.i(v);
    *flag = 0;
    hw_drive::box(W, kRows[k].row.at);
    EXPECT_EQ(*flag, 1) << k;
    *flag = 0;
  }
}

}  // namespace
