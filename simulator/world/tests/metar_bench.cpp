// Speed of the weather file reader: get_METAR on a file of 10,000 reports
// (about 1 MB) of 2,000 stations, next to a plain read of the same file in
// the same blocks. The aim: at most 5 ms a call with the file in the cache,
// and about twice the plain read, 2.5 times at most; BM_GetMetar prints
// that ratio, measured in the same run, as x_plain_read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/world/metar.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/tests/metar_bench_file.h"

namespace {

using namespace metar_bench;

void BM_GetMetar(benchmark::State& state) {
  if (bench_file().empty()) {
    state.SkipWithError("no file");
    return;
  }
  float z = 0, base[2], tops[2], vis = 0, t = 0, dp = 0, dir = 0, spd = 0, gus = 0, baro = 0;
  int type[2], ov = 0, od = 0;
  for (auto _ : state) {
    const int apt = get_METAR(34.1f, -117.2f, &z, type, base, tops, &vis, &ov, &od, &t, &dp, &dir,
                              &spd, &gus, &baro);
    benchmark::DoNotOptimize(apt);
  }
  const double reader = best_seconds([&] {
    benchmark::DoNotOptimize(get_METAR(34.1f, -117.2f, &z, type, base, tops, &vis, &ov, &od, &t,
                                       &dp, &dir, &spd, &gus, &baro));
  });
  const double plain = best_seconds([] { benchmark::DoNotOptimize(plain_read(bench_file())); });
  state.counters["x_plain_read"] = plain > 0.0 ? reader / plain : 0.0;
}
BENCHMARK(BM_GetMetar)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state) {
  const std::string& path = bench_file();
  for (auto _ : state) benchmark::DoNotOptimize(plain_read(path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
