// The controls window driven by presses and picks on its own field table.
#include <gtest/gtest.h>

#include <cmath>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_controls;
constexpr int W = 616;

class ControlsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    // No lifting part carries anything, until a test says so.
    for (int n = 8; n <= 27; n++) {
      v.semilen_SEG[n] = 0.0f;
      v.part_eq[n] = 0;
      for (int e = 0; e < 10; e++) v.flap[n][e] = v.ail1[n][e] = v.ail2[n][e] = v.elev[n][e] = v.rudd[n][e] = 0;
    }
  }
  void pick_flap_type(int type) { hw_drive::pick(W, kSpot[FLAP_TYPE].x, kSpot[FLAP_TYPE].y, type); }
  veh_struct& v = veh[0];
};

TEST_F(ControlsWindow, AFlapTypeOrChordFillsTheCoefficientsInATypedOneStandsUntilThen) {
  const struct {
    float root, tip, cl, cd, cm;
  } cases[] = {{0.2f, 0.3f, 1.0357143f, 0.0428571f, -0.3f}, {0.4f, 0.5f, 1.45f, 0.06f, -0.42f}};
  for (const auto& c : cases) {
    v.flap_cratR = c.root, v.flap_cratT = c.tip;
    pick_flap_type(2);
    EXPECT_EQ(v.flap_type, 2);
    EXPECT_NEAR(v.flap_cl, c.cl, 1e-4f);
    EXPECT_NEAR(v.flap_cd, c.cd, 1e-5f);
    EXPECT_NEAR(v.flap_cm, c.cm, 1e-5f);
  }
  hw_drive::digit(W, kSpot[FLAP_CL], 0, true);  // typed: 1.45 -> 2.45
  hw_drive::pass(W);
  EXPECT_NEAR(v.flap_cl, 2.45f, 1e-4f);
  hw_drive::digit(W, kSpot[FLAP_CRATR], 1, false);  // a chord press: 0.4 -> 0.3, crat 0.4 still past 0.35
  EXPECT_NEAR(v.flap_cl, 1.45f, 1e-4f);
  v.flap_cl = 3.0f;
  pick_flap_type(4);
  EXPECT_NEAR(v.flap_cl, 1.9f, 1e-4f);
}

TEST_F(ControlsWindow, DetentsRiseByAtLeastADegree) {
  v.flap_detents = 3;
  for (int c = 0; c < 8; c++) v.flap_dn[c] = 5.0f * (float)(c + 1);
  for (int c = 0; c < 5; c++) EXPECT_EQ(hw_drive::shows(W, detent(c), &v.flap_dn[c]), c <= 3) << c;
  EXPECT_EQ(detent(3).x, 745.0f);
  v.flap_dn[0] = 20.0f, v.flap_dn[1] = 10.0f;
  hw_drive::pass(W);
  EXPECT_EQ(v.flap_dn[1], 21.0f);
  EXPECT_EQ(v.flap_dn[2], 22.0f);  // and the next one after it
  v.flap_dn[0] = -40.0f;
  hw_drive::pass(W);
  EXPECT_EQ(v.flap_dn[0], -30.0f);
}

TEST_F(ControlsWindow, TheBlownFlapSpeedFollowsTheFlappedSpanAndTheThrust) {
  v.num_engines = 2;
  v.thrust_max = 2000.0f;
  v.blown_flap_throt_red = 0.5f;
  v.blow_all_controls = 0;
  // 10 m of flapped span on part 20 (a part without a mirrored partner):
  // two of its four elements of 5 m.
  const int n = 20;
  v.semilen_SEG[n] = 20.0f / 0.3048f;
  v.part_eq[n] = 1;
  v.els[n] = 4;
  v.flap[n][0] = v.flap[n][1] = 1;
  v.ail1[n][3] = 1;  // an aileron counts only when every control is blown
  hw_drive::pass(W);
  EXPECT_NEAR(v.blown_flap_add_speed, 74.08f, 0.05f);
  hw_drive::box(W, kSpot[BLOW_ALL]);
  EXPECT_EQ(v.blow_all_controls, 1);
  // 15 m: the area 2.25 times, the speed 1/1.5 times.
  EXPECT_NEAR(v.blown_flap_add_speed, 74.08f / 1.5f, 0.05f);
  // A pylon never counts, nor a part that is not there.
  v.semilen_SEG[n] = 0.0f, v.part_eq[n] = 0;
  v.flap[28][0] = 1, v.part_eq[28] = 1, v.semilen_SEG[28] = 10.0f, v.els[28] = 2;
  v.blown_flap_add_speed = 50.0f;
  hw_drive::pass(W);
  EXPECT_EQ(v.blown_flap_add_speed, 0.0f);
  // No thrust over a flapped span: nothing added either, and nothing without a value.
  v.semilen_SEG[n] = 20.0f, v.part_eq[n] = 1, v.thrust_max = 0.0f;
  hw_drive::pass(W);
  EXPECT_EQ(v.blown_flap_add_speed, 0.0f);
  EXPECT_TRUE(std::isfinite(v.blown_flap_add_speed));
}

TEST_F(ControlsWindow, OnlyTheTakeoffTrimGoesBelowZeroAndTrimSpeedsStayAbove001) {
  v.min_trim_elev = v.max_trim_elev = v.min_trim_ailn = v.max_trim_ailn = v.min_trim_rudd = v.max_trim_rudd = 0.3f;
  for (field f : {HSTB_UP, HSTB_DN, MIN_TRIM_ELEV, MAX_TRIM_ELEV, MIN_TRIM_AILN, MAX_TRIM_AILN, MIN_TRIM_RUDD,
                  MAX_TRIM_RUDD, TAKEOFF_TRIM, ELEV_SPEEDRAT, AILN_SPEEDRAT, RUDD_SPEEDRAT, ELEV_TAB, AILN_TAB,
                  RUDD_TAB}) {
    SCOPED_TRACE(f);
    float* fields[] = {&v.hstb_trim_up,  &v.hstb_trim_dn,       &v.min_trim_elev,      &v.max_trim_elev,
                       &v.min_trim_ailn, &v.max_trim_ailn,      &v.min_trim_rudd,      &v.max_trim_rudd,
                       &v.takeoff_trim,  &v.elev_trim_speedrat, &v.ailn_trim_speedrat, &v.rudd_trim_speedrat,
                       &v.elev_tab,      &v.ailn_tab,           &v.rudd_tab};
    float* var = fields[f - HSTB_UP];
    *var = -5.0f;
    hw_drive::pass(W);
    const float floor = f == TAKEOFF_TRIM ? -1.0f : (f >= ELEV_SPEEDRAT && f <= RUDD_SPEEDRAT) ? 0.01f : 0.0f;
    // The design's rebuild keeps a trim travel a hair above 0.
    EXPECT_NEAR(*var, floor, 0.0011f);
    EXPECT_TRUE(hw_drive::shows(W, kSpot[f], var));
    *var = 0.3f;  // a design with every trim travel at 0 gets travels of its own
  }
}

TEST_F(ControlsWindow, TheSurfaceTableEditsEachSurface) {
  float veh_struct::*tips[8] = {&veh_struct::ail1_cratT, &veh_struct::ail2_cratT, &veh_struct::elev_cratT,
                                &veh_struct::rudd_cratT, &veh_struct::spo1_cratT, &veh_struct::spo2_cratT,
                                &veh_struct::yawb_cratT, &veh_struct::sbrk_cratT};
  for (int r = 0; r < 8; r++) {
    v.*tips[r] = 0.2f;
    hw_drive::digit(W, {kTipX, kRowY[r], 3, 2}, 1, true);
    EXPECT_FLOAT_EQ(v.*tips[r], 0.3f) << r;
    hw_drive::digit(W, {kTipX, kRowY[r], 3, 2}, 1, true);
    hw_drive::digit(W, {kTipX, kRowY[r], 3, 2}, 1, true);
    EXPECT_FLOAT_EQ(v.*tips[r], 0.5f) << r;  // half the chord at most
  }
  v.spo2_up = 10.0f, v.roll_to_eng_spo2 = 0.5f;
  hw_drive::digit(W, {kTravel1X, kRowY[5], 3, 1}, 0, true);
  hw_drive::digit(W, {kEngageX, kRowY[5], 3, 2}, 0, true);
  EXPECT_FLOAT_EQ(v.spo2_up, 20.0f);
  EXPECT_FLOAT_EQ(v.roll_to_eng_spo2, 1.5f);
}

}  // namespace
