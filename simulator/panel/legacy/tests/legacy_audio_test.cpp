// The legacy audio selector: the bus gate, selection and the marker switch,
// and where each head lights its buttons.
#include <gtest/gtest.h>

#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

namespace legacy_audio_test {

using namespace legacy_avionics;

class LegacyAudioPanel : public AvionicsTest {
 protected:
  void SetUp() override {
    AvionicsTest::SetUp();
    slot(211);
    nav.audio_sel = 10;
    nav.marker_aud = 1;
  }
  void pass() override {
    fresh();
    OLD_update_rad_audiopanel();
  }
};

TEST_F(LegacyAudioPanel, HangsOnTheBusAloneNotOnTheAvionicsSwitch) {
  msc.show_hotspots = 1;
  flt[0].ENGN_bat_volt[0] = 0.1f;
  mouse(64, -6, true);  // the marker switch
  pass();
  EXPECT_EQ(nav.marker_aud, 1);
  EXPECT_TRUE(sprites.empty());
  EXPECT_EQ(frames(), 0);

  flt[0].ENGN_bat_volt[0] = 1;
  set.avionics = 0;
  mouse(-17, -6, true);  // COM 2
  pass();
  EXPECT_EQ(nav.audio_sel, 11);
  EXPECT_EQ(frames(), 8);
}

TEST_F(LegacyAudioPanel, AnEarlierSelectionStaysLitForTheClicksPassOnly) {
  mouse(10, -6, true);  // NAV 2, state 3
  pass();
  EXPECT_EQ(nav.audio_sel, 1);
  EXPECT_EQ(lit(), (std::vector<int>{0, 3, 7}));
  pass();  // the button is still down over NAV 2: no new click
  EXPECT_EQ(lit(), (std::vector<int>{3, 7}));
  mouse(10, -6, true);  // the selected button again
  pass();
  EXPECT_EQ(nav.audio_sel, 1);
  EXPECT_EQ(lit(), (std::vector<int>{3, 7}));
}

TEST_F(LegacyAudioPanel, MarkerTogglesOnceAClickHoweverLongHeld) {
  slot(212);
  mouse(76, 2, true);
  pass();
  EXPECT_EQ(nav.marker_aud, 0);
  mnw.mouse_clicked = 0;
  mnw.now_dragging = mnw.delay_dragging = 1;
  for (int k = 0; k < 3; k++) pass();
  EXPECT_EQ(nav.marker_aud, 0);
  EXPECT_EQ(lit(), (std::vector<int>{0}));
  mnw.now_dragging = mnw.delay_dragging = 0;
  mouse(76, 2, true);
  pass();
  EXPECT_EQ(nav.marker_aud, 1);
}

// Each button of both heads clicked at its centre at twice the size: what it
// selects, and its lamp drawn at that centre.
TEST_F(LegacyAudioPanel, ButtonCentresOfBothHeads) {
  struct {
    int type;
    float x, y;
  } centres[] = {{211, -17, 6}, {211, -17, -6}, {211, 10, 6}, {211, 10, -6}, {211, 37, 6},  {211, 37, -6},
                 {211, 64, 6},  {211, 64, -6},  {212, -78, 2}, {212, -56, 2}, {212, -34, 2}, {212, -12, 2},
                 {212, 10, 2},  {212, 32, 2},   {212, 54, 2},  {212, 76, 2}};
  const int selects[7] = {10, 11, 0, 1, 2, 3, 5};
  for (int k = 0; k < 16; k++) {
    const int state = k % 8;
    slot(centres[k].type, 2.0f);
    nav.audio_sel = -1;
    nav.marker_aud = 0;
    mouse(centres[k].x, centres[k].y, true);
    pass();
    if (state < 7)
      EXPECT_EQ(nav.audio_sel, selects[state]) << k;
    else
      EXPECT_EQ(nav.marker_aud, 1) << k;
    ASSERT_EQ(sprites.size(), 1u) << k;
    EXPECT_EQ(sprites[0].value, state);
    EXPECT_FLOAT_EQ(sprites[0].x, 2 * centres[k].x);
    EXPECT_FLOAT_EQ(sprites[0].y, 2 * centres[k].y);
  }
}

}  // namespace legacy_audio_test
