// The camera of every view.
#include "simulator/render/camera.h"

#include <cmath>
#include <cstring>

#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/snap.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

// Once per pass WORLD_view_per_frame picks the tracked object, drops camera values that are not
// finite, applies the pending view action and then the pending view type, and places the eye and
// basic attitude. It then eases the look-down angle and zoom, and turns cockpit, basic and
// reference angles into the final line of sight. State lives in ren and in a few file variables
// that persist between passes, so easing depends on the previous pass. The eye is placed here only
// when no peer supplies the camera and AVPCameraHook returns nonzero, as this weak default does; a
// strong definition elsewhere replaces it at link time.
__attribute__((weak)) int AVPCameraHook(float*, float*, float*, float*, float*, float*, float*) { return 1; }

// Action 1501 writes the request; the per-frame pass moves the actual angle toward it, so the view
// tilts smoothly instead of jumping.
float look_down_deg_act = 0.0f, look_down_deg_req = 0.0f;

float SIM_look_down_deg() { return look_down_deg_act; }

namespace {

// Multiplying by this turns degrees into radians; dividing by it turns radians back into degrees.
constexpr float DEG = (float)(M_PI / 180.0);
// Eased copies of ren.circ_dist, ren.circ_psi_rad and ren.circ_the_rad. The external views place
// the eye from these, so a jump in the ren values becomes a glide.
float circle_dist = 4.0f, freeview_psi_rad = 0.0f, freeview_the_rad = 0.0f;
snap_struct snap;
bool snap_saved = false;
// the eye, the basic attitude and the zoom of the last pass
float last_good_camera[7] = {0, 0, 0, 0, 0, 0, 1};

// The heading offset of the cockpit views that look aside.
float view_heading_offset(int v) {
  // 1512 and 1513 share the 45 degree offsets of 1505 and 1506; what sets them apart is the 30
  // degrees of pitch added in the per-frame pass.
  switch (v) {
    case 1505: case 1512: return -45.0f;
    case 1506: case 1513: return 45.0f;
    case 1507: return -90.0f;
    case 1508: return 90.0f;
    case 1509: return -135.0f;
    case 1510: return 135.0f;
    case 1511: return 180.0f;
    default: return 0.0f;
  }
}

bool finite3(const float* v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
// The wraps give 0 for a value that is not finite, so fltwrap only receives numbers it can bring
// into range.
float wrap180(float x) { return std::isfinite(x) ? fltwrap(x, -180.0f, 180.0f) : 0.0f; }
float wrap360(float x) { return std::isfinite(x) ? fltwrap(x, 0.0f, 360.0f) : 0.0f; }
float wrap_pi(float x) { return std::isfinite(x) ? fltwrap(x, -(float)M_PI, (float)M_PI) : 0.0f; }

// Turns (x, y, z) by heading psi, pitch the, roll phi (degrees), body to world.
void body_to_world(float psi, float the, float phi, float v[3]) {
  // With heading 90 and no pitch or roll, the forward vector (0, 0, -1) becomes (1, 0, 0): heading
  // 0 looks along -z and grows toward +x.
  const float sp = std::sin(psi * DEG), cp = std::cos(psi * DEG);
  const float st = std::sin(the * DEG), ct = std::cos(the * DEG);
  const float sr = std::sin(phi * DEG), cr = std::cos(phi * DEG);
  // roll about the line of sight (-z), pitch about x, heading about -y
  float x = v[0] * cr + v[1] * sr, y = -v[0] * sr + v[1] * cr, z = v[2];
  // Both results are worked out before y is overwritten, because z2 still needs the y from before
  // the pitch.
  float y2 = y * ct - z * st, z2 = y * st + z * ct;
  y = y2;
  z = z2;
  v[0] = x * cp - z * sp;
  v[1] = y;
  v[2] = x * sp + z * cp;
}

bool is_external(int v) {
  return v == 1515 || v == 1516 || (v >= 1518 && v <= 1522) || v == 1538;
}

}  // namespace

void replay_toggle() {
  if (mnw.replay_mode == 0) {
    mnw.replay_mode = 5;
    snap_save(&snap, 0);
    snap_saved = true;
  } else {
    mnw.replay_mode = 0;
    // The mode may be nonzero without this function having set it; the flag then keeps a snapshot
    // that was never filled from being recalled.
    if (snap_saved) snap_recall(snap, snap, 0.5f);
  }
  // The mode already holds its new value here, so STOP goes out on entering replay and RFLY on
  // leaving it.
  if (net.use_ip[17] && net.got_ip[17]) NET_send(mnw.replay_mode ? "STOP" : "RFLY", nullptr, 0, 17);
}

namespace {

void apply_action(int a) {
  const int vt = ren.view_type_act;
  switch (a) {
    case 1501:
      // The toggle compares the request, not the eased angle, so a second press in mid-movement
      // reverses it. Views outside this list ignore the action.
      if (vt == 1500 || (vt >= 1505 && vt <= 1511) || vt == 1520 || vt == 1524 || vt == 1525)
        look_down_deg_req = look_down_deg_req < -5.0f ? 0.0f : -10.0f;
      break;
    case 1527: handle_pan_zoom(0x7c01); break;
    case 1528: handle_pan_zoom(0x7c02); break;
    case 1530: ren.trans_panel = !ren.trans_panel; break;
    case 1531: flt[0].smoking = !flt[0].smoking; break;
    case 1532: ren.night_vision_on = !ren.night_vision_on; break;
    case 1533: replay_toggle(); break;
    case 1534: ren.show_path = !ren.show_path; break;
    case 1536: std::memset(&pat, 0, sizeof pat); break;
    default: break;
  }
}

// The local airport, or null when the index is not one of the database's.
const vec_apt_struct* local_airport() {
  const int a = msc.loc_apt_wrl;
  return (a >= 0 && a < (int)vec_apt.size()) ? &vec_apt[(size_t)a] : nullptr;
}

// The runway view's spot: the nearest runway end of the local airport,
// 5 m inside the pavement, taxiway segments ('x') left out.
void runway_end_spot(double px, double pz) {
  const vec_apt_struct* a = local_airport();
  if (!a) return;
  double best = 9.9e9;
  for (const vec_rwy_struct& r : a->rwy) {
    // If no runway qualifies, or there is no local airport, the spot keeps its previous value.
    if (r.num_str[0] == 'x') continue;
    double x, y, z;
    xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a->h);
    for (const float heading : {r.psi_true, r.psi_true + 180.0f}) {
      // From the runway's middle the point moves back against the heading by half the length less
      // 5 m: a length of 3000 gives 1495. Running the loop for the heading and for the heading
      // plus 180 covers both ends.
      const double h = heading * DEG, back = (r.len - 10.0f) / 2.0f;
      const double ex = x - std::sin(h) * back, ez = z + std::cos(h) * back;
      const double d = std::sqrt((ex - px) * (ex - px) + (ez - pz) * (ez - pz));
      if (d < best) {
        best = d;
        ren.spot_x = (float)ex;
        ren.spot_y = (float)y;
        ren.spot_z = (float)ez;
      }
    }
  }
}

// The tower view's eye: toward the local airport's tower (else its beacon,
// else its first start location), or on the carrier's island when a
// carrier flight is under way and the tracked object is nearer the carrier.
void tower_eye(float prd, float tx, float tz) {
  const vec_apt_struct* a = local_airport();
  double twr[3] = {ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2]};
  bool have = true;
  // A latitude and longitude both within 0.01 of zero count as not given, and the next choice is
  // tried.
  if (a && (std::fabs(a->twr_lat) > 0.01f || std::fabs(a->twr_lon) > 0.01f))
    xyz_with_latlonel(&twr[0], &twr[1], &twr[2], a->twr_lat, a->twr_lon, a->h + a->twr_hgt);
  else if (a && (std::fabs(a->bcn_lat) > 0.01f || std::fabs(a->bcn_lon) > 0.01f))
    xyz_with_latlonel(&twr[0], &twr[1], &twr[2], a->bcn_lat, a->bcn_lon, a->h + 20.0f);
  else if (a && !a->sta.empty())
    xyz_with_latlonel(&twr[0], &twr[1], &twr[2], a->sta[0].lat, a->sta[0].lon, a->h + 1.8f);
  else
    have = false;
  // With no tower, beacon or start the huge distance lets the carrier win whenever its flight is
  // in progress. Without that either, the eye stays where it is.
  const double dis_to_twr = have ? std::hypot(twr[0] - tx, twr[2] - tz) : 9.9e9;
  const double dis_to_car = std::hypot((double)env.boat_x[0] - tx, (double)env.boat_z[0] - tz);
  if (set.car_inprog && dis_to_car <= dis_to_twr) {
    float island[3] = {28.0f, 35.0f, 11.0f};
    body_to_world(env.boat_psi[0], env.boat_the[0], env.boat_phi[0], island);
    ren.view_xyz[0] = env.boat_x[0] + island[0];
    ren.view_xyz[1] = env.boat_y[0] + island[1];
    ren.view_xyz[2] = env.boat_z[0] + island[2];
  } else if (have) {
    // The eye covers the fraction prd of the remaining way on each pass, whereas the carrier's
    // island above is taken at once, since the ship moves.
    for (int k = 0; k < 3; k++) ren.view_xyz[k] = (float)((1.0 - prd) * ren.view_xyz[k] + prd * twr[k]);
  }
}

}  // namespace

void WORLD_view_per_frame() {
  // Used below as a blend fraction, so it is held to 0..1 to keep the easing from overshooting or
  // running backwards.
  const float prd = fltlim(mnw.prd_FM, 0.0f, 1.0f);
  const flt_struct& f = flt[0];
  ren.wpn_to_track = -1;
  if (ren.view_type_act == 1538)
    for (int w = 0; w < 24; w++) {
      const wpn_struct& s = veh[0].wpn[w];
      if (s.type != 0 && s.free_flyer != 0 && s.action_mode == 1) ren.wpn_to_track = w;
    }
  // the tracked object: the weapon followed, else the aircraft
  float tx = (float)f.dob_x, ty = (float)f.dob_y, tz = (float)f.dob_z;
  float tvx = f.vx, tvy = f.vy, tvz = f.vz, tthe = f.the, tpsi = f.psi, tphi = f.phi;
  if (ren.wpn_to_track >= 0) {
    const wpn_struct& s = veh[0].wpn[ren.wpn_to_track];
    tx = s.x;
    ty = s.y;
    tz = s.z;
    tvx = s.vx;
    tvy = s.vy;
    tvz = s.vz;
    // A weapon's attitude is taken from its velocity: tvx 10 with tvz 0 gives heading 90. Roll
    // cannot be had that way and is set to 0.
    tpsi = std::atan2(tvx, -tvz) / DEG;
    tthe = std::atan2(tvy, std::sqrt(tvx * tvx + tvz * tvz)) / DEG;
    tphi = 0.0f;
  }
  if (!std::isfinite(tx) || !std::isfinite(ty) || !std::isfinite(tz)) {
    tx = ren.view_xyz[0];
    ty = ren.view_xyz[1];
    tz = ren.view_xyz[2];
  }
  if (net.use_ip[14] && ren.view_type_act != 1525) APPLICATION_handlemenu(1525);
  if (net.use_ip[15] && ren.view_type_act != 1500) APPLICATION_handlemenu(1500);

  // The order of these pointers must match last_good_camera and kept, because the three are copied
  // between by index.
  float* given[7] = {&ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2], &ren.basic_the,
                     &ren.basic_psi,   &ren.basic_phi,   &ren.zoom_act};
  // Values a plug-in or a peer left that are not numbers are dropped. A peer
  // that supplies the camera keeps it: what it sent that is not a number
  // gives way to the last good camera, value by value.
  const bool from_peer = net.getting_camera != 0;
  if (from_peer)
    for (int k = 0; k < 7; k++)
      if (!std::isfinite(*given[k])) *given[k] = last_good_camera[k];
  if (!finite3(ren.view_xyz)) {
    ren.view_xyz[0] = tx;
    ren.view_xyz[1] = ty;
    ren.view_xyz[2] = tz;
  }
  // One bad angle replaces all three, so the attitude is not a mix of two sources.
  if (!std::isfinite(ren.basic_the) || !std::isfinite(ren.basic_psi) || !std::isfinite(ren.basic_phi)) {
    ren.basic_the = f.the;
    ren.basic_psi = f.psi;
    ren.basic_phi = f.phi;
  }
  if (!std::isfinite(ren.zoom_act)) ren.zoom_act = 1.0f;
  if (!std::isfinite(ren.zoom_req)) ren.zoom_req = 1.0f;
  ren.FOV = std::isfinite(ren.FOV) ? fltlim(ren.FOV, 15.0f, 160.0f) : 45.0f;

  // The action runs before the type change, so it is judged against the view still being shown.
  if (ren.view_menu_ACTION > 0) apply_action(ren.view_menu_ACTION);
  const int t = ren.view_menu_TYPE;
  if (t > 0 && (t == 1500 || (t >= 1505 && t <= 1525) || t == 1538)) {
    ren.zoom_act = ren.zoom_req = 1.0f;
    ren.view_is_external = is_external(t) ? 1 : 0;
    const float offset = fltmax2(1.5f * veh[0].size_x, 0.05f * f.V_msc);
    if (t == 1518) ren.circ_the_rad = ren.circ_psi_rad = 0.0f;
    if (t == 1516) runway_end_spot(f.dob_x, f.dob_z);
    if (t == 1521) {
      // Eye and spot are set together, so the easing toward the spot further down starts with
      // nothing left to cover. With tvx 50 and offset 20 the point lies 220 ahead in x.
      ren.spot_x = ren.view_xyz[0] = tx + 4.0f * tvx + offset;
      ren.spot_y = ren.view_xyz[1] = ty + 4.0f * tvy + offset;
      ren.spot_z = ren.view_xyz[2] = tz + 4.0f * tvz + offset;
    }
    if (t == 1522) {
      ren.view_xyz[0] = tx + 0.5f * tvx + offset;
      ren.view_xyz[1] = ty + 0.5f * tvy + offset;
      ren.view_xyz[2] = tz + 0.5f * tvz + offset;
      // The velocity is frozen at selection; the eye then drifts on in a straight line while the
      // object is free to turn away.
      ren.spot_vx = tvx;
      ren.spot_vy = tvy;
      ren.spot_vz = tvz;
    }
    ren.view_type_act = t;
    MACIBM_update_back_texes();
  }
  // Clearing both makes a request act once, and also discards a type that was not accepted above.
  ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
  if (mnw.first_miss_cycle) ren.zoom_act = ren.zoom_req = 1.0f;

  // A peer that supplies the camera has already written the eye and the
  // attitude: the simulator places nothing of its own.
  const float kept[7] = {ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2], ren.basic_the,
                         ren.basic_psi,  ren.basic_phi,  ren.zoom_act};
  const int own = from_peer ? 0
                            : AVPCameraHook(&ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2],
                                            &ren.basic_the, &ren.basic_psi, &ren.basic_phi, &ren.zoom_act);
  // a plug-in's values that are not numbers are dropped
  for (int k = 0; k < 7; k++)
    if (!std::isfinite(*given[k])) *given[k] = kept[k];
  if (own) {
    const int vt = ren.view_type_act;
    if (vt == 1522 && !mnw.paused) {
      ren.view_xyz[0] += ren.spot_vx * prd;
      ren.view_xyz[1] += ren.spot_vy * prd;
      ren.view_xyz[2] += ren.spot_vz * prd;
    }
    if (vt == 1515) tower_eye(prd, tx, tz);
    if (vt == 1521 || vt == 1516) {
      // A higher zoom closes in faster: prd 0.02 gives 0.08 at zoom 1, while zoom 20 would give
      // 1.6 and is limited to 0.98.
      const float k = fltlim(4.0f * prd * ren.zoom_act, 0.0f, 1.0f - prd);
      const float spot[3] = {ren.spot_x, ren.spot_y, ren.spot_z};
      for (int a = 0; a < 3; a++) ren.view_xyz[a] = (1 - k) * ren.view_xyz[a] + k * spot[a];
    }
    if (!ren.view_is_external) {
      float eye[3] = {veh[0].pe_xyz[0], veh[0].pe_xyz[1], veh[0].pe_xyz[2]};
      if (ren.wpn_to_track >= 0) eye[0] = eye[1] = eye[2] = 0.0f;
      body_to_world(tpsi, tthe, tphi, eye);
      ren.view_xyz[0] = tx + eye[0];
      ren.view_xyz[1] = ty + eye[1];
      ren.view_xyz[2] = tz + eye[2];
      ren.basic_the = tthe;
      ren.basic_psi = tpsi;
      ren.basic_phi = tphi;
    } else {
      circle_dist += (ren.circ_dist - circle_dist) * prd;
      // Wrapping the difference takes the short way round: from 3.0 to -3.0 the raw -6.0 becomes
      // about 0.28, so the eye crosses pi instead of circling back.
      freeview_psi_rad = wrap_pi(freeview_psi_rad + wrap_pi(wrap_pi(ren.circ_psi_rad) - freeview_psi_rad) * 4 * prd);
      freeview_the_rad = wrap_pi(freeview_the_rad + wrap_pi(wrap_pi(ren.circ_the_rad) - freeview_the_rad) * 4 * prd);
      if (vt == 1518) {
        const float v = std::sqrt(tvx * tvx + tvy * tvy + tvz * tvz);
        const float psa = wrap180(tpsi), thp = wrap180(tthe);
        const float psp = v > 0.01f ? wrap180(std::atan2(tvx, -tvz) / DEG) : psa;
        const float thpp = v > 0.01f ? std::atan2(tvy, std::sqrt(tvx * tvx + tvz * tvz)) / DEG : thp;
        // Below speed 10 the eye sits behind the nose, above 20 behind the flight path, and
        // between them it blends: nose 90, path 100 and speed 15 give 95. The limits hold the
        // result between the two angles.
        const float hpath = fltlim(psa + (psp - psa) * (v - 10) / 10, fltmin2(psa, psp), fltmax2(psa, psp));
        const float vpath = fltlim(thp + (thpp - thp) * (v - 10) / 10, fltmin2(thp, thpp), fltmax2(thp, thpp));
        const float a = hpath * DEG + freeview_psi_rad, b = vpath * DEG - freeview_the_rad;
        ren.view_xyz[0] = tx + circle_dist * (-std::sin(a) * std::cos(b));
        ren.view_xyz[1] = ty + circle_dist * (-std::sin(b));
        ren.view_xyz[2] = tz + circle_dist * (std::cos(a) * std::cos(b));
      } else if (vt == 1519 || vt == 1520 || vt == 1538) {
        // Unlike the chase view, these angles are fixed to the world, so the eye does not swing
        // round when the object turns.
        const float a = freeview_psi_rad, b = freeview_the_rad;
        ren.view_xyz[0] = tx + circle_dist * (-std::sin(a) * std::cos(b));
        ren.view_xyz[1] = ty + circle_dist * std::sin(b);
        ren.view_xyz[2] = tz + circle_dist * (std::cos(a) * std::cos(b));
      }
      // The eye is lifted clear of the ground before the aim is worked out, so the view still
      // points at the object.
      ren.view_xyz[1] = fltmax2(ren.view_xyz[1], ren.local_y_vp + 1.7f);
      const float dx = ren.view_xyz[0] - tx, dy = ren.view_xyz[1] - ty, dz = ren.view_xyz[2] - tz;
      // These angles run from the object to the eye and are negated below to look back: an eye at
      // dx 100, dz 0 gives 90, hence heading -90, wrapped to 270.
      const float the_des = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) / DEG;
      const float psi_des = std::atan2(dx, dz) / DEG;
      const float phi_des = ren.view_ele > 50000.0f ? -(float)f.dob_lat : 0.0f;
      const float k = fltmin2(6.0f * prd, 1.0f);
      ren.basic_the = wrap180(ren.basic_the + wrap180(-the_des - ren.basic_the) * k);
      ren.basic_psi = wrap360(ren.basic_psi + wrap180(-psi_des - ren.basic_psi) * k);
      ren.basic_phi = wrap180(ren.basic_phi + wrap180(phi_des - ren.basic_phi) * k);
    }
    ren.basic_the = wrap180(ren.basic_the);
    ren.basic_psi = wrap360(ren.basic_psi);
    ren.basic_phi = wrap180(ren.basic_phi);
    // Pitch past the vertical is folded back into -90..90 with the heading reversed: 100 at
    // heading 0 becomes 80 at heading 180, the same line of sight.
    if (ren.basic_the > 90.0f) {
      ren.basic_the = 180.0f - ren.basic_the;
      ren.basic_psi = wrap360(ren.basic_psi + 180.0f);
      ren.basic_phi = wrap360(180.0f - ren.basic_phi);
    } else if (ren.basic_the < -90.0f) {
      ren.basic_the = -180.0f - ren.basic_the;
      ren.basic_psi = wrap360(ren.basic_psi + 180.0f);
      ren.basic_phi = wrap360(180.0f - ren.basic_phi);
    }
  }

  // Recorded after the placement, whoever did it, and only where finite, so a peer's bad value on
  // a later pass has a number to fall back on.
  for (int k = 0; k < 7; k++)
    if (std::isfinite(*given[k])) last_good_camera[k] = *given[k];

  // cockpit look
  const float k5 = fltlim(5.0f * prd, 0.0f, 1.0f);
  look_down_deg_act = (1.0f - k5) * look_down_deg_act + k5 * look_down_deg_req;
  ren.cock_psi = ren.off_lat_deg + view_heading_offset(ren.view_type_act);
  ren.cock_the = ren.off_vrt_deg + look_down_deg_act;
  if (ren.view_type_act == 1512 || ren.view_type_act == 1513) ren.cock_the += 30.0f;
  ren.cock_phi = ren.off_phi_deg;
  if (ren.mouse_look) {
    ren.cock_psi += ren.mouse_look_os_psi;
    ren.cock_the += ren.mouse_look_os_the;
  }

  ren.zoom_req = fltlim(ren.zoom_req, 1.0f, 5000.0f);
  ren.zoom_act = fltlim(ren.zoom_act, 1.0f, 5000.0f);
  // The step grows with the zoom, so zooming feels even over the range: at zoom 10 and prd 0.02 it
  // is 1.2, and a request of 20 gives 11.2.
  const float step = 6.0f * prd * ren.zoom_act;
  ren.zoom_act = fltlim(ren.zoom_req, ren.zoom_act - step, ren.zoom_act + step);
  // The eased distance was already updated above, so this minimum reaches the eye from the next
  // pass on.
  ren.circ_dist = fltmax2(ren.circ_dist, 1.5f * veh[0].size_tot);

  // the box around the visible sky, from the line of sight of the last pass
  {
    const float h = std::sin(ren.FOV * 0.5f * DEG) * atm.vis_sky;
    // Falls back to a 4:3 shape while the window width is not known, which also avoids dividing by
    // zero.
    const float v = mnw.x_res_now > 0 ? h * (float)mnw.y_res_now / (float)mnw.x_res_now : 0.75f * h;
    const float pts[5][3] = {{0, 0, -1}, {-h, -v, -atm.vis_sky}, {h, -v, -atm.vis_sky},
                             {-h, v, -atm.vis_sky}, {h, v, -atm.vis_sky}};
    for (int a = 0; a < 3; a++) {
      // Starting low at the top and high at the bottom lets the first point set both. cloud_plot
      // uses the finished box to choose and cull its buckets.
      ren.xyz_lo_cone_sky[a] = 9.9e9f;
      ren.xyz_hi_cone_sky[a] = -9.9e9f;
    }
    for (const auto& p : pts) {
      float q[3] = {p[0], p[1], p[2]};
      body_to_world(ren.final_psi, ren.final_the, ren.final_phi, q);
      for (int a = 0; a < 3; a++) {
        ren.xyz_lo_cone_sky[a] = fltmin2(ren.xyz_lo_cone_sky[a], ren.view_xyz[a] + q[a]);
        ren.xyz_hi_cone_sky[a] = fltmax2(ren.xyz_hi_cone_sky[a], ren.view_xyz[a] + q[a]);
      }
    }
  }

  // final line of sight
  const float half = std::tan(ren.FOV * 0.5f * DEG);
  // An offset given as a share of the half image becomes an angle through the tangent: with a FOV
  // of 90 and a ratio of 0.5 it is about 26.6 degrees, not 22.5.
  const float psc = std::atan(half * ren.off_lat_rat) / DEG + ren.cock_psi;
  const float thc = std::atan(half * ren.off_vrt_rat) / DEG + ren.cock_the;
  float fw[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  // The order matters because rotations do not commute: the look within the cockpit first, then
  // the basic attitude, then the reference frame around both.
  for (float* v : {fw, up}) {
    body_to_world(psc, thc, ren.cock_phi, v);
    body_to_world(ren.basic_psi, ren.basic_the, ren.basic_phi, v);
    body_to_world(ren.elum_ref_psi, ren.elum_ref_the, ren.elum_ref_phi, v);
  }
  ren.final_psi = wrap360(std::atan2(fw[0], -fw[2]) / DEG);
  ren.final_the = std::atan2(fw[1], std::sqrt(fw[0] * fw[0] + fw[2] * fw[2])) / DEG;
  const float spf = std::sin(ren.final_psi * DEG), cpf = std::cos(ren.final_psi * DEG);
  const float stf = std::sin(ren.final_the * DEG), ctf = std::cos(ren.final_the * DEG);
  // Undoing the final heading and pitch on the up vector leaves only its tilt, with a to the right
  // and c upward, and their arctangent is the roll.
  const float a = cpf * up[0] + spf * up[2], b = cpf * up[2] - spf * up[0];
  const float c = ctf * up[1] + stf * b;
  ren.final_phi = std::atan2(a, c) / DEG;
  ren.sin_final_the = stf;
  ren.cos_final_the = ctf;
  ren.sin_final_psi = spf;
  ren.cos_final_psi = cpf;
  ren.sin_final_phi = std::sin(ren.final_phi * DEG);
  ren.cos_final_phi = std::cos(ren.final_phi * DEG);
}
