// A pass of the failures window's controls tab (34 rows of mode lists and
// value fields) beside a pass of as many lists and value fields alone, both
// through the event procedure in the same window, alternately.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

namespace ls = list_support;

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

double seconds_of(void (*page)()) {
  ls::set_page(page);
  const auto t0 = std::chrono::steady_clock::now();
  ls::pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ControlsTabBesideItsWidgets(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!ls::open()) {
    state.SkipWithError("no X display");
    return;
  }
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  set.relW_tab = 2;
  // Every row with a value field, as in the bare page.
  for (int c = 17; c <= 50; c++) flt[0].fail_stat[c] = 3, flt[0].fail_tm_v[c] = 120.0f;
  for (int k = 0; k < kRows; k++) g_modes[k] = 3, g_values[k] = 120.0f;
  seconds_of(manage_rel);  // textures and glyphs warm
  seconds_of(widgets_page);
  double tab = 0.0, widgets = 0.0;
  for (auto _ : state) {
    widgets += seconds_of(widgets_page);
    const double t = seconds_of(manage_rel);
    tab += t;
    state.SetIterationTime(t);
  }
  const double n = (double)state.iterations();
  state.counters["tab_pass_us"] = tab / n * 1e6;
  state.counters["widgets_pass_us"] = widgets / n * 1e6;
  state.counters["ratio"] = widgets > 0.0 ? tab / widgets : 0.0;
}
BENCHMARK(BM_ControlsTabBesideItsWidgets)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
