// The map of the default region around San Bernardino in the low chart at
// zoom 1, every cell drawn, beside the same number of flat quads sent with
// glBegin and glVertex (aim: within 1.5 times); the approach profile with
// all 12,000 snapshots of the flown path recorded beside 12,000 sine and
// cosine pairs (aim: within 3 times), and the profile's 12,000 position
// conversions alone beside the same pairs. The frames are finished
// (glFinish) in every pass. Run it from build/run; it needs an X display.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/map_2d.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"

namespace {

constexpr double kLat = 34.0953, kLon = -117.2350;

bool open_map() {
  static int made = -1;
  if (made >= 0) return made == 1;
  made = 0;
  float gy = 0.0f;
  if (!bench_open_world(kLat, kLon, 2.0f, 240.0f, &gy)) return false;
  glViewport(0, 0, 1024, 768);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  mnw.top_win = 16;
  mnw.win_x = mnw.win_y = 0;
  mnw.map_x1_pix = 15, mnw.map_y1_pix = 15, mnw.map_x2_pix = 905, mnw.map_y2_pix = 701;
  mnw.map_zoom = 1;
  mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
  set.mapW_tab = 0;
  set.numacf = 1;
  made = 1;
  return true;
}

void BM_MapLowChart(benchmark::State& state) {
  if (!open_map()) return state.SkipWithError("no X display or region");
  for (auto _ : state) {
    plot_2d_map(0);
    glFinish();
  }
  state.counters["cells"] = (double)(map_grid.i2 - map_grid.i1 + 1) * (map_grid.j2 - map_grid.j1 + 1);
}
BENCHMARK(BM_MapLowChart)->Unit(benchmark::kMillisecond);

void BM_FlatQuads(benchmark::State& state) {
  if (!open_map()) return state.SkipWithError("no X display or region");
  plot_2d_map(0);
  const map_grid_window g = map_grid;
  OGL_setstate(0, 0, 0, 4, 9, 0);
  for (auto _ : state) {
    glBegin(GL_QUADS);
    for (int j = g.j1; j <= g.j2; j++)
      for (int i = g.i1; i <= g.i2; i++) {
        glVertex3fv(plotxyz[i][j]);
        glVertex3fv(plotxyz[i][j + 1]);
        glVertex3fv(plotxyz[i + 1][j + 1]);
        glVertex3fv(plotxyz[i + 1][j]);
      }
    glEnd();
    glFinish();
  }
  state.counters["cells"] = (double)(g.i2 - g.i1 + 1) * (g.j2 - g.j1 + 1);
}
BENCHMARK(BM_FlatQuads)->Unit(benchmark::kMillisecond);

// Every snapshot recorded along a line east of the airport, climbing.
void record_path() {
  for (int k = 0; k < PATH_SNAPS; k++) {
    pat.snap[k].chr_dat[0] = 1;
    pat.snap[k].lat_lon_ele[0] = kLat + 0.00001 * k;
    pat.snap[k].lat_lon_ele[1] = kLon + 0.00002 * k;
    pat.snap[k].lat_lon_ele[2] = 400.0 + 0.1 * k;
  }
}

void BM_ApproachProfile(benchmark::State& state) {
  if (!open_map()) return state.SkipWithError("no X display or region");
  if (vec_apt.empty()) return state.SkipWithError("no airports");
  mnw.top_win = 19;
  mnw.map_x1_pix = 163, mnw.map_y1_pix = 225;
  plot_2d_map(0);
  msc.plt_apt_wrl = apt_lcl_to_wrl[0];
  record_path();
  for (auto _ : state) {
    plot_approach_profile();
    glFinish();
  }
  std::memset(pat.snap, 0, sizeof pat.snap);
}
BENCHMARK(BM_ApproachProfile)->Unit(benchmark::kMicrosecond);

// The profile's 12,000 position conversions alone, as it makes them.
void BM_PathConversions(benchmark::State& state) {
  if (!open_map()) return state.SkipWithError("no X display or region");
  record_path();
  for (auto _ : state) {
    float sum = 0.0f;
    for (int k = 0; k < PATH_SNAPS; k++) {
      const double* p = pat.snap[k].lat_lon_ele;
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, p[0], p[1], p[2]);
      sum += (float)(x + y + z);
    }
    benchmark::DoNotOptimize(sum);
  }
  std::memset(pat.snap, 0, sizeof pat.snap);
}
BENCHMARK(BM_PathConversions)->Unit(benchmark::kMicrosecond);

void BM_SinCosPairs(benchmark::State& state) {
  float a = 0.1f;
  for (auto _ : state) {
    float sum = 0.0f;
    for (int k = 0; k < PATH_SNAPS; k++) {
      sum += std::sin(a + 0.0001f * (float)k) + std::cos(a + 0.0001f * (float)k);
    }
    benchmark::DoNotOptimize(sum);
    a += 0.001f;
  }
}
BENCHMARK(BM_SinCosPairs)->Unit(benchmark::kMicrosecond);

}  // namespace
