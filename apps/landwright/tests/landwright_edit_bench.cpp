// The cost of editing in the land-use mode on the generated tile at
// (33, -119): tool 3's node pick, run every pass while the button is held,
// over the 30,351 nodes beside a plain loop summing the same two float
// arrays (aim: at most 3x); and a pass painting 10 x 10 quads with tool 6
// beside a pass of the mode with nothing held (aim: the paint adds at most a
// tenth). Both pairs are measured in the same loop; the counters are ratios.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <filesystem>

#include "apps/common/tests/editor_test_window.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"

namespace {

using clock_type = std::chrono::steady_clock;
double ms_since(clock_type::time_point t0) {
  return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

bool load_tile() {
  std::filesystem::current_path(AVIORA_RUN_DIR);
  if (!EDITOR_test_window("Landwright.txt")) return false;
  ear_path = "Resources:Earth nav data:";
  cus_path = "Custom Scenery:";
  env.planet = 0;
  env.lat_sou = 33;
  env.lon_wes = -119;
  mnw.top_win = 0;
  set.mainW_tab = 0;
  setup_for_mode(0);
  LW_forget_position();
  move_to_right_file(33.5f, -118.5f);
  mnw.map_zoom = 1.0f;
  mnw.map_os_x = env.lon_wes;
  mnw.map_os_z = env.lat_sou;
  mnw.map_pix_per_meter = map_pix_per_degree();
  return true;
}

void BM_NodePickBesideArraySum(benchmark::State& state) {
  if (!load_tile()) {
    state.SkipWithError("no window");
    return;
  }
  mnw.mx = 600.0f;
  mnw.my = 400.0f;
  double pick = 0.0, sum = 0.0;
  float total = 0.0f;
  for (auto _ : state) {
    auto t0 = clock_type::now();
    ENV_pick_node(false);
    benchmark::DoNotOptimize(set.map_i_elev);
    pick += ms_since(t0);
    t0 = clock_type::now();
    for (int i = 0; i <= 150; i++)
      for (int j = 0; j <= 200; j++) total += planelon[i][j] + planelat[i][j];
    benchmark::DoNotOptimize(total);
    sum += ms_since(t0);
  }
  state.counters["pick_ms"] = pick / (double)state.iterations();
  state.counters["sum_ms"] = sum / (double)state.iterations();
  state.counters["ratio"] = sum > 0.0 ? pick / sum : 0.0;
}
BENCHMARK(BM_NodePickBesideArraySum)->UseRealTime();

double pass_ms(bool paint) {
  set.map_mode = paint ? 6 : 0;
  mnw.now_dragging = paint ? 1 : 0;
  mnw.mouse_clicked = 0;
  const auto t0 = clock_type::now();
  APPLICATION_update();
  glFinish();
  return ms_since(t0);
}

void BM_PaintPassBesideEmptyPass(benchmark::State& state) {
  if (!load_tile()) {
    state.SkipWithError("no window");
    return;
  }
  tex_app_size = 10;
  set.map_tex_app = 30 - 97;
  mnw.mx = 600.0f;
  mnw.my = 400.0f;
  ENV_pick_node(false);
  pass_ms(false);
  pass_ms(true);
  double paint = 0.0, empty = 0.0;
  for (auto _ : state) {
    empty += pass_ms(false);
    paint += pass_ms(true);
  }
  mnw.now_dragging = 0;
  state.counters["paint_pass_ms"] = paint / (double)state.iterations();
  state.counters["empty_pass_ms"] = empty / (double)state.iterations();
  state.counters["added_fraction"] = empty > 0.0 ? (paint - empty) / empty : 0.0;
}
BENCHMARK(BM_PaintPassBesideEmptyPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
