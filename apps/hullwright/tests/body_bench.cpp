// A full smoothing of the 20 x 18 fuselage with its undo step beside taking
// the undo snapshot of the fuselage window alone, and their ratio. The aim:
// at most 5 times the snapshot. Both are timed in the thread's CPU time: on
// a machine shared with other work, wall time counts the waits as well.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "apps/hullwright/hw_body.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

// The editor's state record, as the program's start-up defines it.
[[gnu::weak]] set_struct set;

namespace {

constexpr int kRounds = 200;

void round_fuselage() {
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++) {
      const float a = 6.2831853f * static_cast<float>(r < 9 ? r : r - 1) / 16.0f;
      veh[0].body_X[44][s][r] = (2 + 0.1f * std::sin(s + r)) * std::sin(a);
      veh[0].body_Y[44][s][r] = 2 * std::cos(a) + 0.05f * s;
      veh[0].body_Z[44][s][r] = static_cast<float>(s);
    }
  veh[0].body_r[44] = 10;
}

double seconds_since(double t0) { return OS_thread_cpu_sec() - t0; }

void BM_SmoothFuselageBesideSnapshot(benchmark::State& state) {
  mnw.top_win = 611;  // the fuselage window: its body is what a step keeps
  std::memset(static_cast<void*>(set.body_locked), 0, sizeof set.body_locked);
  double smooth = 0, snap = 0;
  for (auto _ : state) {
    round_fuselage();
    UNDO_PurgeUndo();
    double t0 = OS_thread_cpu_sec();
    for (int k = 0; k < kRounds; k++) smoothit_main(44, 1, 0);
    const double a = seconds_since(t0);
    UNDO_PurgeUndo();
    t0 = OS_thread_cpu_sec();
    for (int k = 0; k < kRounds; k++) {
      xundo_t u;
      APPLICATION_saveundo(&u);
      benchmark::DoNotOptimize(u.body_X.data());
    }
    const double b = seconds_since(t0);
    smooth += a, snap += b;
    state.SetIterationTime(a / kRounds);
  }
  UNDO_PurgeUndo();
  const double n = static_cast<double>(state.iterations()) * kRounds;
  if (n <= 0) return;
  state.counters["smooth_us"] = smooth / n * 1e6;
  state.counters["snapshot_us"] = snap / n * 1e6;
  state.counters["x_snapshot"] = snap > 0 ? smooth / snap : 0.0;
  state.SetLabel("time: CPU of a full smoothing of the fuselage with its undo step");
}
BENCHMARK(BM_SmoothFuselageBesideSnapshot)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
