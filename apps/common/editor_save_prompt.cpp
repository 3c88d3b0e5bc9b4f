#include "apps/common/hl_editor.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

namespace {
constexpr int kPromptWindow = 997;
}

int MACIBM_nuke_alert(std::string name, int can_cancel) {
  MACIBM_startwind(kPromptWindow, "from MACIBM_nuke_alert");
  while (mnw.top_win == kPromptWindow) {
    const std::string message = stl.text[610] + name + " " + stl.text[611];
    OGL_plot_background();
    BTN_fillwin(1, 19);
    OGL_string(39, 20.0f, 125.0f, message, mnw.win_dx - 40.0f, 100);
    // The buttons are asked in this order; the first that reports a click decides.
    int answer = 0;
    if (BTN_action(80.0f, 60.0f, 0, 1, stl.text[607]))
      answer = 1;
    else if (BTN_action(80.0f, 25.0f, 0, 1, stl.text[608]))
      answer = 2;
    else if (can_cancel && BTN_action(mnw.win_dx - 80.0f, 25.0f, 0, 1, stl.text[609]))
      answer = 3;
    if (answer) {
      MACIBM_startwind(0, "from MACIBM_nuke_alert");
      return answer;
    }
    MACIBM_event_proc();
  }
  // Another window took over: as if cancelled.
  return 3;
}
