// The legacy transponder heads: IDENT and the mode knob with and without
// power, the code set by knobs, marker and keypad, and the reply lamp.
#include <gtest/gtest.h>

#include <cmath>

#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

namespace legacy_transponder_test {

using namespace legacy_avionics;

class LegacyTransponder : public AvionicsTest {
 protected:
  // Every test starts powered in mode 3 with code 1200, IDENT off and the reply lamp dark.
  void SetUp() override {
    AvionicsTest::SetUp();
    set.tran_mode = 3;
    set.tran_ID = 0;
    set.tran_wink_time_left = 0;
    set.tran_alpha = 0;
    nav.transponder = 1200;
  }
  // The fixture's hook for an ordinary pass. A `click` has its effect without a further call,
  // whereas `mouse` only places the pointer and needs a pass() after it.
  void pass() override { pass(0); }
  void pass(int manual_press) {
    // The records are emptied first, so sprites, numbers and markers describe this pass alone.
    fresh();
    OLD_update_xpndr(manual_press);
  }
  std::vector<int> digits() {
    std::vector<int> out;
    for (const drawn& d : numbers) out.push_back((int)d.value);
    return out;
  }
  // The reply lamp's quads: those sampling its texels.
  std::vector<std::vector<gl_record::vertex>> lamps() {
    // The first corner may lie on either side of the lamp's cell, so both its edges, texels 160
    // and 168, are accepted.
    std::vector<std::vector<gl_record::vertex>> out;
    for (const auto& q : panel_fixture::quads())
      if (std::fabs(q[0].s * 512 - 160) < 0.01f || std::fabs(q[0].s * 512 - 168) < 0.01f) out.push_back(q);
    return out;
  }
  // The keypad of 241: keys 0..7 and the reset key (-1).
  void key(int k) {
    // Keys 1 to 7 fill a three-by-three grid from the top left, followed by 0 and reset. Key 5 is
    // position 4, the middle one at (-16, -4).
    const float col[3] = {-30, -16, -2}, row[3] = {11, -4, -19};
    const int at = k == -1 ? 8 : k == 0 ? 7 : k - 1;
    click(col[at % 3], row[at / 3]);
  }
};

// Clicks up and right of the knob's centre raise the mode, down and left lower it, within 0 to 4.
// The range is also enforced with the mouse away, so 9 becomes 4 in a plain pass.
TEST_F(LegacyTransponder, ModeKnobStopsAtItsEnds) {
  slot(239);
  set.tran_mode = 0;
  click(62 - 4, -2 - 2);
  EXPECT_EQ(set.tran_mode, 0);
  set.tran_mode = 4;
  click(62 + 4, -2 + 2);
  EXPECT_EQ(set.tran_mode, 4);
  set.tran_mode = 9;  // set elsewhere
  mouse(0, 100, false);
  pass();
  EXPECT_EQ(set.tran_mode, 4);
  EXPECT_EQ(lit(), (std::vector<int>{4}));
}

// The first round has the avionics off in mode 3, the second has them on in mode 0. The lamp's
// brightness is 1, so its absence is due to those states.
TEST_F(LegacyTransponder, WithoutPowerOrInModeZeroOnlyTheKnobAndIdentWork) {
  slot(239);
  set.tran_alpha = 1;
  for (int off = 0; off < 2; off++) {
    if (off) {
      set.avionics = 1;
      set.tran_mode = 0;
    } else {
      set.avionics = 0;
    }
    click(-68, 8);  // IDENT
    EXPECT_EQ(set.tran_ID, 1);
    EXPECT_FLOAT_EQ(set.tran_wink_time_left, 5);
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(lamps().empty());
    EXPECT_EQ(sprites.size(), 1u);
  }
  set.avionics = 0;
  click(62 + 4, -2 + 2);
  EXPECT_EQ(set.tran_mode, 1);
  EXPECT_EQ(lit(), (std::vector<int>{1}));
}

// The mouse is held on the mode knob to show that a manual press skips the knobs: the mode stays
// 3.
TEST_F(LegacyTransponder, ManualPressIdentsAndDrawsNothing) {
  slot(240);
  set.tran_alpha = 1;
  mouse(-19 + 5, -20 + 3, true);  // on the mode knob too
  pass(1);
  EXPECT_EQ(set.tran_ID, 1);
  EXPECT_EQ(set.tran_mode, 3);
  EXPECT_TRUE(sprites.empty() && numbers.empty() && lamps().empty());
}

// Each digit turns alone, with no carry: 7700 with the thousands up becomes 0700. The drawn digits
// are still the old ones because the click takes effect after they are read. An 8 wraps to 0, so
// 1280 becomes 1200.
TEST_F(LegacyTransponder, DigitKnobsWrapWithinOctalAndShowFromTheNextPass) {
  slot(239);
  nav.transponder = 7700;
  click(-37 + 4, -11 + 2);  // thousands up
  EXPECT_EQ(nav.transponder, 700);
  EXPECT_EQ(digits(), (std::vector<int>{7, 7, 0, 0}));
  click(-37 - 4, -11 - 2);  // thousands down
  EXPECT_EQ(nav.transponder, 7700);
  EXPECT_EQ(digits(), (std::vector<int>{0, 7, 0, 0}));
  nav.transponder = 1280;  // a digit no code has, set elsewhere
  mouse(0, 100, false);
  pass();
  EXPECT_EQ(nav.transponder, 1200);

  slot(240);
  nav.transponder = 7700;
  click(16 + 2, -21 + 1);  // inner knob: the marked place (thousands) up
  EXPECT_EQ(nav.transponder, 700);
}

// Four ring steps bring the marker round to the thousands at -25, and one step down from there
// wraps to the units at 5. The keypad keeps its own place, and its reset key moves that place to
// the thousands without clearing the code, so 7200 then 5 gives 5200.
TEST_F(LegacyTransponder, MarkerWrapsAndKeypadPlaceMovesApart) {
  slot(240);
  std::vector<float> at;
  for (int k = 0; k < 4; k++) {
    click(16 + 10, -21 + 2);  // ring up
    ASSERT_EQ(markers.size(), 1u);
    at.push_back(markers[0].x);
  }
  EXPECT_EQ(at, (std::vector<float>{-15, -5, 5, -25}));
  click(16 - 10, -21 - 2);  // ring down from the thousands
  EXPECT_FLOAT_EQ(markers[0].x, 5);

  slot(241);
  key(-1);
  for (int k : {1, 2, 0, 0}) key(k);
  EXPECT_EQ(nav.transponder, 1200);
  key(7);  // back at the thousands
  EXPECT_EQ(nav.transponder, 7200);
  EXPECT_EQ(digits(), (std::vector<int>{7, 2, 0, 0}));  // keyed in the same pass
  slot(240);
  mouse(0, 100, false);
  pass();
  EXPECT_FLOAT_EQ(markers[0].x, 5);  // the keypad did not move the marker
  slot(241);
  key(-1);
  key(5);
  EXPECT_EQ(nav.transponder, 5200);
}

// Unlike the knob heads, the keypad head keeps an 8. It writes back the lowest four digits without
// the sign, so 12345 becomes 2345, and in mode 0 it leaves the code alone.
TEST_F(LegacyTransponder, KeypadWritesTheCodeBackEveryPoweredPass) {
  slot(241);
  key(-1);
  nav.transponder = 1280;
  mouse(0, 100, false);
  pass();
  EXPECT_EQ(nav.transponder, 1280);  // an 8 stays until keyed over
  nav.transponder = 12345;
  pass();
  EXPECT_EQ(nav.transponder, 2345);
  nav.transponder = -1200;
  pass();
  EXPECT_EQ(nav.transponder, 1200);
  set.tran_mode = 0;
  nav.transponder = 12345;
  pass();
  EXPECT_EQ(nav.transponder, 12345);
}

// The lamp stays 8 by 8 while its centre moves with the head: at size 2.5 it lies 10 right and 20
// up. Extents are taken over all corners, so their order does not matter.
TEST_F(LegacyTransponder, ReplyLampKeepsItsSizeAndNeedsSomeBrightness) {
  for (float size : {1.0f, 2.5f}) {
    slot(475, size);
    set.tran_alpha = 0.6f;
    mouse(0, 100, false);
    pass();
    const auto l = lamps();
    ASSERT_EQ(l.size(), 1u);
    float x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
    for (const auto& v : l[0]) x1 = std::fmin(x1, v.x), x2 = std::fmax(x2, v.x), y1 = std::fmin(y1, v.y), y2 = std::fmax(y2, v.y);
    EXPECT_FLOAT_EQ(x2 - x1, 8);
    EXPECT_FLOAT_EQ(y2 - y1, 8);
    EXPECT_FLOAT_EQ((x1 + x2) / 2, CX + 4 * size);
    EXPECT_FLOAT_EQ((y1 + y2) / 2, CY + 8 * size);
    set.tran_alpha = 0.01f;
    pass();
    EXPECT_TRUE(lamps().empty());
  }
}

// The point is 9 right and 8 up of the mode knob's centre at (-19, -20), in its raising half, so
// the mode goes from 3 to 4 as IDENT is set.
TEST_F(LegacyTransponder, ClickWhereIdentOverlapsTheModeKnobActsOnBoth) {
  slot(240);
  click(-10, -12);
  EXPECT_EQ(set.tran_ID, 1);
  EXPECT_EQ(set.tran_mode, 4);
}

}  // namespace legacy_transponder_test
