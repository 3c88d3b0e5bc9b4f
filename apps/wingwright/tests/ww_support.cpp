/*
 * Runs the airfoil editor in a test window on a simulated clock. start() puts the window, paths
 * and airfoil back to a known state and must succeed before pass() or run(), which move the clock
 * and the program's loop on together. Scripts can click at the points field_x() and field_y()
 * give, and mono_lines() turns recorded quads back into text.
 */
#include "apps/wingwright/tests/ww_support.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/common/hl_editor.h"
#include "apps/wingwright/afl_commands.h"
#include "apps/wingwright/afl_window.h"
#include "apps/wingwright/set_struct.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "tools/interface_sheet_layout.h"

namespace ww_support {
namespace {

float g_now = 0.0f;
float test_clock() { return g_now; }

bool open_window() { return EDITOR_test_window("Wingwright.txt"); }

}  // namespace

bool have_display() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

bool start(const std::string& folder) {
  if (!open_window()) return false;
  OS_pump_events();  // nothing left over from an earlier test
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  g_now = 0.0f;
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  mnw.col_res_now = 32;
  MACIBM_virtual_screen(0);
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  mnw.top_win = -1;
  mnw.menu_up = -1;
  g_done = 0;
  OS_make_folders(folder);
  app_path = folder;
  wrk_path = folder;
  // The folder must end in a slash, since the file name is appended to it as it stands.
  gen_path = folder + "Solvanes 7 Wingwright.prf";
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  reset_to_default();
  AFL_window_reset();
  MNW_set_pass_hook(EDITOR_test_scripted_pass);
  MNW_set_close_hook(AFL_close_request);
  EDITOR_test_reset_pass_count();
  EDITOR_test_input_set("");
  return true;
}

void pass() {
  // The step equals the frame periods set in start(), so clock and periods agree.
  g_now += 0.02f;
  MACIBM_run_pass();
}

void run(const std::string& script, int extra) {
  EDITOR_test_input_set(script);
  // At most 500 passes, 10 seconds of test time, so a script that never finishes cannot hang the
  // test; the extra passes run either way.
  for (int k = 0; k < 500 && !EDITOR_test_input_done(); k++) pass();
  for (int k = 0; k < extra; k++) pass();
}

// A digit is 10 units wide and the 5 aims at its middle: column 2 is 25 units right of the field's
// left edge.
float field_x(float i, int dig, int col) { return BTN_grid_x(i, dig) + 10.0f * col + 5.0f; }
float field_y(float j, bool up) { return BTN_grid_y(j) + (up ? 12.0f : -6.0f); }

std::vector<std::string> mono_lines(const gl_record::log& log, float x1, float x2, float y1,
                                    float y2) {
  using namespace interface_sheet;
  struct glyph {
    float x;
    char c;
  };
  // Keyed by rounded height, greatest first: y grows upwards and the top line must come out first.
  std::map<int, std::vector<glyph>, std::greater<int>> rows;
  for (const gl_record::primitive& p : log.prims) {
    if (p.mode != GL_QUADS) continue;
    for (size_t i = 0; i + 3 < p.v.size(); i += 4) {
      const gl_record::vertex& a = p.v[i];
      float s = a.s * 512.0f;
      const float t = a.t * 512.0f;
      // Half a texel of slack keeps glyphs of the first column whose coordinate rounds slightly
      // low.
      if (s < kMonoOriginS - 0.5f) continue;
      s -= kMonoOriginS;
      const int col = (int)std::lround(s / kCellW), row = (int)std::lround(t / kCellH);
      const int cell = row * kCellsPerRow + col;
      if (col < 0 || col >= kCellsPerRow || cell < 0 || cell >= kCells) continue;
      if (a.x < x1 || a.x > x2 || a.y < y1 || a.y > y2) continue;
      rows[(int)std::lround(a.y)].push_back({a.x, kCellChars[cell]});
    }
  }
  std::vector<std::string> out;
  for (auto& [y, glyphs] : rows) {
    // Drawing order need not be reading order, so x decides; a gap between glyphs adds no space.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const glyph& a, const glyph& b) { return a.x < b.x; });
    std::string line;
    for (const glyph& g : glyphs) line += g.c;
    out.push_back(line);
  }
  return out;
}

}  // namespace ww_support
