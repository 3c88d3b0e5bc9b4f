// Speed of the information broadcast with real weather on the benchmarks'
// 10,000-report file (it reads the file twice: its own weather and the
// runway's wind) beside one get_METAR call on it, aim 2.2 times at most
// (x_get_metar); and of the heading, frequency and wind phrases together
// beside one snprintf of the same numbers, aim 3 times at most (x_snprintf);
// and of one approach-vector answer (the navaid found by name, the joining
// circle, the heading and altitude, the phrase) beside one get_active_rway
// of the same field, aim 2 times at most (x_active_rway), in a region of
// 300 airports and 600 navaids.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/metar.h"
#include "simulator/world/tests/metar_bench_file.h"

// The broadcast is only kept: no display, no voice.
static std::string g_last;
void SPEECH_speakstring(const std::string& text, int) { g_last = text; }
// The settings record the controllers read (the tanker's file and speeds).
set_struct set;

namespace {

using namespace metar_bench;

// The station at 34 N, 117 W of the benchmark file.
constexpr int kAirport = 308;

void BM_AtisRealWeather(benchmark::State& state) {
  if (bench_file().empty()) {
    state.SkipWithError("no file");
    return;
  }
  atm.use_lwf = 1;
  for (auto _ : state) {
    get_ATIS(kAirport);
    benchmark::DoNotOptimize(g_last.data());
  }
  float z = 0, base[2], tops[2], vis = 0, t = 0, dp = 0, dir = 0, spd = 0, gus = 0, baro = 0;
  int type[2], ov = 0, od = 0;
  const double atis = best_seconds([] { get_ATIS(kAirport); });
  const double metar = best_seconds([&] {
    benchmark::DoNotOptimize(get_METAR(34.0f, -117.0f, &z, type, base, tops, &vis, &ov, &od, &t,
                                       &dp, &dir, &spd, &gus, &baro));
  });
  state.counters["x_get_metar"] = metar > 0.0 ? atis / metar : 0.0;
}
BENCHMARK(BM_AtisRealWeather)->Unit(benchmark::kMillisecond);

// Many phrases a round, so the processor clock sees them.
template <typename F>
double phrases_seconds(F f) {
  return best_seconds([&] {
    for (int k = 0; k < 2000; k++) f(k);
  });
}

void BM_NumberPhrases(benchmark::State& state) {
  auto phrases = [](int k) {
    std::string s;
    app_heading_string(&s, 274 + k % 90, 10);
    app_freq(&s, 118 + k % 17, k % 100);
    app_wind_string(&s, 270, 15 + k % 10, 20, 10);
    benchmark::DoNotOptimize(s.data());
  };
  auto printed = [](int k) {
    char buf[128];
    benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%d %d %d %d %d %d %d", 274 + k % 90,
                                           118 + k % 17, k % 100, 270, 15 + k % 10, 20, 10));
    benchmark::DoNotOptimize(buf);
  };
  for (auto _ : state) phrases(7);
  const double ours = phrases_seconds(phrases), reference = phrases_seconds(printed);
  state.counters["x_snprintf"] = reference > 0.0 ? ours / reference : 0.0;
}
BENCHMARK(BM_NumberPhrases);

// 300 airports with a runway each 0.05 degrees apart, a localizer and a
// VOR beside each; the user 25 nm south of airport 150.
void approach_world() {
  env.lat_sou = 34;
  env.lon_wes = -118;
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.fttomtrs = 0.3048f;
  con.mtrstoft = 1.0f / con.fttomtrs;
  con.nmtomtrs = con.fttomtrs * 6076.1155f;
  con.mtrstonm = 1.0f / con.nmtomtrs;
  con.sl_P_pas = 101325.0f;
  con.pasto_hg = 0.00029528743f;
  vec_apt.clear();
  vec_nav.clear();
  for (int i = 0; i < 300; i++) {
    const float lat = 34.0f + 0.05f * (i / 20), lon = -118.0f + 0.05f * (i % 20);
    vec_apt_struct a = zero_apt;
    a.inreg = 1;
    a.apt_type = 1;
    a.apt_name = "Benchmark Field " + std::to_string(i);
    vec_rwy_struct r = zero_rwy;
    r.lat = lat;
    r.lon = lon;
    std::memcpy(r.num_str, "27 ", 3);
    r.psi_true = 270.0f;
    r.len = 2500.0f;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
    apt_lcl_to_wrl[i] = i;
    for (int type : {4, 3}) {
      vec_nav_struct n = zero_nav;
      n.type = type;
      n.lat = lat;
      n.lon = lon + 0.01f;
      n.psi_true = 270.0f;
      n.inreg = 1;
      n.nav_name = (type == 4 ? "Benchmark ILS " : "Benchmark VOR ") + std::to_string(i);
      vec_nav.push_back(n);
    }
  }
  apt_lcl_max = 299;
  std::strcpy(atc.callsign_for_us, "Bench");
  std::strcpy(veh[0].tailnum, "N1");
  fpl.cruise_alt = 12000;
  flt[0].dob_x = 0.0;
  flt[0].dob_z = 25.0 * con.nmtomtrs;
  flt[0].dob_y = flt[0].dob_ele = 3000.0;
  flt[0].AV_sig_kts = 180.0f;
}

void BM_ApproachVector(benchmark::State& state) {
  approach_world();
  atm.use_lwf = 0;
  const std::string request = "request ILSBenchmark ILS 150";
  auto vector = [&] {
    atc.vectors_in_progress = 0;
    controller_respond(request);
    benchmark::DoNotOptimize(g_last.data());
  };
  auto active = [] {
    int rwy = 0, dir = 0, found = 0, use = 0;
    get_active_rway(150, &rwy, &dir, &found, &use, 1);
    benchmark::DoNotOptimize(use);
  };
  vector();
  if (g_last.find(" vectors Benchmark ILS 150,") == std::string::npos) {
    state.SkipWithError(("not a first vector: " + g_last).c_str());
    return;
  }
  for (auto _ : state) vector();
  const double ours = phrases_seconds([&](int) { vector(); });
  const double reference = phrases_seconds([&](int) { active(); });
  state.counters["x_active_rway"] = reference > 0.0 ? ours / reference : 0.0;
  vec_apt.clear();
  vec_nav.clear();
}
BENCHMARK(BM_ApproachVector);

}  // namespace
