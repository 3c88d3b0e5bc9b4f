// The vectoring and rotors window driven by presses on its own field table.
#include <gtest/gtest.h>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_vectoring;
constexpr int W = 902;

// Each test starts from a new design, and v is the vehicle the window edits.
class VectoringWindow : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  veh_struct& v = veh[0];
  void set(float ce, float ca, float de, float da) {
    v.cyclic_def_elev = ce, v.cyclic_def_ailn = ca, v.disc_tilt_elev = de, v.disc_tilt_ailn = da;
  }
};

// Every case starts from cyclic 10 and 8, disc tilt 5 and 2, and raises one field by one. Raising
// DISC_ELEV gives 6, leaves its partner at 2 and zeroes both cyclic values; a cyclic click zeroes
// both tilts in the same way.
TEST_F(VectoringWindow, CyclicAuthorityAndAFixedDiscTiltExcludeEachOther) {
  const struct {
    field clicked;
    float ce, ca, de, da;  // after the click
  } cases[] = {
      {DISC_ELEV, 0, 0, 6, 2},   // the disc tilt takes its step, the cyclic goes
      {DISC_AILN, 0, 0, 5, 3},
      {CYCLIC_ELEV, 11, 8, 0, 0},
      {CYCLIC_AILN, 10, 9, 0, 0},
  };
  for (const auto& c : cases) {
    set(10, 8, 5, 2);
    // Digit 1 is the ones and digit 0 the tens in these two-digit fields.
    hw_drive::digit(W, kRows[c.clicked].at, 1, true);  // the ones up
    EXPECT_EQ(v.cyclic_def_elev, c.ce) << c.clicked;
    EXPECT_EQ(v.cyclic_def_ailn, c.ca) << c.clicked;
    EXPECT_EQ(v.disc_tilt_elev, c.de) << c.clicked;
    EXPECT_EQ(v.disc_tilt_ailn, c.da) << c.clicked;
  }
}

TEST_F(VectoringWindow, UnsignedFieldsAndTheRateAreHeldToTheirDigits) {
  set(-4, -1, -2, -0.5f);
  v.vect_rate = 150;
  v.vect_min_nace = -45;
  v.rotor_trim_max_fwd = -3;
  // No press is needed: drawing the fields is enough to bring their values into range. The four
  // unsigned ones rise to 0 and the rate drops from 150 to 99, while the two signed ones keep
  // their negative values.
  hw_drive::pass(W);
  EXPECT_EQ(v.cyclic_def_elev, 0);
  EXPECT_EQ(v.cyclic_def_ailn, 0);
  EXPECT_EQ(v.disc_tilt_elev, 0);
  EXPECT_EQ(v.disc_tilt_ailn, 0);
  EXPECT_EQ(v.vect_rate, 99);
  EXPECT_EQ(v.vect_min_nace, -45);
  EXPECT_EQ(v.rotor_trim_max_fwd, -3);
  v.vect_rate = 0;
  // At 0 a step down is held, then a step up on the tens gives 10.
  hw_drive::digit(W, kRows[RATE].at, 1, false);
  EXPECT_EQ(v.vect_rate, 0);
  hw_drive::digit(W, kRows[RATE].at, 0, true);
  EXPECT_EQ(v.vect_rate, 10);
}

}  // namespace
