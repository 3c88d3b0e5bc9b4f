// The frame drawing driver.
#include "simulator/render/frame.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/camera.h"
#include "simulator/render/render_services.h"
#include "simulator/render/sky.h"
#include "simulator/render/terrain.h"
#include "simulator/ui/set_struct.h"

frame_values frame_last;

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// Passes drawn by other subsystems once they exist; called in place.
void APPLICATION_cover_terrain() {}
void cloud_plot() {}
void plot_OBJ7() {}
void APPLICATION_fill_sky() {}
void plot_puffs() {}
void OGL_rain() {}
void APPLICATION_fill_screen() {}
void OGL_windshield_effects(int, float, float) {}
void WORLD_scene_2d_overlay() {}
void cockpit_phase() {
  // the panel background and panel are drawn by the panel subsystem
  AVPDoDrawingHook(13);
  AVPDoDrawingHook(14);
  AVPDoDrawingHook(15);
  AVPDoDrawingHook(16);
  ren.current_alpha = 1.0f;
}

// Air density at height h over sea level, as a share of the sea-level value.
float density_ratio(float h) { return std::exp(-fltmax2(h, 0.0f) / 8434.0f); }

}  // namespace

void WORLD_scene_per_dome() {
  WORLD_view_per_frame();
  const int P = env.planet == 1 ? 1 : 0;
  const float deg_mtrs = con.planet_deg_mtrs > 0 ? con.planet_deg_mtrs : 111120.0f;
  ren.deg_per_mtr_x = 1.0f / (deg_mtrs * std::cos((env.lat_sou + lat_secs_os[P]) * DEG));
  ren.deg_per_mtr_z = 1.0f / deg_mtrs;
  ren.view_ele = ren.view_xyz[1];
  ren.view_lat = env.lat_sou + lat_secs_os[P] - ren.view_xyz[2] * ren.deg_per_mtr_z;
  ren.view_lon = env.lon_wes + lon_secs_os[P] + ren.view_xyz[0] * ren.deg_per_mtr_x;
  const float sig_earth = density_ratio(ren.view_ele), sig_planet = sig_earth;

  // visibility
  atm.vis_ground = atm.vis_rep * atm.vis_frmult;
  atm.vis_sky = atm.vis_ground;
  ren.stars_are_vis = 1;
  const float E = ren.view_ele;
  for (int l = 0; l < 2; l++) {
    if (atm.cld_type[l] != 5) continue;
    if (E >= atm.base_h_MSL[l] && E <= atm.tops_h_MSL[l]) atm.vis_ground = atm.vis_sky = 100.0f;
    if (E < atm.tops_h_MSL[l]) ren.stars_are_vis = 0;
  }
  const float dis_from_ground = fltmax2(ren.view_xyz[1] - ren.local_y_vp, 0.0f);
  ren.ground_is_vis = dis_from_ground < atm.vis_ground;
  const float far_dis = fltmax2(atm.vis_ground, atm.vis_sky);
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
  const float ceiling = interp(300.0f, 50.0f, 3000.0f, 500.0f, ren.view_ele, 0);
  near_dis = (near_dis < 1.0f || !std::isfinite(near_dis)) ? 1.0f : fltmin2(near_dis, ceiling);

  const float psi = ren.final_psi;
  ren.view_oct = psi < 45 ? 1 : psi < 90 ? 2 : psi < 135 ? 3 : psi < 180 ? 4 : psi < 225 ? 5 : psi < 270 ? 6 : psi < 315 ? 7 : 8;

  // the ground under the eye and the plot window
  int ci = 0, cj = 0;
  float vx, vy, vz;
  ren.local_y_vp = find_local_y(ren.view_xyz[0], ren.view_xyz[2], &vx, &vy, &vz, &ci, &cj, 0);
  ren.ic_plot = ci;
  ren.jc_plot = cj;
  ren.i1_plot = 0;
  ren.j1_plot = 0;
  ren.i2_plot = regn_imax[P] - 1;
  ren.j2_plot = regn_jmax[P] - 1;

  const float vis_nm = atm.vis_sky * (con.mtrstonm > 0 ? con.mtrstonm : 1.0f / 1852.0f);
  sky_compute_positions(sig_earth);
  sky_compute_colors(sig_earth, sig_planet, vis_nm);
  if (ren.night_vision_on) inc_colors(-10, 10, -10, 1);
  // manual lighting: the mean of ambient and direct light
  r_manual_lighting = (ren.lgt_amb[0] + ren.lgt_dir[0]) * 0.5f;
  g_manual_lighting = (ren.lgt_amb[1] + ren.lgt_dir[1]) * 0.5f;
  b_manual_lighting = (ren.lgt_amb[2] + ren.lgt_dir[2]) * 0.5f;
  ren.glare_rat = 0.0f;
  AVPDoDrawingHook(1);

  // projection and camera
  const float zoom = fltmax2(ren.zoom_act, 1.0f);
  const float half_w = std::tan(ren.FOV * 0.5f * DEG) / zoom * near_dis;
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
  frame_last = {near_dis, far_clip, dome_rad, sig_earth, sig_planet, vis_nm, frame_last.renders};

  sky_draw(dome_rad, sig_earth, sig_planet, vis_nm);
  glDepthFunc(GL_LEQUAL);
  glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);

  // scene light from the blended sun and moon, and the fog
  const float th = sky_pos.the[2] * DEG, ps = sky_pos.psi[2] * DEG;
  const GLfloat dir[4] = {std::sin(ps) * std::cos(th), std::sin(th), -std::cos(ps) * std::cos(th), 0};
  const GLfloat amb[4] = {ren.lgt_amb[0], ren.lgt_amb[1], ren.lgt_amb[2], 1};
  const GLfloat dif[4] = {ren.lgt_dir[0], ren.lgt_dir[1], ren.lgt_dir[2], 1};
  glLightfv(GL_LIGHT0, GL_POSITION, dir);
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.0f);
  glFogf(GL_FOG_END, fltmax2(atm.vis_ground, 1.0f));
  glFogfv(GL_FOG_COLOR, ren.fog_rgb);

  if (AVPDoDrawingHook(2) && ren.ground_is_vis) terrain_grid_2d_3d();
  AVPDoDrawingHook(3);
  APPLICATION_cover_terrain();
  cloud_plot();
  plot_OBJ7();
  APPLICATION_fill_sky();
  plot_puffs();
  OGL_rain();
  APPLICATION_fill_screen();
  AVPDoDrawingHook(12);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  const int vt = ren.view_type_act;
  OGL_windshield_effects(vt == 1500 || vt == 1524 || vt == 1525, 0, 0);
  if (ren.wpn_to_track < 0) cockpit_phase();
  WORLD_scene_2d_overlay();
}

void WORLD_scene_all_cases() {
  const int renders = intlim(ren.elum_renders, 0, 4);
  frame_last.renders = renders < 1 ? 1 : renders;
  for (int k = 0; k < frame_last.renders; k++) WORLD_scene_per_dome();
  if (r_manual_lighting <= 0.75f) r_manual_lighting = 0.75f;
  if (g_manual_lighting <= 0.75f) g_manual_lighting = 0.75f;
  if (b_manual_lighting <= 0.75f) b_manual_lighting = 0.75f;
}
