// What the radio heads cost a frame: the airliner's panel walked with only
// its radio heads beside the same walk over no slot at all, and a stack of
// every radio-head type beside the empty walk, in the same run.
#include "frame/hl_graph.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

bool is_radio_head(int t) { return (t >= 215 && t <= 231) || (t >= 235 && t <= 238) || t == 454 || t == 474; }

void powered_radios() {
  std::memset(&flt[0], 0, sizeof flt[0]);
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  for (int r = 0; r < 6; r++) {
    nav.power[r] = 1;
    nav.Nfreq[r] = nav.NfreqSTDBY[r] = 11170;
    nav.Cfreq[r] = nav.CfreqSTDBY[r] = 12815;
    nav.has_dme[r] = 1;
    nav.dme_dist_nm[r] = 12.3f;
    nav.dme_sped[r] = 140;
    nav.dme_time[r] = 5;
  }
  nav.DME_mode = 2;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -1000;
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
}

// Times the walk over `slots` types beside the walk over none.
void walk_beside_empty(benchmark::State& state, const std::vector<int>& types) {
  std::vector<int> none(300, -1);
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = none[(size_t)n];
    bare += panel_pass_seconds();
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = types[(size_t)n];
    full += panel_pass_seconds();
    glFinish();
  }
  report_beside(state, "radios_pass_ms", full, "empty_pass_ms", bare);
}

bool setup(benchmark::State& state) {
  if (!open_window(state)) return false;
  program_paths_with_airliner();
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + aircraft_designs::kDefaultPath).c_str());
  if (load_plane(0) != 1) {
    state.SkipWithError("the airliner did not load");
    return false;
  }
  powered_radios();
  return true;
}

void BM_AirlinerRadiosBesideEmptyPass(benchmark::State& state) {
  if (!setup(state)) return;
  std::vector<int> types(300, -1);
  for (int n = 0; n < 300; n++)
    if (is_radio_head(veh[0].ins_type[n])) types[(size_t)n] = veh[0].ins_type[n];
  walk_beside_empty(state, types);
}
BENCHMARK(BM_AirlinerRadiosBesideEmptyPass)->Unit(benchmark::kMillisecond);

// Every radio-head type once, in slots that borrow the airliner's all-in-one
// head's image sizes (the textures are the ones the load left, or empty).
void BM_EveryRadioHeadBesideEmptyPass(benchmark::State& state) {
  if (!setup(state)) return;
  int head = -1;
  for (int n = 0; n < 300; n++)
    if (veh[0].ins_type[n] == 231) head = n;
  if (head < 0) {
    state.SkipWithError("no all-in-one head on the airliner's panel");
    return;
  }
  std::vector<int> types(300, -1);
  int slot = 200;
  for (int t = 215; t <= 474; t++) {
    if (!is_radio_head(t)) continue;
    types[(size_t)slot] = t;
    veh[0].ins_x[slot] = veh[0].ins_x[head];
    veh[0].ins_y[slot] = veh[0].ins_y[head];
    veh[0].ins_size[slot] = 1;
    for (int layer = 1; layer <= 4; layer++) {
      const int from = PANEL_LAYER_TEX[layer] + head, to = PANEL_LAYER_TEX[layer] + slot;
      ren.tex_dx_vis[to] = ren.tex_dx_vis[from];
      ren.tex_dy_vis[to] = ren.tex_dy_vis[from];
      ren.tex_dx_tot[to] = ren.tex_dx_tot[from];
      ren.tex_dy_tot[to] = ren.tex_dy_tot[from];
    }
    slot++;
  }
  walk_beside_empty(state, types);
  state.counters["heads"] = slot - 200;
}
BENCHMARK(BM_EveryRadioHeadBesideEmptyPass)->Unit(benchmark::kMillisecond);

}  // namespace
