// The user's frame step on the flight model's stand-in beside the two
// flight-model calls it makes, in the same run: the difference is what the
// loop adds around the flight model (aim: under 5 microseconds).
#include <benchmark/benchmark.h>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/flight_support.h"

namespace {

void one_engine_aircraft() {
  flight_fresh();
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  veh[0].throt_max_FWD = 1.0f;
  flt[0].dob_y = 1000.0;
  flt[0].vz = -60.0f;
}

void BM_user_frame_step(benchmark::State& st) {
  one_engine_aircraft();
  for (auto _ : st) {
    PLANE_math_in_flight(0);
    benchmark::DoNotOptimize(flt[0].psi);
  }
}
BENCHMARK(BM_user_frame_step);

void BM_flight_model_two_calls(benchmark::State& st) {
  one_engine_aircraft();
  for (auto _ : st) {
    set_vel_flight(0);
    set_vel_flight(1);
    benchmark::DoNotOptimize(flt[0].vx);
  }
}
BENCHMARK(BM_flight_model_two_calls);

}  // namespace
