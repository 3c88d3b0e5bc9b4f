// Program-flown traffic: kinematic steering by mode with lagged bank and
// pitch, a bank-dependent turn, a speed law and a glide-path law. Traffic
// that strays beyond the traffic distance or stops is placed afresh.
#include "simulator/flight/traffic.h"

#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/terrain_height.h"

namespace {

// Only the first engine's type is looked at. The answer matters for the short-runway rule in
// approach and for the lights.
bool is_jet(int p) { return veh[p].engn_type[0] == 4 || veh[p].engn_type[0] == 5; }

// Heading differences go through this so that a turn takes the shorter way: 350 - 10 = 340 becomes
// -20.
float into180(float a) { return fltwrap(a, -180.0f, 180.0f); }

// The runway centre in the region frame, kept while the runway and the
// region stay the same: every traffic aircraft asks for it every frame.
struct runway_centre {
  float lat = 0.0f, lon = 0.0f, h = 0.0f, lat_sou = 0.0f, lon_wes = 0.0f;
  // A planet of -1 keeps the zeroed memo from matching a runway at 0, 0 on planet 0 before
  // anything has been computed.
  int planet = -1;
  double x = 0.0, y = 0.0, z = 0.0;
};
// One entry is enough, since all traffic uses the one runway that traffic_runway returns.
runway_centre centre_memo;

void centre_of(const vec_rwy_struct& r, float h, double* x, double* z) {
  runway_centre& m = centre_memo;
  // The region's corner is part of the key because x and z are measured in the region frame: when
  // the region shifts, the same runway has new coordinates. Exact comparison is right here, as
  // unchanged inputs are bit for bit equal.
  if (m.lat != r.lat || m.lon != r.lon || m.h != h || m.lat_sou != env.lat_sou || m.lon_wes != env.lon_wes ||
      m.planet != env.planet) {
    m = {r.lat, r.lon, h, env.lat_sou, env.lon_wes, env.planet, 0.0, 0.0, 0.0};
    xdob_xyz_with_latlonel(&m.x, &m.y, &m.z, r.lat, r.lon, h);
  }
  *x = m.x;
  *z = m.z;
}

// The traffic runway, when the airport and runway indices name one.
const vec_rwy_struct* traffic_runway(const vec_apt_struct** apt) {
  // Both indices are checked before use, and *apt is written only on success. The pointers lead
  // into vec_apt, so they hold only until that vector changes; approach fetches them anew each
  // frame.
  const int a = msc.ai_apt_wrl_use, r = msc.ai_rwy_wrl_use;
  if (a < 0 || a >= (int)vec_apt.size()) return nullptr;
  const vec_apt_struct& A = vec_apt[(size_t)a];
  if (r < 0 || r >= (int)A.rwy.size()) return nullptr;
  *apt = &A;
  return &A.rwy[(size_t)r];
}

// The tow plane's take-off roll, climb and circling.
void tow_plane(int p, float ymin) {
  flt_struct& f = flt[p];
  const float dt = mnw.prd_FM;
  // The wind is blended in between 25 and 26 m/s, so that it does not push the plane sideways
  // during the roll.
  const float fly_rat = fltlim(f.V_msc - 25.0f, 0.0f, 1.0f);
  // The pull is 2 m/s² up to 30 m/s and then fades: at 33 m/s it is 0.8. The speed therefore
  // creeps up to 35 without passing it, which is why the circling below starts at 34.9.
  if (set.tow_inprog) f.V_msc += dt * fltlim(0.4f * (35.0f - f.V_msc), 0.0f, 2.0f);
  f.vx = f.V_msc * f.sin_psi + fly_rat * atm.wind_X_msc;
  f.vz = -f.V_msc * f.cos_psi + fly_rat * atm.wind_Z_msc;
  // Below 25 m/s the height is pinned to the ground every frame. Above it the climb grows with
  // speed, reaching 5 m/s at 35 m/s.
  if (f.V_msc < 25.0f) {
    f.dob_y = (double)ymin + (double)veh[p].h_eqlbm;
    f.vy = 0.0f;
  } else {
    f.vy = 0.5f * (f.V_msc - 25.0f);
  }
  if (f.V_msc > 34.9f) {
    // Two minutes of gentle circling, one straight; a steep turn away once
    // the glider has let go.
    float bank = ((int)(mnw.totl_time / 60.0f) % 3 < 2) ? 15.0f : 0.0f;
    if (!set.tow_inprog) bank = -45.0f;
    // A lag of about five seconds, so a change of bank comes in smoothly.
    f.phi = (1.0f - 0.2f * dt) * f.phi + 0.2f * dt * bank;
    f.psi = fltwrap(f.psi + dt * con.g * std::sin(f.phi * con.degtorad) * 360.0f / (2.0f * con.pi * f.V_msc),
                    0.0f, 360.0f);
  }
}

// Angles in degrees and the turn rate in degrees per second. The caller fills in a level, straight
// course first, which stands when approach gives nothing.
struct targets {
  float psi, the, phi, turn_rate;
};

// Modes 1 and 2: steering to the fix or down the final, configuration,
// mode changes and separation. Returns false when there is no traffic
// runway, so the aircraft cruises instead.
bool approach(int p, float v, float ymin, targets& t) {
  flt_struct& f = flt[p];
  const veh_struct& w = veh[p];
  const vec_apt_struct* A = nullptr;
  const vec_rwy_struct* r = traffic_runway(&A);
  if (!r) return false;
  const int mode = f.ai_app_mode;
  const float dt = mnw.prd_FM;
  const float nm = con.nmtomtrs;

  double Rx, Rz;
  centre_of(*r, A->h, &Rx, &Rz);
  // The reversed heading may exceed 360; it is used only in sines, cosines and wrapped
  // differences.
  const float rwy_psi = msc.ai_directn_use < 0 ? r->psi_true + 180.0f : r->psi_true;
  const float sr = std::sin(rwy_psi * con.degtorad), cr = std::cos(rwy_psi * con.degtorad);
  const bool in_takeoff = msc.ai_rwy_wrl_use == env.rwy_wrl_over && f.onground_any;
  const bool do_low_app = mode == 1 && f.dob_ele - (double)A->h < 200.0;

  const float final_len = 6.0f * nm;
  // Measured back from the runway centre. On a 2000 m runway mode 2 aims 900 m before the centre,
  // 100 m inside the end, and mode 1 aims at a fix 6 nautical miles further out.
  const float dis_from_r = 0.45f * r->len + (mode == 1 ? final_len : 0.0f);
  double tx = Rx - dis_from_r * sr, tz = Rz + dis_from_r * cr;
  if (in_takeoff) {
    // Shifts the target 100 m to the right of the runway heading; z grows southwards, so heading
    // 90 adds to z.
    tx += 100.0 * cr;
    tz += 100.0 * sr;
  }
  const double ex = tx - f.dob_x, nz = f.dob_z - tz;  // east and north offsets
  const float dis_to_targ = (float)std::sqrt(ex * ex + nz * nz);
  const float psi_to_targ = into180(std::atan2((float)ex, (float)nz) * con.radtodeg);

  // A slope of about three degrees: 10 km out gives 520 m. The terrain floors come after the
  // airport height is added, and none applies within one nautical mile, so that the aircraft can
  // descend to the runway.
  float target_h = fltlim(0.052f * dis_to_targ, 0.0f, 3000.0f);
  if (mode == 1) target_h = fltmax2(target_h, 400.0f);
  if (in_takeoff && target_h < 50.0f) target_h = 100.0f;
  target_h += A->h;
  if (dis_to_targ > 3.5f * nm) target_h = fltmax2(target_h, ymin + 300.0f);
  if (dis_to_targ > nm) target_h = fltmax2(target_h, ymin);

  // The fix is flown to directly. On the final the offset is doubled to close on the centreline:
  // with runway 90 and target bearing 100, it steers 110.
  if (mode == 1)
    t.psi = psi_to_targ;
  else
    t.psi = into180(rwy_psi + fltlim(2.0f * into180(psi_to_targ - rwy_psi), -90.0f, 90.0f));

  const float Vs = w.est_Vs_msc;
  float v_des = 1.7f * Vs;
  if (mode == 2) v_des = dis_to_targ < 0.1f * final_len ? Vs : 1.3f * Vs;
  // A tenth of the speed error per second, at most 0.5 m/s²; the limits on the next line stop it
  // from overshooting v_des.
  const float step = fltlim(0.1f * std::fabs(f.V_msc - v_des), 0.0f, 0.5f) * dt;
  f.V_msc = f.V_msc < v_des ? fltmin2(f.V_msc + step, v_des) : fltmax2(f.V_msc - step, v_des);

  // The angle grows as speed falls: 15.5 degrees at Vs and about 8.2 at 1.3 Vs. The caller keeps v
  // at 1 or more, so the division holds.
  f.alpha = 18.0f * Vs * Vs / (v * v) - 2.5f;

  // The present bank sets the turn, not the wanted one, so the heading follows only as the
  // aircraft rolls.
  t.turn_rate = traffic_turn_at(v, f.phi).rate;
  const float tan30 = 0.57735027f;
  const float ave_turn_rad = fltmax2((1.7f * Vs) * (1.7f * Vs) / (con.g * tan30), 1500.0f);

  // Alpha is added because the caller subtracts it again to get the path angle, which leaves the
  // limited height correction as the climb or descent.
  t.the = f.alpha + fltlim(100.0f * (target_h - (float)f.dob_ele) / v, -7.0f, 7.0f);
  t.phi = do_low_app ? 0.0f : fltlim(2.0f * into180(t.psi - f.psi), -30.0f, 30.0f);

  f.gear_handle = (mode == 2 || do_low_app || w.gear_retract == 0) ? 1 : 0;
  f.flap_rqst = mode == 2 ? 1.0f : 0.0f;

  // The target counts as passed when it lies behind the wings and within two turn radii; the
  // aircraft then swaps between fix and final. The two checks below must follow, as they can send
  // it back to the fix in the same frame. The new mode steers from the next frame.
  if (std::fabs(into180(psi_to_targ - f.psi)) > 90.0f && dis_to_targ < 2.0f * ave_turn_rad)
    f.ai_app_mode = (f.ai_app_mode == 1) ? 2 : 1;
  if (f.ai_app_mode == 2 && std::fabs(into180(f.psi - rwy_psi)) > 135.0f) f.ai_app_mode = 1;
  if (f.ai_app_mode == 2 && is_jet(p) && w.num_engines > 1 && r->len < 2000.0f) f.ai_app_mode = 1;

  // Limited to the array size, since the loop indexes flt with it.
  const int n = intlim(AVPGetNumberPlanesToHandle(set.numacf, 0), 1, ACF_COUNT);
  for (int s = 0; s < n; s++) {
    if (s == p) continue;
    const flt_struct& o = flt[s];
    const double dx = o.dob_x - f.dob_x, dy = o.dob_y - f.dob_y, dz = o.dob_z - f.dob_z;
    if (dx * dx + dy * dy + dz * dz >= 500.0 * 500.0) continue;
    if (s == 0) {
      const float bearing = (float)std::atan2(dx, -dz) * con.radtodeg;
      // The user's aircraft breaks off the approach only when it is ahead, within 45 degrees of
      // the nose, and not fully on the ground.
      if (std::fabs(into180(bearing - f.psi)) < 45.0f && !flt[0].onground_all) f.ai_app_mode = 1;
    } else if (o.update_type == 1) {
      // The lower-numbered goes back to the fix; a tow plane keeps towing.
      const int lower = s < p ? s : p;
      if (flt[lower].ai_app_mode != 3) flt[lower].ai_app_mode = 1;
    }
  }
  return true;
}

}  // namespace

traffic_turn traffic_turn_at(float v, float phi) {
  float b = phi;
  // Wings level would divide by zero, so the bank is held at least 0.01 degrees from it, on its
  // own side.
  if (std::fabs(b) < 0.01f) b = (b < 0.0f) ? -0.01f : 0.01f;
  float rad = v * v / (con.g * std::tan(b * con.degtorad));
  // At 50 m/s and 30 degrees of bank the radius would be about 441 m and is raised to 500. The
  // sign stays, so a left bank gives a negative rate.
  if (std::fabs(rad) < 500.0f) rad = rad < 0.0f ? -500.0f : 500.0f;
  return {rad, 360.0f * v / (2.0f * con.pi * rad)};
}

void update_with_AI(int p) {
  if (p == 0) {
    __MACIBM_alert(0, "I cannot do aupdate_with_AI with p==0!", "", "", "", ALERT_FATAL, "integ_acf", 74);
    return;
  }
  if (p < 0 || p >= ACF_COUNT) return;
  flt_struct& f = flt[p];
  const flt_struct& u = flt[0];
  const float dt = mnw.prd_FM;

  // A tow plane is exempt because it begins its roll from standstill.
  if (f.ai_app_mode != 3) {
    const double D = max_dis_traff;
    const bool out = f.dob_x < u.dob_x - D || f.dob_x > u.dob_x + D || f.dob_z < u.dob_z - D ||
                     f.dob_z > u.dob_z + D;
    // Written as a negated test so that a NaN speed also restarts the aircraft.
    if (out || !(f.V_msc >= 0.01f)) SIM_restart_traffic(p);
  }

  float ymin = 1000.0f;
  if (ret_xz_inreg((float)f.dob_x, (float)f.dob_z)) {
    float vx, vy, vz;
    ymin = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &f.i, &f.j, 0);
  }

  if (f.ai_app_mode == 3) {
    tow_plane(p, ymin);
  } else {
    // The floor protects the divisions by speed; movement still uses V_msc itself.
    const float v = fltlim(f.V_msc, 1.0f, 9999.9f);
    if (f.dob_y < (double)ymin + (double)veh[p].h_eqlbm) {
      f.dob_y = (double)ymin + (double)veh[p].h_eqlbm;
      f.vy = 0.0f;
    }
    targets t{f.psi, 0.0f, 0.0f, 0.0f};
    if (f.ai_app_mode == 1 || f.ai_app_mode == 2) {
      // Without a traffic airport the aircraft cruises.
      if (!approach(p, v, ymin, t)) f.ai_app_mode = 0;
    }
    // Tested after the approach, so an aircraft that has just lost its runway cruises in this same
    // frame.
    if (f.ai_app_mode == 0) {
      const float dy = ymin + 500.0f - (float)f.dob_y;
      // Cruise only corrects upwards: above 500 m over the ground the wanted pitch stays zero.
      if (dy > 0.0f) t.the = fltlim(50.0f * dy / v, -7.0f, 7.0f);
    }
    // The roll rate follows with a lag of about 2 s and the pitch rate with 0.2 s. A bank error of
    // 10 degrees already asks for the full 15 degrees per second. The pitch blend stays a weighted
    // mean only for dt up to 0.2 s.
    f.P = (1.0f - 0.5f * dt) * f.P + 0.5f * dt * fltlim(1.5f * (t.phi - f.phi), -15.0f, 15.0f);
    f.Q = (1.0f - 5.0f * dt) * f.Q + 5.0f * dt * fltlim(1.5f * (t.the - f.the), -15.0f, 15.0f);
    f.phi += dt * f.P;
    f.the += dt * f.Q;
    f.psi = fltwrap(f.psi + dt * t.turn_rate, 0.0f, 360.0f);
    const float gam = (f.the - f.alpha) * con.degtorad;
    const float sp = std::sin(f.psi * con.degtorad), cp = std::cos(f.psi * con.degtorad);
    // The velocity follows pitch less alpha and the heading; unlike the tow plane's, it takes no
    // wind.
    f.vx = f.V_msc * sp * std::cos(gam);
    f.vy = f.V_msc * std::sin(gam);
    f.vz = -f.V_msc * cp * std::cos(gam);
  }

  f.dob_x += (double)dt * f.vx;
  f.dob_y += (double)dt * f.vy;
  f.dob_z += (double)dt * f.vz;
  // Rebuilt from the angles after they have been stepped, so the quaternion matches this frame's
  // attitude.
  init_quaternion(f.psi, f.the, f.phi, f.q);

  // The same switch drives all five lights: on when lite_rat_on exceeds 0.25, and for jets below
  // 3000 m at any time.
  const int on = (ren.lite_rat_on > 0.25f || (is_jet(p) && f.dob_y < 3000.0)) ? 1 : 0;
  f.nav_lite = f.bea_lite = f.str_lite = f.lan_lite = f.tax_lite = on;
}
