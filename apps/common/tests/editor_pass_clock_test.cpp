// The editors' scripted runs on a fixed pass period: the frame's time goes by
// passes, not by how long the machine takes for each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

// The frame alone in the aircraft editor's window: its record, and hooks
// that do nothing.
set_struct set;
void APPLICATION_update() {}
void APPLICATION_handlemenu(int) {}
void APPLICATION_handlekey(int, int) {}

namespace {

// The frame's time at each of `passes` passes, the odd ones begun 30 ms late,
// as a loaded machine runs them.
std::vector<float> times_of_uneven_passes(int passes) {
  EDITOR_test_frame_ready();
  EDITOR_test_input_set("wait 100\n");
  std::vector<float> t;
  for (int k = 0; k < passes; k++) {
    if (k % 2) OS_sleep_sec(0.03);
    MACIBM_event_proc();
    t.push_back(mnw.real_time);
  }
  return t;
}

TEST(ScriptedInput, AFixedPassPeriodTimesTheFrameByItsPasses) {
  TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
  setenv("AVIORA_TEST_PERIOD", "0.02", 1);
  EDITOR_test_input_install();
  const std::vector<float> fixed = times_of_uneven_passes(6);
  for (int k = 0; k < 6; k++) EXPECT_NEAR(fixed[k], 0.02f * (float)k, 1e-5f) << "pass " << k;

  // Without it the program's own clock: three late passes take at least 90 ms.
  unsetenv("AVIORA_TEST_PERIOD");
  MNW_set_clock(nullptr);
  EDITOR_test_input_install();
  EXPECT_GE(times_of_uneven_passes(6).back(), 0.085f);
  EDITOR_test_input_set("");
  MNW_set_pass_hook(nullptr);
}

}  // namespace
