// Speed of the mapped text scanners over a navaid-database-like file of
// about 30 MB, next to `wc -l` reading the same file. Both report bytes per
// second; the scanners aim at no less than half the speed of `wc -l`.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/hl_string.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"

namespace {

constexpr std::size_t kTargetBytes = 30u << 20;

// Written once per run into the working folder.
const std::string& bench_file() {
  static const std::string path = [] {
    const std::string name = "scan_bench_nav.dat";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return std::string();
    std::fputs("I\n810 Generated for the scanner benchmark.\n\n", f);
    static const char* const names[] = {"SEATTLE VORTAC", "NOLLA NDB", "KIMCHI DME",
                                        "PORT ANGELES VOR-DME", "OUTER MARKER", "LOCALIZER RWY 16L"};
    static const char* const ids[] = {"SEA", "BF", "KMC", "CLM", "OM", "ISEA"};
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    std::size_t total = 0;
    char line[200];
    while (total < kTargetBytes) {
      unsigned r = next();
      int n = std::snprintf(line, sizeof line, "%u %12.8f %13.8f %6u %5u %4u %8.3f %s %s\n",
                            2 + r % 12, (double)(next() % 180000000) / 1e6 - 90.0,
                            (double)(next() % 360000000) / 1e6 - 180.0, next() % 9000,
                            10800 + next() % 1000, next() % 200, (double)(next() % 4000) / 100.0,
                            ids[r % 6], names[(r / 6) % 6]);
      std::fwrite(line, 1, (std::size_t)n, f);
      total += (std::size_t)n;
    }
    std::fputs("99\n", f);
    std::fclose(f);
    return name;
  }();
  return path;
}

void BM_MappedTextScanners(benchmark::State& state) {
  const std::string& path = bench_file();
  std::string id, name;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const unsigned char* add = nullptr;
    XMappedFile map(path.c_str(), add);  // mapping the file is part of the read
    int c, c_max;
    if (!MAP_check_file(23, map, add, c, c_max, "810")) {
      state.SkipWithError("the generated file did not pass its header check");
      break;
    }
    long rows = 0;
    while (TXT_MAP_continue(add, c, c_max)) {
      int type = TXT_MAP_int_scan(add, c, c_max);
      float lat = TXT_MAP_flt_scan(add, c, c_max);
      float lon = TXT_MAP_flt_scan(add, c, c_max);
      int elev = TXT_MAP_int_scan(add, c, c_max);
      int freq = TXT_MAP_int_scan(add, c, c_max);
      int range = TXT_MAP_int_scan(add, c, c_max);
      float var = TXT_MAP_flt_scan(add, c, c_max);
      TXT_MAP_str_scan_space(add, c, c_max, &id);
      TXT_MAP_str_scan_eoln(add, c, c_max, &name);
      benchmark::DoNotOptimize(type);
      benchmark::DoNotOptimize(lat);
      benchmark::DoNotOptimize(lon);
      benchmark::DoNotOptimize(elev);
      benchmark::DoNotOptimize(freq);
      benchmark::DoNotOptimize(range);
      benchmark::DoNotOptimize(var);
      rows++;
    }
    benchmark::DoNotOptimize(rows);
    bytes += map.size();
  }
  state.SetBytesProcessed((int64_t)bytes);
}
BENCHMARK(BM_MappedTextScanners)->Unit(benchmark::kMillisecond);

// The yardstick: counting the lines of the same file with `wc -l`, process
// start included, as a user would time it.
void BM_WcLinesSameFile(benchmark::State& state) {
  const std::string command = "wc -l " + bench_file() + " > /dev/null";
  std::FILE* f = std::fopen(bench_file().c_str(), "rb");
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  for (auto _ : state) {
    double t0 = OS_clock_sec();
    int rc = std::system(command.c_str());
    state.SetIterationTime(OS_clock_sec() - t0);
    if (rc != 0) {
      state.SkipWithError("wc -l did not run");
      break;
    }
  }
  state.SetBytesProcessed((int64_t)state.iterations() * size);
}
BENCHMARK(BM_WcLinesSameFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
