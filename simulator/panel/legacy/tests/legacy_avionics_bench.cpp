// What the legacy avionics cost: a pass of the slot loop over the legacy
// airliner's radio stack (the all-in-one radio, the keypad transponder, the
// audio panel, the DME head, the GPS, the flight-plan unit and its first
// eight autopilot slots), every head powered and showing its read-outs,
// beside the same pass with every slot empty.
#include <set>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

using namespace panel_bench;

// The radio stack's slots where the design places them.
void radio_stack(bool empty) {
  static veh_struct design;
  static bool built = false;
  if (!built) {
    aircraft_designs::build_jumbo_legacy(design);
    built = true;
  }
  clear_slots();
  if (empty) return;
  const std::set<int> radios = {231, 241, 212, 236, 234, 374};
  int autopilot = 0, n = 0;
  for (int s = 0; s < 300; s++) {
    const int t = design.ins_type[s];
    const bool ap = (t >= 242 && t <= 293) || (t >= 441 && t <= 444);
    if (!radios.count(t) && !(ap && autopilot < 8)) continue;
    autopilot += ap;
    veh[0].ins_type[n] = t;
    veh[0].ins_x[n] = design.ins_x[s];
    veh[0].ins_y[n] = design.ins_y[s];
    veh[0].ins_size[n] = design.ins_size[s];
    n++;
  }
}

double loop_seconds() { return cpu_seconds_of([] { OLD_ins_loop(); }); }

void BM_LegacyRadioStackBesideAnEmptyLoop(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(4);
  veh[0].old_cus_layers = 1;
  facts_lists::earth_world_lists();
  // Every head with something to show: frequencies, a code in mode ALT,
  // the DME's distance, speed and time, an airport as the GPS destination,
  // a plan entry on the unit, and engaged, armed and lit autopilot modes.
  nav.Nfreq[0] = nav.NfreqSTDBY[0] = nav.Nfreq[5] = 11170;
  nav.Cfreq[0] = nav.CfreqSTDBY[0] = 12100;
  nav.Nfreq[2] = nav.NfreqSTDBY[2] = 210;
  nav.transponder = 1200;
  set.tran_mode = 3;
  set.tran_alpha = 0.5f;
  nav.DME_mode = 1;
  nav.has_dme[0] = 1;
  nav.dme_dist_nm[0] = 12.3f;
  nav.dme_sped[0] = 185;
  nav.dme_time[0] = 4;
  nav.gps_type = 1;
  nav.gps_use_index = 0;
  nav.fms_type[0] = 1;
  std::snprintf(nav.fms_idstr[0], sizeof nav.fms_idstr[0], "KSBD");
  nav.mode_thro = 10;
  nav.mode_hdng = 11;
  nav.mode_alt_ = 15;
  nav.mode_hnav = 18;
  nav.mode_vnav = 20;
  nav.hdg_hold_mag = 270;
  nav.alt_hold_ft_dial = 12000;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  mnw.mx = mnw.my = -100;  // the mouse off the panel
  mnw.mouse_clicked = 0;
  mnw.prd_FM = 0.02f;
  mnw.puff1 = 0;
  double full = 0.0, empty = 0.0;
  for (auto _ : state) {
    radio_stack(true);
    empty += loop_seconds();
    radio_stack(false);
    OGL_state_changed();
    full += loop_seconds();
    glFinish();
  }
  report_beside(state, "radio_stack_pass_ms", full, "empty_pass_ms", empty);
}
BENCHMARK(BM_LegacyRadioStackBesideAnEmptyLoop)->Unit(benchmark::kMillisecond);

}  // namespace
