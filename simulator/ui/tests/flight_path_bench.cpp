// A frame of Aviora with the flight-path view open over the default region
// beside a frame of the flight view on San Bernardino's runway: the CPU time
// of every thread a frame, and their ratio. A frame's cost is the difference
// of two runs that differ only in their number of frames, so the start drops
// out. The aim: at most 3 times the flight view's frame.
#include <benchmark/benchmark.h>

#include <fstream>

#include "simulator/shell/tests/aviora_runs.h"

namespace {

constexpr int kWarm = 30, kFrames = 100;

// The CPU seconds of one frame under the script.
double frame_cpu(const std::string& tree, const std::string& script, bool* ok) {
  const program_run a0 = run_program(tree + "Aviora", tree, aviora_runs::env(kWarm, script));
  const program_run a1 = run_program(tree + "Aviora", tree, aviora_runs::env(kWarm + kFrames, script));
  *ok = a0.ok && a1.ok;
  return (a1.cpu_sec - a0.cpu_sec) / kFrames;
}

void BM_FlightPathViewBesideFlightView(benchmark::State& state) {
  const std::string tree = aviora_runs::folder_for(state);
  if (tree.empty()) return;
  std::ofstream(tree + "flight.txt") << "calm\n";
  std::ofstream(tree + "path.txt") << "calm\nmenu 1201\n";
  double view = 0.0, flight = 0.0;
  for (auto _ : state) {
    bool ok1 = false, ok2 = false;
    const double f = frame_cpu(tree, tree + "flight.txt", &ok1);
    const double v = frame_cpu(tree, tree + "path.txt", &ok2);
    if (!ok1 || !ok2) {
      state.SkipWithError("a program failed");
      break;
    }
    view += v, flight += f;
    state.SetIterationTime(v);
  }
  aviora_runs::remove(tree);
  const double n = (double)state.iterations();
  if (n <= 0.0) return;
  state.counters["path_view_cpu_ms"] = view / n * 1e3;
  state.counters["flight_view_cpu_ms"] = flight / n * 1e3;
  state.counters["x_flight_view"] = flight > 0.0 ? view / flight : 0.0;
  state.SetLabel("time: CPU time of a frame of the flight-path view, 1024 x 768");
}
BENCHMARK(BM_FlightPathViewBesideFlightView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
