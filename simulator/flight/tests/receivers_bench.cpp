// The receiver stages of one world step (markers, tuning of the five
// receivers, GPS, bearings, DME) with a database of 20,000 navaids, 200 on
// each frequency, beside the same with 200 navaids.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/hl_types.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"

namespace {

// The database: `count` navaids over 100 frequencies (VOR, localiser,
// glide-slope, DME and NDB ones).
void fill(int count) {
  vec_nav.clear();
  nav_hash.clear();
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return (float)(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < count; i++) {
    vec_nav_struct n = zero_nav;
    const int f = i % 100;
    const int kinds[5] = {3, 4, 6, 12, 2};
    n.type = kinds[f % 5];
    n.frq = n.type == 2 ? 200 + f : 10800 + 5 * f;
    // One station of each frequency within a few degrees of the aircraft,
    // the others scattered over the globe.
    const bool near = i < 100;
    n.lat = near ? 47.0f + (next() - 0.5f) * 6.0f : (next() - 0.5f) * 170.0f;
    n.lon = near ? 9.5f + (next() - 0.5f) * 6.0f : (next() - 0.5f) * 359.0f;
    n.sqr_range_deg = 1.0f;
    n.psi_true = n.type == 6 ? 300000.0f : 0.0f;
    n.inreg = 1;
    vec_nav.push_back(n);
    nav_hash.emplace(n.frq, (int32_t)vec_nav.size() - 1);
  }
}

void BM_ReceiverStages(benchmark::State& state) {
  flight_fresh();
  WORLD_reset_world_step();
  fill((int)state.range(0));
  set.avionics = set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  flt[0].dob_lat = 47.0;
  flt[0].dob_lon = 9.5;
  flt[0].dob_ele = flt[0].dob_y = 1000.0;
  nav.Nfreq[0] = 10800;
  nav.Nfreq[1] = 10805;
  nav.Nfreq[5] = 10815;
  nav.Nfreq[2] = 204;
  nav.Nfreq[3] = 209;
  nav.gps_type = 3;
  nav.gps_use_index = 7;
  for (auto _ : state) {
    RADIO_markers();
    RADIO_tune_all();
    RADIO_gps();
    RADIO_bearings();
    RADIO_dme();
    benchmark::DoNotOptimize(nav);
  }
}
BENCHMARK(BM_ReceiverStages)->Arg(200)->Arg(20000);

}  // namespace
