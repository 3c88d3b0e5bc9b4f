// Aviora from exec to its first flight frame (the first full pass, after
// which it ends) beside the minimal window-and-context program showing its
// one frame, run alternately in the same benchmark: the CPU time of every
// thread of each, their ratio, and the peak memory of each. The aims: at
// most 3 times the minimal program's CPU time, and at most 200 MiB.
#include <benchmark/benchmark.h>


#include "simulator/shell/tests/aviora_runs.h"

namespace {

void BM_StartBesideMinimalProgram(benchmark::State& state) {
  const std::string tree = aviora_runs::folder_for(state);
  if (tree.empty()) return;
  double cpu_a = 0.0, cpu_m = 0.0, wall_a = 0.0, peak_a = 0.0, peak_m = 0.0;
  for (auto _ : state) {
    const program_run m = run_program(MINIMAL_GL_PROGRAM, tree, {"SDL_AUDIODRIVER=dummy"});
    const program_run a = run_program(tree + "Aviora", tree, aviora_runs::env(1));
    if (!m.ok || !a.ok) {
      state.SkipWithError("a program failed");
      break;
    }
    cpu_a += a.cpu_sec, cpu_m += m.cpu_sec, wall_a += a.seconds;
    peak_a = a.peak_mib > peak_a ? a.peak_mib : peak_a;
    peak_m = m.peak_mib > peak_m ? m.peak_mib : peak_m;
    state.SetIterationTime(a.cpu_sec);
  }
  aviora_runs::remove(tree);
  const double n = (double)state.iterations();
  if (n <= 0.0) return;
  state.counters["aviora_cpu_ms"] = cpu_a / n * 1e3;
  state.counters["aviora_wall_ms"] = wall_a / n * 1e3;
  state.counters["minimal_cpu_ms"] = cpu_m / n * 1e3;
  state.counters["cpu_ratio"] = cpu_m > 0.0 ? cpu_a / cpu_m : 0.0;
  state.counters["aviora_peak_MiB"] = peak_a;
  state.counters["minimal_peak_MiB"] = peak_m;
  state.SetLabel("time: Aviora's CPU time, exec to first flight frame");
}
BENCHMARK(BM_StartBesideMinimalProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
