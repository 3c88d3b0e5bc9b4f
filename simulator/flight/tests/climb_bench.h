// Benchmarks of the trainer climbing out with the real flight model: the
// same climb every pass, not one that has gone on for minutes.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/fm_harness.h"

namespace climb_bench {

// The aircraft 300 m up, wings level, 5 degrees nose up, at 40 m/s.
inline void place() { fm_harness::place(0.0, 300.0, 0.0, 0, 5.0f, 0, 0, 0, -40.0f); }

// `pass` timed every iteration, the aircraft put back at the climb's start
// between passes outside the timing.
template <typename F>
void passes(benchmark::State& state, F pass) {
  for (auto _ : state) {
    pass();
    state.PauseTiming();
    place();
    state.ResumeTiming();
  }
}

// One sub-step of the user's aircraft timed every iteration: the reference
// the flight loop's other stages are measured beside.
inline void sub_step_passes(benchmark::State& state) {
  passes(state, [] {
    set_vel_flight(0);
    benchmark::DoNotOptimize(flt[0].vx);
  });
}

// An alert sink that drops every alert, for a benchmark that has no window.
inline void ignore_alert(const alert_record&) {}

}  // namespace climb_bench
