// The user's frame step beside the two flight-model calls it makes, in the
// same run: what the loop adds around the flight model.
#include <benchmark/benchmark.h>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/flight_support.h"

static void BM_user_frame_step(benchmark::State& st) {
  flight_fresh();
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  mnw.puff40 = mnw.puff20 = 1;
  for (auto _ : st) {
    PLANE_math_in_flight(0);
    benchmark::DoNotOptimize(flt[0].psi);
  }
}
BENCHMARK(BM_user_frame_step);

static void BM_flight_model_two_calls(benchmark::State& st) {
  flight_fresh();
  for (auto _ : st) {
    set_vel_flight(0);
    set_vel_flight(1);
    benchmark::DoNotOptimize(flt[0].vx);
  }
}
BENCHMARK(BM_flight_model_two_calls);

BENCHMARK_MAIN();
