// The airport pass: the range sweep and the local airport, then buoys,
// surfaces, runway contact and arresting gear, snow, signs and parked
// aircraft of every airport in view, then the lights stage.
#include "simulator/render/airports.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/fm_water.h"
#include "simulator/render/render_services.h"
#include "simulator/render/scenery.h"
#include "simulator/render/terrain.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/runway_geo.h"
#include "simulator/world/terrain_height.h"

int TU_pave = OGL_TEXTURE0, TU_skid = OGL_TEXTURE0, TU_lite = OGL_TEXTURE0, TU_shad = OGL_TEXTURE0;
float taxi_dx = 0.0f, taxi_dz = 0.0f;
float snow_dx = 0.0f, snow_dz = 0.0f;
float sinwindpsi = 0.0f, coswindpsi = 1.0f;
// Indexed by place in the local list, not by world airport; range_sweep writes it, and the drawing
// and lights stages read it.
signed char apt_inrange[300];

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// Starts one step back so that the first sweep begins at entry 0.
int apt1 = -10;
float min_dis_sqr = 9.9e9f;
bool closest_inited = false;
int apt_wrl_closest = 0, apt_lcl_closest = 0;
float snow_dx_apt = 0.0f, snow_dz_apt = 0.0f;

// The buoy's profile: heights and radii of its four rings.
const float by[4] = {-2.0f, 1.0f, 1.5f, 2.0f};
const float br[4] = {1.0f, 1.0f, 0.75f, 0.1f};

bool valid_apt(int a) { return a >= 0 && a < (int)vec_apt.size(); }

// The runway's geometry stations, or null when it has none.
const std::vector<vec_rwy_pol_struct>* stations(const vec_rwy_struct& r) {
  // Callers take front() and back() of the result, so an empty list has to come back as null too.
  if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) return nullptr;
  const auto& p = vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol;
  return p.empty() ? nullptr : &p;
}

// The local airports in use: at most 300, none when the list is empty.
int lcl_max() { return intmin2(apt_lcl_max, 299); }

// Tests a slice of the local list per call, carrying the nearest airport so far in the file's
// variables until the slice that reaches the end publishes it. With top = 25 the slices are 0 to
// 10, 10 to 20 and 20 to 25, then 0 to 10 again.
void range_sweep() {
  const int top = lcl_max();
  if (top < 0) return;
  if (!closest_inited) {
    closest_inited = true;
    apt_wrl_closest = msc.loc_apt_wrl;
    apt_lcl_closest = msc.loc_apt_lcl;
  }
  apt1 += 10;
  if (apt1 >= top) apt1 = 0;
  int apt2 = intlim(apt1 + 10, 0, top);
  // While first_miss_cycle is set the whole list is scanned in one call, so the nearest airport is
  // published at once.
  if (mnw.first_miss_cycle) {
    apt1 = 0;
    apt2 = top;
    min_dis_sqr = 9.9e9f;
  }
  const float lat = (float)flt[0].dob_lat, lon = (float)flt[0].dob_lon;
  for (int l = apt1; l <= apt2; l++) {
    const int a = apt_lcl_to_wrl[l];
    if (!valid_apt(a)) {
      apt_inrange[l] = 0;
      continue;
    }
    const vec_apt_struct& A = vec_apt[(size_t)a];
    signed char in = 0;
    for (const vec_rwy_struct& r : A.rwy) {
      const auto* p = stations(r);
      // Strips numbered 'x' do not count, so an airport with nothing else is out of range and is
      // drawn only as the local airport.
      if (r.num_str[0] == 'x' || !p) continue;
      // The first station's side 0 and the last station's side 1 are opposite corners, so their
      // mean is the runway's middle. The margin of 0.55 of the length reaches just past both ends.
      const float cx = 0.5f * (p->front().xyz[0][0] + p->back().xyz[1][0]);
      const float cz = 0.5f * (p->front().xyz[0][2] + p->back().xyz[1][2]);
      if (in_ground_cone(cx, cz, 0.55f * r.len)) in = 1;
    }
    apt_inrange[l] = in;
    // These can be in range but are no candidates for the nearest airport, so the range flag is
    // stored first.
    if (A.apt_type == 16 || A.apt_type == 17 || A.apt_type == 20 || A.rwy.empty()) continue;
    const float d = sqr(A.rwy[0].lon - lon) + sqr(A.rwy[0].lat - lat);
    if (d < min_dis_sqr) {
      apt_wrl_closest = a;
      apt_lcl_closest = l;
      min_dis_sqr = d;
    }
  }
  // Publishing only after the whole list keeps the local airport from changing on half a search.
  // If no candidate turned up, the previous choice stands.
  if (apt2 == top && valid_apt(apt_wrl_closest)) {
    const vec_apt_struct& A = vec_apt[(size_t)apt_wrl_closest];
    msc.loc_apt_wrl = apt_wrl_closest;
    msc.loc_apt_lcl = apt_lcl_closest;
    std::memcpy(msc.apt_id_str, A.apt_id, 4);
    msc.ai_rwy_wrl_use = 0;
    msc.ai_apt_wrl_use = apt_wrl_closest;
    if (!A.rwy.empty()) {
      // Within 90 degrees of the first runway's heading gives 1: 350 against 10 wraps to -20,
      // while 200 against 10 wraps to -170 and so gives -1.
      const float d = fltwrap(atm.set_wind_dir_mag[0] - A.rwy[0].psi_true, -180.0f, 180.0f);
      msc.ai_directn_use = std::fabs(d) < 90.0f ? 1 : -1;
    }
    min_dis_sqr = 9.9e9f;
  }
}

void per_frame_setup() {
  // The drift adds up the wind over each step's time. The loops below fold it into plus or minus
  // 9999, 10000 becoming -9998, so that the sum keeps its float precision.
  snow_dx_apt += atm.wind_X_msc * mnw.prd_FM;
  snow_dz_apt += atm.wind_Z_msc * mnw.prd_FM;
  while (snow_dx_apt > 9999.0f) snow_dx_apt -= 19998.0f;
  while (snow_dx_apt < -9999.0f) snow_dx_apt += 19998.0f;
  while (snow_dz_apt > 9999.0f) snow_dz_apt -= 19998.0f;
  while (snow_dz_apt < -9999.0f) snow_dz_apt += 19998.0f;
  if (!vec_rwy_geo.empty() && valid_apt(msc.loc_apt_wrl)) {
    const vec_apt_struct& A = vec_apt[(size_t)msc.loc_apt_wrl];
    // If the first runway has no geometry, the offsets and wind angles keep their last values.
    const auto* p = A.inreg && !A.rwy.empty() ? stations(A.rwy[0]) : nullptr;
    if (p) {
      taxi_dx = p->front().xyz[0][0];
      taxi_dz = p->front().xyz[0][2];
      snow_dx = snow_dx_apt + taxi_dx;
      snow_dz = snow_dz_apt + taxi_dz;
      // Subtracting the variation turns the magnetic wind direction into a true one, 270 with a
      // variation of 10 becoming 260.
      const float w = (atm.set_wind_dir_mag[0] - env.mag_var) * DEG;
      sinwindpsi = std::sin(w);
      coswindpsi = std::cos(w);
    }
  }
}

void plot_buoys(const std::vector<vec_rwy_pol_struct>& p) {
  OGL_poly_offset(0);
  OGL_setstate(0, 1, 2, 4, 8, 11);
  OGL_bind(193, 0);
  for (int k = 1; k <= 10; k++) {
    // Buoys 1 and 10 stand at the first and last station, the other eight evenly between, all
    // along side 0.
    const float x = interp(1, p.front().xyz[0][0], 10, p.back().xyz[0][0], (float)k, 0);
    const float z = interp(1, p.front().xyz[0][2], 10, p.back().xyz[0][2], (float)k, 0);
    float vx, vy, vz;
    int i = 0, j = 0;
    const float y = wave_h(x, find_local_y(x, z, &vx, &vy, &vz, &i, &j, 0), z);
    for (int b = 0; b < 3; b++) {
      // The band's slope gives the upward tilt of its normal, cut to whole degrees: the three
      // bands come to 0, 26 and 52.
      const int e = (int)(std::atan((br[b] - br[b + 1]) / (by[b + 1] - by[b])) / DEG);
      const float se = std::sin(e * DEG), ce = std::cos(e * DEG);
      glBegin(GL_QUAD_STRIP);
      for (int step = 0; step <= 8; step++) {
        const float a = step * 45.0f * DEG, sa = std::sin(a), ca = std::cos(a);
        glNormal3f(sa * ce, se, -ca * ce);
        const bool even = step % 2 == 0;
        glTexCoord2f(even ? 0.25f : 0.5f, 0.5f);
        glVertex3f(x + sa * br[b + 1], y + by[b + 1], z - ca * br[b + 1]);
        glTexCoord2f(even ? 0.5f : 0.25f, 0.0f);
        glVertex3f(x + sa * br[b], y + by[b], z - ca * br[b]);
      }
      glEnd();
    }
  }
  OGL_poly_offset(2);
}

// The outline of the runway: far left, far right, near right, near left.
bool over_runway(const std::vector<vec_rwy_pol_struct>& p, float x, float z) {
  // The four corners must run clockwise, as the edge test takes the inside from the direction of
  // each edge.
  return inside_cw_reg_vecs(p.back().xyz[0], p.back().xyz[1], p.front().xyz[1], p.front().xyz[0], x, z,
                            0.0f) != 0;
}

void runway_contact(const vec_apt_struct& A, const vec_rwy_struct& R, int r,
                    const std::vector<vec_rwy_pol_struct>& p) {
  // Only aircraft 0 is tested. The runways are visited from last to first, so where two cross the
  // lower index writes last and wins.
  if (!over_runway(p, (float)flt[0].dob_x, (float)flt[0].dob_z)) return;
  env.over_obs = 1;
  float x, y, z;
  xyz_with_latlonel(&x, &y, &z, flt[0].dob_lat, flt[0].dob_lon, A.h);
  env.obj_y_top = y;
  if (!net.getting_terrain) env.surf_tex = R.surf_tex;
  env.roughness = R.roughness;
  env.rwy_wrl_over = r;
  // Testing set.wired lets a catch happen once until something clears it; the aircraft must also
  // be on the ground and rolling forward faster than 10.
  if (R.num_str[0] != 'x' && env.planet == 1 && set.arrest_gear && flt[0].onground_any && !set.wired &&
      std::fabs(flt[0].beta) < 90.0f && flt[0].V_msc > 10.0f) {
    set.wired = 1;
    set.trap_accel = 5.0f;
  }
}

void plot_snow(const vec_rwy_struct& R, const std::vector<vec_rwy_pol_struct>& p) {
  const int st = R.surf_tex;
  if ((st >= 164 && st <= 167) || st == 170 || st == 171) return;
  // One more texture unit is asked for when the landing light map is on; the last line of the
  // function goes back to one.
  const int lm = ren.plot_lan_litemap ? 1 : 0;
  need_texture(220);
  OGL_setstate(0, 1 + lm, 2, 5, 9, 11);
  if (lm) OGL_bind(224, 1);
  OGL_bind(220, 0);
  glBegin(GL_QUAD_STRIP);
  for (const vec_rwy_pol_struct& e : p) {
    snow_vert(e.xyz[1], lm);
    snow_vert(e.xyz[0], lm);
  }
  glEnd();
  OGL_setstate(0, 1, 2, 4, 9, 11);
}

// A sign box placed at `pos`, turned `turn_deg` about the vertical, `hw`
// half wide, `h` high, its front (+z) divided into `ncell` image cells.
struct sign_box {
  float pos[3];
  float turn_deg;
  float hw, h;
  float cells[3][4];  // s1, s2, t1, t2 of each cell
  int ncell;
};

// The box's corner (x, y, z) and normal, turned and moved into the world.
struct sign_frame {
  float c, s;
  // Points into the box, which must outlive the frame.
  const float* pos;
  void vertex(float x, float y, float z) const {
    // A turn of 90 degrees takes the front from +z to +x.
    glVertex3f(pos[0] + x * c + z * s, pos[1] + y, pos[2] - x * s + z * c);
  }
  void normal(float x, float y, float z) const { glNormal3f(x * c + z * s, y, -x * s + z * c); }
};

sign_frame frame_of(const sign_box& b) {
  const float a = b.turn_deg * DEG;
  return {std::cos(a), std::sin(a), b.pos};
}

// The signs' boxes in two runs for all of them: the fronts' cells unlit,
// then the sides, backs and tops lit. Every face is wound clockwise seen
// from outside, the program's front faces: wound the other way, the boxes
// showed their insides, and a sign's text mirrored from behind.
void draw_sign_boxes(const std::vector<sign_box>& boxes) {
  if (boxes.empty()) return;
  const float d = 0.1f;
  OGL_setstate(0, 1, 3, 4, 8, 11);
  OGL_setcolorINDEX(45, 1.0f);
  glBegin(GL_QUADS);
  for (const sign_box& b : boxes) {
    const sign_frame F = frame_of(b);
    F.normal(0, 0, 1);
    const float cw = 2.0f * b.hw / (float)b.ncell;
    for (int c = 0; c < b.ncell; c++) {
      const float x1 = -b.hw + c * cw, x2 = x1 + cw;
      const float* st = b.cells[c];
      glTexCoord2f(st[0], st[2]);
      F.vertex(x1, 0, d);
      glTexCoord2f(st[0], st[3]);
      F.vertex(x1, b.h, d);
      glTexCoord2f(st[1], st[3]);
      F.vertex(x2, b.h, d);
      glTexCoord2f(st[1], st[2]);
      F.vertex(x2, 0, d);
    }
  }
  glEnd();
  OGL_setstate(0, 1, 2, 4, 8, 11);
  const float normals[4][3] = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
  const float s[4] = {0.75f, 1.0f, 1.0f, 0.75f}, t[4] = {0.0f, 0.0f, 0.25f, 0.25f};
  glBegin(GL_QUADS);
  for (const sign_box& b : boxes) {
    const sign_frame F = frame_of(b);
    const float hw = b.hw, h = b.h;
    const float faces[4][4][3] = {
        {{-hw, 0, -d}, {-hw, h, -d}, {-hw, h, d}, {-hw, 0, d}},  // left side
        {{hw, 0, -d}, {hw, h, -d}, {-hw, h, -d}, {-hw, 0, -d}},  // back
        {{hw, 0, d}, {hw, h, d}, {hw, h, -d}, {hw, 0, -d}},      // right side
        {{-hw, h, d}, {-hw, h, -d}, {hw, h, -d}, {hw, h, d}},    // top
    };
    for (int f = 0; f < 4; f++) {
      F.normal(normals[f][0], normals[f][1], normals[f][2]);
      for (int v = 0; v < 4; v++) {
        glTexCoord2f(s[v], t[v]);
        F.vertex(faces[f][v][0], faces[f][v][1], faces[f][v][2]);
      }
    }
  }
  glEnd();
}

void plot_signs(const vec_apt_struct& A, const vec_rwy_struct& R, const std::vector<vec_rwy_pol_struct>& p) {
  OGL_setstate(0, 1, 2, 4, 8, 11);
  OGL_bind(193, 0);
  const float psi = R.psi_true * DEG;
  // Signs stand 3 m outside the edge, plus a quarter of the width where there are shoulders: 10.5
  // m for a 30 m runway.
  const float d = 3.0f + (R.shoulder ? 0.25f * R.width : 0.0f);
  const float ox = d * std::cos(psi), oz = d * std::sin(psi);
  // moved corners: [end 0 first / 1 last][side 0 left / 1 right]
  float c[2][2][3];
  for (int e = 0; e < 2; e++)
    for (int s = 0; s < 2; s++) {
      const float* q = (e == 0 ? p.front() : p.back()).xyz[s];
      const float sg = s == 0 ? -1.0f : 1.0f;
      c[e][s][0] = q[0] + sg * ox;
      c[e][s][1] = q[1];
      c[e][s][2] = q[2] + sg * oz;
    }
  float fa, fb;
  runway_packed_feet(R.blast, &fa, &fb);
  const float Am = fa * con.fttomtrs, Bm = fb * con.fttomtrs, L = R.len;
  const float tot = fmaxf(Am + L + Bm, 1.0f);
  std::vector<sign_box> boxes;
  boxes.reserve(16);
  for (int dir = 0; dir < 2; dir++)
    for (int side = 0; side < 2; side++)
      for (int k = 0; k < 4; k++) {
        // Measured back from the far end: k = 0 is the number sign at the runway's end, and the
        // others follow 304.8 m apart, which is 1000 ft. On 2438.4 m with no extra pavement, k = 1
        // gives 0.875 of the way.
        const float f = 1.0f - (k * 304.8f + (dir == 0 ? Bm : Am)) / tot;
        const float* from = c[dir == 0 ? 0 : 1][side];
        const float* to = c[dir == 0 ? 1 : 0][side];
        float pos[3];
        for (int m = 0; m < 3; m++) pos[m] = from[m] + f * (to[m] - from[m]);
        bool hidden = false;
        for (const vec_rwy_struct& o : A.rwy) {
          // Compares addresses, so R must be the element of A.rwy itself and not a copy.
          if (&o == &R || o.num_str[0] == 'x') continue;
          const auto* op = stations(o);
          if (op && over_runway(*op, pos[0], pos[2])) hidden = true;
        }
        if (hidden) continue;
        double la, lo, el;
        // Going through latitude and longitude swaps the interpolated height for the field's, A.h.
        xdob_latlonel_with_xyz(&la, &lo, &el, pos[0], pos[1], pos[2]);
        sign_box b{};
        xyz_with_latlonel(&b.pos[0], &b.pos[1], &b.pos[2], la, lo, A.h);
        if (k == 0) {
          int g[3];
          runway_sign_cells(R.num_str, dir, g);
          for (int n = 0; n < 3; n++) {
            // Four glyphs to a row: cell 11 is column 3 of row 2, s from 0.6875 to 0.75 and t from
            // 0.25 to 0.375.
            b.cells[n][0] = 0.5f + (g[n] % 4) * 0.0625f;
            b.cells[n][1] = b.cells[n][0] + 0.0625f;
            b.cells[n][2] = (g[n] / 4) * 0.125f;
            b.cells[n][3] = b.cells[n][2] + 0.125f;
          }
          // Number signs face away from the runway on their own side, while the distance signs
          // below face the traffic coming along direction dir.
          b.turn_deg = side * 180.0f - R.psi_true - 90.0f;
          b.hw = 1.5f, b.h = 1.0f, b.ncell = 3;
        } else {
          const float cell[4] = {0.5f + (k - 1) * 0.0625f, 0.5f + k * 0.0625f, 0.375f, 0.5f};
          std::memcpy(b.cells[0], cell, sizeof cell);
          b.turn_deg = dir * 180.0f - R.psi_true;
          b.hw = 0.7f, b.h = 1.4f, b.ncell = 1;
        }
        boxes.push_back(b);
      }
  draw_sign_boxes(boxes);
}

// Borrows a live aircraft slot: saves the fields it changes, poses the aircraft at the runway's
// centre, draws it and puts the fields back. Returning between the two would leave that aircraft
// parked here.
void park_aircraft(const vec_rwy_struct& R, int r, const std::vector<vec_rwy_pol_struct>& p) {
  const int slot = r % 10;
  if (slot >= set.numacf - 1) return;
  flt_struct& F = flt[slot];
  veh_struct& V = veh[slot];
  const double sx = F.dob_x, sy = F.dob_y, sz = F.dob_z;
  const int si = F.i, sj = F.j;  // the terrain cell the drawing's ground query moves
  const float sthe = F.the, spsi = F.psi, sphi = F.phi, scp = F.cos_phi, sct = F.cos_the, sflap = F.flap_rat;
  float sgear[6];
  for (int g = 0; g < 6; g++) sgear[g] = V.gear_deploy[67 + g];
  const float* q[4] = {p.front().xyz[0], p.front().xyz[1], p.back().xyz[0], p.back().xyz[1]};
  double x = 0, y = 0, z = 0;
  for (const float* v : q) {
    x += v[0] * 0.25;
    y += v[1] * 0.25;
    z += v[2] * 0.25;
  }
  F.dob_x = x;
  F.dob_y = y + V.h_eqlbm;
  F.dob_z = z;
  F.the = V.the_eqlbm;
  F.psi = (float)((r * 10) % 360);
  F.phi = 0.0f;
  F.cos_phi = 1.0f;
  F.cos_the = 1.0f;
  for (int g = 0; g < 6; g++) V.gear_deploy[67 + g] = 1.0f;
  F.flap_rat = 0.0f;
  (void)R;
  OGL_poly_offset(0);
  // The derived angles must follow the borrowed pose, and need the second call once the old pose
  // is back.
  update_def_angles(slot);
  plot_plane_3D(slot, 1);
  OGL_poly_offset(2);
  F.dob_x = sx;
  F.dob_y = sy;
  F.dob_z = sz;
  F.i = si;
  F.j = sj;
  F.the = sthe;
  F.psi = spsi;
  F.phi = sphi;
  F.cos_phi = scp;
  F.cos_the = sct;
  F.flap_rat = sflap;
  for (int g = 0; g < 6; g++) V.gear_deploy[67 + g] = sgear[g];
  update_def_angles(slot);
}

void draw_airport(int l, int a) {
  const vec_apt_struct& A = vec_apt[(size_t)a];
  const int n = (int)A.rwy.size();
  const bool local = a == msc.loc_apt_wrl;
  (void)l;
  for (int r = n - 1; r >= 0; r--) {
    const auto* p = stations(A.rwy[(size_t)r]);
    if (p && A.rwy[(size_t)r].surf_tex == 177) plot_buoys(*p);
  }
  // The surfaces of all runways are drawn before the loop below, so that no runway's pavement goes
  // over the snow or signs of another.
  if (A.apt_type != 20)
    for (int r = n - 1; r >= 0; r--) {
      const vec_rwy_struct& R = A.rwy[(size_t)r];
      if (R.surf_tex != 177 && stations(R)) plot_runway_static(a, r, R.geo_ind, 1);
    }
  const bool snowing = con.sl_T_cel < 0.0f && atm.rain_set > 0.0f;
  int pln_drawn = 0;
  for (int r = n - 1; r >= 0; r--) {
    const vec_rwy_struct& R = A.rwy[(size_t)r];
    const auto* p = stations(R);
    if (R.surf_tex == 177 || !p) continue;
    apt_wrl = a;
    rwy_wrl = r;
    rwy_geo = R.geo_ind;
    const bool is_rwy = R.num_str[0] != 'x';
    runway_contact(A, R, r, *p);
    if (snowing) plot_snow(R, *p);
    if (R.dis_left && local && !(p->front().tex >= 164 && p->front().tex <= 171)) plot_signs(A, R, *p);
    // Only large 'x' strips of the local airport get aircraft. The count rises before
    // park_aircraft may refuse the slot, so it counts tries, up to 15.
    if (local && set.draw_apt_acf && !is_rwy && pln_drawn < 15 && R.len > 100.0f && R.width > 100.0f) {
      pln_drawn++;
      park_aircraft(R, r, *p);
    }
  }
}

}  // namespace

// "09L" gives 0, 9, 10 in direction 1; in direction 0 it is the other end, 27, with the letter
// swapped: 2, 7, 11. Cell 15 is used when there is no L or R.
void runway_sign_cells(const char* num_str, int direction, int cells[3]) {
  int n = 10 * chr_to_int(num_str[0]) + chr_to_int(num_str[1]);
  if (direction == 0) n += 18;
  n = intwrap(n, 1, 36);
  cells[0] = n / 10;
  cells[1] = n % 10;
  cells[2] = 15;
  const char c = num_str[2];
  if (c == 'L') cells[2] = direction == 1 ? 10 : 11;
  if (c == 'R') cells[2] = direction == 1 ? 11 : 10;
}

// Also leaves the margin, the box and the squared distance in ren, so the values there belong to
// the last call.
bool in_ground_cone(float x, float z, float b) {
  ren.cone_buffer_ground = b;
  ren.cone_dissqr_ground = sqr(atm.vis_ground + b);
  const float cx[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float cz[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  const float lx = fltlim(fltmin4(cx[0], cx[1], cx[2], cx[3]) - b, env.lo_x, env.hi_x);
  const float hx = fltlim(fltmax4(cx[0], cx[1], cx[2], cx[3]) + b, env.lo_x, env.hi_x);
  const float lz = fltlim(fltmin4(cz[0], cz[1], cz[2], cz[3]) - b, env.lo_z, env.hi_z);
  const float hz = fltlim(fltmax4(cz[0], cz[1], cz[2], cz[3]) + b, env.lo_z, env.hi_z);
  ren.xyz_lo_cone_ground[0] = lx;
  ren.xyz_hi_cone_ground[0] = hx;
  ren.xyz_lo_cone_ground[2] = lz;
  ren.xyz_hi_cone_ground[2] = hz;
  if (x < lx || x > hx || z < lz || z > hz) return false;
  if (!inside_cw_reg(cx[0], cz[0], cx[1], cz[1], x, z, b) || !inside_cw_reg(cx[2], cz[2], cx[3], cz[3], x, z, b))
    return false;
  // With distance fog the far limit is a circle round the eye, at vis_ground plus b; without it
  // the last two edges close the region.
  if (dis_fog_avail) return sqr(ren.view_xyz[0] - x) + sqr(ren.view_xyz[2] - z) <= ren.cone_dissqr_ground;
  return inside_cw_reg(cx[1], cz[1], cx[2], cz[2], x, z, b) && inside_cw_reg(cx[3], cz[3], cx[0], cz[0], x, z, b);
}

void snow_vert(const float* run_xyz, int has_litemap) {
  // Taking off the drift makes the pattern move with the wind; 0.02 per metre repeats it every 50
  // m.
  const float s0 = (run_xyz[0] - snow_dx) * 0.02f, t0 = (run_xyz[2] - snow_dz) * 0.02f;
  glTexCoord2f(s0 * coswindpsi + t0 * sinwindpsi, s0 * sinwindpsi - t0 * coswindpsi);
  if (has_litemap && ogl_ext::glMultiTexCoord2fARB) {
    const float dx = run_xyz[0] - ren.light_x_cen, dz = run_xyz[2] - ren.light_z_cen;
    ogl_ext::glMultiTexCoord2fARB(OGL_TEXTURE0 + 1, dx * ren.light_ds_dx + dz * ren.light_ds_dz + 0.5f,
                                  dx * ren.light_dt_dx + dz * ren.light_dt_dz + 0.5f);
  }
  // Comes last, since glVertex takes the texture coordinates current at that moment.
  glVertex3fv(run_xyz);
}

char inside_cw_reg_vecs(const float* p1, const float* p2, const float* p3, const float* p4, float x, float z,
                        float dis) {
  // The first corner is repeated so that the loop also tests the closing edge.
  const float* p[5] = {p1, p2, p3, p4, p1};
  for (int k = 0; k < 4; k++)
    if (!inside_cw_reg(p[k][0], p[k][2], p[k + 1][0], p[k + 1][2], x, z, dis)) return 0;
  return 1;
}

void plot_airports() {
  // Runs before the hook, so the local airport is kept up to date even when the hook declines the
  // drawing.
  range_sweep();
  if (AVPDoDrawingHook(4)) {
    per_frame_setup();
    if (ren.plot_lan_litemap) turn_lite_on();
    OGL_poly_offset(2);
    const int top = lcl_max();
    for (int l = 0; l <= top; l++) {
      const int a = apt_lcl_to_wrl[l];
      if (!valid_apt(a)) continue;
      // The local airport is drawn even when it is out of range.
      if (!apt_inrange[l] && a != msc.loc_apt_wrl) continue;
      apt_lcl = l;
      draw_airport(l, a);
    }
    OGL_poly_offset(0);
    if (ren.plot_lan_litemap) turn_lite_off();
    plot_airport_lights();
  }
  AVPDoDrawingHook(5);
}

// Clears the sweep and the drift; the offsets and wind angles that per_frame_setup publishes keep
// their last values.
void airports_reset_for_tests() {
  apt1 = -10;
  min_dis_sqr = 9.9e9f;
  closest_inited = false;
  apt_wrl_closest = apt_lcl_closest = 0;
  snow_dx_apt = snow_dz_apt = 0.0f;
  std::memset(apt_inrange, 0, sizeof apt_inrange);
}
