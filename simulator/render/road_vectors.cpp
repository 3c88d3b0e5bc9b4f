// The linear features on the ground: rivers, highways, trails and railways
// with their bridges, then the power lines, then the highway cars moved and
// listed for the car pass; and the taxi lines over the airports' pavement.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/render_services.h"
#include "simulator/render/road_vectors.h"
#include "simulator/render/scenery.h"
#include "simulator/render/terrain.h"
#include "simulator/render/vehicles.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/terrain_height.h"

namespace {

// Rivers and taxi lines end a strip only on exactly this value in data[8]; the road, rail and car
// code takes a data[8] of zero or less as the end.
constexpr float CHAIN_END = -999.0f;
constexpr int SURF_ROAD = 156;  // the surface code of asphalt pavement
constexpr int TEX_TOWER = 193, TEX_RIVERBANK = 371, TEX_TAXILINE = 370;
// Rows follow the kind loop in draw_roads (roads, trails, rails); the columns are the image on
// land and the image on bridges.
constexpr int ROAD_TEX[3][2] = {{364, 365}, {366, 367}, {368, 369}};
constexpr float BRIDGE_SIDE = 3.0f;

// Tower dimensions, metres: half-spread of the legs at the foot and the top,
// half-length of the cross-arm, where the legs start below the foot point,
// and the height of the arm and the wires at the towers.
constexpr float TW_W1 = 18.0f, TW_W2 = 8.0f, TW_W3 = 22.0f, TW_D = -10.0f, TW_H = 60.0f;

// Kept at 0 or 1 because it is also added to the texture unit counts given to OGL_setstate;
// plot_vectors1 sets it before anything here reads it.
int has_shadow = 0;

// The bounds are tested first, so ter_inrange is not indexed outside the grid; plot_vectors2
// relies on this, as its window is not cut to the plot window.
bool visible(int i, int j) {
  return i >= 0 && i < GRID_NI && j >= 0 && j < GRID_NJ && ter_inrange[i][j] != 0;
}

// Slides the point along the light to the height shad_yc before scaling it into the shadow image:
// 10 m below that height with lgt_dx_by_dy 0.5 moves x by 5 m. The unit must be the one the caller
// bound the shadow image to, 2 for rivers and 1 for roads.
void shadow_st(const float* p, int unit) {
  if (!has_shadow || !ogl_ext::glMultiTexCoord2fARB) return;
  const float s = ((p[0] - ren.shad_x1) + (ren.shad_yc - p[1]) * ren.lgt_dx_by_dy) * ren.shad_dspm;
  const float t = ((p[2] - ren.shad_z1) + (ren.shad_yc - p[1]) * ren.lgt_dz_by_dy) * ren.shad_dtpm;
  ogl_ext::glMultiTexCoord2fARB(OGL_TEXTURE0 + unit, s, t);
}

// Coordinates come from the world position, turned by the wave heading, so neighbouring river
// sections join without a seam in the sea image.
void water_st(const float* p) {
  const float dx = p[0] - ren.wave_osx_units, dz = p[2] - ren.wave_osz_units;
  glTexCoord2f(dx * ren.cos_wave_psi_tpu - dz * ren.sin_wave_psi_tpu,
               dz * ren.cos_wave_psi_tpu + dx * ren.sin_wave_psi_tpu);
}

// Unit 0 is made active again at the end, because later plain texture calls act on whichever unit
// is active.
void unit_modulate(int unit) {
  if (ren.num_tex_units <= unit) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTexture(GL_TEXTURE0);
}

// Sends a colour with its alpha, or opaque when the alpha is above 0.99.
void send_colour(float r, float g, float b, float a) {
  // The sum goes into green before red and blue are cleared: 0.2, 0.3 and 0.4 become a green of
  // 0.9, and brighter sums stop at 1.
  if (ren.night_vision_on) {
    g = fltlim(r + g + b, 0.0f, 1.0f);
    r = b = 0.0f;
  }
  glColor4f(r, g, b, a > 0.99f ? 1.0f : a);
}

// Each river element is one cross-section, sent as its two edges, so a quad strip joins it to the
// section before it. The strip may run on from cell to cell until an element marked CHAIN_END
// closes it.
void draw_rivers() {
  // The terrain has advanced the sea this frame already: the rivers take
  // its texture without advancing it again. Asked for before the state is
  // set, since a first use loads the image.
  const float phase = water_phase();
  const int sea = water_tex();
  set_water_phase(phase);
  OGL_setstate(0, 2 + has_shadow, 3, 5, 8, 11);
  float r = ren.wat_rgb[0], g = ren.wat_rgb[1], b = ren.wat_rgb[2];
  // The same conversion as in send_colour, but the alpha is passed on as it is, without the step
  // to opaque above 0.99.
  if (ren.night_vision_on) {
    g = fltlim(r + g + b, 0.0f, 1.0f);
    r = b = 0.0f;
  }
  glColor4f(r, g, b, ren.current_alpha);
  OGL_poly_offset(2);
  unit_modulate(1);
  OGL_bind(sea, 0);
  OGL_bind(TEX_RIVERBANK, 1);
  if (has_shadow) OGL_bind(ren.shadow_final_tex, 2);
  // Without the multitexture call the pointer is null, and the bank and shadow coordinates are
  // left out.
  const bool multi = ogl_ext::glMultiTexCoord2fARB != nullptr;
  bool open = false;
  for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
    for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
      if (!visible(i, j)) continue;
      for (const vec_lin_struct& e : buc.at(i, j).vec_river) {
        if (!open) {
          glBegin(GL_QUAD_STRIP);
          open = true;
        }
        water_st(e.data + 3);
        if (multi) ogl_ext::glMultiTexCoord2fARB(OGL_TEXTURE0 + 1, e.data[7], 0.0f);
        shadow_st(e.data + 3, 2);
        glVertex3fv(e.data + 3);
        water_st(e.data);
        if (multi) ogl_ext::glMultiTexCoord2fARB(OGL_TEXTURE0 + 1, e.data[7], 1.0f);
        shadow_st(e.data, 2);
        glVertex3fv(e.data);
        // Tested after both edges are sent, so the end element still closes off the last stretch
        // of water.
        if (e.data[8] == CHAIN_END && open) {
          glEnd();
          open = false;
        }
      }
    }
  if (open) glEnd();
}

// The road block's drawing state between elements.
struct road_pass {
  int mode = 0;  // 0 nothing open, 1 a quad list, 2 a quad strip
  // Texture coordinate reached along the chain; it grows by data[7] with each piece drawn and
  // restarts at 0 after the chain's end.
  float reps = 0.0f;
  int bridge_tex_bound = 0;
  // The depth setting last sent through road_state; it starts at 1 to match the first call in
  // draw_roads and carries over from one kind to the next.
  int depth_testing = 1;
};

// One unit for the road image and one more for the shadow. GL allows no state change inside an
// open primitive, so the caller closes it first.
void road_state(int depth_on) { OGL_setstate(0, 1 + has_shadow, 2, 5, depth_on ? 8 : 9, 11); }

// A strip holds only the near edge of each piece, so the far edge of the last one is still owed:
// e, the element where that piece ends, supplies it at the current reps. Quads are already
// complete and need only glEnd. With nothing open this does nothing.
void close_primitive(road_pass& p, const vec_lin_struct& e) {
  if (p.mode == 2) {
    glTexCoord2f(1.0f, p.reps);
    glVertex3fv(e.data + 3);
    glTexCoord2f(0.0f, p.reps);
    glVertex3fv(e.data);
  }
  if (p.mode != 0) glEnd();
  p.mode = 0;
}

// Keeps an open primitive of the same mode, so consecutive pieces share one glBegin. It sends no
// far edge, which is why draw_roads calls close_primitive before a change of texture.
void begin(road_pass& p, int mode) {
  if (p.mode == mode) return;
  if (p.mode != 0) glEnd();
  glBegin(mode == 2 ? GL_QUAD_STRIP : GL_QUADS);
  p.mode = mode;
}

// Whether (x, z) lies strictly inside the piece from e to n.
bool on_piece(const vec_lin_struct& e, const vec_lin_struct& n, float x, float z) {
  // The corners are walked round the piece as left start, left end, right end, right start, and
  // the point must pass the test for each of the four edges. Changing the order would turn the
  // sides the tests look at.
  const float* a = e.data;
  const float* b = n.data;
  const float* c = n.data + 3;
  const float* d = e.data + 3;
  return inside_cw_reg(a[0], a[2], b[0], b[2], x, z, 0.0f) && inside_cw_reg(b[0], b[2], c[0], c[2], x, z, 0.0f) &&
         inside_cw_reg(c[0], c[2], d[0], d[2], x, z, 0.0f) && inside_cw_reg(d[0], d[2], a[0], a[2], x, z, 0.0f);
}

// Draws three quads: the deck with the middle half of the image's width, and two upright sides
// with the outer quarters. The caller adds data[7] to reps afterwards, so the next piece starts at
// this one's t2.
void bridge_piece(road_pass& p, const vec_lin_struct& e, const vec_lin_struct& n) {
  begin(p, 1);
  const float t1 = p.reps, t2 = p.reps + e.data[7];
  glNormal3fv(e.data + 9);
  glTexCoord2f(0.25f, t1);
  glVertex3fv(e.data);
  glTexCoord2f(0.25f, t2);
  glVertex3fv(n.data);
  glTexCoord2f(0.75f, t2);
  glVertex3fv(n.data + 3);
  glTexCoord2f(0.75f, t1);
  glVertex3fv(e.data + 3);
  float el[3] = {e.data[0], e.data[1], e.data[2]}, er[3] = {e.data[3], e.data[4], e.data[5]};
  float nl[3] = {n.data[0], n.data[1], n.data[2]}, nr[3] = {n.data[3], n.data[4], n.data[5]};
  // The lower edges lie straight under the deck's edges: a deck corner at y = 40 gives a side
  // reaching down to 37.
  float this_left[3] = {el[0], el[1] - BRIDGE_SIDE, el[2]}, this_rigt[3] = {er[0], er[1] - BRIDGE_SIDE, er[2]};
  float next_left[3] = {nl[0], nl[1] - BRIDGE_SIDE, nl[2]}, next_rigt[3] = {nr[0], nr[1] - BRIDGE_SIDE, nr[2]};
  OGL_3dquad_st(this_left, next_left, nl, el, 0.0f, t1, 0.25f, t2);
  OGL_3dquad_st(er, nr, next_rigt, this_rigt, 0.75f, t1, 1.0f, t2);
}

// Draws a piece from each element to the one after it. In data[8], zero or less means no piece
// starts here, up to 1 a plain piece and above 1 a bridge. Plain pieces go into strips, bridges
// into quads, and the primitive is closed wherever the texture or depth state has to change.
void draw_roads() {
  road_pass p;
  road_state(1);
  const int ci = flt[0].i, cj = flt[0].j;
  const float ax = (float)flt[0].dob_x, az = (float)flt[0].dob_z;
  for (int kind = 0; kind < 3; kind++) {
    const int drylan_tex = ROAD_TEX[kind][0], bridge_tex = ROAD_TEX[kind][1];
    OGL_bind(drylan_tex, 0);
    if (has_shadow) OGL_bind(ren.shadow_final_tex, 1);
    // The land image has just been bound, so the bridge flag must be cleared with it, or the first
    // bridge of this kind could be drawn with the wrong image.
    p.reps = 0.0f;
    p.bridge_tex_bound = 0;
    for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
      for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
        if (!visible(i, j)) continue;
        const int is_close = (i == ci && j == cj) ? 1 : 0;
        const std::vector<vec_lin_struct>& L =
            kind == 0 ? buc.at(i, j).vec_roads : kind == 1 ? buc.at(i, j).vec_trail : buc.at(i, j).vec_rails;
        const size_t size = L.size();
        for (size_t r = 0; r < size; r++) {
          const vec_lin_struct& e = L[r];
          // A piece needs its far end: an element with none ends its chain.
          if (e.data[8] <= 0.0f || r + 1 >= size) {
            // The last element of a list comes here too, so no primitive stays open into the next
            // cell, where the first element is not its far end.
            if (p.mode != 0) {
              close_primitive(p, e);
              p.reps = 0.0f;
            }
            continue;
          }
          const vec_lin_struct& n = L[r + 1];
          const bool bridge = e.data[8] > 1.0f;
          // The open strip has to end before the bind, since GL does not accept one between
          // glBegin and glEnd; e is both the old piece's end and the new one's start.
          if (bridge && !p.bridge_tex_bound) {
            close_primitive(p, e);
            OGL_bind(bridge_tex, 0);
            p.bridge_tex_bound = 1;
          } else if (!bridge && p.bridge_tex_bound) {
            close_primitive(p, e);
            OGL_bind(drylan_tex, 0);
            p.bridge_tex_bound = 0;
          }
          // The aircraft's own cell is drawn over the terrain.
          if (is_close == p.depth_testing) {
            close_primitive(p, e);
            p.depth_testing = is_close ? 0 : 1;
            road_state(p.depth_testing);
          }
          // Only the near edge is sent here; the far one comes from the next piece of the strip or
          // from close_primitive.
          if (!bridge) {
            begin(p, 2);
            glNormal3fv(e.data + 9);
            glTexCoord2f(1.0f, p.reps);
            shadow_st(e.data + 3, 1);
            glVertex3fv(e.data + 3);
            glTexCoord2f(0.0f, p.reps);
            shadow_st(e.data, 1);
            glVertex3fv(e.data);
          } else {
            bridge_piece(p, e, n);
          }
          p.reps += e.data[7];
          // Stands outside the bridge branch, so trails, rails and bridges count as pavement as
          // well as roads. Only the aircraft's own cell is tested, and surf_tex is left alone when
          // no piece holds the aircraft.
          if (is_close && !net.getting_terrain && on_piece(e, n, ax, az)) env.surf_tex = SURF_ROAD;
        }
      }
    if (p.mode != 0) glEnd();
    p.mode = 0;
  }
  // Ends the offset that draw_rivers set and left on for the roads, so the two must run in that
  // order.
  OGL_poly_offset(0);
}

// ---- power lines ----------------------------------------------------------------

// Where a tower's own frame (x across the line, y up, z along it) lies in
// the world: its foot and its heading's turn.
struct tower_frame {
  float x, y, z, c, s;
  // Turns the point about the vertical, then moves it to the foot: with a heading of 90 degrees (c
  // = 0, s = 1) an arm tip at x = 22 lands 22 m along world z.
  void put(const float* p) const { glVertex3f(x + p[0] * c - p[2] * s, y + p[1], z + p[0] * s + p[2] * c); }
  // Turned like a point but not moved, since a normal is only a direction.
  void normal(const float* n) const { glNormal3f(n[0] * c - n[2] * s, n[1], n[0] * s + n[2] * c); }
};

// One square bar from (xa, ya) to (xb, yb) of the tower's x-y plane, four
// side faces. The arm lies along x and keeps its faces square to y.
void tower_bar(const tower_frame& f, float xa, float ya, float xb, float yb, float t, bool arm) {
  // The square end sections, each 2t wide: a at the first end and b at the second. A leg's section
  // lies level, the arm's stands upright across x.
  float a[4][3], b[4][3];
  for (int side = 0; side < 2; side++) {
    const float x = side ? xb : xa, y = side ? yb : ya;
    float(*c)[3] = side ? b : a;
    if (!arm) {
      const float q[4][2] = {{x - t, t}, {x - t, -t}, {x + t, -t}, {x + t, t}};
      for (int k = 0; k < 4; k++) c[k][0] = q[k][0], c[k][1] = y, c[k][2] = q[k][1];
    } else {
      const float q[4][2] = {{y + t, t}, {y + t, -t}, {y - t, -t}, {y - t, t}};
      for (int k = 0; k < 4; k++) c[k][0] = x, c[k][1] = q[k][0], c[k][2] = q[k][1];
    }
  }
  static const float leg_n[4][3] = {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}};
  static const float arm_n[4][3] = {{0, 0, 1}, {0, 1, 0}, {0, 0, -1}, {0, -1, 0}};
  // Corner numbers of each face, the outer two taken from a and the inner two from b. Face 0 uses
  // corners 0 and 3, both at z = +t, which agrees with its normal (0, 0, 1); the normal tables
  // must keep this order.
  static const int face[4][4] = {{0, 0, 3, 3}, {1, 1, 0, 0}, {2, 2, 1, 1}, {3, 3, 2, 2}};
  for (int k = 0; k < 4; k++) {
    f.normal(arm ? arm_n[k] : leg_n[k]);
    glTexCoord2f(0.0f, 0.5f);
    f.put(a[face[k][0]]);
    glTexCoord2f(0.0f, 1.0f);
    f.put(b[face[k][1]]);
    glTexCoord2f(0.25f, 1.0f);
    f.put(b[face[k][2]]);
    glTexCoord2f(0.25f, 0.5f);
    f.put(a[face[k][3]]);
  }
}

// The tower's twenty faces, inside an open quad list.
void draw_tower(const tower_frame& f, float t) {
  // Two legs leaning in from 18 m to 8 m off the centre, the arm across their tops, then two
  // diagonals from each foot to the opposite top.
  tower_bar(f, -TW_W1, TW_D, -TW_W2, TW_H, t, false);
  tower_bar(f, TW_W1, TW_D, TW_W2, TW_H, t, false);
  tower_bar(f, -TW_W3, TW_H, TW_W3, TW_H, t, true);
  tower_bar(f, -TW_W1, TW_D, TW_W2, TW_H, t, false);
  tower_bar(f, TW_W1, TW_D, -TW_W2, TW_H, t, false);
}

// The four wires from a tower to the tower it links to, when that exists.
void draw_wires(const vec_lin_struct& e, float dis, float max_line) {
  const int li = (int)e.data[9], lj = (int)e.data[10], lr = (int)e.data[11];
  // The sign is tested on the float because the cast cuts towards zero: -0.5 would become cell 0
  // and pass. The cell is checked before its list is looked up.
  if (!(e.data[9] >= 0.0f && li < GRID_NI && lj >= 0 && lj < GRID_NJ && lr >= 0 &&
        lr < (int)buc.at(li, lj).vec_power.size()))
    return;
  const float x = e.data[0], y = e.data[1], z = e.data[2];
  const vec_lin_struct& k = buc.at(li, lj).vec_power[(size_t)lr];
  const float x_link = k.data[0], y_link = k.data[1], z_link = k.data[2];
  const float psi1 = e.data[6] * con.degtorad;
  float psi2 = k.data[6] * con.degtorad;
  if (std::fabs(psi2 - psi1) > con.pi / 2.0f) psi2 += con.pi;
  // The arm's direction in the world, the same turn as tower_frame::put gives to (22, 0, 0), so
  // the wires start on the drawn arm.
  const float uxt = TW_W3 * std::cos(psi1), uzt = TW_W3 * std::sin(psi1);
  const float uxl = TW_W3 * std::cos(psi2), uzl = TW_W3 * std::sin(psi2);
  // Fades with the square of the nearness: at half of max_line 0.5 squared times 0.3 leaves 0.075
  // of the current alpha, and beyond max_line nothing.
  const float dis_rat = fltlim(1.0f - dis / max_line, 0.0f, 1.0f);
  send_colour(0.0f, 0.0f, 0.0f, ren.current_alpha * dis_rat * dis_rat * 0.3f);
  for (float factor : {-1.0f, -0.7f, 0.7f, 1.0f}) {
    const float xa = x + factor * uxt, za = z + factor * uzt;
    const float xb = x_link + factor * uxl, zb = z_link + factor * uzl;
    glBegin(GL_LINE_STRIP);
    // The bound lies a little above 1 so that rounding in the repeated 0.05 steps does not drop
    // the last point at the far tower.
    for (float rat = 0.0f; rat < 1.01f; rat += 0.05f) {
      // Runs from -1 to 1, making the height a parabola: the full 60 m at both towers and 0.6 of
      // it, 36 m, halfway.
      const float sag = 2.0f * rat - 1.0f;
      glVertex3f(xa + (xb - xa) * rat, y + (y_link - y) * rat + TW_H * (0.4f * sag * sag + 0.6f),
                 za + (zb - za) * rat);
    }
    glEnd();
  }
}

// The towers of the cells within 8 nm, fading and thickening with distance,
// all in one quad list; then the wires of those within the 2 nm square.
void draw_power_lines() {
  OGL_setstate(0, 1, 2, 5, 8, 10);
  OGL_bind(TEX_TOWER, 0);
  const float max_twr = 8.0f * con.nmtomtrs, max_line = 2.0f * con.nmtomtrs;
  const float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  float u, v, w;
  find_local_y(vx - max_twr, vz + max_twr, &u, &v, &w, &i1, &j1, 0);
  find_local_y(vx + max_twr, vz - max_twr, &u, &v, &w, &i2, &j2, 0);
  const float x_lo = vx - max_line, x_hi = vx + max_line, z_lo = vz - max_line, z_hi = vz + max_line;
  const float mr = r_manual_lighting, mg = g_manual_lighting, mb = b_manual_lighting;
  // The 8 nm window is cut to the plot window, so no cell outside either is visited.
  const int ia = intmax2(i1, ren.i1_plot), ib = intmin2(i2, ren.i2_plot);
  const int ja = intmax2(j1, ren.j1_plot), jb = intmin2(j2, ren.j2_plot);
  bool open = false;
  for (int i = ia; i <= ib; i++)
    for (int j = ja; j <= jb; j++) {
      if (!visible(i, j)) continue;
      for (const vec_lin_struct& e : buc.at(i, j).vec_power) {
        const float dis = std::hypot(e.data[0] - vx, e.data[2] - vz);
        const float disrat = fltlim(1.0f - dis / max_twr, 0.0f, 1.0f);
        if (!open) {
          glBegin(GL_QUADS);
          open = true;
        }
        send_colour(mr, mg, mb, disrat * disrat * ren.current_alpha);
        const float psi = e.data[6] * con.degtorad;
        const tower_frame f{e.data[0], e.data[1], e.data[2], std::cos(psi), std::sin(psi)};
        // Half-thickness of the bars: 0.5 m close by, 2.375 m at 4 nm and 3 m at the 8 nm limit,
        // so distant towers do not thin away as they fade.
        draw_tower(f, (1.0f - disrat * disrat) * 2.5f + 0.5f);
      }
    }
  if (open) glEnd();
  // A second walk, because each wire opens its own line strip and GL cannot nest that in the
  // towers' quad list.
  for (int i = ia; i <= ib; i++)
    for (int j = ja; j <= jb; j++) {
      if (!visible(i, j)) continue;
      for (const vec_lin_struct& e : buc.at(i, j).vec_power) {
        const float x = e.data[0], z = e.data[2];
        if (e.data[8] > 0.0f && x_lo < x && x < x_hi && z_lo < z && z < z_hi)
          draw_wires(e, std::hypot(x - vx, z - vz), max_line);
      }
    }
}

}  // namespace

// ---- highway cars ----------------------------------------------------------------

namespace {

// A piece starts at r and ends at r + 1, and r does not end a chain.
bool piece_ok(const std::vector<vec_lin_struct>& L, int r) {
  return r >= 0 && r + 1 < (int)L.size() && L[(size_t)r].data[8] > 0.0f;
}

}  // namespace

bool settle_highway_car(vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& L) {
  if (!std::isfinite(car.s)) car.s = 0.5f;
  // Two tries cover both directions. A car on the end element 5 of a list of six, heading
  // forwards, finds no piece 6, turns, and on the second try moves back to piece 4 at s = 1.
  for (int tries = 0; tries < 2; tries++) {
    if (piece_ok(L, car.r)) return true;
    const bool fwd = car.dir > 0.0f;
    if (piece_ok(L, fwd ? car.r + 1 : car.r - 1)) {
      car.r += fwd ? 1 : -1;
      // The car enters the new piece at the end it comes from: its start when going forwards, its
      // far end when going back.
      car.s = fwd ? 0.0f : 1.0f;
    } else {
      car.dir = -car.dir;
    }
  }
  // The second try may have just moved the car, so the result is checked once more. With no piece
  // found it has been turned twice and keeps its direction.
  return piece_ok(L, car.r);
}

void step_highway_car(vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& L, float car_v) {
  // Indexes without a check, so settle_highway_car must have returned true for this car and list
  // first.
  const float span = L[(size_t)car.r].data[7];
  // A piece without length is left at once, as an overshoot.
  car.s += span > 0.0f ? car_v * 0.01389f * car.dir / span : (car.dir > 0.0f ? 2.0f : -1.0f);
  if (car.s > 1.0f) {
    const int n = car.r + 1;
    // The next piece must have a far end of its own, the same rule as piece_ok; otherwise the car
    // turns on the spot and r stays valid.
    if (n + 1 >= (int)L.size() || L[(size_t)n].data[8] <= 0.0f) {
      car.dir = -car.dir;
      car.s = 1.0f;
    } else {
      car.r = n;
      car.s = 0.0f;
    }
  } else if (car.s < 0.0f) {
    const int p = car.r - 1;
    // No check of a far end is needed here, as the far end of piece p is the current piece's
    // element.
    if (p < 0 || L[(size_t)p].data[8] <= 0.0f) {
      car.dir = -car.dir;
      car.s = 0.0f;
    } else {
      car.r = p;
      car.s = 1.0f;
    }
  }
}

void highway_car_place(const vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& L, float* xyzpsi) {
  const vec_lin_struct& a = L[(size_t)car.r];
  const vec_lin_struct& b = L[(size_t)car.r + 1];
  const float hdg = a.data[6];
  float psi, dx;
  // The sign of dir gives the direction and its size the lane: cars at 1 or more run nearer the
  // middle (11.7 and 24.3 m from the left edge) than slower ones (8.5 and 27.5 m).
  if (car.dir <= -1.0f)
    psi = hdg + 180.0f, dx = 11.7f;
  else if (car.dir < 0.0f)
    psi = hdg + 180.0f, dx = 8.5f;
  else if (car.dir < 1.0f)
    psi = hdg, dx = 27.5f;
  else
    psi = hdg, dx = 24.3f;
  // Brings the heading to a table index from 0 to 359: -30.7 is cut to -30 and becomes 330. The
  // road's heading is used, not the car's, so dx is measured from the same edge in both
  // directions.
  int h = std::isfinite(hdg) ? (int)hdg % 360 : 0;
  if (h < 0) h += 360;
  const float s = car.s;
  xyzpsi[0] = a.data[0] + (b.data[0] - a.data[0]) * s + dx * lookup_cos[h];
  xyzpsi[1] = a.data[1] + (b.data[1] - a.data[1]) * s;
  xyzpsi[2] = a.data[2] + (b.data[2] - a.data[2]) * s + dx * lookup_sin[h];
  xyzpsi[3] = psi;
}

void move_highway_cars() {
  // 65 statute miles an hour as metres in one flight-model period; a period of 0.02 s gives about
  // 0.58 m.
  const float car_v = 65.0f * con.sm_to_nm * con.nmtomtrs / 3600.0f * mnw.prd_FM;
  // Cars move once per frame, however many renders draw it.
  const bool advance = frame_render_index == 0;
  for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
    for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
      if (!visible(i, j)) continue;
      if (buc.at(i, j).vec_hwy_car.empty()) continue;
      const std::vector<vec_lin_struct>& L = buc[i][j].vec_roads;
      std::vector<vec_hwy_car_struct>& cars = buc[i][j].vec_hwy_car;
      for (size_t c = 0; c < cars.size(); c++) {
        vec_hwy_car_struct& car = cars[c];
        // Must come first: placing and stepping both index the list by car.r without a check.
        if (!settle_highway_car(car, L)) continue;
        float p[4];
        highway_car_place(car, L, p);
        // The model follows from the car's position in its cell's list, so reordering the list
        // would change what the cars look like.
        list_vehicle(vehicle_model_of((int)c), p[0], p[1], p[2], p[3], 1, 0, 1);
        if (advance) step_highway_car(car, L, car_v);
      }
    }
}

void plot_vectors1() {
  has_shadow = ren.shadow_final_tex > 0 ? 1 : 0;
  // With drawvectors off, hook 6 is not called at all; when it returns false only the rivers and
  // roads are skipped. Hook 7 is called in either case and its result is not used.
  if (set.drawvectors && AVPDoDrawingHook(6)) {
    draw_rivers();
    draw_roads();
  }
  AVPDoDrawingHook(7);
  if (set.drawvectors) draw_power_lines();
  if (set.drawvectors && set.drawcars) move_highway_cars();
}

void plot_vectors2() {
  if (!set.drawtlines) return;
  OGL_setstate(0, 1, 2, 5, 9, 11);
  OGL_poly_offset(3);
  OGL_bind(TEX_TAXILINE, 0);
  send_colour(r_manual_lighting, g_manual_lighting, b_manual_lighting, 0.4f * ren.current_alpha);
  glNormal3f(0.0f, 1.0f, 0.0f);
  const float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  float u, v, w;
  // The corner with the least x and greatest z gives the low cell indices, the opposite corner the
  // high ones.
  find_local_y(vx - 4000.0f, vz + 4000.0f, &u, &v, &w, &i1, &j1, 0);
  find_local_y(vx + 4000.0f, vz - 4000.0f, &u, &v, &w, &i2, &j2, 0);
  float reps = 0.0f;
  glBegin(GL_QUAD_STRIP);
  bool in_strip = true;
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++) {
      if (!visible(i, j)) continue;
      for (const vec_lin_struct& e : buc.at(i, j).vec_taxis) {
        if (!in_strip) {
          glBegin(GL_QUAD_STRIP);
          in_strip = true;
        }
        glTexCoord2f(0.0f, reps);
        glVertex3fv(e.data + 3);
        glTexCoord2f(1.0f, reps);
        glVertex3fv(e.data);
        reps += e.data[7];
        // The end element's edge has been sent already, so the last stretch is complete; the next
        // strip is opened only when another element turns up.
        if (e.data[8] == CHAIN_END) {
          glEnd();
          in_strip = false;
        }
      }
    }
  if (in_strip) glEnd();
  OGL_poly_offset(0);
}
