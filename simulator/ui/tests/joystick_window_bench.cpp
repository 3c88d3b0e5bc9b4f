// A pass of the joystick window's axes-and-buttons tab (about 260 widgets)
// beside a pass of as many push buttons, both through the event procedure in
// the same window, alternately.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

namespace ls = list_support;

namespace {

constexpr int kWidgets = 1 + 15 * 3 + 96 + 118;  // the tab's calibration button, axis rows, selectors, functions

void buttons_page() {
  BTN_fillwin(1, 1);
  for (int k = 0; k < kWidgets; k++)
    BTN_action(60.0f + 120.0f * (float)(k / 37), mnw.win_dy - 80.0f - 19.0f * (float)(k % 37), 0, 0, "Joy");
}

double seconds_of(void (*page)()) {
  ls::set_page(page);
  const auto t0 = std::chrono::steady_clock::now();
  ls::pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_AxesTabBesideAsManyButtons(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!ls::open()) {
    state.SkipWithError("no X display");
    return;
  }
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  set.joyW_tab = 0;
  mnw.eq_console_yoke = 0;
  seconds_of(manage_joy);  // textures and glyphs warm
  seconds_of(buttons_page);
  double tab = 0.0, buttons = 0.0;
  for (auto _ : state) {
    buttons += seconds_of(buttons_page);
    const double t = seconds_of(manage_joy);
    tab += t;
    state.SetIterationTime(t);
  }
  const double n = (double)state.iterations();
  state.counters["tab_pass_us"] = tab / n * 1e6;
  state.counters["buttons_pass_us"] = buttons / n * 1e6;
  state.counters["ratio"] = buttons > 0.0 ? tab / buttons : 0.0;
}
BENCHMARK(BM_AxesTabBesideAsManyButtons)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
