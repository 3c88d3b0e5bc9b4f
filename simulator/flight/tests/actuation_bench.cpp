// The control actuation of the trainer in cruise with its controls moving,
// timed in the same loop as one whole flight-model sub-step (counter
// "x_substep", aim at most 0.05: the actuation is a small part of a frame).
// The actuation is timed over several calls at a time: one call is short
// beside the clock's own cost.
#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/make_aircraft_designs.h"

namespace {

void ignore_alert(const alert_record&) {}

constexpr int kCalls = 16;

void ActuationBesideSubStep(benchmark::State& state) {
  ALERT_set_sink(ignore_alert);
  fm_harness::init();
  fm_harness::load_design(aircraft_designs::build_trainer);
  fm_harness::place(0.0, 300.0, 0.0, 0, 0, 0, 0, 0, -50.0f);
  fm_harness::frame(1.0f / 30.0f);
  mnw.prd_FM = 1.0f / 60.0f;
  double act = 0.0, step = 0.0;
  float roll = 0.0f;
  for (auto _ : state) {
    roll = (roll > 0.9f) ? -1.0f : roll + 0.01f;
    flt[0].FC_roll = roll;
    flt[0].FC_ptch = -0.5f * roll;
    flt[0].gear_handle = roll > 0.0f ? 1.0f : 0.0f;
    const double t0 = OS_clock_sec();
    for (int k = 0; k < kCalls; k++) update_def_angles(0);
    const double t1 = OS_clock_sec();
    set_vel_flight(1);
    const double t2 = OS_clock_sec();
    fm_harness::place(0.0, 300.0, 0.0, 0, 0, 0, 0, 0, -50.0f);
    flt[0].P = flt[0].Q = flt[0].R = flt[0].Prad = flt[0].Qrad = flt[0].Rrad = 0.0f;
    act += (t1 - t0) / kCalls;
    step += t2 - t1;
  }
  const double n = (double)state.iterations();
  state.counters["actuation_us"] = act / n * 1e6;
  state.counters["substep_us"] = step / n * 1e6;
  state.counters["x_substep"] = step > 0.0 ? act / step : 0.0;
}
BENCHMARK(ActuationBesideSubStep);

}  // namespace
