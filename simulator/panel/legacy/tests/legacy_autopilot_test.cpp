// The legacy autopilot controls: engage buttons through the user's key map,
// lamps, test and annunciators, the selector knobs with their limits and the
// snap on release, and the read-outs.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>
#include <string>

#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

namespace legacy_autopilot_test {

using namespace legacy_avionics;

// The keys the drawer pressed, passed on to the simulator's own key
// dispatch.
std::vector<std::pair<int, int>> pressed;

}  // namespace legacy_autopilot_test

extern "C" void __real__Z21APPLICATION_handlekeyii(int kind, int key);
// The wrap option brings key presses here, while the __real_ name still reaches the simulator's
// dispatch. The call has to be passed on, because the tests check the modes it changes as well as
// the recorded keys.
extern "C" void __wrap__Z21APPLICATION_handlekeyii(int kind, int key) {
  legacy_autopilot_test::pressed.push_back({kind, key});
  __real__Z21APPLICATION_handlekeyii(kind, key);
}

namespace legacy_autopilot_test {

class LegacyAutopilotPanel : public AvionicsTest {
 protected:
  void SetUp() override {
    AvionicsTest::SetUp();
    // The key map as the program reads it: after the two header lines, the
    // first character of each line.
    std::ifstream in(std::string(AVIORA_RUN_DIR) + "/Instructions/keys/Aviora.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    // An empty line stores 0, and the cast makes bytes above 127 negative. If the file ends early,
    // the remaining keys keep the values they had.
    for (int k = 0; k < 97 && std::getline(in, line); k++) mnw.key[k] = line.empty() ? 0 : (signed char)line[0];
    mnw.top_win = 0;
    mnw.typing_message = 0;
    // The clock is past the timeout of 0, so the lamp test starts off. Mode 9 below is the
    // disengaged state, to which a second click on an engage button returns.
    mnw.totl_time = 100;
    nav.auto_test_timeout = 0;
    nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
    nav.km_is_mach = 0;
    pressed.clear();
  }
  void pass() override {
    fresh();
    OLD_update_otto();
  }
};

TEST_F(LegacyAutopilotPanel, HangsOnTheBusAloneNotOnTheAvionicsSwitch) {
  slot(245);
  msc.show_hotspots = 1;
  flt[0].ENGN_bat_volt[0] = 0.1f;
  // Starting engaged tells the two clicks apart: without power the mode stays 11, and with power
  // back the same click takes it to 9, even with the avionics switch off.
  nav.mode_hdng = 11;
  click(0, 0);
  EXPECT_EQ(nav.mode_hdng, 11);
  EXPECT_TRUE(sprites.empty());
  EXPECT_EQ(frames(), 0);
  flt[0].ENGN_bat_volt[0] = 1;
  set.avionics = 0;
  click(0, 0);
  EXPECT_EQ(nav.mode_hdng, 9);
}

TEST_F(LegacyAutopilotPanel, EngageButtonsPressTheirKeyAndLightInTheSamePass) {
  slot(247);
  click(5, 5);
  EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{2, 'H'}}));
  EXPECT_EQ(nav.mode_hdng, 11);
  EXPECT_EQ(lit(), (std::vector<int>{0, 2}));
  click(5, 5);
  EXPECT_EQ(nav.mode_hdng, 9);
  EXPECT_TRUE(sprites.empty());
  // Mode 12 does not count as this button's mode being on, so the click engages 11 rather than
  // switching off to 9.
  nav.mode_hdng = 12;  // the wing leveller on
  click(5, 5);
  EXPECT_EQ(nav.mode_hdng, 11);

  slot(251);
  for (int mode : {18, 19}) {
    nav.mode_hnav = mode;
    rest();
    EXPECT_EQ(lit(), (std::vector<int>{0, mode == 18 ? 1 : 2}));
    click(0, 0);
    EXPECT_EQ(nav.mode_hnav, 9);
  }
}

TEST_F(LegacyAutopilotPanel, OneCharacterBoundToTwoCommandsRunsBoth) {
  // The button presses a character, not a command, so the dispatch runs both commands now bound to
  // it: one click sets the heading mode to 11 and the altitude mode to 13.
  mnw.key[13] = mnw.key[11];
  slot(245);
  click(0, 0);
  EXPECT_EQ(nav.mode_hdng, 11);
  EXPECT_EQ(nav.mode_alt_, 13);
}

TEST_F(LegacyAutopilotPanel, WhileAMessageIsTypedOnlyBackCourseAndKnobsAct) {
  mnw.typing_message = 1;
  slot(245);
  click(0, 0);
  EXPECT_EQ(nav.mode_hdng, 9);
  slot(264);  // the back-course button presses no key
  // The recorder also notes keys that have no effect during typing, so a press from the click on
  // type 245 must be cleared before the empty check below can speak for the back-course button.
  pressed.clear();
  nav.loc_is_back = 0;
  click(0, 0);
  EXPECT_EQ(nav.loc_is_back, 1);
  EXPECT_TRUE(pressed.empty());
  EXPECT_EQ(lit(), (std::vector<int>{0, 2}));
  slot(283);
  nav.hdg_hold_mag = 90;
  click(1, 1);
  EXPECT_EQ(nav.hdg_hold_mag, 91);
}

TEST_F(LegacyAutopilotPanel, TestLightsEveryEngageLampButNoAnnunciator) {
  // A timeout 0.2 seconds ahead of the clock keeps the test on. The modes are still 9 from SetUp,
  // so these lamps can be lit only by the test.
  nav.auto_test_timeout = mnw.totl_time + 0.2f;
  nav.loc_is_back = 0;
  for (int type : {242, 245, 399, 441, 257, 254, 266, 269, 251, 260, 263, 244, 253, 262, 265}) {
    slot(type);
    rest();
    EXPECT_EQ(lit(), (std::vector<int>{0, 2})) << type;
  }
  for (int type : {272, 273, 402, 444, 277, 276, 280, 281, 275, 278, 279}) {
    slot(type);
    rest();
    EXPECT_TRUE(sprites.empty()) << type;
  }
  // With the test over, a real mode has to light the annunciator, which shows that type 278 can
  // draw and was dark above because of the test's own rule.
  nav.auto_test_timeout = 0;
  nav.mode_vnav = 21;
  slot(278);
  rest();
  EXPECT_EQ(lit(), (std::vector<int>{1}));
}

TEST_F(LegacyAutopilotPanel, KnobStepsLimitsAndWraps) {
  struct {
    int type, mach;
    float from;
    float dx, dy;
    float to;
  } cases[] = {
      {283, 0, 359, 3, 3, 360}, {283, 0, 360, 3, 3, 1},   {283, 0, 0, -3, -3, 359}, {291, 0, 359, 28 + 3, 1, 360},
      {290, 1, 9.99f, 29, 1, 9.99f}, {290, 1, 0, 23, -5, 0}, {282, 0, 999, 1, 1, 999},   {284, 0, 99900, 1, 1, 99900},
      {292, 0, 0, 23, -5, 0},   {285, 0, 9900, 1, 1, 9900}, {283, 0, 100, 4, -4, 100},
  };
  // Heading runs through 360 to 1 and back from 0 to 359, while the other values stop at their
  // ends, such as 9.99 for Mach and 99,900 for altitude.
  for (const auto& c : cases) {
    slot(c.type);
    nav.km_is_mach = c.mach;
    // The held quantity repeats every four types: 282 and 290 leave a remainder of 2 and set speed
    // or Mach, 283 and 291 heading, 284 and 292 altitude, 285 vertical speed.
    float* v = c.type % 4 == 2 ? &nav.asi_hold_kts_mac
             : c.type % 4 == 3 ? &nav.hdg_hold_mag
             : c.type % 4 == 0 ? &nav.alt_hold_ft_dial
                               : &nav.vvi_hold_fpm;
    *v = c.from;
    click(c.dx - 2, c.dy - 2);
    EXPECT_NEAR(*v, c.to, 1e-4f) << c.type << " from " << c.from;
  }
}

TEST_F(LegacyAutopilotPanel, HeldKnobMovesSmoothlyAndSnapsOnRelease) {
  slot(290);
  nav.km_is_mach = 1;
  nav.asi_hold_kts_mac = 0.8f;
  mouse(30, 2, false);
  mnw.now_dragging = mnw.delay_dragging = 1;
  mnw.prd_FM = 0.5f;
  pass();
  pass();
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.85f, 1e-5f);  // 0.05 a second
  mnw.prd_FM = 0.1f;
  pass();
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.855f, 1e-5f);
  mnw.now_dragging = mnw.delay_dragging = 0;
  // The first pass after release rounds the value to the knob's step of 0.01, so 0.855 becomes
  // 0.86.
  pass();
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.86f, 1e-5f);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_FLOAT_EQ(numbers[0].x, -10);

  // Vertical speed below its lower limit is kept on the snapped grid.
  slot(285);
  // The nearest hundred to -9,999 is -10,000. The second pass checks that the value rests there
  // and does not shift again on each frame.
  nav.vvi_hold_fpm = -9999;
  for (int k = 0; k < 2; k++) {
    rest();
    EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, -10000);
  }
}

TEST_F(LegacyAutopilotPanel, AnySlotSnapsTheHoldValuesAndTheBrightnessTypesDrawNothing) {
  msc.show_hotspots = 1;
  for (int type : {248, 249, 250, 274}) {
    slot(type);
    nav.asi_hold_kts_mac = 123.4f;
    nav.alt_hold_ft_dial = 12345;
    rest();
    EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, 123);
    EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 12300);
    EXPECT_TRUE(sprites.empty() && numbers.empty() && drums.empty());
    EXPECT_EQ(frames(), 0);
  }
}

TEST_F(LegacyAutopilotPanel, ReadOuts) {
  nav.asi_hold_kts_mac = 250;
  nav.hdg_hold_mag = 45;
  nav.alt_hold_ft_dial = 35000;
  nav.vvi_hold_fpm = -1500;
  struct {
    int type;
    float x, y, value;
    int count;
  } drum_cases[] = {{286, -15, -4, 250, 4}, {287, -12, -4, 45, 3}, {288, -18, -4, 35000, 5}, {289, -13, -4, -1500, 4}};
  for (const auto& c : drum_cases) {
    slot(c.type, 2.0f);
    rest();
    ASSERT_EQ(drums.size(), 1u);
    EXPECT_FLOAT_EQ(drums[0].x, c.x);
    EXPECT_FLOAT_EQ(drums[0].y, c.y);
    EXPECT_FLOAT_EQ(drums[0].value, c.value);
    EXPECT_EQ(drums[0].charset, c.count);
  }
  nav.km_is_mach = 1;
  nav.asi_hold_kts_mac = 0.82f;
  slot(286);
  rest();
  // Mach 0.82 reaches the drums in hundredths as 82, with three digits instead of the four used
  // for knots.
  EXPECT_NEAR(drums[0].value, 82, 1e-3f);
  EXPECT_EQ(drums[0].charset, 3);
  struct {
    int type;
    float x, value;
  } number_cases[] = {{291, -8, 45}, {292, -20, 35000}, {293, -14, -1500}};
  for (const auto& c : number_cases) {
    slot(c.type, 2.0f);  // read-out positions are not scaled
    rest();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_FLOAT_EQ(numbers[0].x, c.x);
    EXPECT_FLOAT_EQ(numbers[0].y, -3);
    EXPECT_FLOAT_EQ(numbers[0].value, c.value);
  }
}

}  // namespace legacy_autopilot_test
