// The automatic-control step of the airliner with every channel working
// (autothrottle, localiser and glide slope captured, stability on), beside
// one flight-model sub-step of the same aircraft in the same run.
#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

void airliner_on_the_ils() {
  design_fixture::load(aircraft_designs::build_jumbo);
  fm_harness::place(0.0, 1000.0, 0.0, 0.0f, 2.0f, 0.0f, 0.0f, -4.0f, -80.0f);
  for (int e = 0; e < veh[0].num_engines && e < 8; e++) design_fixture::run_engine(e, 0.6f, 0.0f);
  mnw.prd_FM = 1.0f / 60.0f;
  set.battery = set.inverter = set.art_stab_on = set.yaw_damper_on = 1;
  rel.hyd_rat = 1.0f;
  nav.mode_fdir = 2;
  nav.mode_thro = 10;
  nav.mode_hdng = nav.mode_alt_ = 9;
  nav.mode_hnav = 19;
  nav.mode_vnav = 21;
  nav.asi_hold_kts_mac = 155.0f;
  nav.hdef_dot[0] = 0.3f;
  nav.vdef_dot[0] = -0.2f;
  nav.slope[0] = 3.0f;
  nav.course_true[0] = 72.0f;
  AUTOPILOT_reset();
}

void UpdateAutopilot(benchmark::State& state) {
  airliner_on_the_ils();
  for (auto _ : state) {
    update_autopilot(0);
    benchmark::DoNotOptimize(flt[0].FC_ptch);
  }
}
BENCHMARK(UpdateAutopilot);

void FlightModelSubStep(benchmark::State& state) {
  airliner_on_the_ils();
  climb_bench::sub_step_passes(state);
}
BENCHMARK(FlightModelSubStep);

const bool quiet = (ALERT_set_sink(climb_bench::ignore_alert), true);

}  // namespace

BENCHMARK_MAIN();
