// What the legacy engine page costs: 16 round gauges with their adaptive
// scales, limit arcs and counters beside the same 16 with the aircraft's own
// panel image set (needles and counters only), and the same page fed values
// that are no readings (NaN, 1e30, a custom 1e9..1e9 + 1 scale) beside a
// normal pass.
#include <cmath>
#include <limits>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

// Four engines, four rows: propeller RPM, N1 with counter, EPR and fuel flow.
void engine_page() {
  static const int types[4] = {294, 302, 297, 299};
  clear_slots();
  for (int n = 0; n < 16; n++) place(n, types[n / 4], 4, 100.0f, 90.0f, 100.0f, 90.0f, 1.0f);
}

void cruise(float value) {
  veh[0].RSC_redline_PROP = 2700 * con.rpmtorsc;
  veh[0].RSC_mingreen_PROP = 2100 * con.rpmtorsc, veh[0].RSC_maxgreen_PROP = 2600 * con.rpmtorsc;
  veh[0].thrust_max = 1.4f * con.sl_P_pas, veh[0].face_jet = 1;
  for (int e = 0; e < 4; e++) {
    veh[0].engn_type[e] = e < 2 ? 0 : 4;
    // 0.5 lb an hp an hour for the pistons, 0.6 lb a lbf an hour for the jets.
    veh[0].SFC[e] = e < 2 ? 8.45e-8f : 1.7e-5f;
    flt[0].POINT_tac_rad[e] = value * 24 * con.rpmtorsc;
    flt[0].ENGN_N1_[e] = value;
    flt[0].ENGN_FF_kgs[e] = value / 100;
    flt[0].ENGN_EPR[e] = 1 + value / 100;
  }
  veh[0].power_max = 150000;
}

void BM_LegacyEnginePage(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(4);
  veh[0].old_cus_layers = 1;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  engine_page();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  double scales = 0.0, needles = 0.0, adverse = 0.0;
  for (auto _ : state) {
    veh[0].cus_rnd_use[5] = 0;
    cruise(70);
    ren.view_bmp_avail[0] = 0;
    OGL_state_changed();
    scales += cpu_seconds_of([] { OLD_ins_loop(); });
    ren.view_bmp_avail[0] = 1;
    needles += cpu_seconds_of([] { OLD_ins_loop(); });
    ren.view_bmp_avail[0] = 0;
    cruise(nan);
    flt[0].ENGN_EPR[2] = flt[0].ENGN_EPR[3] = 1e30f;
    veh[0].cus_rnd_use[5] = 1;
    veh[0].cus_rnd_lo_val[5] = 1e9f, veh[0].cus_rnd_hi_val[5] = 1e9f + 1;
    veh[0].cus_rnd_lo_ang[5] = -135, veh[0].cus_rnd_hi_ang[5] = 135;
    adverse += cpu_seconds_of([] { OLD_ins_loop(); });
    glFinish();
  }
  report_beside(state, "scales_pass_ms", scales, "needles_pass_ms", needles);
  const double n = (double)state.iterations();
  state.counters["adverse_pass_ms"] = adverse / n * 1e3;
  state.counters["adverse_ratio"] = scales > 0 ? adverse / scales : 0.0;
}
BENCHMARK(BM_LegacyEnginePage)->Unit(benchmark::kMillisecond);

}  // namespace
