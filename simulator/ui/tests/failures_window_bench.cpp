// A pass of the failures window's controls tab (34 rows of mode lists and
// value fields) beside a pass of as many lists and value fields alone, both
// through the event procedure in the same window, alternately.
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_lang.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/window_bench.h"
#include "simulator/ui/windows.h"

namespace {

constexpr int kRows = 34;  // slots 17 .. 50
int g_modes[kRows];
float g_values[kRows];

void widgets_page() {
  BTN_fillwin(1, 1);
  for (int k = 0; k < kRows; k++) {
    const float x = 160.0f + 320.0f * (float)(k / 15), y = mnw.win_dy - 90.0f - 40.0f * (float)(k % 15);
    BTN_textlist(x, y, &g_modes[k], stl.text[93], stl.text[301]);
    BTN_flt(x + 78.0f, y, &g_values[k], 6, 2, 0, stl.text[91]);
  }
}

void BM_ControlsTabBesideItsWidgets(benchmark::State& state) {
  if (!window_bench_open(state)) return;
  set.relW_tab = 2;
  // Every row with a value field, as in the bare page.
  for (int c = 17; c <= 50; c++) flt[0].fail_stat[c] = 3, flt[0].fail_tm_v[c] = 120.0f;
  for (int k = 0; k < kRows; k++) g_modes[k] = 3, g_values[k] = 120.0f;
  window_bench_beside(state, manage_rel, widgets_page, "tab", "widgets");
}
BENCHMARK(BM_ControlsTabBesideItsWidgets)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
