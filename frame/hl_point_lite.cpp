// The point-light batch.
#include "frame/hl_point_lite.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

bool point_run_open = false;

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
  glPushMatrix();
  glTranslatef(x, y, z);
  if (ren.matrix_is_tilted) {
    glRotatef(ren.phi_matrix, 0, 0, 1);
    glRotatef(ren.the_matrix, -1, 0, 0);
    glRotatef(ren.psi_matrix, 0, 1, 0);
  }
  if (lit_type == LITE_GLOW && dis_sqr < 150000.0f) {
    // the glow lies on the ground whatever is drawn over it
    OGL_setstate(0, 1, 3, 5, 9, 11);
    OGL_setcolorRGBA(r, g, b, alpha, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0.25f, 0.0f);
    glVertex3f(-2.0f, -1.0f, -2.0f);
    glTexCoord2f(0.25f, 0.5f);
    glVertex3f(-2.0f, -1.0f, 2.0f);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3f(2.0f, -1.0f, 2.0f);
    glTexCoord2f(0.5f, 0.0f);
    glVertex3f(2.0f, -1.0f, -2.0f);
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
  if (point_run_open) {
    glEnd();
    point_run_open = false;
    glPointSize(1.0f);
  }
}
