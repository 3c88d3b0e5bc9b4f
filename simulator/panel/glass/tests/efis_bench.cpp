// What the glass flight display costs: the twin jet's glass elements, loaded
// as the program loads them and each drawn as the panel walk draws it, beside
// the same slots each drawing its layer-1 image once, in the same run.
#include <cstdio>

#include "frame/hl_graph.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "tools/make_aircraft_designs.h"

namespace {

using namespace panel_bench;

std::vector<int> g_slots;

bool is_efis(int t) {
  return (t >= 166 && t <= 184) || t == 445 || t == 451 || t == 452 || t == 484 || (t >= 586 && t <= 588) ||
         t == 590 || t == 591 || t == 596;
}

// Everything of the display showing: a VOR with distance on both bearing
// sources, the GPS leg, flaps moving and the gear in transit.
void in_flight() {
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  ren.ins_brt = 0.75f;
  mnw.prd_FM = 0.02f;
  flt[0].v_ind_kts = 250;
  flt[0].V_msc = flt[0].AV_msc = 128;
  flt[0].vx = 120;
  flt[0].vz = 40;
  flt[0].h_ind_ft = 12340;
  flt[0].vvi_ind_fpm = -1234;
  flt[0].psi_ind_mag[1] = flt[0].psi = 45;
  flt[0].phi_ind[1] = flt[0].phi = 15;
  flt[0].the_ind[1] = flt[0].the = 3;
  flt[0].Mach = 0.785f;
  flt[0].flap_rat = 0.3f;
  flt[0].flap_rqst = 0.5f;
  veh[0].gear_deploy[67] = veh[0].gear_deploy[68] = veh[0].gear_deploy[69] = 0.5f;
  atm.wind_dir_true = 270;
  atm.wind_spd_msc = 15;
  nav.HSIsel = 0;
  nav.EFIS_1_sel = 2;
  nav.EFIS_2_sel = 0;
  for (int r = 0; r < 5; r++) {
    nav.type[r] = r == 2 || r == 3 ? 2 : 3;
    nav.has_dme[r] = 1;
    nav.dme_dist_nm[r] = 42.5f;
    nav.hdef_dot[r] = 0.8f;
    nav.ntf[r] = 1;
    nav.OBS_mag[r] = 60;
    std::snprintf(nav.nav_id[r], sizeof nav.nav_id[r], "ABC%d", r);
  }
  nav.hdg_hold_mag = 90;
  nav.radalt_bug_ft = 200;
  nav.baro_setting_HG = 29.92f;
  mnw.zulu_time = 45000;
}

void BM_GlassDisplayBesideOneImageEach(benchmark::State& state) {
  if (!load_twin_jet(state)) return;
  g_slots.clear();
  for (int s = 0; s < 300; s++)
    if (is_efis(veh[0].ins_type[s])) g_slots.push_back(s);
  in_flight();
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    mnw.totl_time += mnw.prd_FM;
    bare += cpu_seconds_of([] {
      for (int s : g_slots) {
        make_current(s);
        plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
      }
    });
    full += cpu_seconds_of([] {
      for (int s : g_slots) {
        make_current(s);
        update_EFIS_element();
      }
    });
    glFinish();
  }
  state.counters["slots"] = (double)g_slots.size();
  report_beside(state, "glass_pass_ms", full, "one_image_each_ms", bare);
}
BENCHMARK(BM_GlassDisplayBesideOneImageEach)->Unit(benchmark::kMillisecond);

}  // namespace
