// One part of an aircraft, drawn from its geometry: the surfaces are built
// undeflected once per load, so control surfaces, flaps and panels are
// turned here about their hinge lines by a matrix every frame.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_controls.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/render/acf_draw.h"

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// One surface vertex: its own normal, paint coordinate and point.
inline void vtx(const acf_geo_struct& g, int en, int s, int r) {
  // glVertex takes the normal and paint coordinate current at that moment, so both must be set
  // before the point.
  glNormal3fv(g.n_xyz[en][s][r]);
  OGL_multi_stv(g.st[en][s][r]);
  glVertex3fv(g.a_xyz[en][s][r]);
}
// Paint coordinate and point only (the normal set by the caller).
inline void vtx_st(const acf_geo_struct& g, int en, int s, int r) {
  OGL_multi_stv(g.st[en][s][r]);
  glVertex3fv(g.a_xyz[en][s][r]);
}
// A column of a wing strip: the inboard normal, then outboard and inboard points.
inline void wing_column(const acf_geo_struct& g, int en, int s, int r) {
  // Both points of a column share the inboard normal, so the shading does not change along the
  // span of an element. Station s + 1 must exist.
  glNormal3fv(g.n_xyz[en][s][r]);
  vtx_st(g, en, s + 1, r);
  vtx_st(g, en, s, r);
}


// Works in the matrix that plot_plane_part has pushed, so the hub frame needs no pop here and the
// early return below leaves nothing unbalanced.
void draw_blades(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const acf_geo_struct& g = geo[p];
  hub_frame(p, en);
  if (f.POINT_tac_rad[en] > 15.0f) return;  // the disc stands for them
  const int sdim = geo_sdim(p, en);
  const float n = v.num_blades[en];
  // Blade geometry is wound the other way from the clockwise default; the default is put back
  // before returning, as the other parts count on it.
  glFrontFace(GL_CCW);
  // A count below one draws no blade (and cannot step the angle backward).
  for (int i = 0; n >= 1.0f && (float)i < n; i++) {
    glPushMatrix();
    // Spreads the blades evenly, 90 degrees apart for four. Coning and then pitch follow inside
    // that turn, so both act about the blade's own axes; prop_dir mirrors the pitch for a
    // propeller turning the other way.
    glRotatef((float)i * 360.0f / n, 0, 0, 1);
    glRotatef(con.radtodeg * f.POINT_cone_rad[en], 0, 1, 0);
    glRotatef((f.POINT_pitch_deg_use[en] - 90.0f) * v.prop_dir[en], 1, 0, 0);
    // Blades join every station to the next, so they are continuous from root to tip. Wings and
    // pylons step by two, because there each element has a pair of stations of its own.
    for (int s = 0; s + 1 < sdim; s++) {
      glBegin(GL_TRIANGLE_STRIP);
      for (int r = 0; r < 14; r++) {
        vtx(g, en, s + 1, r);
        vtx(g, en, s, r);
      }
      glEnd();
    }
    if (sdim > 0) {
      glBegin(GL_TRIANGLE_FAN);
      for (int r = 0; r <= 12; r++)
        if (r != 5 && r != 8) glVertex3fv(g.a_xyz[en][sdim - 1][r]);
      glEnd();
    }
    glPopMatrix();
  }
  glFrontFace(GL_CW);
}

// The moving part of an element: the closed tube over points 5, 6, 7, 8.
void control_tube(const acf_geo_struct& g, int en, int s) {
  // Point 5 is repeated to close the tube across the hinge side, between points 8 and 5.
  static const int kTube[5] = {5, 6, 7, 8, 5};
  glBegin(GL_TRIANGLE_STRIP);
  for (int r : kTube) wing_column(g, en, s, r);
  glEnd();
}

// Turns the whole wing for sweep and dihedral changes, then takes it element by element:
// incidence, fixed section, moving surface, hinged panels, and the end faces at root and tip. Each
// element has its own pushed matrix, so its incidence does not carry over to the next.
void draw_wing(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const acf_geo_struct& g = geo[p];
  const bool flap_gone = v.is_left[en] ? f.fail_stat[28] == 6 : f.fail_stat[29] == 6;
  const float ls = v.lat_sign[en];
  const float sindi = ls * std::sin(v.dihed1[en] * con.degtorad), cosdi = std::cos(v.dihed1[en] * con.degtorad);
  glTranslatef(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  if (std::fabs(f.foil_swe_inc[en]) > 0.01f) glRotatef(-f.foil_swe_inc[en] * ls, sindi, cosdi, 0);
  if (std::fabs(f.foil_dih_inc[en]) > 0.01f) glRotatef(f.foil_dih_inc[en] * ls, 0, 0, 1);
  // The vertices are in aircraft coordinates, not relative to the root, so the pivot is subtracted
  // again after the turns.
  glTranslatef(-v.Xarm[en], -v.Yarm[en], -v.Zarm[en]);
  // The right-hand side is the mirror image of the left, which reverses the winding of its
  // triangles.
  if (ls > 0.0f) glFrontFace(GL_CCW);
  const int sdim = geo_sdim(p, en);
  // Two stations make one element: s = 4 is the inboard end of element k = 2, and s + 1 its
  // outboard end.
  for (int s = 0; s + 1 < sdim; s += 2) {
    const int k = s / 2;
    glPushMatrix();
    if (std::fabs(f.elem_inc_inc[en][k]) > 0.01f) {
      // Incidence turns about a line along the span through the quarter chord of the root, here a
      // quarter of Croot behind the arm.
      glTranslatef(v.Xarm[en], v.Yarm[en], v.Zarm[en] + 0.25f * v.Croot[en]);
      glRotatef(f.elem_inc_inc[en][k], cosdi, sindi, 0);
      glTranslatef(-v.Xarm[en], -v.Yarm[en], -(v.Zarm[en] + 0.25f * v.Croot[en]));
    }
    float con_def = 0.0f;
    // The tests do not add up: when an element carries more than one surface the last one that
    // applies wins, with the flap ahead of all. Flaps have the opposite sign to the other
    // deflections.
    if (v.ail1[en][k]) con_def = f.ail1_def[en];
    if (v.ail2[en][k]) con_def = f.ail2_def[en];
    if (v.elev[en][k]) con_def = f.elev_def[en];
    if (v.rudd[en][k]) con_def = f.rudd_def[en];
    if (v.flap[en][k]) con_def = -f.flap_def[en];
    const bool departed = v.flap[en][k] && flap_gone;
    // A departed flap counts as a moved surface even at zero deflection, so the fixed part below
    // is cut at the hinge. The flag is cleared after that strip, and no tube is drawn for it.
    bool have_def_con = con_def != 0.0f || departed;
    const bool cap_lo = have_def_con && s == 0;
    const bool cap_hi = have_def_con && s == sdim - 2;

    // the fixed part, cut at the hinge when the surface moves
    glBegin(GL_TRIANGLE_STRIP);
    for (int r = 0; r < 14; r++) {
      // When cut, the section leaves out 6 and 7 and closes straight from 5 to 8. When whole, it
      // leaves out the hinge points 5 and 8 and runs on through 6 and 7.
      if (have_def_con ? (r == 6 || r == 7) : (r == 5 || r == 8)) continue;
      wing_column(g, en, s, r);
    }
    glEnd();
    if (departed) have_def_con = false;

    glPushMatrix();
    if (have_def_con) {
      const float* co = g.co_xyz[en][s];
      const float* ca = g.ca_xyz[en][s];
      glTranslatef(co[0], co[1], co[2]);
      // co is a point on the hinge line and ca its direction. The factor ls reverses the turn on
      // the other side, so the same deflection moves both surfaces alike.
      glRotatef(-con_def * ls, ca[0], ca[1], ca[2]);
      glTranslatef(-co[0], -co[1], -co[2]);
      control_tube(g, en, s);
    }
    // the ends of the cut, where the surface's ends lie (a departed flap
    // keeps them, unturned, closing the cut section)
    if (cap_lo) {
      glBegin(GL_TRIANGLES);
      glNormal3f(-sindi, cosdi, 0);
      for (int r : {8, 7, 5}) vtx_st(g, en, s, r);
      glEnd();
    }
    if (cap_hi) {
      glBegin(GL_TRIANGLES);
      glNormal3f(sindi, cosdi, 0);
      for (int r : {5, 7, 8}) vtx_st(g, en, s + 1, r);
      glEnd();
    }
    glPopMatrix();
    if (have_def_con && v.flap[en][k] && v.flap_type == 5) control_tube(g, en, s);

    // hinged panels
    if (v.yawb[en][k] && f.yawb_def[en] > 0.01f) {
      // A yaw brake opens as two panels, one from point 5 and one from point 8, with opposite
      // angles so that they part on either side of the section.
      draw_sbrk(p, en, s, 5.0f, 1, -f.yawb_def[en]);
      draw_sbrk(p, en, s, 8.0f, -1, f.yawb_def[en]);
    }
    if (v.sbrk[en][k] && f.sbrk_rat > 0.01f) {
      const float a = f.sbrk_rat * v.sbrk_up;
      if (en == 18 || en == 19) {
        draw_sbrk(p, en, s, 5.0f, 1, -a);
        draw_sbrk(p, en, s, 8.0f, -1, a);
      } else {
        // Places the hinge ahead of point 5 by the chord ratio over 0.3: a ratio of 0.15 gives
        // 4.5, halfway between points 4 and 5. The limits keep the result within 4.01 to 4.99, so
        // draw_sbrk finds its whole part to be 4.
        draw_sbrk(p, en, s, 5.0f - fltlim(control_crat(p, en, (float)k, 8) / 0.3f, 0.01f, 0.99f), 1, -a);
      }
    }
    if (v.slat[en][k] && f.slat_rat > 0.01f) draw_sbrk(p, en, s, 11.0f, 1, f.slat_rat * 120.0f);
    if (v.spo1[en][k])
      draw_sbrk(p, en, s, 5.0f - fltlim(control_crat(p, en, (float)k, 2) / 0.3f, 0.01f, 0.99f), 1, -f.spo1_def[en]);
    if (v.spo2[en][k])
      draw_sbrk(p, en, s, 5.0f - fltlim(control_crat(p, en, (float)k, 3) / 0.3f, 0.01f, 0.99f), 1, -f.spo2_def[en]);

    // the part's root and tip
    if (s == 0) {
      glBegin(GL_TRIANGLE_FAN);
      glNormal3f(-sindi, cosdi, 0);
      // Runs in the opposite order to the tip's fan, because the two ends face opposite ways.
      for (int r = 12; r >= 0; r--)
        if (!(cap_lo && (r == 6 || r == 7))) vtx_st(g, en, 0, r);
      glEnd();
    }
    if (s == sdim - 2) {
      glBegin(GL_TRIANGLE_FAN);
      glNormal3f(sindi, cosdi, 0);
      for (int r = 0; r <= 12; r++)
        if (!(cap_hi && (r == 6 || r == 7))) vtx_st(g, en, s + 1, r);
      glEnd();
    }
    glPopMatrix();
  }
  if (ls > 0.0f) glFrontFace(GL_CW);
}

void draw_pylon(int p, int en) {
  const acf_geo_struct& g = geo[p];
  const bool right = veh[p].lat_sign[en] > 0.0f;
  const int sdim = geo_sdim(p, en);
  if (sdim < 2) return;
  if (right) glFrontFace(GL_CCW);
  for (int s = 0; s + 1 < sdim; s += 2) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int r = 0; r < 14; r++)
      if (r != 5 && r != 8) wing_column(g, en, s, r);
    glEnd();
  }
  glBegin(GL_TRIANGLE_FAN);
  for (int r = 12; r >= 0; r--)
    if (r != 5 && r != 8) vtx_st(g, en, 0, r);
  glEnd();
  glBegin(GL_TRIANGLE_FAN);
  for (int r = 0; r <= 12; r++)
    if (r != 5 && r != 8) vtx_st(g, en, sdim - 1, r);
  glEnd();
  if (right) glFrontFace(GL_CW);
}

// The strips of a body grid; reversed, its inside faces.
void body_strips(int p, int en, bool reversed) {
  const acf_geo_struct& g = geo[p];
  const int sdim = geo_sdim(p, en), rdim = geo_rdim(en);
  for (int s = 0; s + 1 < sdim; s++) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int k = 0; k < rdim; k++) {
      // Taking the points backward reverses each triangle's winding, which turns the faces inward;
      // the points and normals themselves are the same.
      const int r = reversed ? rdim - 1 - k : k;
      vtx(g, en, s + 1, r);
      vtx(g, en, s, r);
    }
    glEnd();
  }
}

void body_attitude(int p, int en) {
  const veh_struct& v = veh[p];
  glRotatef(v.part_psi[en], 0, -1, 0);
  glRotatef(v.part_the[en], 1, 0, 0);
  glRotatef(v.part_phi[en], 0, 0, -1);
}

void draw_body(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  glTranslatef(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  if (en >= 53) {
    // Nacelles 53 to 60 belong to engines 0 to 7, so part 55 takes the tilt of engine 2.
    glRotatef(f.vert_nace_cant_vector[en - 53], 1, 0, 0);
    glRotatef(v.side_cant_init[en - 53], 0, -1, 0);
  }
  body_attitude(p, en);
  if (en == 44 && !plg.disable_twosided_fuselage && ren.view_is_external) body_strips(p, en, true);
  body_strips(p, en, false);
}

// Wheel centres of each gear layout, x in tyre half-widths, z in hub radii.
struct wheel_layout {
  int n;
  float xz[6][2];
};
// Indexed by gear_type; types 0 and 1 have no wheels. Type 5 with a half-width of 0.1 m and a hub
// radius of 0.4 m puts its four wheels at x = 0.15 and z = 0.6 m either side of the centre.
const wheel_layout kWheels[9] = {
    {0, {}},
    {0, {}},
    {1, {{0, 0}}},
    {2, {{-1.5f, 0}, {1.5f, 0}}},
    {2, {{0, -1.5f}, {0, 1.5f}}},
    {4, {{-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}}},
    {6, {{-1.5f, -2.5f}, {1.5f, -2.5f}, {-1.5f, 0}, {1.5f, 0}, {-1.5f, 2.5f}, {1.5f, 2.5f}}},
    {4, {{-1.5f, 0}, {1.5f, 0}, {-4.5f, 0}, {4.5f, 0}}},
    {6, {{-2, -2}, {2, -2}, {-2, 2}, {2, 2}, {-4.5f, 2}, {4.5f, 2}}},
};

void draw_gear(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const float dx = v.gear_xnodef[en] - v.Xarm[en];
  // Tyre deflection is added to the height, so a loaded tyre moves the wheel up toward the leg's
  // root and shortens the strut.
  const float dy = v.gear_ynodef[en] - v.Yarm[en] + f.tire_vrt_def_veh[en];
  const float dz = v.gear_znodef[en] - v.Zarm[en];
  glTranslatef(v.Xarm[en] + dx, v.Yarm[en] + dy, v.Zarm[en] + dz);

  // the strut, from the wheel centre up to where the leg is hung
  const float psi = std::atan2(-dx, -dz) * kRadToDeg;
  // The strut is built along z and then aimed at the root. With the wheel 2 m straight below it,
  // this angle is 90 degrees and the length 2 m.
  const float the = std::atan2(-dy, std::sqrt(dx * dx + dz * dz)) * kRadToDeg;
  const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Type 1 takes the full tyre radius. Others take the smaller of a fifth of it and the tyre's
  // half-width: 0.5 m and 0.08 m give 0.08 m.
  const float rad = v.gear_type[en] == 1 ? v.tire_radius[en] : fltmin2(v.tire_radius[en] * 0.2f, v.tire_swidth[en]);
  glRotatef(psi, 0, 1, 0);
  glRotatef(the, -1, 0, 0);
  glBegin(GL_QUAD_STRIP);
  for (int a = 0; a <= 360; a += 45) {
    const float c = lookup_cos[a], sn = lookup_sin[a], s_tex = (float)a / 360.0f * 16.0f / 1024.0f;
    glNormal3f(-c, sn, 0);
    OGL_multi_st(s_tex, 0.1279296875f);
    glVertex3f(-rad * c, rad * sn, len);
    OGL_multi_st(s_tex, 0.2529296875f);
    glVertex3f(-rad * c, rad * sn, 0.0f);
  }
  glEnd();
  // Undoes the strut's aim in reverse order. The origin stays at the wheel centre, and the wheels
  // start from the aircraft's axes again.
  glRotatef(-the, -1, 0, 0);
  glRotatef(-psi, 0, 1, 0);

  // a skid runs from its front contact to its rear one
  if (v.is_skid_gear && (en == 67 || en == 68)) {
    const int rear = en + 2;
    const float drop = (v.gear_ynodef[en] + f.tire_vrt_def_veh[en]) - (v.gear_ynodef[rear] + f.tire_vrt_def_veh[rear]);
    // Slopes the skid along the line between its two contacts: a drop of 0.2 m over 2 m gives 5.7
    // degrees. Legs 67 and 68 pair with 69 and 70.
    const float g = std::atan2(drop, v.gear_znodef[rear] - v.gear_znodef[en]);
    glRotatef(-g * kRadToDeg, -1, 0, 0);
  }
  glRotatef(v.gear_lonE[en] - v.gear_lonN[en], -1, 0, 0);
  glRotatef(v.gear_latN[en] - v.gear_latE[en], 0, 0, 1);
  glRotatef(v.gear_axiN[en], 0, 1, 0);
  glRotatef(f.tire_steer[en], 0, -1, 0);

  // Fairings 61 to 66 belong to legs 67 to 72. Drawn here, after the steering turn, the fairing
  // follows the wheel.
  const int fair = en - 6;
  if (have_this_part(p, fair, 6)) {
    glPushMatrix();
    body_attitude(p, fair);
    body_strips(p, fair, false);
    glPopMatrix();
  }
  const int type = v.gear_type[en];
  // Guards the table of nine layouts; the strut and fairing are already drawn by then.
  if (type < 0 || type > 8) return;
  const float xh = v.tire_swidth[en], xt = 0.7f * xh, rh = 0.8f * v.tire_radius[en], rt = v.tire_radius[en];
  const wheel_layout& w = kWheels[type];
  for (int i = 0; i < w.n; i++) OGL_disc(w.xz[i][0] * xh, 0.0f, w.xz[i][1] * rh, xh, xt, rh, rt, 0.0f, f.tire_rotation[en]);
}

}  // namespace

void hub_frame(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  glTranslatef(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  glRotatef(-f.vert_nace_cant_vector[en], -1, 0, 0);
  glRotatef(-v.side_cant_init[en], 0, 1, 0);
  glTranslatef(0.0f, v.vectarmY, v.vectarmZ);
  // These two turns cancel the nacelle's tilt once the arm has been swung, so the tilt moves the
  // hub but does not turn the disc. The disc's direction comes from the cyclic angles alone.
  glRotatef(v.side_cant_init[en], 0, 1, 0);
  glRotatef(f.vert_nace_cant_vector[en], -1, 0, 0);
  glRotatef(-f.vert_disc_cant_cyclic[en], -1, 0, 0);
  glRotatef(-f.side_disc_cant_cyclic[en], 0, 1, 0);
  glRotatef(f.tire_rotation[en], 0, 0, 1);
}

void plot_plane_part(int p, int en) {
  if (p < 0 || p >= ACF_COUNT || en < 0 || en > 72 || (en >= 61 && en <= 66)) return;
  // a part is at most ten elements (twenty stations) long
  if (en <= 43 && (veh[p].els[en] <= 0 || veh[p].els[en] > 10)) return;
  // The draw functions move the matrix freely and rely on this push and the pop at the end.
  glPushMatrix();
  if (en <= 7)
    draw_blades(p, en);
  else if (en <= 27)
    draw_wing(p, en);
  else if (en <= 43)
    draw_pylon(p, en);
  else if (en <= 60)
    draw_body(p, en);
  else
    draw_gear(p, en);
  glPopMatrix();
}

void draw_sbrk(int p, int en, int s, float fr_1, int dir, float ang) {
  const veh_struct& v = veh[p];
  const acf_geo_struct& g = geo[p];
  // an element without span has no hinge line to turn about
  if (v.els[en] <= 0 || v.els[en] > 10 || en > 43 || s < 0 || s + 1 >= 2 * v.els[en]) return;
  const int r_1 = (int)fr_1;
  // A fr_1 of 4.25 gives r_1 = 4 with weights 0.75 for point 4 and 0.25 for point 5; the hinge
  // point, its axis and the paint coordinate are all blended with them.
  const float rat_2 = fr_1 - (float)r_1, rat_1 = 1.0f - rat_2;
  const float el_len = v.semilen_SEG[en] / (float)v.els[en];
  if (el_len == 0.0f) return;
  // Point 11 is looked up as 0 for the hinge, while the strip below still runs from 11.
  const int h = r_1 == 11 ? 0 : r_1;
  if (h < 0 || h > 12) return;
  float hp[3], ax[3];
  for (int i = 0; i < 3; i++) {
    hp[i] = rat_1 * g.a_xyz[en][s][h][i] + rat_2 * g.a_xyz[en][s][h + 1][i];
    ax[i] = (rat_1 * (g.a_xyz[en][s + 1][h][i] - g.a_xyz[en][s][h][i]) +
             rat_2 * (g.a_xyz[en][s + 1][h + 1][i] - g.a_xyz[en][s][h + 1][i])) /
            el_len;
  }
  glPushMatrix();
  glTranslatef(hp[0], hp[1], hp[2]);
  glRotatef(ang * v.lat_sign[en], ax[0], ax[1], ax[2]);
  glTranslatef(-hp[0], -hp[1], -hp[2]);
  const int r0 = r_1 == 0 ? 11 : r_1;
  if (r0 + 2 * dir >= 0 && r0 + 2 * dir <= 13) {
    glBegin(GL_TRIANGLE_STRIP);
    // The strip goes from the hinge column to the next point and back to the hinge column, as c =
    // 2 takes the blended branch again. The second pass has the opposite winding, so the thin
    // panel shows from both sides.
    for (int c = 0; c < 3; c++) {
      const int r = r0 + c * dir;
      glNormal3fv(g.n_xyz[en][s][r]);
      for (int st = s + 1; st >= s; st--) {
        if (c == 1) {
          vtx_st(g, en, st, r);
          continue;
        }
        // the hinge column, between point r0 and the next one along dir
        float xyz[3], tex[2];
        for (int i = 0; i < 3; i++) xyz[i] = rat_1 * g.a_xyz[en][st][r0][i] + rat_2 * g.a_xyz[en][st][r0 + dir][i];
        for (int i = 0; i < 2; i++) tex[i] = rat_1 * g.st[en][st][r0][i] + rat_2 * g.st[en][st][r0 + dir][i];
        OGL_multi_stv(tex);
        glVertex3fv(xyz);
      }
    }
    glEnd();
  }
  glPopMatrix();
}
