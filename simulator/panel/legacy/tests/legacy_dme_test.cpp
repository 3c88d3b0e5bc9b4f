// The legacy DME heads: the power gate, the texts and where each head
// shows them with their unit labels, the knob and the mode and source
// switches.
#include <gtest/gtest.h>

#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

namespace legacy_dme_test {

using namespace legacy_avionics;

// The receivers get unlike distances, so the text shown tells which one a head has read, and each
// test moves only the mode, the source or the slot type away from this start.
class LegacyDmeHead : public AvionicsTest {
 protected:
  void SetUp() override {
    AvionicsTest::SetUp();
    nav.Nfreq[5] = 11170;
    nav.DME_mode = 2;
    nav.DME_01 = 0;
    // Receivers 0, 1 and 5 hold 5.37, 6.37 and 10.37 nm, shown as 005.3, 006.3 and 010.3. Speed
    // and time end in .9, so rounding instead of cutting would show up as 086 or 008.
    for (int w : {0, 1, 5}) {
      nav.has_dme[w] = 1;
      nav.dme_dist_nm[w] = 5.37f + w;
      nav.dme_sped[w] = 85.9f;
      nav.dme_time[w] = 7.9f;
    }
  }
  void pass() override {
    fresh();
    OLD_update_DME();
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const text_call& t : strings) out.push_back(t.text);
    return out;
  }
};

TEST_F(LegacyDmeHead, WithoutPowerNothingIsDrawnAndClicksAreIgnored) {
  slot(238);
  msc.show_hotspots = 1;
  for (int avionics_off = 0; avionics_off < 2; avionics_off++) {
    // The click lands where SourceSwitches flips DME_01 on this same head, so a source still at 0
    // means the click was ignored and not that it missed.
    unpower(avionics_off);
    click(22, -20);
    EXPECT_EQ(nav.DME_01, 0);
    EXPECT_TRUE(strings.empty() && sprites.empty());
    EXPECT_EQ(frames(), 0);
  }
}

TEST_F(LegacyDmeHead, TextsOfDistanceSpeedTimeAndFrequency) {
  slot(237);
  struct {
    float dist;
    // Distances are cut to tenths, not rounded: 999.95 stays 999.9, and 1000 is held at 999.9 to
    // keep the text five characters wide.
    const char* shown;
  } distances[] = {{0.05f, "000.0"}, {5.37f, "005.3"}, {123.45f, "123.4"}, {999.95f, "999.9"}, {1000, "999.9"}};
  for (const auto& c : distances) {
    nav.dme_dist_nm[0] = c.dist;
    rest();
    EXPECT_EQ(texts(), (std::vector<std::string>{c.shown, "085", "007"})) << c.dist;
  }
  slot(235);
  nav.DME_mode = 1;
  // The frequency is kept in hundredths of a MHz, and 10805 checks that the zero after the point
  // survives.
  for (int f : {11170, 10805}) {
    nav.Nfreq[5] = f;
    rest();
    ASSERT_FALSE(strings.empty());
    EXPECT_EQ(strings[0].text, f == 11170 ? "111.70" : "108.05");
  }
}

TEST_F(LegacyDmeHead, WithoutAStationDashesButTheFrequencyStays) {
  // Head 237 reads receiver 0 through the source switch and head 235 reads receiver 5 in mode 1,
  // so both have to lose their station. The dashes are as many as the characters they replace.
  nav.has_dme[0] = nav.has_dme[5] = 0;
  slot(237);
  rest();
  EXPECT_EQ(texts(), (std::vector<std::string>{"-----", "---", "---"}));
  slot(235);
  nav.DME_mode = 1;
  rest();
  EXPECT_EQ(texts(), (std::vector<std::string>{"111.70", "-----"}));  // receiver 5
}

// Each head and mode: the texts shown, where, in which charset, and the
// unit label sprite after each (at twice the size).
TEST_F(LegacyDmeHead, LayoutAndUnitLabels) {
  struct shown {
    std::string text;
    float x, y;
  };
  struct {
    int type, mode, charset;
    std::vector<shown> texts;
  } cases[] = {
      {235, 1, 112, {{"111.70", -76, -1}, {"010.3", -22, -1}}},  // the DME receiver
      {235, 2, 112, {{"085", -76, -1}, {"007", -22, -1}}},
      {235, 0, 112, {}},
      {236, 1, 113, {{"111.70", -35, 20}, {"010.3", -35, 10}}},
      {236, 2, 113, {{"085", -35, 20}, {"007", -35, 10}}},
      {236, 0, 113, {}},
      {237, 1, 112, {{"005.3", -76, -1}, {"085", -30, -1}, {"007", 0, -1}}},
      {238, 2, 113, {{"005.3", -35, 20}, {"085", -35, 10}, {"007", 0, 10}}},
      {454, 1, 112, {{"111.70", -76, 2}, {"005.3", -76, -8}, {"007", -22, 2}}},
      {454, 0, 112, {{"005.3", -76, -8}, {"085", -76, 2}, {"007", -22, 2}}},
  };
  for (const auto& c : cases) {
    slot(c.type, 2.0f);
    nav.DME_mode = c.mode;
    rest();
    ASSERT_EQ(strings.size(), c.texts.size()) << c.type << " mode " << c.mode;
    std::vector<drawn> labels;
    // Sprites of value 0 are passed over here, which leaves one label for each text, in the same
    // order.
    for (const drawn& s : sprites)
      if (s.value > 0) labels.push_back(s);
    ASSERT_EQ(labels.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); i++) {
      const shown& t = c.texts[i];
      EXPECT_EQ(strings[i].text, t.text) << c.type << " mode " << c.mode;
      EXPECT_EQ(strings[i].charset, c.charset);
      EXPECT_FLOAT_EQ(strings[i].x, 2 * t.x);
      EXPECT_FLOAT_EQ(strings[i].y, 2 * t.y);
      // The label is worked out from the text's length: six characters are a frequency, five a
      // distance. Speed and time both have three, but time stands last in each case that shows it,
      // so the last text takes 4 and the other 3.
      const int state = t.text.size() == 6 ? 1 : t.text.size() == 5 ? 2 : &t == &c.texts.back() ? 4 : 3;
      const float dx = state == 1 ? 44 : state == 2 ? 38 : 26;
      EXPECT_EQ(labels[i].value, state) << t.text;
      // The label's offset grows with the text's width and is scaled with the slot: the frequency
      // at -76 has its label at 2 * (-76 + 44) = -64.
      EXPECT_FLOAT_EQ(labels[i].x, 2 * (t.x + dx));
      EXPECT_FLOAT_EQ(labels[i].y, 2 * (t.y + 3));
    }
  }
}

TEST_F(LegacyDmeHead, ModeZeroHeadsAndTheModeButtons) {
  slot(235);
  nav.DME_mode = 0;
  rest();
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_FLOAT_EQ(sprites[0].x, 18);
  EXPECT_FLOAT_EQ(sprites[0].y, -1);
  // One click on this button goes from mode 0 straight to 2, while the button of head 236 below
  // steps from 0 to 1 to 2 on the same spot.
  click(43, 0);
  EXPECT_EQ(nav.DME_mode, 2);
  slot(236);
  nav.DME_mode = 0;
  click(24, 20);
  EXPECT_EQ(nav.DME_mode, 1);
  click(24, 20);
  EXPECT_EQ(nav.DME_mode, 2);
}

TEST_F(LegacyDmeHead, SourceSwitches) {
  slot(238);
  click(22, -20);
  EXPECT_EQ(nav.DME_01, 1);
  EXPECT_EQ(strings[0].text, "006.3");  // NAV 2 in the click's own pass
  click(22, -20);
  EXPECT_EQ(nav.DME_01, 0);
  slot(237);
  click(60, 0);  // the edge both buttons share: the later wins
  EXPECT_EQ(nav.DME_01, 1);
  slot(454);
  nav.DME_01 = 1;
  click(30, -1);  // a mode button and a source button at once
  EXPECT_EQ(nav.DME_mode, 1);
  EXPECT_EQ(nav.DME_01, 0);
  // A source set elsewhere outside 0..1 reads NAV 1.
  nav.DME_01 = 7;
  // In mode 1 this head draws the frequency first, so the distance is the second text; on head 238
  // below it is the first.
  rest();
  EXPECT_EQ(strings[1].text, "005.3");
  nav.DME_01 = -3;
  slot(238);
  rest();
  EXPECT_EQ(strings[0].text, "005.3");
}

TEST_F(LegacyDmeHead, KnobStepsTheDmeReceiverOnly) {
  slot(454);
  nav.DME_mode = 1;
  nav.DME_01 = 1;
  // The source is NAV 2, so a knob that tuned the selected receiver would change this value.
  nav.Nfreq[1] = 11000;
  click(63 + 10, -1 + 2);
  EXPECT_EQ(nav.Nfreq[5], 11270);
  EXPECT_EQ(nav.Nfreq[1], 11000);
  // The frequency comes from receiver 5, but the distance still comes from the chosen source,
  // receiver 1.
  EXPECT_EQ(texts(), (std::vector<std::string>{"112.70", "006.3", "007"}));
  slot(236);
  nav.Nfreq[5] = 11725;
  click(17 + 10, -22 + 2);
  // The whole MHz wrap from 117 to 108 and the .25 is kept.
  EXPECT_EQ(nav.Nfreq[5], 10825);
  nav.Nfreq[5] = 10897;
  click(17 + 2, -22 + 1);
  // Nearer the knob's centre the click moves the fraction, which wraps to .00 without carrying 108
  // into 109.
  EXPECT_EQ(nav.Nfreq[5], 10800);
}

}  // namespace legacy_dme_test
