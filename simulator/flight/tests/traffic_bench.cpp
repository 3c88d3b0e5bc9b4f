// Nine program-flown traffic aircraft for one frame, beside one flight-model
// sub-step of the user's trainer timed in the same loop: the counter
// "traffic_pct" is the traffic's cost as a share of the sub-step's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

// The trainer climbing out over a flat region with a runway at its origin;
// nine traffic aircraft around it, a third cruising, the others flying
// circuits to that runway.
void nine_around_the_trainer() {
  design_fixture::load(aircraft_designs::build_trainer);
  climb_bench::place();
  mnw.prd_FM = 1.0f / 60.0f;
  vec_apt.clear();
  vec_apt_struct a{};
  a.apt_type = 1;
  vec_rwy_struct r{};
  r.psi_true = 72.0f;
  r.len = 2500.0f;
  r.lat = (float)flt[0].dob_lat;
  r.lon = (float)flt[0].dob_lon;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  msc.ai_apt_wrl_use = msc.ai_rwy_wrl_use = 0;
  msc.ai_directn_use = 1;
  set.numacf = 10;
  for (int p = 1; p < ACF_COUNT; p++) {
    veh[p].est_Vs_msc = 30.0f + 5.0f * (float)p;
    veh[p].h_eqlbm = 1.5f;
    veh[p].num_engines = p % 2 ? 1 : 2;
    veh[p].engn_type[0] = p % 2 ? 0 : 5;
    const float psi = 40.0f * (float)p;
    init_flt_p(p, 0.0f, psi, 0.0f, 3000.0f * (float)(p - 5), 800.0f + 100.0f * (float)p, -2000.0f * (float)(p % 4),
               1.7f * veh[p].est_Vs_msc, p % 3 == 2 ? 0 : 1);
  }
}

void TrafficBesideSubStep(benchmark::State& state) {
  nine_around_the_trainer();
  using clock = std::chrono::steady_clock;
  double traffic = 0.0, sub_step = 0.0;
  for (auto _ : state) {
    const auto t0 = clock::now();
    for (int p = 1; p < ACF_COUNT; p++) update_with_AI(p);
    const auto t1 = clock::now();
    set_vel_flight(0);
    const auto t2 = clock::now();
    benchmark::DoNotOptimize(flt[0].vx);
    benchmark::DoNotOptimize(flt[9].dob_x);
    traffic += std::chrono::duration<double>(t1 - t0).count();
    sub_step += std::chrono::duration<double>(t2 - t1).count();
    state.PauseTiming();
    climb_bench::place();
    state.ResumeTiming();
  }
  const double n = (double)state.iterations();
  state.counters["traffic_us"] = traffic / n * 1e6;
  state.counters["substep_us"] = sub_step / n * 1e6;
  state.counters["traffic_pct"] = sub_step > 0.0 ? 100.0 * traffic / sub_step : 0.0;
}
BENCHMARK(TrafficBesideSubStep);

const bool quiet = (ALERT_set_sink(climb_bench::ignore_alert), true);

}  // namespace

BENCHMARK_MAIN();
