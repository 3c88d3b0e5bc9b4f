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

namespace {

constexpr int kStations = 2000, kReports = 10000;

// The airports and the file, made once per run in a folder of their own.
const std::string& bench_file() {
  static const std::string path = [] {
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.nmtomtrs = con.fttomtrs * 6076.1155f;
    con.sm_to_nm = 1.0f / 1.1507795f;
    con.milto_hg = 0.029528745f;
    static const std::string dir = OS_make_temp_dir();
    std::atexit([] { OS_remove_tree(dir); });
    app_path = dir + "/";
    char id[5];
    for (int k = 0; k < kStations; k++) {
      std::snprintf(id, sizeof id, "B%03d", k % 1000);
      id[0] = (char)('B' + k / 1000);
      vec_apt_struct a = zero_apt;
      std::memcpy(a.apt_id, id, 4);
      a.apt_name = id;
      vec_rwy_struct r = zero_rwy;
      r.lat = 30.0f + (float)(k % 50) * 0.5f;
      r.lon = -120.0f + (float)(k / 50) * 0.5f;
      a.rwy.push_back(r);
      vec_apt.push_back(a);
    }
    rebuild_apt_hash();
    const std::string file = app_path + "metar.lwf";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return std::string();
    size_t total = 0;
    for (int k = 0; k < kReports; k++) {
      const vec_apt_struct& a = vec_apt[(size_t)(k * 7919 % kStations)];
      char line[200];
      const int n = std::snprintf(
          line, sizeof line,
          "METAR %.4s 12%02d%02dZ %03d%02dG%02dKT 10SM FEW015 SCT080 BKN250 %02d/%02d A29%02d RMK "
          "AO2 SLP132 T02440122\n",
          a.apt_id, k % 24, k % 60, k % 36 * 10, 5 + k % 20, 25 + k % 10, 10 + k % 20, k % 10,
          80 + k % 20);
      std::fwrite(line, 1, (size_t)n, f);
      total += (size_t)n;
    }
    std::fclose(f);
    return file;
  }();
  return path;
}

// The reference: the same file read in the same 4,096-byte blocks, its
// line ends counted.
size_t plain_read(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  char block[4096];
  size_t n, lines = 0;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0)
    for (size_t i = 0; i < n; i++) lines += block[i] == '\n';
  std::fclose(f);
  return lines;
}

// Seconds of processor time a call of f takes, the best of a few rounds.
template <typename F>
double best_seconds(F f) {
  double best = 1e9;
  for (int round = 0; round < 5; round++) {
    const std::clock_t t0 = std::clock();
    for (int k = 0; k < 20; k++) f();
    best = std::min(best, (double)(std::clock() - t0) / CLOCKS_PER_SEC / 20.0);
  }
  return best;
}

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
