// The autogen pass's placement and drawing: generated objects, lights,
// trees and forest patches on the visible cells of each land texture near
// the viewer. Every position comes from the cell, the list entry and the
// fixed random table, so a cell always shows the same things; the objects of
// a cell are placed once and kept with what placed them (the cell's corners
// and its texture's list), and placed again only when one of those changes.
#include "simulator/render/autogen.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/objects_draw.h"
#include "simulator/ui/set_struct.h"

// Walks the cells of a window round the viewer and, for each land texture slot, turns the entries
// of its lists in ag into world positions and draws them. The four draw functions share this walk,
// the chance and shift of autogen_place, the ground height of hs_h and the same thinning step.
// Objects alone are kept between frames, in g_placed; lights, trees and forest patches are worked
// out anew on each call. The lists must be filled before a draw, and the draws only add to
// ag_tally, so it has to be zeroed elsewhere.
ag_struct::ag_struct() = default;
ag_struct ag[AG_SLOTS][6];
autogen_tally ag_tally;

namespace {

constexpr int TEX_TREES = 379;
// First of six consecutive textures: the forest slices bind 380 to 385.
constexpr int TEX_FOREST = 380;
constexpr int BORDER_QUAD = 7000;

int planet() { return (env.planet == 1) ? 1 : 0; }

// The last grid row and column are refused because a cell also reads the vertices at i + 1 and j +
// 1.
bool in_region(int i, int j) {
  const int P = planet();
  return i >= 0 && j >= 0 && i < regn_imax[P] && j < regn_jmax[P] && i < GRID_NI - 1 && j < GRID_NJ - 1;
}

// The result indexes ag directly, so a texture number outside 0..48 becomes -1 and the cell is
// skipped.
int slot_of(int i, int j) {
  const int t = ren.tex_of_use[landuse[i][j]];
  return (t >= 0 && t < AG_SLOTS) ? t : -1;
}

// The plane through three vertices at (x, z).
float plane_y(const float* o, const float* a, const float* b, float x, float z) {
  const float ax = a[0] - o[0], ay = a[1] - o[1], az = a[2] - o[2];
  const float bx = b[0] - o[0], by = b[1] - o[1], bz = b[2] - o[2];
  const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  // A vertical or collapsed triangle has no single height at (x, z); the first vertex's height
  // stands in and the division by zero is avoided.
  if (ny == 0.0f) return o[1];
  // With o (0,0,0), a (10,1,0) and b (0,0,10) the normal is (10,-100,0), so x = 5 gives 0 - 50 /
  // -100 = 0.5, halfway up the slope.
  return o[1] - (nx * (x - o[0]) + nz * (z - o[2])) / ny;
}

void unit_env(int unit, GLint mode) {
  if (!ogl_ext::glActiveTextureARB || ren.num_tex_units <= unit) return;
  ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + unit);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  // Unit 0 is made active again because the texture calls that follow expect to act on it.
  ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
}

// Calls f(i, j, t) for every cell of the autogen window that grows things.
template <class F>
void for_autogen_cells(F&& f) {
  const ag_window w = autogen_window(ren.agdist);
  for (int i = w.i1; i <= w.i2; i++)
    for (int j = w.j1; j <= w.j2; j++) {
      // This test has to come before slot_of, which reads landuse without checking the indexes.
      if (!autogen_cell_ok(i, j)) continue;
      const int t = slot_of(i, j);
      if (t >= 0) f(i, j, t);
    }
}

// Level 5 and above uses every entry, level 3 uses entries 0, 3, 6 and so on, and level 1 or below
// every fifth. Kept entries retain their own index k, so thinning a list does not move what
// remains.
int ag_step() { return intlim(6 - ren.aglevel, 1, 5); }

// ---- the objects of a cell, placed once --------------------------------------------

struct placed_obj {
  int M;
  float x, y, z, psi;
};

// What a cell's placement was made from; a cell whose key differs is placed
// again.
struct cell_key {
  // Slot -1 matches no real cell, so an entry just created in the map is always placed on first
  // use.
  int t = -1, step = 0;
  unsigned list = 0;
  float corners[4][3] = {};
  bool operator==(const cell_key& o) const {
    return t == o.t && step == o.step && list == o.list && std::memcmp(corners, o.corners, sizeof corners) == 0;
  }
};

struct placed_cell {
  cell_key key;
  std::vector<placed_obj> objs;  // grouped by model, each group in list order
};

// Keyed by i * GRID_NJ + j, which is unique because j stays below GRID_NJ. It is emptied only as a
// whole, in autogen_draw_objects.
std::unordered_map<int, placed_cell> g_placed;

// A signature of what slot t's object list places, so an edited or reloaded
// list is noticed.
unsigned list_signature(int t) {
  // A 32-bit FNV-1a hash over the bytes, so the order of the entries counts as well as their
  // values.
  unsigned h = 2166136261u;
  auto mix = [&](const void* p, size_t n) {
    const unsigned char* b = (const unsigned char*)p;
    for (size_t k = 0; k < n; k++) h = (h ^ b[k]) * 16777619u;
  };
  for (const ag_obj_struct& e : ag[t][AG_OBJECTS].obj) {
    // Only the fields that decide an object's place, heading or model go in. If placement comes to
    // use another field, it must be added here, or kept cells will go on showing the old result.
    const float f[5] = {e.rat_x, e.rat_z, e.ran_xz, e.chance, e.psi};
    const int m[2] = {e.index1, e.index2};
    mix(f, sizeof f);
    mix(m, sizeof m);
  }
  return h;
}

cell_key key_of(int i, int j, int t, int step, unsigned list) {
  cell_key k;
  k.t = t, k.step = step, k.list = list;
  std::memcpy(k.corners[0], planexyz[i][j], sizeof k.corners[0]);
  std::memcpy(k.corners[1], planexyz[i][j + 1], sizeof k.corners[1]);
  std::memcpy(k.corners[2], planexyz[i + 1][j + 1], sizeof k.corners[2]);
  std::memcpy(k.corners[3], planexyz[i + 1][j], sizeof k.corners[3]);
  return k;
}

// Returns the kept list when the key still matches, otherwise rebuilds it. The reference points
// into g_placed and is good only until the map is cleared or the cell is placed again.
const std::vector<placed_obj>& placed_objects(int i, int j, int t, int step, unsigned list) {
  const cell_key key = key_of(i, j, t, step, list);
  placed_cell& c = g_placed[i * GRID_NJ + j];
  if (c.key == key) return c.objs;
  c.key = key;
  c.objs.clear();
  const std::vector<ag_obj_struct>& L = ag[t][AG_OBJECTS].obj;
  // k is the position in the full list, not a count of survivors, since autogen_place draws its
  // random numbers from it.
  for (int k = 0; k < (int)L.size(); k += step) {
    float x, z, r;
    if (!autogen_place(i, j, k, L[(size_t)k], &x, &z, &r)) continue;
    const int M = autogen_object_of(L[(size_t)k], r);
    if (M < 0) continue;
    c.objs.push_back({M, x, hs_h(i, j, x, z), z, L[(size_t)k].psi});
  }
  // One model after another, so that the instances of one draw as a run.
  std::stable_sort(c.objs.begin(), c.objs.end(),
                   [](const placed_obj& a, const placed_obj& b) { return a.M < b.M; });
  return c.objs;
}

}  // namespace

// g_placed can stay as it is: an empty list is never looked up there, and a refilled one is
// checked by its signature.
void init_tex_specs() {
  for (auto& slot : ag)
    for (ag_struct& a : slot) a.obj.clear();
}

float hs_h(int i, int j, float x, float z) {
  i = intlim(i, 0, GRID_NI - 2);
  j = intlim(j, 0, GRID_NJ - 2);
  const float* c0 = planexyz[i][j];
  const float* c1 = planexyz[i][j + 1];
  const float* c2 = planexyz[i + 1][j + 1];
  const float* c3 = planexyz[i + 1][j];
  // The diagonal from c1 to c3 splits the cell, and the side decides between the triangle at c0
  // and the one at c2. Both planes contain the diagonal, so the height does not jump across it.
  if (inside_cw_reg(c1[0], c1[2], c3[0], c3[2], x, z, 0.0f)) return plane_y(c0, c3, c1, x, z);
  return plane_y(c2, c1, c3, x, z);
}

ag_window autogen_window(int reach) {
  ag_window w;
  // With the centre at 100 and a reach of 4, a plot edge at 90 is pulled in to 96, while one at 98
  // stays. All four bounds are inclusive.
  w.i1 = intlim(ren.i1_plot, ren.ic_plot - reach, ren.ic_plot + reach);
  w.i2 = intlim(ren.i2_plot, ren.ic_plot - reach, ren.ic_plot + reach);
  w.j1 = intlim(ren.j1_plot, ren.jc_plot - reach, ren.jc_plot + reach);
  w.j2 = intlim(ren.j2_plot, ren.jc_plot - reach, ren.jc_plot + reach);
  return w;
}

bool autogen_cell_ok(int i, int j) {
  // in_region comes first because the tests after it index the grids with i and j.
  return in_region(i, j) && ter_inrange[i][j] && !is_apt[i][j] && PLOT_planetex[i][j] < BORDER_QUAD &&
         landuse[i][j] < 97;
}

bool autogen_place(int i, int j, int k, const ag_obj_struct& e, float* x, float* z, float* r) {
  *r = randrat[randrat_index(i * j + k)];
  // When the entry is left out, only r has been written; x and z must not be used.
  if (!(*r < e.chance)) return false;
  const float* p00 = planexyz[i][j];
  const float* p22 = planexyz[i + 1][j + 1];
  // The draw is stretched to -1..1 and scaled: rat_x 0.5, ran_xz 0.1 and a draw of 0.75 give 0.55,
  // or 550 m into a cell 1000 m wide. The z shift takes the next table entry, so the two differ.
  const float sx = e.rat_x + e.ran_xz * (2.0f * randrat[randrat_index(i + j + k)] - 1.0f);
  const float sz = e.rat_z + e.ran_xz * (2.0f * randrat[randrat_index(i + j + k + 1)] - 1.0f);
  *x = p00[0] + sx * (p22[0] - p00[0]);
  *z = p00[2] + sz * (p22[2] - p00[2]);
  return true;
}

// r is the draw that already passed the chance test. With a chance of 0.8, draws below 0.5 show
// index1 and those from 0.5 up to 0.8 show index2.
int autogen_object_of(const ag_obj_struct& e, float r) { return (r < 0.5f) ? e.index1 : e.index2; }

int autogen_night_lighting() {
  if (ren.lite_rat_on > 0.0f) return 1;
  if (atm.vis_rep * con.mtrstonm < 5.0f) return 1;
  if (atm.cld_type[0] == 5) {
    // Without a valid local airport the cloud base is measured from sea level. With an airport at
    // 300 m the limit is about 910 m.
    float elev = 0.0f;
    if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size()) elev = vec_apt[(size_t)msc.loc_apt_wrl].h;
    if (atm.base_h_MSL[0] < elev + 2000.0f * con.fttomtrs) return 1;
  }
  return 0;
}

void autogen_draw_objects(int use_lites) {
  const int step = ag_step();
  const ag_window w = autogen_window(ren.agdist);
  // Cells long out of the window are let go.
  const size_t window_cells = (size_t)(w.i2 - w.i1 + 1) * (size_t)(w.j2 - w.j1 + 1);
  // A 21 by 21 window allows 1828 kept cells. Clearing costs only a new placement, but it must
  // happen before the walk, which iterates over lists held in the map.
  if (g_placed.size() > 4 * window_cells + 64) g_placed.clear();
  unsigned lists[AG_SLOTS];
  // Each slot's list is hashed at most once per call; lists[t] holds nothing usable until its flag
  // is set.
  bool signed_up[AG_SLOTS] = {};
  objects_batch_begin();
  for_autogen_cells([&](int i, int j, int t) {
    if (ag[t][AG_OBJECTS].obj.empty()) return;
    if (!signed_up[t]) lists[t] = list_signature(t), signed_up[t] = true;
    for (const placed_obj& o : placed_objects(i, j, t, step, lists[t])) {
      plot_build_obj(o.M, 0, o.x, o.y, o.z, o.psi, 0, 0, use_lites, 1, 1);
      ag_tally.objects++;
    }
  });
  objects_batch_end();
}

void autogen_draw_lights() {
  const int step = ag_step();
  util_point_lite_init(set.drawtexlites);
  if (set.drawtexlites) util_point_lite_setref(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  // Lights rise with the viewer's height above the ground, so they stay
  // clear of the terrain's coarse triangles when seen from far above.
  const float lift = (ren.view_xyz[1] - ren.local_y_vp) * 0.02f + 1.0f;
  for_autogen_cells([&](int i, int j, int t) {
    const std::vector<ag_obj_struct>& L = ag[t][AG_LIGHTS].obj;
    for (int k = 0; k < (int)L.size(); k += step) {
      const ag_obj_struct& e = L[(size_t)k];
      float x, z, r;
      if (!autogen_place(i, j, k, e, &x, &z, &r)) continue;
      // Lights come on bit by bit: at a lite_rat_on of 0.4 a light that draws 0.3 is lit, while
      // one that draws 0.7 waits for a higher ratio.
      if (!(flt_seedrand(0.0f, 1.0f, i + j + k) <= ren.lite_rat_on)) continue;
      util_point_lite_draw(x, hs_h(i, j, x, z) + e.y + lift, z, e.r, e.g, e.b, 1.0f, 2.0f, -1, i + j + k,
                           LITE_PLAIN);
      ag_tally.lights++;
    }
  });
  util_point_lite_close();
}

void autogen_draw_trees() {
  // Two upright quads, 14 m wide and 14 m high, cross at right angles over the foot, so the tree
  // has width from every side.
  static const float tree_corners[8][3] = {{-7, 0, 0}, {-7, 14, 0}, {7, 14, 0}, {7, 0, 0},
                                           {0, 0, -7}, {0, 14, -7}, {0, 14, 7}, {0, 0, 7}};
  const int has_shadow = (ren.shadow_final_tex > 0 && ogl_ext::glMultiTexCoord2fARB && ren.num_tex_units > 1) ? 1 : 0;
  const int step = ag_step();
  OGL_setstate(0, 1 + has_shadow, 3, 6, 8, 10);
  OGL_setcolorINDEX(0, 1.0f);
  if (has_shadow) {
    OGL_bind(ren.shadow_final_tex, 1);
    unit_env(1, GL_MODULATE);
  }
  OGL_bind(TEX_TREES, 0);
  // The flat quads must show from both sides; culling is switched back on after the last tree.
  glDisable(GL_CULL_FACE);
  // One begin and end spans all cells, so textures and state are set beforehand and nothing inside
  // may change them.
  glBegin(GL_QUADS);
  for_autogen_cells([&](int i, int j, int t) {
    const std::vector<ag_obj_struct>& L = ag[t][AG_TREES].obj;
    for (int k = 0; k < (int)L.size(); k += step) {
      const ag_obj_struct& e = L[(size_t)k];
      float x, z, r;
      if (!autogen_place(i, j, k, e, &x, &z, &r)) continue;
      const float foot[3] = {x, hs_h(i, j, x, z), z};
      // The image is 8 by 8 pictures: type 10 is column 2, row 1, giving s0 0.25 and t0 0.125. The
      // remainder keeps larger numbers inside the image.
      const int p = e.tre_type % 64;
      const float s0 = (float)(p % 8) * 0.125f, t0 = (float)(p / 8) * 0.125f;
      // Same corner order as tree_corners. The height of 0.12 stops 0.005 short of the next row of
      // pictures.
      const float st[4][2] = {{s0, t0}, {s0, t0 + 0.12f}, {s0 + 0.125f, t0 + 0.12f}, {s0 + 0.125f, t0}};
      ag_tally.trees++;
      // The tree is already counted, so the tally does not depend on whether vertices are sent.
      if (ogl_pixels_unread) continue;
      if (has_shadow) {
        // Looked up once at the foot; the coordinate stays current for all eight vertices, so the
        // whole tree gets one shade.
        const float* sh = ret_shadow_st(foot);
        ogl_ext::glMultiTexCoord2fARB(OGL_TEXTURE0 + 1, sh[0], sh[1]);
      }
      for (int v = 0; v < 8; v++) {
        glTexCoord2f(st[v % 4][0], st[v % 4][1]);
        glVertex3f(foot[0] + tree_corners[v][0], foot[1] + tree_corners[v][1], foot[2] + tree_corners[v][2]);
      }
    }
    // Cars are gathered in this same walk, so leaving out the tree step would lose them too. The
    // call sits between glBegin and glEnd and must not change GL state.
    autogen_list_cars(i, j, t, step);
  });
  glEnd();
  glEnable(GL_CULL_FACE);
}

void autogen_draw_forest() {
  const int step = ag_step();
  // Slices form the outer loop because each has its own texture, which cannot be bound between
  // glBegin and glEnd.
  for (int s = 0; s < 6; s++) {
    // Slice 0 stands for the forest's shadow: unlit, thrown along the light.
    OGL_setstate(0, 1, s == 0 ? 3 : 2, 5, 8, 10);
    OGL_setcolorINDEX(45, 1.0f);
    OGL_bind(TEX_FOREST + s, 0);
    // The shadow slice is shifted by 15 times the light's slope, against its sign: a slope of 0.5
    // moves it -7.5 m.
    const float dx = (s == 0) ? -15.0f * ren.lgt_dx_by_dy : 0.0f;
    const float dz = (s == 0) ? -15.0f * ren.lgt_dz_by_dy : 0.0f;
    // The shadow lies 3 m above the ground and the other slices at 6, 9, 12, 15 and 18 m.
    const float dy = (s == 0) ? 3.0f : 3.0f + 3.0f * (float)s;
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    for_autogen_cells([&](int i, int j, int t) {
      const std::vector<ag_obj_struct>& L = ag[t][AG_FOREST].obj;
      for (int k = 0; k < (int)L.size(); k += step) {
        const ag_obj_struct& e = L[(size_t)k];
        float x, z, r;
        if (!autogen_place(i, j, k, e, &x, &z, &r)) continue;
        // The image holds 2 by 2 pictures: type 3 starts at 0.5, 0.5.
        const float s0 = (float)(e.tre_type % 2) * 0.5f, t0 = (float)(e.tre_type / 2) * 0.5f;
        const float c[4][4] = {{x - 100.0f, z + 100.0f, s0, t0},
                               {x - 100.0f, z - 100.0f, s0, t0 + 0.5f},
                               {x + 100.0f, z - 100.0f, s0 + 0.5f, t0 + 0.5f},
                               {x + 100.0f, z + 100.0f, s0 + 0.5f, t0}};
        for (const auto& v : c) {
          glTexCoord2f(v[2], v[3]);
          // Each corner takes its own ground height, so the 200 m patch follows the slope. The
          // height is read at the unshifted corner, and beyond the cell's edge the cell's own
          // planes are carried on.
          glVertex3f(v[0] + dx, hs_h(i, j, v[0], v[1]) + dy, v[1] + dz);
        }
        // Counted in the first slice only, or each patch would count six times.
        if (s == 0) ag_tally.forests++;
      }
    });
    glEnd();
  }
}
