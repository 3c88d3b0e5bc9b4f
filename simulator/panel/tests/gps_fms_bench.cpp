// The GPS head's and the flight-plan unit's searches and pass: an
// identifier looked up among 100,000 generated fixes beside a plain scan of
// the same names, and the once-a-second pass over a plan of 99 legs beside
// the bare arithmetic of its great-circle distances.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_init.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/panel/gps_fms.h"

namespace {

double seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Fixes "F0000" .. "F99999" spread over a 10 x 10 degree square; the one
// looked for lies near the end of the list.
void generated_fixes() {
  vec_fix.assign(100000, vec_fix_struct{});
  for (int i = 0; i < 100000; i++) {
    vec_fix_struct& f = vec_fix[i];
    std::snprintf(f.fix_name, sizeof f.fix_name, "F%04d", i % 10000);
    f.lat = 30.0f + (float)(i % 317) * 0.03f;
    f.lon = -120.0f + (float)(i % 331) * 0.03f;
  }
}

void BM_FixLookupBesidePlainScan(benchmark::State& state) {
  generated_fixes();
  const std::string want = "F9876";
  double lookup = 0.0, plain = 0.0;
  int sink = 0;
  for (auto _ : state) {
    int found = -1;
    double t0 = seconds();
    get_index_from_id(want, 11, &found, 34.0f, -117.0f);
    lookup += seconds() - t0;
    sink += found;
    t0 = seconds();
    int hits = 0;
    for (const vec_fix_struct& f : vec_fix) hits += std::strncmp(f.fix_name, want.c_str(), sizeof f.fix_name) == 0;
    plain += seconds() - t0;
    sink += hits;
  }
  benchmark::DoNotOptimize(sink);
  const double n = (double)state.iterations();
  state.counters["lookup_ms"] = lookup / n * 1e3;
  state.counters["plain_scan_ms"] = plain / n * 1e3;
  state.counters["ratio"] = plain > 0.0 ? lookup / plain : 0.0;
  vec_fix.clear();
}
BENCHMARK(BM_FixLookupBesidePlainScan)->Unit(benchmark::kMillisecond);

void BM_PlanPassOver99LegsBesideBareDistances(benchmark::State& state) {
  MACIBM_init_tables();
  con.planet_rad = 6378145.0f;
  env.lat_sou = 34;
  env.lon_wes = -118;
  std::memset(&nav, 0, sizeof nav);
  for (int e = 0; e < 100; e++) {
    nav.fms_type[e] = 13;
    nav.fms_lat[e] = 34.0f + 0.2f * (float)e;
    nav.fms_lon[e] = -118.0f + 0.1f * (float)(e % 7);
  }
  nav.fms_disp_index = 99;
  flt[0].dob_lat = 33.9;
  flt[0].dob_lon = -118.1;
  flt[0].psi = 0;
  flt[0].V_msc = 120;
  double pass = 0.0, bare = 0.0;
  float sink = 0.0f;
  for (auto _ : state) {
    nav.fms_next_index = 0;
    double t0 = seconds();
    sequence_fms_plan();
    pass += seconds() - t0;
    sink += dis_to_go_nm;
    t0 = seconds();
    float sum = 0.0f;
    for (int e = 1; e < 99; e++) sum += fms_great_circle_nm(nav.fms_lat[e - 1], nav.fms_lon[e - 1], nav.fms_lat[e], nav.fms_lon[e]);
    bare += seconds() - t0;
    sink += sum;
  }
  benchmark::DoNotOptimize(sink);
  const double n = (double)state.iterations();
  state.counters["pass_ms"] = pass / n * 1e3;
  state.counters["bare_distances_ms"] = bare / n * 1e3;
  state.counters["ratio"] = bare > 0.0 ? pass / bare : 0.0;
}
BENCHMARK(BM_PlanPassOver99LegsBesideBareDistances)->Unit(benchmark::kMicrosecond);

}  // namespace
