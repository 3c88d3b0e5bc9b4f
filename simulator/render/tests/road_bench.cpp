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
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return false;
  THREAD_Init();
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  if (!OS_create_window("Aviora", 1024, 768, 32) || !OS_make_gl_current()) return false;
  MACIBM_gl_fixed_state();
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
  con.sm_to_nm = 0.868976f;
  con.pi = 3.1415927f;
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
  flt[0].dob_y = gy + 300.0f;
  flt[0].dob_z = z;
  flt[0].psi = 85.0f;
  flt[0].the = -10.0f;
  ren.local_y_vp = gy;
  mnw.locl_date_jan1 = 160;
  mnw.zulu_time = 20.0f * 3600.0f;
  mnw.locl_time = 12.0f * 3600.0f;
  atm.vis_rep = 40000.0f;
  atm.vis_frmult = 1.0f;
  mnw.prd_FM = 0.02f;
  ren.FOV = 60.0f;
  ren.view_menu_TYPE = 1500;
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
