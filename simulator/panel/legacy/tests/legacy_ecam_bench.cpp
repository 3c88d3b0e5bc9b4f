// What the legacy engine and systems display costs: a pass of the slot loop
// over the legacy airliner's display on its engine page (four engines, eight
// tapes with their scales) beside the same display on its fuel page (text
// and numbers only).
#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

using namespace panel_bench;

// The airliner as designed, its slots cleared but for the display where the
// design places it.
void airliner_display() {
  static veh_struct design;
  static bool built = false;
  if (!built) {
    aircraft_designs::build_jumbo_legacy(design);
    built = true;
  }
  veh[0] = design;
  clear_slots();
  for (int s = 0; s < 300; s++)
    if (design.ins_type[s] == 199) {
      veh[0].ins_type[0] = 199;
      veh[0].ins_x[0] = design.ins_x[s];
      veh[0].ins_y[0] = design.ins_y[s];
      veh[0].ins_size[0] = design.ins_size[s];
    }
}

double page_seconds(int page) {
  nav.mode_ecam = page;
  return cpu_seconds_of([] { OLD_ins_loop(); });
}

void BM_LegacyEnginePageBesideTheFuelPage(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(4);
  airliner_display();
  veh[0].old_cus_layers = 1;
  con.sl_P_pas = 101325.0f;
  con.kgstolbs = 2.2046226f;
  con.msctokts = 1.9438445f;
  for (int en = 0; en < 4; en++) {
    flt[0].ENGN_EPR[en] = 1.3f + 0.05f * (float)en;
    flt[0].ENGN_FF_kgs[en] = 1.2f;
  }
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = flt[0].m_fuel[2] = 20000;
  flt[0].m_total = 300000;
  flt[0].V_msc = 250;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  mnw.mx = mnw.my = -100;  // the mouse off the panel
  mnw.mouse_clicked = 0;
  double engines = 0.0, fuel = 0.0;
  for (auto _ : state) {
    fuel += page_seconds(1);
    OGL_state_changed();
    engines += page_seconds(0);
    glFinish();
  }
  report_beside(state, "engine_page_ms", engines, "fuel_page_ms", fuel);
}
BENCHMARK(BM_LegacyEnginePageBesideTheFuelPage)->Unit(benchmark::kMillisecond);

}  // namespace
