// What the orbiter's three entry displays cost in one panel pass, beside the
// same three slots each drawing one image, in the same run.
#include <cstdio>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

constexpr float kX[3] = {240, 512, 784};

// An airport with seven runways, its runway 6 heading east, held by the GPS;
// the vehicle 400 nm west of it, at entry speed and height.
void final_glide() {
  vec_apt.clear();
  vec_apt_struct a{};
  a.apt_type = 1;
  for (int k = 0; k < 7; k++) {
    vec_rwy_struct r{};
    r.lat = (float)hl_ref_lat();
    r.lon = (float)hl_ref_lon();
    r.psi_true = 90.0f;
    r.len = 4500.0f;
    a.rwy.push_back(r);
  }
  vec_apt.push_back(a);
  nav.gps_type = 1;
  nav.gps_use_index = 0;
  std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "%s", "XENT");
  flt[0].dob_x = -400.0 * con.nmtomtrs;
  flt[0].dob_y = 150000.0 * con.fttomtrs;
  flt[0].V_msc = 10000.0f * con.fttomtrs;
  flt[0].vx = flt[0].V_msc;
  flt[0].cos_psi = 0.0f;
  flt[0].sin_psi = 1.0f;
  flt[0].alpha = 38.0f;
  flt[0].v_ind_kts = 250.0f;
  flt[0].h_ind_ft = 150000.0f;
  flt[0].vvi_ind_fpm = -9000.0f;
  flt[0].g_nrml = 1.2f;
  flt[0].Qstatic = 8000.0f;
  nav.gps_crnt_course_true = 90.0f;
}

void BM_EntryDisplaysBesideOneImageEach(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(1);
  mnw.prd_FM = 0.02f;
  final_glide();
  clear_slots();
  for (int n = 0; n < 3; n++) {
    place(n, 188 + n, 3, kX[0], kX[1] - kX[0], 156.0f, 0.0f);
    book_blank_layer(n, 1, 48, 16, 64, 16);
    book_blank_layer(n, 3, 318, 12, 512, 16);
    book_blank_layer(n, 4, n == 0 ? 128.0f : 318.0f, n == 0 ? 72.0f : 12.0f, 512, 128);
  }
  OGL_state_changed();
  double displays = 0.0, images = 0.0;
  for (auto _ : state) {
    mnw.totl_time += 0.02f;
    displays += panel_pass_seconds();
    images += cpu_seconds_of([] {
      for (int n = 0; n < 3; n++) {
        ins_index = n;
        ins_type = 188 + n;
        ins_size = 1.0f;
        mnw.win_x = kX[n];
        mnw.win_y = 156.0f;
        plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 1);
      }
      mnw.win_x = mnw.win_y = 0.0f;
    });
    glFinish();
  }
  report_beside(state, "displays_pass_ms", displays, "one_image_each_ms", images);
}
BENCHMARK(BM_EntryDisplaysBesideOneImageEach)->Unit(benchmark::kMillisecond);

}  // namespace
