// The default aircraft's panels on the screen: each is loaded the way the
// program loads it, flight values are set, and the panel walk draws it over
// the panel the load composed. A needle is found as the pixels a frame gains
// over a frame with the needle elsewhere, and its direction from the pivot
// is measured. Pictures are saved when AVIORA_SHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr int W = 1024, H = 768;
using frame = std::vector<unsigned char>;  // rows from the bottom, 3 bytes a pixel

// Loads a design as the program does and puts the cockpit's switches on.
void load(const char* relative, const char* name) {
  const std::string program = std::filesystem::current_path().string() + "/";
  app_path = program;
  afl_path = program + "Airfoils:";
  acf_path = program + "Aircraft:";
  bmp_path = program + "Resources:bitmaps:";
  std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", aircraft_designs::kTrainerPath);
  std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Trainer Four.acf");
  set.numacf = 1;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (program + relative).c_str());
  testkit::clear_alerts();
  ASSERT_EQ(load_plane(0), 1) << name;
  ASSERT_TRUE(testkit::alerts().empty()) << name;
  std::memset(&flt[0], 0, sizeof flt[0]);
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  nav.mode_ecam = 0;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  mnw.look_up = 0;
  mnw.top_win = 0;
}

frame draw() {
  drawkit_support::fresh_frame();
  OGL_plot_background();
  APPLICATION_update_panel();
  return drawkit_support::block(0, 0, W, H);
}

void keep(const frame& f, const std::string& name) {
  const char* dir = std::getenv("AVIORA_SHOT_DIR");
  if (!dir) return;
  std::vector<unsigned char> rgba;
  rgba.reserve((std::size_t)W * H * 4);
  for (int row = H - 1; row >= 0; row--)
    for (int x = 0; x < W; x++) {
      const unsigned char* p = &f[((std::size_t)row * W + x) * 3];
      rgba.insert(rgba.end(), {p[0], p[1], p[2], 255});
    }
  testkit::write_rgba_png(std::string(dir) + "/" + name + ".png", W, H, rgba.data(), 1.0 / 2.2);
}

int lum(const frame& f, int x, int y) {
  const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
  return (p[0] + p[1] + p[2]) / 3;
}

// The direction, degrees clockwise from up, of the pixels that frame `a`
// has brighter than frame `b` between radii r0 and r1 of (cx, cy); NaN
// when there are too few to tell.
float gained_direction(const frame& a, const frame& b, float cx, float cy, float r0, float r1) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = (int)(cy - r1); y <= (int)(cy + r1); y++)
    for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      if (r < r0 || r > r1 || lum(a, x, y) - lum(b, x, y) < 40) continue;
      sx += dx / r;
      sy += dy / r;
      n++;
    }
  if (n < 8) return NAN;
  float deg = (float)(std::atan2(sx, sy) * 180.0 / M_PI);
  return deg < 0 ? deg + 360.0f : deg;
}

// The angle between two directions, degrees.
float apart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

// A slot's centre by its type, the n-th of that type in slot order.
std::array<float, 2> slot_of(int type, int nth = 0) {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == type && nth-- == 0) return {veh[0].ins_x[s], veh[0].ins_y[s]};
  ADD_FAILURE() << "no slot of type " << type;
  return {0, 0};
}

// The 1976 standard atmosphere's speed of sound (m/s) and density ratio at
// a pressure height in feet, below 36,089 ft.
void standard_air(float feet, float* a, float* sigma) {
  const double T0 = 288.15, h = feet * 0.3048, T = T0 - 0.0065 * h;
  const double theta = T / T0, delta = std::pow(theta, 9.80665 / (0.0065 * 287.053));
  *a = (float)std::sqrt(1.4 * 287.053 * T);
  *sigma = (float)(delta / theta);
}

TEST(PanelShots, TheTrainerAt100KnotsAnd2400Rpm) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  const frame rest = draw();
  flt[0].v_ind_kts = 100;
  flt[0].POINT_tac_rad[0] = 2400 * con.rpmtorsc;
  const frame shot = draw();
  keep(shot, "trainer_panel");

  // Airspeed: 30..180 kt over 330 degrees, so 100 kt at 154 degrees.
  const auto asi = slot_of(80);
  const float asi_dir = gained_direction(shot, rest, asi[0], asi[1], 14, 30);
  EXPECT_LT(apart(asi_dir, 154.0f), 3.0f) << asi_dir;
  // Tachometer: 0..3,240 rpm (1.2 x its red line) over -135..135, so 2,400 at 65.
  const auto tach = slot_of(294);
  const float tach_dir = gained_direction(shot, rest, tach[0], tach[1], 10, 22);
  EXPECT_LT(apart(tach_dir, 65.0f), 3.0f) << tach_dir;
  // The green arc runs under the needle, just inside the ticks.
  for (float d : {58.0f, 72.0f}) {
    const float a = d * (float)M_PI / 180.0f, r = cus_dat_3[294] - 1.0f;
    const auto c = drawkit_support::pixel((int)std::lround(tach[0] + r * std::sin(a)),
                                          (int)std::lround(tach[1] + r * std::cos(a)));
    EXPECT_GT(c[1], c[0] + 40) << d << ": " << c[0] << "," << c[1] << "," << c[2];
  }
}

TEST(PanelShots, TheAirlinerAt250KnotsAnd35000Feet) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  // The knots/Mach button on its panel gives it the knots/Mach selection.
  EXPECT_EQ(veh[0].has_knots_mach, 1);
  standard_air(35000, &con.lcl_a, &con.lcl_sig);
  flt[0].v_ind_kts = 250;
  const frame shot_at_rest = draw();
  const float n1[4] = {60, 70, 80, 90};
  for (int e = 0; e < 4; e++) flt[0].ENGN_N1_[e] = n1[e];
  const frame shot = draw();
  keep(shot, "airliner_panel");
  const float mmo = veh[0].Mmo;
  veh[0].Mmo = 0;  // no barber pole
  const frame no_pole = draw();
  flt[0].v_ind_kts = 0;
  const frame slow = draw();
  veh[0].Mmo = mmo;

  // Airspeed 110..390 kt over 330 degrees: 250 kt at 165, the barber pole
  // (0.92 Mach, 295.2 kt at 35,000 ft) at 218.3.
  const auto asi = slot_of(85);
  const float needle = gained_direction(no_pole, slow, asi[0], asi[1], 30, 44);
  EXPECT_LT(apart(needle, 165.0f), 3.0f) << needle;
  const float pole = gained_direction(shot, no_pole, asi[0], asi[1], 30, 44);
  EXPECT_LT(apart(pole, 218.3f), 3.0f) << pole;
  // N1 0..100 over -135..135 on the four engines.
  for (int e = 0; e < 4; e++) {
    const auto g = slot_of(295, e);
    const float dir = gained_direction(shot, shot_at_rest, g[0], g[1], 8, 22);
    EXPECT_LT(apart(dir, -135.0f + 2.7f * n1[e]), 3.0f) << "engine " << e << ": " << dir;
  }
}

}  // namespace
