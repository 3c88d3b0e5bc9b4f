// The default aircraft's panels on the screen, worked with the mouse: a
// click is posted at a control through the window's event queue, the panel
// walk draws and acts on it, and the picture shows the result. The
// trainer's flap handle and trim wheel, the airliner's heading engage button.
// Pictures are saved when AVIORA_SHOT_DIR names a folder.
#include "frame/hl_mnw.h"
#include "platform/linux/os.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

// A frame drawn in the pass that takes a click posted at panel point (x, y):
// the button goes down through the window's event queue and the frame's
// event handler, the pass holds it as the frame's mouse state does, and it
// is let go before the next frame.
frame draw_clicked(float x, float y) {
  drawkit_support::fresh_frame();
  mnw.menu_up = -1;
  mnw.win_x = mnw.win_y = 0;
  OS_set_window_proc(IBM_handlewin);
  OS_post_mouse_button(false, true, (int)std::lround(x), H - (int)std::lround(y));
  OS_pump_events();
  EXPECT_EQ(mnw.mouse_clicked, 1);
  mnw.now_dragging = mnw.mouse_clicked;
  mnw.delay_dragging = 0;
  OGL_plot_background();
  APPLICATION_update_panel();
  const frame f = drawkit_support::block(0, 0, W, H);
  OS_post_mouse_button(false, false, (int)std::lround(x), H - (int)std::lround(y));
  OS_pump_events();
  mnw.mouse_clicked = mnw.now_dragging = mnw.mouse_lifted = 0;
  return f;
}
// A frame with the pointer far from every control.
frame draw_idle() {
  drawkit_support::fresh_frame();
  mnw.mx = mnw.my = -1000;
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  OGL_plot_background();
  APPLICATION_update_panel();
  return drawkit_support::block(0, 0, W, H);
}

// Pixels of a box (centre, half-sizes) that differ between two frames.
int changed(const frame& a, const frame& b, float cx, float cy, int hw, int hh) {
  int n = 0;
  for (int y = (int)cy - hh; y <= (int)cy + hh; y++)
    for (int x = (int)cx - hw; x <= (int)cx + hw; x++)
      if (std::abs(lum(a, x, y) - lum(b, x, y)) > 30) n++;
  return n;
}
// The mean height of the pixels frame a has brighter than frame b in a box.
float gained_height(const frame& a, const frame& b, float cx, float cy, int hw, int hh) {
  double sum = 0;
  int n = 0;
  for (int y = (int)cy - hh; y <= (int)cy + hh; y++)
    for (int x = (int)cx - hw; x <= (int)cx + hw; x++)
      if (lum(a, x, y) - lum(b, x, y) > 40) {
        sum += y;
        n++;
      }
  return n ? (float)(sum / n) : NAN;
}
float mean_lum(const frame& f, float cx, float cy, int hw, int hh) {
  double sum = 0;
  int n = 0;
  for (int y = (int)cy - hh; y <= (int)cy + hh; y++)
    for (int x = (int)cx - hw; x <= (int)cx + hw; x++, n++) sum += lum(f, x, y);
  return (float)(sum / n);
}

TEST(ControlsShots, TheTrainersFlapHandleAndTrimWheel) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  mnw.prd_FM = 0.02f;
  mnw.totl_time = 10;
  const frame up = draw_idle();

  // Pressed at 0.3 of the flap lever's travel down (size 0.8): the request
  // snaps to the nearest detent, 10 of 0, 10, 20 and 30 degrees, and the
  // handle stands lower.
  const auto lever = slot_of(62);
  const float y1 = cus_dat_1[62], y2 = cus_dat_2[62];
  const float press_y = lever[1] + 0.8f * (y2 + 0.3f * (y1 - y2));
  draw_clicked(lever[0], press_y);
  EXPECT_NEAR(flt[0].flap_rqst, 1.0f / 3.0f, 1e-5f);
  const frame down = draw_idle();
  keep(down, "trainer_flaps_10");
  const float was = gained_height(up, down, lever[0], lever[1], 12, 40);
  const float now = gained_height(down, up, lever[0], lever[1], 12, 40);
  EXPECT_LT(now, was - 10) << was << " " << now;

  // A click on the lower half of the trim wheel trims nose up by one small
  // step and turns the wheel.
  const auto wheel = slot_of(66);
  ASSERT_GT(veh[0].elev_trim_speedrat, 0.0f);
  const float trim = flt[0].elev_trim;
  const frame before = draw_idle();
  mnw.totl_time += 1;
  draw_clicked(wheel[0], wheel[1] - 0.8f * 15);
  EXPECT_NEAR(flt[0].elev_trim - trim, 0.0005f * veh[0].elev_trim_speedrat, 1e-7f);
  mnw.totl_time += 1;
  const frame turned = draw_idle();
  keep(turned, "trainer_trim_clicked");
  EXPECT_GT(changed(turned, before, wheel[0], wheel[1], 8, 27), 20);
  // Clicked nowhere near, nothing turns.
  EXPECT_EQ(changed(draw_idle(), turned, wheel[0], wheel[1], 8, 27), 0);
}

TEST(ControlsShots, TheAirlinersHeadingEngageButton) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  nav.mode_hdng = 9;
  nav.auto_test_timeout = -999;
  mnw.totl_time = 10;
  const auto hdg = slot_of(247);
  const frame off = draw_idle();
  // The press runs the heading mode's command and the button lights in the same frame.
  const frame pressed = draw_clicked(hdg[0], hdg[1]);
  EXPECT_EQ(nav.mode_hdng, 11);
  keep(pressed, "airliner_hdg_engaged");
  EXPECT_GT(mean_lum(pressed, hdg[0], hdg[1], 10, 6), mean_lum(off, hdg[0], hdg[1], 10, 6) + 60);
  // Pressed again: off, and dark again.
  const frame again = draw_clicked(hdg[0], hdg[1]);
  EXPECT_EQ(nav.mode_hdng, 9);
  EXPECT_EQ(changed(again, off, hdg[0], hdg[1], 12, 8), 0);
  // Without avionics the button still works, but shows no frame.
  set.avionics = 0;
  draw_clicked(hdg[0], hdg[1]);
  EXPECT_EQ(nav.mode_hdng, 11);
  set.avionics = 1;
}

}  // namespace
