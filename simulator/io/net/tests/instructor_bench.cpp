// The network objects' drawing pass with 200 objects of one model (the
// generated terminal) beside 200 calls of the object drawer for the same
// model at the same places, measured in the same run (aim: at most 1.1
// times the reference). The ratio is printed as the counter "of_reference".
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/io/net/network.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/world/objects.h"

namespace {

int g_model = -2;

// The window, a flat field and the terminal loaded as an instructor's
// "OBJN" loads it, into all 200 network objects.
bool setup() {
  if (g_model != -2) return g_model > 0;
  g_model = -1;
  if (!bench_open_window()) return false;
  app_path = std::string(AVIORA_RUN_DIR) + "/";
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = (float)(i - GRID_NI / 2) * 1000.0f;
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = (float)(GRID_NJ / 2 - j) * 1000.0f;
    }
  objects_reset();
  build_obs(0, 0, 0, 5.0f, "block", 2, OBJ_BUILD_AUTOGEN);  // model 0: no network object has it
  g_model = build_obs(0, 0, 0, 0, "Custom Scenery/AutoGen/custom objects/terminal.obj", OBJ_TYPE_FILE,
                      OBJ_BUILD_PEER);
  for (int k = 0; k < NET_OBJECTS; k++) {
    obj7_struct& o = arr_obj7[k];
    o = obj7_struct{};
    o.model_index = g_model;
    o.x = (float)(k % 20 - 10) * 60.0f;
    o.z = -200.0f - (float)(k / 20) * 48.0f;
  }
  return g_model > 0;
}

void camera();

// One frame drawn before either is timed: the model's lists are compiled.
void warm_up() {
  static bool done = false;
  if (done) return;
  done = true;
  camera();
  plot_OBJ7();
  glFinish();
}

// The camera 30 m up looking north (-z) over the objects, 200 to 700 m away.
void camera() {
  glViewport(0, 0, 1024, 768);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, 1024.0 / 768.0, 5.0, 20000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 30, 0, 0, 0, -1000, 0, 1, 0);
  ren.view_xyz[0] = 0, ren.view_xyz[1] = 30, ren.view_xyz[2] = 0;
  ren.deg_per_mtr_x = ren.deg_per_mtr_z = 0;
  ren.lite_rat_on = 0;
  veh[0].cockpit_M = -1;
}

double now_sec() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
double per_iteration(const benchmark::State& state, double t0) {
  return state.iterations() ? (now_sec() - t0) / (double)state.iterations() : 0.0;
}
double reference_sec = 0;

void BM_DrawerReference(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display or no terminal object");
    return;
  }
  warm_up();
  camera();
  const double t0 = now_sec();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const obj7_struct& o : arr_obj7)
      plot_build_obj(g_model, 0, o.x, o.y, o.z, o.psi, o.the, o.phi, 0, 1, 1);
    glFinish();
  }
  reference_sec = per_iteration(state, t0);
  OGL_state_changed();
}
BENCHMARK(BM_DrawerReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void BM_NetworkObjects(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display or no terminal object");
    return;
  }
  camera();
  const double t0 = now_sec();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plot_OBJ7();
    glFinish();
  }
  if (reference_sec > 0) state.counters["of_reference"] = per_iteration(state, t0) / reference_sec;
  OGL_state_changed();
}
BENCHMARK(BM_NetworkObjects)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace
