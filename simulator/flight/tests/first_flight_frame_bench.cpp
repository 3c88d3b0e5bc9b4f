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
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

void trainer_climbing() {
  design_fixture::load(aircraft_designs::build_trainer);
  fm_harness::place(0.0, 300.0, 0.0, 0, 5.0f, 0, 0, 0, -40.0f);
  flt_struct& f = flt[0];
  f.m_fuel[0] = f.m_fuel[1] = 60.0f;
  set.fuel_tank_sel = 4;
  set.battery = 1;
  set.clutch_trq_engag = 1;
  set.clutch_rat[0] = 1.0f;
  f.CONT_mixt[0] = 1.0f;
  f.CONT_ignition[0] = 3;
  f.ENGN_sigma[0] = f.ENGN_oil_lube_rat[0] = f.ENGN_bat_volt[0] = f.ENGN_burning_rat[0] = 1.0f;
  f.CONT_thro_ref[0] = f.CONT_thro_use[0] = 1.0f;
  f.POINT_pitch_deg_ref[0] = veh[0].min_pitch[0];
  f.ENGN_tacrad[0] = f.POINT_tac_rad[0] = 250.0f;
  mnw.prd_FM = 1.0f / 30.0f;
}

void FirstFlightFrame(benchmark::State& state) {
  trainer_climbing();
  for (auto _ : state) {
    PLANE_math_in_flight(0);
    benchmark::DoNotOptimize(flt[0].dob_y);
    // The same climb every pass, not one that has gone on for minutes.
    state.PauseTiming();
    fm_harness::place(0.0, 300.0, 0.0, 0, 5.0f, 0, 0, 0, -40.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(FirstFlightFrame);

void FlightModelTwoSubSteps(benchmark::State& state) {
  trainer_climbing();
  mnw.prd_FM = 1.0f / 60.0f;
  for (auto _ : state) {
    set_vel_flight(0);
    set_vel_flight(1);
    benchmark::DoNotOptimize(flt[0].vx);
    state.PauseTiming();
    fm_harness::place(0.0, 300.0, 0.0, 0, 5.0f, 0, 0, 0, -40.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(FlightModelTwoSubSteps);

void ignore_alert(const alert_record&) {}
const bool quiet = (ALERT_set_sink(ignore_alert), true);

}  // namespace

BENCHMARK_MAIN();
