// What the radio request menu costs a frame: the vectors list of 300
// airports (180 on the screen, the rest beyond its right edge) beside the
// same 180 names drawn with OGL_string alone, aim 1.5 times at most
// (x_strings). Drawn under the test display, finished by OpenGL.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "simulator/world/tests/metar_bench_file.h"
#include "simulator/world/map_window.h"

namespace {

bool ready(benchmark::State& state) {
  const char* why = drawkit_support::open_window_in(AVIORA_RUN_DIR);
  if (why) state.SkipWithError(why);
  return !why;
}

void BM_VectorsList300Airports(benchmark::State& state) {
  if (!ready(state)) return;
  vec_apt.clear();
  for (int i = 0; i < 300; i++) {
    vec_apt_struct a = zero_apt;
    a.inreg = 1;
    a.apt_name = "Benchmark Regional Airport " + std::to_string(i);
    vec_apt.push_back(a);
  }
  atc.menu_up = 1;
  atc.menu_level = 3;
  mnw.y_off = 0.0f;
  auto menu = [] {
    plot_atc_options(0);
    glFinish();
  };
  auto names = [] {
    for (int k = 0; k < 180; k++)
      OGL_string(42, 5.0f + 170.0f * (k / 30), 737.0f - 10.0f * (k % 30), vec_apt[k].apt_name.substr(0, 27),
                 9999.0f, 100);
    glFinish();
  };
  for (auto _ : state) menu();
  const double ours = metar_bench::best_seconds(menu), reference = metar_bench::best_seconds(names);
  state.counters["x_strings"] = reference > 0.0 ? ours / reference : 0.0;
  vec_apt.clear();
}
BENCHMARK(BM_VectorsList300Airports)->Unit(benchmark::kMicrosecond);

}  // namespace
