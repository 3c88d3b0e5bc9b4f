// The world step's systems, failure, limit and crash stages and the
// cockpit audio for the trainer climbing out, in a pass where every pulse
// fires (the failure draws and icing run, the worst pass) and in an
// ordinary pass, beside one sub-step of the real flight model of the same
// aircraft.
#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

void trainer_climbing() {
  design_fixture::load(aircraft_designs::build_trainer);
  climb_bench::place();
  design_fixture::run_engine(0, 1.0f, 250.0f);
  flt[0].POINT_pitch_deg_ref[0] = veh[0].min_pitch[0];
  mnw.prd_FM = 1.0f / 60.0f;
  // Every slot armed by chance, the avionics on with a navaid to identify
  // and the markers sounding: every stage has its work to do.
  rel.real_MTBF_hours = 1e9f;
  for (int i = 0; i < 167; i++) flt[0].fail_stat[i] = 0;
  mnw.miss_time = 100.0f;
  set.avionics = set.battery = 1;
  veh[0].beaconEQ = 1;
  nav.type[0] = 3;
  nav.audio_sel = 0;
  nav.nav_id[0][0] = 'K';
  nav.ovr_OM = nav.marker_aud = nav.marker_audio_working = 1;
  mnw.puff1 = mnw.puff02 = mnw.puff05 = 1;
}

void stages() {
  SYSTEMS_icing();
  SYSTEMS_fuel_engines_hydraulics_cabin();
  FAILURE_timers_and_draws();
  SYSTEMS_annunciators();
  FAILURE_limits();
  FAILURE_crash();
  update_cockpit_audio();
  benchmark::DoNotOptimize(set.ann_code[0]);
}

// These stages move nothing, so the aircraft need not be put back.
void SystemsFailuresAndAudio(benchmark::State& state) {
  trainer_climbing();
  for (auto _ : state) stages();
}
BENCHMARK(SystemsFailuresAndAudio);

// An ordinary pass: no pulse fires.
void SystemsFailuresAndAudioNoPulse(benchmark::State& state) {
  trainer_climbing();
  mnw.puff1 = mnw.puff02 = mnw.puff05 = 0;
  for (auto _ : state) stages();
}
BENCHMARK(SystemsFailuresAndAudioNoPulse);

void FlightModelSubStep(benchmark::State& state) {
  trainer_climbing();
  climb_bench::sub_step_passes(state);
}
BENCHMARK(FlightModelSubStep);

const bool quiet = (ALERT_set_sink(climb_bench::ignore_alert), true);

}  // namespace

BENCHMARK_MAIN();
