// What a panel of switches and lamps costs: a pass over 100 slots of
// toggles, tests, selectors, gear handles and lamps, and annunciators,
// beside a pass over an empty panel, in the same run; and the same 100
// slots without their images, which is the switches' own work without the
// drawing.
#include "frame/hl_graph.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

constexpr int SLOTS = 100;

// Ten rows of ten: switches of every family and rule, and lamps.
void switch_panel(bool empty, bool images = true) {
  static const int types[20] = {29, 30, 31, 33, 387, 417, 17, 5, 28, 415,
                                394, 34, 21, 23, 433, 439, 355, 361, 368, 476};
  clear_slots();
  if (empty) return;
  for (int n = 0; n < SLOTS; n++) {
    place(n, types[n % 20], 10, 40.0f, 90.0f, 60.0f, 60.0f);
    const int t = book_layer(n, 1, images ? 64.0f : 0.0f, 32.0f, 64.0f, 32.0f);
    if (images) blank_texture(t, 64, 32);
  }
  OGL_state_changed();
}

void BM_SwitchesAndLampsBesideAnEmptyPanel(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(2);
  veh[0].gear_retract = 1;
  set.ann_code[0] = set.ann_code[11] = 1;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -100;  // the mouse off the panel
  double switches = 0.0, empty = 0.0, undrawn = 0.0;
  for (auto _ : state) {
    switch_panel(true);
    empty += panel_pass_seconds();
    switch_panel(false);
    switches += panel_pass_seconds();
    glFinish();
    switch_panel(false, false);
    undrawn += panel_pass_seconds();
  }
  report_beside(state, "switches_pass_ms", switches, "empty_pass_ms", empty);
  state.counters["without_images_ms"] = undrawn / (double)state.iterations() * 1e3;
}
BENCHMARK(BM_SwitchesAndLampsBesideAnEmptyPanel)->Unit(benchmark::kMillisecond);

}  // namespace
