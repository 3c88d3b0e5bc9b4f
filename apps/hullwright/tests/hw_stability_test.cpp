// The artificial stability and autopilot constants window driven by presses
// on its own field tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_stability;
constexpr int W = 905;

class StabilityWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    set.astbW_tab = 0;
  }
  // set is global and the autopilot test leaves tab 1 in it, which a test outside this fixture
  // would otherwise start with.
  void TearDown() override { set.astbW_tab = 0; }
  veh_struct& v = veh[0];
};

TEST_F(StabilityWindow, EachHighSpeedSystemStartsAtLeastOneKnotAboveItsLowSpeedOne) {
  v.lo_speed_is_position = 0;
  // One pass lifts the high speed to the low one plus 1 only where it falls short: 200 against 200
  // gives 201, 100 against 150 gives 151, while 300 against 100 stays.
  v.ASlo_the_V = v.AShi_the_V = 200;
  v.ASlo_psi_V = 150, v.AShi_psi_V = 100;
  v.ASlo_phi_V = 100, v.AShi_phi_V = 300;
  hw_drive::pass(W);
  EXPECT_EQ(v.AShi_the_V, 201);
  EXPECT_EQ(v.AShi_psi_V, 151);
  EXPECT_EQ(v.AShi_phi_V, 300);
  // Raised past it by a press: pushed along in the same pass.
  hw_drive::digit(W, kLoRate[2].at, 1, true);  // ASlo_the_V's hundreds: 300
  EXPECT_EQ(v.ASlo_the_V, 300);
  EXPECT_EQ(v.AShi_the_V, 301);
}

TEST_F(StabilityWindow, TheSummaryReadsAsSentencesWithWholeNumbers) {
  // number cuts the fraction off instead of rounding, shows -0.5 without a minus sign, and gives 0
  // for values that are not finite or far too large.
  const struct {
    float value;
    const char* shown;
  } numbers[] = {{12.34f, "12"}, {-0.5f, "0"}, {-7.9f, "-7"}, {1e20f, "0"}, {-1e20f, "0"},
                 {std::numeric_limits<float>::quiet_NaN(), "0"}, {std::numeric_limits<float>::infinity(), "0"}};
  for (const auto& n : numbers) EXPECT_EQ(number(n.value), n.shown) << n.value;
  // The gain is shown as a percentage: 0.1234 becomes 12.34, cut to 12.
  v.ASlo_the_V = 300, v.ASlo_max_thedot = 10, v.ASlo_thedot_k = 0.1234f;
  EXPECT_EQ(summary(v)[0], "Below 300 knots, pitch rate is held to at most 10 deg/sec with a gain of 12 percent.");
  // Drawn as built.
  hw_drive::strings().clear();
  hw_drive::pass(W);
  EXPECT_TRUE(hw_drive::drew(summary(v)[0]));
}

TEST_F(StabilityWindow, TheLowSpeedModeSwapsPitchAndRollRowsInPlace) {
  v.ASlo_max_the = 20, v.ASlo_max_thedot = 30, v.ASlo_max_phi = 40, v.ASlo_max_phidot = 50;
  v.ASlo_max_psidot = 15;
  // The rate table's spots are pressed in both modes. That works because the position table has
  // its pitch and roll rows at the same heights, which the two asserts check first.
  const hw_spot pitch = kLoRate[0].at, roll = kLoRate[6].at, heading = kLoRate[3].at;
  ASSERT_EQ(pitch.y, kLoPosition[0].at.y);
  ASSERT_EQ(roll.y, kLoPosition[7].at.y);
  // Each press adds 1. Pitch goes from 30 to 31 in rate mode, then from 20 to 21 in position mode;
  // the heading row belongs to both modes, so its second press brings 15 to 17.
  for (int on : {0, 1}) {
    v.lo_speed_is_position = on;
    float* shown_pitch = on ? &v.ASlo_max_the : &v.ASlo_max_thedot;
    float* hidden_pitch = on ? &v.ASlo_max_thedot : &v.ASlo_max_the;
    float* shown_roll = on ? &v.ASlo_max_phi : &v.ASlo_max_phidot;
    const float hidden_before = *hidden_pitch;
    hw_drive::digit(W, pitch, 2, true);
    hw_drive::digit(W, roll, 2, true);
    hw_drive::digit(W, heading, 2, true);
    EXPECT_EQ(*hidden_pitch, hidden_before) << on;
    EXPECT_EQ(*shown_pitch, on ? 21 : 31) << on;
    EXPECT_EQ(*shown_roll, on ? 41 : 51) << on;
    EXPECT_EQ(v.ASlo_max_psidot, on ? 17 : 16) << on;
  }
}

TEST_F(StabilityWindow, AutopilotConstantsKeepTheirLimits) {
  set.astbW_tab = 1;
  v.custom_autopilot = 1;
  // Digit 2 is the ones digit, taking 2.5 to 3.5. A press one place further left would add 10 and
  // is held at 9.99, and the press downwards ends at the lower limit, 0.01.
  const hw_row& vvi = kAutopilot[15];
  v.ott_vvi_sec_into_future = 2.5f;
  hw_drive::digit(W, vvi.at, 2, true);
  EXPECT_FLOAT_EQ(v.ott_vvi_sec_into_future, 3.5f);
  hw_drive::digit(W, vvi.at, 1, true);
  EXPECT_FLOAT_EQ(v.ott_vvi_sec_into_future, 9.99f);
  hw_drive::digit(W, vvi.at, 0, false);
  EXPECT_FLOAT_EQ(v.ott_vvi_sec_into_future, 0.01f);
  // Speed errors and tune times never below 1.
  for (int k : {2, 5, 6, 8, 9, 12, 13}) *kAutopilot[k].f(v) = 0;
  hw_drive::pass(W);
  for (int k : {2, 5, 6, 8, 9, 12, 13}) EXPECT_EQ(*kAutopilot[k].f(v), 1) << k;
  // Hidden while the design uses the standard constants, and kept.
  EXPECT_TRUE(hw_drive::shows(W, kAutopilot[5].at, &v.ott_phi_sec_to_tune));
  // Clearing first limits the search to the labels of this one pass; otherwise those drawn before
  // custom_autopilot went to 0 would still be found.
  auto drew_constants = [&] {
    hw_drive::labels().clear();
    hw_drive::pass(W);
    for (const hw_drive::drawn_label& l : hw_drive::labels())
      if (l.text.find("tune-time") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(drew_constants());
  v.custom_autopilot = 0;
  EXPECT_FALSE(drew_constants());
}

}  // namespace
