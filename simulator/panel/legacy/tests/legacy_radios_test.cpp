// The legacy radio heads: tuning through the knobs, the flip-flops, the ADF
// marker and the all-in-one selector, with the drawn digits, markers and lit
// buttons recorded on their way out.
#include <gtest/gtest.h>

#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

namespace legacy_radios_test {

using namespace legacy_avionics;

class LegacyRadioHeads : public AvionicsTest {
 protected:
  // One pass of the drawer with the arguments the loop gives the current type.
  void pass() override {
    fresh();
    struct args {
      int type, w, nav, com, adf, ff;
    };
    static const args table[] = {{215, 0, 1, 0, 0, 0}, {216, 0, 1, 0, 0, 1}, {219, 0, 0, 1, 0, 0},
                                 {220, 0, 0, 1, 0, 1}, {223, 0, 1, 1, 0, 0}, {224, 0, 1, 1, 0, 1},
                                 {227, 2, 0, 0, 1, 0}, {228, 2, 0, 0, 1, 1}, {231, 0, 1, 1, 1, 1},
                                 {474, 0, 1, 1, 1, 1}};
    for (const args& a : table)
      if (a.type == ins_type) OLD_update_navcomadf(a.w, a.nav, a.com, a.adf, a.ff);
  }
};

TEST_F(LegacyRadioHeads, WithoutPowerNothingIsDrawnOrTuned) {
  slot(216);
  msc.show_hotspots = 1;
  for (int avionics_off = 0; avionics_off < 2; avionics_off++) {
    unpower(avionics_off);
    nav.NfreqSTDBY[0] = 11170;
    mouse(15 + 2, -22 + 1, true);
    pass();
    EXPECT_EQ(nav.NfreqSTDBY[0], 11170);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(frames(), 0);
  }
}

// Knob clicks on the heads without standby (NAV 215 at (10, -15), COM 219
// the same): ring steps megahertz, the inner knob channels.
TEST_F(LegacyRadioHeads, KnobsStepMegahertzOnTheRingAndChannelsInside) {
  struct {
    int type;
    int from;
    float dx, dy;
    int to;
  } cases[] = {
      {215, 11750, 10, 2, 10850},   {215, 10850, -10, -2, 11750}, {219, 13625, 10, 2, 11825},
      {215, 11097, 2, 1, 11000},    {215, 11000, -2, -1, 11097},  {215, 11002, 2, 1, 11005},
      {215, 11005, -2, -1, 11002},  {215, 11005, 3, -3, 11005},   {215, 11005, 12, -12, 11005},
      {215, 11005, 16, 0, 11005},
  };
  for (const auto& c : cases) {
    slot(c.type);
    nav.Nfreq[0] = nav.Cfreq[0] = c.from;
    mouse(10 + c.dx, -15 + c.dy, true);
    pass();
    const int got = c.type == 219 ? nav.Cfreq[0] : nav.Nfreq[0];
    EXPECT_EQ(got, c.to) << c.type << " from " << c.from << " at " << c.dx << "," << c.dy;
    // Tuned in the pass of the click: the digits show the new value.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_FLOAT_EQ(numbers[0].value, c.to / 100.0f);
    EXPECT_EQ(numbers[0].charset, 112);
    EXPECT_FLOAT_EQ(numbers[0].x, -16);
    EXPECT_FLOAT_EQ(numbers[0].y, 8);
  }
}

TEST_F(LegacyRadioHeads, CursorShowsWhichKnobIsUnderTheMouse) {
  slot(215);
  struct {
    float dx, dy;
    int cursor;
  } cases[] = {{2, 1, 3}, {-2, -1, 2}, {10, 2, 5}, {-10, -2, 4}};
  for (const auto& c : cases) {
    mnw.cursor_type = 0;
    mouse(10 + c.dx, -15 + c.dy, false);
    pass();
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.dx << "," << c.dy;
  }
}

TEST_F(LegacyRadioHeads, StandbyIsTunedAndTheFlipFlopSwapsFromTheNextPass) {
  slot(216, 2.0f);
  nav.Nfreq[0] = 11170, nav.NfreqSTDBY[0] = 10800;
  mouse(15 + 10, -22 + 2, true);
  pass();
  EXPECT_EQ(nav.Nfreq[0], 11170);
  EXPECT_EQ(nav.NfreqSTDBY[0], 10900);
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_FLOAT_EQ(numbers[0].x, -62);
  EXPECT_FLOAT_EQ(numbers[0].y, 46);
  EXPECT_FLOAT_EQ(numbers[1].y, 26);
  EXPECT_EQ(numbers[0].charset, 113);

  mouse(24, 20, true);
  pass();
  EXPECT_EQ(nav.Nfreq[0], 10900);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11170);
  EXPECT_FLOAT_EQ(numbers[0].value, 111.70f);  // drawn before the swap
  mouse(0, 0, false);
  pass();
  EXPECT_FLOAT_EQ(numbers[0].value, 109.0f);
}

TEST_F(LegacyRadioHeads, NavComWithStandbyTestsComFlipFlopAndTunesEachRadio) {
  slot(224);
  nav.Nfreq[0] = 11170, nav.NfreqSTDBY[0] = 11000;
  nav.Cfreq[0] = 12100, nav.CfreqSTDBY[0] = 12500;
  mouse(-24 + 10, -22 + 2, true);  // COM ring up
  pass();
  EXPECT_EQ(nav.CfreqSTDBY[0], 12600);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11000);
  mouse(-15, 20, true);  // COM flip-flop
  pass();
  EXPECT_EQ(nav.Cfreq[0], 12600);
  EXPECT_EQ(nav.Nfreq[0], 11170);
  mouse(65, 20, true);  // NAV flip-flop
  pass();
  EXPECT_EQ(nav.Nfreq[0], 11000);
  EXPECT_EQ(nav.Cfreq[0], 12600);
}

TEST_F(LegacyRadioHeads, AdfDigitsWrapAndLoseTheirThousands) {
  slot(227);
  nav.Nfreq[2] = 1650;
  mouse(100, 100, false);
  pass();
  EXPECT_EQ(nav.Nfreq[2], 650);  // first powered pass, no click
  nav.Nfreq[2] = 950;
  mouse(-18 + 3, -10 + 3, true);
  pass();
  EXPECT_EQ(nav.Nfreq[2], 50);
  EXPECT_FLOAT_EQ(numbers[0].value, 50);
  mouse(18 - 3, -10 - 3, true);  // units down
  pass();
  EXPECT_EQ(nav.Nfreq[2], 59);
}

TEST_F(LegacyRadioHeads, AdfMarkerWrapsBothWaysAndTheInnerKnobStepsItsDigit) {
  slot(228);
  nav.NfreqSTDBY[2] = 950;
  auto marker_x = [] { return markers.empty() ? -1000.0f : markers[0].x; };
  mouse(16 + 2, -21 + 1, true);  // hundreds up
  pass();
  EXPECT_EQ(nav.NfreqSTDBY[2], 50);
  EXPECT_FLOAT_EQ(marker_x(), -15);
  for (int want : {2, 3, 1}) {
    mouse(16 + 10, -21 + 2, true);
    pass();
    EXPECT_FLOAT_EQ(marker_x(), 6.0f * want - 21);
  }
  mouse(16 - 10, -21 - 2, true);  // from hundreds back to units
  pass();
  EXPECT_FLOAT_EQ(marker_x(), -3);
  mouse(16 + 2, -21 + 1, true);
  pass();
  EXPECT_EQ(nav.NfreqSTDBY[2], 51);
  mouse(25, 18, true);  // flip-flop
  pass();
  EXPECT_EQ(nav.Nfreq[2], 51);
}

TEST_F(LegacyRadioHeads, AllInOneSelectorIsSharedAndAnEarlierLitButtonStaysLitForThePass) {
  nav.Cfreq[1] = 12345, nav.CfreqSTDBY[1] = 13000;
  slot(231);
  mouse(-45, -7, true);  // NAV 1
  pass();
  EXPECT_EQ(lit(), (std::vector<int>{0, 10}));
  mouse(-18, -27, true);  // COM 2
  pass();
  EXPECT_EQ(lit(), (std::vector<int>{0, 10, 3, 13}));
  mouse(0, 0, false);
  pass();
  EXPECT_EQ(lit(), (std::vector<int>{3, 13}));
  // The small head shows the same radio, without the lamp strip.
  slot(474);
  pass();
  EXPECT_EQ(lit(), (std::vector<int>{3}));
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_FLOAT_EQ(numbers[0].value, 123.45f);
  EXPECT_FLOAT_EQ(numbers[1].x, 15);
  EXPECT_EQ(numbers[1].charset, 114);
  mouse(37 + 2, 1, true);  // inner knob: channel of the standby
  pass();
  EXPECT_EQ(nav.CfreqSTDBY[1], 13002);
  mouse(0, 14, true);
  pass();
  EXPECT_EQ(nav.Cfreq[1], 13002);
  // ADF 2: the marker and digits of the all-in-one.
  mouse(9, -10, true);
  pass();
  nav.NfreqSTDBY[3] = 300;
  mouse(37 + 2, 1, true);
  pass();
  EXPECT_EQ(nav.NfreqSTDBY[3], 400);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_FLOAT_EQ(markers[0].x, 15);
  EXPECT_FLOAT_EQ(markers[0].y, 6);
}

TEST_F(LegacyRadioHeads, HotSpotsFrameBothKnobSquaresUnlessTheInnerOneWasClicked) {
  msc.show_hotspots = 1;
  slot(215);
  mouse(100, 100, false);
  pass();
  EXPECT_EQ(frames(), 2);
  mouse(10 + 2, -15 + 1, true);
  pass();
  EXPECT_EQ(frames(), 1);
  slot(216);  // knob and flip-flop
  mouse(100, 100, false);
  pass();
  EXPECT_EQ(frames(), 3);
}

}  // namespace legacy_radios_test
