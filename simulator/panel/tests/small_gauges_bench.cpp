// What a pass over forty small gauges costs (engine read-outs of four
// engines, clocks, radar altimeters, fuel, square and systems gauges)
// beside a pass over the same panel with every slot empty, in the same run.
#include "frame/hl_graph.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

// Forty gauges: N1, N2, EPR, fuel flow and EGT read-outs of four engines,
// two chronographs, two clocks, the three radar altimeters, a clock-timer,
// the variometer, fuel, square, cabin, DME and lightning-detector gauges.
constexpr int kTypes[40] = {405, 405, 405, 405, 535, 535, 535, 535, 407, 407, 407, 407, 409, 409,
                            409, 409, 534, 534, 534, 534, 342, 342, 340, 341, 334, 335, 336, 346,
                            337, 349, 350, 328, 324, 418, 421, 499, 546, 548, 332, 106};

void small_gauge_page(bool empty) {
  clear_slots();
  for (int n = 0; n < 40; n++) place(n, empty ? -1 : kTypes[n], 8, 60.0f, 110.0f, 100.0f, 110.0f);
}

void BM_FortySmallGaugesBesideAnEmptyPass(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(4);
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 1000;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  veh[0].max_EGT = 900;
  veh[0].max_press_diff = 59295;
  for (int e = 0; e < 4; e++) {
    flt[0].ENGN_N1_[e] = 80;
    flt[0].ENGN_N2_[e] = 90;
    flt[0].ENGN_EPR[e] = 1.3f;
    flt[0].ENGN_FF_kgs[e] = 0.5f;
    flt[0].ENGN_EGT[e] = 600;
    flt[0].ENGN_bat_volt[e] = 1;
  }
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 300;
  flt[0].y_agl_mtr = 300;
  mnw.locl_time = 45000;
  mnw.timr_time = 75;
  nav.dme_dist_nm[0] = 12.3f;
  for (int n = 0; n < 40; n++)
    for (int layer = 1; layer <= 4; layer++)
      book_blank_layer(n, layer, layer == 4 ? 128.0f : 24.0f, layer == 4 ? 72.0f : 40.0f, 128, 128);
  OGL_state_changed();
  double gauges = 0.0, empty = 0.0;
  for (auto _ : state) {
    small_gauge_page(true);
    empty += panel_pass_seconds();
    small_gauge_page(false);
    mnw.totl_time += 0.02f;
    gauges += panel_pass_seconds();
    glFinish();
  }
  report_beside(state, "gauges_pass_ms", gauges, "empty_pass_ms", empty);
}
BENCHMARK(BM_FortySmallGaugesBesideAnEmptyPass)->Unit(benchmark::kMillisecond);

}  // namespace
