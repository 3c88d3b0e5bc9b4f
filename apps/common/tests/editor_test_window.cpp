#include "apps/common/tests/editor_test_window.h"

#include <gtest/gtest.h>

#include "apps/common/editor_test_input.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

bool EDITOR_test_open_window(const char* text_file) {
  static int made = 0;  // 1 made, -1 failed
  if (made == 0) {
    made = -1;
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    MACIBM_virtual_screen(0);
    if (!testkit::open_window(1024, 768)) return false;
    MACIBM_gl_fixed_state();
    app_path.clear();
    bmp_path = "Resources:bitmaps:";
    if (OGL_texbmp(-100, 468, -110, "interface.png") != 1) return false;
    MACIBM_init_interface_colours();
    OGL_texbmp(-100, 478, -107, "blank.bmp");
    LANG_read_texts(text_file);
    made = 1;
  }
  return made == 1;
}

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
