// The terrain pass: each cell of the plot window in its land texture under
// the scene light, water in the sea texture tinted by the water colour, the
// transition layers blended over their base, custom textures as laid out.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"

namespace {

constexpr int BORDER_QUAD = 7000;
constexpr int NO_LAYER = 9999;
// corner k of quad (i, j): (i, j), (i, j+1), (i+1, j+1), (i+1, j)
constexpr int di[4] = {0, 0, 1, 1}, dj[4] = {0, 1, 1, 0};

void vertex(int i, int j) {
  glNormal3fv(planenrml[i][j]);
  glVertex3fv(planexyz[i][j]);
}

float tiles(int slot) {
  const float t = (slot >= 0 && slot < 49) ? ren.tex_tiles[slot] : 1.0f;
  return t > 0.0f ? t : 1.0f;
}

void land_quad(int i, int j, int slot) {
  for (int k = 0; k < 4; k++) {
    const int a = i + di[k], b = j + dj[k];
    glTexCoord2f((float)a / tiles(slot), (float)b);
    vertex(a, b);
  }
}

void water_quad(int i, int j) {
  for (int k = 0; k < 4; k++) {
    const int a = i + di[k], b = j + dj[k];
    const float x = planexyz[a][b][0] - ren.wave_osx_units, z = planexyz[a][b][2] - ren.wave_osz_units;
    glTexCoord2f(x * ren.cos_wave_psi_tpu - z * ren.sin_wave_psi_tpu,
                 z * ren.cos_wave_psi_tpu + x * ren.sin_wave_psi_tpu);
    glVertex3fv(planexyz[a][b]);
  }
}

bool is_water(int slot) { return slot >= 0 && slot < 49 && ren.tex_is_water[slot]; }

}  // namespace

void terrain_grid_2d_3d() {
  const int P = env.planet == 1 ? 1 : 0;
  const int i1 = intlim(ren.i1_plot, 0, regn_imax[P] - 1), i2 = intlim(ren.i2_plot, 0, regn_imax[P] - 1);
  const int j1 = intlim(ren.j1_plot, 0, regn_jmax[P] - 1), j2 = intlim(ren.j2_plot, 0, regn_jmax[P] - 1);

  // water drifts with the waves; one repeat of the sea texture per 100 m
  const float wdir = (float)atm.wave_dir * (float)(M_PI / 180.0);
  ren.wave_osx_units = fltwrap(ren.wave_osx_units + atm.wave_speed * std::sin(wdir) * mnw.prd_FM, -1000, 1000);
  ren.wave_osz_units = fltwrap(ren.wave_osz_units - atm.wave_speed * std::cos(wdir) * mnw.prd_FM, -1000, 1000);
  ren.sin_wave_psi_tpu = std::sin(wdir) / 100.0f;
  ren.cos_wave_psi_tpu = std::cos(wdir) / 100.0f;

  const GLfloat white[4] = {1, 1, 1, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);

  // land slots, lit
  for (int s = 0; s < ren.num_land_texes && s < 49; s++) {
    if (is_water(s) || ren.tex_vram[s] <= 0) continue;
    OGL_setstate(0, 1, 2, 4, 8, 10);
    OGL_bind(s, 0);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    for (int i = i1; i <= i2; i++)
      for (int j = j1; j <= j2; j++) {
        const int t = PLOT_planetex[i][j];
        const int base = (t == BORDER_QUAD) ? BORD_planetex[i][j][0] : t;
        if (base == s) land_quad(i, j, s);
      }
    glEnd();
  }

  // water, in the water colour of the hour
  const int sea_state = intlim((int)(atm.wave_amp + 1.0f), 1, 7);
  const int sea_tex = 251 + 16 * (sea_state - 1) + ((int)(mnw.totl_time * 8.0f) & 15);
  OGL_setstate(0, 1, 3, 4, 8, 10);
  OGL_bind(sea_tex, 0);
  glColor4f(ren.wat_rgb[0], ren.wat_rgb[1], ren.wat_rgb[2], 1);
  glBegin(GL_QUADS);
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++) {
      const int t = PLOT_planetex[i][j];
      const int base = (t == BORDER_QUAD) ? BORD_planetex[i][j][0] : t;
      if (is_water(base)) water_quad(i, j);
    }
  glEnd();
  ren.plot_sun_reflect = 0;

  // custom textures over their quads, lit, in their own coordinates
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++) {
      const int t = PLOT_planetex[i][j];
      if (t < 49 || t == BORDER_QUAD || t >= TEX_COUNT) continue;
      OGL_setstate(0, 1, 2, 4, 8, 10);
      OGL_bind(t, 0);
      glBegin(GL_QUADS);
      for (int k = 0; k < 4; k++) {
        glTexCoord2f(planest[i][j][k][0], planest[i][j][k][1]);
        vertex(i + di[k], j + dj[k]);
      }
      glEnd();
    }

  // transition layers: each layer's land texture through its mask, blended
  if (ren.num_tex_units >= 2) {
    for (int i = i1; i <= i2; i++)
      for (int j = j1; j <= j2; j++) {
        if (PLOT_planetex[i][j] != BORDER_QUAD) continue;
        for (int l = 1; l < 4; l++) {
          const int slot = BORD_planetex[i][j][l], mask = BORD_alphatex[i][j][l];
          if (slot == NO_LAYER || slot >= 49 || mask >= TEX_COUNT) continue;
          OGL_setstate(0, 2, 2, 5, 8, 0);
          OGL_bind(slot, 0);
          OGL_bind(mask, 1);
          glBegin(GL_QUADS);
          for (int k = 0; k < 4; k++) {
            const int a = i + di[k], b = j + dj[k];
            glMultiTexCoord2f(GL_TEXTURE0, (float)a / tiles(slot), (float)b);
            glMultiTexCoord2f(GL_TEXTURE1, planest[i][j][k][0], planest[i][j][k][1]);
            vertex(a, b);
          }
          glEnd();
        }
      }
  }
  OGL_setstate(1, 0, 3, 4, 8, 10);
}
