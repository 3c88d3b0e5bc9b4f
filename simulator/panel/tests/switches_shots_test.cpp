// The default aircraft's switches on the screen, clicked through the
// window's own mouse events: the trainer's battery switch, the airliner's
// gear handle and its flashing master caution. Pictures are saved when
// AVIORA_SHOT_DIR names a folder.
#include <cmath>

#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

// A press posted at panel point p (y up) and a pass of the panel while the
// button is down; the button is let go after.
frame click_and_draw(std::array<float, 2> p) {
  mnw.menu_up = -1;
  return click(p[0], p[1]);
}

// The mean brightness of the box of half-size (hw, hh) about (cx, cy).
float mean_lum(const frame& f, float cx, float cy, float hw, float hh) {
  float sum = 0;
  int n = 0;
  for (int y = (int)(cy - hh); y <= (int)(cy + hh); y++)
    for (int x = (int)(cx - hw); x <= (int)(cx + hw); x++, n++) sum += (float)lum(f, x, y);
  return sum / (float)n;
}

// How much redder than blue the box is on average: an amber lamp lit
// against the grey of a dark one.
float mean_warmth(const frame& f, float cx, float cy, float hw, float hh) {
  float sum = 0;
  int n = 0;
  for (int y = (int)(cy - hh); y <= (int)(cy + hh); y++)
    for (int x = (int)(cx - hw); x <= (int)(cx + hw); x++, n++) {
      const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
      sum += (float)p[0] - (float)p[2];
    }
  return sum / (float)n;
}

TEST(SwitchShots, TheTrainersBatterySwitchGoesOffAndOnWithClicks) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  const auto bat = slot_of(29);
  const frame on = draw();
  const frame off = click_and_draw(bat);
  keep(off, "switches_trainer_battery_off");
  EXPECT_EQ(set.battery, 0);
  // The bat handle's tip: 12 units above the collar when on, below when off.
  EXPECT_GT(mean_lum(on, bat[0], bat[1] + 12, 2, 2), mean_lum(off, bat[0], bat[1] + 12, 2, 2) + 60);
  EXPECT_GT(mean_lum(off, bat[0], bat[1] - 12, 2, 2), mean_lum(on, bat[0], bat[1] - 12, 2, 2) + 60);
  click_and_draw(bat);
  EXPECT_EQ(set.battery, 1);
}

TEST(SwitchShots, TheAirlinersGearHandleAndMasterCaution) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  ASSERT_EQ(veh[0].gear_retract, 1);
  mnw.totl_time = 0.7f;  // the caution's dark half-period
  const auto gear = slot_of(21);
  // The panel lays its switches out at 0.7; the handle's knob throws 30 units.
  const float s = 0.7f, throw_px = 30.0f * s;
  const frame up = draw();
  const frame down = click_and_draw(gear);
  keep(down, "switches_airliner_gear_down");
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_GT(mean_lum(up, gear[0], gear[1] + throw_px, 2, 2), mean_lum(down, gear[0], gear[1] + throw_px, 2, 2) + 60);
  EXPECT_GT(mean_lum(down, gear[0], gear[1] - throw_px, 2, 2), mean_lum(up, gear[0], gear[1] - throw_px, 2, 2) + 60);

  // The master caution flashes while its condition is present and armed:
  // 0.4 s lit, 0.4 s dark, in step with the clock.
  const auto caution = slot_of(355);
  set.ann_code[0] = 1;
  set.master_caution_working = 1;
  float level[4];
  const float times[4] = {0.5f, 0.7f, 0.9f, 1.0f};
  for (int k = 0; k < 4; k++) {
    mnw.totl_time = times[k];
    const frame f = draw();
    if (k == 0) keep(f, "switches_airliner_caution_lit");
    level[k] = mean_warmth(f, caution[0], caution[1], 12 * s, 4 * s);
  }
  EXPECT_GT(level[0], level[1] + 40);
  EXPECT_GT(level[3], level[2] + 40);
  EXPECT_NEAR(level[0], level[3], 2);
  EXPECT_NEAR(level[1], level[2], 2);
  // A click cancels it; the flight loop then drops its code.
  mnw.totl_time = 0.5f;
  click_and_draw(caution);
  EXPECT_EQ(set.master_caution_working, 0);
  set.ann_code[0] = set.master_caution_working;
  const frame cancelled = draw();
  keep(cancelled, "switches_airliner_caution_cancelled");
  EXPECT_NEAR(mean_warmth(cancelled, caution[0], caution[1], 12 * s, 4 * s), level[1], 2);
}

}  // namespace
