// What the flight instruments cost: the airliner's glass horizon, altimeter
// and vertical speed dial with the all-attitude ball beside them, drawn as
// the panel walk draws them, beside the same four slots each drawing one
// frame of one layer, in the same run.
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
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

// This thread's CPU time: the pass itself, without the rasteriser's threads.
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// A clear 256 x 512 image under texture number t, as the loader would leave it.
void blank_texture(int t) {
  static std::vector<unsigned char> clear(256 * 512 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

struct slot {
  int type;
  float x, y;
};
// The airliner's attitude, altitude and vertical speed slots and a ball.
constexpr slot SLOTS[] = {{93, 174, 240}, {99, 288, 240}, {129, 288, 126}, {532, 400, 240}};
constexpr int COUNT = (int)(sizeof SLOTS / sizeof SLOTS[0]);

void book(int n, int layer, float w, float h) {
  const int t = PANEL_LAYER_TEX[layer] + n;
  ren.tex_dx_vis[t] = w;
  ren.tex_dy_vis[t] = h;
  ren.tex_dx_tot[t] = 256.0f;
  ren.tex_dy_tot[t] = 512.0f;
  blank_texture(t);
}

void make_slot(int n) {
  ins_index = n;
  ins_type = SLOTS[n].type;
  ins_size = 1.0f;
  mnw.win_x = SLOTS[n].x;
  mnw.win_y = SLOTS[n].y;
}

void draw(int n) {
  make_slot(n);
  if (ins_type == 99) update_altitude();
  else if (ins_type == 129) update_VVI();
  else update_art_horiz();
}

void BM_FlightInstrumentsBesideOneFrameEach(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return;
  }
  app_path = std::filesystem::current_path().string() + "/";
  bmp_path = app_path + "Resources:bitmaps:";
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::memset(&flt[0], 0, sizeof flt[0]);
  std::strncpy(veh[0].path, (app_path + "Aircraft:none:plane.acf").c_str(), sizeof veh[0].path - 1);
  init_tapes_specs();
  veh[0].num_engines = 1;
  veh[0].has_DC_fd = 1;
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  flt[0].phi_ind[1] = flt[0].phi = 20;
  flt[0].the_ind[1] = flt[0].the = 5;
  flt[0].psi_ind_mag[1] = 135;
  flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1;
  flt[0].h_ind_ft = 12345;
  flt[0].vvi_ind_fpm = -1500;
  nav.baro_setting_HG = 29.92f;
  nav.mode_fdir = 1;
  nav.mode_hdng = 1;
  nav.mode_alt_ = 1;
  nav.fd_roll = 10;
  nav.fd_ptch = 3;
  mnw.prd_FM = 0.02f;
  mnw.mx = mnw.my = -10000;
  for (int n = 0; n < COUNT; n++) {
    const bool glass = SLOTS[n].type == 93;
    book(n, 1, 256, SLOTS[n].type == 532 ? 256 : glass ? 720 : 168);
    book(n, 2, SLOTS[n].type == 99 ? 64 : 672, 112);
    book(n, 3, 112, 112);
    book(n, 4, 112, 112);
  }
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    double t0 = cpu_seconds();
    for (int n = 0; n < COUNT; n++) {
      make_slot(n);
      plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 4);
    }
    bare += cpu_seconds() - t0;
    t0 = cpu_seconds();
    for (int n = 0; n < COUNT; n++) draw(n);
    full += cpu_seconds() - t0;
    glFinish();
  }
  const double n = (double)state.iterations();
  state.counters["instruments_pass_ms"] = full / n * 1e3;
  state.counters["one_frame_each_ms"] = bare / n * 1e3;
  state.counters["ratio"] = bare > 0.0 ? full / bare : 0.0;
}
BENCHMARK(BM_FlightInstrumentsBesideOneFrameEach)->Unit(benchmark::kMillisecond);

}  // namespace
