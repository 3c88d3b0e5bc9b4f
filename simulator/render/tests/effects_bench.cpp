// The effects' costs beside peers measured in the same run: one update of
// the wash trail with eight full rings (8,000 live elements) beside 8,000
// sine and cosine pairs and 16,000 random draws (aim at most 3 times), and
// a carrier's full wake (87 quads) beside 87 bare quads in one batch (aim
// at most twice). The update's share is the whole pass less the same pass
// drawing alone. No drawing context is made, so the calls that reach
// OpenGL cost only their dispatch: the figures are the effects' own work.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/vis_wash.h"
#include "simulator/render/wakes.h"

namespace {

void fill_rings() {
  env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
  veh[0].num_engines = 8;
  for (int en = 0; en < 8; en++) veh[0].engn_type[en] = 4, veh[0].Xarm[en] = en < 4 ? -2.0f : 2.0f;
  flt[0].terrain_y_cg = -1000;
  mnw.prd_FM = 0.0f;  // the elements stay where they are, run after run
  mnw.paused = 0;
  frame_render_index = 0;
  for (int en = 0; en < 8; en++)
    for (int i = 0; i < VIS_WASH_SLOTS; i++)
      spawn_vis_wash(10.0f * i, 100, 5.0f * en, 1, 0, 0, 1, 0.1f, 1e6f, en);
  // every slot live: the ring's dead slot after the newest taken too
  for (int en = 0; en < 8; en++)
    for (int i = 0; i < VIS_WASH_SLOTS; i++) scn.cont_inited[en][i] = 1;
}

void BM_WashUpdate(benchmark::State& st) {
  fill_rings();
  for (auto _ : st) plot_vis_wash();
  st.SetItemsProcessed(st.iterations() * 8000);
}
BENCHMARK(BM_WashUpdate);

// The same pass in a later render of the frame: drawing alone, so that the
// update's own share is the difference.
void BM_WashDrawOnly(benchmark::State& st) {
  fill_rings();
  frame_render_index = 1;
  for (auto _ : st) plot_vis_wash();
  frame_render_index = 0;
  st.SetItemsProcessed(st.iterations() * 8000);
}
BENCHMARK(BM_WashDrawOnly);

void BM_WashPeer(benchmark::State& st) {
  float a = 0.1f, sum = 0;
  for (auto _ : st) {
    for (int k = 0; k < 8000; k++) {
      sum += sinf(a) + cosf(a);
      a += 0.001f;
    }
    for (int k = 0; k < 16000; k++) sum += (float)HL_rand();
    benchmark::DoNotOptimize(sum);
  }
  st.SetItemsProcessed(st.iterations() * 8000);
}
BENCHMARK(BM_WashPeer);

void BM_CarrierWake(benchmark::State& st) {
  con.degtorad = (float)(M_PI / 180.0);
  mnw.prd_FM = 0.05f;
  ren.current_alpha = 1;
  const float B = 40000;
  ren.x0_cone_ground = -B, ren.z0_cone_ground = B;
  ren.x1_cone_ground = -B, ren.z1_cone_ground = -B;
  ren.x2_cone_ground = B, ren.z2_cone_ground = -B;
  ren.x3_cone_ground = B, ren.z3_cone_ground = B;
  atm.vis_ground = B;
  for (int n = 0; n < 31; n++) plot_wake(0, 0, 0, -76.0f * n, 15, 0);
  for (auto _ : st) plot_wake(0, 0, 0, -76.0f * 30, 15, 0);
  st.SetItemsProcessed(st.iterations() * 87);
}
BENCHMARK(BM_CarrierWake);

void BM_BareQuads(benchmark::State& st) {
  for (auto _ : st) {
    glBegin(GL_QUADS);
    for (int q = 0; q < 87; q++) {
      const float z = -76.0f * q;
      glColor4f(1, 1, 1, 0.5f);
      glTexCoord2f(0, 0);
      glVertex3f(-30, 0, z);
      glTexCoord2f(0, 1);
      glVertex3f(-30, 0, z - 76);
      glTexCoord2f(1, 1);
      glVertex3f(30, 0, z - 76);
      glTexCoord2f(1, 0);
      glVertex3f(30, 0, z);
    }
    glEnd();
  }
  st.SetItemsProcessed(st.iterations() * 87);
}
BENCHMARK(BM_BareQuads);

}  // namespace
