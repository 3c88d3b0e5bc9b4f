#include "apps/common/empty_editor.h"

#include "apps/common/editor_test_input.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/hl_run.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"

namespace {

constexpr int kAbout = 0;
int quit_command = -1;

void start() {
  // The start-up screen runs its bar to the end, as the other programs' do.
  MACIBM_showinit_steps("", 201);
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
  if (item == kAbout) {
    __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, __FILE__, __LINE__);
  } else if (item == quit_command) {
    g_done = 1;
  }
}

int EDITOR_run_empty(int quit) {
  quit_command = quit;
  return MACIBM_run(EDITOR_test_input_install, start);
}
