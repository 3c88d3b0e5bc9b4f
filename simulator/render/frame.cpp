// The frame drawing driver.
#include "simulator/flight/electric_bus.h"
#include "simulator/render/frame.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_background.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/hl_view_frustum.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/atmosphere.h"
#include "simulator/world/region.h"
#include "simulator/render/camera.h"
#include "simulator/render/clouds.h"
#include "simulator/render/flash.h"
#include "simulator/render/overlay.h"
#include "simulator/render/puffs.h"
#include "simulator/panel/panel.h"
#include "simulator/render/render_services.h"
#include "simulator/render/scenery.h"
#include "simulator/render/sky.h"
#include "simulator/render/terrain.h"
#include "simulator/world/terrain_height.h"
#include "simulator/ui/set_struct.h"

frame_values frame_last;

bool WORLD_project(const float* xyz, double* wx, double* wy) {
  const double* m = frame_last.modelview;
  const double* p = frame_last.projection;
  const int* vp = frame_last.viewport;
  double e[4], c[4];
  for (int r = 0; r < 4; r++) e[r] = m[r] * xyz[0] + m[4 + r] * xyz[1] + m[8 + r] * xyz[2] + m[12 + r];
  for (int r = 0; r < 4; r++) c[r] = p[r] * e[0] + p[4 + r] * e[1] + p[8 + r] * e[2] + p[12 + r] * e[3];
  if (c[3] <= 0.0) return false;
  *wx = vp[0] + (c[0] / c[3] + 1.0) * 0.5 * vp[2];
  *wy = vp[1] + (c[1] / c[3] + 1.0) * 0.5 * vp[3];
  return true;
}
float frame_fog_dis;
int frame_render_index;

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// Passes drawn by other subsystems once they exist; called in place.

// The share of night lights on, the cockpit lights and the scene light
// given to OpenGL: thin air scatters less light into the shadows, and glare
// (of the render before) dims the scene.
float gl_light_amb[3], gl_light_dir[3];
int o_lit_cus_panel = -1;

void scene_lights(float sig_earth, float rat_lite) {
  // a flash in progress keeps the lights as they are
  if (rat_lite < 0.01f)
    ren.lite_rat_on = interp(0.4f, 1.0f, 0.65f, 0.0f,
                             0.33f * (r_manual_lighting + g_manual_lighting + b_manual_lighting), 0);
  ren.cockpit_lite_on = ren.lite_rat_on > 0.25f && flt[0].fail_stat[43] != 6 && flt[0].fail_stat[44] != 6 &&
                        tot_volt_avail() > 0.1f;
  const int lit = ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 1 : 0;
  if (o_lit_cus_panel < 0) o_lit_cus_panel = lit;
  if (lit != o_lit_cus_panel) MACIBM_update_back_texes();
  o_lit_cus_panel = lit;
  const float g = fltlim(1.0f - ren.glare_rat, 0.0f, 1.0f);
  const float amb_rat = 0.4f * sig_earth, dif_rat = 1.0f - 0.4f * sig_earth;
  for (int c = 0; c < 3; c++) {
    gl_light_amb[c] = ren.lgt_amb[c] * amb_rat * g;
    gl_light_dir[c] = ren.lgt_dir[c] * dif_rat * g;
  }
}

void cockpit_phase() {
  const int vt = ren.view_type_act;
  const bool background = vt == 1500 || (vt >= 1505 && vt <= 1511) || vt == 1520;
  const bool panel = vt == 1500 || vt == 1520;
  if (ren.cockpit_lite_on) {
    if (ren.view_bmp_avail[8]) {
      r_manual_lighting = fltmax2(r_manual_lighting, ren.pan_brt);
      g_manual_lighting = fltmax2(g_manual_lighting, ren.pan_brt);
      b_manual_lighting = fltmax2(b_manual_lighting, ren.pan_brt);
    } else {
      // a red flood light
      r_manual_lighting = fltmax2(r_manual_lighting, 0.8f * ren.pan_brt);
      g_manual_lighting = fltmax2(g_manual_lighting, 0.2f * ren.pan_brt);
      b_manual_lighting = fltmax2(b_manual_lighting, 0.2f * ren.pan_brt);
    }
  }
  ren.current_alpha = ren.trans_panel ? 0.4f : 1.0f;
  if (background) {
    if (AVPDoDrawingHook(13)) OGL_plot_background();
    AVPDoDrawingHook(14);
  }
  if (panel) {
    if (AVPDoDrawingHook(15)) APPLICATION_update_panel();
    AVPDoDrawingHook(16);
  }
  ren.current_alpha = 1.0f;
}

}  // namespace

void WORLD_scene_per_dome() {
  WORLD_view_per_frame();
  const int P = env.planet == 1 ? 1 : 0;
  const float deg_mtrs = con.planet_deg_mtrs > 0 ? con.planet_deg_mtrs : 111120.0f;
  ren.deg_per_mtr_x = 1.0f / (deg_mtrs * std::cos((env.lat_sou + lat_secs_os[P]) * DEG));
  ren.deg_per_mtr_z = 1.0f / deg_mtrs;
  {
    double la, lo, el;
    xdob_latlonel_with_xyz(&la, &lo, &el, ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2]);
    ren.view_lat = (float)la;
    ren.view_lon = (float)lo;
    ren.view_ele = (float)el;
  }
  const float rho_view = find_standard_rho(env.planet, ren.view_ele);
  const float sig_earth = fltlim(std::sqrt(fltmax2(rho_view, 0.0f) / 1.225f), 0.0f, 1.0f);
  const float sig_planet =
      fltlim(std::sqrt(fltmax2(rho_view, 0.0f) / (con.sl_r_met > 0 ? con.sl_r_met : 1.225f)), 0.0f, 1.0f);

  // visibility: from the ground's height below the low-level band, from the
  // elevation above the orbital one
  const float h1 = 0.3f * max_vis_ter_mtrs[P], h2 = 3.0f * max_vis_ter_mtrs[P];
  const float E = ren.view_ele;
  const float agl = ren.view_xyz[1] - ren.local_y_vp;
  const float dis_from_ground = interp(h1, agl, h2, E, E, 0);
  const float R = con.planet_rad > 0 ? con.planet_rad : 6378145.0f;
  const float dis_to_limb = std::sqrt((R + dis_from_ground) * (R + dis_from_ground) + R * R);
  float orbit = interp(h1, 0.0f, h2, 1.0f, dis_from_ground, 0);
  orbit *= orbit;
  constexpr float buffer = 182.88f;
  atm.vis_ground = atm.vis_rep * atm.vis_frmult;
  // the sky clears through the primary layer: the reported visibility below
  // it, the greatest one above it
  const int prim = intlim(atm.prim_layer, 0, 1);
  atm.vis_sky = atm.vis_frmult * interp(atm.base_h_MSL[prim] - buffer, atm.vis_rep,
                                        atm.tops_h_MSL[prim] + buffer, max_vis_ter_mtrs[P], E, 0);
  // with no cloud layer there is no layer to see out of: the sky is as
  // clear as the ground
  if (atm.cld_type[0] == 0 && atm.cld_type[1] == 0) atm.vis_sky = atm.vis_ground;
  ren.stars_are_vis = 1;
  for (int l = 0; l < 2; l++) {
    if (atm.cld_type[l] != 5) continue;
    const float fb = atm.base_h_MSL[l] - buffer, zb = atm.base_h_MSL[l];
    const float zt = atm.tops_h_MSL[l], ft = atm.tops_h_MSL[l] + buffer;
    for (float* v : {&atm.vis_ground, &atm.vis_sky}) {
      if (E >= fb && E <= zb) *v = interp(fb, *v, zb, 100.0f, E, 0);
      if (E >= zb && E <= zt) *v = 100.0f;
      if (E >= zt && E <= ft) *v = interp(ft, *v, zt, 100.0f, E, 0);
    }
    if (E < atm.tops_h_MSL[l]) ren.stars_are_vis = 0;
  }
  ren.ground_is_vis = dis_from_ground < atm.vis_ground;
  const float fog_dis =
      (atm.vis_ground + (dis_to_limb - atm.vis_ground) * orbit) * std::cos(0.25f * ren.off_lat_rat);
  frame_fog_dis = fog_dis;
  const float far_dis = fltmax2(fltmax2(atm.vis_ground, atm.vis_sky), fog_dis);
  const float dome_rad = fltmax2(std::sqrt(3.0f) * far_dis, 1852.0f);
  const float far_clip = 1.05f * dome_rad;

  // near clip: a quarter of the height, nearer for aircraft close to the eye
  float near_dis = 0.25f * dis_from_ground;
  const int n = intlim(AVPGetNumberPlanesToHandle(set.numacf, 0), 1, 10);
  for (int p = ren.view_is_external ? 0 : 1; p < n; p++) {
    const float dx = (float)flt[p].dob_x - ren.view_xyz[0], dy = (float)flt[p].dob_y - ren.view_xyz[1];
    const float dz = (float)flt[p].dob_z - ren.view_xyz[2];
    near_dis = fltmin2(near_dis, std::sqrt(dx * dx + dy * dy + dz * dz) - 1.25f * veh[0].size_tot);
  }
  const float ceiling = interp(h1, 50.0f, h2, 500.0f, ren.view_ele, 0);
  near_dis = (near_dis < 1.0f || !std::isfinite(near_dis)) ? 1.0f : fltmin2(near_dis, ceiling);

  const float psi = ren.final_psi;
  ren.view_oct = psi < 45 ? 1 : psi < 90 ? 2 : psi < 135 ? 3 : psi < 180 ? 4 : psi < 225 ? 5 : psi < 270 ? 6 : psi < 315 ? 7 : 8;

  // the ground the view can reach: a forward wedge and the rectangle under a
  // downward look, whichever reaches further, pushed out by a kilometre
  const float sf = mnw.x_res_now > 0 ? std::sqrt((float)(mnw.x_res_now * mnw.x_res_now + mnw.y_res_now * mnw.y_res_now)) / (float)mnw.x_res_now : 1.25f;
  const float FOV_use = fltlim(ren.FOV * sf, 0.0f, 180.0f);
  const float vis_dis_vert = fltlim(atm.vis_ground, 0.0f, dis_from_ground + 100.0f);
  const float vis_dis_horz = atm.vis_ground / std::cos(FOV_use * 0.5f * DEG);
  {
    const float th = ren.final_the;
    const float psL = (psi - FOV_use * 0.5f) * DEG, psR = (psi + FOV_use * 0.5f) * DEG;
    const float SC = std::sqrt(std::cos(fltlim(th, -89.9f, 0.0f) * DEG));
    const float wx[4] = {SC * std::sin(psL), vis_dis_horz * SC * std::sin(psL), vis_dis_horz * SC * std::sin(psR), SC * std::sin(psR)};
    const float wz[4] = {-SC * std::cos(psL), -vis_dis_horz * SC * std::cos(psL), -vis_dis_horz * SC * std::cos(psR), -SC * std::cos(psR)};
    const float s2 = std::sin(fltlim(-th, 0.0f, 89.9f) * DEG);
    const float S2 = s2 * s2;
    const float W = std::tan(FOV_use * 0.5f * DEG) * vis_dis_vert * sf;
    const float H = mnw.x_res_now > 0 ? W * (float)mnw.y_res_now / (float)mnw.x_res_now : 0.75f * W;
    const float rr[4] = {-W, -W, W, W}, ff[4] = {-H, H, H, -H};
    const float cp = std::cos(psi * DEG), sp = std::sin(psi * DEG);
    const float B = (dis_fog_avail ? atm.vis_ground : vis_dis_horz) + 1000.0f;
    float cx[4], cz[4];
    for (int k = 0; k < 4; k++) {
      const float rx = (rr[k] * cp + ff[k] * sp) * S2, rz = (rr[k] * sp - ff[k] * cp) * S2;
      cx[k] = std::fabs(wx[k]) > std::fabs(rx) ? wx[k] : rx;
      cz[k] = std::fabs(wz[k]) > std::fabs(rz) ? wz[k] : rz;
      const float a = (psi - 135.0f + 90.0f * k) * DEG;
      cx[k] = fltlim(cx[k] + 1000.0f * std::sin(a), -B, B) + ren.view_xyz[0];
      cz[k] = fltlim(cz[k] - 1000.0f * std::cos(a), -B, B) + ren.view_xyz[2];
    }
    ren.x0_cone_ground = cx[0];
    ren.z0_cone_ground = cz[0];
    ren.x1_cone_ground = cx[1];
    ren.z1_cone_ground = cz[1];
    ren.x2_cone_ground = cx[2];
    ren.z2_cone_ground = cz[2];
    ren.x3_cone_ground = cx[3];
    ren.z3_cone_ground = cz[3];

    // the plot window: the cells under the cone's box and under the eye
    const float lx = fltmin2(fltmin2(cx[0], cx[1]), fltmin2(cx[2], cx[3]));
    const float hx = fltmax2(fltmax2(cx[0], cx[1]), fltmax2(cx[2], cx[3]));
    const float lz = fltmin2(fltmin2(cz[0], cz[1]), fltmin2(cz[2], cz[3]));
    const float hz = fltmax2(fltmax2(cz[0], cz[1]), fltmax2(cz[2], cz[3]));
    auto clamp_xz = [&](float x, float z, float& ox, float& oz) {
      double la, lo, el, X, Y, Z;
      xdob_latlonel_with_xyz(&la, &lo, &el, x, ren.view_xyz[1], z);
      la = fltlim((float)la, env.lat_sou + 0.1f, env.lat_sou + lat_secs[P] - 0.1f);
      lo = fltlim((float)lo, env.lon_wes + 0.1f, env.lon_wes + lon_secs[P] - 0.1f);
      xdob_xyz_with_latlonel(&X, &Y, &Z, la, lo, el);
      ox = fltlim((float)X, env.lo_x, env.hi_x);
      oz = fltlim((float)Z, env.lo_z, env.hi_z);
    };
    float ax, az, bx, bz, ex, ez;
    clamp_xz(lx, hz, ax, az);
    clamp_xz(hx, lz, bx, bz);
    clamp_xz(ren.view_xyz[0], ren.view_xyz[2], ex, ez);
    int ci = ren.ic_plot, cj = ren.jc_plot, ai = 0, aj = 0, bi = 0, bj = 0;
    float vx, vy, vz;
    ren.local_y_vp = find_local_y(ex, ez, &vx, &vy, &vz, &ci, &cj, 1);
    find_local_y(ax, az, &vx, &vy, &vz, &ai, &aj, 0);
    find_local_y(bx, bz, &vx, &vy, &vz, &bi, &bj, 0);
    const int vt = ren.view_type_act;
    if ((vt == 1519 || vt == 1520 || vt == 1538) && ren.circ_dist > R) ren.local_y_vp = -ren.circ_dist;
    ren.ic_plot = ci;
    ren.jc_plot = cj;
    ren.i1_plot = intlim(intmin2(intmin2(ai, bi), ci), 0, regn_imax[P] - 1);
    ren.i2_plot = intlim(intmax2(intmax2(ai, bi), ci), 0, regn_imax[P] - 1);
    ren.j1_plot = intlim(intmin2(intmin2(aj, bj), cj), 0, regn_jmax[P] - 1);
    ren.j2_plot = intlim(intmax2(intmax2(aj, bj), cj), 0, regn_jmax[P] - 1);
  }

  const float vis_nm = atm.vis_sky * (con.mtrstonm > 0 ? con.mtrstonm : 1.0f / 1852.0f);
  sky_compute_positions(sig_earth);
  lightning_step(frame_render_index == 0);
  sky_compute_colors(sig_earth, sig_planet, vis_nm);
  const float rat_lite = flash_step(sig_planet);
  if (ren.night_vision_on) inc_colors(-10, 10, -10, 1);
  // manual lighting: the mean of ambient and direct light
  r_manual_lighting = (ren.lgt_amb[0] + ren.lgt_dir[0]) * 0.5f;
  g_manual_lighting = (ren.lgt_amb[1] + ren.lgt_dir[1]) * 0.5f;
  b_manual_lighting = (ren.lgt_amb[2] + ren.lgt_dir[2]) * 0.5f;
  scene_lights(sig_earth, rat_lite);
  cloud_update_vars();
  ground_light_maps();
  glare_step();
  AVPDoDrawingHook(1);

  // projection and camera
  const float half_w = view_half_width(ren.FOV, ren.zoom_act) * near_dis;
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  const float aspect = (vp[3] > 0) ? (float)vp[3] / (float)vp[2] : 0.75f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-half_w, half_w, -half_w * aspect, half_w * aspect, near_dis, far_clip);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (ren.vert1) glRotatef(-90, 0, 0, 1);
  if (ren.vert2) glRotatef(90, 0, 0, 1);
  glRotatef(ren.final_phi, 0, 0, 1);
  glRotatef(-ren.final_the, 1, 0, 0);
  glRotatef(ren.final_psi, 0, 1, 0);
  frame_last.near_clip = near_dis;
  frame_last.far_clip = far_clip;
  frame_last.dome_rad = dome_rad;
  frame_last.view_sig_earth_rat = sig_earth;
  frame_last.view_sig_planet_rat = sig_planet;
  frame_last.vis_nm = vis_nm;
  frame_last.planet_drawn = false;

  // The panel's background, drawn after the world, hides the window's
  // bottom rows whole: the world is not drawn there.
  const int vt = ren.view_type_act;
  const bool background = vt == 1500 || (vt >= 1505 && vt <= 1511) || vt == 1520;
  const int hidden = background && ren.wpn_to_track < 0 && !ren.trans_panel && ren.elum_renders == 0 &&
                             AVPOnlyOwnDrawing(13)
                         ? OGL_background_cover_px()
                         : 0;
  if (hidden > 0) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, hidden, mnw.x_res_now, intmax2(mnw.y_res_now - hidden, 0));
  }

  sky_draw(dome_rad, sig_earth, sig_planet, vis_nm);
  glDepthFunc(GL_LEQUAL);
  glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
  glGetDoublev(GL_MODELVIEW_MATRIX, frame_last.modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, frame_last.projection);
  glGetIntegerv(GL_VIEWPORT, frame_last.viewport);

  // scene light from the blended sun and moon, and the fog
  const float th = sky_pos.the[2] * DEG, ps = sky_pos.psi[2] * DEG;
  const GLfloat dir[4] = {std::sin(ps) * std::cos(th), std::sin(th), -std::cos(ps) * std::cos(th), 0};
  const GLfloat amb[4] = {gl_light_amb[0], gl_light_amb[1], gl_light_amb[2], 1};
  const GLfloat dif[4] = {gl_light_dir[0], gl_light_dir[1], gl_light_dir[2], 1};
  glLightfv(GL_LIGHT0, GL_POSITION, dir);
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.1f * fog_dis);
  glFogf(GL_FOG_END, fltmax2(fog_dis, 1.0f));
  glFogfv(GL_FOG_COLOR, ren.fog_rgb);

  // What lies under the aircraft is found anew in every render: plain
  // terrain unless the scenery passes below find a runway, a deck or an
  // object top under it.
  env.roughness = 0.0f;
  env.rwy_wrl_over = -999;
  if (!net.getting_terrain) env.surf_tex = 49;
  env.over_carr = env.over_frig = env.over_obs = 0;

  // From high up the whole planet is seen: the globe, lit and fogged like
  // the terrain, goes under whatever terrain the view still reaches.
  const bool planet_geo_is_vis = dis_from_ground > h1;
  const int globe = planet_geo_is_vis ? planet_globe_list() : 0;
  if (globe) {
    OGL_setstate(0, 1, 2, 4, 8, 10);
    OGL_setcolorINDEX(45, 1);
    glCallList((GLuint)globe);
    // the globe's list binds its two images itself
    OGL_state_changed();
  }
  frame_last.planet_drawn = globe != 0;

  if (AVPDoDrawingHook(2) && ren.ground_is_vis) terrain_grid_2d_3d(planexyz, 3, 0, 1);
  AVPDoDrawingHook(3);
  APPLICATION_cover_terrain();
  cloud_plot();
  plot_OBJ7();
  APPLICATION_fill_sky();
  plot_puffs();
  if (atm.rain_rat_amb > 0.0f || atm.snow_rat_amb > 0.0f) {
    // The rain draws with a projection of its own; the world's comes back
    // for the passes after it.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    OGL_rain();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
  }
  APPLICATION_fill_screen();
  AVPDoDrawingHook(12);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  OGL_windshield_effects(vt == 1500 || vt == 1524 || vt == 1525, atm.hail_rat_amb, flt[0].window_ice);
  if (hidden > 0) glDisable(GL_SCISSOR_TEST);
  if (ren.wpn_to_track < 0) cockpit_phase();
  WORLD_scene_2d_overlay();
}

void WORLD_scene_all_cases() {
  // The start-up is over once the world is drawn: a loader that names its
  // image later (the runways' pictures, put off until a frame needs them)
  // must not draw the start-up screen into the half-made frame and show it.
  plot_init_lights = 0;
  const int renders = intlim(ren.elum_renders, 0, 4);
  frame_last.renders = renders < 1 ? 1 : renders;
  for (int k = 0; k < frame_last.renders; k++) {
    frame_render_index = k;
    WORLD_scene_per_dome();
  }
  frame_render_index = 0;
  if (r_manual_lighting <= 0.75f) r_manual_lighting = 0.75f;
  if (g_manual_lighting <= 0.75f) g_manual_lighting = 0.75f;
  if (b_manual_lighting <= 0.75f) b_manual_lighting = 0.75f;
}
