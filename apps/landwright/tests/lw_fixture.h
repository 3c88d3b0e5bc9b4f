// The editor on the square (33, -119) of an empty default scenery, mode 0,
// its map placed, driven through the frame's passes: by a script of the
// editors' test input, or by pointer events posted pass by pass.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "simulator/world/nav_db.h"

namespace lwtest {
inline float g_now = 0.0f;
inline float test_clock() { return g_now; }


inline bool open_window() { return EDITOR_test_window("Landwright.txt"); }

struct LandwrightFixture : ::testing::Test {
  std::string root;
  bool window = false;
  void SetUp() override {
    // The window's start zeroes the records: it comes first.
    window = open_window();
    root = testkit::scratch_folder();
    OS_make_folders(root + "Custom Scenery/");
    cus_path = root + "Custom Scenery:";
    ear_path = root + "Earth nav data:";
    std::memset((void*)&set, 0, sizeof set);
    set.map_mode = 1;
    set.units = 625;
    env.planet = 0;
    env.lat_sou = 33;
    env.lon_wes = -119;
    vec_apt.clear();
    vec_nav.clear();
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    setup_for_mode(0);
    LW_forget_position();
    move_to_right_file(33.5f, -118.5f);
    testkit::clear_alerts();
  }
  // Runs the script through the frame's passes, with the program's window up.
  bool run(const std::string& script) {
    if (!window) return false;
    start_passes();
    MNW_set_pass_hook(EDITOR_test_scripted_pass);
    EDITOR_test_reset_pass_count();
    EDITOR_test_input_set(script);
    for (int k = 0; k < 500 && !EDITOR_test_input_done(); k++) {
      g_now += 0.02f;
      MACIBM_run_pass();
    }
    for (int k = 0; k < 3; k++) {
      g_now += 0.02f;
      MACIBM_run_pass();
    }
    return true;
  }
  std::string saved_file() {
    return root + "Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+33-119.env";
  }
  // The frame made ready for passes with posted input.
  void start_passes() {
    EDITOR_test_frame_ready();
    MNW_set_clock(test_clock);
    mnw.prd_FM = mnw.prd_UI = 0.02f;
    MNW_set_pass_hook(nullptr);
    OS_pointer_from_posts_only(true);
  }
  // One pass with the pointer at screen point (x, y) of the window and the
  // button pressed (button 1), released (-1) or left as it is (0).
  void pass_at(float x, float y, int button) {
    const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
    const int px = intround((x + mnw.win_x + mnw.x_off) * scale);
    const int py = intround((float)mnw.y_res_now - (y + mnw.win_y) * scale);
    OS_post_mouse_move(px, py);
    if (button) OS_post_mouse_button(false, button > 0, px, py);
    g_now += 0.02f;
    MACIBM_run_pass();
  }
  // A press at (x, y) held for `passes` passes (0.02 s each), the pointer
  // resting there for the first `rest` of them and then at (x2, y2); then
  // released.
  void drag(float x, float y, float x2, float y2, int passes, int rest = 1) {
    pass_at(x, y, 1);
    for (int k = 1; k < passes; k++) pass_at(k < rest ? x : x2, k < rest ? y : y2, 0);
    pass_at(x2, y2, -1);
    pass_at(x2, y2, 0);
  }
  void click(float x, float y) { drag(x, y, x, y, 1); }
  // The map zoomed so a quad spans tens of units, centred on (lat, lon).
  void view(float lat, float lon, float zoom = 12.0f) {
    mnw.map_zoom = zoom;
    mnw.map_pix_per_meter = map_pix_per_degree();
    mnw.map_os_x = lon - 0.5f * (mnw.map_x2_pix - mnw.map_x1_pix) /
                             (mnw.map_pix_per_meter * std::cos(lat * 0.017453292f));
    mnw.map_os_z = lat - 0.5f * (mnw.map_y2_pix - mnw.map_y1_pix) / mnw.map_pix_per_meter;
  }
  float node_x(int i, int j) { return ret_x_pix(planelon[i][j], planelat[i][j]); }
  float node_y(int i, int j) { return ret_y_pix(planelat[i][j]); }
  // The middle of quad (i, j) on the screen, after centring the view on it.
  void quad_centre(int i, int j, float* x, float* y) {
    view(0.5f * (planelat[i][j] + planelat[i][j + 1]), 0.5f * (planelon[i][j] + planelon[i + 1][j]));
    *x = 0.25f * (node_x(i, j) + node_x(i + 1, j) + node_x(i, j + 1) + node_x(i + 1, j + 1));
    *y = 0.25f * (node_y(i, j) + node_y(i + 1, j) + node_y(i, j + 1) + node_y(i + 1, j + 1));
  }
};

}  // namespace lwtest

using lwtest::LandwrightFixture;
