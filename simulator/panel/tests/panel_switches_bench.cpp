// What a panel of switches and lamps costs: a pass over 100 slots of
// toggles, tests, selectors, gear handles and lamps, and annunciators,
// beside a pass over an empty panel, in the same run; and the same 100
// slots without their images, which is the switches' own work without the
// drawing.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace {

// This thread's CPU time: the pass itself, without the rasteriser's threads.
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

constexpr int SLOTS = 100;

void blank_texture(int t) {
  static std::vector<unsigned char> clear(64 * 32 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

// Ten rows of ten: switches of every family and rule, and lamps.
void switch_panel(bool empty, bool images = true) {
  static const int types[20] = {29, 30, 31, 33, 387, 417, 17, 5, 28, 415,
                                394, 34, 21, 23, 433, 439, 355, 361, 368, 476};
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  if (empty) return;
  for (int n = 0; n < SLOTS; n++) {
    veh[0].ins_type[n] = types[n % 20];
    veh[0].ins_x[n] = 40.0f + (float)(n % 10) * 90.0f;
    veh[0].ins_y[n] = 60.0f + (float)(n / 10) * 60.0f;
    veh[0].ins_size[n] = 1.0f;
    const int t = PANEL_LAYER_TEX[1] + n;
    ren.tex_dx_vis[t] = images ? 64.0f : 0.0f;
    ren.tex_dy_vis[t] = 32.0f;
    ren.tex_dx_tot[t] = 64.0f;
    ren.tex_dy_tot[t] = 32.0f;
    if (images) blank_texture(t);
  }
  OGL_state_changed();
}

void BM_SwitchesAndLampsBesideAnEmptyPanel(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return;
  }
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::memset(&flt[0], 0, sizeof flt[0]);
  veh[0].num_engines = 2;
  veh[0].gear_retract = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  set.avionics = set.battery = 1;
  set.ann_code[0] = set.ann_code[11] = 1;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -100;  // the mouse off the panel
  double switches = 0.0, empty = 0.0, undrawn = 0.0;
  for (auto _ : state) {
    switch_panel(true);
    double t0 = cpu_seconds();
    APPLICATION_update_panel();
    empty += cpu_seconds() - t0;
    switch_panel(false);
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    switches += cpu_seconds() - t0;
    glFinish();
    switch_panel(false, false);
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    undrawn += cpu_seconds() - t0;
  }
  const double n = (double)state.iterations();
  state.counters["switches_pass_ms"] = switches / n * 1e3;
  state.counters["empty_pass_ms"] = empty / n * 1e3;
  state.counters["without_images_ms"] = undrawn / n * 1e3;
  state.counters["ratio"] = empty > 0.0 ? switches / empty : 0.0;
}
BENCHMARK(BM_SwitchesAndLampsBesideAnEmptyPanel)->Unit(benchmark::kMillisecond);

}  // namespace
