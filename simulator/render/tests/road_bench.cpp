// The road pass over the default region's features in view at 1024 x 768,
// beside a bare glBegin/glVertex loop of the same vertices in the same run
// (aim: at most 1.5 times as long); and the highway car step, beside a bare
// loop that only advances each car's position (aim: at most 50 ns a car, no
// allocation once the vehicle list is as long as it needs to be).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/hl_land_use.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/render/frame.h"
#include "simulator/render/road_vectors.h"
#include "simulator/render/scenery.h"
#include "simulator/render/terrain.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"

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

// The vertices the road pass sends, kept while `recording`.
bool recording = false;
std::vector<float> sent;
extern "C" void __real_glVertex3f(GLfloat x, GLfloat y, GLfloat z);
extern "C" void __wrap_glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (recording) sent.insert(sent.end(), {x, y, z});
  __real_glVertex3f(x, y, z);
}
extern "C" void __real_glVertex3fv(const GLfloat* v);
extern "C" void __wrap_glVertex3fv(const GLfloat* v) {
  if (recording) sent.insert(sent.end(), {v[0], v[1], v[2]});
  __real_glVertex3fv(v);
}

// The plug-in drawing hooks: hook 6 may be told to skip rivers and roads,
// leaving the power lines of the pass.
int hook6 = 1;
extern "C" int __wrap__Z16AVPDoDrawingHooki(int phase) { return phase == 6 ? hook6 : 1; }

namespace {

// Over the basin west of KSBD, looking east along the highway and railway.
constexpr double kLat = 34.06, kLon = -117.50;

bool setup() {
  static int made = 0;
  if (made != 0) return made == 1;
  made = -1;
  float gy = 0.0f;
  if (!bench_open_world(kLat, kLon, 300.0f, 85.0f, &gy)) return false;
  flt[0].the = -10.0f;
  set.drawvectors = 1;
  set.drawcars = 0;
  set.drawtlines = 1;
  // One whole frame sets the view, the plot window and the cells in view.
  glViewport(0, 0, 1024, 768);
  WORLD_scene_all_cases();
  made = 1;
  return true;
}

// The vertices of one road pass in the frame's view, once.
const std::vector<float>& road_vertices() {
  static bool done = false;
  if (!done) {
    done = true;
    sent.clear();
    recording = true;
    plot_vectors1();
    recording = false;
  }
  return sent;
}

void BM_BareVertexLoop(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  const std::vector<float>& v = road_vertices();
  OGL_setstate(0, 1, 2, 5, 8, 11);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUAD_STRIP);
    for (size_t k = 0; k + 2 < v.size(); k += 3) glVertex3f(v[k], v[k + 1], v[k + 2]);
    glEnd();
    glFinish();
  }
  state.counters["vertices"] = (double)(v.size() / 3);
  state.SetLabel("reference: the same vertices in one strip");
}
BENCHMARK(BM_BareVertexLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RoadPass(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  const size_t n = road_vertices().size() / 3;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plot_vectors1();
    glFinish();
  }
  state.counters["vertices"] = (double)n;
  state.SetLabel("rivers, highways, trails, railways and power lines in view, 1024 x 768");
}
BENCHMARK(BM_RoadPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same pass with rivers and roads skipped: its power-line stage alone.
void BM_PowerLineStage(benchmark::State& state) {
  if (!setup()) {
    state.SkipWithError("no X display");
    return;
  }
  hook6 = 0;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plot_vectors1();
    glFinish();
  }
  hook6 = 1;
  state.SetLabel("the power-line stage of the pass alone");
}
BENCHMARK(BM_PowerLineStage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A cell's worth of highway: 2,000 points 50 m apart in one chain, a car on
// every piece.
constexpr int kCars = 1999;
std::vector<vec_lin_struct> straight_road() {
  std::vector<vec_lin_struct> roads;
  for (int k = 0; k <= kCars; k++) {
    vec_lin_struct e = zero_lin;
    e.data[0] = 50.0f * (float)k, e.data[2] = -18.0f;
    e.data[3] = 50.0f * (float)k, e.data[5] = 18.0f;
    e.data[6] = 90.0f;
    e.data[7] = 50.0f / 72.0f;
    e.data[8] = k == kCars ? -999.0f : 1.0f;
    roads.push_back(e);
  }
  return roads;
}
std::vector<vec_hwy_car_struct> cars_on_it() {
  std::vector<vec_hwy_car_struct> cars;
  for (int k = 0; k < kCars; k++) cars.push_back({k, 0.5f, (k % 2) ? 1.1f : -0.9f});
  return cars;
}

void BM_CarAdvanceReference(benchmark::State& state) {
  const auto roads = straight_road();
  auto cars = cars_on_it();
  const float v = 0.6f;
  for (auto _ : state) {
    for (vec_hwy_car_struct& c : cars) {
      c.s += v * c.dir / roads[(size_t)c.r].data[7];
      if (c.s > 1.0f || c.s < 0.0f) c.s = 0.5f;
    }
    benchmark::DoNotOptimize(cars.data());
  }
  state.SetItemsProcessed(state.iterations() * kCars);
  state.counters["ns_per_car"] =
      benchmark::Counter((double)state.iterations() * kCars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("reference: each car's position advanced");
}
BENCHMARK(BM_CarAdvanceReference);

// The whole step of the road pass for one cell's cars: placed in their
// lanes, listed for the car pass and moved on.
void BM_HighwayCarStep(benchmark::State& state) {
  for (int i = 0; i <= 360; i++) {
    lookup_sin[i] = std::sin((float)i * 0.017453292f);
    lookup_cos[i] = std::cos((float)i * 0.017453292f);
  }
  con.sm_to_nm = 0.868976f;
  con.nmtomtrs = 1852.0f;
  mnw.prd_FM = 0.02f;
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) ter_inrange[i][j] = 0;
  buc[10][10].vec_roads = straight_road();
  buc[10][10].vec_hwy_car = cars_on_it();
  ter_inrange[10][10] = 1;
  ren.i1_plot = ren.i2_plot = 10;
  ren.j1_plot = ren.j2_plot = 10;
  ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
  scn.sqr_max_dis_moving = 1e12f;
  frame_render_index = 0;
  ren.car_size = 0;
  move_highway_cars();  // warm: the vehicle list as long as it needs to be
  const long before = g_allocations.load();
  for (auto _ : state) {
    ren.car_size = 0;
    move_highway_cars();
  }
  state.counters["allocations"] = (double)(g_allocations.load() - before);
  state.SetItemsProcessed(state.iterations() * kCars);
  state.counters["ns_per_car"] =
      benchmark::Counter((double)state.iterations() * kCars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("the project's car step: place, list and move");
  buc[10][10].vec_roads.clear();
  buc[10][10].vec_hwy_car.clear();
}
BENCHMARK(BM_HighwayCarStep);

}  // namespace
