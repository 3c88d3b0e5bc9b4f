// The settings-window benchmarks: a window's pass timed beside a pass of a
// bare page, both through the event procedure in the same window, alternately.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"

// Opens the window in the data tree with the texts loaded; false (the
// benchmark marked skipped) without a display.
inline bool window_bench_open(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!list_support::open()) {
    state.SkipWithError("no X display");
    return false;
  }
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  return true;
}

// One pass of the event procedure drawing `page`, in seconds.
inline double window_bench_pass(void (*page)()) {
  list_support::set_page(page);
  const auto t0 = std::chrono::steady_clock::now();
  list_support::pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Times `window` beside `bare` (each warmed once first): the window's pass is
// the iteration time; the counters give both passes and their ratio.
inline void window_bench_beside(benchmark::State& state, void (*window)(), void (*bare)(),
                                const std::string& window_name, const std::string& bare_name) {
  window_bench_pass(window);  // textures and glyphs warm
  window_bench_pass(bare);
  double win = 0.0, base = 0.0;
  for (auto _ : state) {
    base += window_bench_pass(bare);
    const double t = window_bench_pass(window);
    win += t;
    state.SetIterationTime(t);
  }
  const double n = (double)state.iterations();
  state.counters[window_name + "_pass_us"] = win / n * 1e6;
  state.counters[bare_name + "_pass_us"] = base / n * 1e6;
  state.counters["ratio"] = base > 0.0 ? win / base : 0.0;
}
