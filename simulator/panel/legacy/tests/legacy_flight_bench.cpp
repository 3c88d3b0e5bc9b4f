// What the legacy flight instruments cost: a panel pass over the legacy
// airliner's horizon, altimeter, HSI, vertical-speed and RMI slots beside a
// pass over the current airliner's same five instruments (93, 99, 121, 129
// and 153), both designs loaded as the program loads them, in the same run.
#include <memory>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

constexpr int FLIGHT_TYPES[5] = {93, 99, 121, 129, 153};

// Loads a design and keeps only its slots of the five types; false (the
// benchmark skipped) when it does not load.
bool load_flight_slots(benchmark::State& state, const char* relative, veh_struct& out) {
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + relative).c_str());
  if (load_plane(0) != 1) {
    state.SkipWithError(relative);
    return false;
  }
  for (int n = 0; n < 300; n++) {
    bool keep = false;
    for (int t : FLIGHT_TYPES) keep |= veh[0].ins_type[n] == t;
    if (!keep) veh[0].ins_type[n] = -1;
  }
  out = veh[0];
  return true;
}

// A steady climbing turn toward a VOR, the director on.
void in_flight() {
  std::memset(&flt[0], 0, sizeof flt[0]);
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  flt[0].phi_ind[0] = flt[0].phi_ind[1] = flt[0].phi = 20;
  flt[0].the_ind[0] = flt[0].the_ind[1] = flt[0].the = 5;
  flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 135;
  flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1;
  flt[0].h_ind_ft = 12345;
  flt[0].vvi_ind_fpm = 1500;
  flt[0].y_agl_mtr = 3000;
  nav.baro_setting_HG = 29.92f;
  nav.mode_fdir = 1;
  nav.fd_roll = 10;
  nav.fd_ptch = 3;
  mnw.prd_FM = 0.02f;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  mnw.mx = mnw.my = -10000;
}

void BM_LegacyFlightInstrumentsBesideCurrent(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths_with_airliner();
  // The records are large: kept off the stack.
  static veh_struct legacy, current;
  if (!load_flight_slots(state, aircraft_designs::kJumboLegacyPath, legacy)) return;
  if (!load_flight_slots(state, aircraft_designs::kDefaultPath, current)) return;
  in_flight();
  OGL_state_changed();
  double legacy_s = 0.0, current_s = 0.0;
  for (auto _ : state) {
    veh[0] = legacy;
    legacy_s += panel_pass_seconds();
    veh[0] = current;
    current_s += panel_pass_seconds();
    glFinish();
  }
  report_beside(state, "legacy_pass_ms", legacy_s, "current_pass_ms", current_s);
}
BENCHMARK(BM_LegacyFlightInstrumentsBesideCurrent)->Unit(benchmark::kMillisecond);

}  // namespace
