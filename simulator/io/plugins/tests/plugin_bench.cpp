// What the plug-in interface costs beside doing the same without it, each
// pair timed in the same run and given as a ratio:
// - a drawing phase forwarded through the data tree's manager with no
//   plug-in, beside a direct call of a function answering the same (aim 3x);
// - AVWorldToLocal beside the region frame's own conversion (aim 1.5x);
// - AVFindNavAid with a position beside a plain loop measuring every
//   navaid (aim 3x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/io/plugins.h"
#include "simulator/io/plugins/av_plugin.h"
#include "simulator/io/plugins/host_callbacks.h"
#include "simulator/io/plugins/nav_callbacks.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

double seconds_for(long n, const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  for (long k = 0; k < n; k++) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs the project's operation under the benchmark, then times it and the
// reference over the same count and reports their ratio beside the aim.
void compare(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& reference,
             double aim) {
  for (auto _ : state) ours();
  const long n = std::max<long>(state.iterations(), 1000);
  const double a = seconds_for(n, ours), b = seconds_for(n, reference);
  state.counters["reference_ns"] = b / n * 1e9;
  state.counters["ratio"] = b > 0 ? a / b : 0.0;
  state.counters["aim"] = aim;
}

__attribute__((noinline)) int direct_phase(int phase) {
  benchmark::DoNotOptimize(phase);
  return 1;
}

void BM_PhaseThroughTheManager(benchmark::State& state) {
  static bool started = false;
  if (!started) {
    mnw.top_win = 0;
    AVPInitializePlugins(AVIORA_RUN_DIR "/");
    started = true;
  }
  int phase = 5;
  compare(
      state, [&] { benchmark::DoNotOptimize(AVPDoDrawingHook(phase)); },
      [&] { benchmark::DoNotOptimize(direct_phase(phase)); }, 3.0);
}
BENCHMARK(BM_PhaseThroughTheManager);

void BM_WorldToLocal(benchmark::State& state) {
  con.planet_rad = 6378145.0f;
  env.lat_sou = 46.0f;
  env.lon_wes = -124.0f;
  double lat = 47.1, lon = -122.3, x, y, z;
  compare(
      state,
      [&] {
        benchmark::DoNotOptimize(lat);
        AVWorldToLocal(lat, lon, 100.0, &x, &y, &z);
        benchmark::DoNotOptimize(x);
      },
      [&] {
        benchmark::DoNotOptimize(lat);
        xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 100.0);
        benchmark::DoNotOptimize(x);
      },
      1.5);
}
BENCHMARK(BM_WorldToLocal);

void BM_FindNavAidNearest(benchmark::State& state) {
  // 20,000 navaids of five kinds spread over the region
  vec_nav.assign(20000, zero_nav);
  for (int i = 0; i < 20000; i++) {
    vec_nav[i].type = 2 + (i * 5) / 20000;
    vec_nav[i].lat = 46.0f + (float)(i % 200) * 0.01f;
    vec_nav[i].lon = -124.0f + (float)(i / 200) * 0.03f;
    std::snprintf(vec_nav[i].nav_id, sizeof vec_nav[i].nav_id, "N%d", i % 9999);
  }
  vec_apt.clear();
  vec_fix.clear();
  float lat = 47.0f, lon = -122.5f;
  const int types = AV_NAV_NDB | AV_NAV_VOR | AV_NAV_ILS | AV_NAV_LOCALIZER | AV_NAV_GLIDESLOPE;
  compare(
      state, [&] { benchmark::DoNotOptimize(AVFindNavAid(nullptr, nullptr, &lat, &lon, nullptr, types)); },
      [&] {
        float best = -1.0f;
        int found = -1;
        for (size_t i = 0; i < vec_nav.size(); i++) {
          const vec_nav_struct& n = vec_nav[i];
          const float dN = (n.lat - lat) * 60.0f;
          const float dE = (n.lon - lon) * (float)(std::cos(0.5 * (n.lat + lat) * 3.141592 / 180.0) * 60.0);
          const float d = std::sqrt(dN * dN + dE * dE);
          if (best < 0.0f || d < best) best = d, found = (int)i;
        }
        benchmark::DoNotOptimize(found);
      },
      3.0);
}
BENCHMARK(BM_FindNavAidNearest)->Unit(benchmark::kMicrosecond);

}  // namespace
