// What the legacy switches, selectors, lamps, levers, flaps and trims cost:
// a pass of the slot loop over 100 such slots, lit and set so that each
// draws, beside the same 100 slots drawing only their sprite.
#include <algorithm>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "simulator/ui/set_struct.h"

namespace {

using namespace panel_bench;

constexpr int SLOTS = 100;

// Toggles, rotary selectors, a key, lamps, the gear handle and lamps,
// levers, the flap lever and indicator, trim wheels and indicators.
constexpr int TYPES[20] = {29, 30, 1, 387, 5, 394, 25, 34, 357, 358, 361, 21, 23, 48, 52, 62, 65, 66, 67, 19};

void controls_panel() {
  clear_slots();
  for (int n = 0; n < SLOTS; n++) place(n, TYPES[n % 20], 10, 40.0f, 90.0f, 60.0f, 70.0f, 0.8f);
}

// The same slots, each made current and drawing only its sprite.
void sprites_only() {
  const float x0 = mnw.win_x, y0 = mnw.win_y;
  for (int n = 0; n < SLOTS; n++) {
    ins_index = n;
    ins_type = veh[0].ins_type[n];
    ins_size = veh[0].ins_size[n];
    mnw.win_x = x0 + veh[0].ins_x[n];
    mnw.win_y = y0 + veh[0].ins_y[n];
    OLD_plot_INS_handle(0, 0, 0);
    mnw.win_x = x0;
    mnw.win_y = y0;
  }
  ins_size = 1.0f;
}

void BM_LegacyControlsBesideTheirSprites(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(4);
  veh[0].old_cus_layers = 1;
  veh[0].gear_retract = 1;
  veh[0].flap_detents = 3;
  for (int e = 0; e < 4; e++) veh[0].flap_dn[e] = 10.0f * e;
  std::fill(std::begin(veh[0].gear_deploy), std::end(veh[0].gear_deploy), 1.0f);
  flt[0].gear_handle = 1;
  flt[0].lan_lite = flt[0].nav_lite = 1;
  for (int c = 0; c < 18; c++) set.ann_code[c] = 511;
  veh[0].throt_max_FWD = 1;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  mnw.mx = mnw.my = -100;  // the mouse off the panel
  mnw.prd_FM = 0.02f;
  controls_panel();
  double full = 0.0, sprites = 0.0;
  for (auto _ : state) {
    set.battery = set.avionics = 1;  // the toggles are not clicked: they stay
    OGL_state_changed();
    full += cpu_seconds_of([] { OLD_ins_loop(); });
    OGL_state_changed();
    sprites += cpu_seconds_of([] { sprites_only(); });
    glFinish();
  }
  report_beside(state, "controls_pass_ms", full, "sprites_only_ms", sprites);
}
BENCHMARK(BM_LegacyControlsBesideTheirSprites)->Unit(benchmark::kMillisecond);

}  // namespace
