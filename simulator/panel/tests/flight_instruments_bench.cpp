// What the flight instruments cost: the airliner's glass horizon, altimeter
// and vertical speed dial with the all-attitude ball beside them, drawn as
// the panel walk draws them, beside the same four slots each drawing one
// frame of one layer, in the same run.
#include "frame/hl_graph.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

struct slot {
  int type;
  float x, y;
};
// The airliner's attitude, altitude and vertical speed slots and a ball.
constexpr slot SLOTS[] = {{93, 174, 240}, {99, 288, 240}, {129, 288, 126}, {532, 400, 240}};
constexpr int COUNT = (int)(sizeof SLOTS / sizeof SLOTS[0]);

// Layer `layer` of slot n shows w x h of a clear 256 x 512 image.
void book(int n, int layer, float w, float h) { book_blank_layer(n, layer, w, h, 256, 512); }

void make_slot(int n) {
  ins_index = n;
  ins_type = SLOTS[n].type;
  ins_size = 1.0f;
  mnw.win_x = SLOTS[n].x;
  mnw.win_y = SLOTS[n].y;
}

void draw(int n) {
  make_slot(n);
  if (ins_type == 99) update_altitude();
  else if (ins_type == 129) update_VVI();
  else update_art_horiz();
}

void BM_FlightInstrumentsBesideOneFrameEach(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths();
  powered_aircraft(1);
  std::strncpy(veh[0].path, (app_path + "Aircraft:none:plane.acf").c_str(), sizeof veh[0].path - 1);
  init_tapes_specs();
  veh[0].has_DC_fd = 1;
  flt[0].phi_ind[1] = flt[0].phi = 20;
  flt[0].the_ind[1] = flt[0].the = 5;
  flt[0].psi_ind_mag[1] = 135;
  flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1;
  flt[0].h_ind_ft = 12345;
  flt[0].vvi_ind_fpm = -1500;
  nav.baro_setting_HG = 29.92f;
  nav.mode_fdir = 1;
  nav.mode_hdng = 1;
  nav.mode_alt_ = 1;
  nav.fd_roll = 10;
  nav.fd_ptch = 3;
  mnw.prd_FM = 0.02f;
  mnw.mx = mnw.my = -10000;
  for (int n = 0; n < COUNT; n++) {
    const bool glass = SLOTS[n].type == 93;
    book(n, 1, 256, SLOTS[n].type == 532 ? 256 : glass ? 720 : 168);
    book(n, 2, SLOTS[n].type == 99 ? 64 : 672, 112);
    book(n, 3, 112, 112);
    book(n, 4, 112, 112);
  }
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    bare += cpu_seconds_of([] {
      for (int n = 0; n < COUNT; n++) {
        make_slot(n);
        plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 4);
      }
    });
    full += cpu_seconds_of([] {
      for (int n = 0; n < COUNT; n++) draw(n);
    });
    glFinish();
  }
  report_beside(state, "instruments_pass_ms", full, "one_frame_each_ms", bare);
}
BENCHMARK(BM_FlightInstrumentsBesideOneFrameEach)->Unit(benchmark::kMillisecond);

}  // namespace
