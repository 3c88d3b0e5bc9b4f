// Weapons: what the fire key releases or fires, the air forces of carried
// weapons on the user's aircraft, the flight of released weapons (body,
// chute and fin aerodynamics, three motor stages, tracking, the ground and
// the region's edge), and the bullets and rockets in flight.
#include <cmath>
#include <cstddef>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_weapon.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_bodies.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/io/joystick.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/atmosphere.h"
#include "simulator/world/terrain_height.h"

namespace {

// The earliest time of the next timed release of the air-to-ground group.
float next_fire_time = 0.0f;

// A gun is no free flyer, so it stays carried even while its action_mode says it is firing. A free
// flyer leaves this state on release; in mode 2, after its flight has ended, it is neither carried
// nor in flight.
bool carried(const wpn_struct& w) { return w.type != 0 && !(w.free_flyer != 0 && w.action_mode != 0); }
bool in_flight(const wpn_struct& w) { return w.type != 0 && w.free_flyer != 0 && w.action_mode == 1; }
bool air_to_ground(int t) { return t == 14 || t == 15 || t == 19 || t == 20 || t == 21 || t == 22; }
// Types 15, 19 and 20 are in this group and in the air-to-ground group as well.
bool tracking(int t) { return (t >= 8 && t <= 10) || t == 15 || t == 19 || t == 20; }

// Inside the loaded region, its edges not included; a position that is no
// number is outside too.
bool inside_region(float x, float z) { return x > env.lo_x && x < env.hi_x && z > env.lo_z && z < env.hi_z; }

// A free flyer without mass could not fly: it stays on its station.
bool release(wpn_struct& w) {
  // The return value matters to the callers: a refused store must not use up the one release a key
  // press allows, so the search goes on to the next station.
  if (w.free_flyer != 0 && !(w.total_weapon_mass_now > 0.0f)) return false;
  w.action_mode = 1;
  return true;
}

// Seconds between timed releases. An unlisted rate gives 0, which allows another release as soon
// as the clock has moved on.
float fire_interval(int rate) {
  switch (rate) {
    case 0: return 1.0f;
    case 1: return 0.5f;
    case 2: return 0.2f;
    case 3: return 0.1f;
    default: return 0.0f;
  }
}

void releases(bool single_fire, bool contin_fire) {
  // These flags last for one call and limit how many stores of a group leave in it; the stations
  // are tried in ascending order.
  bool AA_fired = false, AG_MISTV_fired = false, AG_BOMTV_fired = false, AG_fired = false;
  int en_twin = 0;
  veh_struct& v = veh[0];
  for (int en = 0; en < 24; en++) {
    wpn_struct& w = v.wpn[en];
    if (!carried(w)) continue;
    const int t = w.type;
    // Types 1 and 2 fire without a round count, type 3 needs rounds left. For a gun, release only
    // sets the firing mode, which force_weapons clears again at its next call.
    if (set.gun_armed && contin_fire && (t == 1 || t == 2 || (t == 3 && w.bul_rounds > 0.0f))) release(w);
    if (set.roc_armed && contin_fire && t == 4 && w.bul_rounds > 0.0f) release(w);
    if (set.mis_armed && single_fire && t >= 8 && t <= 10 && !AA_fired && release(w)) AA_fired = true;
    // Types 14 and 21 also pass the air-to-ground test below. A second release of the same store
    // there just sets the same mode again, but it marks the group as fired.
    if (set.bom_armed && single_fire && t == 14 && !AG_MISTV_fired && release(w)) AG_MISTV_fired = true;
    if (set.bom_armed && single_fire && t == 21 && !AG_BOMTV_fired && release(w)) AG_BOMTV_fired = true;
    if (!set.bom_armed || !air_to_ground(t)) continue;
    switch (set.fire_mode) {
      case 2:  // timed
        if (contin_fire && !AG_fired) {
          // A fresh press releases at once and starts the interval; holding the key releases the
          // next store when it has passed. Pressed at 10.0 s with rate 2, the next one leaves
          // after 10.2 s. Setting next_fire_time here also keeps the test below from firing twice
          // in one pass.
          if (single_fire && release(w)) {
            AG_fired = true;
            next_fire_time = mnw.totl_time + fire_interval(set.fire_rate);
          }
          if (mnw.totl_time > next_fire_time && release(w)) {
            AG_fired = true;
            next_fire_time = mnw.totl_time + fire_interval(set.fire_rate);
          }
        }
        break;
      case 0:  // single
        if (single_fire && !AG_fired && release(w)) AG_fired = true;
        break;
      case 3:  // salvo
        // AG_fired is not tested here, so every armed store that can be released leaves on the one
        // press.
        if (single_fire && release(w)) AG_fired = true;
        break;
      case 1:  // pair: the store and its mirror image
        if (single_fire && !AG_fired && release(w)) {
          AG_fired = true;
          // The station right after the first store is the one tried as its twin. It must hold the
          // same type at the opposite x and equal y and z: x = -2 and x = 2 add up to 0 and match.
          en_twin = en + 1;
        }
        if (single_fire && AG_fired && en_twin > 0 && en_twin < 24) {
          wpn_struct& twin = v.wpn[en_twin];
          if (carried(twin) && twin.type == t && std::fabs(v.x_wpn_att[en] + v.x_wpn_att[en_twin]) < 0.01f &&
              std::fabs(v.y_wpn_att[en] - v.y_wpn_att[en_twin]) < 0.01f &&
              std::fabs(v.z_wpn_att[en] - v.z_wpn_att[en_twin]) < 0.01f)
            release(twin);
        }
        break;
      default: break;
    }
  }
}

// The target's point where the weapon will meet it, and the bearing errors.
void track(wpn_struct& w) {
  const flt_struct& t = flt[intlim(set.p_targ, 0, ACF_COUNT - 1)];
  // The lead uses the flight time found in the previous sub-step, and the new distance then
  // corrects that time, so the estimate settles over successive calls. At 1500 m and 300 m/s the
  // time becomes 5 s, and a target doing 100 m/s is next aimed at 500 m ahead of itself.
  const float px = (float)t.dob_x + t.vx * w.time_point;
  const float py = (float)t.dob_y + t.vy * w.time_point;
  const float pz = (float)t.dob_z + t.vz * w.time_point;
  const float dx = px - w.x, dy = py - w.y, dz = pz - w.z;
  w.dist_point = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The floor of 1 m/s prevents a division by zero, and the limit of 10 s keeps a slow weapon from
  // aiming absurdly far ahead. V_msc comes from the last aero_build_up, which runs after this.
  w.time_point = fltlim(w.dist_point / fltmax2(w.V_msc, 1.0f), 0.0f, 10.0f);
  const float hdg = std::atan2(dx, -dz) * con.radtodeg;
  const float pitch = std::atan(dy / std::sqrt(dx * dx + dz * dz)) * con.radtodeg;
  auto wrap180 = [](float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
  };
  // Wrapping gives the shorter turn: a bearing of 10 against a heading of 350 is -340, which
  // becomes 20.
  w.del_psi = wrap180(hdg - w.psi_wrl);
  w.del_the = wrap180(pitch - w.the_wrl);
  w.rudd_rat = 0.0f;
  w.elev_rat = 0.0f;
  // This distance is to the target's present position, unlike dist_point, which is to the
  // predicted one.
  const float tx = (float)t.dob_x - w.x, ty = (float)t.dob_y - w.y, tz = (float)t.dob_z - w.z;
  w.dist_targ = std::sqrt(tx * tx + ty * ty + tz * tz);
}

// The sines and cosines of both flow angles travel with the forces, because weapon_forces needs
// the same ones to turn the forces into the weapon's axes.
struct path_forces {
  float faxil = 0.0f, fside = 0.0f, fnrml = 0.0f;
  float sa = 0.0f, ca = 1.0f, sb = 0.0f, cb = 1.0f;
};

// The body, chute and fin forces of one weapon in its flight-path axes, its
// moments in its own.
path_forces aero_build_up(wpn_struct& w, bool flying) {
  path_forces P;
  // The body and then each fin add to these moments through pointers, so they must start from
  // zero.
  w.L = w.M = w.N = 0.0f;
  const float d = con.degtorad;
  // Kept in the weapon because integ_weapons uses the same values to turn the forces into world
  // axes.
  w.sin_the = std::sin(w.the_wrl * d), w.cos_the = std::cos(w.the_wrl * d);
  w.sin_psi = std::sin(w.psi_wrl * d), w.cos_psi = std::cos(w.psi_wrl * d);
  w.sin_phi = std::sin(w.phi_wrl * d), w.cos_phi = std::cos(w.phi_wrl * d);

  // The air's density at the weapon's height, which only its fins use.
  bool fins = false;
  // This must stay the same test as in the fin loop below: a fin accepted there but not here would
  // work with zero density and give no force.
  for (int f = 0; f < 4; f++)
    fins = fins || (w.mis_fin_semilen[f] > 0.01f && (w.mis_fin_cr[f] > 0.01f || w.mis_fin_ct[f] > 0.01f));
  float rho = 0.0f;
  if (fins) {
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, w.x, w.y, w.z);
    rho = find_standard_rho(env.planet, (float)ele) * find_current_rho_rat();
  }

  const float vx = w.vx - atm.wind_X_msc, vy = w.vy - atm.wind_Y_msc, vz = w.vz - atm.wind_Z_msc;
  // The signs are reversed to give the air's motion past the weapon. Flying ahead at heading 0
  // with vz = -100 yields vz_psi = 100, and sinking yields a positive angle of attack.
  const float vx_psi = -(vx * w.cos_psi + vz * w.sin_psi), vy_psi = -vy, vz_psi = vx * w.sin_psi - vz * w.cos_psi;
  const float vz_air = vz_psi * w.cos_the - vy_psi * w.sin_the;
  const float vy_the = vz_psi * w.sin_the + vy_psi * w.cos_the;
  const float vx_air = vx_psi * w.cos_phi - vy_the * w.sin_phi;
  const float vy_air = vx_psi * w.sin_phi + vy_the * w.cos_phi;
  const float alph = std::atan2(vy_air, vz_air), beta = std::atan2(vx_air, vz_air);
  // The absolute value keeps this angle off the axis between 0 and 90 degrees, also when the
  // weapon moves tail first.
  const float angl = std::atan2(std::sqrt(vx_air * vx_air + vy_air * vy_air), std::fabs(vz_air));
  P.sa = std::sin(alph), P.ca = std::cos(alph), P.sb = std::sin(beta), P.cb = std::cos(beta);
  // Speed over the ground serves track; speed through the air serves the body and chute forces.
  w.V_msc = std::sqrt(w.vx * w.vx + w.vy * w.vy + w.vz * w.vz);
  w.AV_msc = std::sqrt(vx * vx + vy * vy + vz * vz);

  float lift = 0.0f, side = 0.0f, drag = 0.0f;
  get_body_coeffs(w.s_frn, w.s_sid, w.s_top, w.mis_drag_co, w.AV_msc, alph, &lift, beta, &side, angl, &drag);
  if (flying) {
    // The chute trails against the air; in still air it keeps the way it
    // hung, straight up before it ever saw a wind.
    if (w.AV_msc > 0.0f) {
      w.chute_vector_wrl[0] = -vx / w.AV_msc;
      w.chute_vector_wrl[1] = -vy / w.AV_msc;
      w.chute_vector_wrl[2] = -vz / w.AV_msc;
    } else if (w.chute_vector_wrl[0] == 0.0f && w.chute_vector_wrl[1] == 0.0f && w.chute_vector_wrl[2] == 0.0f) {
      w.chute_vector_wrl[1] = 1.0f;
    }
    // A chute of 2 m^2 at 50 m/s in air of 1.2 kg/m^3 adds 2 * 2500 * 1.2 * 0.5 = 3000 N. It joins
    // the body's drag and so acts at the body's aerodynamic centre.
    drag += w.mis_drag_chute_S * w.AV_msc * w.AV_msc * con.lcl_r_met * 0.5f;
  }
  addFaero_BOMB(P.sa, P.ca, P.sb, P.cb, drag, w.X_body_aero, side, w.Y_body_aero, lift, w.Z_body_aero, &P.faxil,
                &w.L, &P.fside, &w.M, &P.fnrml, &w.N);

  for (int f = 0; f < 4; f++) {
    if (!(w.mis_fin_semilen[f] > 0.01f && (w.mis_fin_cr[f] > 0.01f || w.mis_fin_ct[f] > 0.01f))) continue;
    const float cos_sweep = std::cos(w.mis_fin_sweep[f] * d);
    // Only the flow across the swept fin counts: a sweep of 60 degrees halves the speed and leaves
    // a quarter of the pressure.
    const float Q = 0.5f * rho * (vz_air * cos_sweep) * (vz_air * cos_sweep);
    const float S = 0.5f * (w.mis_fin_cr[f] + w.mis_fin_ct[f]) * w.mis_fin_semilen[f] * cos_sweep;
    const float z = w.mis_fin_z[f] + 0.5f * w.mis_fin_semilen[f] * cos_sweep;
    // Keeps the divisor at least 1 m/s in size with its sign, so a weapon at rest does not divide
    // by zero.
    const float u = std::fabs(vz_air) > 1.0f ? vz_air : (vz_air < 0.0f ? -1.0f : 1.0f);
    // Turning moves the fin sideways through the air, and that changes its angle. At 2 m, 1 rad/s
    // and 100 m/s this is atan(0.02), about 1.1 degrees.
    const float alph_damp = std::atan(z * w.Qrad / u), beta_damp = std::atan(z * w.Rrad / u);
    for (int s = 0; s < 2; s++) {
      const float m = s == 0 ? 1.0f : -1.0f;
      const float sin_dihed = std::sin(w.mis_fin_dihed[f][s] * d), cos_dihed = std::cos(w.mis_fin_dihed[f][s] * d);
      // A level fin feels only the angle of attack and a vertical one only the sideslip; m mirrors
      // the second fin of the pair.
      const float alph_deg = ((alph + alph_damp) * cos_dihed + (beta + beta_damp) * sin_dihed * m) * con.radtodeg;
      // Fins ahead of the centre deflect the opposite way from fins behind it, so both turn the
      // weapon in the same sense.
      const float sz = z < 0.0f ? -1.0f : 1.0f;
      const float con_def = (-w.rudd_rat * sin_dihed * m - w.elev_rat * cos_dihed) * sz * w.mis_fin_steer[f];
      // Lift is linear without a stall: 10 degrees undeflected give cl = 0.5 and cd = 0.1.
      const float cl = 0.05f * alph_deg + 0.025f * con_def, cd = 0.001f * alph_deg * alph_deg;
      const float fin_lift = cl * S * Q, fin_drag = cd * S * Q;
      addFaero_BOMB(P.sa, P.ca, P.sb, P.cb, fin_drag, 0.0f, fin_lift * sin_dihed * m, 0.0f, fin_lift * cos_dihed, z,
                    &P.faxil, &w.L, &P.fside, &w.M, &P.fnrml, &w.N);
    }
  }
  return P;
}

void dump_carried(const path_forces& P) {
  const struct {
    const char* text;
    float v;
    const char* end;
  } lines[] = {{"   carried-weapon aero drag force=", P.faxil, " N.\n"},
               {"   carried-weapon aero side force=", P.fside, " N.\n"},
               {"   carried-weapon aero lift force=", P.fnrml, " N.\n\n"}};
  for (const auto& l : lines) {
    cyc_txt(l.text);
    cyc_num(l.v, 10, 2);
    cyc_txt(l.end);
  }
  aero_forcerep("After weapon:");
}

// Step 4: the forces of every free flyer; false when a weapon ended, which
// ends the whole weapons step.
bool weapon_forces() {
  for (int p = 0; p < AVPGetNumberPlanesToHandle(set.numacf, 0); p++) {
    veh_struct& v = veh[p];
    for (int en = 0; en < 24; en++) {
      wpn_struct& w = v.wpn[en];
      if (w.free_flyer == 0) continue;
      const int c = v.wpn_att_con[en];
      // Attachment codes 12 to 17 stand for gear parts 67 to 72, so code 14 reads gear_deploy[69].
      if (carried(w) && c >= 12 && c <= 17 && v.gear_deploy[67 + c - 12] < 0.01f) continue;  // stowed with the gear
      const bool flying = in_flight(w);
      if (flying) {
        if (tracking(w.type)) track(w);
        // Tested before the ground lookup. Mode 2 takes the weapon out of later passes, so the
        // skipped work resumes at the next call.
        if (!inside_region(w.x, w.z)) {
          w.action_mode = 2;
          return false;
        }
        float nx, ny, nz;
        const float y_gnd = find_local_y(w.x, w.z, &nx, &ny, &nz, &w.i, &w.j, 0);
        if (w.y < y_gnd) {
          w.action_mode = 2;
          w.y = y_gnd;
          w.impact_time = mnw.totl_time;
          return false;
        }
      }
      if (!carried(w) && !flying) continue;
      const path_forces P = aero_build_up(w, flying);
      if (!flying) {
        // Only the user's aircraft builds up forces; the carried weapons of
        // the others add nothing to it.
        if (p != 0) continue;
        addFaero(P.faxil, P.fside, P.fnrml, v.x_wpn_att[en] - w.x_wpn_att, v.y_wpn_att[en] - w.y_wpn_att,
                 v.z_wpn_att[en] - w.z_wpn_att, -1, -1);
        if (mnw.cyc_out) dump_carried(P);
        continue;
      }
      // Turns the forces back by the angle of attack and then the sideslip; integ_weapons takes
      // them on from the weapon's axes to the world's.
      const float fz_alph = P.faxil * P.ca - P.fnrml * P.sa;
      w.fx_axis = P.fside * P.cb + fz_alph * P.sb;
      w.fy_axis = P.fnrml * P.ca + P.faxil * P.sa;
      w.fz_axis = fz_alph * P.cb - P.fside * P.sb;
      for (int k = 0; k < 3; k++) {
        // The stages burn one after another, the first with time left being the one used.
        // Durations of 2, 5 and 0 s give the first thrust for two seconds, then the second for
        // five. Forward is -z, hence the subtraction.
        if (!(w.mis_duration[k] > 0.0f)) continue;
        w.mis_duration[k] -= mnw.prd_FM;
        w.fz_axis -= w.mis_thrust[k];
        SIM_spawn_puff(w.x, w.y, w.z, w.vx, w.vy, w.vz, 0.04f * std::sqrt(fltmax2(w.total_weapon_mass_max, 0.0f)), 0,
                       2.0f);
        break;
      }
    }
  }
  return true;
}

vec_bro_struct& free_projectile() {
  for (vec_bro_struct& b : vec_bro)
    if (b.type == 0) return b;
  // Growing the list can move its elements, so a reference returned earlier must not be used after
  // another call.
  vec_bro.push_back(zero_bro);
  return vec_bro.back();
}

// Step 5: one shot per firing gun or launcher whose time has come.
void shots() {
  for (int p = 0; p < AVPGetNumberPlanesToHandle(set.numacf, 0); p++) {
    const flt_struct& f = flt[p];
    for (int en = 0; en < 24; en++) {
      wpn_struct& w = veh[p].wpn[en];
      if (!(carried(w) || in_flight(w)) || (w.type != 3 && w.type != 4) || w.action_mode != 1) continue;
      if (!(mnw.totl_time > w.next_bull_time)) continue;
      // A round without mass would fly off to no number at all.
      if (!(w.total_weapon_mass_max > 0.0f)) continue;
      // Counted from now, not from the time the shot was due, so a weapon fires at most once per
      // sub-step. A rate of 10 gives 0.1 s.
      w.next_bull_time = mnw.totl_time + 1.0f / w.bul_rounds_per_sec;
      w.bul_rounds -= 1.0f;
      vec_bro_struct& b = free_projectile();
      const float d = con.degtorad;
      // The barrel's direction as a unit vector in aircraft axes: with both angles zero it is (0,
      // 0, -1), straight ahead.
      const float wratx = std::sin(w.psi_acf * d) * std::cos(w.the_acf * d), wraty = std::sin(w.the_acf * d),
                  wratz = -std::cos(w.psi_acf * d) * std::cos(w.the_acf * d);
      veh_to_wrl(wratx, wraty, wratz, &b.ratx, &b.raty, &b.ratz, p);
      b.type = w.type;
      b.i = f.i;
      b.j = f.j;
      b.S = w.bul_area;
      b.mass = w.total_weapon_mass_max;
      for (int k = 0; k < 3; k++) {
        // Each round gets its own copy of the burn times, so its motor runs down without changing
        // the launcher's.
        b.burn_duration[k] = w.mis_duration[k];
        b.burn_thrust[k] = w.mis_thrust[k];
      }
      // The weapon's own velocity is added, so the shot inherits the motion of what fired it.
      b.vx = w.bul_muzzle_speed * b.ratx + w.vx;
      b.vy = w.bul_muzzle_speed * b.raty + w.vy;
      b.vz = w.bul_muzzle_speed * b.ratz + w.vz;
      b.x = w.x;
      b.y = w.y;
      b.z = w.z;
      if (w.type == 3)
        SIM_spawn_puff(b.x, b.y, b.z, 0.1f * b.vx, 0.1f * b.vy, 0.1f * b.vz, 4.0f * std::sqrt(b.mass), 0, 2.0f);
    }
  }
}

// Step 6: bullets and rockets as point masses, until the ground or the
// region's edge.
void projectiles() {
  const float dt = mnw.prd_FM;
  for (std::size_t k = 0; k < vec_bro.size(); k++) {
    vec_bro_struct& b = vec_bro[k];
    if (b.type == 0) continue;
    // The floor of 1 m/s keeps the divisions by v below finite for a shot at rest.
    const float v = fltmax2(std::sqrt(b.vx * b.vx + b.vy * b.vy + b.vz * b.vz), 1.0f);
    const float drag = b.S * 0.1f * v * v * con.lcl_sig * 0.5f;
    float thrust = 0.0f;
    bool burned = false;
    for (int s = 0; s < 3; s++) {
      if (!(b.burn_duration[s] > 0.0f)) continue;
      b.burn_duration[s] -= dt;
      thrust = b.burn_thrust[s];
      burned = true;
      break;
    }
    // Thrust keeps the direction of firing, while drag follows the present velocity; a falling
    // rocket's motor does not turn with its path.
    const float ax = (thrust * b.ratx - drag * b.vx / v) / b.mass;
    const float ay = (thrust * b.raty - drag * b.vy / v) / b.mass - con.g;
    const float az = (thrust * b.ratz - drag * b.vz / v) / b.mass;
    b.vx += ax * dt;
    b.x += b.vx * dt;
    b.vy += ay * dt;
    b.y += b.vy * dt;
    b.vz += az * dt;
    b.z += b.vz * dt;
    // Beyond the region there is no ground to meet: the shot ends there.
    if (!inside_region(b.x, b.z)) {
      // Type 0 also marks the slot as free for free_projectile.
      b.type = 0;
    } else {
      float nx, ny, nz;
      if (find_local_y(b.x, b.z, &nx, &ny, &nz, &b.i, &b.j, 0) > b.y) b.type = 0;
    }
    if (burned) SIM_spawn_puff(b.x, b.y, b.z, b.vx, b.vy, b.vz, 0.1f * std::sqrt(b.mass), 8, 2.0f);
  }
}

}  // namespace

void force_weapons() {
  const bool single_fire = in_single_fire() != 0;
  const bool contin_fire = in_contin_fire() != 0;
  for (int en = 0; en < 24; en++) {
    wpn_struct& w = veh[0].wpn[en];
    // Clears the firing mode of guns and launchers before releases sets it again, so they stop
    // when the key is let go.
    if (w.type >= 1 && w.type <= 4) w.action_mode = 0;
  }
  // Comes before the forces, so a store released now already flies in this sub-step.
  if (single_fire || contin_fire) releases(single_fire, contin_fire);
  if (!weapon_forces()) return;
  shots();
  projectiles();
}

void integ_weapons(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  const float dt = mnw.prd_FM;
  // Carried weapons are placed on their stations first; the loop after it moves those in flight.
  for (int en = 0; en < 24; en++)
    if (carried(veh[p].wpn[en])) attach_weapon(p, en);
  for (int en = 0; en < 24; en++) {
    wpn_struct& w = veh[p].wpn[en];
    const float m = w.total_weapon_mass_now;
    if (!in_flight(w) || !(m > 0.0f)) continue;
    // Undoes roll, pitch and heading in that order with the sines aero_build_up stored, so that
    // must have run for this attitude.
    const float fx_phi = w.fx_axis * w.cos_phi + w.fy_axis * w.sin_phi;
    const float fy_phi = w.fy_axis * w.cos_phi - w.fx_axis * w.sin_phi;
    const float fz_the = w.fz_axis * w.cos_the + fy_phi * w.sin_the;
    const float Fx = fx_phi * w.cos_psi - fz_the * w.sin_psi;
    const float Fy = fy_phi * w.cos_the - w.fz_axis * w.sin_the;
    const float Fz = fx_phi * w.sin_psi + fz_the * w.cos_psi;
    w.vx += Fx / m * dt;
    w.x += w.vx * dt;
    // Gravity enters here and not in weapon_forces. The new velocity then moves the position.
    w.vy += (Fy / m - con.g) * dt;
    w.y += w.vy * dt;
    // A body without a moment of inertia about an axis does not turn about it.
    if (w.Jxx_unitmass > 0.0f) w.Qrad += w.M / (w.Jxx_unitmass * m) * dt;
    w.vz += Fz / m * dt;
    w.z += w.vz * dt;
    if (w.Jyy_unitmass > 0.0f) w.Rrad += w.N / (w.Jyy_unitmass * m) * dt;
    // Roll is not integrated from a moment: the rate is set to bring the weapon back to level, 20
    // degrees giving -0.2 rad/s, with 0.3 as the limit.
    w.Prad = -0.01f * fltlim(w.phi_wrl, -30.0f, 30.0f);
    float dq[4], q[4];
    // The small turn of this sub-step is multiplied onto the attitude from the right, as a turn
    // about the weapon's own axes. The Euler angles are then rebuilt from the result for the next
    // aero_build_up.
    init_quaternion(w.Rrad * dt * con.radtodeg, w.Qrad * dt * con.radtodeg, w.Prad * dt * con.radtodeg, dq);
    mul_quat(w.q, dq, q);
    for (int k = 0; k < 4; k++) w.q[k] = q[k];
    quat_to_euler(w.q, &w.psi_wrl, &w.the_wrl, &w.phi_wrl);
  }
}
