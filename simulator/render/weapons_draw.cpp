// What the weapons do, drawn in the world: laser beams, bullets and rockets
// in flight as small sprites, and the dark marks where the user's weapons
// ended, with their smoke.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/puffs.h"
#include "simulator/render/scenery.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// One quad: its corners and their texture coordinates.
void quad(const float (&st)[4][2], const float (&xyz)[4][3]) {
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; k++) {
    OGL_multi_st(st[k][0], st[k][1]);
    glVertex3f(xyz[k][0], xyz[k][1], xyz[k][2]);
  }
  glEnd();
}

}  // namespace

void plot_weapons() {
  for (int p = 0; p < intlim(AVPGetNumberPlanesToHandle(set.numacf, 0), 0, ACF_COUNT); p++) {
    const flt_struct& f = flt[p];
    for (int en = 0; en < 24; en++) {
      const wpn_struct& w = veh[p].wpn[en];
      if (w.type != 1 && w.type != 2) continue;  // lasers: never free flyers, always carried
      // Along the aircraft's heading and pitch, however the laser is hung.
      OGL_setstate(0, 0, 3, 5, 8, 9);
      OGL_setcolorINDEX(53, 0.5f);
      const float R = w.las_range;
      glBegin(GL_LINES);
      OGL_3dline(w.x, w.y, w.z, w.x + f.sin_psi * f.cos_the * R, w.y + f.sin_the * R,
                 w.z - f.cos_psi * f.cos_the * R);
      glEnd();
    }
  }

  OGL_setstate(0, 1, 3, 5, 8, 9);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(225, 0);
  for (const vec_bro_struct& b : vec_bro) {
    if (b.type == 0) continue;
    glPushMatrix();
    glTranslatef(b.x, b.y, b.z);
    glRotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
    glRotatef(-ren.final_the, -1.0f, 0.0f, 0.0f);
    quad({{0.0f, 0.0f}, {0.0f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.0f}},
         {{-1.5f, -1.5f, 0.0f}, {-1.5f, 1.5f, 0.0f}, {1.5f, 1.5f, 0.0f}, {1.5f, -1.5f, 0.0f}});
    glPopMatrix();
  }
}

void plot_explosions() {
  const auto blasting = [](const wpn_struct& w) { return w.type != 0 && w.action_mode == 2; };
  // Every pass binds the image; it is read only for a blast to draw.
  if (std::any_of(veh[0].wpn, veh[0].wpn + 24, blasting)) need_texture(222);
  OGL_setstate(0, 1, 2, 5, 9, 9);
  OGL_poly_offset(3);
  OGL_bind(222, 0);
  OGL_setcolorRGBA(0.0f, 0.0f, 0.0f, 1.0f, 0);
  glNormal3f(0.0f, 1.0f, 0.0f);
  for (int en = 0; en < 24; en++) {
    const wpn_struct& w = veh[0].wpn[en];
    if (!blasting(w)) continue;
    const float s = w.fuel_warhead_mass_max > 0.0f ? std::pow(w.fuel_warhead_mass_max, 0.33f) : 0.0f;
    glPushMatrix();
    glTranslatef(w.x, w.y, w.z);
    quad({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}},
         {{-s, 0.0f, s}, {-s, 0.0f, -s}, {s, 0.0f, -s}, {s, 0.0f, s}});
    glPopMatrix();
    if (mnw.puff1) spawn_puff(w.x, w.y, w.z, 0.0f, 30.0f, 0.0f, 0.4f * s, 14, 1.5f);
  }
  OGL_poly_offset(0);
}
