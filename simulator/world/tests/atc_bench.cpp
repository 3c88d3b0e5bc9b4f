// Speed of the information broadcast with real weather on the benchmarks'
// 10,000-report file (it reads the file twice: its own weather and the
// runway's wind) beside one get_METAR call on it, aim 2.2 times at most
// (x_get_metar); and of the heading, frequency and wind phrases together
// beside one snprintf of the same numbers, aim 3 times at most (x_snprintf).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/world/metar.h"
#include "simulator/world/tests/metar_bench_file.h"

// The broadcast is only kept: no display, no voice.
static std::string g_last;
void SPEECH_speakstring(const std::string& text, int) { g_last = text; }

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

}  // namespace
