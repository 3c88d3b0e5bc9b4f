// The legacy synthetic-vision display (191) and the weapon's TV guidance
// screen (435): a small perspective picture of the region's terrain, land
// and water, the runways near it and, on the display, the runway outlines
// and approach goalposts, framed by speed and altitude tapes, an HSI, a
// vertical-speed tape, the altimeter setting and the Mach number. Two
// buttons switch the display between the picture and the moving map; on
// the guidance screen the pilot steers the weapon by dragging the mouse.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/glass/hits.h"
#include "simulator/panel/glass/hud_view_dims.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

constexpr int TV_GUIDE = 435;
constexpr int MODE_VIEW = 5, MODE_MAP = 6;

int HITS_mode[2] = {MODE_VIEW, MODE_MAP};

constexpr float r_sky = 0.7f, g_sky = 0.8f, b_sky = 1.0f;
constexpr float steer_x = 0.0f, steer_y = -62.0f;

// The distances and the light direction, worked out on the first picture
// from the planet's constants and kept for the run.
struct dims {
  float nearDIM, fogDIM, visDIM, bak1DIM, bak2DIM, clipDIM;
  float sinlat, coslat, sindir, cosdir;
};
const dims& picture_dims() {
  static const dims d = [] {
    const float nm = con.nmtomtrs, lat = 30.0f * con.degtorad;
    dims o{};
    o.nearDIM = 0.001f * nm;
    o.fogDIM = 10.0f * nm;
    o.visDIM = 11.0f * nm;
    o.bak1DIM = 20.0f * nm;
    o.bak2DIM = 0.4f * 20.0f * nm;
    o.clipDIM = 25.0f * nm;
    o.sinlat = std::sin(lat);
    o.coslat = std::cos(lat);
    o.sindir = o.sinlat * o.coslat;
    o.cosdir = o.coslat * o.coslat;
    return o;
  }();
  return d;
}

// Where the picture looks from.
struct camera {
  int i, j, x, z;
  float psi, the, phi;
  float eye[3];
};

// The runway geometry of runway r, or null when the runway has none (an
// index outside the geometry list reads as none).
const std::vector<vec_rwy_pol_struct>* sections_of(const vec_rwy_struct& r) {
  if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) return nullptr;
  const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol;
  return pol.empty() ? nullptr : &pol;
}

// The airport of local index apt_lcl, or null when the local list points
// outside the world list.
const vec_apt_struct* local_airport() {
  apt_wrl = apt_lcl_to_wrl[apt_lcl];
  if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) return nullptr;
  return &vec_apt[(size_t)apt_wrl];
}
int last_local_airport() { return std::min(apt_lcl_max, 299); }

// Whether a runway is near the box: its first edge point, or else the far
// edge point of its last cross-section, within 2000 m of it.
bool near_box(const std::vector<vec_rwy_pol_struct>& pol, float x1, float z1, float x2, float z2) {
  auto in = [&](const float* p) {
    return p[0] >= x1 - 2000.0f && p[0] <= x2 + 2000.0f && p[2] >= z1 - 2000.0f && p[2] <= z2 + 2000.0f;
  };
  return in(pol.front().xyz[0]) || in(pol.back().xyz[1]);
}

// The sky band round the camera's lateral axis, open only behind it: it
// paints the whole inset in the sky colour and replaces the depth the frame
// left there.
void sky_band(const dims& d) {
  OGL_setstate(1, 0, 3, 4, 8, 10);
  // The kit's colour rule turns it green under night vision.
  OGL_setcolorRGBA(r_sky, g_sky, b_sky, 1.0f, 1);
  glDepthFunc(GL_ALWAYS);
  hits_sky_band(d.bak1DIM, d.bak2DIM);
  glDepthFunc(GL_LEQUAL);
}

void terrain(const dims& d, int i1, int j1, int i2, int j2) {
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  const GLfloat fog_col[4] = {r_sky, g_sky, b_sky, 1.0f};
  const GLfloat lgt_amb1[4] = {1, 1, 1, 1}, lgt_dif1[4] = {1, 1, 1, 1};
  const GLfloat lgt_dir1[4] = {d.sindir, d.cosdir, d.sinlat, 0.0f};
  glFogfv(GL_FOG_COLOR, fog_col);
  glFogf(GL_FOG_START, 0.4f * d.fogDIM);
  glFogf(GL_FOG_END, 0.8f * d.fogDIM);
  glLightfv(GL_LIGHT0, GL_AMBIENT, lgt_amb1);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, lgt_dif1);
  glLightfv(GL_LIGHT0, GL_POSITION, lgt_dir1);  // after the camera: fixed in the world
  // The grids end at row GRID_NI - 1 and column GRID_NJ - 1; the strips
  // read one column past j.
  i1 = std::max(i1, 0), j1 = std::max(j1, 0);
  i2 = std::min(i2, GRID_NI - 1), j2 = std::min(j2, GRID_NJ - 1);
  for (int pass = 0; pass < 2; pass++) {
    OGL_bind(pass == 0 ? 196 : 197, 0);
    hits_terrain_pass(pass, i1, j1, i2, j2);
  }
}

void runways(float x1, float z1, float x2, float z2) {
  OGL_poly_offset(1);
  const int last = last_local_airport();
  for (apt_lcl = 0; apt_lcl <= last; apt_lcl++) {
    const vec_apt_struct* a = local_airport();
    if (!a) continue;
    for (rwy_wrl = (int)a->rwy.size() - 1; rwy_wrl >= 0; rwy_wrl--) {
      const vec_rwy_struct& r = a->rwy[(size_t)rwy_wrl];
      if (r.num_str[0] == 'x' || r.surf_tex == 177) continue;
      const std::vector<vec_rwy_pol_struct>* pol = sections_of(r);
      if (!pol || !near_box(*pol, x1, z1, x2, z2)) continue;
      SIM_runway_static(apt_wrl, rwy_wrl, r.geo_ind, 0);
    }
  }
  OGL_poly_offset(0);
}

void line3(const float* a, const float* b) {
  glVertex3fv(a);
  glVertex3fv(b);
}

// The goalposts before the runway end whose cross-section is `c`, the
// approach along heading h (degrees).
void goalposts(const vec_rwy_pol_struct& c, float h) {
  const float x = 0.5f * (c.xyz[0][0] + c.xyz[1][0]);
  const float y = 0.5f * (c.xyz[0][1] + c.xyz[1][1]);
  const float z = 0.5f * (c.xyz[0][2] + c.xyz[1][2]);
  const float nm = con.nmtomtrs;
  if (std::hypot(x - ren.view_xyz[0], z - ren.view_xyz[2]) > 6.0f * nm) return;
  const float sh = std::sin(h * con.degtorad), ch = std::cos(h * con.degtorad);
  // Every 0.2 nm from 0.1 nm to 2.9 nm, counted whole so no post is lost
  // to rounding at the far end.
  for (int k = 0; k < 15; k++) {
    const float d = (0.1f + 0.2f * (float)k) * nm;
    const float px = x - d * sh, py = y + 0.05f * d, pz = z + d * ch;
    const float s = std::max(10.0f, 0.01f * d), w = 2.0f * s;
    const float a = std::clamp(0.5f - d * con.mtrstonm / 6.0f, 0.0f, 0.5f);
    OGL_setcolorINDEX(51, a);
    const float lb[3] = {px - w * ch, py - s, pz - w * sh}, lt[3] = {px - w * ch, py + s, pz - w * sh};
    const float rb[3] = {px + w * ch, py - s, pz + w * sh}, rt[3] = {px + w * ch, py + s, pz + w * sh};
    line3(lb, lt);
    line3(rb, rt);
    line3(lb, rb);
  }
}

bool steer_box(float x, float y) {
  return x >= steer_x - 15.0f && x <= steer_x + 15.0f && y >= steer_y - 15.0f && y <= steer_y + 15.0f;
}

void mode_buttons(int index) {
  const float s = legacy_scale();
  if (OLD_but_mouse_region(-98, -160, -78, -140, 0)) HITS_mode[index] = MODE_VIEW;
  if (OLD_but_mouse_region(-64, -160, -44, -140, 0)) HITS_mode[index] = MODE_MAP;
  if (HITS_mode[index] == MODE_VIEW) OLD_plot_INS_handle(-88 * s, -150 * s, 0);
  if (HITS_mode[index] == MODE_MAP) OLD_plot_INS_handle(-54 * s, -150 * s, 0);
}

// The 3-D picture from `cam` into the inset w wide each way, b..t high. The
// panel's projection, viewport, depth function and matrices are put back
// afterwards and the kit told its record is stale.
void inset(const camera& cam, bool is_bomb) {
  const dims& d = picture_dims();
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(cam.i, cam.j, cam.x, cam.z, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, cam.psi, d.visDIM);

  GLint viewport[4], depth_func;
  GLdouble projection[16], modelview[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_DEPTH_FUNC, &depth_func);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);

  const float s = legacy_scale();
  const float w = is_bomb ? 62.0f : 83.0f, b = is_bomb ? -42.0f : -10.0f, t = is_bomb ? 52.0f : 138.0f;
  OGL_viewport(3, -1, -1, 1, 1, mnw.win_x - w * s, mnw.win_y + b * s, mnw.win_x + w * s, mnw.win_y + t * s,
               d.nearDIM, d.clipDIM, 1.0f);
  glRotatef(cam.phi, 0, 0, 1);
  glRotatef(cam.the, -1, 0, 0);
  sky_band(d);
  glRotatef(cam.psi, 0, 1, 0);
  glTranslatef(-cam.eye[0], -cam.eye[1], -cam.eye[2]);
  terrain(d, i1, j1, i2, j2);
  runways(x1, z1, x2, z2);
  if (!is_bomb) OLD_plot_cool_hud(1);

  // Back to the panel's own 2-D pass, exactly as it was.
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(modelview);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glDepthFunc((GLenum)depth_func);
  OGL_state_changed();
}

void vertical_speed_tape() {
  const float s = legacy_scale();
  const float v = legacy_finite(flt[0].vvi_ind_fpm) * 0.01f;
  OGL_fillrect(63, 1, -12 * s, -50 * s, 24 * s, 100 * s);
  OLD_plot_clear_tape(45, 46, -11, 10, 0, 50, -999, v, 1, 5, 5, 2, 0, 110);
  OLD_OGL_number(45, -25 * s, -3 * s, v, 2, 0, 1, 110);
}

void overlays() {
  const float s = legacy_scale();
  OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
  const float win_x = mnw.win_x, win_y = mnw.win_y;
  mnw.win_y -= 76 * s;
  OLD_update_DG_HSI();
  mnw.win_x += 100 * s;
  vertical_speed_tape();
  mnw.win_x = win_x, mnw.win_y = win_y;
  const float f = con.metric_press ? con.hg_tomil : 100.0f;
  OLD_OGL_number(51, 88 * s, -22 * s, legacy_finite(nav.baro_setting_HG) * f, 4, 0, 0, 110);
  OLD_OGL_number(47, -98 * s, -22 * s, legacy_finite(flt[0].Mach), 5, 3, 0, 110);
  OLD_OGL_string(47, -111 * s, -22 * s, "M=", 9999, 110);
}

bool finite3(const float* p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

}  // namespace

void OLD_update_HITS(int index) {
  index = index == 1 ? 1 : 0;
  const bool is_bomb = ins_type == TV_GUIDE;
  if (!legacy_glass_live()) return;
  if (is_bomb && !set.bom_armed) return;
  int bomb_en = -1;
  if (is_bomb) {
    bomb_en = hits_station();
    if (bomb_en < 0) return;
  } else {
    mode_buttons(index);
    if (HITS_mode[index] == MODE_MAP) return OLD_update_EFIS_map();
  }

  camera cam{};
  if (is_bomb) {
    const wpn_struct& p = veh[0].wpn[bomb_en];
    cam = {p.i, p.j, legacy_int(p.x), legacy_int(p.z), legacy_finite(p.psi_wrl), legacy_finite(p.the_wrl),
           legacy_finite(p.phi_wrl), {p.x, p.y, p.z}};
  } else {
    cam = {flt[0].i,
           flt[0].j,
           legacy_int((float)flt[0].dob_x),
           legacy_int((float)flt[0].dob_z),
           legacy_finite(flt[0].psi),
           legacy_finite(flt[0].the),
           legacy_finite(flt[0].phi),
           {ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2]}};
  }
  // An eye point that is no number has no picture; the rest still draws.
  if (finite3(cam.eye)) inset(cam, is_bomb);

  if (is_bomb) {
    if (mnw.now_dragging) {
      const float x = mnw.mx - mnw.win_x, y = mnw.my - mnw.win_y;
      if (steer_box(x, y)) {
        wpn_struct& p = veh[0].wpn[bomb_en];
        p.rudd_rat = std::clamp((x - steer_x) / 9.0f, -1.0f, 1.0f);
        p.elev_rat = std::clamp(-((y - steer_y) / 9.0f), -1.0f, 1.0f);
      }
    }
    return;
  }
  overlays();
}

void OLD_plot_nrml_hud(float HUD_x1, float HUD_y1, float HUD_x2, float HUD_y2, int) {
  OGL_setcolorINDEX(45, 1.0f);
  const float cx = (HUD_x1 + HUD_x2) * 0.5f, cy = (HUD_y1 + HUD_y2) * 0.5f;
  const float h = (HUD_y2 - HUD_y1) * 0.5f - 16.0f;
  const float kts = legacy_finite(flt[0].v_ind_kts), alt = legacy_finite(flt[0].h_ind_ft) * 0.01f;
  OLD_plot_clear_tape(45, -1, HUD_x1 + 1, HUD_x1 + 23, cy, h, -999, kts, 5, 10, 2, 1, 1, 109);
  OLD_plot_clear_tape(45, -1, HUD_x2 - 19, HUD_x2 - 24, cy, h, -999, alt, 1, 5, 10, 1, 2, 109);
  OLD_OGL_number(45, HUD_x1 + 33, cy - 3, kts, 3, 0, 0, 109);
  OLD_OGL_number(45, HUD_x2 - 57, cy - 3, alt, 4, 0, 0, 109);
  OGL_scissors(HUD_x1 + 27, HUD_y1 + 16, (HUD_x2 - HUD_x1) - 54, (HUD_y2 - HUD_y1) - 32);
  OLD_OGL_string(45, HUD_x1 + 27, cy - 3, "<", 9999, 109);
  OLD_OGL_string(45, HUD_x2 - 33, cy - 3, ">", 9999, 109);
  OLD_OGL_string(45, cx - 3, cy - 3, "+", 9999, 109);
  OGL_scissors_end();
}

void OLD_plot_cool_hud(int) {
  const float nm = con.nmtomtrs;
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ren.ic_plot, ren.jc_plot, legacy_int((float)flt[0].dob_x), legacy_int((float)flt[0].dob_z), &i1,
                &j1, &i2, &j2, &x1, &z1, &x2, &z2, legacy_finite(flt[0].psi), 10.0f * nm);
  OGL_setstate(1, 0, 3, 5, 9, 11);
  glBegin(GL_LINES);
  const int last = last_local_airport();
  for (apt_lcl = 0; apt_lcl <= last; apt_lcl++) {
    const vec_apt_struct* a = local_airport();
    if (!a) continue;
    for (rwy_wrl = 0; rwy_wrl < (int)a->rwy.size(); rwy_wrl++) {
      const vec_rwy_struct& r = a->rwy[(size_t)rwy_wrl];
      if (r.num_str[0] == 'x') continue;
      const std::vector<vec_rwy_pol_struct>* pol = sections_of(r);
      if (!pol || !near_box(*pol, x1, z1, x2, z2)) continue;
      const vec_rwy_pol_struct &first = pol->front(), &last_c = pol->back();
      OGL_setcolorINDEX(45, 1.0f);
      line3(last_c.xyz[0], last_c.xyz[1]);
      line3(last_c.xyz[1], first.xyz[1]);
      line3(first.xyz[1], first.xyz[0]);
      line3(first.xyz[0], last_c.xyz[0]);
      const float h = legacy_finite(r.psi_true);
      goalposts(first, h);
      goalposts(last_c, h + 180.0f);
    }
  }
  glEnd();
}
