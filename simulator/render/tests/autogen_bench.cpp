// The autogen pass over the default region at San Bernardino at 1024 x 768,
// at density 2 and a reach of 6 cells (up to 169 cells), beside the terrain
// pass of the same view in the same run. Aim: the autogen pass at most half
// the terrain pass, and no allocation in a frame's pass once the vehicle
// list is as long as it needs to be.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/autogen.h"
#include "simulator/render/frame.h"
#include "simulator/render/render_services.h"
#include "simulator/render/scenery.h"
#include "simulator/render/terrain.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/ui/set_struct.h"

// Every allocation through operator new, which takes its memory from malloc
// (so the matching deletes free it).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
  g_allocations++;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations++;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// South of the field over the town, looking along the runway's heading a
// little down, so the basin fills the frame.
constexpr double kLat = 34.080, kLon = -117.255;

double terrain_sec = 0.0;

bool setup() {
  static int made = 0;
  if (made != 0) return made == 1;
  made = -1;
  float gy = 0.0f;
  if (!bench_open_world(kLat, kLon, 60.0f, 72.0f, &gy)) return false;
  flt[0].the = -5.0f;
  veh[0].cockpit_M = -1;  // no cockpit model: every object by its distance
  set.drawobjects = 1;
  ren.aglevel = 2;
  ren.agdist = 6;
  glViewport(0, 0, 1024, 768);
  WORLD_scene_all_cases();  // the view, the plot window and the cells in view
  made = 1;
  return true;
}

void BM_TerrainPass(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  terrain_grid_2d_3d(planexyz, 3, 0, 1);  // warm
  glFinish();
  const double t0 = time_sec();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    terrain_grid_2d_3d(planexyz, 3, 0, 1);
    glFinish();
  }
  terrain_sec = (time_sec() - t0) / (double)state.iterations();
  state.SetLabel("reference: the terrain pass of the same view");
}
BENCHMARK(BM_TerrainPass)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_AutogenPass(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  ren.car_size = 0;
  plot_cus_spec();  // warm: the vehicle list as long as it needs to be
  const autogen_tally drawn = ag_tally;
  const long before = g_allocations.load();
  const double t0 = time_sec();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ren.car_size = 0;
    plot_cus_spec();
    glFinish();
  }
  const double sec = (time_sec() - t0) / (double)state.iterations();
  state.counters["allocations"] = (double)(g_allocations.load() - before);
  state.counters["objects"] = drawn.objects;
  state.counters["trees"] = drawn.trees;
  state.counters["forests"] = drawn.forests;
  state.counters["cars"] = ren.car_size;
  if (terrain_sec > 0.0) state.counters["x_terrain"] = sec / terrain_sec;
  state.SetLabel("the project's autogen pass, density 2, reach 6");
}
BENCHMARK(BM_AutogenPass)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

namespace {
// The pass's two largest steps alone, to see where its time goes.
void step(benchmark::State& state, void (*f)()) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ren.car_size = 0;
    ag_tally = autogen_tally{};
    f();
    glFinish();
  }
}
void BM_AutogenObjectStep(benchmark::State& state) { step(state, [] { autogen_draw_objects(0); }); }
void BM_AutogenTreeStep(benchmark::State& state) { step(state, [] { autogen_draw_trees(); }); }
BENCHMARK(BM_AutogenObjectStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutogenTreeStep)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
