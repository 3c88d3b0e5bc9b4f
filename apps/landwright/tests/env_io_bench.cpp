// Speed of the editor's scenery file reader and writer on the generated
// default tile at (33, -119), each beside a reference measured in the same
// run: IO_env(0) beside a plain read of the file's bytes with the vertex
// fields taken out (aim: within 2x), and IO_env(1) beside IO_env(0) (aim:
// within 1.5x). The simulator's own loader is built with the simulator's
// grids and cannot share this program; its speed is in region_bench.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/landwright/env_io.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"

namespace {

void setup_once() {
  static bool done = false;
  if (done) return;
  done = true;
  app_path.clear();
  ear_path = std::string(AVIORA_RUN_DIR) + "/Resources/Earth nav data/";
  // Saves go to a package of a folder of their own, never the data tree's.
  static std::string scratch = OS_make_temp_dir();
  std::atexit([] { OS_remove_tree(scratch); });
  OS_make_folders(scratch + "/Custom Scenery/");
  cus_path = scratch + "/Custom Scenery/";
  env.planet = 0;
  env.lat_sou = 33;
  env.lon_wes = -119;
}

void BM_IoEnvRead(benchmark::State& state) {
  setup_once();
  for (auto _ : state) {
    env.lat_sou = 33;
    env.lon_wes = -119;
    benchmark::DoNotOptimize(IO_env(0));
  }
}
BENCHMARK(BM_IoEnvRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndDecodeSameBytes(benchmark::State& state) {
  setup_once();
  const std::string path = ear_path + "+30-120/+33-119.env";
  std::vector<int> pos(151 * 201), word(151 * 201);
  std::vector<float> elev(151 * 201);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<unsigned char> b(400000);
    const std::size_t n = f ? std::fread(b.data(), 1, b.size(), f) : 0;
    if (f) std::fclose(f);
    for (int k = 0; k < 151 * 201 && 5 + 10 * (std::size_t)k + 10 <= n; k++) {
      const unsigned char* p = b.data() + 5 + 10 * k;
      std::memcpy(&pos[k], p, 4);
      elev[k] = (float)(p[4] * 256 + p[5] - 10000);
      std::memcpy(&word[k], p + 6, 4);
    }
    benchmark::DoNotOptimize(pos.data());
    benchmark::DoNotOptimize(elev.data());
    benchmark::DoNotOptimize(word.data());
  }
}
BENCHMARK(BM_ReadAndDecodeSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IoEnvWrite(benchmark::State& state) {
  setup_once();
  env.lat_sou = 33;
  env.lon_wes = -119;
  IO_env(0);
  for (auto _ : state) benchmark::DoNotOptimize(IO_env(1));
}
BENCHMARK(BM_IoEnvWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
