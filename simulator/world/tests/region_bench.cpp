// Speed of the region load and of the ground-height query on the generated
// default region, each beside a reference measured in the same run:
//   - load_region(1) (clear, airports, the six scenery files, the mesh
//     without textures, the finish and the globe) beside a plain sequential
//     read of the same six files' bytes; the load aims at under a second on
//     two cores;
//   - find_local_y along a 250 m/s track sampled at 100 Hz with the cell
//     remembered (warm), and from no remembered cell (cold), beside a direct
//     cell index and plane on the same grid; both aim well under a
//     microsecond a call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_earth.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

namespace {

const std::string kRun = AVIORA_RUN_DIR;
const char* const kFiles[6] = {"+33-119", "+33-118", "+33-117", "+34-119", "+34-118", "+34-117"};

void setup_once() {
  static bool done = false;
  if (done) return;
  done = true;
  THREAD_Init();
  app_path.clear();
  ear_path = kRun + "/Resources/Earth nav data/";
  cus_path = kRun + "/Custom Scenery/";
  testkit::earth_units();
  set.numacf = 1;
  ren.ground_is_vis = 1;
  ren.num_land_texes = 0;  // no display: the mesh without its textures
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  flt[0].dob_lat = 34.0953;
  flt[0].dob_lon = -117.235;
  load_region(1);
}

void BM_LoadRegion(benchmark::State& state) {
  setup_once();
  for (auto _ : state) load_region(1);
  state.SetLabel("the project's load");
}
BENCHMARK(BM_LoadRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadSameBytes(benchmark::State& state) {
  setup_once();
  static std::vector<unsigned char> buf(1 << 20);
  for (auto _ : state) {
    unsigned sum = 0;
    for (const char* f : kFiles) {
      const std::string path = kRun + "/Resources/Earth nav data/+30-120/" + f + ".env";
      std::FILE* in = std::fopen(path.c_str(), "rb");
      if (!in) continue;
      size_t n;
      while ((n = std::fread(buf.data(), 1, buf.size(), in)) > 0)
        for (size_t k = 0; k < n; k += 64) sum += buf[k];
      std::fclose(in);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel("reference: the six files read in sequence");
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// 250 m/s at 100 Hz: 2.5 m a call, heading 060 across the region.
void BM_FindLocalY_WarmTrack(benchmark::State& state) {
  setup_once();
  float x = -100000.0f, z = 60000.0f, v[3];
  int i = 0, j = 0;
  const float dx = 2.5f * std::sin(1.0472f), dz = -2.5f * std::cos(1.0472f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(find_local_y(x, z, &v[0], &v[1], &v[2], &i, &j, 0));
    x += dx;
    z += dz;
    if (x > 100000.0f) x = -100000.0f, z = 60000.0f, i = j = 0;
  }
  state.SetLabel("the project's query, warm");
}
BENCHMARK(BM_FindLocalY_WarmTrack);

void BM_FindLocalY_Cold(benchmark::State& state) {
  setup_once();
  unsigned s = 1;
  float v[3];
  for (auto _ : state) {
    s = s * 1103515245u + 12345u;
    const float x = -120000.0f + (float)((s >> 8) % 240000), z = -100000.0f + (float)((s >> 4) % 200000);
    int i = 0, j = 0;
    benchmark::DoNotOptimize(find_local_y(x, z, &v[0], &v[1], &v[2], &i, &j, 0));
  }
  state.SetLabel("the project's query, cold from (0, 0)");
}
BENCHMARK(BM_FindLocalY_Cold);

// Reference: the cell by direct index on the regular grid of the region's
// first and last vertices, and the height on the plane of its south-west
// triangle.
void BM_DirectCellPlane(benchmark::State& state) {
  setup_once();
  const float x0 = planexyz[0][0][0], z0 = planexyz[0][0][2];
  const float sx = (planexyz[450][0][0] - x0) / 450.0f, sz = (planexyz[0][400][2] - z0) / 400.0f;
  unsigned s = 1;
  for (auto _ : state) {
    s = s * 1103515245u + 12345u;
    const float x = -120000.0f + (float)((s >> 8) % 240000), z = -100000.0f + (float)((s >> 4) % 200000);
    int i = (int)((x - x0) / sx), j = (int)((z - z0) / sz);
    i = i < 0 ? 0 : (i > 449 ? 449 : i);
    j = j < 0 ? 0 : (j > 399 ? 399 : j);
    const float* p0 = planexyz[i][j];
    const float* p1 = planexyz[i + 1][j];
    const float* p2 = planexyz[i][j + 1];
    const float fx = (x - p0[0]) / (p1[0] - p0[0]), fz = (z - p0[2]) / (p2[2] - p0[2]);
    benchmark::DoNotOptimize(p0[1] + fx * (p1[1] - p0[1]) + fz * (p2[1] - p0[1]));
  }
  state.SetLabel("reference: direct cell index and plane");
}
BENCHMARK(BM_DirectCellPlane);

}  // namespace
