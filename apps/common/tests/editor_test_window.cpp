/*
 * Opens one window for the whole test program and remembers the outcome, so that every test can
 * ask for it. The other two functions also work on the shared mnw record: one puts the frame back
 * to its starting state before a test runs passes, the other fills in resolution settings and
 * saves them through handle_prefs.
 */
#include "apps/common/tests/editor_test_window.h"

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

void EDITOR_test_frame_ready() {
  OS_pump_events();
  MNW_reset_pass_state();
  mnw.top_win = -1;
  mnw.menu_up = -1;
  g_done = 0;
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
}

bool EDITOR_test_window(const std::string& texts) {
  static int made = 0;  // 1 made, -1 failed
  if (made == 0) {
    // Set before the work begins, so any early return leaves -1 and later calls report failure
    // without trying again.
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
    LANG_read_texts("Resources:text:english:" + texts);
    made = 1;
  }
  return made == 1;
}

int EDITOR_write_start_resolution(const std::string& path) {
  MACIBM_init_tables();
  mnw.x_res_req = 1024;
  mnw.y_res_req = 768;
  mnw.col_res_req = 32;
  mnw.set_res_req = 1;
  mnw.lang = 0;
  mnw.keylist_up = 1;
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  return handle_prefs(0, PRF_WRITE, path);
}
