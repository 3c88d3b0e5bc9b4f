// What the panel screenshot tests share: the default aircraft loaded as the
// program loads it, a frame of the panel drawn on the screen, pictures kept
// when AVIORA_SHOT_DIR names a folder, clicks posted through the window's
// event queue, and the measures and text read taken on them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "platform/testkit/testkit_text_read.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace panel_shots {

constexpr int W = 1024, H = 768;
using frame = std::vector<unsigned char>;  // rows from the bottom, 3 bytes a pixel

// Loads a design as the program does and puts the cockpit's switches on.
inline void load(const char* relative, const char* name) {
  const std::string program = std::filesystem::current_path().string() + "/";
  app_path = program;
  afl_path = program + "Airfoils:";
  acf_path = program + "Aircraft:";
  bmp_path = program + "Resources:bitmaps:";
  wav_path = program + "Resources:sounds:";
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

inline frame draw() {
  drawkit_support::fresh_frame();
  OGL_plot_background();
  APPLICATION_update_panel();
  return drawkit_support::block(0, 0, W, H);
}

// The left button pressed at screen point (x, y) (y up), posted to the
// window's queue and taken in; nothing drawn yet.
inline void post_press(float x, float y) {
  OS_set_window_proc(IBM_handlewin);
  OS_pump_events();
  mnw.mouse_clicked = 0;
  const int px = (int)std::lround(x), py = mnw.y_res_now - (int)std::lround(y);
  OS_post_mouse_move(px, py);
  OS_post_mouse_button(false, true, px, py);
  OS_pump_events();
  EXPECT_EQ(mnw.mouse_clicked, 1);
}

// A click of the left button at screen point (x, y) (y up), posted to the
// window's queue; the panel frame drawn while the button is down. The
// button is let go after.
inline frame click(float x, float y) {
  post_press(x, y);
  const int px = (int)std::lround(x), py = mnw.y_res_now - (int)std::lround(y);
  const frame f = draw();
  OS_post_mouse_button(false, false, px, py);
  OS_pump_events();
  mnw.mouse_clicked = mnw.now_dragging = 0;
  return f;
}

inline void keep(const frame& f, const std::string& name) {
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

inline int lum(const frame& f, int x, int y) {
  const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
  return (p[0] + p[1] + p[2]) / 3;
}

// A screen box (x0, y0)..(x1, y1) of a frame (y up).
struct text_box {
  const frame* f;
  int x0, y0, x1, y1;
};

// Screen boxes set side by side on one page, light ink on the dark window
// turned dark on white and `scale` times larger, nearest.
inline testkit::text_page page_of(const std::vector<text_box>& boxes, int scale) {
  testkit::text_page page;
  for (const text_box& b : boxes) {
    page.w += (b.x1 - b.x0) * scale;
    page.h = std::max(page.h, (b.y1 - b.y0) * scale);
  }
  page.grey.assign((std::size_t)page.w * page.h, 255);
  int left = 0;
  for (const text_box& b : boxes) {
    const int bw = (b.x1 - b.x0) * scale, bh = (b.y1 - b.y0) * scale;
    for (int y = 0; y < bh; y++)  // the page runs top down
      for (int x = 0; x < bw; x++)
        page.grey[(std::size_t)y * page.w + left + x] =
            (unsigned char)(255 - lum(*b.f, b.x0 + x / scale, b.y1 - 1 - y / scale));
    left += bw;
  }
  return page;
}

// Such a page read by the outside text recogniser as one line of the
// characters of `allowed`. Single figures read far better in a row than alone.
inline std::string read_boxes(const std::vector<text_box>& boxes, int scale, const std::string& allowed) {
  const testkit::text_page page = page_of(boxes, scale);
  return testkit::read_text_line(page.grey, page.w, page.h, allowed);
}

// Many such pages, each read as read_boxes reads it, in one run of the recogniser.
inline std::vector<std::string> read_pages(const std::vector<std::vector<text_box>>& pages, int scale,
                                           const std::string& allowed) {
  std::vector<testkit::text_page> grey;
  for (const std::vector<text_box>& boxes : pages) grey.push_back(page_of(boxes, scale));
  return testkit::read_text_lines(grey, allowed);
}

// One screen box of a frame, read as above.
inline std::string read_box(const frame& f, int x0, int y0, int x1, int y1, int scale, const std::string& allowed) {
  return read_boxes({{&f, x0, y0, x1, y1}}, scale, allowed);
}

// Calls f(dx, dy, r) for each pixel that frame `a` has brighter than frame
// `b` between radii r0 and r1 of (cx, cy), (dx, dy) from the centre. Only
// the part of the ring on the screen: a dial near an edge has the rest of
// its ring off it.
template <typename F>
void for_gained(const frame& a, const frame& b, float cx, float cy, float r0, float r1, F f) {
  for (int y = std::max(0, (int)(cy - r1)); y <= std::min(H - 1, (int)(cy + r1)); y++)
    for (int x = std::max(0, (int)(cx - r1)); x <= std::min(W - 1, (int)(cx + r1)); x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      if (r < r0 || r > r1 || lum(a, x, y) - lum(b, x, y) < 40) continue;
      f(dx, dy, r);
    }
}

// The direction, degrees clockwise from up, of the pixels that frame `a`
// has brighter than frame `b` between radii r0 and r1 of (cx, cy); NaN
// when there are too few to tell.
inline float gained_direction(const frame& a, const frame& b, float cx, float cy, float r0, float r1) {
  double sx = 0, sy = 0;
  int n = 0;
  for_gained(a, b, cx, cy, r0, r1, [&](float dx, float dy, float r) {
    sx += dx / r;
    sy += dy / r;
    n++;
  });
  if (n < 8) return NAN;
  float deg = (float)(std::atan2(sx, sy) * 180.0 / M_PI);
  return deg < 0 ? deg + 360.0f : deg;
}

// The angle between two directions, degrees.
inline float apart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

// A slot's centre by its type, the n-th of that type in slot order.
inline std::array<float, 2> slot_of(int type, int nth = 0) {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == type && nth-- == 0) return {veh[0].ins_x[s], veh[0].ins_y[s]};
  ADD_FAILURE() << "no slot of type " << type;
  return {0, 0};
}

// The 1976 standard atmosphere's speed of sound (m/s) and density ratio at
// a pressure height in feet, below 36,089 ft.
inline void standard_air(float feet, float* a, float* sigma) {
  const double T0 = 288.15, h = feet * 0.3048, T = T0 - 0.0065 * h;
  const double theta = T / T0, delta = std::pow(theta, 9.80665 / (0.0065 * 287.053));
  *a = (float)std::sqrt(1.4 * 287.053 * T);
  *sigma = (float)(delta / theta);
}

}  // namespace panel_shots
