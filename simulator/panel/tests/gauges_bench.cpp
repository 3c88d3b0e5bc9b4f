// What the program-drawn scales cost: an engine page of 16 round gauges
// with their scales, limit marks and drums beside the same 16 drawing their
// needles and drums only, in the same run.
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

constexpr int GAUGES = 16;

// A clear 128 x 256 image under texture number t, as the loader would leave it.
void blank_texture(int t) {
  static std::vector<unsigned char> clear(128 * 256 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 128, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

// Sixteen engine-page round gauges of two engines: RPM, N1, N2, MP, EPR,
// torque, fuel flow, ITT, twice over.
void engine_page() {
  static const int types[8] = {196, 198, 199, 200, 201, 202, 203, 204};
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  for (int n = 0; n < GAUGES; n++) {
    veh[0].ins_type[n] = types[n % 8];
    veh[0].ins_x[n] = 60.0f + (float)(n % 8) * 110.0f;
    veh[0].ins_y[n] = 120.0f + (float)(n / 8) * 110.0f;
    veh[0].ins_size[n] = 1.0f;
    for (int layer = 1; layer <= 4; layer++) {
      const int t = PANEL_LAYER_TEX[layer] + n;
      ren.tex_dx_vis[t] = layer == 4 ? 128.0f : 8.0f;
      ren.tex_dy_vis[t] = layer == 1 ? 168.0f : 60.0f;
      ren.tex_dx_tot[t] = 128.0f;
      ren.tex_dy_tot[t] = 256.0f;
      blank_texture(t);
    }
  }
  OGL_state_changed();
}

void radii(float tick, float number) {
  for (int t = 196; t <= 205; t++) {
    cus_dat_1[t] = cus_dat_2[t] = 0.0f;
    cus_dat_3[t] = tick;
    cus_dat_4[t] = number;
  }
}

void BM_EnginePageScalesBesideNeedlesOnly(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return;
  }
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::memset(&flt[0], 0, sizeof flt[0]);
  veh[0].num_engines = 2;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 2;
  veh[0].RSC_redline_PROP = veh[0].RSC_redline_ENGN = 250.0f;
  veh[0].RSC_mingreen_PROP = veh[0].RSC_mingreen_ENGN = 150.0f;
  veh[0].RSC_maxgreen_PROP = veh[0].RSC_maxgreen_ENGN = 230.0f;
  veh[0].MP_max = 30;
  veh[0].EPR_max = 1.6f;
  veh[0].trq_max_eng = 2000;
  veh[0].SFC[0] = veh[0].SFC[1] = 1e-7f;
  veh[0].power_max = 500000;
  veh[0].max_ITT = 900;
  for (int e = 0; e < 2; e++) {
    flt[0].ENGN_N1_[e] = 80;
    flt[0].ENGN_EPR[e] = 1.3f;
    flt[0].ENGN_ITT[e] = 600;
    flt[0].ENGN_bat_volt[e] = 1;
  }
  set.avionics = set.battery = 1;
  nav.mode_ecam = 0;
  engine_page();
  double scaled = 0.0, bare = 0.0;
  for (auto _ : state) {
    radii(0, 0);
    double t0 = cpu_seconds();
    APPLICATION_update_panel();
    bare += cpu_seconds() - t0;
    radii(30, 20);
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    scaled += cpu_seconds() - t0;
    glFinish();
  }
  const double n = (double)state.iterations();
  state.counters["scales_pass_ms"] = scaled / n * 1e3;
  state.counters["needles_only_pass_ms"] = bare / n * 1e3;
  state.counters["ratio"] = bare > 0.0 ? scaled / bare : 0.0;
}
BENCHMARK(BM_EnginePageScalesBesideNeedlesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
