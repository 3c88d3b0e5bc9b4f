// Frames per second of the flight view's whole 3-D frame (sky, stars, sun,
// terrain and sea; no panel) at 1024 x 768 over the default region, on the
// runway at midday, beside an empty frame (clear and finish) in the same run.
// The aim is 60 frames a second on the software renderer under Xvfb. The
// terrain's texture binds a frame are counted beside the textures it draws
// with: each bound once a pass.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdlib>
#include <set>
#include <string>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/hl_land_use.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/render/airports.h"
#include "simulator/render/frame.h"
#include "simulator/render/terrain.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"

// The terrain's binds: the texture names bound while it draws.
bool in_terrain = false;
long terrain_binds = 0;
std::set<unsigned> terrain_textures;

extern "C" void __real_glBindTexture(GLenum target, GLuint tex);
extern "C" void __wrap_glBindTexture(GLenum target, GLuint tex) {
  if (in_terrain) {
    terrain_binds++;
    terrain_textures.insert(tex);
  }
  __real_glBindTexture(target, tex);
}

extern "C" void __real__Z18terrain_grid_2d_3dPA401_A3_fiii(float (*grid)[GRID_NJ][3], int dimensions, int draw_all,
                                                int do_borders);
extern "C" void __wrap__Z18terrain_grid_2d_3dPA401_A3_fiii(float (*grid)[GRID_NJ][3], int dimensions, int draw_all,
                                                int do_borders) {
  in_terrain = true;
  __real__Z18terrain_grid_2d_3dPA401_A3_fiii(grid, dimensions, draw_all, do_borders);
  in_terrain = false;
}

namespace {

constexpr double kLat = 34.0953, kLon = -117.2350;

bool setup() {
  static int made = 0;
  if (made != 0) return made == 1;
  made = -1;
  float gy = 0.0f;
  if (!bench_open_world(kLat, kLon, 2.0f, 240.0f, &gy)) return false;
  veh[0].pe_xyz[1] = 1.0f;
  glViewport(0, 0, 1024, 768);
  made = 1;
  return true;
}

void BM_EmptyFrame(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  state.SetLabel("reference: clear and finish");
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeFrame(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  for (auto _ : state) {
    glViewport(0, 0, 1024, 768);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  state.SetLabel("the project's frame: sky and terrain, 1024 x 768");
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TerrainBinds(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  long binds = 0;
  size_t textures = 0;
  for (auto _ : state) {
    glViewport(0, 0, 1024, 768);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    terrain_binds = 0;
    terrain_textures.clear();
    WORLD_scene_all_cases();
    glFinish();
    binds += terrain_binds;
    textures += terrain_textures.size();
  }
  const double n = (double)state.iterations();
  state.counters["binds"] = (double)binds / n;
  state.counters["textures"] = (double)textures / n;
  state.counters["binds_per_texture"] = textures ? (double)binds / (double)textures : 0.0;
  state.SetLabel("terrain texture binds a frame beside the textures drawn");
}
BENCHMARK(BM_TerrainBinds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The airport pass at San Bernardino by night beside the terrain pass of
// the same view: on the runway looking along runway 06, 22:00 local time,
// every light burning. The aim is an airport pass of at most a quarter of
// the terrain pass.
double terrain_pass_sec = 0.0;

void night_view() {
  flt[0].psi = 72.0f;
  mnw.zulu_time = 5.8f * 3600.0f;
  mnw.locl_time = 22.0f * 3600.0f;
  glViewport(0, 0, 1024, 768);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  mnw.first_miss_cycle = 1;
  WORLD_scene_all_cases();  // the view, the night and a full airport sweep
  mnw.first_miss_cycle = 0;
  glFinish();
}

void BM_TerrainPassNight(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  night_view();
  const double t0 = time_sec();
  for (auto _ : state) {
    terrain_grid_2d_3d(planexyz, 3, 0, 1);
    glFinish();
  }
  terrain_pass_sec = (time_sec() - t0) / (double)state.iterations();
  state.SetLabel("reference: the terrain pass of the same view");
}
BENCHMARK(BM_TerrainPassNight)->Unit(benchmark::kMillisecond)->UseRealTime();

void airport_pass(benchmark::State& state, int textured) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  night_view();
  set.drawtexlites = textured;
  const double t0 = time_sec();
  for (auto _ : state) {
    plot_airports();
    glFinish();
  }
  const double own = (time_sec() - t0) / (double)state.iterations();
  set.drawtexlites = 0;
  if (terrain_pass_sec > 0) state.counters["of_terrain"] = own / terrain_pass_sec;
  state.SetLabel(textured ? "the airport pass, lights as sprites" : "the airport pass, lights as points");
}
void BM_AirportPassNightPoints(benchmark::State& state) { airport_pass(state, 0); }
void BM_AirportPassNightSprites(benchmark::State& state) { airport_pass(state, 1); }
BENCHMARK(BM_AirportPassNightPoints)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AirportPassNightSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
