// One pass of the event procedure: interval flags, the frame-period
// governor, the mouse state from real queued events, keys, and the end of
// the loop when the window is closed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/hl_mnw.h"
#include "frame/tests/frame_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

using frame_support::pass_at;
using frame_support::start_frame;

namespace {

// Which flags fired in the last pass, as a string of 9 digits (puff01 first).
std::string fired() {
  const int f[9] = {mnw.puff01, mnw.puff02, mnw.puff05, mnw.puff1, mnw.puff2,
                    mnw.puff5,  mnw.puff10, mnw.puff20, mnw.puff40};
  std::string s;
  for (int v : f) s += v ? '1' : '0';
  return s;
}

TEST(IntervalFlags, FireOnceInThePassAfterTheirInterval) {
  start_frame();
  pass_at(0.0f);  // first full pass: the clock starts here
  EXPECT_EQ(mnw.real_time, 0.0f);
  EXPECT_EQ(fired(), "000000000");

  // The flags see the previous pass's clock: 0.03 is past 0.025, so the
  // 40-a-second flag fires in the pass after the one at 0.03.
  pass_at(0.02f);
  EXPECT_EQ(fired(), "000000000");
  pass_at(0.03f);
  EXPECT_EQ(fired(), "000000000");
  pass_at(0.031f);
  EXPECT_EQ(fired(), "000000001");
  pass_at(0.032f);  // not again before another 0.025 s
  EXPECT_EQ(fired(), "000000000");

  // A stall of 3 s: every flag of 2 s and shorter fires once, then not again.
  pass_at(3.1f);
  EXPECT_EQ(fired(), "000000000");  // sees the clock of the pass before the stall
  pass_at(3.11f);
  EXPECT_EQ(fired(), "001111111");
  pass_at(3.12f);
  EXPECT_EQ(fired(), "000000000");

  // The 5 s flag fires once more than 5 s have passed since the start.
  pass_at(5.0f);
  pass_at(5.01f);
  EXPECT_EQ(mnw.puff02, 0);
  pass_at(5.02f);
  EXPECT_EQ(mnw.puff02, 1);
}

TEST(Governor, FortyMillisecondPassesRaiseThePeriodTowardForty) {
  start_frame();
  pass_at(0.0f);
  // The very first main-view pass adjusts on no elapsed time: ratio 0.5.
  const float first = 0.02f * std::pow(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(mnw.prd_FM, first);
  EXPECT_FLOAT_EQ(mnw.rt_rat_FM, 0.5f);

  const float step = std::pow(1.5f, 0.25f);
  float expect = first;
  float prev = mnw.prd_FM;
  int raised_by_step = 0;
  for (int n = 1; n <= 400; n++) {
    pass_at(0.04f * n);
    if (n % 10 != 0) {
      EXPECT_EQ(mnw.prd_FM, prev) << "pass " << n;  // only every tenth pass adjusts
      continue;
    }
    if (mnw.rt_rat_FM >= 1.5f) {
      expect *= step;
      EXPECT_NEAR(mnw.prd_FM, expect, 1e-6f) << "pass " << n;
      raised_by_step++;
    }
    EXPECT_GT(mnw.prd_FM, prev - 1e-7f);
    EXPECT_LE(mnw.prd_FM, 0.04f + 1e-6f);
    expect = mnw.prd_FM;
    prev = mnw.prd_FM;
  }
  EXPECT_GE(raised_by_step, 3);
  EXPECT_NEAR(mnw.prd_FM, 0.04f, 0.0004f);
}

TEST(Governor, SlowPassesStopAtTheLongestPeriod) {
  start_frame();
  for (int n = 0; n <= 200; n++) pass_at(0.2f * n);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.08f);
}

TEST(Governor, WindowPassesGovernTheWindowPeriodOnly) {
  start_frame();
  pass_at(0.0f);
  const float fm = mnw.prd_FM;
  mnw.top_win = 5;
  for (int n = 1; n <= 50; n++) pass_at(0.04f * n);
  EXPECT_EQ(mnw.prd_FM, fm);
  EXPECT_GT(mnw.prd_UI, 0.02f);
  // Back in the main view the time spent in the window is not counted.
  mnw.top_win = 0;
  pass_at(2.04f);
  EXPECT_FLOAT_EQ(mnw.prd_FM, fm);  // cntr_FM stood at 1: no adjustment
}

TEST(Pass, OnlyPumpsUntilTheFirstPaint) {
  start_frame();
  MNW_reset_pass_state();  // forget the paint
  pass_at(5.0f);
  EXPECT_EQ(frame_support::updates, 0);
  EXPECT_EQ(mnw.real_time, 0.0f);
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  pass_at(6.0f);
  EXPECT_EQ(frame_support::updates, 1);
  EXPECT_EQ(mnw.real_time, 0.0f);
  EXPECT_EQ(mnw.first_miss_cycle, 0);
}

TEST(Pass, ModalFrameWindowsSkipTheUpdate) {
  start_frame();
  pass_at(0.0f);
  for (int w : {996, 997, 998, 999}) {
    mnw.top_win = w;
    mnw.first_miss_cycle = 1;
    pass_at(1.0f);
    EXPECT_EQ(frame_support::updates, 1) << w;
    EXPECT_EQ(mnw.first_miss_cycle, 1) << w;
  }
  mnw.top_win = 5;
  pass_at(1.1f);
  EXPECT_EQ(frame_support::updates, 2);
}

TEST(Pass, PulseSwingsColoursSeventyOneToSeventyFour) {
  start_frame();
  pass_at(0.0f);
  pass_at(0.1f);
  const float p = 0.7f + 0.3f * std::sin(1.5f);
  EXPECT_FLOAT_EQ(mnw.pulse_alpha, p);
  EXPECT_FLOAT_EQ(col_rgb[72][0], p);
  EXPECT_FLOAT_EQ(col_rgb[72][1], 0.2f * p);
  EXPECT_FLOAT_EQ(col_rgb[74][1], p);
}

TEST(Mouse, PressAndReleaseInOnePassLeaveNoDrag) {
  start_frame();
  pass_at(0.0f);
  OS_post_mouse_button(false, true, 100, 100);
  OS_post_mouse_button(false, false, 100, 100);
  pass_at(0.5f);
  EXPECT_EQ(mnw.mouse_clicked, 1);
  EXPECT_EQ(mnw.mouse_lifted, 1);
  EXPECT_EQ(mnw.now_dragging, 0);
  pass_at(0.6f);  // both are pass events: gone in the next pass
  EXPECT_EQ(mnw.mouse_clicked, 0);
  EXPECT_EQ(mnw.mouse_lifted, 0);
}

TEST(Mouse, DoubleClickWithinAQuarterSecond) {
  struct {
    float gap;
    int double_click;
  } cases[] = {{0.2f, 1}, {0.3f, 0}};
  for (const auto& c : cases) {
    start_frame();
    pass_at(0.0f);
    OS_post_mouse_button(true, true, 10, 10);  // the right button acts like the left
    pass_at(1.0f);
    EXPECT_EQ(mnw.mouse_double_clicked, 0);
    OS_post_mouse_button(true, false, 10, 10);
    pass_at(1.05f);
    OS_post_mouse_button(true, true, 10, 10);
    pass_at(1.0f + c.gap);
    EXPECT_EQ(mnw.mouse_double_clicked, c.double_click) << "gap " << c.gap;
  }
}

TEST(Mouse, HoldingTheButtonDelaysDragging) {
  start_frame();
  pass_at(0.0f);
  OS_post_mouse_button(false, true, 10, 10);
  pass_at(1.0f);
  EXPECT_EQ(mnw.now_dragging, 1);
  pass_at(1.25f);
  EXPECT_EQ(mnw.delay_dragging, 0);
  pass_at(1.26f);
  EXPECT_EQ(mnw.delay_dragging, 1);
  pass_at(2.0f);
  EXPECT_EQ(mnw.delay_dragging, 1);
  OS_post_mouse_button(false, false, 10, 10);
  pass_at(2.1f);
  EXPECT_EQ(mnw.now_dragging, 0);
  EXPECT_EQ(mnw.delay_dragging, 0);
}

TEST(Mouse, WheelAddsWholeNotches) {
  start_frame();
  pass_at(0.0f);
  OS_post_mouse_wheel(2);
  OS_post_mouse_wheel(-1);
  pass_at(0.1f);
  EXPECT_EQ(mnw.mouse_wheel, 1);
  // Deltas as a fine-grained wheel sends them: less than a notch adds nothing.
  struct {
    int delta, add;
  } cases[] = {{60, 0}, {-119, 0}, {-240, -2}, {360, 3}};
  for (const auto& c : cases) {
    int before = mnw.mouse_wheel;
    os_event ev;
    ev.type = OS_EV_MOUSEWHEEL;
    ev.wheel = c.delta;
    IBM_handlewin(ev);
    EXPECT_EQ(mnw.mouse_wheel - before, c.add) << c.delta;
  }
}

TEST(Mouse, PositionIsInVirtualUnitsUpward) {
  start_frame(1280, 1024);  // scale 1.25, 51.2 spare units at the top
  pass_at(0.0f);
  OS_post_mouse_move(640, 1024);
  pass_at(0.1f);
  EXPECT_FLOAT_EQ(mnw.mx, 512.0f);
  EXPECT_FLOAT_EQ(mnw.my, 0.0f);
  OS_post_mouse_move(0, 0);
  pass_at(0.2f);
  EXPECT_FLOAT_EQ(mnw.mx, 0.0f);
  EXPECT_FLOAT_EQ(mnw.my, 819.2f);
  EXPECT_FLOAT_EQ(mnw.m_move_time, 0.2f);
}

TEST(Mouse, RestingMouseHidesTheCursorAfterTenSeconds) {
  start_frame();
  pass_at(0.0f);
  OS_post_mouse_move(10, 10);
  pass_at(1.0f);
  mnw.cursor_type = 0;
  pass_at(11.0f);
  EXPECT_EQ(mnw.cursor_type, 0);
  pass_at(11.01f);
  EXPECT_EQ(mnw.cursor_type, 1);
  OS_post_mouse_move(11, 10);
  pass_at(11.02f);
  EXPECT_EQ(mnw.cursor_type, 0);
}

TEST(Keys, ReachTheProgramWithKindAndCode) {
  struct {
    int vkey;
    bool shift, ctrl;
    int kind, code;
  } cases[] = {
      {'A', false, false, 0, 'a'},   {'A', true, false, 0, 'A'},
      {'A', false, true, 3, 'a'},    {'1', true, false, 0, '!'},
      {0xBD, false, false, 0, '-'},  {0xBD, true, false, 0, '_'},
      {0x26, true, false, 1, 50000}, {0x25, false, false, 1, 0x7B00},
      {0x72, true, false, 4, 64},    {0x70, false, false, 4, 50},
      {0x2D, false, false, 4, 59},   {0x09, false, false, 1, 0x3000},
      {0x2E, false, false, 0, '.'},  {0x61, false, false, 1, 0x5300},
  };
  for (const auto& c : cases) {
    start_frame();
    pass_at(0.0f);
    ASSERT_TRUE(OS_post_key(c.vkey, true, c.shift, c.ctrl)) << c.vkey;
    OS_post_key(c.vkey, false, c.shift, c.ctrl);
    pass_at(0.1f);
    ASSERT_EQ(frame_support::keys.size(), 1u) << c.vkey;
    EXPECT_EQ(frame_support::keys[0].first, c.kind) << c.vkey;
    EXPECT_EQ(frame_support::keys[0].second, c.code) << c.vkey;
    EXPECT_EQ(mnw.key_hit, 1);
    EXPECT_EQ(mnw.any_key_is_down, 0);
  }
}

TEST(Keys, TypedTextAndTextFields) {
  start_frame();
  pass_at(0.0f);
  std::memset(g_cs_input, 0, sizeof g_cs_input);
  for (int vk : {(int)'H', (int)'I', 0x08, (int)'O'}) OS_post_key(vk, true, false, false);
  pass_at(0.1f);
  EXPECT_STREQ((const char*)g_cs_input, "ho");
  // With a text field active the program hears only function keys; '-' ends the entry.
  frame_support::keys.clear();
  mnw.entry_field = 3;
  OS_post_key('X', true, false, false);
  OS_post_key(0x70, true, false, false);
  OS_post_key(0xBD, true, false, false);
  pass_at(0.2f);
  ASSERT_EQ(frame_support::keys.size(), 2u);
  EXPECT_EQ(frame_support::keys[0], std::make_pair(4, 50));
  EXPECT_EQ(frame_support::keys[1], std::make_pair(0, (int)'-'));
  EXPECT_EQ(mnw.entry_field, -1);
  EXPECT_STREQ((const char*)g_cs_input, "hox");
  OS_post_key(0x0D, true, false, false);
  pass_at(0.3f);
  EXPECT_EQ(return_hit, 1);
}

TEST(Window, ClosingItEndsTheLoop) {
  start_frame();
  pass_at(0.0f);
  mnw.top_win = 5;
  EXPECT_EQ(g_done, 0);
  OS_post_quit();
  pass_at(0.1f);
  EXPECT_EQ(g_done, 1);
  EXPECT_EQ(mnw.top_win, 0);
}

// A test run that asks for N passes gets N drawn frames: the close it posts
// after the last is answered without drawing another.
TEST(Window, TheTestModeEndsAfterItsPassesWithoutAnotherFrame) {
  static int closes;
  closes = 0;
  setenv("AVIORA_TEST_PASSES", "2", 1);
  start_frame();
  MNW_set_close_hook([] {
    closes++;
    g_done = 1;
  });
  for (int n = 0; n < 5 && !g_done; n++) {
    frame_support::now = 0.02f * (float)n;
    MACIBM_run_pass();
  }
  MNW_set_close_hook(nullptr);
  unsetenv("AVIORA_TEST_PASSES");
  EXPECT_EQ(frame_support::updates, 2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(g_done, 1);
}

}  // namespace
