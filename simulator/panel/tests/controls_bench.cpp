// What the cockpit controls cost: a panel pass over 100 autopilot, lever,
// flap and trim slots beside a pass over 100 slots that each draw one
// overlay frame, and beside an empty pass, each in the same run.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <ctime>
#include <filesystem>

#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

// The reference slot: one overlay frame.
void update_HSI() { plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1); }

namespace {

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// A button, a lamp, a knob with its read-out, a drum counter, a throttle, a
// mixture lever, the speedbrake, a flap lever, a flap light and a trim wheel.
constexpr int kMix[10] = {247, 273, 292, 288, 48, 52, 56, 62, 601, 66};

void fill_panel(int reference) {
  for (int n = 0; n < 300; n++) {
    veh[0].ins_type[n] = n < 100 ? (reference ? 110 : kMix[n % 10]) : -1;
    veh[0].ins_x[n] = (float)(n % 10) * 90.0f + 50.0f;
    veh[0].ins_y[n] = (float)(n / 10) * 70.0f + 50.0f;
    veh[0].ins_size[n] = 0.7f;
    for (int layer : {1, 4}) {
      const int t = PANEL_LAYER_TEX[layer] + n;
      ren.tex_dx_vis[t] = layer == 4 ? 128 : 120;
      ren.tex_dy_vis[t] = layer == 4 ? 72 : 20;
      ren.tex_dx_tot[t] = 128;
      ren.tex_dy_tot[t] = layer == 4 ? 128 : 32;
    }
  }
}

void BM_ControlsPassBesideOverlayAndEmptyPasses(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return;
  }
  veh[0].old_cus_layers = 0;
  veh[0].num_engines = 2;
  veh[0].flap_detents = 3;
  for (int e = 0; e < 4; e++) veh[0].flap_dn[e] = 10.0f * e;
  for (int t : {48, 52, 56, 62}) cus_dat_1[t] = -40, cus_dat_2[t] = 40;
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -1000;
  mnw.prd_FM = 0.02f;
  double controls = 0.0, overlay = 0.0, empty = 0.0;
  for (auto _ : state) {
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
    double t0 = cpu_seconds();
    APPLICATION_update_panel();
    empty += cpu_seconds() - t0;
    fill_panel(1);
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    overlay += cpu_seconds() - t0;
    fill_panel(0);
    t0 = cpu_seconds();
    APPLICATION_update_panel();
    controls += cpu_seconds() - t0;
    glFinish();
  }
  const double n = (double)state.iterations();
  state.counters["controls_pass_ms"] = controls / n * 1e3;
  state.counters["overlay_pass_ms"] = overlay / n * 1e3;
  state.counters["empty_pass_ms"] = empty / n * 1e3;
  state.counters["ratio_to_overlay"] = overlay > 0.0 ? controls / overlay : 0.0;
}
BENCHMARK(BM_ControlsPassBesideOverlayAndEmptyPasses)->Unit(benchmark::kMillisecond);

}  // namespace
