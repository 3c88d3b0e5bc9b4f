// What a pass over forty small gauges costs (engine read-outs of four
// engines, clocks, radar altimeters, fuel, square and systems gauges)
// beside a pass over the same panel with every slot empty, in the same run.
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

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void blank_texture(int t) {
  static std::vector<unsigned char> clear(128 * 128 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 128, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

// Forty gauges: N1, N2, EPR, fuel flow and EGT read-outs of four engines,
// two chronographs, two clocks, the three radar altimeters, a clock-timer,
// the variometer, fuel, square, cabin, DME and stormscope gauges.
constexpr int kTypes[40] = {405, 405, 405, 405, 535, 535, 535, 535, 407, 407, 407, 407, 409, 409,
                            409, 409, 534, 534, 534, 534, 342, 342, 340, 341, 334, 335, 336, 346,
                            337, 349, 350, 328, 324, 418, 421, 499, 546, 548, 332, 106};

void small_gauge_page(bool empty) {
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  for (int n = 0; n < 40; n++) {
    veh[0].ins_type[n] = empty ? -1 : kTypes[n];
    veh[0].ins_x[n] = 60.0f + (float)(n % 8) * 110.0f;
    veh[0].ins_y[n] = 100.0f + (float)(n / 8) * 110.0f;
    veh[0].ins_size[n] = 1.0f;
  }
}

void BM_FortySmallGaugesBesideAnEmptyPass(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return;
  }
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::memset(&flt[0], 0, sizeof flt[0]);
  veh[0].num_engines = 4;
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 1000;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  veh[0].max_EGT = 900;
  veh[0].max_press_diff = 59295;
  for (int e = 0; e < 4; e++) {
    flt[0].ENGN_N1_[e] = 80;
    flt[0].ENGN_N2_[e] = 90;
    flt[0].ENGN_EPR[e] = 1.3f;
    flt[0].ENGN_FF_kgs[e] = 0.5f;
    flt[0].ENGN_EGT[e] = 600;
    flt[0].ENGN_bat_volt[e] = 1;
  }
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 300;
  flt[0].y_agl_mtr = 300;
  set.avionics = set.battery = 1;
  mnw.locl_time = 45000;
  mnw.timr_time = 75;
  nav.dme_dist_nm[0] = 12.3f;
  for (int n = 0; n < 40; n++)
    for (int layer = 1; layer <= 4; layer++) {
      const int t = PANEL_LAYER_TEX[layer] + n;
      ren.tex_dx_vis[t] = layer == 4 ? 128.0f : 24.0f;
      ren.tex_dy_vis[t] = layer == 4 ? 72.0f : 40.0f;
      ren.tex_dx_tot[t] = ren.tex_dy_tot[t] = 128.0f;
      blank_texture(t);
    }
  OGL_state_changed();
  double gauges = 0.0, empty = 0.0;
  for (auto _ : state) {
    small_gauge_page(true);
    double t0 = cpu_seconds();
    APPLICATION_update_panel();
    empty += cpu_seconds() - t0;
    small_gauge_page(false);
    mnw.totl_time += 0.02f;
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    gauges += cpu_seconds() - t0;
    glFinish();
  }
  const double n = (double)state.iterations();
  state.counters["gauges_pass_ms"] = gauges / n * 1e3;
  state.counters["empty_pass_ms"] = empty / n * 1e3;
  state.counters["ratio"] = empty > 0.0 ? gauges / empty : 0.0;
}
BENCHMARK(BM_FortySmallGaugesBesideAnEmptyPass)->Unit(benchmark::kMillisecond);

}  // namespace
