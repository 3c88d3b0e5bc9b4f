// The aircraft of the simulation seen from outside, with their weapons, and
// the drag parachute.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/acf_draw.h"
#include "simulator/render/scenery.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

// Draws the aircraft seen from outside in two sweeps and, separately, a drag parachute.
// plot_planes_ext first draws the weapons that qualify, then each aircraft near the view box,
// choosing the detail by distance; hook phase 10 can suppress both sweeps, while phase 11 follows
// in either case. plot_chute shares no state with it and builds canopy, rigging lines and riser
// from a point, a direction, an area and an opening ratio.
void plot_planes_ext() {
  if (AVPDoDrawingHook(10)) {
    // from the cockpit the own aircraft is drawn by the cockpit pass
    const int first = ren.view_is_external ? 0 : 1;
    // The count is limited again after the hook, so an answer of 0 still gives 1 and a large one
    // stops at ACF_COUNT.
    const int n = intlim(AVPGetNumberPlanesToHandle(intlim(set.numacf, 1, ACF_COUNT), 0), 1, ACF_COUNT);
    for (int p = first; p < n; p++)
      for (int en = 0; en < 24; en++) {
        const wpn_struct& W = veh[p].wpn[en];
        // An attached weapon is drawn in any action mode, a free flyer only in modes 0 and 1.
        if (W.type == 0 || !(W.free_flyer == 0 || W.action_mode == 0 || W.action_mode == 1)) continue;
        OGL_setstate(0, 1, 2, 4, 8, 10);
        plot_weapon(p, en);
      }
    for (int p = first; p < n; p++) {
      const float xyz[3] = {(float)flt[p].dob_x, (float)flt[p].dob_y, (float)flt[p].dob_z};
      bool in_box = true;
      // Only the aircraft's centre is tested, so the margin of 100 keeps one whose body reaches
      // into the box from outside.
      for (int k = 0; k < 3; k++)
        in_box = in_box && xyz[k] >= ren.xyz_lo_cone_sky[k] - 100.0f && xyz[k] <= ren.xyz_hi_cone_sky[k] + 100.0f;
      if (!in_box) continue;
      const float dx = xyz[0] - ren.view_xyz[0], dy = xyz[1] - ren.view_xyz[1], dz = xyz[2] - ren.view_xyz[2];
      // With size_tot 15 and zoom_act 1, the change of detail comes at a distance of 1500.
      const float dis = std::sqrt(dx * dx + dy * dy + dz * dz);
      // nearer than a hundred times its size (zoomed) it is drawn whole
      plot_plane_3D(p, dis * 0.01f < ren.zoom_act * veh[p].size_tot ? 1 : 0);
    }
  }
  AVPDoDrawingHook(11);
}

// C, the confluence of the lines, is found in world coordinates; the matrix then moves there and
// turns +z along chute_vec. The vector needs unit length for C to lie len away.
void plot_chute(float* chute_xyz, float* chute_vec, float S, float rat) {
  constexpr int dmax = 4, dr = 20;
  const float a = std::sqrt(fltmax2(S, 0.0f) / con.pi);
  // The riser pays out while rat goes from 0 to 0.5, and the canopy opens from 0.5 to 1. With a =
  // 2, rat = 0.25 gives len 4 and rad 0; rat = 0.75 gives len 8 and rad 1.
  const float len = 4.0f * a * fltlim(2.0f * rat, 0.0f, 1.0f);
  const float rad = a * fltlim(2.0f * rat - 1.0f, 0.0f, 1.0f);
  const float vx = chute_vec[0], vy = chute_vec[1], vz = chute_vec[2];
  const float C[3] = {chute_xyz[0] + len * vx, chute_xyz[1] + len * vy, chute_xyz[2] + len * vz};
  const float psi = std::atan2(-vx, vz) * con.radtodeg;
  const float the = std::atan2(-vy, std::sqrt(vx * vx + vz * vz)) * con.radtodeg;
  glPushMatrix();
  glTranslatef(C[0], C[1], C[2]);
  glRotatef(-psi, 0, 1, 0);
  glRotatef(-the, -1, 0, 0);

  // the canopy: a cap of a sphere centred half a riser beyond the confluence
  need_texture(198);
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_bind(198, 0);
  // The canopy is a single sheet seen from inside and outside, so culling is off until it is done.
  glDisable(GL_CULL_FACE);
  for (int d = 0; d <= dmax; d++) {
    // Five bands of 15 degrees run from 15 to 90, where the rim has the full radius rad at 0.5 *
    // len.
    const int ang[2] = {15 * (d + 1), 15 * (d + 2)};
    float r[2], l[2];
    for (int k = 0; k < 2; k++) {
      r[k] = rad * lookup_sin[ang[k]];
      l[k] = 0.5f * len + rad * lookup_cos[ang[k]];
    }
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 360; i += dr)
      for (int k = 0; k < 2; k++) {
        glTexCoord2f((float)k, (float)i / 90.0f);
        glNormal3f(lookup_sin[ang[k]] * lookup_sin[i], lookup_sin[ang[k]] * lookup_cos[i], lookup_cos[ang[k]]);
        glVertex3f(r[k] * lookup_sin[i], r[k] * lookup_cos[i], l[k]);
      }
    glEnd();
    // The bands leave a hole inside 15 degrees, which the first pass closes with a flat fan.
    if (d == 0) {
      glBegin(GL_TRIANGLE_FAN);
      glTexCoord2f(0.5f, 0.5f);
      glNormal3f(0, 0, 1);
      glVertex3f(0, 0, l[0]);
      for (int i = 0; i <= 360; i += dr) {
        glTexCoord2f(0.5f + 0.5f * lookup_sin[i], 0.5f + 0.5f * lookup_cos[i]);
        glNormal3f(lookup_sin[ang[0]] * lookup_sin[i], lookup_sin[ang[0]] * lookup_cos[i], lookup_cos[ang[0]]);
        glVertex3f(r[0] * lookup_sin[i], r[0] * lookup_cos[i], l[0]);
      }
      glEnd();
    }
  }
  glEnable(GL_CULL_FACE);

  // rigging lines from the confluence to the rim
  OGL_setstate(0, 0, 3, 5, 8, 10);
  OGL_setcolorINDEX(4, 0.6f);
  glBegin(GL_LINES);
  for (int i = 0; i <= 360; i += dr) OGL_3dline(0, 0, 0, rad * lookup_cos[i], rad * lookup_sin[i], 0.5f * len);
  glEnd();
  glPopMatrix();
  // The riser's ends are both world coordinates, so it is drawn after the matrix is restored.
  glBegin(GL_LINES);
  OGL_3dline(chute_xyz[0], chute_xyz[1], chute_xyz[2], C[0], C[1], C[2]);
  glEnd();
}
