// The three scenery passes of a render, with what they draw themselves:
// balloons, flow vectors, tow and sling lines, the slung load, the
// refuelling hose and its fuel transfer.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/render/airports.h"
#include "simulator/render/frame.h"
#include "simulator/render/render_services.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/terrain_height.h"

namespace {

// Draws a frame's scenery in three stages, calling other drawers and adding a few small ones of
// its own. The ground stage places and drifts the balloons, the sky stage draws lines, loads and
// the refuelling hose in world coordinates, and the last stage lays the own airframe over the
// finished picture. Whatever changes with time, balloon drift and fuel here, advances only on the
// frame's first render, while drawing happens on each one. Balloon positions live in scn and the
// fuel goes straight into flt[0].
constexpr float DEG = (float)(M_PI / 180.0);
constexpr float ONE_NM_SQR = 3429904.0f;  // (1,852 m)²

float fuel_rate = 0.0f;  // kg/s, set when fuel first flows

// Whether this render is the first of its frame: what moves with time
// moves once per frame, however many dome renders draw it.
bool first_render() { return frame_render_index == 0; }

void plot_balloons() {
  const float r = 3.0f * con.nmtomtrs;
  for (int b = 0; b < 4; b++) {
    float& x = scn.balloon_x[b];
    float& z = scn.balloon_z[b];
    const float d = std::sqrt(sqr(x - (float)flt[0].dob_x) + sqr(z - (float)flt[0].dob_z));
    // Zero in both coordinates marks a balloon not yet placed. One farther than 3 nm from the
    // aircraft is put back on that circle at a random bearing.
    if ((x == 0.0f && z == 0.0f) || d > r) {
      const float a = con.degtorad * ((float)HL_rand() * 360.0f / 32767.0f);
      x = r * std::sin(a) + (float)flt[0].dob_x;
      // North is minus z, so a bearing of 0 places the balloon at dob_z - r and 90 degrees at
      // dob_x + r.
      z = (float)flt[0].dob_z - r * std::cos(a);
      scn.balloon_i[b] = scn.balloon_j[b] = 0;
    }
    // Without this test a frame of several renders would drift the balloons several times over.
    if (first_render()) {
      x += atm.wind_X_msc * mnw.prd_FM;
      z += atm.wind_Z_msc * mnw.prd_FM;
    }
    float vx, vy, vz;
    scn.balloon_y[b] = find_local_y(x, z, &vx, &vy, &vz, &scn.balloon_i[b], &scn.balloon_j[b], 0) + 100.0f;
    OGL_setstate(0, 1, 2, 4, 8, 10);
    OGL_bind(199 + b, 0);
    glPushMatrix();
    glTranslatef(x, scn.balloon_y[b], z);
    if (ren.DL_balloon) glCallList((GLuint)ren.DL_balloon);
    // Each figure stands 0.6 m out on the side its heading names, and the offsets 1 to 4 keep
    // their waves 2 s apart.
    OGL_person(0.0f, -17.0f, -0.6f, 0.0f, 1.0f);
    OGL_person(0.6f, -17.0f, 0.0f, 90.0f, 2.0f);
    OGL_person(0.0f, -17.0f, 0.6f, 180.0f, 3.0f);
    OGL_person(-0.6f, -17.0f, 0.0f, 270.0f, 4.0f);
    glPopMatrix();
  }
}

void plot_flow_vectors() {
  // The samples fill a box around the aircraft, 2s wide and 0.8s high. With s = 10 the step is 2
  // m, giving 11 x 5 x 11 lines.
  const float s = veh[0].size_tot;
  // no grid for an aircraft without size: its step would be 0
  if (!(s >= 0.01f)) return;
  const float X = (float)flt[0].dob_x, Y = (float)flt[0].dob_y, Z = (float)flt[0].dob_z, step = 0.2f * s;
  OGL_setstate(0, 0, 3, 5, 8, 10);
  glBegin(GL_LINES);
  for (int i = 0; i <= 10; i++)
    for (int j = 0; j <= 4; j++)
      for (int k = 0; k <= 10; k++) {
        const float x = X - s + i * step, y = Y - 0.4f * s + j * step, z = Z - s + k * step;
        float wx, wy, wz;
        ret_wind_spds_wrl(x, y, z, &wx, &wy, &wz, 0);
        wx += atm.wind_X_msc;
        wy += atm.wind_Y_msc;
        wz += atm.wind_Z_msc;
        OGL_setcolorINDEX(46, 1.0f);
        glVertex3f(x, y, z);
        OGL_setcolorINDEX(46, 0.0f);
        // A line is the way the air moves in 0.1 s: 2 m for a 20 m/s wind.
        glVertex3f(x + 0.1f * wx, y + 0.1f * wy, z + 0.1f * wz);
      }
  glEnd();
}

void plot_slung_load() {
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_bind(193, 0);
  glPushMatrix();
  glTranslatef(env.jet_line[1][0], env.jet_line[1][1], env.jet_line[1][2]);
  const float h = 0.5f * flt[0].jett_size;
  float c[8][3] = {{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h},
                   {-h, h, h},  {-h, h, -h},  {h, h, -h},  {h, h, h}};
  // Corners 4 to 7 lie above 0 to 3. All six faces run clockwise seen from outside; keep that
  // sense, as back-face culling depends on it.
  const int q[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 5, 4, 0}, {2, 6, 5, 1}, {3, 7, 6, 2}};
  glBegin(GL_QUADS);
  for (const auto& f : q) OGL_3dquad_st(c[f[0]], c[f[1]], c[f[2]], c[f[3]], 0.0f, 0.5f, 0.25f, 1.0f);
  glEnd();
  glPopMatrix();
}

void refuelling() {
  float a[3], b[3];
  // veh_to_wrl gives only the offset turned into world axes, so the aircraft's position is added
  // afterwards.
  veh_to_wrl(veh[0].refuel_xyz[0], veh[0].refuel_xyz[1], veh[0].refuel_xyz[2], &a[0], &a[1], &a[2], 0);
  veh_to_wrl(veh[1].refuel_xyz[0], veh[1].refuel_xyz[1], veh[1].refuel_xyz[2], &b[0], &b[1], &b[2], 1);
  a[0] += (float)flt[0].dob_x, a[1] += (float)flt[0].dob_y, a[2] += (float)flt[0].dob_z;
  b[0] += (float)flt[1].dob_x, b[1] += (float)flt[1].dob_y, b[2] += (float)flt[1].dob_z;
  const float len = std::sqrt(sqr(a[0] - b[0]) + sqr(a[1] - b[1]) + sqr(a[2] - b[2]));
  // From 250 m on there is no hose; between 5 and 250 m it is drawn but carries no fuel.
  if (len >= 250.0f) return;
  OGL_setstate(0, 0, 2, 5, 8, 10);
  OGL_setcolorINDEX(15, 0.25f);
  glBegin(GL_LINES);
  OGL_3dline(a[0], a[1], a[2], b[0], b[1], b[2]);
  glEnd();
  // Fuel flows with time: once per frame, and not while paused.
  if (len >= 5.0f || mnw.paused || !first_render()) return;
  // 7370 lb a minute is about 55.7 kg/s; zero means not yet worked out.
  if (fuel_rate == 0.0f) fuel_rate = con.lbstokgs * 7370.0f / 60.0f;
  // With no tanks n is 0 and the loop is skipped, so the division by n is never reached.
  const int n = intlim(veh[0].num_tanks, 0, 3);
  for (int t = 0; t < n; t++) {
    flt[0].m_fuel[t] += fuel_rate / (float)n * mnw.prd_FM;
    // Each tank stops at its own share of the total capacity. What a full tank cannot take is not
    // passed to the others.
    flt[0].m_fuel[t] = fltlim(flt[0].m_fuel[t], 0.0f, veh[0].m_fuel_tot * veh[0].tank_rat[t]);
  }
}

}  // namespace

void APPLICATION_cover_terrain() {
  // Leaving here also skips manage_ships, which moves the ships as well as drawing them.
  if (!ren.ground_is_vis) return;
  ren.car_size = 0;
  // Both limits are squared metres, so a new value must be squared too.
  scn.sqr_max_dis_moving = ren.lite_rat_on > 0.3f ? sqr_max_dis_lite : ONE_NM_SQR;
  scn.sqr_max_dis_parked = ONE_NM_SQR;
  if (set.drawvectors || set.drawtlines) plot_vectors1();
  plot_airports();
  if (set.drawvectors || set.drawtlines) plot_vectors2();
  // A zero from hook 8 suppresses the whole block, yet hook 9 is still called after it.
  if (AVPDoDrawingHook(8)) {
    plot_cus_spec();
    plot_explosions();
    if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set == 0.0f && set.drawfires) plot_fires();
    manage_ships();
    plot_cars();
    // Balloons need 15 to 25 degrees at sea level, both ends included, and more than 5 nm of
    // visibility.
    if (set.drawobjects && con.sl_T_cel >= 15.0f && con.sl_T_cel <= 25.0f && atm.vis_rep * con.mtrstonm > 5.0f)
      plot_balloons();
  }
  AVPDoDrawingHook(9);
}

void APPLICATION_fill_sky() {
  plot_planes_ext();
  plot_weapons();
  if (ren.ground_is_vis) plot_fence();
  if (scn.vis_math_level == 5) plot_vis_wash();
  if (ren.show_path) plot_flight_path_3d();
  if (scn.vis_math_level > 2) plot_flow_vectors();

  const bool towing = set.tow_waiting || set.tow_inprog || set.win_waiting || set.win_inprog;
  // Once the jettison mass is zero, both the line and the load vanish.
  const bool slung = veh[0].jett_is_slung && flt[0].m_jettison > 0.0f;
  if (towing || slung) {
    OGL_setstate(0, 0, 3, 4, 8, 10);
    OGL_setcolorINDEX(15, 1.0f);
    glBegin(GL_LINES);
    if (towing) OGL_3dline(env.tow_line[0][0], env.tow_line[0][1], env.tow_line[0][2], env.tow_line[1][0],
                           env.tow_line[1][1], env.tow_line[1][2]);
    if (slung) OGL_3dline(env.jet_line[0][0], env.jet_line[0][1], env.jet_line[0][2], env.jet_line[1][0],
                          env.jet_line[1][1], env.jet_line[1][2]);
    glEnd();
  }
  // This must follow glEnd, because a texture cannot be bound between glBegin and glEnd.
  if (slung) plot_slung_load();

  if (veh[0].chute_area > 0.0f && set.chute_on) {
    float p[3];
    veh_to_wrl(0.0f, veh[0].chute_Y, veh[0].chute_Z, &p[0], &p[1], &p[2], 0);
    p[0] += (float)flt[0].dob_x, p[1] += (float)flt[0].dob_y, p[2] += (float)flt[0].dob_z;
    plot_chute(p, set.chute_vector_wrl, veh[0].chute_area, set.chute_deploy_rat);
  }
  if (veh[0].has_refuel && veh[1].has_refuel) refuelling();

  const int vt = ren.view_type_act;
  if (veh[0].has_HOOPS_HUD &&
      (vt == 1524 || (vt == 1500 && set.avionics && tot_volt_avail() > 0.1f && set.HUD_on)))
    HUD_HOOPS_plot();
}

void APPLICATION_fill_screen() {
  const int vt = ren.view_type_act;
  const bool front = vt == 1500 && veh[0].draw_geo_frnt_views;
  const bool side = vt >= 1505 && vt <= 1513 && veh[0].draw_geo_side_views;
  const bool offset = !ren.view_is_external && veh[0].draw_geo_side_views &&
                      (std::fabs(ren.off_lat_deg) > 0.01f || std::fabs(ren.off_lat_rat) > 0.01f);
  if (!front && !side && !offset) return;
  // glClear obeys the depth mask, so writing must be on first. The cleared depth lets the airframe
  // cover the scene and still sort against itself.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  OGL_state_changed();
  // the channel's perspective with its own near and far planes
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  const float aspect = vp[2] > 0 ? (float)vp[3] / (float)vp[2] : 0.75f;
  // Half the width at the 0.1 m near plane: a 90 degree FOV gives 0.1 at zoom 1 and 0.05 at zoom
  // 2.
  const float half_w = std::tan(ren.FOV * 0.5f * DEG) / fltmax2(ren.zoom_act, 1.0f) * 0.1f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-half_w, half_w, -half_w * aspect, half_w * aspect, 0.1, 200.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(ren.cock_the, -1, 0, 0);
  glRotatef(ren.cock_psi, 0, 1, 0);
  glTranslatef(-veh[0].pe_xyz[0], -veh[0].pe_xyz[1], -veh[0].pe_xyz[2]);
  plot_plane_3D(0, 2);
  // The airframe was drawn in its own axes, but weapons lie in world coordinates. OpenGL applies
  // the last call first: subtract the position, then undo heading, pitch and roll.
  glRotatef(flt[0].phi, 0, 0, 1);
  glRotatef(flt[0].the, -1, 0, 0);
  glRotatef(flt[0].psi, 0, 1, 0);
  glTranslatef(-(float)flt[0].dob_x, -(float)flt[0].dob_y, -(float)flt[0].dob_z);
  OGL_setstate(0, 1, 2, 4, 8, 10);
  for (int w = 0; w < 24; w++) {
    const wpn_struct& W = veh[0].wpn[w];
    if (W.type != 0 && (W.free_flyer == 0 || W.action_mode == 0 || W.action_mode == 1)) plot_weapon(0, w);
  }
}

void plot_fence() {
  const int P = env.planet == 1 ? 1 : 0;
  OGL_setstate(0, 1, 3, 5, 8, 10);
  OGL_bind(216, 0);
  // The fence is a single sheet that must show from both sides; culling is switched back on at the
  // end.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  // the window of cells around the viewer's, inside the grid's cells
  const int imax = intmin2(regn_imax[P], GRID_NI - 1) - 1, jmax = intmin2(regn_jmax[P], GRID_NJ - 1) - 1;
  const int i1 = intmax2(intmax2(ren.ic_plot - 5, ren.i1_plot), 0), i2 = intmin2(intmin2(ren.ic_plot + 5, ren.i2_plot), imax);
  const int j1 = intmax2(intmax2(ren.jc_plot - 5, ren.j1_plot), 0), j2 = intmin2(intmin2(ren.jc_plot + 5, ren.j2_plot), jmax);
  // a neighbour outside the grid counts as ground that is no airport
  auto apt_at = [&](int i, int j) { return i >= 0 && j >= 0 && i <= imax && j <= jmax && is_apt[i][j] != 0; };
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++) {
      if (!ter_inrange[i][j] || !is_apt[i][j] || poly_is_wet(i, j)) continue;
      // The three tables share the side index. For cell (4, 7), side 0 faces neighbour (4, 8) and
      // its edge runs from corner (4, 8) to (5, 8).
      const int nb[4][2] = {{i, j + 1}, {i + 1, j}, {i, j - 1}, {i - 1, j}};
      const int from[4][2] = {{i, j + 1}, {i + 1, j + 1}, {i + 1, j}, {i, j}};
      const int to[4][2] = {{i + 1, j + 1}, {i + 1, j}, {i, j}, {i, j + 1}};
      for (int side = 0; side < 4; side++) {
        if (apt_at(nb[side][0], nb[side][1])) continue;
        const float* A = planexyz[from[side][0]][from[side][1]];
        const float* B = planexyz[to[side][0]][to[side][1]];
        const float d = std::sqrt(sqr(A[0] - ren.view_xyz[0]) + sqr(A[2] - ren.view_xyz[2]));
        // The fade follows the horizontal distance to the first corner: 0.6 at 1,000 m and 0 from
        // 2,500 m on.
        OGL_setcolorINDEX(0, fltlim(1.0f - 0.0004f * d, 0.0f, 1.0f));
        glTexCoord2f(0, 0);
        glVertex3f(A[0], A[1], A[2]);
        glTexCoord2f(0, 1);
        glVertex3f(A[0], A[1] + 4.0f, A[2]);
        glTexCoord2f(180, 1);
        glVertex3f(B[0], B[1] + 4.0f, B[2]);
        glTexCoord2f(180, 0);
        glVertex3f(B[0], B[1], B[2]);
      }
    }
  glEnd();
  glEnable(GL_CULL_FACE);
}

void scenery_reset_for_tests() {
  fuel_rate = 0.0f;
  // Zeroed positions make plot_balloons place all four afresh.
  for (int b = 0; b < 4; b++) {
    scn.balloon_x[b] = scn.balloon_y[b] = scn.balloon_z[b] = 0.0f;
    scn.balloon_i[b] = scn.balloon_j[b] = 0;
  }
}
