// One weapon drawn where it is: its body from the weapon file's rings, its
// fins from the fin table, in its own bitmap; a released weapon with a drag
// chute trails it open (the simulator only).
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/render/scenery.h"

namespace {

// The fin columns of pair i in the weapon's bitmap, leading and trailing edge.
constexpr float kFinLE = 0.5137f, kFinTE = 0.5898f;

void corner(float s, float t, float x, float z) {
  OGL_multi_st(s, t);
  glVertex3f(x, 0.0f, z);
}

}  // namespace

// Indexes outside the tables return before any GL call. Body and fins are given in the weapon's
// own axes, and the matrix puts them in the world.
void plot_weapon(int p, int en) {
  if (p < 0 || p >= ACF_COUNT || en < 0 || en > 24) return;
  const veh_struct& v = veh[p];
  const wpn_struct& w = v.wpn[en];
  const acf_geo_struct& g = geo[p];
  if (num_texes > 0) OGL_bind(7701 + 24 * p + en, 0);
  glPushMatrix();
  glTranslatef(w.x, w.y, w.z);
  // GL applies the last rotation to the vertices first, so roll acts before pitch and pitch before
  // heading; another order would tilt the weapon about the wrong axes.
  glRotatef(-w.psi_wrl, 0.0f, 1.0f, 0.0f);
  glRotatef(-w.the_wrl, -1.0f, 0.0f, 0.0f);
  glRotatef(-w.phi_wrl, 0.0f, 0.0f, 1.0f);

  // Twelve rings of 18 points make 11 strips; taking ring s + 1 before ring s sets the winding of
  // the triangles.
  for (int s = 0; s < 11; s++) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int r = 0; r < 18; r++)
      for (int k : {s + 1, s}) {
        glNormal3fv(g.wpn_n_xyz[en][k][r]);
        OGL_multi_stv(g.wpn_st[en][k][r]);
        glVertex3f(v.body_X[en][k][r], v.body_Y[en][k][r], v.body_Z[en][k][r]);
      }
    glEnd();
  }

  for (int i = 0; i < 4; i++) {
    // A fin needs more than 1 cm of half span and one chord over 1 cm, so a pointed fin with a
    // zero tip chord is still drawn.
    if (!(w.mis_fin_semilen[i] > 0.01f && (w.mis_fin_cr[i] > 0.01f || w.mis_fin_ct[i] > 0.01f))) continue;
    const float s_os = (float)i * 42.0f / 512.0f, le = s_os + kFinLE, te = s_os + kFinTE;
    const float sweep = w.mis_fin_sweep[i] * con.degtorad;
    // The fin's z is its quarter chord point: a root chord of 0.4 at z = 1.0 runs from 0.9 to 1.3.
    const float z_le_r = w.mis_fin_z[i] - 0.25f * w.mis_fin_cr[i], z_te_r = w.mis_fin_z[i] + 0.75f * w.mis_fin_cr[i];
    // Half span is measured along the swept quarter chord line, so 1 m swept 30 degrees ends 0.5 m
    // aft and 0.866 m out.
    const float z_tip = std::sin(sweep) * w.mis_fin_semilen[i] + w.mis_fin_z[i];
    const float z_le_t = z_tip - 0.25f * w.mis_fin_ct[i], z_te_t = z_tip + 0.75f * w.mis_fin_ct[i];
    const float x_t = std::cos(sweep) * w.mis_fin_semilen[i];

    glRotatef(-w.mis_fin_dihed[i][0], 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    corner(te, 0.0f, -x_t, z_te_t);
    corner(le, 0.0f, -x_t, z_le_t);
    corner(le, 0.5f, 0.0f, z_le_r);
    corner(te, 0.5f, 0.0f, z_te_r);
    // The same quad in reverse order gives the other side, with its own half of the bitmap's
    // height.
    glNormal3f(0.0f, -1.0f, 0.0f);
    corner(le, 1.0f, -x_t, z_le_t);
    corner(te, 1.0f, -x_t, z_te_t);
    corner(te, 0.5f, 0.0f, z_te_r);
    corner(le, 0.5f, 0.0f, z_le_r);
    glEnd();
    // Undoes the dihedral, since the opposite fin starts from the weapon's own axes.
    glRotatef(w.mis_fin_dihed[i][0], 0.0f, 0.0f, 1.0f);

    glRotatef(w.mis_fin_dihed[i][1], 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    corner(te, 0.5f, 0.0f, z_te_r);
    corner(le, 0.5f, 0.0f, z_le_r);
    corner(le, 1.0f, x_t, z_le_t);
    corner(te, 1.0f, x_t, z_te_t);
    glNormal3f(0.0f, -1.0f, 0.0f);
    corner(le, 0.5f, 0.0f, z_le_r);
    corner(te, 0.5f, 0.0f, z_te_r);
    corner(te, 0.0f, x_t, z_te_t);
    corner(le, 0.0f, x_t, z_le_t);
    glEnd();
    glRotatef(-w.mis_fin_dihed[i][1], 0.0f, 0.0f, 1.0f);
  }
  glPopMatrix();

#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  // Entry 24 and a type of zero count as released; otherwise both free_flyer and action_mode must
  // be set.
  const bool unreleased = en <= 23 && w.type != 0 && !(w.free_flyer != 0 && w.action_mode != 0);
  if (!unreleased && w.mis_drag_chute_S > 0.0f) {
    float xyz[3] = {w.x, w.y, w.z};
    float vec[3] = {w.chute_vector_wrl[0], w.chute_vector_wrl[1], w.chute_vector_wrl[2]};
    plot_chute(xyz, vec, w.mis_drag_chute_S, 1.0f);
  }
#endif
}
