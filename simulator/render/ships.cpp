// The ship pass: the wakes, the ships' sailing and rocking, the carrier's
// landing-signal vector and the ships' navaids, and the four vessels drawn
// where the view reaches them.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/scenery.h"
#include "simulator/render/wakes.h"
#include "simulator/render/ships.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/terrain_height.h"

namespace {

// The region cell under each ship as the height query last gave it; the
// land test of the next step looks around it.
int s_i[6], s_j[6];

struct ship_motion {
  float speed;         // m/s, also its wake's
  float f_the, f_phi;  // rad/s
  float k_the, k_phi;  // degrees per metre of wave amplitude
};
constexpr ship_motion kShip[2] = {{15.0f, 0.7f, 0.7f, 0.5f, 1.5f}, {10.0f, 1.5f, 1.5f, 1.5f, 3.0f}};

constexpr float kViewMargin = 500.0f;

bool water_code(int code) { return code == 14 || code == 15; }

// A cell is wet when any of its four corner samples is water.
bool wet(int a, int b) {
  const int P = hl_planet();
  const int ia = intlim(a, 0, regn_imax[P] - 1), jb = intlim(b, 0, regn_jmax[P] - 1);
  return water_code(landuse[ia][jb]) || water_code(landuse[ia][jb + 1]) || water_code(landuse[ia + 1][jb]) ||
         water_code(landuse[ia + 1][jb + 1]);
}

// Headings into 0..360; 360 itself stays. A heading that is no number at
// all (a broken snapshot) becomes north rather than stalling the loops.
float wrap_heading(float psi) {
  if (!std::isfinite(psi)) return 0.0f;
  if (psi < -3600.0f || psi > 3600.0f) psi = std::fmod(psi, 360.0f);
  while (psi < 0.0f) psi += 360.0f;
  while (psi > 360.0f) psi -= 360.0f;
  return psi;
}

// Moves ship b along its heading and turns it to starboard while land or
// the region's edge lies ahead.
void sail(int b) {
  const float v = kShip[b].speed, dt = mnw.prd_FM;
  const float psi = env.boat_psi[b] * HL_DEGTORAD;
  env.boat_x[b] += v * std::sin(psi) * dt;
  env.boat_z[b] -= v * std::cos(psi) * dt;

  const int P = hl_planet();
  const int i = s_i[b], j = s_j[b];
  const bool east = i >= regn_imax[P] - 6 || !wet(i, j) || !wet(i + 1, j) || !wet(i + 2, j);
  const bool west = i <= 6 || !wet(i, j) || !wet(i - 1, j) || !wet(i - 2, j);
  const bool north = j >= regn_jmax[P] - 6 || !wet(i, j) || !wet(i, j + 1) || !wet(i, j + 2);
  const bool south = j <= 6 || !wet(i, j) || !wet(i, j - 1) || !wet(i, j - 2);
  const float h = env.boat_psi[b];
  const bool turn = (west && h >= 180.0f && h <= 360.0f) || (north && (h >= 270.0f || h <= 90.0f)) ||
                    (east && h >= 0.0f && h <= 180.0f) || (south && h >= 90.0f && h <= 270.0f);
  env.boat_vpsi[b] = turn ? 0.2f * v : 0.0f;
  env.boat_psi[b] = wrap_heading(env.boat_psi[b] + env.boat_vpsi[b] * dt);
}

// Floats ship b on the sea under it and rocks it with the waves.
void float_on_sea(int b) {
  float vx, vy, vz;
  env.boat_y[b] = find_local_y(env.boat_x[b], env.boat_z[b], &vx, &vy, &vz, &s_i[b], &s_j[b], 0);
  const ship_motion& m = kShip[b];
  const float t = mnw.totl_time, w = atm.wave_amp;
  const float a_the = m.k_the * w, a_phi = m.k_phi * w;
  env.boat_the[b] = a_the * std::sin(m.f_the * t);
  env.boat_phi[b] = a_phi * std::sin(m.f_phi * t);
  env.boat_vthe[b] = m.f_the * a_the * std::cos(m.f_the * t);
  env.boat_vphi[b] = m.f_phi * a_phi * std::cos(m.f_phi * t);
}

void set_navaid(int rec, double x, double y, double z, float psi_true) {
  vec_nav_struct& n = vec_nav[(size_t)rec];
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
  n.lat = (float)lat;
  n.lon = (float)lon;
  n.h = (float)ele;
  n.psi_true = psi_true;
  n.inreg = 1;
}

// The six ship records lead vec_nav on Earth: a localizer, a glide slope
// and a DME for each ship, made by the navaid reader.
bool ship_navaids_present() {
  if (env.planet != 0 || vec_nav.size() < 6) return false;
  static const int kTypes[6] = {4, 6, 12, 4, 6, 12};
  for (int k = 0; k < 6; k++)
    if (vec_nav[(size_t)k].type != kTypes[k] || vec_nav[(size_t)k].frq != (k < 3 ? 10800 : 10810)) return false;
  return true;
}

void place_navaids() {
  if (!ship_navaids_present()) return;
  const float p0 = env.boat_psi[0] * HL_DEGTORAD;
  const float* l = carr_lxyz[30];
  const double cx = env.boat_x[0] + l[0] * std::cos(p0) - l[2] * std::sin(p0);
  const double cy = env.boat_y[0] + l[1];
  const double cz = env.boat_z[0] + l[2] * std::cos(p0) + l[0] * std::sin(p0);
  const float p1 = env.boat_psi[1] * HL_DEGTORAD;
  const double fx = env.boat_x[1] - 55.0f * std::sin(p1);
  const double fy = env.boat_y[1] + 7.0f;
  const double fz = env.boat_z[1] + 55.0f * std::cos(p1);
  const float loc0 = wrap_heading(env.boat_psi[0] - 8.0f);
  const float loc1 = env.boat_psi[1];
  set_navaid(0, cx, cy, cz, loc0);
  set_navaid(1, cx, cy, cz, loc0 + 400000.0f);
  set_navaid(2, cx, cy, cz, 0.0f);
  set_navaid(3, fx, fy, fz, loc1);
  set_navaid(4, fx, fy, fz, loc1 + 400000.0f);
  set_navaid(5, fx, fy, fz, 0.0f);
}

// The ground part of the view, grown by the margin and kept in the region.
void set_up_view_test() {
  ren.cone_buffer_ground = kViewMargin;
  ren.cone_dissqr_ground = sqr(atm.vis_ground + kViewMargin);
  const float x0 = ren.x0_cone_ground, x1 = ren.x1_cone_ground, x2 = ren.x2_cone_ground, x3 = ren.x3_cone_ground;
  const float z0 = ren.z0_cone_ground, z1 = ren.z1_cone_ground, z2 = ren.z2_cone_ground, z3 = ren.z3_cone_ground;
  ren.xyz_lo_cone_ground[0] = fltlim(fltmin4(x0, x1, x2, x3) - kViewMargin, env.lo_x, env.hi_x);
  ren.xyz_hi_cone_ground[0] = fltlim(fltmax4(x0, x1, x2, x3) + kViewMargin, env.lo_x, env.hi_x);
  ren.xyz_lo_cone_ground[2] = fltlim(fltmin4(z0, z1, z2, z3) - kViewMargin, env.lo_z, env.hi_z);
  ren.xyz_hi_cone_ground[2] = fltlim(fltmax4(z0, z1, z2, z3) + kViewMargin, env.lo_z, env.hi_z);
}

bool in_view(float x, float z) {
  if (!(ren.xyz_lo_cone_ground[0] <= x && x <= ren.xyz_hi_cone_ground[0] && ren.xyz_lo_cone_ground[2] <= z &&
        z <= ren.xyz_hi_cone_ground[2]))
    return false;
  const float m = kViewMargin;
  if (!inside_cw_reg(ren.x0_cone_ground, ren.z0_cone_ground, ren.x1_cone_ground, ren.z1_cone_ground, x, z, m) ||
      !inside_cw_reg(ren.x2_cone_ground, ren.z2_cone_ground, ren.x3_cone_ground, ren.z3_cone_ground, x, z, m))
    return false;
  if (dis_fog_avail) return sqr(ren.view_xyz[0] - x) + sqr(ren.view_xyz[2] - z) <= ren.cone_dissqr_ground;
  return inside_cw_reg(ren.x1_cone_ground, ren.z1_cone_ground, ren.x2_cone_ground, ren.z2_cone_ground, x, z, m) &&
         inside_cw_reg(ren.x3_cone_ground, ren.z3_cone_ground, ren.x0_cone_ground, ren.z0_cone_ground, x, z, m);
}

void draw_ship(int b) {
  glPushMatrix();
  glTranslatef(env.boat_x[b], env.boat_y[b], env.boat_z[b]);
  glRotatef(-env.boat_psi[b], 0.0f, 1.0f, 0.0f);
  glRotatef(-env.boat_the[b], -1.0f, 0.0f, 0.0f);
  glRotatef(-env.boat_phi[b], 0.0f, 0.0f, 1.0f);
  if (b == 0)
    draw_a_carr(env.boat_x[0], env.boat_z[0]);
  else
    draw_a_frig(env.boat_x[1], env.boat_z[1]);
  glPopMatrix();
}

void draw_structure(int b) {
  glPushMatrix();
  glTranslatef(env.boat_x[b], env.boat_y[b], env.boat_z[b]);
  if (b == 4)
    draw_a_opla(env.boat_x[b], env.boat_y[b], env.boat_z[b]);
  else
    draw_a_orig(env.boat_x[b], env.boat_y[b], env.boat_z[b]);
  glPopMatrix();
}

}  // namespace

int inside_cw_reg_rotated(float x1, float z1, float x2, float z2, float x, float z, float sin_psi,
                          float cos_psi) {
  const float ax = x1 * cos_psi - z1 * sin_psi, az = x1 * sin_psi + z1 * cos_psi;
  const float bx = x2 * cos_psi - z2 * sin_psi, bz = x2 * sin_psi + z2 * cos_psi;
  return inside_cw_reg(ax, az, bx, bz, x, z, 0.0f);
}

void call_vessel_list(int list) {
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  glCallList((GLuint)list);
  OGL_state_changed();
}

void helideck_test(const float (*posts)[2][3], float xcg, float ycg, float zcg, float top) {
  const float ax = (float)flt[0].dob_x - xcg, az = (float)flt[0].dob_z - zcg;
  for (int c = 0; c < 4; c++) {
    const float* a = posts[c][1];
    const float* b = posts[(c + 1) % 4][1];
    if (!inside_cw_reg(a[0], a[2], b[0], b[2], ax, az, 0.0f)) return;
  }
  // An aircraft under the deck (a seaplane on the water below a
  // cantilevered helideck) is not lifted onto it.
  if (flt[0].dob_y < ycg + top - 2.0f) return;
  env.over_obs = 1;
  env.obj_y_top = ycg + top;
  env.surf_tex = 156;
}

void open_vessel_lights(int slot) {
  util_point_lite_init(set.drawtexlites);
  util_point_lite_setref(env.boat_x[slot], env.boat_y[slot], env.boat_z[slot], env.boat_the[slot],
                         env.boat_psi[slot], env.boat_phi[slot]);
}

void vessel_light_ring(float r, float y, float zc, int first, int step, float red, float green, float blue,
                       float size, int lit_type) {
  for (int a = first; a < 360; a += step)
    util_point_lite_draw(r * lookup_sin[a], y, zc + r * lookup_cos[a], red, green, blue, 1, size, 0, a, lit_type);
}

void ships_reset_for_tests() {
  for (int b = 0; b < 6; b++) s_i[b] = s_j[b] = 0;
}

void manage_ships() {
  const float v_user = flt[0].V_msc > 1.0f ? flt[0].V_msc : 1.0f;
  plot_wake(2, (float)flt[0].dob_x, flt[0].terrain_y_cg, (float)flt[0].dob_z, v_user, flt[0].h_path);
  if (!set.drawboats) return;
  plot_wake(0, env.boat_x[0], env.boat_y[0], env.boat_z[0], kShip[0].speed, env.boat_psi[0]);
  plot_wake(1, env.boat_x[1], env.boat_y[1], env.boat_z[1], kShip[1].speed, env.boat_psi[1]);

  // The ships move once a frame however many scene passes it draws.
  if (frame_render_index == 0) {
    for (int b = 0; b < 2; b++)
      if (!mnw.replay_mode && ret_xz_inreg(env.boat_x[b], env.boat_z[b])) sail(b);
    for (int b = 0; b < 2; b++)
      if (ret_xz_inreg(env.boat_x[b], env.boat_z[b])) float_on_sea(b);
  }

  atc.carr_dxyz[0] = ren.view_xyz[0] - env.boat_x[0];
  atc.carr_dxyz[1] = ren.view_xyz[1] - env.boat_y[0] - 17.0f;
  atc.carr_dxyz[2] = ren.view_xyz[2] - env.boat_z[0];
  place_navaids();

  set_up_view_test();
  for (int b = 0; b < 2; b++) {
    if (!ret_xz_inreg(env.boat_x[b], env.boat_z[b]) || !in_view(env.boat_x[b], env.boat_z[b])) continue;
    draw_ship(b);
    // a catapult launch ends when the aircraft leaves the deck
    if (b == 0 && !env.over_carr && set.cat_inprog) set.cat_inprog = 0;
  }
  for (int b : {4, 3})
    if (ret_xz_inreg(env.boat_x[b], env.boat_z[b]) && in_view(env.boat_x[b], env.boat_z[b])) draw_structure(b);
}
