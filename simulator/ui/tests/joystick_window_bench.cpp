// A pass of the joystick window's axes-and-buttons tab (about 260 widgets)
// beside a pass of as many push buttons, both through the event procedure in
// the same window, alternately.
#include "frame/hl_btn.h"
#include "frame/hl_lang.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/window_bench.h"
#include "simulator/ui/windows.h"

namespace {

constexpr int kWidgets = 1 + 15 * 3 + 96 + 118;  // the tab's calibration button, axis rows, selectors, functions

void buttons_page() {
  BTN_fillwin(1, 1);
  for (int k = 0; k < kWidgets; k++)
    BTN_action(60.0f + 120.0f * (float)(k / 37), mnw.win_dy - 80.0f - 19.0f * (float)(k % 37), 0, 0, "Joy");
}

void BM_AxesTabBesideAsManyButtons(benchmark::State& state) {
  if (!window_bench_open(state)) return;
  set.joyW_tab = 0;
  mnw.eq_console_yoke = 0;
  window_bench_beside(state, manage_joy, buttons_page, "tab", "buttons");
}
BENCHMARK(BM_AxesTabBesideAsManyButtons)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
