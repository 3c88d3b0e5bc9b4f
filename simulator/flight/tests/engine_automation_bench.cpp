// The engine and propeller automation of eight governed turboprops beside
// one flight-model sub-step of the twin turboprop they are copied from, and
// one whole cycle dump of the airliner beside the airliner's sub-step
// without it, in the same run. The reference benchmarks print the figure
// as a counter: "automation_pct" (per cent of a sub-step) and "dump_x"
// (times a sub-step without the dump).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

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

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t0) {
  return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// Seconds a pass of `work`, timed pass by pass; the aircraft is put back at
// the climb's start between passes, outside the timing.
template <typename F>
double timed_passes(benchmark::State& state, F work) {
  double total = 0.0;
  climb_bench::passes(state, [&] {
    const clock_type::time_point t0 = clock_type::now();
    work();
    total += seconds_since(t0);
  });
  return state.iterations() ? total / (double)state.iterations() : 0.0;
}

// The measured figures of this run, each beside its reference.
double g_automation_s = 0.0, g_dump_s = 0.0;

void twin_turboprop() {
  design_fixture::load(aircraft_designs::build_twin_turboprop);
  climb_bench::place();
  mnw.prd_FM = 1.0f / 60.0f;
  mnw.totl_time = 100.0f;
  for (int e = 0; e < veh[0].num_engines && e < 8; e++) design_fixture::run_engine(e, 0.8f, veh[0].RSC_redline_PROP);
  set.feather_mode = set.prop_sync_on = 1;
}

// Every branch a governed turboprop takes in flight: FADEC, governor,
// synchronisation and linked pitch, on eight engines.
void eight_engines() {
  twin_turboprop();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int e = 2; e < 8; e++) {
    v.engn_type[e] = v.engn_type[0];
    v.prop_type[e] = v.prop_type[0];
    v.min_pitch[e] = v.min_pitch[0];
    v.max_pitch[e] = v.max_pitch[0];
    v.semilen_SEG[e] = v.semilen_SEG[0];
    f.ENGN_burning_fuel[e] = 1;
    f.CONT_prop_mode[e] = 1;
    f.CONT_prop_rsc[e] = v.RSC_redline_PROP;
    f.POINT_pitch_deg_ref[e] = 20.0f;
  }
  v.num_engines = v.num_thrustpoints = 8;
  v.props_linked = 1;
  for (int e = 0; e < 8; e++) {
    set.fadec_on[e] = 1;
    f.ENGN_burning_fuel[e] = 1;
    f.POINT_tac_rad[e] = 0.97f * v.RSC_redline_PROP;
  }
}

void EngineAutomationEightEngines(benchmark::State& state) {
  eight_engines();
  const clock_type::time_point t0 = clock_type::now();
  for (auto _ : state) {
    update_engine_automation(0);
    benchmark::DoNotOptimize(flt[0].POINT_pitch_deg_ref[7]);
  }
  if (state.iterations()) g_automation_s = seconds_since(t0) / (double)state.iterations();
}
BENCHMARK(EngineAutomationEightEngines);

// The reference: one sub-step, with the automation's share of it (aim 1 %).
void TwinTurbopropSubStep(benchmark::State& state) {
  twin_turboprop();
  const double step = timed_passes(state, [] {
    set_vel_flight(0);
    benchmark::DoNotOptimize(flt[0].vx);
  });
  if (step > 0.0) state.counters["automation_pct"] = 100.0 * g_automation_s / step;
}
BENCHMARK(TwinTurbopropSubStep);

void airliner() {
  design_fixture::load(aircraft_designs::build_jumbo);
  climb_bench::place();
  for (int e = 0; e < veh[0].num_engines && e < 8; e++) design_fixture::run_engine(e, 0.6f, 0.0f);
}

void AirlinerSubStepWithTheDump(benchmark::State& state) {
  airliner();
  std::FILE* f = std::tmpfile();
  std::FILE* saved = cyc;
  cyc = f;
  g_dump_s = timed_passes(state, [f] {
    mnw.cyc_out = 1;
    set_vel_flight(0);
    mnw.cyc_out = 0;
    std::rewind(f);  // the file kept one dump long
    benchmark::DoNotOptimize(flt[0].vx);
  });
  cyc = saved;
  if (f) std::fclose(f);
}
BENCHMARK(AirlinerSubStepWithTheDump);

// The reference: the sub-step without the dump, and how many times it the
// sub-step with the dump takes (aim 20).
void AirlinerSubStep(benchmark::State& state) {
  airliner();
  const double step = timed_passes(state, [] {
    set_vel_flight(0);
    benchmark::DoNotOptimize(flt[0].vx);
  });
  if (step > 0.0) state.counters["dump_x"] = g_dump_s / step;
}
BENCHMARK(AirlinerSubStep);

const bool quiet = (ALERT_set_sink(climb_bench::ignore_alert), true);

}  // namespace

BENCHMARK_MAIN();
