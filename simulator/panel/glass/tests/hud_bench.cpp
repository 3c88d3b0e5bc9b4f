// What the head-up display costs, each beside a reference in the same run:
// the twin jet's twenty HUD slots in the forward view without panel beside
// the same slots each drawing its layer-1 image once; the approach boxes
// and grid over a 10-nm window beside the same lines in one plain batch;
// the terrain inset at 10 nm beside the same window's cells drawn as strips
// with one texture and no state change.
#include <GL/gl.h>

#include <cstdio>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/glass/hud.h"
#include "simulator/panel/glass/hud_hoops.h"
#include "simulator/panel/glass/hud_view_dims.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "tools/make_aircraft_designs.h"

namespace {

using namespace panel_bench;

// Sets the inputs by hand for steady flight, with figures that agree: 128 m/s is about 249 knots,
// beside the 250 indicated. Nothing here moves the aircraft, so each pass draws the same picture.
void in_flight() {
  set.avionics = set.battery = set.HUD_on = 1;
  // The inset draws nothing without avionics and bus voltage, and its benchmark would then time an
  // empty call.
  flt[0].ENGN_bat_volt[0] = 1;
  ren.hud_brt = ren.ins_brt = 0.9f;
  ren.current_alpha = 1.0f;
  ren.FOV = 45.0f;
  ren.zoom_act = 1.0f;
  mnw.prd_FM = 0.02f;
  flt[0].v_ind_kts = 250;
  flt[0].V_msc = flt[0].AV_msc = 128;
  flt[0].vx = 120;
  flt[0].vz = 40;
  flt[0].vz_acf_axis = -128;
  flt[0].h_ind_ft = 12340;
  flt[0].vvi_ind_fpm = -1234;
  // The inset benchmark passes the same 72 degrees to HUD_view_dims as a literal, so change both
  // together.
  flt[0].psi_ind_mag[1] = flt[0].psi = 72;
  flt[0].phi_ind[1] = 15;
  flt[0].the_ind[1] = 3;
  flt[0].Mach = 0.385f;
  atm.wind_dir_true = 270;
  atm.wind_spd_msc = 15;
  nav.HSIsel = 0;
  nav.type[0] = 4;
  nav.OM_lit = 1;
  nav.baro_setting_HG = 29.92f;
}

// A flat region of the Earth's grid with 246-m cells, the aircraft in its
// middle heading 72 degrees.
void flat_region() {
  con.nmtomtrs = 1852.0f;
  con.mtrstonm = 1.0f / 1852.0f;
  con.degtorad = (float)M_PI / 180.0f;
  env.planet = 0;
  env.lo_x = -55500.0f;
  env.hi_x = 55500.0f;
  env.lo_z = -49300.0f;
  env.hi_z = 49300.0f;
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = env.lo_x + 246.6f * i;
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = env.hi_z - 246.6f * j;
      planenrml[i][j][0] = planenrml[i][j][2] = 0.0f;
      planenrml[i][j][1] = 1.0f;
      // A node of land use 14 turns the four cells round it to water. A cell's corners sum to k,
      // k+1, k+1 and k+2, so 3 cells in 17 along a row are water; they break up the land strips
      // and give the inset's water pass work.
      landuse[i][j] = (i + j) % 17 == 0 ? 14 : 0;
    }
  // Node (225, 200) lies at x -15, z -20, next to the aircraft at the origin; indices and position
  // must stay in step.
  flt[0].i = ren.ic_plot = 225;
  flt[0].j = ren.jc_plot = 200;
  flt[0].dob_x = flt[0].dob_z = 0.0;
  ren.view_xyz[0] = ren.view_xyz[2] = 0.0f;
  ren.view_xyz[1] = 300.0f;
  // With -1 there is no local airport, so no runway adds lines or polygons.
  apt_lcl_max = -1;
  atm.vis_sky = 40000.0f;
}

// The eye stands 300 m up, as in flat_region, and looks along -z whatever the heading. The frustum
// is 2 atan 0.4, about 43.6 degrees, wide.
void perspective() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.4, 0.4, -0.3, 0.3, 1.0, 40000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0, -300, 0);
}

void BM_HudSlotsBesideOneImageEach(benchmark::State& state) {
  if (!load_twin_jet(state)) return;
  std::vector<int> slots;
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] >= 553 && veh[0].ins_type[s] <= 572) slots.push_back(s);
  in_flight();
  ren.view_type_act = 1524;
  HUD_deploy_rat = 1.0f;
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    bare += cpu_seconds_of([&] {
      for (int s : slots) {
        // plot_ins_overlay takes no slot number, so the reference names each slot through these
        // globals first.
        ins_index = s;
        ins_type = veh[0].ins_type[s];
        ins_size = veh[0].ins_size[s];
        mnw.win_x = veh[0].ins_x[s];
        mnw.win_y = veh[0].ins_y[s];
        plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
      }
    });
    full += cpu_seconds_of([&] {
      for (int s : slots) HUD_reg_plot(s);
    });
    // Waits for the queued drawing outside both timed spans, so one pass's backlog doesn't slow
    // the next.
    glFinish();
  }
  state.counters["slots"] = (double)slots.size();
  report_beside(state, "hud_ms", full, "one_image_each_ms", bare);
}
BENCHMARK(BM_HudSlotsBesideOneImageEach)->Unit(benchmark::kMillisecond);

void BM_ApproachBoxesBesidePlainLines(benchmark::State& state) {
  if (!open_window(state)) return;
  flat_region();
  in_flight();
  // View 1524 sets no scissor box round the glass, as 1500 does.
  ren.view_type_act = 1524;
  std::vector<hoops_segment> segs;
  // Collected once, after the region and flight state it depends on, so the reference pays only
  // for sending the lines.
  hud_hoops_segments(segs);
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    perspective();
    bare += cpu_seconds_of([&] {
      glBegin(GL_LINES);
      for (const hoops_segment& s : segs) {
        glVertex3fv(s.a);
        glVertex3fv(s.b);
      }
      glEnd();
    });
    full += cpu_seconds_of([] { HUD_HOOPS_plot(); });
    glFinish();
  }
  state.counters["segments"] = (double)segs.size();
  report_beside(state, "boxes_ms", full, "plain_lines_ms", bare);
}
BENCHMARK(BM_ApproachBoxesBesidePlainLines)->Unit(benchmark::kMillisecond);

void BM_InsetBesideStrips(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths();
  flat_region();
  in_flight();
  ins_type = 191;
  ins_index = 0;
  ins_size = 1.0f;
  mnw.win_x = 880.0f;
  mnw.win_y = 200.0f;
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  // The reach is 20,372 m, some 83 cells of 246.6 m. Only the cell bounds are used below.
  HUD_view_dims(225, 200, 0, 0, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, 72.0f, 1.1f * 10.0f * 1852.0f);
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    bare += cpu_seconds_of([&] {
      perspective();
      OGL_setstate(0, 1, 2, 4, 8, 10);
      OGL_bind(196, 0);
      for (int j = j1; j < j2; j++) {
        glBegin(GL_TRIANGLE_STRIP);
        // Runs to i2 inclusive because n cells need n + 1 pairs of nodes, while j stops short of
        // j2 because each strip also reads row j + 1. That gives the (i2 - i1) * (j2 - j1) cells
        // reported.
        for (int i = i1; i <= i2; i++) {
          glNormal3fv(planenrml[i][j]);
          glTexCoord2f((float)i, 0.0f);
          glVertex3fv(planexyz[i][j]);
          glNormal3fv(planenrml[i][j + 1]);
          glTexCoord2f((float)i, 1.0f);
          glVertex3fv(planexyz[i][j + 1]);
        }
        glEnd();
      }
    });
    full += cpu_seconds_of([] { update_HITS(); });
    glFinish();
  }
  state.counters["cells"] = (double)(i2 - i1) * (j2 - j1);
  report_beside(state, "inset_ms", full, "strips_ms", bare);
}
BENCHMARK(BM_InsetBesideStrips)->Unit(benchmark::kMillisecond);

}  // namespace
