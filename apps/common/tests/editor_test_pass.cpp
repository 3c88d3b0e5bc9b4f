#include <gtest/gtest.h>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "frame/hl_mnw.h"
#include "platform/linux/os.h"

namespace {
constexpr int kPassLimit = 1000;
int g_passes = 0;
}  // namespace

void EDITOR_test_reset_pass_count() { g_passes = 0; }

void EDITOR_test_scripted_pass() {
  if (++g_passes == kPassLimit) {
    ADD_FAILURE() << "still running after " << kPassLimit << " passes: a window waits for input";
    // Without the program's own answer a close ends every modal loop at once.
    MNW_set_close_hook(nullptr);
    OS_post_quit();
  }
  EDITOR_test_input_pass();
}
