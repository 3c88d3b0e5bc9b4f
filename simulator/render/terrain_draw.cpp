// The terrain pass: the cells of the plot window that the view can reach, in
// triangle strips along each row, one land or water slot at a time; then the
// region's own textures and the transition layers blended on top. Also the
// drawing state of land and water, the landing light and the sea animation.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/terrain.h"
#include "simulator/render/world_rendering.h"

namespace {

constexpr int BORDER_QUAD = 7000;
constexpr int NO_LAYER = 9999;
// corner k of cell (i, j): (i, j), (i, j+1), (i+1, j+1), (i+1, j)
constexpr int di[4] = {0, 0, 1, 1}, dj[4] = {0, 1, 1, 0};

int map_dimensions = 3;
float wat_rgb_use[3] = {1, 1, 1};
float phase = 0.0f;

float wrap_pm1000(float v) {
  if (!std::isfinite(v)) return 0.0f;
  return fltwrap(v, -1000.0f, 1000.0f);
}

// The unit-1 coordinates of a layered vertex: shadow, then landing light,
// then reflection, each overriding the one before.
void layer_st(const float* xyz, float* st) {
  if (ren.shadow_final_tex) ret_shadow_st(xyz, st);
  if (ren.plot_lan_litemap) ret_lite_st(xyz, st);
  if (ren.plot_sun_reflect) ret_reflect_st(xyz, st);
}

bool visible(int i, int j) { return ter_inrange[i][j] != 0; }

// One cell's textured quad of the region-specific or the transition pass,
// with the textures it is drawn with: the passes sort them so that each
// texture (pair) is bound once. Cells never overlap, so the order between
// cells does not change a pixel; only the order of one cell's own overlays
// does (see the transition pass).
struct textured_cell {
  uint64_t key;  // order group, texture, alpha mask
  int k;         // the overlay's layer
  int i, j;
  bool operator<(const textured_cell& o) const {
    if (key != o.key) return key < o.key;
    if (k != o.k) return k < o.k;
    return i != o.i ? i < o.i : j < o.j;
  }
};

uint64_t cell_key(int group, int tex, int mask) {
  return ((uint64_t)(uint32_t)group << 48) | ((uint64_t)(uint16_t)tex << 32) | (uint32_t)mask;
}

std::vector<textured_cell> cells;  // scratch, kept between calls

}  // namespace

void set_water_land_color_state(int is_water, signed char is_clear, int tex, int fog, int deR, int deW) {
  if (is_water) {
    OGL_setstate(fog, tex, 3, 4, deR, deW);
    if (map_dimensions == 2)
      OGL_setcolorRGBA(45.0f / 255.0f, 65.0f / 255.0f, 75.0f / 255.0f, 1, 1);
    else
      OGL_setcolorRGBA(wat_rgb_use[0], wat_rgb_use[1], wat_rgb_use[2], 1, 1);
  } else {
    OGL_setstate(fog, tex, 2, is_clear ? 5 : 4, deR, deW);
    OGL_setcolorRGBA(1, 1, 1, 1, 1);
  }
}

void turn_lite_on() {
  const GLfloat one[4] = {1, 1, 1, 1};
  const GLfloat pos[4] = {ren.light_xyz[0], ren.light_xyz[1], ren.light_xyz[2], 1};
  glEnable(GL_LIGHT1);
  glLightfv(GL_LIGHT1, GL_AMBIENT, one);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, one);
  glLightfv(GL_LIGHT1, GL_POSITION, pos);
  const float power = std::isfinite(veh[0].lan_lite_power) ? veh[0].lan_lite_power : 0.01f;
  glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, 0.01f / fltlim(power, 0.01f, 10.0f));
  for (int c = 0; c < 3; c++) wat_rgb_use[c] = ren.raw_wat_rgb[0][256][c];
}

void turn_lite_off() {
  glDisable(GL_LIGHT1);
  for (int c = 0; c < 3; c++) wat_rgb_use[c] = ren.wat_rgb[c];
}

int water_tex() {
  phase += 0.5f * (std::isfinite(mnw.prd_FM) ? mnw.prd_FM : 0.0f);
  phase = std::isfinite(phase) ? fltwrap(phase, 0.0f, 1.0f) : 0.0f;
  const float wind = std::isfinite(atm.set_wind_spd_kts[0]) ? atm.set_wind_spd_kts[0] : 0.0f;
  const float amp = std::isfinite(atm.wave_amp) ? atm.wave_amp : 0.0f;
  const int state = (int)std::lround(fltlim(3.0f * (0.1f * wind + 1.5f * amp), 0.0f, 6.0f));
  const int frame = (int)std::lround(fltlim(15.0f * phase, 0.0f, 15.0f));
  const int tex = 251 + 16 * state + frame;
#if defined(HL_PROGRAM_SIMULATOR)
  need_texture(tex);  // the scenery editor loads the sea's images at start
#endif
  return tex;
}

float water_phase() { return phase; }
void set_water_phase(float p) { phase = p; }

void terrain_cone_test() {
  const int P = env.planet == 1 ? 1 : 0;
  const int i1 = ren.i1_plot, i2 = ren.i2_plot, j1 = ren.j1_plot, j2 = ren.j2_plot;
  const float poly_dx = (env.hi_x - env.lo_x) / (float)file_imax[P];
  const float poly_dz = (env.hi_z - env.lo_z) / (float)file_jmax[P];
  const float buf = std::sqrt(poly_dx * poly_dx + poly_dz * poly_dz);
  ren.cone_buffer_ground = buf;
  ren.cone_dissqr_ground = (atm.vis_ground + buf) * (atm.vis_ground + buf);
  const float cx[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float cz[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  float lx = cx[0], hx = cx[0], lz = cz[0], hz = cz[0];
  for (int k = 1; k < 4; k++) {
    lx = fltmin2(lx, cx[k]);
    hx = fltmax2(hx, cx[k]);
    lz = fltmin2(lz, cz[k]);
    hz = fltmax2(hz, cz[k]);
  }
  lx = fltlim(lx - buf, env.lo_x, env.hi_x);
  hx = fltlim(hx + buf, env.lo_x, env.hi_x);
  lz = fltlim(lz - buf, env.lo_z, env.hi_z);
  hz = fltlim(hz + buf, env.lo_z, env.hi_z);
  ren.xyz_lo_cone_ground[0] = lx;
  ren.xyz_hi_cone_ground[0] = hx;
  ren.xyz_lo_cone_ground[2] = lz;
  ren.xyz_hi_cone_ground[2] = hz;
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++) {
      const float x = planexyz[i][j + 1][0], z = planexyz[i][j + 1][2];
      bool in = x >= lx && x <= hx && z >= lz && z <= hz &&
                inside_cw_reg(cx[0], cz[0], cx[1], cz[1], x, z, buf) &&
                inside_cw_reg(cx[2], cz[2], cx[3], cz[3], x, z, buf);
      if (in) {
        if (dis_fog_avail) {
          const float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2];
          in = dx * dx + dz * dz <= ren.cone_dissqr_ground;
        } else {
          in = inside_cw_reg(cx[1], cz[1], cx[2], cz[2], x, z, buf) &&
               inside_cw_reg(cx[3], cz[3], cx[0], cz[0], x, z, buf);
        }
      }
      ter_inrange[i][j] = in ? 1 : 0;
    }
}

void terrain_grid_2d_3d(float (*grid)[GRID_NJ][3], int dimensions, int draw_all, int do_borders) {
  const int P = env.planet == 1 ? 1 : 0;
  // the window lies inside the grid, with room for the column after its last cell
  ren.i1_plot = intlim(ren.i1_plot, 0, regn_imax[P] - 1);
  ren.i2_plot = intlim(ren.i2_plot, ren.i1_plot, regn_imax[P] - 1);
  ren.j1_plot = intlim(ren.j1_plot, 0, regn_jmax[P] - 1);
  ren.j2_plot = intlim(ren.j2_plot, ren.j1_plot, regn_jmax[P] - 1);
  const int i1 = ren.i1_plot, i2 = ren.i2_plot, j1 = ren.j1_plot, j2 = ren.j2_plot;
  const bool world = dimensions != 2;

  map_dimensions = dimensions;
  for (int c = 0; c < 3; c++) wat_rgb_use[c] = ren.wat_rgb[c];
  if (world && ren.plot_lan_litemap) turn_lite_on();
  const int fog = world ? 0 : 1, deR = world ? 8 : 9, deW = world ? 10 : 11;
  float units_per_tex = 100.0f;
  const float wdir = (float)atm.wave_dir * (float)(M_PI / 180.0);
  if (world) {
    ren.wave_osx_units = wrap_pm1000(ren.wave_osx_units + atm.wave_speed * std::sin(wdir) * mnw.prd_FM);
    ren.wave_osz_units = wrap_pm1000(ren.wave_osz_units - atm.wave_speed * std::cos(wdir) * mnw.prd_FM);
  } else {
    units_per_tex = 100.0f * mnw.map_pix_per_meter;
    ren.wave_osx_units = -mnw.map_os_x * mnw.map_pix_per_meter;
    ren.wave_osz_units = mnw.map_os_z * mnw.map_pix_per_meter;
  }
  if (!(units_per_tex > 0.0f)) units_per_tex = 100.0f;
  ren.sin_wave_psi_tpu = std::sin(wdir) / units_per_tex;
  ren.cos_wave_psi_tpu = std::cos(wdir) / units_per_tex;

  if (draw_all) {
    for (int i = i1; i <= i2; i++)
      for (int j = j1; j <= j2; j++) ter_inrange[i][j] = 1;
  } else {
    terrain_cone_test();
  }

  const GLfloat white[4] = {1, 1, 1, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);

  if (ren.sha_or_lit_or_sun) {
    set_water_land_color_state(0, 0, 2, fog, deR, deW);
    glActiveTexture(GL_TEXTURE1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glActiveTexture(GL_TEXTURE0);
    OGL_bind(ren.shadow_final_tex ? ren.shadow_final_tex : ren.plot_sun_reflect ? 227 : 224, 1);
  }

  // strip pass
  const int j_per_file = file_jmax[P];
  for (int t = 0; t < ren.num_land_texes && t < 49; t++) {
    const bool water = ren.tex_is_water[t] != 0;
    if (!water && ren.tex_vram[t] <= 0) continue;
    const float tiles = (ren.tex_tiles[t] > 0.0f && std::isfinite(ren.tex_tiles[t])) ? ren.tex_tiles[t] : 1.0f;
    const int num_tiles = (int)tiles;
    const float s_rep_rat = 1.0f / tiles;
    const int tex = water ? water_tex() : t;
    if (!water && ren.plot_sun_reflect) {
      // the reflection lies on water only, and the water slots come first
      ren.plot_sun_reflect = 0;
      ren.sha_or_lit_or_sun = 0;
    }
    const int layers = ren.sha_or_lit_or_sun ? 2 : 1;
    set_water_land_color_state(water, 0, layers, fog, deR, deW);
    OGL_bind(tex, 0);
    if (ogl_pixels_unread) continue;
    for (int j = j1; j <= j2; j++) {
      int i_offset = 0;
      if (num_tiles > 0) {
        const float r = randrat[(j % j_per_file) % 10000];
        i_offset = (int)((float)(num_tiles + 1) * r) -
                   num_tiles * (int)std::lround((double)ren.ic_plot / num_tiles);
      }
      bool open = false;
      for (int i = i1; i <= i2 + 1; i++) {
        const bool vis_i = i <= i2 && visible(i, j);
        const bool vis_prev = i > i1 && visible(i - 1, j);
        if (!vis_i && !vis_prev) continue;
        bool mine = false;
        if (vis_i) {
          const int p = PLOT_planetex[i][j];
          mine = p == t || (p >= BORDER_QUAD && BORD_planetex[i][j][0] == t) ||
                 (t == 0 && p >= 1000 && p < BORDER_QUAD);
        }
        if (!mine && !open) continue;
        if (mine && !open) {
          glBegin(GL_TRIANGLE_STRIP);
          open = true;
        }
        for (int k = 0; k < 2; k++) {
          const float* v = grid[i][j + k];
          const float* w = planexyz[i][j + k];
          float st[2];
          if (!water) {
            st[0] = (float)(i + i_offset) * s_rep_rat;
            st[1] = (float)k;
          } else if (world) {
            ret_water_st(w, st);
          } else {
            const float px[3] = {v[0], 0.0f, v[1]};
            ret_water_st(px, st);
          }
          if (layers == 2) {
            float lst[2] = {0, 0};
            layer_st(w, lst);
            glMultiTexCoord2fv(GL_TEXTURE0, st);
            glMultiTexCoord2fv(GL_TEXTURE1, lst);
          } else {
            glTexCoord2f(st[0], st[1]);
          }
          glNormal3fv(planenrml[i][j + k]);
          glVertex3fv(v);
        }
        if (!mine) {
          glEnd();
          open = false;
        }
      }
      if (open) glEnd();
    }
  }

  // the region's own textures, over slot 0
  const int layers = ren.sha_or_lit_or_sun ? 2 : 1;
  static const int tri[6] = {1, 3, 0, 1, 2, 3};
  bool any_custom = false;
  for (int i = i1; i <= i2 && !any_custom; i++)
    for (int j = j1; j <= j2; j++)
      if (visible(i, j) && PLOT_planetex[i][j] >= 1000 && PLOT_planetex[i][j] < BORDER_QUAD) {
        any_custom = true;
        break;
      }
  if (any_custom) {
    set_water_land_color_state(0, 1, layers, fog, deR, deW);
    OGL_poly_offset(1);
    glDepthMask(GL_FALSE);
    cells.clear();
    for (int i = i1; i <= i2; i++)
      for (int j = j1; j <= j2; j++) {
        const int p = PLOT_planetex[i][j];
        if (visible(i, j) && p >= 1000 && p < BORDER_QUAD) cells.push_back({cell_key(0, p, 0), 0, i, j});
      }
    std::sort(cells.begin(), cells.end());
    for (size_t q = 0; q < cells.size(); q++) {
      const int i = cells[q].i, j = cells[q].j;
      if (q == 0 || cells[q - 1].key != cells[q].key) {
        OGL_bind(PLOT_planetex[i][j], 0);
        if (ogl_pixels_unread) continue;
        glBegin(GL_TRIANGLES);
      }
      if (ogl_pixels_unread) continue;
      for (int c : tri) {
        const int a = i + di[c], b = j + dj[c];
        if (layers == 2) {
          float lst[2] = {0, 0};
          if (ren.shadow_final_tex) ret_shadow_st(planexyz[a][b], lst);
          if (ren.plot_lan_litemap) ret_lite_st(planexyz[a][b], lst);
          glMultiTexCoord2fv(GL_TEXTURE0, planest_of(i, j)[c]);
          glMultiTexCoord2fv(GL_TEXTURE1, lst);
        } else {
          glTexCoord2f(planest_of(i, j)[c][0], planest_of(i, j)[c][1]);
        }
        glNormal3fv(planenrml[a][b]);
        glVertex3fv(grid[a][b]);
      }
      if (q + 1 == cells.size() || cells[q + 1].key != cells[q].key) glEnd();
    }
    glDepthMask(GL_TRUE);
    OGL_poly_offset(0);
  }

  // transition layers: each overlay's land texture through its mask
  if (do_borders && ren.num_tex_units >= 2) {
    const int n = (ren.sha_or_lit_or_sun && ren.num_tex_units > 2) ? 3 : 2;
    set_water_land_color_state(0, 1, n, fog, deR, deW);
    glActiveTexture(GL_TEXTURE1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (n == 3) {
      glActiveTexture(GL_TEXTURE2);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      if (ren.shadow_final_tex) OGL_bind(ren.shadow_final_tex, 2);
      if (ren.plot_lan_litemap) OGL_bind(224, 2);
    }
    glActiveTexture(GL_TEXTURE0);
    OGL_poly_offset(1);
    glDepthMask(GL_FALSE);
    static const float st_alpha[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Overlay 1 of a cell whenever present, 2 and 3 while the ones before
    // them are present from 2 on. Overlays blend over one another, so a
    // cell's own overlays must keep their layer order. They are drawn
    // grouped by texture and mask, each group bound once, wherever that
    // order already holds within the cell (its overlays' texture and mask
    // rise with the layer); the few cells where it would not are drawn
    // after them layer by layer.
    constexpr int IN_LAYER_ORDER = 1;
    cells.clear();
    for (int i = i1; i <= i2; i++)
      for (int j = j1; j <= j2; j++) {
        if (!visible(i, j) || PLOT_planetex[i][j] < BORDER_QUAD) continue;
        const size_t first = cells.size();
        bool rising = true;
        for (int k = 1; k < 4; k++) {
          const int slot = BORD_planetex[i][j][k];
          if (k > 1 && slot >= NO_LAYER) break;
          if (slot >= NO_LAYER) continue;
          const uint64_t key = cell_key(0, slot, BORD_alphatex[i][j][k]);
          if (cells.size() > first && key < cells.back().key) rising = false;
          cells.push_back({key, k, i, j});
        }
        if (!rising)
          for (size_t q = first; q < cells.size(); q++) cells[q].key |= cell_key(IN_LAYER_ORDER + cells[q].k, 0, 0);
      }
    std::sort(cells.begin(), cells.end());
    for (size_t q = 0; q < cells.size(); q++) {
      const int i = cells[q].i, j = cells[q].j, k = cells[q].k;
      const int slot = BORD_planetex[i][j][k];
      const float tl = (slot < 49 && ren.tex_tiles[slot] > 0.0f) ? ren.tex_tiles[slot] : 1.0f;
      const float r = 1.0f / tl;
      const float st_plane[4][2] = {{0, 0}, {0, 1}, {r, 1}, {r, 0}};
      if (q == 0 || cells[q - 1].key != cells[q].key) {
        OGL_bind(slot, 0);
        OGL_bind(BORD_alphatex[i][j][k], 1);
        if (ogl_pixels_unread) continue;
        glBegin(GL_TRIANGLES);
      }
      if (ogl_pixels_unread) continue;
      for (int c : tri) {
        const int a = i + di[c], b = j + dj[c];
        glMultiTexCoord2fv(GL_TEXTURE0, st_plane[c]);
        glMultiTexCoord2fv(GL_TEXTURE1, st_alpha[c]);
        if (n == 3) {
          float lst[2] = {0, 0};
          if (ren.shadow_final_tex) ret_shadow_st(planexyz[a][b], lst);
          if (ren.plot_lan_litemap) ret_lite_st(planexyz[a][b], lst);
          glMultiTexCoord2fv(GL_TEXTURE2, lst);
        }
        glNormal3fv(planenrml[a][b]);
        glVertex3fv(grid[a][b]);
      }
      if (q + 1 == cells.size() || cells[q + 1].key != cells[q].key) glEnd();
    }
    glDepthMask(GL_TRUE);
    OGL_poly_offset(0);
  }

  if (world && ren.plot_lan_litemap) turn_lite_off();
  OGL_setstate(1, 0, 3, 4, 8, 10);
}
