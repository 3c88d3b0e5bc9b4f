// What one pass of the frame costs by itself: the event procedure with empty
// program hooks and no window, so no buffer swap.
#include <benchmark/benchmark.h>

#include "frame/hl_mnw.h"
#include "frame/tests/frame_support.h"

namespace {

void BM_EventPass(benchmark::State& state) {
  frame_support::start_frame();
  float t = 0.0f;
  for (auto _ : state) {
    frame_support::pass_at(t);
    t += 0.02f;
  }
}
BENCHMARK(BM_EventPass);

}  // namespace
