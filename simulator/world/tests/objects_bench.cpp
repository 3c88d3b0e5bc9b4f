// The object loader's placements and the object drawer, each beside a
// reference measured in the same run:
// - 10,000 scenery placements over 1,000 models already made, beside an
//   unordered_map lookup of the same keys, a cold ground query and a
//   push_back per placement (aim: at most 1.5 times the reference);
// - 1,000 instances of the generated two-level terminal drawn by day,
//   beside 1,000 calls of its display list at the same places (aim: at most
//   1.5 times the reference).
// The ratio is printed as the counter "of_reference".
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/render/objects_draw.h"
#include "simulator/world/terrain_height.h"
#include "simulator/world/objects.h"

namespace {

// Ten placements fall on each model, so the timed loops measure reuse of models and not their
// making.
constexpr int kModels = 1000, kPlacements = 10000, kInstances = 1000;

// made is 0 before the first try, 1 when ready and -1 after a failure. It is set to -1 before the
// window is opened, so a failed try is remembered and not repeated by the next benchmark.
bool setup() {
  static int made = 0;
  if (made != 0) return made == 1;
  made = -1;
  if (!bench_open_window()) return false;
  app_path = std::string(AVIORA_RUN_DIR) + "/";
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = (float)(i - GRID_NI / 2) * 1000.0f;
      planexyz[i][j][1] = 50.0f;
      planexyz[i][j][2] = (float)(GRID_NJ / 2 - j) * 1000.0f;
    }
  // Has to come before placements() builds its models, since that function fills its list just
  // once and does not build them again.
  objects_reset();
  made = 1;
  return true;
}

// The cell i, j is kept with the placement so that clear_cells can empty it without another ground
// query.
struct placement {
  float x, z, dh;
  std::string key;
  int i, j;
};

const std::vector<placement>& placements() {
  static std::vector<placement> p;
  if (!p.empty()) return p;
  // Heights 5, 15, 25 and so on lie in the middle of the 10 m classes that make up a block's key,
  // so each k gets a model of its own: block0, block1, block2.
  for (int k = 0; k < kModels; k++) build_obs(0, 0, 0, 10.0f * k + 5.0f, "block", 2, OBJ_BUILD_AUTOGEN);
  for (int k = 0; k < kPlacements; k++) {
    placement q;
    // Multiplying by a prime and taking the remainder scatters the points the same way in every
    // run: k = 1 gives x = 7919 - 50000 = -42081 and z = 24729 - 40000 = -15271. The largest
    // product, 9999 * 104729, still fits an int.
    q.x = (float)((k * 7919) % 100000) - 50000.0f;
    q.z = (float)((k * 104729) % 80000) - 40000.0f;
    q.dh = 10.0f * (k % kModels) + 5.0f;
    q.key = object_key("block", q.dh);
    float v[3];
    q.i = q.j = 0;
    find_local_y(q.x, q.z, &v[0], &v[1], &v[2], &q.i, &q.j, 0);
    p.push_back(q);
  }
  return p;
}

void clear_cells(const std::vector<placement>& p) {
  // clear() keeps a vector's capacity, so after the first iteration the push_backs rarely have to
  // allocate.
  for (const placement& q : p) buc[q.i][q.j].vec_ins.clear();
}

// Filled by the reference benchmarks and read by the ones registered after them. Zero means the
// reference has not run, and then no ratio is printed.
double reference_placements_sec = 0, reference_draw_sec = 0;

double now_sec() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Seconds per iteration since t0.
double per_iteration(const benchmark::State& state, double t0) {
  return state.iterations() ? (now_sec() - t0) / (double)state.iterations() : 0.0;
}

void BM_PlacementsReference(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  const auto& p = placements();
  std::unordered_map<std::string, int> map;
  for (int k = 0; k < (int)vec_mod.size(); k++) map[vec_mod[k].path] = k;
  const double t0 = now_sec();
  for (auto _ : state) {
    clear_cells(p);
    for (const placement& q : p) {
      // Used without a check for end(): placements() has already built a model for each key, and
      // the map was filled from those models.
      const auto it = map.find(q.key);
      float v[3];
      int i = 0, j = 0;
      const float y = find_local_y(q.x, q.z, &v[0], &v[1], &v[2], &i, &j, 0);
      buc[i][j].vec_ins.push_back({it->second, {q.x, y, q.z, 0}});
    }
  }
  reference_placements_sec = per_iteration(state, t0);
  // The inverted rate turns placements per second into time per placement.
  state.counters["per_placement_ns"] = benchmark::Counter((double)kPlacements * state.iterations(),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlacementsReference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Placements(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  const auto& p = placements();
  const double t0 = now_sec();
  for (auto _ : state) {
    clear_cells(p);
    for (const placement& q : p) benchmark::DoNotOptimize(build_obs(q.x, q.z, 0, q.dh, "block", 2, OBJ_BUILD_SCENERY));
  }
  if (reference_placements_sec > 0) state.counters["of_reference"] = per_iteration(state, t0) / reference_placements_sec;
  state.counters["per_placement_ns"] = benchmark::Counter((double)kPlacements * state.iterations(),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Placements)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- drawing ---------------------------------------------------------------------------

int terminal() {
  // -2 means not tried yet. build_obs returns -1 on failure, so a failed load is kept as well and
  // not repeated.
  static int M = -2;
  if (M != -2) return M;
  M = build_obs(0, 0, 0, 0, app_path + "Custom Scenery:AutoGen:custom objects:terminal.obj", OBJ_TYPE_FILE,
                OBJ_BUILD_AUTOGEN);
  return M;
}

// The camera at the origin 30 m up looking north (-z) over a field of
// instances 200 to 1,400 m away.
void camera() {
  glViewport(0, 0, 1024, 768);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, 1024.0 / 768.0, 5.0, 20000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 30, 0, 0, 0, -1000, 0, 1, 0);
  // Must stay equal to the eye given to gluLookAt, so that the drawer's idea of the viewer agrees
  // with the matrix.
  ren.view_xyz[0] = 0, ren.view_xyz[1] = 30, ren.view_xyz[2] = 0;
  ren.deg_per_mtr_x = ren.deg_per_mtr_z = 0;
  veh[0].cockpit_M = -1;
}
// Forty columns 60 m apart and 25 rows 48 m apart: k = 41 stands at x = -1140, z = -248.
float inst_x(int k) { return (float)(k % 40 - 20) * 60.0f; }
float inst_z(int k) { return -200.0f - (float)(k / 40) * 48.0f; }

void BM_DrawReference(benchmark::State& state) {
  if (!setup() || terminal() < 0) {
    state.SkipWithError("no X display or no terminal object");
    return;
  }
  camera();
  const GLuint list = (GLuint)vec_mod[terminal()].vec_lod[0].dl_day;
  const double t0 = now_sec();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int k = 0; k < kInstances; k++) {
      glPushMatrix();
      glTranslatef(inst_x(k), 0, inst_z(k));
      glCallList(list);
      glPopMatrix();
    }
    // Waits inside the timed loop until the drawing is done; otherwise the time would cover little
    // more than queueing the commands.
    glFinish();
  }
  reference_draw_sec = per_iteration(state, t0);
  OGL_state_changed();
}
BENCHMARK(BM_DrawReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

void BM_Draw(benchmark::State& state) {
  if (!setup() || terminal() < 0) {
    state.SkipWithError("no X display or no terminal object");
    return;
  }
  camera();
  const int M = terminal();
  const double t0 = now_sec();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int k = 0; k < kInstances; k++) plot_build_obj(M, 0, inst_x(k), 0, inst_z(k), 0, 0, 0, 0, 1, 0);
    glFinish();
  }
  if (reference_draw_sec > 0) state.counters["of_reference"] = per_iteration(state, t0) / reference_draw_sec;
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

}  // namespace
