// Exhaust flames and the flight model's force and velocity arrows.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/render/acf_draw.h"

float nozzle_radius(float area) { return area > 0.0f ? std::sqrt(area / con.pi) : 0.0f; }

// Draws two strips, a flat disc closing the nozzle and a tube narrowing aft of it. Culling is off
// meanwhile, so the inside of the tube shows too.
void draw_flame(int tex, int p, int en, float x, float y, float z, float vert, float side, float proprot,
                float len, float rad, float brt) {
  OGL_bind(tex, 0);
  OGL_setstate(0, 1, 3, 5, 8, 11);
  // Flicker between 0.8 and 1.2, drawn anew for each flame: a brightness of 0.9 varies from 0.72
  // to 1.08, and the clamp holds the top at 1.
  const float f = 0.8f + 0.4f * (float)HL_rand() / (float)HL_RAND_MAX;
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, fltlim(brt * f, 0.0f, 1.0f), 1);
  glDisable(GL_CULL_FACE);
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(-vert, -1, 0, 0);
  glRotatef(-side, 0, 1, 0);
  // The range test comes first because the take-off rocket passes -1, which must not index
  // engn_type.
  if (en >= 0 && en < 8 && veh[p].engn_type[en] == 7) {
    // at the tip of the blade at angle proprot, turned with its coning and pitch
    const flt_struct& fl = flt[p];
    glRotatef(proprot, 0, 0, 1);
    glRotatef(fl.POINT_cone_rad[en] * con.radtodeg, 0, 1, 0);
    // These turns repeat those of draw_blades in the same order; if they differ, the flame leaves
    // the blade tip.
    glRotatef((fl.POINT_pitch_deg_use[en] - 90.0f) * veh[p].prop_dir[en], 1, 0, 0);
    glTranslatef(get_el_base_loc(p, en, (float)veh[p].els[en], 'X'), 0.0f, 0.0f);
  }
  // t runs round the circumference once up and once down, so the image
  // meets itself where the strip closes
  auto t_of = [](int a) { return a <= 180 ? (float)a / 180.0f : 2.0f - (float)a / 180.0f; };
  glBegin(GL_QUAD_STRIP);
  for (int a = 0; a <= 360; a += 30) {
    glTexCoord2f(0.1f, t_of(a));
    glVertex3f(rad * lookup_sin[a], rad * lookup_cos[a], 0.0f);
    glTexCoord2f(0.0f, t_of(a));
    glVertex3f(0.0f, 0.0f, 0.0f);
  }
  glEnd();
  glBegin(GL_QUAD_STRIP);
  for (int a = 0; a <= 360; a += 30) {
    // Each column gets its own length within 2 percent, so a 7.5 m flame ends raggedly between
    // 7.35 and 7.65 m.
    const float g = 0.98f + 0.04f * (float)HL_rand() / (float)HL_RAND_MAX;
    glTexCoord2f(0.1f, t_of(a));
    glVertex3f(rad * lookup_sin[a], rad * lookup_cos[a], 0.1f);
    glTexCoord2f(1.0f, t_of(a));
    glVertex3f(0.4f * rad * lookup_sin[a], 0.4f * rad * lookup_cos[a], len * g);
  }
  glEnd();
  glPopMatrix();
  glEnable(GL_CULL_FACE);
}

void draw_force(float x, float y, float z, float fx, float fy, float fz, int en, int el, char is_velocity) {
  const float k = scn.vis_scale;
  if (en < 8) {
    if (is_velocity) {
      OGL_setcolorINDEX(51, 1.0f);
      glPointSize(3.0f);
      glBegin(GL_POINTS);
      glVertex3f(x, y, z);
      glEnd();
      glPointSize(1.0f);
    }
    OGL_setcolorINDEX(is_velocity ? 51 : 46, 1.0f);
    glBegin(GL_LINES);
    OGL_3dline(x, y, z, x + k * fx, y + k * fy, z + k * fz);
    glEnd();
    return;
  }
  // longer parts split into more elements keep their arrows readable
  const float s = (float)veh[0].els[en] * k / 4.0f;
  glPushMatrix();
  glTranslatef(x, y, z);
  // Turns the axes by the element's own angle, since its force is given in the element's frame.
  // The index is held to 0..9.
  glRotatef(flt[0].alpha_el[en][intlim(el, 0, 9)][0], -1, 0, 0);
  OGL_setcolorINDEX(46, 1.0f);
  glBegin(GL_LINES);
  OGL_3dline(0, 0, 0, 0, s * fy, 0);
  glEnd();
  OGL_setcolorINDEX(53, 1.0f);
  glBegin(GL_LINES);
  // This arrow and the next start at the tip of the fy arrow, so the components read as a chain.
  OGL_3dline(0, s * fy, 0, 0, s * fy, s * fz);
  glEnd();
  OGL_setcolorINDEX(60, 1.0f);
  glBegin(GL_LINES);
  OGL_3dline(0, s * fy, 0, s * fx, s * fy, 0);
  glEnd();
  glPopMatrix();
}
