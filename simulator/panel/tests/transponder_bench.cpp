// What the transponders, audio panels and marker lamps cost: a pass over one
// slot of each of their eight faces, powered, with every lamp lit, beside an
// empty pass over the same panel, in the same run.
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

constexpr int FACES = 8;
constexpr int kTypes[FACES] = {239, 240, 241, 475, 211, 212, 213, 214};

void blank_texture(int t) {
  static std::vector<unsigned char> clear(256 * 128 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

// The eight faces in two rows, or none.
void radio_stack(bool on) {
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  if (!on) return;
  for (int n = 0; n < FACES; n++) {
    veh[0].ins_type[n] = kTypes[n];
    veh[0].ins_x[n] = 100.0f + (float)(n % 4) * 200.0f;
    veh[0].ins_y[n] = 200.0f + (float)(n / 4) * 120.0f;
    veh[0].ins_size[n] = 1.0f;
  }
}

void BM_RadioStackBesideEmptyPass(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return;
  }
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::memset(&flt[0], 0, sizeof flt[0]);
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  set.avionics = set.battery = 1;
  set.tran_mode = 3;
  set.tran_alpha = 1;
  nav.transponder = 4671;
  nav.audio_sel = 1;
  nav.marker_aud = 1;
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
  mnw.menu_up = -1;
  for (int n = 0; n < FACES; n++)
    for (int layer = 1; layer <= 4; layer++) {
      const int t = PANEL_LAYER_TEX[layer] + n;
      ren.tex_dx_vis[t] = layer == 4 ? 128.0f : 160.0f;
      ren.tex_dy_vis[t] = layer == 4 ? 72.0f : 20.0f;
      ren.tex_dx_tot[t] = 256.0f;
      ren.tex_dy_tot[t] = 128.0f;
      blank_texture(t);
    }
  OGL_state_changed();
  double heads = 0.0, empty = 0.0;
  for (auto _ : state) {
    radio_stack(false);
    double t0 = cpu_seconds();
    APPLICATION_update_panel();
    empty += cpu_seconds() - t0;
    radio_stack(true);
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    heads += cpu_seconds() - t0;
    glFinish();
  }
  const double n = (double)state.iterations();
  state.counters["radio_stack_pass_ms"] = heads / n * 1e3;
  state.counters["empty_pass_ms"] = empty / n * 1e3;
  state.counters["ratio"] = empty > 0.0 ? heads / empty : 0.0;
}
BENCHMARK(BM_RadioStackBesideEmptyPass)->Unit(benchmark::kMillisecond);

}  // namespace
