// The instrument limits window driven by presses on its own field places.
#include <gtest/gtest.h>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_limits;
// Checks window 601 on veh[0]: the gauge fields on tab 0 and the digital readout fields on tab 1.
// The use and non-linear flags decide which gauge fields are shown, while the values behind hidden
// fields must survive. Places come from gauge() and readout(), which take the instrument index and
// the field, so presses follow the window's layout.
constexpr int W = 601;

class InstrumentLimitsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    set.limsW_tab = 0;
  }
  // The tab lives in the global set, and the readout test leaves it at 1.
  void TearDown() override { set.limsW_tab = 0; }
  veh_struct& v = veh[0];
};

TEST_F(InstrumentLimitsWindow, AGaugeTurnedOffAndOnShowsTheSameValues) {
  const int i = 16;  // the right column
  v.cus_rnd_use[i] = 1, v.cus_non_lin[i] = 0;
  v.cus_rnd_lo_val[i] = 1.5f, v.cus_rnd_hi_val[i] = 3.25f, v.cus_rnd_hi_ang[i] = 270;
  EXPECT_TRUE(hw_drive::shows(W, gauge(i, HI_VAL), &v.cus_rnd_hi_val[i]));
  // The first click hides the fields and the second brings them back; low value, high value and
  // angle must come through both unchanged.
  hw_drive::box(W, gauge(i, USE));
  ASSERT_EQ(v.cus_rnd_use[i], 0);
  EXPECT_FALSE(hw_drive::shows(W, gauge(i, HI_VAL), &v.cus_rnd_hi_val[i]));
  hw_drive::box(W, gauge(i, USE));
  EXPECT_EQ(v.cus_rnd_lo_val[i], 1.5f);
  EXPECT_EQ(v.cus_rnd_hi_val[i], 3.25f);
  EXPECT_EQ(v.cus_rnd_hi_ang[i], 270);
  EXPECT_TRUE(hw_drive::shows(W, gauge(i, LO_VAL), &v.cus_rnd_lo_val[i]));
}

TEST_F(InstrumentLimitsWindow, TheHalvingValueShowsOnlyWithBothBoxes) {
  const int i = 0;
  v.cus_doub_val[i] = 250;
  for (int use : {0, 1})
    for (int non_lin : {0, 1}) {
      v.cus_rnd_use[i] = use, v.cus_non_lin[i] = non_lin;
      // Of the four combinations only use = 1 with non_lin = 1 may show the field.
      EXPECT_EQ(hw_drive::shows(W, gauge(i, DOUB_VAL), &v.cus_doub_val[i]), use && non_lin) << use << non_lin;
    }
}

TEST_F(InstrumentLimitsWindow, ValueFieldsEndAtAFixedColumn) {
  // Instruments 2 (5 digits) and 5 (3 digits) end their values together.
  EXPECT_EQ(gauge(2, LO_VAL).x + 50, gauge(5, LO_VAL).x + 30);
  // A digit is 10 wide, so the 5-digit field starts 20 further left than the 3-digit one for both
  // to end at the same x.
  EXPECT_EQ(gauge(2, HI_VAL).x + 50, gauge(5, HI_VAL).x + 30);
  EXPECT_EQ(gauge(2, LO_VAL).y, 540);
  v.cus_rnd_use[2] = 1;
  v.cus_rnd_lo_val[2] = 0;
  hw_drive::digit(W, gauge(2, LO_VAL), 0, true);  // the ten-thousands
  EXPECT_EQ(v.cus_rnd_lo_val[2], 10000);
}

TEST_F(InstrumentLimitsWindow, ReadoutDigitsAndDecimalsAreHeldInRangeOnceShown) {
  set.limsW_tab = 1;
  const int i = 20;
  v.cus_dig_use[i] = 1;
  // One value is below its range and one above: digits run from 1 to 6 and decimals from 0 to 6,
  // so the pass makes them 1 and 6.
  v.cus_dig_dig[i] = 0, v.cus_dig_dec[i] = 9;
  hw_drive::pass(W);
  EXPECT_EQ(v.cus_dig_dig[i], 1);
  EXPECT_EQ(v.cus_dig_dec[i], 6);
  v.cus_dig_dig[i] = 6;
  // Already at the upper limit, so the step up must change nothing.
  hw_drive::digit(W, readout(i, DIG), 0, true);
  EXPECT_EQ(v.cus_dig_dig[i], 6);
  v.cus_dig_dec[i] = 0;
  hw_drive::digit(W, readout(i, DEC), 0, false);
  EXPECT_EQ(v.cus_dig_dec[i], 0);
  hw_drive::digit(W, readout(i, DEC), 0, true);
  EXPECT_EQ(v.cus_dig_dec[i], 1);
}

}  // namespace
