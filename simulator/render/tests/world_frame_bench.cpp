// Frames per second of the flight view's whole 3-D frame (sky, stars, sun,
// terrain and sea; no panel) at 1024 x 768 over the default region, on the
// runway at midday, beside an empty frame (clear and finish) in the same run.
// The aim is 60 frames a second on the software renderer under Xvfb. The
// same frame in a 16 x 12 corner shows what the frame costs apart from the
// rasteriser's fill, and a frame finished after each of its passes shows
// where the time goes. The terrain's texture binds a frame are counted
// beside the textures each of its passes draws with: each bound once a pass.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <ctime>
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

// The terrain's binds: the texture names bound while it draws, counted
// afresh in each of its passes (the strips, then the region's textures and
// the transition overlays, each begun by turning the polygon offset on).
bool in_terrain = false;
long terrain_binds = 0;
size_t terrain_pass_textures = 0;  // of the passes before the current one
std::set<unsigned> terrain_textures;  // of the current pass

extern "C" void __real_glBindTexture(GLenum target, GLuint tex);
extern "C" void __wrap_glBindTexture(GLenum target, GLuint tex) {
  if (in_terrain) {
    terrain_binds++;
    terrain_textures.insert(tex);
  }
  __real_glBindTexture(target, tex);
}

extern "C" void __real__Z15OGL_poly_offseti(int level);
extern "C" void __wrap__Z15OGL_poly_offseti(int level) {
  if (in_terrain && level != 0) {
    terrain_pass_textures += terrain_textures.size();
    terrain_textures.clear();
  }
  __real__Z15OGL_poly_offseti(level);
}

// The frame's passes, told apart by the plug-in drawing phases the frame
// passes through: while `timing_passes` is set, each phase finishes the
// drawing so far and closes the pass before it, in CPU time of the whole
// process (the rasteriser's threads included), and the sky's fragments
// are counted.
constexpr int kPasses = 5;
const char* const pass_names[kPasses] = {"setup_ms", "sky_ms", "terrain_ms", "scenery_ms", "overlay_ms"};
bool timing_passes = false;
int pass_now = 0;
double pass_t0 = 0.0, pass_sec[kPasses];
GLuint sky_query = 0;

double cpu_sec() { return (double)std::clock() / CLOCKS_PER_SEC; }

void close_pass(int next) {
  glFinish();
  const double t = cpu_sec();
  pass_sec[pass_now] += t - pass_t0;
  pass_t0 = t;
  if (pass_now == 1) glEndQuery(GL_SAMPLES_PASSED);
  if (next == 1) glBeginQuery(GL_SAMPLES_PASSED, sky_query);
  pass_now = next;
}

extern "C" int __real__Z16AVPDoDrawingHooki(int phase);
extern "C" int __wrap__Z16AVPDoDrawingHooki(int phase) {
  // 1: the view is set up; 2: the sky (and the globe) drawn; 3: the
  // terrain drawn; 12: the scenery, clouds and puffs drawn.
  const int next = phase == 1 ? 1 : phase == 2 ? 2 : phase == 3 ? 3 : phase == 12 ? 4 : -1;
  if (timing_passes && next > pass_now) close_pass(next);
  return __real__Z16AVPDoDrawingHooki(phase);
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
  // A frame before any is timed: what the first frame loads when it first
  // needs it, and the rasteriser's set-up of each state, is the start's.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  glFinish();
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

// The same frame in a 16 x 12 corner of the window: every pass, state
// change and vertex as before, next to no pixels to fill.
void BM_WholeFrameUnfilled(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 16, 12);
  for (auto _ : state) {
    glViewport(0, 0, 16, 12);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    glFinish();
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, 1024, 768);
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  state.SetLabel("the same frame, 16 x 12: the frame apart from the fill");
}
BENCHMARK(BM_WholeFrameUnfilled)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole frame finished after each pass: the CPU time of each (fill
// included), and the sky's fragments a pixel of the window.
void BM_WholeFramePasses(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  if (sky_query == 0) glGenQueries(1, &sky_query);
  for (double& t : pass_sec) t = 0.0;
  double sky_fragments = 0.0;
  for (auto _ : state) {
    glViewport(0, 0, 1024, 768);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    timing_passes = true;
    pass_now = 0;
    pass_t0 = cpu_sec();
    WORLD_scene_all_cases();
    close_pass(kPasses);
    timing_passes = false;
    GLuint64 samples = 0;
    glGetQueryObjectui64v(sky_query, GL_QUERY_RESULT, &samples);
    sky_fragments += (double)samples;
  }
  const double n = (double)state.iterations();
  for (int p = 0; p < kPasses; p++) state.counters[pass_names[p]] = pass_sec[p] / n * 1e3;
  state.counters["sky_fragments_per_pixel"] = sky_fragments / n / (1024.0 * 768.0);
  state.SetLabel("the frame finished after each pass");
}
BENCHMARK(BM_WholeFramePasses)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    terrain_pass_textures = 0;
    terrain_textures.clear();
    WORLD_scene_all_cases();
    glFinish();
    binds += terrain_binds;
    textures += terrain_pass_textures + terrain_textures.size();
  }
  const double n = (double)state.iterations();
  state.counters["binds"] = (double)binds / n;
  state.counters["pass_textures"] = (double)textures / n;
  state.counters["binds_per_pass_texture"] = textures ? (double)binds / (double)textures : 0.0;
  state.SetLabel("terrain texture binds a frame beside the textures each pass draws");
}
BENCHMARK(BM_TerrainBinds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The airport pass at San Bernardino by night beside the terrain pass of
// the same view: on the runway looking along runway 06, 22:00 local time,
// every light burning. The aim is an airport pass of at most a quarter of
// the terrain pass. Each pass is drawn through the world's view of that
// frame, filling the window, or, unfilled, in the 16 x 12 corner.
double terrain_pass_sec[2] = {0.0, 0.0};

void world_view(bool unfilled) {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(frame_last.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(frame_last.modelview);
  if (unfilled) {
    glViewport(0, 0, 16, 12);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 16, 12);
  } else {
    glViewport(frame_last.viewport[0], frame_last.viewport[1], frame_last.viewport[2], frame_last.viewport[3]);
  }
}

void end_world_view() {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, 1024, 768);
}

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

void terrain_pass(benchmark::State& state, bool unfilled) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  night_view();
  world_view(unfilled);
  const double t0 = time_sec();
  for (auto _ : state) {
    terrain_grid_2d_3d(planexyz, 3, 0, 1);
    glFinish();
  }
  terrain_pass_sec[unfilled] = (time_sec() - t0) / (double)state.iterations();
  end_world_view();
  state.SetLabel(unfilled ? "reference: the terrain pass of the same view, 16 x 12"
                          : "reference: the terrain pass of the same view");
}
void BM_TerrainPassNight(benchmark::State& state) { terrain_pass(state, false); }
void BM_TerrainPassNightUnfilled(benchmark::State& state) { terrain_pass(state, true); }
BENCHMARK(BM_TerrainPassNight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TerrainPassNightUnfilled)->Unit(benchmark::kMillisecond)->UseRealTime();

void airport_pass(benchmark::State& state, int textured, bool unfilled) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  night_view();
  world_view(unfilled);
  set.drawtexlites = textured;
  const double t0 = time_sec();
  for (auto _ : state) {
    plot_airports();
    glFinish();
  }
  const double own = (time_sec() - t0) / (double)state.iterations();
  set.drawtexlites = 0;
  end_world_view();
  if (terrain_pass_sec[unfilled] > 0) state.counters["of_terrain"] = own / terrain_pass_sec[unfilled];
  std::string label = textured ? "the airport pass, lights as sprites" : "the airport pass, lights as points";
  state.SetLabel(unfilled ? label + ", 16 x 12" : label);
}
void BM_AirportPassNightPoints(benchmark::State& state) { airport_pass(state, 0, false); }
void BM_AirportPassNightSprites(benchmark::State& state) { airport_pass(state, 1, false); }
void BM_AirportPassNightPointsUnfilled(benchmark::State& state) { airport_pass(state, 0, true); }
void BM_AirportPassNightSpritesUnfilled(benchmark::State& state) { airport_pass(state, 1, true); }
BENCHMARK(BM_AirportPassNightPoints)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AirportPassNightSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AirportPassNightPointsUnfilled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AirportPassNightSpritesUnfilled)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
