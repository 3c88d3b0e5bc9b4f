// What the program-drawn scales cost: an engine page of 16 round gauges
// with their scales, limit marks and drums beside the same 16 drawing their
// needles and drums only, in the same run.
#include "frame/hl_graph.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

constexpr int GAUGES = 16;

// Sixteen engine-page round gauges of two engines: RPM, N1, N2, MP, EPR,
// torque, fuel flow, ITT, twice over.
void engine_page() {
  static const int types[8] = {196, 198, 199, 200, 201, 202, 203, 204};
  clear_slots();
  for (int n = 0; n < GAUGES; n++) {
    place(n, types[n % 8], 8, 60.0f, 110.0f, 120.0f, 110.0f);
    for (int layer = 1; layer <= 4; layer++)
      book_blank_layer(n, layer, layer == 4 ? 128.0f : 8.0f, layer == 1 ? 168.0f : 60.0f, 128, 256);
  }
  OGL_state_changed();
}

void radii(float tick, float number) {
  for (int t = 196; t <= 205; t++) {
    cus_dat_1[t] = cus_dat_2[t] = 0.0f;
    cus_dat_3[t] = tick;
    cus_dat_4[t] = number;
  }
}

void BM_EnginePageScalesBesideNeedlesOnly(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(2);
  veh[0].engn_type[0] = veh[0].engn_type[1] = 2;
  veh[0].RSC_redline_PROP = veh[0].RSC_redline_ENGN = 250.0f;
  veh[0].RSC_mingreen_PROP = veh[0].RSC_mingreen_ENGN = 150.0f;
  veh[0].RSC_maxgreen_PROP = veh[0].RSC_maxgreen_ENGN = 230.0f;
  veh[0].MP_max = 30;
  veh[0].EPR_max = 1.6f;
  veh[0].trq_max_eng = 2000;
  veh[0].SFC[0] = veh[0].SFC[1] = 1e-7f;
  veh[0].power_max = 500000;
  veh[0].max_ITT = 900;
  for (int e = 0; e < 2; e++) {
    flt[0].ENGN_N1_[e] = 80;
    flt[0].ENGN_EPR[e] = 1.3f;
    flt[0].ENGN_ITT[e] = 600;
    flt[0].ENGN_bat_volt[e] = 1;
  }
  nav.mode_ecam = 0;
  engine_page();
  double scaled = 0.0, bare = 0.0;
  for (auto _ : state) {
    radii(0, 0);
    bare += panel_pass_seconds();
    radii(30, 20);
    scaled += panel_pass_seconds();
    glFinish();
  }
  report_beside(state, "scales_pass_ms", scaled, "needles_only_pass_ms", bare);
}
BENCHMARK(BM_EnginePageScalesBesideNeedlesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
