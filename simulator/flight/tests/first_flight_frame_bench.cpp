// One whole simulated frame of the first flight, without drawing: the
// flight loop's frame step of the user's aircraft (controls, the geometry
// update, both physics sub-steps of the real flight model with attitude,
// position, instruments and gyros) for the trainer climbing at full power,
// beside the flight model's own two sub-steps in the same run.
#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

void trainer_climbing() {
  design_fixture::load(aircraft_designs::build_trainer);
  climb_bench::place();
  design_fixture::run_engine(0, 1.0f, 250.0f);
  flt[0].POINT_pitch_deg_ref[0] = veh[0].min_pitch[0];
  mnw.prd_FM = 1.0f / 30.0f;
}

void FirstFlightFrame(benchmark::State& state) {
  trainer_climbing();
  climb_bench::passes(state, [] {
    PLANE_math_in_flight(0);
    benchmark::DoNotOptimize(flt[0].dob_y);
  });
}
BENCHMARK(FirstFlightFrame);

void FlightModelTwoSubSteps(benchmark::State& state) {
  trainer_climbing();
  mnw.prd_FM = 1.0f / 60.0f;
  climb_bench::passes(state, [] {
    set_vel_flight(0);
    set_vel_flight(1);
    benchmark::DoNotOptimize(flt[0].vx);
  });
}
BENCHMARK(FlightModelTwoSubSteps);

const bool quiet = (ALERT_set_sink(climb_bench::ignore_alert), true);

}  // namespace

BENCHMARK_MAIN();
