// Needle gauges on the screen: a fixture panel of engine gauges, an
// airspeed dial and an EPR tape drawn by the panel walk from images the
// test makes, with the scale radii of the generated calibration files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/aircraft/acf_panel.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace {

using panel_fixture::image;
using rgb = std::array<int, 3>;

bool near(const rgb& a, const rgb& b, int tol = 24) {
  for (int k = 0; k < 3; k++)
    if (std::abs(a[(size_t)k] - b[(size_t)k]) > tol) return false;
  return true;
}

std::string str(const rgb& c) {
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// The pixel at distance r from (x, y) in direction deg (clockwise from up).
rgb at(float x, float y, float deg, float r) {
  const float a = deg * (float)M_PI / 180.0f;
  return drawkit_support::pixel((int)std::lround(x + r * std::sin(a)), (int)std::lround(y + r * std::cos(a)));
}

void reset_aircraft() {
  panel_fixture::powered_aircraft();
  veh[0].asi_is_kts = 1;
  ren.view_bmp_avail[0] = 0;
  nav.mode_ecam = 0;
}

TEST(NeedlePanel, NeedlesArcsTicksAndTapeOnTheScreen) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  const std::string program = std::filesystem::current_path().string() + "/";
  const std::string cockpit = program + "Aircraft/Needle Test/cockpit/";
  using px = std::array<int, 4>;
  const rgb rpm_colour = {230, 60, 60}, asi_colour = {60, 230, 60}, n1_colour = {60, 90, 240},
            bar_colour = {230, 220, 40};
  // Needles: flat strips 4 texels wide and 60 high, turned about their middle.
  auto strip = [&](const std::string& file, int frames, rgb c) {
    image(file, 4 * frames, 60, [c](int, int) { return px{c[0], c[1], c[2], 255}; });
  };
  strip(cockpit + "engine/engine round/engine_RPM_prop-2.png", 1, rpm_colour);
  strip(cockpit + "engine/engine round/engine_N1-2.png", 1, n1_colour);
  strip(cockpit + "standard six/airspeed/asi_adap_GA-2.png", 3, asi_colour);
  image(cockpit + "engine/engine tapes/tape_EPR-1.png", 20, 84,
        [&](int, int) { return px{bar_colour[0], bar_colour[1], bar_colour[2], 255}; });
  // A digit font whose every column and row has its own colour: the glyph
  // a small block in its cell, the tick mark the cell's left two columns.
  auto font = [](const std::string& file) {
    image(file, 16 * 8, 8 * 12, [](int x, int y) {
      const int col = x / 8, row = y / 12, cx = x % 8, cy = y % 12;
      const bool ink = col == NUM_tick ? cx < 2 : (cx >= 2 && cx < 6 && cy >= 3 && cy < 9);
      return ink ? px{160, 40 + col * 12, 40 + row * 25, 255} : px{0, 0, 0, 0};
    });
  };
  font(cockpit + "engine/engine round/engine_RPM_prop-4.png");
  font(cockpit + "engine/engine round/engine_N1-4.png");
  font(cockpit + "standard six/airspeed/asi_adap_GA-4.png");
  font(cockpit + "engine/engine tapes/tape_EPR-4.png");

  app_path = program;
  bmp_path = program + "Resources:bitmaps:";
  reset_aircraft();
  std::strncpy(veh[0].path, (program + "Aircraft:Needle Test:plane.acf").c_str(), sizeof veh[0].path - 1);
  veh[0].num_engines = 2;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 2;
  veh[0].RSC_redline_PROP = 2500 * con.rpmtorsc;
  veh[0].RSC_mingreen_PROP = 1800 * con.rpmtorsc;
  veh[0].RSC_maxgreen_PROP = 2400 * con.rpmtorsc;
  veh[0].Vso_kts = 50;
  veh[0].Vs_kts = 60;
  veh[0].Vfe_kts = 100;
  veh[0].Vno_kts = 140;
  veh[0].Vne_kts = 160;
  veh[0].EPR_max = 1.62f;
  flt[0].POINT_tac_rad[0] = 2000 * con.rpmtorsc;
  flt[0].v_ind_kts = 105;
  flt[0].ENGN_N1_[0] = 40;
  flt[0].ENGN_N1_[1] = 90;
  flt[0].ENGN_EPR[0] = 1.35f;
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  struct slot {
    int type;
    float x, y;
  };
  const slot slots[5] = {{294, 150, 200}, {80, 400, 200}, {295, 650, 200}, {295, 850, 200}, {311, 150, 450}};
  for (int n = 0; n < 5; n++) {
    veh[0].ins_type[n] = slots[n].type;
    veh[0].ins_x[n] = slots[n].x;
    veh[0].ins_y[n] = slots[n].y;
    veh[0].ins_size[n] = 1.0f;
  }
  mnw.look_up = 0;
  mnw.top_win = 0;
  load_panel_images();
  init_tapes_specs();
  MACIBM_update_back_texes();
  drawkit_support::fresh_frame();
  OGL_plot_background();
  APPLICATION_update_panel();

  if (const char* shot = std::getenv("AVIORA_NEEDLE_PANEL_PNG")) {
    std::vector<unsigned char> rgb3 = drawkit_support::block(0, 0, 1024, 768), rgba;
    for (int row = 767; row >= 0; row--)
      for (int x = 0; x < 1024; x++) {
        const unsigned char* p = &rgb3[((size_t)row * 1024 + x) * 3];
        rgba.insert(rgba.end(), {p[0], p[1], p[2], 255});
      }
    testkit::write_rgba_png(shot, 1024, 768, rgba.data(), 1.0 / 2.2);
  }

  // Each needle along its law's angle from its pivot, not 10 degrees aside:
  // RPM 2000 of 0..3000, airspeed 105 of 30..180 over 330 degrees, N1 40
  // and 90 on the first and second engine.
  struct needle {
    float x, y, deg;
    rgb colour;
  };
  const needle needles[] = {
      {150, 200, 45, rpm_colour}, {400, 200, 165, asi_colour}, {650, 200, -27, n1_colour}, {850, 200, 108, n1_colour}};
  for (const needle& n : needles) {
    for (float r : {22.0f, 28.0f}) {
      const rgb on = at(n.x, n.y, n.deg, r);
      EXPECT_TRUE(near(on, n.colour)) << n.x << " at " << n.deg << ", r " << r << ": " << str(on);
      for (float off : {-10.0f, 10.0f}) {
        const rgb c = at(n.x, n.y, n.deg + off, r);
        EXPECT_FALSE(near(c, n.colour)) << n.x << " at " << n.deg + off << ", r " << r << ": " << str(c);
      }
    }
  }
  // The RPM gauge's green arc (1800..2400 RPM) just inside its ticks.
  const rgb arc = at(150, 200, -135 + 2100.0f / 3000 * 270, cus_dat_3[294] - 1);
  EXPECT_GT(arc[1], arc[0] + 40) << str(arc);
  // The tick glyph at the RPM dial's bottom end: its ink lies along the
  // glyph's left edge, which stands on the tick radius turned with the tick.
  const float a = -135 * (float)M_PI / 180;
  const rgb tick = drawkit_support::pixel((int)std::lround(150 + 34 * std::sin(a) + std::cos(a)),
                                          (int)std::lround(200 + 34 * std::cos(a) - std::sin(a)));
  EXPECT_GT(tick[0], 100) << str(tick);
  // The EPR bar (1.0..1.7 over 84 units from 50 below the slot point)
  // reaches 1.35: 8 units below the slot point.
  EXPECT_TRUE(near(drawkit_support::pixel(150, 450 - 8 - 2), bar_colour)) << str(drawkit_support::pixel(150, 440));
  EXPECT_FALSE(near(drawkit_support::pixel(150, 450 - 8 + 2), bar_colour)) << str(drawkit_support::pixel(150, 444));
}

}  // namespace
