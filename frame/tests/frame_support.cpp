/*
 * Runs event passes without a window: start_frame puts the shared state back and feeds in one
 * paint event, then pass_at sets the clock and runs a pass, while the APPLICATION hooks append
 * what reaches them to the record.
 */
#include "frame/tests/frame_support.h"

#include "frame/hl_app.h"
#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace frame_support {

float now = 0.0f;
std::vector<std::pair<int, int>> keys;
std::vector<int> menus;
int updates = 0;

namespace {
float test_clock() { return now; }
}  // namespace

void start_frame(int x_res, int y_res) {
  OS_events_start();
  OS_pump_events();  // nothing left over from an earlier test
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  mnw.x_res_now = x_res;
  mnw.y_res_now = y_res;
  MACIBM_virtual_screen(1);
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  mnw.top_win = -1;
  g_done = 0;
  now = 0.0f;
  // Emptied after the pump above, so a key or menu code that a leftover event delivers there is
  // not counted.
  keys.clear();
  menus.clear();
  updates = 0;
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
}

void pass_at(float t) {
  now = t;
  MACIBM_event_proc();
}

}  // namespace frame_support

void APPLICATION_update() { frame_support::updates++; }
void APPLICATION_handlekey(int kind, int code) { frame_support::keys.push_back({kind, code}); }
void APPLICATION_handlemenu(int item_code) { frame_support::menus.push_back(item_code); }
