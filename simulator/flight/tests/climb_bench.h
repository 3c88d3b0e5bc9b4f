// Benchmarks of the trainer climbing out with the real flight model: the
// same climb every pass, not one that has gone on for minutes.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/make_aircraft_designs.h"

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

// The trainer climbing out at full power, one sub-step of its flight model
// timed every iteration: the reference other stages of a pass are measured
// beside (the benchmark links design_fixture.cpp and the design generator).
inline void trainer_sub_steps(benchmark::State& state) {
  ALERT_set_sink(ignore_alert);
  design_fixture::load(aircraft_designs::build_trainer);
  place();
  design_fixture::run_engine(0, 1.0f, 250.0f);
  mnw.prd_FM = 1.0f / 60.0f;
  sub_step_passes(state);
}

}  // namespace climb_bench
