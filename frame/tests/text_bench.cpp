// What text costs: 2,000 glyphs of the bitmap font drawn in one frame, in
// strings of 100 characters and in number fields, finished by OpenGL (the
// software renderer under the test display). The font's sheet is read from
// the build's data tree, wherever the benchmark is started.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <string>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"

namespace {

bool ready(benchmark::State& state) {
  const char* why = drawkit_support::open_window_in(AVIORA_RUN_DIR);
  if (why) state.SkipWithError(why);
  return !why;
}

void BM_Strings2000Glyphs(benchmark::State& state) {
  if (!ready(state)) return;
  std::string line;
  while (line.size() < 100) line += "The quick brown fox jumps over the lazy dog, 0123456789! ";
  line.resize(100);
  const int set = (int)state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < 20; i++) OGL_string(45, 10.0f, 740.0f - 14.0f * i, line, 9999.0f, set);
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Strings2000Glyphs)->Arg(100)->Arg(101)->Unit(benchmark::kMicrosecond);

void BM_Numbers2000Glyphs(benchmark::State& state) {
  if (!ready(state)) return;
  // 250 fields of 8 glyphs: six digits, a point and a comma.
  for (auto _ : state) {
    for (int i = 0; i < 250; i++)
      OGL_number(6, 20.0f + 80.0f * (i % 10), 700.0f - 14.0f * (i / 10), 1234.5f + i, 6, 2, 101);
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Numbers2000Glyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
