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
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return false;
  THREAD_Init();
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  if (!OS_create_window("Aviora", 1024, 768, 32) || !OS_make_gl_current()) return false;
  MACIBM_gl_fixed_state();
  // The texture units the program finds at start, for the transition layers.
  GLint units = 0;
  glGetIntegerv(0x84E2, &units);  // GL_MAX_TEXTURE_UNITS
  ren.num_tex_units = units;
  g_OGL_inited = 1;
  const std::string run = AVIORA_RUN_DIR;
  app_path.clear();
  bmp_path = run + "/Resources/bitmaps/";
  ear_path = run + "/Resources/Earth nav data/";
  mar_path = run + "/Resources/Mars nav data/";
  cus_path = run + "/Custom Scenery/";
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.planet_deg_mtrs = 111120.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.nmtomtrs = 1852.0f;
  con.mtrstonm = 1.0f / 1852.0f;
  con.fttomtrs = 0.3048f;
  con.sl_r_met = 1.225f;
  set.numacf = 1;
  mnw.tex_res = 3;
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  ren.ground_is_vis = 1;
  MACIBM_read_land_use();
  env.lat_sou = 0.0f;
  env.lon_wes = 0.0f;
  flt[0].dob_lat = kLat;
  flt[0].dob_lon = kLon;
  IO_apt(0, "");
  check_for_shift(kLat, kLon);
  world_rendering_reset_watch();
  init_world_rendering(2);
  init_world_rendering(1);
  init_world_rendering(3);

  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, kLat, kLon, 0.0);
  int i = 0, j = 0;
  float v[3];
  const float gy = find_local_y((float)x, (float)z, &v[0], &v[1], &v[2], &i, &j, 1);
  flt[0].dob_x = x;
  flt[0].dob_y = gy + 2.0f;
  flt[0].dob_z = z;
  flt[0].psi = 240.0f;
  ren.local_y_vp = gy;
  veh[0].pe_xyz[1] = 1.0f;
  mnw.locl_date_jan1 = 160;
  mnw.zulu_time = 20.0f * 3600.0f;
  mnw.locl_time = 12.0f * 3600.0f;
  atm.vis_rep = 40000.0f;
  atm.vis_frmult = 1.0f;
  mnw.prd_FM = 0.02f;
  ren.FOV = 60.0f;
  ren.view_menu_TYPE = 1500;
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
