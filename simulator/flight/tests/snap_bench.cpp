// snap_save and snap_recall of ten aircraft beside a plain copy of ten
// 260-byte snapshots.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/hl_types.h"
#include "simulator/flight/snap.h"
#include "simulator/ui/set_struct.h"

// Times packing ten aircraft into snapshots and unpacking them again, with a raw memcpy of ten
// records as the yardstick for what the conversion costs.
set_struct set;

extern "C" int __wrap__Z23check_for_shift_checkeddd(double, double) { return 1; }

namespace {

void setup() {
  con.planet_rad = 6378145.0f;
  con.degtorad = 0.017453292f;
  env.lat_sou = 47;
  env.lon_wes = -123;
  for (int p = 0; p < ACF_COUNT; p++) {
    flt[p].dob_lat = 47.5 + 0.01 * p;
    flt[p].dob_lon = -122.5;
    // Aircraft 0 takes the user's path through snap_recall, and the other nine take the peers'
    // path.
    flt[p].update_type = p == 0 ? 0 : 2;
    flt[p].cos_phi = 1;
    veh[p].throt_max_FWD = 1;
    veh[p].steer_gear = 67;
  }
}

void BM_SnapSaveRecallTen(benchmark::State& state) {
  setup();
  snap_struct s[ACF_COUNT];
  for (auto _ : state) {
    for (int p = 0; p < ACF_COUNT; p++) snap_save(&s[p], p);
    for (int p = 0; p < ACF_COUNT; p++) snap_recall(s[p], s[p], 0.5f);
    benchmark::DoNotOptimize(flt);
  }
}
BENCHMARK(BM_SnapSaveRecallTen);

// The reference: copying the same ten records.
void BM_PlainCopyTen(benchmark::State& state) {
  static snap_struct from[ACF_COUNT], to[ACF_COUNT];
  for (auto _ : state) {
    for (int p = 0; p < ACF_COUNT; p++) std::memcpy(&to[p], &from[p], 260);
    benchmark::DoNotOptimize(to);
    // Makes the compiler treat the copied bytes as read, so it cannot drop the memcpy as a dead
    // store.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainCopyTen);

}  // namespace
