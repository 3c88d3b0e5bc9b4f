// The cost of drawing one finned missile (11 body strips of 36 points and
// four fin pairs, 16 quads) beside the same strips and quads sent plainly
// in one batch, measured in the same run (the first time over the second;
// aim at most 1.3 times). No drawing context is made, so the calls that reach OpenGL
// cost only their dispatch: the figures are the drawing's own work.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/render/scenery.h"

namespace {

void missile() {
  con.degtorad = (float)(M_PI / 180.0);
  veh_struct& v = veh[0];
  wpn_struct& w = v.wpn[6];
  std::memset(static_cast<void*>(&w), 0, sizeof w);
  w.type = 8;
  w.free_flyer = 1;
  w.x = 10.0f, w.y = 5.0f, w.z = -20.0f;
  w.psi_wrl = 30.0f, w.the_wrl = 5.0f;
  for (int k = 0; k < 12; k++)
    for (int r = 0; r < 18; r++) {
      const float a = (float)r * 0.3696f;
      v.body_X[6][k][r] = 0.06f * std::sin(a);
      v.body_Y[6][k][r] = 0.06f * std::cos(a);
      v.body_Z[6][k][r] = 0.25f * (float)k;
      geo[0].wpn_n_xyz[6][k][r][0] = std::sin(a);
      geo[0].wpn_n_xyz[6][k][r][1] = std::cos(a);
      geo[0].wpn_st[6][k][r][0] = 0.046f * (float)k;
      geo[0].wpn_st[6][k][r][1] = (float)r / 17.0f;
    }
  for (int i = 0; i < 4; i++) {
    w.mis_fin_semilen[i] = 0.2f;
    w.mis_fin_cr[i] = 0.3f;
    w.mis_fin_ct[i] = 0.12f;
    w.mis_fin_z[i] = 2.6f;
    w.mis_fin_sweep[i] = 40.0f;
    w.mis_fin_dihed[i][0] = 45.0f * (float)i;
    w.mis_fin_dihed[i][1] = -45.0f * (float)i;
  }
}

void BM_PlotWeapon(benchmark::State& st) {
  missile();
  for (auto _ : st) plot_weapon(0, 6);
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_PlotWeapon);

// The peer: the same points, normals and coordinates without the work of
// placing them: the strips one after the other, then 16 quads in one batch.
void BM_PlainBatch(benchmark::State& st) {
  missile();
  const veh_struct& v = veh[0];
  const acf_geo_struct& g = geo[0];
  for (auto _ : st) {
    glPushMatrix();
    glTranslatef(10.0f, 5.0f, -20.0f);
    for (int s = 0; s < 11; s++) {
      glBegin(GL_TRIANGLE_STRIP);
      for (int r = 0; r < 18; r++)
        for (int k : {s + 1, s}) {
          glNormal3fv(g.wpn_n_xyz[6][k][r]);
          glTexCoord2fv(g.wpn_st[6][k][r]);
          glVertex3f(v.body_X[6][k][r], v.body_Y[6][k][r], v.body_Z[6][k][r]);
        }
      glEnd();
    }
    glBegin(GL_QUADS);
    for (int q = 0; q < 16; q++) {
      glNormal3f(0.0f, 1.0f, 0.0f);
      for (int c = 0; c < 4; c++) {
        glTexCoord2f(0.5f + 0.01f * (float)c, 0.5f);
        glVertex3f(0.1f * (float)c, 0.0f, 2.6f + 0.01f * (float)q);
      }
    }
    glEnd();
    glPopMatrix();
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_PlainBatch);

}  // namespace
