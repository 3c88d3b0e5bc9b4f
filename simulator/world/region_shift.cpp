// The shift of everything held in the region frame, the clear of the region
// grids, and the queue of objects to place.
#include <cmath>
#include <cstring>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/world/objects.h"
#include "simulator/world/region.h"

std::vector<obs_lis_struct> obs_lis;
// Planes from index 0 up to this count have their state and weapons carried through a shift;
// shift_moving_things clamps it to 0..ACF_COUNT.
int region_planes_to_handle = 1;

namespace {

const obs_lis_struct zero_obs_lis{};

// Hamilton product q = a b.
void hamilton(const float* a, const float* b, float* q) {
  q[0] = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
  q[1] = a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2];
  q[2] = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
  q[3] = a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0];
}

// A position rotated about the planet's centre.
struct shifter {
  const float* q;
  float R;
  // The planet's centre lies at y = -R in this frame, so R is added before the turn and taken off
  // after it to make the rotation pivot there. Velocities are directions and need no such offset.
  void pos(float& x, float& y, float& z) const {
    float yy = y + R;
    rot_quat(q, x, yy, z, &x, &yy, &z);
    y = yy - R;
  }
  void vel(float& x, float& y, float& z) const { rot_quat(q, x, y, z, &x, &y, &z); }
};

void shift_moving_things(int typeshift) {
  const int P = (env.planet == 1) ? 1 : 0;
  const float dlat = (typeshift == 4) ? 1.0f : (typeshift == 5) ? -1.0f : 0.0f;
  const float dlon = (typeshift == 3) ? 1.0f : (typeshift == 2) ? -1.0f : 0.0f;
  // env.lat_sou must already hold its new value here: L1 is the latitude after the shift and L0
  // the one before. If the sum is 46 and typeshift is 4, L0 is 45; for 2 and 3 both are equal and
  // only dlon turns the frame.
  const float L1 = env.lat_sou + lat_secs_os[P];
  const float L0 = L1 - dlat;
  const float a1 = 0.5f * L1 * con.degtorad, a0 = 0.5f * L0 * con.degtorad,
              an = 0.5f * dlon * con.degtorad;
  const float ca1 = std::cos(a1), sa1 = std::sin(a1), ca0 = std::cos(a0), sa0 = std::sin(a0),
              can = std::cos(an), san = std::sin(an);
  float q[4];
  // The product of three turns by half angles: the old latitude undone, dlon, then the new
  // latitude applied. With dlon = 0 it reduces to (cos(a1 - a0), 0, sin(a1 - a0), 0).
  q[0] = ca1 * can * ca0 + sa1 * can * sa0;
  q[1] = -ca1 * san * ca0 + sa1 * san * sa0;
  q[2] = -ca1 * can * sa0 + sa1 * can * ca0;
  q[3] = ca1 * san * sa0 + sa1 * san * ca0;
  const shifter S{q, con.planet_rad};

  const int planes = intlim(region_planes_to_handle, 0, ACF_COUNT);
  for (int p = 0; p < planes; p++) {
    flt_struct& f = flt[p];
    float x = (float)f.dob_x, y = (float)f.dob_y, z = (float)f.dob_z;
    S.pos(x, y, z);
    f.dob_x = x;
    f.dob_y = y;
    f.dob_z = z;
    S.vel(f.vx, f.vy, f.vz);
    float qn[4];
    // Multiplying q from the left turns the attitude by the same rotation as position and
    // velocity. The Euler angles are then derived again from the product so that they agree with
    // f.q.
    hamilton(q, f.q, qn);
    const float A = qn[0] * qn[0] + qn[1] * qn[1] - qn[2] * qn[2] - qn[3] * qn[3];
    const float B = 2.0f * (qn[0] * qn[3] + qn[1] * qn[2]);
    const float C = 2.0f * (qn[1] * qn[3] - qn[0] * qn[2]);
    const float D = 2.0f * (qn[0] * qn[1] + qn[2] * qn[3]);
    const float E = qn[0] * qn[0] - qn[1] * qn[1] - qn[2] * qn[2] + qn[3] * qn[3];
    const float len2 = qn[0] * qn[0] + qn[1] * qn[1] + qn[2] * qn[2] + qn[3] * qn[3];
    const float k = (len2 > 0.0f) ? std::sqrt(1.0f / len2) : 1.0f;
    for (int c = 0; c < 4; c++) f.q[c] = qn[c] * k;
    f.psi = fltwrap(std::atan2(B, A) * con.radtodeg, 0.0f, 360.0f);
    // Rounding can push C just past 1, which would make the square root below NaN.
    const float Cl = fltlim(C, -1.0f, 1.0f);
    f.the = fltwrap(-std::atan2(Cl, std::sqrt(1.0f - Cl * Cl)) * con.radtodeg, -180.0f, 180.0f);
    f.phi = fltwrap(std::atan2(D, E) * con.radtodeg, -180.0f, 180.0f);
  }

  for (int c = 0; c < 8; c++)
    for (int k = 0; k < 1000; k++)
      if (scn.cont_inited[c][k]) S.pos(scn.cont_xyz[c][k][0], scn.cont_xyz[c][k][1], scn.cont_xyz[c][k][2]);
  for (int f = 0; f < 10; f++) S.pos(scn.firexyz[f][0], scn.firexyz[f][1], scn.firexyz[f][2]);
  S.pos(ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2]);
  S.pos(ren.spot_x, ren.spot_y, ren.spot_z);

  for (int b = 0; b < 6; b++) {
    S.pos(env.boat_x[b], env.boat_y[b], env.boat_z[b]);
    float y = env.boat_y[b];
    S.pos(scn.xlast[b], y, scn.zlast[b]);
    for (int w = 0; w < 30; w++)
      for (int v = 0; v < 3; v++) {
        // pos overwrites y, so each point starts again from the boat's height; the copy also keeps
        // boat_y itself unchanged.
        y = env.boat_y[b];
        S.pos(scn.cp[b][w][v][0], y, scn.cp[b][w][v][1]);
      }
  }

  for (vec_puf_struct& p : vec_puf) {
    if (!p.in_play) continue;
    const float y0 = p.s_y;
    S.pos(p.s_x, p.s_y, p.s_z);
    // The minimum height moves by as much as s_y did, which preserves the gap between them.
    p.s_miny += p.s_y - y0;
  }
  for (vec_bro_struct& b : vec_bro) {
    if (b.type == 0) continue;
    S.vel(b.vx, b.vy, b.vz);
    S.pos(b.x, b.y, b.z);
  }
  for (int p = 0; p < planes; p++)
    for (int w = 0; w < 24; w++) {
      wpn_struct& s = veh[p].wpn[w];
      // Weapons that are not free flyers in action_mode 1 are left as they are.
      if (!wpn_can_exist(p, w) || !s.free_flyer || s.action_mode != 1) continue;
      S.vel(s.vx, s.vy, s.vz);
      S.pos(s.x, s.y, s.z);
    }
  if (ren.cld_buc_dx > 0.0f && ren.cld_buc_dz > 0.0f) {
    float y = 0.0f;
    S.pos(ren.cld_buc00_origin_x, y, ren.cld_buc00_origin_z);
  }
}

}  // namespace

// Computes q p q*, with (x, y, z) stored as (-z, x, -y): (1, 2, 3) becomes (-3, 1, -2), and the
// outputs undo that mapping. q must have unit length, or the result is scaled by its squared
// length. Inputs are taken by value, so the outputs may be the caller's same variables.
void rot_quat(const float* q, float x, float y, float z, float* x_out, float* y_out, float* z_out) {
  const float p[4] = {0.0f, -z, x, -y};
  const float qc[4] = {q[0], -q[1], -q[2], -q[3]};
  float t[4], r[4];
  hamilton(q, p, t);
  hamilton(t, qc, r);
  *x_out = r[2];
  *y_out = -r[3];
  *z_out = -r[1];
}

// A typeshift of 1 parks boats far away and 2 to 5 rotate the moving things into the new frame;
// any other value does neither. The grids are reset in every case and the result is always 1.
int MP_shift_and_clear(int typeshift) {
  if (region_step_probe) region_step_probe(0);
  const int P = (env.planet == 1) ? 1 : 0;
  if (typeshift == 1) {
    for (int b : {0, 1, 3, 4}) {
      env.boat_x[b] = -9.9e9f;
      env.boat_z[b] = -9.9e9f;
    }
    env.boat_psi[0] = env.boat_psi[1] = 0.0f;
  } else if (typeshift >= 2 && typeshift <= 5) {
    shift_moving_things(typeshift);
  }

  // The grids become flat sea water at sea level.
  std::memset(is_apt, 0, sizeof is_apt);
  std::memset(ter_body_id, 0, sizeof ter_body_id);
  std::memset(planest_own, 0, sizeof planest_own);  // every vertex shows its texture whole
  clear_region_buckets(GRID_NI, GRID_NJ);
  linear_lists_new_load();
  // Every row of the grid shares its latitude and every column its
  // longitude: their sines are taken once each, not at every point.
  double sin_lat[GRID_NJ], cos_lat[GRID_NJ];
  // Vertices outnumber cells by one, hence the inclusive bound; regn_jmax[P] must stay below
  // GRID_NJ or these arrays overflow. With lat_sou = 45 and file_jmax = 100, row 50 lies at 45.5
  // degrees.
  for (int j = 0; j <= regn_jmax[P]; j++) {
    const double phi = ((double)env.lat_sou + (double)j / file_jmax[P]) * HL_DEGTORAD;
    sin_lat[j] = std::sin(phi);
    cos_lat[j] = std::cos(phi);
  }
  const double lat0 = hl_ref_lat() * HL_DEGTORAD;
  const double sp0 = std::sin(lat0), cp0 = std::cos(lat0);
  for (int i = 0; i <= regn_imax[P]; i++) {
    const double lam = hl_lam_from_ref((double)env.lon_wes + (double)i / file_imax[P]);
    const double sl = std::sin(lam), cl = std::cos(lam);
    for (int j = 0; j <= regn_jmax[P]; j++) {
      landuse[i][j] = 15;
      double x, y, z;
      xdob_xyz_with_sines(&x, &y, &z, sin_lat[j], cos_lat[j], sl, cl, sp0, cp0, 0.0);
      planexyz[i][j][0] = (float)x;
      planexyz[i][j][1] = (float)y;
      planexyz[i][j][2] = (float)z;
    }
  }
  return 1;
}

// With manage 0 the queue is emptied, with 1 an object is appended, and with 2 every queued object
// is built; the other arguments matter only for 1. Building does not empty the queue, so a second
// call with 2 builds the objects again.
void MPSP_manage_obs_lis(float x_cent, float z_cent, float psi, float dh, std::string basic_path,
                         int typ, int manage) {
  if (manage == 0) {
    obs_lis.clear();
  } else if (manage == 1) {
    obs_lis.push_back(zero_obs_lis);
    obs_lis_struct& o = obs_lis.back();
    o.x_cent = x_cent;
    o.z_cent = z_cent;
    o.psi = psi;
    o.dh = dh;
    o.typ = typ;
    o.basic_path = std::move(basic_path);
    // The scene path current at queueing time is kept with the object, because build_obs runs
    // later, when another scene may be set.
    o.scene_path = stl.custom_scene_path;
  } else if (manage == 2) {
    // build_obs must not add to obs_lis, since growth would invalidate this loop's iterators and
    // reference.
    for (const obs_lis_struct& o : obs_lis) {
      stl.custom_scene_path = o.scene_path;
      build_obs(o.x_cent, o.z_cent, o.psi, o.dh, o.basic_path, o.typ, 10);
    }
  }
}
