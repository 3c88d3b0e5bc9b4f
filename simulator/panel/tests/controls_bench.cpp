// What the cockpit controls cost: a panel pass over 100 autopilot, lever,
// flap and trim slots beside a pass over 100 slots that each draw one
// overlay frame, and beside an empty pass, each in the same run.
#include "simulator/panel/tests/panel_bench_support.h"

// The reference slot: one overlay frame.
void update_HSI() { plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1); }

namespace {

using namespace panel_bench;

// A button, a lamp, a knob with its read-out, a drum counter, a throttle, a
// mixture lever, the speedbrake, a flap lever, a flap light and a trim wheel.
constexpr int kMix[10] = {247, 273, 292, 288, 48, 52, 56, 62, 601, 66};

void fill_panel(int reference) {
  for (int n = 0; n < 300; n++) {
    place(n, n < 100 ? (reference ? 110 : kMix[n % 10]) : -1, 10, 50.0f, 90.0f, 50.0f, 70.0f, 0.7f);
    for (int layer : {1, 4})
      book_layer(n, layer, layer == 4 ? 128 : 120, layer == 4 ? 72 : 20, 128, layer == 4 ? 128 : 32);
  }
}

void BM_ControlsPassBesideOverlayAndEmptyPasses(benchmark::State& state) {
  if (!open_window(state)) return;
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
    clear_slots();
    empty += panel_pass_seconds();
    fill_panel(1);
    overlay += panel_pass_seconds();
    fill_panel(0);
    controls += panel_pass_seconds();
    glFinish();
  }
  report_beside(state, "controls_pass_ms", controls, "overlay_pass_ms", overlay, "ratio_to_overlay");
  state.counters["empty_pass_ms"] = empty / (double)state.iterations() * 1e3;
}
BENCHMARK(BM_ControlsPassBesideOverlayAndEmptyPasses)->Unit(benchmark::kMillisecond);

}  // namespace
