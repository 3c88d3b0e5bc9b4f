// Speed of the runway set-up of a full local airport list: 300 airports of
// three lit runways each (strips, then lights, as the region loader runs
// them), beside as many latitude-longitude round trips through the local
// frame as the set-up makes, timed in the same run. The set-up aims at no
// more than three times the conversions alone and under 50 ms in all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"

namespace {

void make_airports() {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.fttomtrs = 0.3048f;
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  ren.ground_is_vis = 1;
  vec_apt.clear();
  const char* nums[3] = {"09L", "09R", "18x"};
  for (int a = 0; a < 300; a++) {
    vec_apt_struct A = zero_apt;
    A.apt_type = 1;
    A.h = 300.0f;
    const float lat = 33.1f + 1.8f * (a / 20) / 15.0f, lon = -118.9f + 2.8f * (a % 20) / 20.0f;
    for (int r = 0; r < 3; r++) {
      vec_rwy_struct R = zero_rwy;
      R.lat = lat + (r == 1 ? 0.003f : 0.0f);
      R.lon = lon;
      std::memcpy(R.num_str, nums[r], 3);
      R.psi_true = (r == 2) ? 180.0f : 90.0f;
      R.len = 2500.0f;
      R.width = 45.0f;
      R.disp = 300.0200f;
      R.blast = 200.0200f;
      R.code = 355344;
      R.surf_tex = 162;
      R.markings = 3;
      A.rwy.push_back(R);
    }
    vec_apt.push_back(A);
  }
}

void set_up_all() {
  vec_rwy_geo.clear();
  for (int a = 0; a < (int)vec_apt.size(); a++) {
    auto& rw = vec_apt[a].rwy;
    for (int r = 0; r < (int)rw.size(); r++) {
      rw[r].geo_ind = (int)vec_rwy_geo.size();
      set_up_runway_geo(a, r, rw[r].geo_ind);
    }
    for (int r = 0; r < (int)rw.size(); r++) set_up_runway_lit(a, r, rw[r].geo_ind);
  }
}

// The conversions the set-up makes: per runway the centre and four corners,
// two points per strip element, and a round trip per light.
long count_conversions() {
  long n = 0;
  for (const auto& g : vec_rwy_geo) n += 5 + 2 * (long)g.vec_rwy_pol.size() + 2 * (long)g.vec_apt_lit.size();
  return n;
}

void BM_RunwaySetUp(benchmark::State& state) {
  make_airports();
  set_up_all();
  const long round_trips = count_conversions() / 2;
  double setup_s = 0, ref_s = 0;
  double sink = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    set_up_all();
    auto t1 = std::chrono::steady_clock::now();
    for (long k = 0; k < round_trips; k++) {
      double lat, lon, ele, x, y, z;
      xdob_latlonel_with_xyz(&lat, &lon, &ele, 100.0 * (k % 997), 3.0, -50.0 * (k % 1009));
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele + 1.0);
      sink += x + y + z;
    }
    auto t2 = std::chrono::steady_clock::now();
    setup_s += std::chrono::duration<double>(t1 - t0).count();
    ref_s += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  benchmark::DoNotOptimize(sink);
  const double it = (double)state.iterations();
  state.counters["setup_ms"] = 1000.0 * setup_s / it;
  state.counters["round_trips"] = (double)round_trips;
  state.counters["conversions_ms"] = 1000.0 * ref_s / it;
  state.counters["ratio"] = setup_s / ref_s;
  state.SetLabel("set-up of 300 airports beside its conversions alone");
}
BENCHMARK(BM_RunwaySetUp)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
