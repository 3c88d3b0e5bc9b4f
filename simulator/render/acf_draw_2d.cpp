// The aircraft alone in a rectangle of a window: an orthographic view fitted
// to its size, centred on its centre of gravity.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_weapon.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/render/acf_draw.h"
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
#include "simulator/render/scenery.h"
#else
acf_draw_switches acf_draw_sw;
#endif

void plot_plane_2D(float x1, float y1, float x2, float y2, int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  const float w = x2 - x1, h = y2 - y1;
  // an empty rectangle or a zoom of 0 or below has no view to fit
  if (!(w > 0.0f) || !(h > 0.0f) || !(ren.zoom_act > 0.0f)) return;
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  const int ren_type = 1;
  const float lite_rat = 1.0f;
#else
  const int ren_type = acf_draw_sw.draw_wire ? 3 : 1;
  const float lite_rat = (acf_draw_sw.lite_tex && !acf_draw_sw.draw_wire) ? 0.4f : 1.0f;
#endif

  // gear down, tyres unloaded
  for (int en = 67; en <= 72; en++) {
    if (!have_this_part(p, en, 5)) continue;
    if (v.gear_retract) v.gear_deploy[en] = 1.0f;
    f.tire_vrt_def_veh[en] = 0.0f;
  }
  update_def_angles(p);

  const float dim = v.size_tot / ren.zoom_act;
  f.dob_z = -2.0 * dim;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-dim, dim, -dim * h / w, dim * h / w, -4.0 * dim, 4.0 * dim);
  glMatrixMode(GL_MODELVIEW);
  // the viewport covers exactly what the scissor test lets through
  const float s = mnw.xy_scale;
  glViewport((GLint)((mnw.x_off + mnw.win_x + x1) * s), (GLint)((mnw.win_y + y1) * s), (GLsizei)(w * s),
             (GLsizei)(h * s));
  glLoadIdentity();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  OGL_state_changed();

  const float amb[4] = {0.3f * lite_rat, 0.3f * lite_rat, 0.3f * lite_rat, 1.0f};
  const float dif[4] = {0.4f * lite_rat, 0.4f * lite_rat, 0.4f * lite_rat, 1.0f};
  const float dir[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  const float fog[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glLightfv(GL_LIGHT0, GL_POSITION, dir);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, 10.0f);
  glFogf(GL_FOG_END, 100000.0f);
  OGL_scissors(x1, y1, w, h);

  const double lim = v.size_tot - f.dob_z;
  f.dob_x = fltlim((float)f.dob_x, (float)-lim, (float)lim);
  f.dob_y = fltlim((float)f.dob_y, (float)-lim, (float)lim);

  // the centre of gravity onto the pan point, however the aircraft is turned
  const float y0 = -v.cgY, z0 = -v.cgZ;
  const float xa = y0 * f.sin_phi, ya = y0 * f.cos_phi;
  const float zb = z0 * f.cos_the + ya * f.sin_the, yb = ya * f.cos_the - z0 * f.sin_the;
  glPushMatrix();
  glTranslatef(xa * f.cos_psi - zb * f.sin_psi, yb, zb * f.cos_psi + xa * f.sin_psi);
  plot_plane_3D(p, ren_type);
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  OGL_setstate(0, 1, 2, 5, 8, 10);
  // only weapons still hung are shown on their attachment points; one in
  // flight keeps the state the weapon flight gives it
  for (int wi = 0; wi < 24; wi++) {
    const wpn_struct& W = v.wpn[wi];
    if (W.type == 0 || (W.free_flyer != 0 && W.action_mode != 0)) continue;
    attach_weapon(p, wi);
    plot_weapon(p, wi);
  }
#endif
  glPopMatrix();
  OGL_scissors_end();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
}
