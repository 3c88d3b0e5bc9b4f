// What a pass full of widgets costs beside a pass that draws nothing but the
// window background: both through the event procedure in the same window,
// alternately, so the ratio holds whatever the machine is doing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "frame/tests/widget_gallery.h"

namespace {

double seconds_of(void (*page)()) {
  gallery::set_page(page ? std::function<void()>(page) : std::function<void()>());
  const auto t0 = std::chrono::steady_clock::now();
  gallery::pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_WidgetPassBesideEmptyPass(benchmark::State& state) {
  // The interface sheet is read from the data tree, as in the tests.
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!gallery::open()) {
    state.SkipWithError("no X display");
    return;
  }
  seconds_of(gallery::full_page);  // textures and glyphs warm
  double widgets = 0.0, empty = 0.0;
  for (auto _ : state) {
    empty += seconds_of(nullptr);
    const double w = seconds_of(gallery::full_page);
    widgets += w;
    state.SetIterationTime(w);
  }
  const double n = (double)state.iterations();
  state.counters["widget_pass_us"] = widgets / n * 1e6;
  state.counters["empty_pass_us"] = empty / n * 1e6;
  state.counters["ratio"] = empty > 0.0 ? widgets / empty : 0.0;
}
BENCHMARK(BM_WidgetPassBesideEmptyPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
