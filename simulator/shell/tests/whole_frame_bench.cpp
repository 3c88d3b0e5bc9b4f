// One whole frame of Aviora on the runway at San Bernardino with the default
// airliner's panel, the autogen and the placed objects around the field and
// a broken cloud layer overhead, beside an empty frame (cleared and shown)
// of the minimal program's window of the same size: the CPU time of every
// thread a frame, and its ratio. A frame's cost is the difference of two
// runs that differ only in their number of frames, so the start drops out.
// The aim: at most 10 times the empty frame.
#include <benchmark/benchmark.h>

#include <fstream>

#include "simulator/shell/tests/aviora_runs.h"

namespace {

// The empty frame costs little beside the start's own scatter, so the
// minimal program shows many more of them.
constexpr int kWarm = 30, kFrames = 100, kEmptyFrames = 2000;

void BM_WholeFrameBesideEmptyFrame(benchmark::State& state) {
  const std::string tree = aviora_runs::folder_for(state);
  if (tree.empty()) return;
  // A broken layer at 1,500 m over the field, no wind.
  const std::string script = tree + "frame.txt";
  std::ofstream(script) << "calm\ncloud 4 1500\n";
  // The simulated clock steps a fixed 1/20 s a pass, whatever the frame
  // costs: the visibility governor then keeps the full visibility, so the
  // picture (and the figure) does not shrink as the frame grows slower.
  const auto held = [&script](int passes) {
    std::vector<std::string> e = aviora_runs::env(passes, script);
    e.push_back("AVIORA_TEST_PERIOD=0.05");
    return e;
  };
  double frame = 0.0, empty = 0.0;
  for (auto _ : state) {
    const std::vector<std::string> sdl = {"SDL_AUDIODRIVER=dummy"};
    const program_run m0 = run_program(MINIMAL_GL_PROGRAM, tree, sdl, {std::to_string(kWarm)});
    const program_run m1 = run_program(MINIMAL_GL_PROGRAM, tree, sdl, {std::to_string(kWarm + kEmptyFrames)});
    const program_run a0 = run_program(tree + "Aviora", tree, held(kWarm));
    const program_run a1 = run_program(tree + "Aviora", tree, held(kWarm + kFrames));
    if (!m0.ok || !m1.ok || !a0.ok || !a1.ok) {
      state.SkipWithError("a program failed");
      break;
    }
    const double f = (a1.cpu_sec - a0.cpu_sec) / kFrames, e = (m1.cpu_sec - m0.cpu_sec) / kEmptyFrames;
    frame += f, empty += e;
    state.SetIterationTime(f);
  }
  aviora_runs::remove(tree);
  const double n = (double)state.iterations();
  if (n <= 0.0) return;
  state.counters["frame_cpu_ms"] = frame / n * 1e3;
  state.counters["empty_cpu_ms"] = empty / n * 1e3;
  state.counters["x_empty"] = empty > 0.0 ? frame / empty : 0.0;
  state.SetLabel("time: CPU time of Aviora's frame at KSBD, 1024 x 768");
}
BENCHMARK(BM_WholeFrameBesideEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
