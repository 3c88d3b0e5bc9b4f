// The scripted input's held keys and drags, as the window messages they
// post and the modifier state the program then sees; and which passes a
// thinned run rasterises.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "frame/hl_mnw.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace {

std::vector<os_event> g_seen;
void record(const os_event& ev) { g_seen.push_back(ev); }

// One pass of the script; the messages it posted.
std::vector<os_event> pass() {
  g_seen.clear();
  EDITOR_test_input_pass();
  OS_set_window_proc(record);
  OS_pump_events();
  OS_set_window_proc(IBM_handlewin);
  return g_seen;
}

std::vector<int> types(const std::vector<os_event>& evs) {
  std::vector<int> out;
  for (const os_event& e : evs) out.push_back(e.type);
  return out;
}

TEST(ScriptedInput, HeldKeysAndDrags) {
  TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
  OS_pump_events();
  EDITOR_test_input_set(
      "hold 18\nhold 20\nwait 1\n"
      "hold 16\nkey 65\nwait 1\n"
      "release 18\nrelease 20\nrelease 16\nkey 65\nwait 1\n"
      "down 100 100\nmove 150 120\nwait 1\nup 150 120\nwait 1\n");
  pass();
  EXPECT_TRUE(OS_alt_down());
  EXPECT_TRUE(OS_caps_lock());
  const std::vector<os_event> shifted = pass();
  ASSERT_EQ(shifted.size(), 3u);  // Shift down, A down, A up
  EXPECT_TRUE(OS_shift_down());   // A with Shift still held
  EXPECT_TRUE(OS_alt_down());
  pass();
  EXPECT_FALSE(OS_alt_down());
  EXPECT_FALSE(OS_caps_lock());
  EXPECT_FALSE(OS_shift_down());
  // The press stays down over the move; the release comes with its own step.
  EXPECT_EQ(types(pass()), (std::vector<int>{OS_EV_MOUSEMOVE, OS_EV_LBUTTONDOWN}));
  EXPECT_EQ(types(pass()), (std::vector<int>{OS_EV_MOUSEMOVE}));
  const std::vector<os_event> up = pass();
  EXPECT_EQ(types(up), (std::vector<int>{OS_EV_MOUSEMOVE, OS_EV_LBUTTONUP}));
  EXPECT_TRUE(EDITOR_test_input_done());
  EDITOR_test_input_set("");
}

// With every fourth pass drawn, the pass before the one that takes the
// screenshot is drawn too, and no other.
TEST(ScriptedInput, AThinnedRunRasterisesEveryNthPassAndTheOneBeforeAShot) {
  TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
  OS_pump_events();
  setenv("AVIORA_TEST_DRAW_EVERY", "4", 1);
  EDITOR_test_input_install();
  EDITOR_test_input_set("wait 2\nkey 65\nwait 3\nshot " + testkit::scratch_folder() + "thinned.bmp\nwait 3\n");
  std::vector<bool> drawn;
  for (int k = 0; k < 9; k++) {
    pass();
    drawn.push_back(glIsEnabled(GL_RASTERIZER_DISCARD) == GL_FALSE);
  }
  // Passes 4 and 8 by their number, 5 before the shot taken at the start of 6.
  EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true, true, false, false, true, false}));
  EDITOR_test_input_set("");
  EXPECT_FALSE(glIsEnabled(GL_RASTERIZER_DISCARD));
  unsetenv("AVIORA_TEST_DRAW_EVERY");
  EDITOR_test_input_install();
  MNW_set_pass_hook(nullptr);
}

}  // namespace
