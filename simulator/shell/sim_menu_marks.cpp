// The simulator's menu items that carry a check mark.
#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "simulator/io/plugins.h"

namespace {
int mark(bool on) { return on ? 1 : 0; }
}  // namespace

// The plug-ins decide first; only when they leave it to the simulator does
// the first table apply. The second table applies in every case.
int MENU_check_state(int menu, int item, int code) {
  int state = -1;
  if (AVPCheckMenu(menu, item, &state)) {
    switch (code) {
      case 616:
        state = mark(env.planet == 0);
        break;
      case 617:
        state = mark(env.planet == 1);
        break;
      case 1538:
        state = mark(ren.view_type_act == 1538);
        break;
      case 1807:
        state = mark(msc.show_hotspots != 0);
        break;
      case 1810:
        state = mark(stl.show_text_disp != 0);
        break;
      case 1813:
        state = mark(stl.show_checklist != 0);
        break;
      case 1815:
        state = mark(msc.ai_flys != 0);
        break;
      case 1816:
        state = mark(msc.ai_views != 0);
        break;
      default:
        break;
    }
  }
  if (code >= 1500 && code <= 1525) state = mark(ren.view_type_act == code);
  switch (code) {
    case 1530:
      state = mark(ren.trans_panel != 0);
      break;
    case 1531:
      state = mark(flt[0].smoking != 0);
      break;
    case 1532:
      state = mark(ren.night_vision_on != 0);
      break;
    case 1533:
      state = mark(mnw.replay_mode != 0);
      break;
    case 1534:
      state = mark(ren.show_path != 0);
      break;
    default:
      break;
  }
  return state;
}

