#include "apps/common/tests/editor_test_window.h"

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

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
    if (!OS_create_window("Solvanes", 1024, 768, 32) || !OS_make_gl_current()) return false;
    // Scripts post their pointer; the display's own pointer is not theirs.
    OS_pointer_from_posts_only(true);
    OS_show_window();
    OS_pump_events();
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
