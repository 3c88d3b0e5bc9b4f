// The instructor window: five tabs of read-only notes for whoever teaches
// from the right seat. It changes nothing but the tab shown.
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

void manage_ins() {
  BTN_fillwin(1, 1);
  BTN_frame2(15, 20.0f, 20.0f, mnw.win_dx - 40.0f, mnw.win_dy - 82.0f, "");
  for (int t = 0; t < 5; t++) BTN_tab(t, 0, &set.insW_tab, stl.text[896 + t]);
  // A tab value no button can set shows the table's first texts.
  const int b = (set.insW_tab >= 0 && set.insW_tab <= 4) ? 901 + 4 * set.insW_tab : 0;
  for (int p = 0; p < 4; p++)
    OGL_string(42, 30.0f, mnw.win_dy - 92.0f - 30.0f * (float)p, stl.text[b + p], mnw.win_dx - 70.0f, 100);
}
