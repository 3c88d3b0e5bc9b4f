// Until the menu commands are built: Quit ends the program after the pass
// (the logbook is not kept yet) and a view command shows its view; every
// other command does nothing.
#include "frame/hl_app.h"
#include "platform/hl_types.h"

void APPLICATION_handlemenu(int item_code) {
  if (item_code == 308) g_done = 1;
  if (item_code >= 1500 && item_code <= 1525) ren.view_type_act = item_code;
}
