// The warnings window: how a start at an airport begins, which broken limits
// damage the aircraft, what follows a crash, which warnings show, and the
// two diagnostic traces. The options are read where they matter.
#include "frame/hl_btn.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

void manage_wrn() {
  BTN_fillwin(1, 19);
  struct box {
    int* option;
    int text;
    float gap;  // extra space above the box: it opens a new group
  } const boxes[] = {
      {&set.start_ramp, 515, 0},      {&set.start_running, 197, 0}, {&set.warn_oV, 202, 20},
      {&set.warn_oG, 203, 0},         {&set.warn_oVfe, 204, 0},     {&set.warn_oVle, 205, 0},
      {&set.reset_on_crash, 511, 0},  {&set.warn_text, 516, 20},    {&set.warn_frame, 206, 0},
      {&mnw.track_net, 514, 20},      {&mnw.track_cpu, 998, 0},
  };
  float y = mnw.win_dy - 29.0f;
  for (const box& b : boxes) {
    y -= 20.0f + b.gap;
    BTN_bool(26.0f, y, b.option, stl.text[b.text], 0);
  }
}
