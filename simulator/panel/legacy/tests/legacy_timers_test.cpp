// The legacy timers and chronometers: the read-out they draw recorded on
// its way out, their two buttons clicked through the real hot spots. Their
// display choice lives for the whole run; each case finds it first.
#include <gtest/gtest.h>

#include <string>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"

namespace {

using namespace panel_fixture;
using legacy_record::texts;

class LegacyTimers : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(100.0f, 0.02f);
    mnw.timr_time = 0;
    mnw.timer_running = 0;
    mnw.locl_time = 3 * 3600 + 4 * 60;  // "03:04"
    mnw.mx = mnw.my = 900;
  }
  // One pass of `type` at (100, 100) and size `size`; what it wrote, "" for nothing.
  static std::string shown(int type = 343, float size = 1) {
    legacy_record::clear();
    make_slot(0, type, 100, 100, size);
    OLD_update_timer();
    return texts.empty() ? "" : texts.back().s;
  }
  // A click on the display (-15) or stopwatch (15) button of `type`.
  static std::string click(float x, int type = 343) {
    mnw.mx = 100 + x;
    mnw.my = 100 + (type <= 344 ? -10 : -25);
    mnw.mouse_clicked = mnw.now_dragging = 1;
    const std::string out = shown(type);
    mouse_at_rest();
    mnw.mx = mnw.my = 900;
    return out;
  }
  // The stopwatch shown, whatever an earlier case left.
  static void show_stopwatch() {
    if (shown() == "03:04") click(-15);
    ASSERT_EQ(shown(), "00:00");
  }
};

TEST_F(LegacyTimers, FacesDrawTheirReadOutInTheirFontAndColour) {
  show_stopwatch();
  const struct {
    int type, font, color;
  } rows[] = {{343, 115, 0}, {344, 113, 45}, {345, 115, 0}, {346, 113, 45}};
  for (const auto& r : rows) {
    for (float size : {1.0f, 2.0f}) {
      SCOPED_TRACE(r.type);
      ASSERT_EQ(shown(r.type, size), "00:00");
      EXPECT_EQ(texts[0].charset, r.font);
      EXPECT_EQ(texts[0].color, r.color);
      EXPECT_FLOAT_EQ(texts[0].x, -15);  // the same whatever the size
      EXPECT_FLOAT_EQ(texts[0].y, 4 * size);
    }
  }
  EXPECT_EQ(shown(342), "");
  EXPECT_EQ(shown(347), "");
}

TEST_F(LegacyTimers, ReadOuts) {
  show_stopwatch();
  const struct {
    float t;
    const char* text;
  } rows[] = {{0, "00:00"}, {5, "00:05"}, {5.99f, "00:05"}, {465, "07:45"}, {3599.9f, "59:59"}, {3600, "60:00"},
              {NAN, "00:00"}};
  for (const auto& r : rows) {
    mnw.timr_time = r.t;
    EXPECT_EQ(shown(), r.text) << r.t;
  }
  // The local time, hours and minutes.
  mnw.timr_time = 0;
  click(-15);
  for (const auto& r : {std::pair<float, const char*>{9 * 3600 + 5 * 60, "09:05"}, {14 * 3600 + 5 * 60 + 59, "14:05"},
                        {0, "00:00"}}) {
    mnw.locl_time = r.first;
    EXPECT_EQ(shown(), r.second) << r.first;
  }
}

TEST_F(LegacyTimers, StopwatchButtonStartsStopsAndResetsOnlyWhileItIsShown) {
  show_stopwatch();
  click(15);
  EXPECT_EQ(mnw.timer_running, 1);
  mnw.timr_time = 65;  // the flight step ran it
  EXPECT_EQ(click(15), "01:05");
  EXPECT_EQ(mnw.timer_running, 0);
  EXPECT_EQ(click(15), "00:00");  // a click shows its effect in its own pass
  EXPECT_EQ(mnw.timr_time, 0);
  EXPECT_EQ(mnw.timer_running, 0);
  // Started again; while the local time shows, the stopwatch button does nothing.
  click(15);
  mnw.timr_time = 20;
  EXPECT_EQ(click(-15), "03:04");
  click(15);
  click(15);
  EXPECT_EQ(mnw.timer_running, 1);
  EXPECT_EQ(mnw.timr_time, 20);
  // One display choice for every face: the chronometer follows the timer.
  EXPECT_EQ(shown(346), "03:04");
  EXPECT_EQ(click(-15, 346), "00:20");
  EXPECT_EQ(shown(343), "00:20");
}

TEST_F(LegacyTimers, BusPowerNotTheAvionicsSwitch) {
  show_stopwatch();
  // A bus at 0.1 with the avionics on: blank and deaf to both buttons.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(click(15), "");
  EXPECT_EQ(click(-15), "");
  EXPECT_EQ(mnw.timer_running, 0);
  // The avionics off with bus power: it works.
  flt[0].ENGN_bat_volt[0] = 1;
  set.avionics = 0;
  EXPECT_EQ(shown(), "00:00");
  click(15);
  EXPECT_EQ(mnw.timer_running, 1);
}

}  // namespace
