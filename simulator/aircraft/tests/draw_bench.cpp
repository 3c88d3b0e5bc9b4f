// Ten airliners drawn from outside in a 1024 x 768 window: the CPU time of
// submitting them through the aircraft drawing, timed in the same loop as
// calling a display list that holds the same ten drawings compiled once
// (counter "x_display_list", aim at most 2). The rasteriser's work is left
// out of both: the frame is finished outside the timed stretch.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/render/acf_draw.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

void ignore_alert(const alert_record&) {}

// Builds the scene once. Every early return leaves ok false, which the benchmark reports as an
// error instead of timing an empty drawing.
struct setup {
  bool ok = false;
  GLuint list = 0;
  setup() {
    ALERT_set_sink(ignore_alert);
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d) return;
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    if (!OS_create_window("Aviora", 1024, 768, 32) || !OS_make_gl_current()) return;
    MACIBM_gl_fixed_state();
    g_OGL_inited = 1;
    // Set in this order because each constant comes from the one before: 180 / pi is about
    // 57.2958, and its reciprocal about 0.0174533.
    con.pi = 3.1415927f;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    mnw.tex_res = 3;
    const std::string tree = std::filesystem::current_path().string() + "/";
    app_path = tree;
    afl_path = tree + "Airfoils:";
    acf_path = tree + "Aircraft:";
    bmp_path = tree + "Resources:bitmaps:";
    wav_path = tree + "Resources:sounds:";
    std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", aircraft_designs::kDefaultPath);
    std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Jumbo-400.acf");
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s%s", tree.c_str(), aircraft_designs::kDefaultPath);
    set.numacf = 10;
    if (load_plane(0) != 1) return;
    // ten of them in a row across the view, 300 m ahead, gear down
    for (int p = 0; p < ACF_COUNT; p++) {
      // Aircraft 0 is the loaded one and the source of the copies, so just its position and
      // attitude are written below.
      if (p > 0) {
        veh[p] = veh[0];
        flt[p] = flt[0];
        geo[p] = geo[0];
      }
      // The row runs from -450 m to +450 m in steps of 100 m. The cosines are set by hand to match
      // zero pitch and roll, since no flight model runs here.
      flt[p].dob_x = -450.0 + 100.0 * p;
      flt[p].dob_y = 30.0;
      flt[p].dob_z = -300.0;
      flt[p].psi = 90.0f, flt[p].the = 0.0f, flt[p].phi = 0.0f;
      flt[p].cos_the = flt[p].cos_phi = 1.0f;
    }
    ren.view_is_external = 1;
    ren.zoom_act = 1.0f;
    ren.current_alpha = 1.0f;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 5000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    OGL_state_changed();
    list = glGenLists(1);
    // GL_COMPILE records the calls without executing them, so the state the drawing asked for
    // while recording never took effect. OGL_state_changed() follows for that reason.
    glNewList(list, GL_COMPILE);
    draw();
    glEndList();
    OGL_state_changed();
    // glGenLists returns 0 when it fails.
    ok = list != 0;
  }
  // Used both to compile the list and in the timed loop, so the two sides of the comparison hold
  // the same drawing.
  static void draw() {
    for (int p = 0; p < ACF_COUNT; p++) plot_plane_3D(p, 1);
  }
};

// The static is constructed on the first call and kept, so repeated runs of the benchmark share
// one window, one load and one list.
setup& world() {
  static setup s;
  return s;
}

void TenAirlinersBesideDisplayList(benchmark::State& state) {
  setup& s = world();
  if (!s.ok) {
    state.SkipWithError("no OpenGL context or no airliner");
    return;
  }
  double ours = 0.0, peer = 0.0;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Waits for the clear to finish, so that no earlier work is pending when the clock starts. The
    // same is done before the list is called.
    glFinish();
    const double t0 = OS_thread_cpu_sec();
    setup::draw();
    const double t1 = OS_thread_cpu_sec();
    glFinish();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    OGL_state_changed();
    // The reset of the drawing state stays before this reading, so its cost is not charged to the
    // list.
    const double t2 = OS_thread_cpu_sec();
    glCallList(s.list);
    const double t3 = OS_thread_cpu_sec();
    glFinish();
    OGL_state_changed();
    ours += t1 - t0;
    peer += t3 - t2;
  }
  const double n = (double)state.iterations();
  state.counters["submit_ms"] = ours / n * 1e3;
  state.counters["list_ms"] = peer / n * 1e3;
  // A ratio of 2 means that submitting through the aircraft drawing took twice the CPU time of the
  // list. With no measurable list time the counter is 0 rather than a division by zero.
  state.counters["x_display_list"] = peer > 0.0 ? ours / peer : 0.0;
}
BENCHMARK(TenAirlinersBesideDisplayList)->Unit(benchmark::kMillisecond);

}  // namespace
