// The point-light batch.
#include "frame/hl_point_lite.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// An open run of points (plain lights) or of quads (sprites of lights in an
// untilted frame, whose corners are worked out here rather than by turning
// the matrix light by light).
bool point_run_open = false;
bool quad_run_open = false;

void open_quads() {
  if (!quad_run_open) glBegin(GL_QUADS);
  quad_run_open = true;
}
void close_quads() {
  if (quad_run_open) glEnd();
  quad_run_open = false;
}

void glow_quad(float x, float y, float z) {
  glTexCoord2f(0.25f, 0.0f);
  glVertex3f(x - 2.0f, y - 1.0f, z - 2.0f);
  glTexCoord2f(0.25f, 0.5f);
  glVertex3f(x - 2.0f, y - 1.0f, z + 2.0f);
  glTexCoord2f(0.5f, 0.5f);
  glVertex3f(x + 2.0f, y - 1.0f, z + 2.0f);
  glTexCoord2f(0.5f, 0.0f);
  glVertex3f(x + 2.0f, y - 1.0f, z - 2.0f);
}

}  // namespace

void util_point_lite_init(int textured) {
  ren.tex_lites = textured ? 1 : 0;
  if (ren.tex_lites) {
    OGL_setstate(0, 1, 3, 5, 8, 11);
    OGL_bind(225, 0);
    util_point_lite_setref(ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2], 0, 0, 0);
  } else {
    OGL_setstate(0, 0, 3, 5, 8, 11);
    glBegin(GL_POINTS);
    point_run_open = true;
  }
  ren.size_prv = -999.0f;
  ren.size_mult = 0.02f / (ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f);
}

void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi) {
  if (!ren.tex_lites) return;
  close_quads();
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
  if (!ren.tex_lites) {
    OGL_setcolorRGBA(r, g, b, alpha, 1);
    if (size != ren.size_prv) {
      if (point_run_open) glEnd();
      glPointSize(size);
      glBegin(GL_POINTS);
      point_run_open = true;
      ren.size_prv = size;
    }
    glVertex3f(x, y, z);
    return;
  }
  // the distance is measured in the world, from the reference frame's
  // origin: in a tilted frame this is the frame's own distance, near enough
  // for the light's size
  const float dx = x + ren.x_matrix, dy = y + ren.y_matrix, dz = z + ren.z_matrix;
  const float dis_sqr = dx * dx + dy * dy + dz * dz;
  const float h = std::pow(dis_sqr, 0.35f) * ren.size_mult * size;
  const bool glow = lit_type == LITE_GLOW && dis_sqr < 150000.0f;
  if (!ren.matrix_is_tilted) {
    if (glow) {
      // the glow lies on the ground whatever is drawn over it
      close_quads();
      OGL_setstate(0, 1, 3, 5, 9, 11);
      OGL_setcolorRGBA(r, g, b, alpha, 1);
      glBegin(GL_QUADS);
      glow_quad(x, y, z);
      glEnd();
      OGL_setstate(0, 1, 3, 5, 8, 11);
    }
    OGL_setcolorRGBA(r, g, b, alpha, 1);
    open_quads();
    // the square faces the camera: its sides along the view's right and up
    const float sp = ren.sin_final_psi, cp = ren.cos_final_psi;
    const float st = ren.sin_final_the, ct = ren.cos_final_the;
    const float R[3] = {cp * h, 0.0f, sp * h}, U[3] = {-st * sp * h, ct * h, st * cp * h};
    const float c[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float st_c[4][2] = {{0.0f, 0.0f}, {0.0f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.0f}};
    for (int k = 0; k < 4; k++) {
      glTexCoord2f(st_c[k][0], st_c[k][1]);
      glVertex3f(x + c[k][0] * R[0] + c[k][1] * U[0], y + c[k][1] * U[1], z + c[k][0] * R[2] + c[k][1] * U[2]);
    }
    return;
  }
  close_quads();
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(ren.phi_matrix, 0, 0, 1);
  glRotatef(ren.the_matrix, -1, 0, 0);
  glRotatef(ren.psi_matrix, 0, 1, 0);
  if (glow) {
    OGL_setstate(0, 1, 3, 5, 9, 11);
    OGL_setcolorRGBA(r, g, b, alpha, 1);
    glBegin(GL_QUADS);
    glow_quad(0.0f, 0.0f, 0.0f);
    glEnd();
    OGL_setstate(0, 1, 3, 5, 8, 11);
  }
  OGL_setcolorRGBA(r, g, b, alpha, 1);
  glRotatef(-ren.final_psi, 0, 1, 0);
  glRotatef(-ren.final_the, -1, 0, 0);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(-h, -h, 0.0f);
  glTexCoord2f(0.0f, 0.5f);
  glVertex3f(-h, h, 0.0f);
  glTexCoord2f(0.25f, 0.5f);
  glVertex3f(h, h, 0.0f);
  glTexCoord2f(0.25f, 0.0f);
  glVertex3f(h, -h, 0.0f);
  glEnd();
  glPopMatrix();
}

void util_point_lite_close() {
  close_quads();
  if (point_run_open) {
    glEnd();
    point_run_open = false;
    glPointSize(1.0f);
  }
}
