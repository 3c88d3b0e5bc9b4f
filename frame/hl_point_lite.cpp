// The point-light batch.
#include "frame/hl_point_lite.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// The batch keeps what it is given and draws it in as few runs as it can:
// plain points grouped by their size (a size change ends a run of points),
// and in an untilted frame the ground glows in one run of quads, then the
// sprites in another (a glow needs its own depth state). Every group keeps
// the order its lights came in.
struct vertex {
  float s, t;
  float xyz[3];
};
struct light {
  float rgba[4];
  float xyz[3];
};
struct point_group {
  float size;
  std::vector<light> lights;
};
std::vector<point_group> point_groups;  // the groups in use come first
size_t groups_used = 0;
struct quad {
  float rgba[4];
  vertex v[4];
};
std::vector<quad> glows, sprites;

void add_point(float size, const float rgba[4], float x, float y, float z) {
  size_t g = 0;
  while (g < groups_used && point_groups[g].size != size) g++;
  if (g == groups_used) {
    if (groups_used == point_groups.size()) point_groups.emplace_back();
    point_groups[g].size = size;
    point_groups[g].lights.clear();
    groups_used++;
  }
  light l;
  std::memcpy(l.rgba, rgba, sizeof l.rgba);
  l.xyz[0] = x, l.xyz[1] = y, l.xyz[2] = z;
  point_groups[g].lights.push_back(l);
}

void draw_points() {
  for (size_t g = 0; g < groups_used; g++) {
    glPointSize(point_groups[g].size);
    glBegin(GL_POINTS);
    for (const light& l : point_groups[g].lights) {
      glColor4f(l.rgba[0], l.rgba[1], l.rgba[2], l.rgba[3]);
      glVertex3fv(l.xyz);
    }
    glEnd();
  }
  if (groups_used > 0) glPointSize(1.0f);
  groups_used = 0;
}

void draw_quads(const std::vector<quad>& qs) {
  glBegin(GL_QUADS);
  for (const quad& q : qs) {
    glColor4f(q.rgba[0], q.rgba[1], q.rgba[2], q.rgba[3]);
    for (const vertex& v : q.v) {
      glTexCoord2f(v.s, v.t);
      glVertex3fv(v.xyz);
    }
  }
  glEnd();
}

// The glows and sprites waiting, drawn in the frame they were given in.
void draw_sprites() {
  if (!glows.empty()) {
    // the glow lies on the ground whatever is drawn over it
    OGL_setstate(0, 1, 3, 5, 9, 11);
    draw_quads(glows);
    OGL_setstate(0, 1, 3, 5, 8, 11);
  }
  if (!sprites.empty()) draw_quads(sprites);
  glows.clear();
  sprites.clear();
}

void glow_quad(float x, float y, float z, vertex v[4]) {
  const vertex q[4] = {{0.25f, 0.0f, {x - 2.0f, y - 1.0f, z - 2.0f}},
                       {0.25f, 0.5f, {x - 2.0f, y - 1.0f, z + 2.0f}},
                       {0.5f, 0.5f, {x + 2.0f, y - 1.0f, z + 2.0f}},
                       {0.5f, 0.0f, {x + 2.0f, y - 1.0f, z - 2.0f}}};
  std::memcpy(v, q, sizeof q);
}

// The atlas cell of a light's sprite, corners in the order the quad takes them.
const float (*sprite_cell(int lit_type))[2] {
  static const float kRegular[4][2] = {{0.0f, 0.0f}, {0.0f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.0f}};
  static const float kBright[4][2] = {{0.25f, 0.5f}, {0.25f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}};
  return lit_type == LITE_BRIGHT ? kBright : kRegular;
}

void emit_glow_quad(float x, float y, float z) {
  vertex v[4];
  glow_quad(x, y, z, v);
  for (const vertex& e : v) {
    glTexCoord2f(e.s, e.t);
    glVertex3fv(e.xyz);
  }
}

}  // namespace

void util_point_lite_init(int textured) {
  ren.tex_lites = textured ? 1 : 0;
  if (ren.tex_lites) {
    OGL_setstate(0, 1, 3, 5, 8, 11);
    OGL_bind(225, 0);
    // lights given in the world, their distance measured from the viewer
    util_point_lite_setref(0, 0, 0, 0, 0, 0);
  } else {
    OGL_setstate(0, 0, 3, 5, 8, 11);
  }
  groups_used = 0;
  glows.clear();
  sprites.clear();
  ren.size_prv = -999.0f;
  // a zoom of 0 or below has no sprite size: such lights show nothing
  ren.size_mult = ren.zoom_act > 0.0f ? 0.02f / ren.zoom_act : 0.0f;
}

void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi) {
  if (!ren.tex_lites) return;
  draw_sprites();
  ren.x_matrix = x - ren.view_xyz[0];
  ren.y_matrix = y - ren.view_xyz[1];
  ren.z_matrix = z - ren.view_xyz[2];
  ren.the_matrix = the;
  ren.psi_matrix = psi;
  ren.phi_matrix = phi;
  ren.matrix_is_tilted = (the != 0.0f || psi != 0.0f || phi != 0.0f) ? 1 : 0;
}

void util_point_lite_draw(float x, float y, float z, float r, float g, float b, float a, float size,
                          int i1, int i2, int lit_type) {
  if (i1 >= 0 && flt_seedrand(0.0f, 1.0f, i1) > ren.lite_rat_on) return;
  const float alpha = i2 >= 0 ? a * flt_seedrand(0.35f, 1.0f, i2) : a;
  float rgba[4];
  OGL_final_rgba(r, g, b, alpha, rgba);
  if (!ren.tex_lites) {
    add_point(size, rgba, x, y, z);
    return;
  }
  // the distance is measured in the world, from the reference frame's
  // origin: in a tilted frame this is the frame's own distance, near enough
  // for the light's size
  const float dx = x + ren.x_matrix, dy = y + ren.y_matrix, dz = z + ren.z_matrix;
  const float dis_sqr = dx * dx + dy * dy + dz * dz;
  if (!(ren.size_mult > 0.0f)) return;
  const float h = std::pow(dis_sqr, 0.35f) * ren.size_mult * size;
  const bool glow = lit_type == LITE_GLOW && dis_sqr < 150000.0f;
  if (!ren.matrix_is_tilted) {
    if (glow) {
      glows.emplace_back();
      std::memcpy(glows.back().rgba, rgba, sizeof rgba);
      glow_quad(x, y, z, glows.back().v);
    }
    // the square faces the camera: its sides along the view's right and up
    const float sp = ren.sin_final_psi, cp = ren.cos_final_psi;
    const float st = ren.sin_final_the, ct = ren.cos_final_the;
    const float R[3] = {cp * h, 0.0f, sp * h}, U[3] = {-st * sp * h, ct * h, st * cp * h};
    const float c[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float(*st_c)[2] = sprite_cell(lit_type);
    sprites.emplace_back();
    quad& q = sprites.back();
    std::memcpy(q.rgba, rgba, sizeof rgba);
    for (int k = 0; k < 4; k++)
      q.v[k] = {st_c[k][0], st_c[k][1],
                {x + c[k][0] * R[0] + c[k][1] * U[0], y + c[k][1] * U[1], z + c[k][0] * R[2] + c[k][1] * U[2]}};
    return;
  }
  draw_sprites();
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(ren.phi_matrix, 0, 0, 1);
  glRotatef(ren.the_matrix, -1, 0, 0);
  glRotatef(ren.psi_matrix, 0, 1, 0);
  if (glow) {
    OGL_setstate(0, 1, 3, 5, 9, 11);
    OGL_setcolorRGBA(r, g, b, alpha, 1);
    glBegin(GL_QUADS);
    emit_glow_quad(0.0f, 0.0f, 0.0f);
    glEnd();
    OGL_setstate(0, 1, 3, 5, 8, 11);
  }
  OGL_setcolorRGBA(r, g, b, alpha, 1);
  glRotatef(-ren.final_psi, 0, 1, 0);
  glRotatef(-ren.final_the, -1, 0, 0);
  const float(*cell)[2] = sprite_cell(lit_type);
  const float corner[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; k++) {
    glTexCoord2f(cell[k][0], cell[k][1]);
    glVertex3f(corner[k][0], corner[k][1], 0.0f);
  }
  glEnd();
  glPopMatrix();
}

void util_point_lite_close() {
  draw_sprites();
  draw_points();
}
