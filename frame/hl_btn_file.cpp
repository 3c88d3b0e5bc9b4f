// The file selector field, which hands the choice of a file to the modal
// file dialog.
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_dialog.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

int BTN_select_file(float x, float y, std::string* stl_file, std::string* stl_path, int file_type,
                    int open_save, std::string label0) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  BTN_util_draw_label(x - 28.0f, y, 0, label1);
  BTN_util_element(x - 17.0f, y + 3.0f, 221, 146, 13, 13, 0);
  BTN_frame1(9, x + 142.0f, y + 3.0f, 300.0f, 0);
  int result = 0;
  if (flt_box(mnw.mx, mnw.my, x - 28.0f, y - 8.0f, x - 6.0f, y + 12.0f)) {
    stl.help_message = help;
    if (mnw.mouse_clicked) {
      // The dialog runs its own passes and returns when it is closed,
      // confirmed or not.
      result = 1;
      dialog_opensave(open_save, file_type, stl_file, stl_path);
    }
  }
  OGL_string(40, x, y, *stl_file, 9999.0f, 100);
  BTN_util_draw_label(x + 300.0f, y, 1, label2);
  return result;
}
