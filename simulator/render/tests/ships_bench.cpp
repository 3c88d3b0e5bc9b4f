// The ship pass with the carrier, the frigate, the oil platform and the oil
// rig in view, at night with every light on and textured beside the same
// pass by day (aim: at most 3 times), and the day pass beside four bare
// calls of the vessels' lists (aim: at most 1.2 times). Run with an X display.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>

#include "frame/tests/drawkit_support.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/scenery.h"
#include "simulator/render/tests/vessel_lists.h"
#include "simulator/ui/set_struct.h"

namespace {

// The vessels 1 to 2 km ahead of a viewer 300 m up, looking north.
constexpr float kVessel[4][2] = {{-600, -1500}, {300, -1200}, {900, -2000}, {-1200, -2200}};
constexpr int kSlot[4] = {0, 1, 4, 3};

bool ready() {
  static int state = 0;
  if (state) return state > 0;
  state = -1;
  if (!drawkit_support::have_display() || !drawkit_support::open_window()) return false;
  init_rand_rat();
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  for (int i = 0; i <= 360; i++) {
    lookup_sin[i] = std::sin((float)i * 0.017453292f);
    lookup_cos[i] = std::cos((float)i * 0.017453292f);
  }
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = 1000.0f * (float)(i - 225);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = -1000.0f * (float)(j - 200);
      landuse[i][j] = 15;
    }
  env.lo_x = -225000.0f, env.hi_x = 225000.0f, env.lo_z = -200000.0f, env.hi_z = 200000.0f;
  make_vessel_lists(GL_COMPILE);
  for (int k = 0; k < 4; k++) {
    env.boat_x[kSlot[k]] = kVessel[k][0];
    env.boat_z[kSlot[k]] = kVessel[k][1];
    env.boat_psi[kSlot[k]] = 30.0f * (float)k;
  }
  set.drawboats = 1;
  mnw.replay_mode = 1;  // the ships stay where they are put
  mnw.prd_FM = 0.05f;
  atm.wave_amp = 1.0f;
  atm.vis_ground = 20000.0f;
  ren.current_alpha = 1.0f;
  ren.zoom_act = 1.0f;
  ren.num_tex_units = 2;
  ren.view_xyz[0] = 0.0f, ren.view_xyz[1] = 300.0f, ren.view_xyz[2] = 0.0f;
  ren.final_psi = ren.final_the = 0.0f;
  ren.sin_final_psi = 0.0f, ren.cos_final_psi = 1.0f, ren.sin_final_the = 0.0f, ren.cos_final_the = 1.0f;
  // the ground the view reaches: a wedge opening northward
  ren.x0_cone_ground = -100.0f, ren.z0_cone_ground = 0.0f;
  ren.x1_cone_ground = -4000.0f, ren.z1_cone_ground = -5000.0f;
  ren.x2_cone_ground = 4000.0f, ren.z2_cone_ground = -5000.0f;
  ren.x3_cone_ground = 100.0f, ren.z3_cone_ground = 0.0f;
  flt[0].dob_x = 0.0, flt[0].dob_y = 300.0, flt[0].dob_z = 0.0;
  frame_render_index = 0;
  state = 1;
  return true;
}

void view() {
  glViewport(0, 0, 1024, 768);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 30000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void pass(benchmark::State& state, float lights) {
  if (!ready()) {
    state.SkipWithError("no X display");
    return;
  }
  ren.lite_rat_on = lights;
  set.drawtexlites = 1;
  view();
  for (auto _ : state) {
    manage_ships();
    glFinish();
  }
}

void BM_ShipPassAtNight(benchmark::State& state) { pass(state, 1.0f); }
BENCHMARK(BM_ShipPassAtNight)->Unit(benchmark::kMicrosecond);

void BM_ShipPassByDay(benchmark::State& state) { pass(state, 0.0f); }
BENCHMARK(BM_ShipPassByDay)->Unit(benchmark::kMicrosecond);

void BM_FourBareListCalls(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no X display");
    return;
  }
  view();
  const int lists[4] = {ren.DL_carr, ren.DL_frig, ren.DL_opla, ren.DL_orig};
  for (auto _ : state) {
    for (int k = 0; k < 4; k++) {
      glPushMatrix();
      glTranslatef(kVessel[k][0], 0.0f, kVessel[k][1]);
      glCallList((GLuint)lists[k]);
      glPopMatrix();
    }
    glFinish();
  }
}
BENCHMARK(BM_FourBareListCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
