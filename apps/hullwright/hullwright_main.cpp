// Entry point and frame hooks of the program. Until its editing windows are
// built, Hullwright finishes its start-up screen, shows its empty window with
// working menus and quits from the File menu or the window's close button.
#include "apps/common/editor_test_input.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/hl_run.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"

set_struct set;

namespace {

constexpr int kAbout = 0, kQuit = 305;

void start() {
  // The start-up screen runs its bar to the end, as the other programs' do.
  for (int k = 0; k < 201; k++) MACIBM_showinit("");
}

}  // namespace

// The window is drawn whole every pass, so an open menu draws over it and
// leaves nothing behind when it closes.
void APPLICATION_update() {
  OGL_plot_background();
  BTN_fillwin(0, 19);
}

void APPLICATION_handlekey(int, int) {}

void APPLICATION_handlemenu(int item) {
  switch (item) {
    case kAbout:
      __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, __FILE__, __LINE__);
      break;
    case kQuit:
      g_done = 1;
      break;
    default:
      break;
  }
}

int main(int, char**) { return MACIBM_run(EDITOR_test_input_install, start); }
