// The region mesh: lighting normals, texture slots, the region's land
// textures with their transition masks, and the blended layers of the quads
// where different textures meet.
#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "frame/hl_bitmap.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#if defined(HL_PROGRAM_SIMULATOR)
#include "simulator/render/autogen.h"
#endif
#include "simulator/render/terrain.h"
#include "simulator/render/terrain_tex_paths.h"

// Rises by one for each land image read in; water slots and slots kept from an earlier call leave
// it alone.
int terrain_slot_loads = 0;

namespace {

// Lies above every slot number, so the ascending search in build_border_layers can also use it as
// its starting "nothing found" value.
constexpr int NO_LAYER = 9999;
// In PLOT_planetex this value sends the drawing to BORD_planetex for the quad's base slot and
// overlays; smaller values name a texture directly.
constexpr int BORDER_QUAD = 7000;
constexpr int MASK_DIM = 1024;

// The path last chosen for each slot; a different one on the next call means another texture
// region, and the slot is read again.
std::string tex_path_INRAM[49];
int o_tres = -99;
// The mask being cut, one byte a texel.
unsigned char targ_array[MASK_DIM * MASK_DIM];

int planet() { return (env.planet == 1) ? 1 : 0; }

// A slot's fourteen masks from its four mask files. A file that cannot be
// read, or whose halves would not fit the mask buffer, leaves that file's
// masks as they were.
void make_slot_masks(int s, const std::string paths[4]) {
  for (int n = 1; n <= 4; n++) {
    // Files 1 to 3 hold four patterns each and file 4 the two diagonals. For slot 3, file 2 starts
    // at 7000 + 42 + 4 = 7046, the mask of pattern 5.
    const int m = 7000 + 14 * s + 4 * (n - 1);
    const std::string& path = paths[n - 1];
    if (!OGL_texbmp(tex_scaled, m, filt_bright_alpha, path)) continue;
    // The sizes are taken before any cutting, because the first cut goes into the same texture m
    // and overwrites its tex_dx_tot with the half width.
    const int full_dx = (int)ren.tex_dx_tot[m];
    const int semi_dx = intround(ren.tex_dx_vis[m] * 0.5f);
    // File 4 has its two masks side by side at full height, so only its width is halved.
    const int semi_dy = intround((n == 4) ? ren.tex_dy_vis[m] : ren.tex_dy_vis[m] * 0.5f);
    if (semi_dx < 1 || semi_dy < 1 || semi_dx > MASK_DIM || semi_dy > MASK_DIM ||
        full_dx > MASK_DIM || semi_dx * 2 > full_dx) {
      APP_alert("The transition mask is larger than the mask buffer!", path, "", "", ALERT_MESSAGE);
      continue;
    }
    // The parts follow the corner order of a cell, (0,0), (0,1), (1,1), (1,0), giving four
    // consecutive patterns.
    if (n < 4) {
      border_make_texture(m, full_dx, semi_dx, semi_dy, 0, 0, path);
      border_make_texture(m + 1, full_dx, semi_dx, semi_dy, 0, 1, path);
      border_make_texture(m + 2, full_dx, semi_dx, semi_dy, 1, 1, path);
      border_make_texture(m + 3, full_dx, semi_dx, semi_dy, 1, 0, path);
    } else {
      border_make_texture(m, full_dx, semi_dx, semi_dy, 0, 0, path);
      border_make_texture(m + 1, full_dx, semi_dx, semi_dy, 1, 0, path);
    }
  }
}

}  // namespace

void mesh_normals_and_slots(bool has[49]) {
  const int P = planet();
  const int im = regn_imax[P], jm = regn_jmax[P];
  std::memset(has, 0, 49 * sizeof(bool));
  for (int i = 0; i <= im; i++) {
    const int i1 = intlim(i + 1, 0, im);
    for (int j = 0; j <= jm; j++) {
      const int j1 = intlim(j + 1, 0, jm);
      const float* p = planexyz[i][j];
      const float* pa = planexyz[i1][j];
      const float* pb = planexyz[i][j1];
      // Heights count fourfold, so the lighting shows a slope of 1 in 10 as 4 in 10. The normal is
      // the cross product a x b, which points up because z falls as j rises.
      const float ax = pa[0] - p[0], ay = 4.0f * (pa[1] - p[1]), az = pa[2] - p[2];
      const float bx = pb[0] - p[0], by = 4.0f * (pb[1] - p[1]), bz = pb[2] - p[2];
      float nx = ay * bz - by * az;
      float ny = bx * az - ax * bz;
      float nz = ax * by - bx * ay;
      const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
      float* n = planenrml[i][j];
      // On the last row or column the neighbour index is clamped to the vertex itself, one edge is
      // zero and so is the product; those vertices get a normal straight up.
      if (len == 0.0f) {
        n[0] = 0.0f;
        n[1] = 1.0f;
        n[2] = 0.0f;
      } else {
        const float k = 1.0f / len;
        n[0] = nx * k;
        n[1] = ny * k;
        n[2] = nz * k;
      }
      const int t = landuse_to_tex(landuse[i][j]);
      PLOT_planetex[i][j] = (uint16_t)t;
      if (t >= 0 && t < 49) has[t] = true;
    }
  }
}

void load_region_texture_set(const bool has[49]) {
  const bool got_new_res = (mnw.tex_res != o_tres);
  o_tres = mnw.tex_res;
  for (int t = 0; t < ren.num_land_texes && t < 49; t++) {
    if (!has[t]) continue;
    std::string tex_path, b[4];
#if defined(HL_PROGRAM_SIMULATOR)
    const float lat = (float)flt[0].dob_lat, lon = (float)flt[0].dob_lon;
#else
    // The scenery editor shows one file: the textures of its square.
    const float lat = env.lat_sou + 0.5f, lon = env.lon_wes + 0.5f;
#endif
    border_get_tex_paths(t, &tex_path, &b[0], &b[1], &b[2], &b[3], lat, lon);
    const bool new_region = (tex_path != tex_path_INRAM[t]);
    tex_path_INRAM[t] = tex_path;
    // A slot is kept only if it is loaded, the resolution is unchanged and its path is the same as
    // last time.
    if (ren.tex_vram[t] != 0 && !got_new_res && !new_region) continue;
    // Water needs no image of its own here: the strip pass binds the animated sea texture in its
    // place.
    if (ren.tex_is_water[t]) {
      ren.tex_tiles[t] = 1.0f;
      continue;
    }
#if defined(HL_PROGRAM_SIMULATOR)
    // the texture's autogen objects: the scenery editor places none
    grab_tex_specs(tex_list_path(tex_path), t);
#endif
    if (!OGL_texbmp(tex_load, t, filt_mipmap, tex_path)) {
      __MACIBM_alert(0, "Could not open land-use texture!", tex_path, "Check to see that it exists!",
                     "", ALERT_FATAL, "terrain_mesh", __LINE__);
      return;
    }
    terrain_slot_loads++;
    // An image four times as wide as high holds 4 tiles, and the strip pass then moves a quarter
    // of its width per cell.
    ren.tex_tiles[t] = (ren.tex_dy_tot[t] > 0.0f) ? ren.tex_dx_tot[t] / ren.tex_dy_tot[t] : 1.0f;
    make_slot_masks(t, b);
  }
}

int border_which_index(int t0, int t1, int t2, int t3, int t) {
  // One bit per corner holding t: slots 5, 5, 8, 8 with t = 8 set bits 2 and 3, so m = 12 and the
  // pattern is 4.
  const int m = ((t0 == t) ? 1 : 0) | ((t1 == t) ? 2 : 0) | ((t2 == t) ? 4 : 0) | ((t3 == t) ? 8 : 0);
  // Corner sets (bit k = corner k) of patterns 1..14.
  static const int pattern_of[16] = {
      0,   // none
      7,   // 0
      8,   // 1
      2,   // 0 1
      5,   // 2
      14,  // 0 2
      3,   // 1 2
      10,  // 0 1 2
      6,   // 3
      1,   // 0 3
      13,  // 1 3
      9,   // 0 1 3
      4,   // 2 3
      12,  // 0 2 3
      11,  // 1 2 3
      0,   // all four
  };
  return pattern_of[m];
}

bool border_is_land_bridge(int i, int j, int which_border) {
  if (which_border != 13 && which_border != 14) return false;
  // Pattern 13 joins corners 1 and 3, pattern 14 corners 0 and 2; each has two body codes that
  // settle it at once. Codes 0 and 4 are decided by the surroundings, and any other code means no
  // bridge.
  const int body = ter_body_id[i][j];
  if (which_border == 13 && (body == 2 || body == 6)) return true;
  if (which_border == 14 && (body == 1 || body == 5)) return true;
  if (body != 0 && body != 4) return false;
  const int P = planet();
  // The share is always out of nine, so an inner quad needs five wet vertices (0.56). At the
  // region's edge the clamped window has fewer, and a corner's four (0.44) can't reach the limit.
  float wet = 0.0f;
  for (int k = intlim(i - 1, 0, regn_imax[P]); k <= intlim(i + 1, 0, regn_imax[P]); k++)
    for (int l = intlim(j - 1, 0, regn_jmax[P]); l <= intlim(j + 1, 0, regn_jmax[P]); l++)
      if (landuse[k][l] == 14 || landuse[k][l] == 15) wet += 1.0f / 9.0f;
  return wet > 0.5f;
}

void border_make_texture(int tex, int full_dx, int semi_dx, int semi_dy, int i_os, int j_os,
                         const std::string& path) {
  for (int y = 0; y < semi_dy; y++)
    for (int x = 0; x < semi_dx; x++) {
      // Offsets count in parts, but rows step by the full image width. With full_dx 512 and parts
      // of 256, part (1, 1) starts at pixel 256 * 512 + 256 = 131328; byte 3 of each pixel is its
      // alpha.
      const size_t src = ((size_t)(j_os * semi_dy + y) * full_dx + (size_t)(i_os * semi_dx + x)) * 4;
      targ_array[y * semi_dx + x] = scratch_array[src + 3];
    }
  ren.tex_dx_tot[tex] = (float)semi_dx;
  ren.tex_dy_tot[tex] = (float)semi_dy;
  OGL_load_tex(path, tex, 0, filt_magenta_key_mip, GL_ALPHA, targ_array);
  OGL_mini_me(path, tex, filt_magenta_key_mip, GL_ALPHA, targ_array);
}

void build_border_layers() {
  const int P = planet();
  const int im = regn_imax[P], jm = regn_jmax[P];
  for (int i = 0; i < im; i++) {
    for (int j = 0; j < jm; j++) {
      const int u[4] = {landuse[i][j], landuse[i][j + 1], landuse[i + 1][j + 1], landuse[i + 1][j]};
      const int t[4] = {landuse_to_tex(u[0]), landuse_to_tex(u[1]), landuse_to_tex(u[2]),
                        landuse_to_tex(u[3])};
      if (t[0] == t[1] && t[1] == t[2] && t[2] == t[3]) continue;
      // A quad touching land use 97 or above gets no layers and keeps the slot
      // mesh_normals_and_slots gave it.
      if (u[0] >= 97 || u[1] >= 97 || u[2] >= 97 || u[3] >= 97) continue;

      PLOT_planetex[i][j] = BORDER_QUAD;
      uint16_t* bp = BORD_planetex[i][j];
      uint16_t* ba = BORD_alphatex[i][j];
      for (int k = 0; k < 4; k++) bp[k] = ba[k] = NO_LAYER;

      // The distinct slots in ascending order.
      int sl[4] = {NO_LAYER, NO_LAYER, NO_LAYER, NO_LAYER};
      // Slots 7, 3, 7, 5 give 3, 5, 7 and an empty fourth. The lowest becomes the base under the
      // whole quad, and higher slots are blended over it.
      int prev = -1;
      for (int k = 0; k < 4; k++) {
        int best = NO_LAYER;
        for (int c = 0; c < 4; c++)
          if (t[c] > prev && t[c] < best) best = t[c];
        sl[k] = best;
        if (best == NO_LAYER) break;
        prev = best;
      }
      const int base = sl[0];
      int second = sl[1], third = sl[2], fourth = sl[3];
      int p1 = (second < NO_LAYER) ? border_which_index(t[0], t[1], t[2], t[3], second) : 0;
      int p2 = (third < NO_LAYER) ? border_which_index(t[0], t[1], t[2], t[3], third) : 0;
      int p3 = (fourth < NO_LAYER) ? border_which_index(t[0], t[1], t[2], t[3], fourth) : 0;

      // A diagonal that is no land bridge splits into its two corners.
      if (p1 > 12 && !border_is_land_bridge(i, j, p1)) {
        fourth = third;
        p3 = p2;
        third = second;
        if (p1 == 13) {
          p1 = 8;
          p2 = 6;
        } else {
          p1 = 7;
          p2 = 5;
        }
      }
      // With slots 7, 3, 7, 5, slot 7 has pattern 14; split, it fills the third place with pattern
      // 7 and the fourth with pattern 5.
      if (p2 > 12 && !border_is_land_bridge(i, j, p2)) {
        fourth = third;
        if (p2 == 13) {
          p2 = 8;
          p3 = 6;
        } else {
          p2 = 7;
          p3 = 5;
        }
      }
      // Body codes that join the overlay across the base's diagonal.
      const int body = ter_body_id[i][j];
      const bool b0 = t[0] == base, b1 = t[1] == base, b2 = t[2] == base, b3 = t[3] == base;
      // This runs after the splits and so overrides them. If the two corners hold different slots,
      // the second's mask spans both and the third is still laid over its own corner.
      if (b0 && b2 && !b1 && !b3 && body != 0 && body != 1 && body != 5) p1 = 13;
      if (b1 && b3 && !b0 && !b2 && body != 0 && body != 2 && body != 6) p1 = 14;

      bp[0] = ba[0] = (uint16_t)base;
      const int slot[3] = {second, third, fourth};
      const int pat[3] = {p1, p2, p3};
      for (int k = 0; k < 3; k++) {
        const int s = slot[k];
        // Water is never an overlay, it can only lie beneath as the base.
        if (s < NO_LAYER && s >= 0 && s < 49 && !ren.tex_is_water[s] && pat[k] > 0) {
          bp[k + 1] = (uint16_t)s;
          // Must match the numbering in make_slot_masks: slot 8 with pattern 4 is 7000 + 112 + 3 =
          // 7115.
          ba[k + 1] = (uint16_t)(7000 + 14 * s + (pat[k] - 1));
        }
      }
      // Closes the gap a skipped overlay leaves, since the drawing stops at the first empty layer
      // from 2 on. Both arrays have the same gaps, so each texture keeps its mask.
      for (uint16_t* a : {bp, ba}) {
        if (a[1] == NO_LAYER) {
          a[1] = a[2];
          a[2] = a[3];
          a[3] = NO_LAYER;
        }
        if (a[2] == NO_LAYER) {
          a[2] = a[3];
          a[3] = NO_LAYER;
        }
      }
      // With no overlay left, the quad goes back to being a plain cell of its base slot.
      if (bp[1] == NO_LAYER) PLOT_planetex[i][j] = (uint16_t)base;
      planest_reset(i, j);
    }
  }
}

// The order matters: the first step fills has for the loading and writes a plain slot into every
// PLOT_planetex entry, which would wipe out the border marks if it ran after build_border_layers.
void build_region_mesh() {
  static bool has[49];
  mesh_normals_and_slots(has);
  load_region_texture_set(has);
  build_border_layers();
}
