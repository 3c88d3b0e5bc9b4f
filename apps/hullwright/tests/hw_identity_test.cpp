// The identity and limits window and the systems window driven by presses on
// their own field tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

// The linker sends the windows' panel reloads here (--wrap): counted, then done.
int g_panel_loads = 0;
// Drives windows 600 and 605 on veh[0] and checks which fields appear, how clicks change linked
// values and how stored or typed input is limited. Calls to setup_base_panel pass through a
// counter that still does the real load, so a test can tell how often the panel was reloaded. The
// counter and mnw.entry_field are global and outlive a test, so one is zeroed before use and the
// other reset in TearDown.
void hw_real_base_panel() __asm__("__real__Z16setup_base_panelv");
// The label is the mangled name of setup_base_panel() with the prefix that --wrap gives the
// replacement; the __real_ label above reaches the original. Renaming the function or changing its
// parameters changes the mangled name, and both labels must follow.
void hw_counted_base_panel() __asm__("__wrap__Z16setup_base_panelv");
void hw_counted_base_panel() {
  g_panel_loads++;
  hw_real_base_panel();
}

namespace {

using namespace hw_identity;
constexpr int W = 600;

class IdentityWindow : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  // -1 leaves no text field open; otherwise the entry chosen by the typing test would carry over
  // into a later one.
  void TearDown() override { mnw.entry_field = -1; }
  veh_struct& v = veh[0];
};

TEST_F(IdentityWindow, EngineOutAndGearSpeedsShowOnlyWhereTheyApply) {
  const struct {
    int thrustpoints, retract;
    bool vmca, vle;
  } cases[] = {{0, 0, false, false}, {1, 1, false, true}, {2, 0, true, false}, {4, 1, true, true}};
  // Vmca and Vyse need at least two thrust points and Vle needs retractable gear, while Vso shows
  // in each case.
  for (const auto& c : cases) {
    v.num_thrustpoints = c.thrustpoints;
    v.gear_retract = c.retract;
    // Set to non-zero values for each case, so a hidden field that was wiped would be noticed.
    v.Vmca_kts = 80, v.Vyse_kts = 90, v.Vle_kts = 120, v.Vso_kts = 50;
    EXPECT_EQ(hw_drive::shows(W, kLimits[VMCA].at, &v.Vmca_kts), c.vmca) << c.thrustpoints;
    EXPECT_EQ(hw_drive::shows(W, kLimits[VYSE].at, &v.Vyse_kts), c.vmca) << c.thrustpoints;
    EXPECT_EQ(hw_drive::shows(W, kLimits[VLE].at, &v.Vle_kts), c.vle) << c.retract;
    EXPECT_TRUE(hw_drive::shows(W, kLimits[VSO].at, &v.Vso_kts));
    // Hidden speeds keep what they held.
    EXPECT_EQ(v.Vmca_kts, 80);
    EXPECT_EQ(v.Vyse_kts, 90);
    EXPECT_EQ(v.Vle_kts, 120);
  }
}

TEST_F(IdentityWindow, TheTwoWarningSystemsAreNeverBothOnAfterAClick) {
  v.warn1_EQ = 0, v.warn2_EQ = 1;
  hw_drive::box(W, kOptions[WARN1]);
  EXPECT_EQ(v.warn1_EQ, 1);
  EXPECT_EQ(v.warn2_EQ, 0);
  // A second click only turns the first system off; it does not bring the other one back.
  hw_drive::box(W, kOptions[WARN1]);
  EXPECT_EQ(v.warn1_EQ, 0);
  EXPECT_EQ(v.warn2_EQ, 0);
  v.warn1_EQ = 1;
  hw_drive::box(W, kOptions[WARN2]);
  EXPECT_EQ(v.warn1_EQ, 0);
  EXPECT_EQ(v.warn2_EQ, 1);
}

TEST_F(IdentityWindow, PickingTheCockpitTypeReloadsThePanelPictureEvenWhenUnchanged) {
  v.cockpit_type = 2;
  g_panel_loads = 0;
  hw_drive::pass(W);
  EXPECT_EQ(g_panel_loads, 0);
  // Type 2 is already set, yet picking it counts one load: the pick itself triggers the reload,
  // not a change of value.
  hw_drive::pick(W, kOptions[COCKPIT_TYPE].x, kOptions[COCKPIT_TYPE].y, 2);
  EXPECT_EQ(g_panel_loads, 1);
  EXPECT_EQ(v.cockpit_type, 2);
  hw_drive::pick(W, kOptions[COCKPIT_TYPE].x, kOptions[COCKPIT_TYPE].y, 1);
  EXPECT_EQ(g_panel_loads, 2);
  EXPECT_EQ(v.cockpit_type, 1);
}

TEST_F(IdentityWindow, TypedTextIsCutToItsField) {
  const struct {
    int field;
    char* text;
    size_t most;
  } cases[] = {{0, v.author, 112}, {1, v.descrip, 112}, {2, v.ICAO, 39}};
  for (const auto& c : cases) {
    mnw.entry_field = c.field;
    // 300 characters exceed each field's limit, so the pass must cut them to 112, 112 and 39.
    std::memset(g_cs_input, 'a', 300);
    g_cs_input[300] = 0;
    hw_drive::pass(W);
    EXPECT_EQ(std::strlen(c.text), c.most) << c.field;
  }
}

TEST_F(IdentityWindow, ATailNumberCellStepsByItsHalves) {
  std::strcpy(v.tailnum, "N401TF");
  // Cells are 10 wide, so x + 5 hits the first and x + 15 the second. The lower half steps
  // forward, N to O, and the upper half back, 4 to 3.
  hw_drive::press(W, kTail.x + 5.0f, kTail.y - 8.0f);  // first cell, lower half
  EXPECT_STREQ(v.tailnum, "O401TF");
  hw_drive::press(W, kTail.x + 15.0f, kTail.y + 6.0f);  // second cell, upper half
  EXPECT_STREQ(v.tailnum, "O301TF");
}

TEST(SystemsWindow, StoredValuesAreHeldToWhatTheirDigitsShow) {
  TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
  veh_struct& v = veh[0];
  // The first two values lie above what their digits can show and the third below zero, so one
  // pass moves all three to the nearest limit.
  v.max_press_diff = 120.0f;
  v.starter_rat = 12.0f;
  v.battery_rat = -1.0f;
  hw_drive::pass(605);
  EXPECT_FLOAT_EQ(v.max_press_diff, 99.99f);
  EXPECT_FLOAT_EQ(v.starter_rat, 9.99f);
  EXPECT_EQ(v.battery_rat, 0.0f);
  // The force-feedback boxes answer at their places.
  using namespace hw_systems;
  v.ff_hydraulic = v.ff_stickshaker = 0;
  hw_drive::box(605, kRows[FF_STICKSHAKER].at);
  EXPECT_EQ(v.ff_stickshaker, 1);
  EXPECT_EQ(v.ff_hydraulic, 0);
  hw_drive::digit(605, kRows[MANUAL_REVERSION].at, 0, true);
  EXPECT_FLOAT_EQ(v.manual_reversion_rat, 1.0f);
}

}  // namespace
