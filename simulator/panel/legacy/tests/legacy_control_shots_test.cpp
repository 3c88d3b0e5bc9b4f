// The generated legacy designs' switches, levers, flaps, trims and lamps
// worked with presses and drags posted through the window's events, their
// panels drawn on the screen and measured. Pictures are kept when
// AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <vector>

#include "frame/hl_app.h"
#include "simulator/flight/world_step.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

std::vector<int> gear_sounds;

}  // namespace

extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { gear_sounds.push_back(slot); }

namespace {

// The mean brightness of the box of half-size r around slot point (x, y).
float mean_lum(const frame& f, float x, float y, int r) {
  long sum = 0, n = 0;
  for (int j = (int)y - r; j <= (int)y + r; j++)
    for (int i = (int)x - r; i <= (int)x + r; i++) sum += lum(f, i, j), n++;
  return (float)sum / (float)n;
}
// The mean of one colour channel there.
float mean_channel(const frame& f, float x, float y, int r, int ch) {
  long sum = 0, n = 0;
  for (int j = (int)y - r; j <= (int)y + r; j++)
    for (int i = (int)x - r; i <= (int)x + r; i++) sum += f[((std::size_t)j * W + i) * 3 + ch], n++;
  return (float)sum / (float)n;
}
// The pixels frames `a` and `b` differ in (by `by` or more of brightness)
// in the box x0..x1, y0..y1: how many, and the centroid height; NaN when
// none.
struct changed {
  int n;
  float y;
};
changed changed_in(const frame& a, const frame& b, int x0, int y0, int x1, int y1, int by = 40) {
  double sy = 0;
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++)
      if (std::abs(lum(b, x, y) - lum(a, x, y)) >= by) sy += y, n++;
  return {n, n ? (float)(sy / n) : NAN};
}

// The mouse pressed at screen point (x, y) (y up) and held: the press pass.
void press(float x, float y) {
  post_press(x, y);
  mnw.now_dragging = 1;  // as the pass's mouse state makes of the press
  mnw.delay_dragging = 0;
  draw();
  mnw.mouse_clicked = 0;
}
// The held mouse moved to (x, y): one pass drawn.
frame drag_to(float x, float y) {
  const int px = (int)std::lround(x), py = mnw.y_res_now - (int)std::lround(y);
  OS_post_mouse_move(px, py);
  OS_pump_events();
  mnw.mouse_clicked = 0;
  mnw.now_dragging = 1;
  return draw();
}
void release(float x, float y) {
  const int px = (int)std::lround(x), py = mnw.y_res_now - (int)std::lround(y);
  OS_post_mouse_button(false, false, px, py);
  OS_pump_events();
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  draw();
}

class LegacyControlShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.totl_time = 100.0f;
    mnw.prd_FM = 0.05f;
    gear_sounds.clear();
  }
};

TEST_F(LegacyControlShots, TheTrainersSwitchesLeversFlapsTrimAndLamps) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const frame on = draw();
  keep(on, "legacy_trainer_controls");

  // The battery switch: off and its lamp dark, then on again.
  const auto bat = slot_of(29);
  click(bat[0], bat[1]);
  EXPECT_EQ(set.battery, 0);
  const frame off = draw();
  EXPECT_LT(mean_lum(off, bat[0], bat[1], 8), mean_lum(on, bat[0], bat[1], 8) - 20);
  click(bat[0], bat[1]);
  EXPECT_EQ(set.battery, 1);
  EXPECT_NEAR(mean_lum(draw(), bat[0], bat[1], 8), mean_lum(on, bat[0], bat[1], 8), 2);

  // The throttle pressed on its handle at idle and moved 20 units up.
  const auto thro = slot_of(48);
  const float sdim = 76 * 0.8f * 0.5f - 5;  // 25.4, the half travel
  const float idle_y = thro[1] - sdim;
  flt[0].CONT_prop_mode[0] = 1;
  flt[0].CONT_thro_ref[0] = 0;
  const frame at_idle = draw();
  press(thro[0], idle_y);
  const float before = flt[0].CONT_thro_ref[0];
  drag_to(thro[0], idle_y + 20);
  EXPECT_NEAR(flt[0].CONT_thro_ref[0] - before, 20 / (2 * sdim) * veh[0].throt_max_FWD, 0.01f);
  const frame moved = draw();
  release(thro[0], idle_y + 20);
  keep(moved, "legacy_trainer_throttle");
  // The handle's bar left idle and stands 20 units up: what changed above
  // the middle of the two places is the bar at its new place (a dark bar
  // on the dark track: a smaller change counts).
  const int x0 = (int)thro[0] - 12, x1 = (int)thro[0] + 12;
  EXPECT_NEAR(changed_in(moved, at_idle, x0, (int)(idle_y + 10), x1, (int)(thro[1] + 40), 15).y, idle_y + 20, 2.5f);

  // The flap lever dragged down its travel: detents 0, 10, 20, 30 degrees.
  const auto lever = slot_of(62);
  const float half = 28 * 0.8f;
  flt[0].flap_rqst = 0;
  press(lever[0], lever[1] + half);
  drag_to(lever[0], lever[1] - half + 0.5f);
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 1.0f);
  drag_to(lever[0], lever[1] + half - 0.4f * 2 * half);
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 1.0f / 3);
  release(lever[0], lever[1] + half - 0.4f * 2 * half);
  keep(draw(), "legacy_trainer_flaps");

  // The trim wheel's upper box lowers the elevator trim by one click step.
  const auto wheel = slot_of(66);
  flt[0].elev_trim = 0;
  click(wheel[0], wheel[1] + 15 * 0.8f);
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.0005f * veh[0].elev_trim_speedrat);

  // The lamp test held: the flight loop lights every lamp meanwhile.
  const int lamps[] = {357, 358, 361, 359};
  std::fill(std::begin(set.ann_code), std::end(set.ann_code), 0);
  set.annunciator_test_timeout = 0;
  const frame dark = draw();
  const auto test = slot_of(368);
  press(test[0], test[1]);
  EXPECT_GT(set.annunciator_test_timeout, mnw.totl_time);
  SYSTEMS_annunciators();
  const frame lit = drag_to(test[0], test[1]);
  release(test[0], test[1]);
  keep(lit, "legacy_trainer_lamp_test");
  // The faces beneath already show the lamps' legends: the lit sprite
  // changes the lamp's picture.
  for (int type : lamps) {
    const auto p = slot_of(type);
    EXPECT_GT(changed_in(lit, dark, (int)p[0] - 20, (int)p[1] - 5, (int)p[0] + 20, (int)p[1] + 5).n, 20) << type;
  }
}

TEST_F(LegacyControlShots, TheAirlinersGearHandleAndLamps) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  flt[0].gear_handle = 0;
  for (int part = 67; part <= 69; part++) veh[0].gear_deploy[part] = 0;
  const auto handle = slot_of(21);
  click(handle[0], handle[1]);
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_EQ(gear_sounds, std::vector<int>{38});

  for (int part = 67; part <= 69; part++) veh[0].gear_deploy[part] = 0.5f;
  const frame transit = draw();
  for (int part = 67; part <= 69; part++) veh[0].gear_deploy[part] = 1.0f;
  const frame down = draw();
  keep(down, "legacy_airliner_gear_down");
  for (int k = 0; k < 3; k++) {
    const auto p = slot_of(23, k);
    // Red in transit, green once down and locked.
    EXPECT_GT(mean_channel(transit, p[0], p[1], 2, 0), mean_channel(transit, p[0], p[1], 2, 1) + 40) << k;
    EXPECT_GT(mean_channel(down, p[0], p[1], 2, 1), mean_channel(down, p[0], p[1], 2, 0) + 40) << k;
  }
}

}  // namespace
