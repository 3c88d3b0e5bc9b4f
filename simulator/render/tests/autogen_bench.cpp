// The autogen pass over the default region at San Bernardino at 1024 x 768,
// at density 2 and a reach of 6 cells (up to 169 cells), beside the terrain
// pass of the same view in the same run, both drawn through the camera of
// the frame that set the view up and compared on CPU time. Aim: the autogen
// pass at most half the terrain pass, and no allocation in a frame's pass
// once the vehicle list is as long as it needs to be.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <atomic>
#include <ctime>
#include <cstdlib>
#include <new>

#include "frame/hl_graph.h"
#include "frame/tests/gl_samples.h"
#include "platform/hl_grids.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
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

double terrain_cpu = 0.0;

// Process CPU time (the rasteriser draws in this thread), seconds.
double cpu_sec() { return (double)std::clock() / CLOCKS_PER_SEC; }

// A cleared frame, colour and depth: a clear reaches the depth buffer only
// while depth writes are on, which the passes may leave off.
void clear_frame() {
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OGL_state_changed();
}

// The world camera the last frame drew with: its passes are timed where
// they draw, not through whatever matrices the frame's overlay left.
void frame_camera() {
  glViewport(frame_last.viewport[0], frame_last.viewport[1], frame_last.viewport[2], frame_last.viewport[3]);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(frame_last.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(frame_last.modelview);
}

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

// The pixels f draws over the terrain in the frame's view, counted by the
// graphics library: the pass is timed where it shows.
long samples_drawn(void (*f)()) {
  clear_frame();
  frame_camera();
  terrain_grid_2d_3d(planexyz, 3, 0, 1);
  frame_camera();
  return gl_samples::passed(f);
}

void BM_TerrainPass(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  frame_camera();
  terrain_grid_2d_3d(planexyz, 3, 0, 1);  // warm
  glFinish();
  const double c0 = cpu_sec();
  for (auto _ : state) {
    clear_frame();
    frame_camera();
    terrain_grid_2d_3d(planexyz, 3, 0, 1);
    glFinish();
  }
  terrain_cpu = (cpu_sec() - c0) / (double)state.iterations();
  state.SetLabel("reference: the terrain pass of the same view");
}
BENCHMARK(BM_TerrainPass)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_AutogenPass(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  frame_camera();
  ren.car_size = 0;
  plot_cus_spec();  // warm: the vehicle list as long as it needs to be
  const autogen_tally drawn = ag_tally;
  const long before = g_allocations.load();
  const double c0 = cpu_sec();
  for (auto _ : state) {
    clear_frame();
    frame_camera();
    ren.car_size = 0;
    plot_cus_spec();
    glFinish();
  }
  const double cpu = (cpu_sec() - c0) / (double)state.iterations();
  state.counters["allocations"] = (double)(g_allocations.load() - before);
  state.counters["objects"] = drawn.objects;
  state.counters["trees"] = drawn.trees;
  state.counters["forests"] = drawn.forests;
  state.counters["cars"] = ren.car_size;
  state.counters["pixels"] = (double)samples_drawn([] {
    ren.car_size = 0;
    plot_cus_spec();
  });
  if (terrain_cpu > 0.0) state.counters["x_terrain"] = cpu / terrain_cpu;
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
    clear_frame();
    frame_camera();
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
