// A main-screen pass of Hullwright with the default airliner loaded beside
// the same pass without the per-pass rebuild, run alternately in the
// editor's window: the times and their ratio x_rebuild (aim: at most 1.33,
// the rebuild adding at most a third). Then the whole pass with each design
// window open (and each tab of the engines, gear and airfoil windows, and
// each view of the fuselage's body editor) beside the whole pass of the main
// screen, alternately: x_main (aim: at most 1.5).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_io.h"

namespace {

bool ready() {
  static const bool ok = [] {
    // The window's sheet and texts are read from the data tree's folder.
    std::error_code ec;
    std::filesystem::current_path(AVIORA_RUN_DIR, ec);
    if (!EDITOR_test_window("Hullwright.txt")) {
      std::fprintf(stderr, "no window\n");
      return false;
    }
    app_path = std::string(AVIORA_RUN_DIR) + "/";
    MACIBM_startwind(0, "bench");
    MACIBM_run_pass();
    const std::string acf = app_path + "Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf";
    if (ACF_read_body(acf, 0) != 1) {
      std::fprintf(stderr, "cannot read %s\n", acf.c_str());
      return false;
    }
    ACF_validate(0, acf);
    load_plane_geo(1, 0, 0, 0);
    mnw.prd_FM = 0.02f;
    ren.zoom_act = 1.0f;
    mnw.top_win = 0;
    return true;
  }();
  return ok;
}

double seconds(bool rebuild) {
  const auto t0 = std::chrono::steady_clock::now();
  if (rebuild) HW_rebuild_design();
  HW_main_screen();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_MainScreenPass(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no window or no airliner");
    return;
  }
  double with = 0, without = 0;
  for (auto _ : state) {
    with += seconds(true);
    without += seconds(false);
  }
  const double n = (double)state.iterations();
  state.counters["with_rebuild_ms"] = 1e3 * with / n;
  state.counters["without_rebuild_ms"] = 1e3 * without / n;
  state.counters["x_rebuild"] = without > 0 ? with / without : 0;
}
BENCHMARK(BM_MainScreenPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One whole pass of the editor with window `win` open.
double pass_seconds(int win) {
  mnw.top_win = win;
  const auto t0 = std::chrono::steady_clock::now();
  APPLICATION_update();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Passes with window win open alternating with passes of the main screen.
void beside_main_screen(benchmark::State& state, int win) {
  set.rotate = set.rotate_max;  // no spin on the main screen
  double window = 0, main_screen = 0;
  for (auto _ : state) {
    window += pass_seconds(win);
    main_screen += pass_seconds(0);
  }
  const double n = (double)state.iterations();
  state.counters["window_ms"] = 1e3 * window / n;
  state.counters["main_ms"] = 1e3 * main_screen / n;
  state.counters["x_main"] = main_screen > 0 ? window / main_screen : 0;
}

void BM_WindowPass(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no window or no airliner");
    return;
  }
  const int win = (int)state.range(0), tab = (int)state.range(1);
  set.engnW_tab = set.gearW_tab = set.foilW_tab = set.wingW_tab = set.addiW_tab = set.pylnW_tab = tab;
  set.bodyW_tab = set.naceW_tab = set.fairW_tab = set.astbW_tab = set.limsW_tab = tab;
  set.wdefW_tab = set.wbldW_tab = tab;
  // The edited weapon a missile: its fields and fin table are the most the editor draws.
  veh[0].wpn[24].type = 8;
  beside_main_screen(state, win);
}
BENCHMARK(BM_WindowPass)
    ->ArgNames({"win", "tab"})
    ->Args({604, 0})->Args({604, 1})->Args({604, 2})
    ->Args({607, 0})->Args({608, 0})->Args({609, 0})
    ->Args({611, 0})->Args({612, 0})->Args({613, 0})->Args({614, 0})
    ->Args({616, 0})->Args({618, 0})->Args({618, 1})->Args({620, 0})
    ->Args({900, 0})->Args({900, 1})->Args({900, 2})
    ->Args({600, 0})->Args({601, 0})->Args({601, 1})->Args({605, 0})->Args({902, 0})->Args({903, 0})->Args({905, 0})->Args({905, 1})
    ->Args({907, 0})->Args({907, 1})->Args({908, 0})->Args({908, 1})->Args({908, 2})->Args({908, 3})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The fuselage window in each view of the body editor: the station view,
// the three-view and the end views.
void BM_BodyViewPass(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no window or no airliner");
    return;
  }
  set.bodyW_tab = 0;
  set.body_edit_view = (int)state.range(0);
  beside_main_screen(state, 611);
  set.body_edit_view = 0;
}
BENCHMARK(BM_BodyViewPass)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
