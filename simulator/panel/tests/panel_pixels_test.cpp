// The panel on the screen: the default panel with a tail-number plate, the
// hour-meter drum and an instrument-brightness knob from images the test
// makes in an aircraft's folder, drawn by the walk and clicked through the
// window's event queue.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/hl_run.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/aircraft/acf_panel.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {

using panel_fixture::image;
using rgb = std::array<int, 3>;

bool near(const rgb& a, const rgb& b, int tol = 16) {
  for (int k = 0; k < 3; k++)
    if (std::abs(a[(size_t)k] - b[(size_t)k]) > tol) return false;
  return true;
}

std::string str(const rgb& c) {
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// The font's cell colour for column c: red steps with the column.
rgb font_colour(int c) { return {c * 4, 200, 60}; }

TEST(PanelPixels, InstrumentsOverTheDefaultPanelAndAKnobClick) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  const std::string program = std::filesystem::current_path().string() + "/";
  // The aircraft's folder lies in the program's, as aircraft folders do.
  const std::string cockpit = program + "Aircraft/Panel Test/cockpit/";

  // Text font: 53 cells of 8 texels, one row of 12, each cell its colour.
  image(cockpit + "supplement/tailnum-4.png", 53 * 8, 12, [](int x, int) {
    const rgb c = font_colour(x / 8);
    return std::array<int, 4>{c[0], c[1], c[2], 255};
  });
  // The hour meter: a green digit strip and a dark red mask with a clear window.
  image(cockpit + "supplement/hobbs-1.png", 48, 168, [](int, int) { return std::array<int, 4>{0, 220, 0, 255}; });
  image(cockpit + "supplement/hobbs-3.png", 64, 30, [](int x, int y) {
    const bool window = x >= 9 && x < 55 && y >= 9 && y < 21;
    return window ? std::array<int, 4>{0, 0, 0, 0} : std::array<int, 4>{150, 0, 0, 255};
  });
  // The knob's static image, blended into the panel: a blue disc's square.
  image(cockpit + "rheostats/rhe_instrument_brt_GA.png", 20, 20, [](int, int) {
    return std::array<int, 4>{30, 30, 230, 255};
  });

  app_path = program;
  bmp_path = program + "Resources:bitmaps:";
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strncpy(veh[0].path, (program + "Aircraft:Panel Test:plane.acf").c_str(), sizeof veh[0].path - 1);
  std::strncpy(veh[0].tailnum, "N1", sizeof veh[0].tailnum - 1);
  veh[0].cockpit_type = 0;
  veh[0].old_cus_layers = 0;
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  const struct {
    int type;
    float x, y;
  } slots[3] = {{0, 150, 120}, {354, 400, 120}, {500, 700, 120}};
  for (int n = 0; n < 3; n++) {
    veh[0].ins_type[n] = slots[n].type;
    veh[0].ins_x[n] = slots[n].x;
    veh[0].ins_y[n] = slots[n].y;
    veh[0].ins_size[n] = 1.0f;
  }
  mnw.look_up = 0;
  mnw.top_win = 0;
  ren.ins_brt = 0.5f;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  load_panel_images();
  MACIBM_update_back_texes();

  drawkit_support::fresh_frame();
  OGL_plot_background();
  APPLICATION_update_panel();

  // The face below the glare shield, the clear windscreen above it.
  const rgb face = drawkit_support::pixel(900, 60);
  EXPECT_TRUE(face[0] >= 80 && face[0] <= 140 && face[0] == face[1] && face[1] == face[2]) << str(face);
  EXPECT_TRUE(near(drawkit_support::pixel(900, 600), {0, 0, 0}, 2));
  // The tail number's glyphs from their font columns, left to right from
  // the plate's origin (-18, -7).
  EXPECT_TRUE(near(drawkit_support::pixel(150 - 18 + 4, 120 - 7 + 6), font_colour(text_column('N'))))
      << str(drawkit_support::pixel(150 - 18 + 4, 120 - 7 + 6));
  EXPECT_TRUE(near(drawkit_support::pixel(150 - 18 + 12, 120 - 7 + 6), font_colour(text_column('1'))));
  // The drum's windows in the mask's clear window, the mask around them.
  EXPECT_TRUE(near(drawkit_support::pixel(400, 120), {0, 220, 0})) << str(drawkit_support::pixel(400, 120));
  EXPECT_TRUE(near(drawkit_support::pixel(400, 120 + 12), {150, 0, 0})) << str(drawkit_support::pixel(400, 132));
  // The knob's art in the panel.
  EXPECT_TRUE(near(drawkit_support::pixel(700, 120), {30, 30, 230})) << str(drawkit_support::pixel(700, 120));

  // A click on the knob's increasing half, through the window's events.
  OS_set_window_proc(IBM_handlewin);
  OS_pump_events();
  mnw.mouse_clicked = 0;
  OS_post_mouse_move(705, mnw.y_res_now - 125);
  OS_post_mouse_button(false, true, 705, mnw.y_res_now - 125);
  OS_pump_events();
  ASSERT_EQ(mnw.mouse_clicked, 1);
  APPLICATION_update_panel();
  EXPECT_NEAR(ren.ins_brt, 0.6f, 1e-5);
  OS_post_mouse_button(false, false, 705, mnw.y_res_now - 125);
  OS_pump_events();
  mnw.mouse_clicked = 0;
}

}  // namespace
