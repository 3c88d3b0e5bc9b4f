// The contact phase: the chute's pull and opening, wheel steering, and
// then over water the floats, or on ground the wing tips, the bodies and
// the gear with their surface friction, brakes, automatic braking and blown
// tyres; the on-ground flags; the water bomber's scoop; the arresting wire
// and the catapult. The single contact point is handle_contact_point.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_bodies.h"
#include "simulator/flight/fm_contact.h"
#include "simulator/flight/fm_gear.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_water.h"
#include "simulator/ui/set_struct.h"

namespace {

int down[73];             // the gear part touched the ground in the last land step
float braking_red;        // automatic-brake reduction, g
float wheel_rotation[6];  // turn of a blown tyre's wheel, deg
float dx_acf_old, dy_acf_old, dz_acf_old, t_acf_old;  // the catapult's last offsets and time

// A wing tip or body point of a design that gives it no spring of its own
// still bears on the ground: a spring from the aircraft's mass, stiff
// enough that two points carry the whole weight within a few centimetres,
// and damped near critical over the few points a resting hull, float or
// fuselage puts down. Without it a float plane sinks through the runway and
// a sailplane noses over onto its back.
struct spring_pair {
  float k, c;
};
spring_pair point_spring(int p, float scale) {
  const veh_struct& v = veh[0];
  if (v.gearcon[p] > 0.0f) return {scale * v.gearcon[p], scale * v.geardmp[p]};
  const float m = fltmax2(v.m_max, 1.0f);
  const float k = 10.0f * m * con.g;
  return {k, 0.5f * std::sqrt(k * m)};
}

int touch(int p, float x, float y, float z, float fco_roll, float fco_stat, float fco_kine, float spring,
          float damp, float* steer) {
  const flt_struct& f = flt[0];
  return handle_contact_point(0, p, (float)f.dob_x, f.vx, x, 0.0f, fco_roll, (float)f.dob_y, f.vy, y, 0.0f,
                              fco_stat, spring, steer, (float)f.dob_z, f.vz, z, 0.0f, fco_kine, damp);
}

void chute_state() {
  const veh_struct& v = veh[0];
  if (!(v.chute_area > 0.0f) || !set.chute_on) {
    set.chute_deploy_rat = 0.0f;
    return;
  }
  float vx, vy, vz, wx, wy, wz;
  chute_air_velocity(&vx, &vy, &vz);
  const float Q = con.lcl_r_met * (vx * vx + vy * vy + vz * vz);
  veh_to_wrl(vx, vy, vz, &wx, &wy, &wz, 0);
  const float len = fltmax2(std::sqrt(wx * wx + wy * wy + wz * wz), 1.0f);
  const float rat_new = fltlim((Q + 1.0f) * mnw.prd_FM * 0.05f, 0.0f, 1.0f);
  float* c = set.chute_vector_wrl;
  c[0] = (1.0f - rat_new) * c[0] + rat_new * wx / len;
  c[1] = (1.0f - rat_new) * c[1] + rat_new * (wy - 1.0f) / len;
  c[2] = (1.0f - rat_new) * c[2] + rat_new * wz / len;
  set.chute_deploy_rat = fltlim(set.chute_deploy_rat + 0.5f * mnw.prd_FM, 0.0f, 1.0f);
}

}  // namespace

float steering_input() {
  const bool pedals = mnw.eq_ped_nobrk || mnw.eq_ped_wibrk || net.getting_rawjoy || net.getting_astab ||
                      net.getting_flightcons;
  return pedals ? mnw.YK_hdng : fltlim(mnw.YK_roll + mnw.YK_hdng, -1.0f, 1.0f);
}

namespace {

void steer_wheels() {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const int steer_gear = intlim(v.steer_gear, 67, 72);
  for (int p = 67; p <= 72; p++) {
    if (!have_this_part(0, p, 6)) continue;
    f.tire_steer[p] = 0.0f;
    if (!v.gear_steers[p]) continue;
    if (v.nw_steerdeg1 < 0.01f) {
      f.tire_steer[p] = -f.beta;  // castors
      continue;
    }
    float input = steering_input();
    if (v.gear_znodef[p] > 0.0f) input = -input;  // a tail wheel steers the other way
    const float range = f.tire_omega[steer_gear] < v.nw_cutoff_omega ? v.nw_steerdeg1 : v.nw_steerdeg2;
    f.tire_steer[p] = input * range;
  }
}

bool gear_over_water() {
  const flt_struct& f = flt[0];
  return cell_is_wet(f.i, f.j) && !env.over_carr && !env.over_frig && !env.over_obs && !net.getting_terrain;
}

}  // namespace

surface_friction ground_friction() {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  surface_friction s{v.roll_co, v.brake_co, 0.4f};
  const int t = env.surf_tex;
  if (t < 50) {
    s.rco *= 4.0f, s.bco *= 0.75f, s.mco *= 2.0f;
  } else if (t == 164 || t == 170) {
    s.rco *= 2.0f, s.bco *= 0.75f, s.mco *= 0.5f;
  } else if (t == 165 || t == 171 || t == 166) {
    s.rco *= 4.0f, s.bco *= 0.75f, s.mco *= 2.0f;
  } else if (t == 167) {
    s.bco *= 0.75f;
  } else if (atm.rway_fric_code == 2) {
    const float tire_pressure = f.m_total * con.lcl_g / v.tire_s_contact;
    const float hydroplane_v = std::sqrt(tire_pressure) * 0.0116f;
    if (f.V_msc > hydroplane_v) s.rco = s.bco = 0.01f;
  }
  return s;
}

float blown_tire_factor(int p) {
  if (p < 67 || p > 71 || flt[0].fail_stat[37 + p - 67] != 6) return 0.0f;
  switch (veh[0].gear_type[p]) {
    case 2:
    case 4: return 1.0f;
    case 3: return 0.75f;
    case 5:
    case 6:
    case 7: return 0.5f;
    default: return 0.0f;
  }
}

void blown_tire_wobble(float blown, float turn_deg, float* fric_add, float* axle_drop) {
  // A blown tyre's friction and axle height vary with the wheel's turn.
  const float a = turn_deg * con.degtorad;
  const float ran_fac01 = 0.2f * (std::cos(2.0f * a) + std::sin(2.0f * a) + std::sin(a) + std::cos(a)) + 0.45f;
  *fric_add = ran_fac01 * blown;
  *axle_drop = (0.8f - 0.4f * ran_fac01) * blown;
}

void gear_reset() {
  for (int& d : down) d = 0;
  braking_red = 0.0f;
  for (float& w : wheel_rotation) w = 0.0f;
  dx_acf_old = dy_acf_old = dz_acf_old = t_acf_old = 0.0f;
}

float catapult_stroke_time() {
  const veh_struct& v = veh[0];
  // Without a landing stall speed the estimate stands in, and 60 kt without either.
  float vs = v.Vso_kts * con.ktstomsc;
  if (!(vs > 0.0f)) vs = v.est_Vs_msc;
  if (!(vs > 0.0f)) vs = 60.0f * con.ktstomsc;
  return 2.0f * 92.06f / (1.5f * vs);
}

namespace {

// The farthest the wing tips and body points reach from the centre of
// gravity, as |x| + |y| + |z| (m): the tip of a wing at most its arm and
// its span's length along each axis.
float airframe_reach() {
  const veh_struct& v = veh[0];
  float reach = 0.0f;
  for (int p = 8; p <= 27; p++)
    if (have_this_part(0, p, 6))
      reach = fltmax2(reach, flt_abs(v.Xarm[p]) + flt_abs(v.Yarm[p]) + flt_abs(v.Zarm[p]) +
                                 1.75f * (float)v.els[p] * flt_abs(v.element_len[p]));
  for (int p = 44; p <= 60; p++) {
    if (!have_this_part(0, p, 6)) continue;
    const int ns = f_body_s_DIM(0, p, 0), rb = f_body_r_DIM(p, 0) / 2;
    for (int s = 0; s < ns; s += 2)
      for (int r : {rb, 0})
        reach = fltmax2(reach, flt_abs(v.Xarm[p] + v.body_X[p][s][r]) + flt_abs(v.Yarm[p] + v.body_Y[p][s][r]) +
                                   flt_abs(v.Zarm[p] + v.body_Z[p][s][r]));
  }
  return reach;
}

void land_contact() {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const surface_friction sf = ground_friction();
  float steer = 0.0f;

  // High above the ground none of the airframe's points can touch it.
  const bool airframe_clear = contact_out_of_reach(airframe_reach());

  // Wing tips: the outer end of each wing's, stabiliser's and other wing's last element.
  for (int p = 8; p <= 27 && !airframe_clear; p++) {
    if (!have_this_part(0, p, 6)) continue;
    const float el = (float)v.els[p];
    const spring_pair sp = point_spring(p, 1.0f);
    touch(p, get_el_base_loc(0, p, el, 'X'), get_el_base_loc(0, p, el, 'Y'), get_el_base_loc(0, p, el, 'Z'), sf.mco,
          sf.mco, sf.mco, sp.k, sp.c, &steer);
  }
  // Bodies: bottom and top of every second station.
  for (int p = 44; p <= 60 && !airframe_clear; p++) {
    if (!have_this_part(0, p, 6)) continue;
    const int ns = f_body_s_DIM(0, p, 0), rb = f_body_r_DIM(p, 0) / 2;
    const spring_pair sp = point_spring(p, 0.25f);
    for (int s = 0; s < ns; s += 2)
      for (int r : {rb, 0})
        touch(p, v.Xarm[p] + v.body_X[p][s][r], v.Yarm[p] + v.body_Y[p][s][r], v.Zarm[p] + v.body_Z[p][s][r],
              sf.mco, sf.mco, sf.mco, sp.k, sp.c, &steer);
  }

  int braking_wheels = 0;
  for (int p = 67; p <= 72; p++)
    if (have_this_part(0, p, 6) && !v.gear_steers[p]) braking_wheels++;
  if (braking_wheels < 1) braking_wheels = 1;

  const float omega_for_full_brakes = 5.0f;
  for (int p = 67; p <= 72; p++) {
    if (!have_this_part(0, p, 6)) continue;
    float part_brake = 0.001f;
    if (!v.gear_steers[p]) {
      part_brake += f.parkbrake;
      if (f.tire_omega[p] > 2.0f * omega_for_full_brakes) {
        // The brake eases while the wheel turns slower than free rolling.
        const float slide_v_msc = (f.term_omega[p] - f.tire_omega[p]) * v.tire_radius[p];
        part_brake *= fltlim(1.0f - 2.0f * slide_v_msc, 0.25f, 1.0f);
      }
      if (f.parkbrake > 0.99f) {
        float max_g = 0.0f;
        if (v.fbrk_on_td_EQ) {
          switch (set.auto_brake_lvl) {
            case 2: max_g = 0.125f; break;
            case 3: max_g = 0.155f; break;
            case 4: max_g = 0.225f; break;
            case 5: max_g = 0.4f; break;
            default: break;
          }
        }
        if (max_g > 0.0f) {
          braking_red = (1.0f - mnw.prd_FM) * braking_red + 20.0f * (f.g_axil - max_g) * mnw.prd_FM;
          part_brake = fltlim(part_brake - braking_red, 0.0f, 1.0f);
        }
      }
      if (v.gear_xnodef[p] < -0.05f) part_brake += f.l_brake_add;
      if (v.gear_xnodef[p] > 0.05f) part_brake += f.r_brake_add;
    }
    // The brake fades in with the faster of the wheel's own speed and the
    // road's: a wheel that locks still holds the aircraft back, sliding,
    // instead of letting go the moment it stops turning, and a wheel
    // spinning in the air is still braked to a stop.
    const float w_brake =
        std::fabs(f.term_omega[p]) > std::fabs(f.tire_omega[p]) ? f.term_omega[p] : f.tire_omega[p];
    f.tire_trq[p] = -(v.m_max * con.g / (float)braking_wheels) * v.tire_radius[p] * part_brake *
                    fltlim(w_brake / omega_for_full_brakes, -1.0f, 1.0f);

    float this_rco = sf.rco, this_bco = sf.bco, blown_tire_dy = 0.0f;
    if (v.gear_type[p] == 1) this_rco = this_bco = sf.mco;
    const float blown = blown_tire_factor(p);
    if (blown > 0.0f) {
      float& rot = wheel_rotation[p - 67];
      rot = fltwrap(rot + f.term_omega[p] * con.radtodeg * mnw.prd_FM, 0.0f, 360.0f);
      float fric_add;
      blown_tire_wobble(blown, rot, &fric_add, &blown_tire_dy);
      this_rco += fric_add;
      this_bco += fric_add;
      blown_tire_dy *= v.tire_radius[p];
    }
    down[p] = touch(p, v.gear_xnodef[p], v.gear_ynodef[p] - v.tire_radius[p] + blown_tire_dy, v.gear_znodef[p],
                    this_rco, this_bco, 0.7f * this_bco, v.gearcon[p], v.geardmp[p], &f.tire_steer[p]);
  }

  // Only the gear sets the flags; a skid in the air does not clear "all".
  for (int p = 67; p <= 72; p++)
    if (have_this_part(0, p, 6) && down[p]) f.onground_all = f.onground_any = 1;
  for (int p = 67; p <= 72; p++)
    if (have_this_part(0, p, 6) && !down[p] && v.gear_type[p] != 1) f.onground_all = 0;
}

void arresting_wire() {
  if (!set.wired) return;
  flt_struct& f = flt[0];
  f.faxil_aero_acf = f.m_total * set.trap_accel;
  f.M -= 3.0f * f.m_total * set.trap_accel * f.sin_alph;
  f.N -= 3.0f * f.m_total * set.trap_accel * f.sin_beta;
}

void catapult() {
  if (!set.cat_waiting && !set.cat_inprog) return;
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const float d2r = con.degtorad;
  const float bps = std::sin(env.boat_psi[0] * d2r), bpc = std::cos(env.boat_psi[0] * d2r);
  const float bts = std::sin(env.boat_the[0] * d2r), btc = std::cos(env.boat_the[0] * d2r);
  const float bfs = std::sin(env.boat_phi[0] * d2r), bfc = std::cos(env.boat_phi[0] * d2r);
  float x0, y0, z0, x1, y1, z1;
  any_to_wrl(-12.5f, 21.0f, -60.0f, &x0, &y0, &z0, bps, bpc, bts, btc, bfs, bfc);
  any_to_wrl(-9.1f, 21.0f, -152.0f, &x1, &y1, &z1, bps, bpc, bts, btc, bfs, bfc);
  x0 += env.boat_x[0], y0 += env.boat_y[0], z0 += env.boat_z[0];
  x1 += env.boat_x[0], y1 += env.boat_y[0], z1 += env.boat_z[0];
  float xg, yg, zg;
  veh_to_wrl(v.gear_xnodef[67], v.gear_ynodef[67] - v.tire_radius[67], v.gear_znodef[67], &xg, &yg, &zg, 0);
  xg += (float)f.dob_x, yg += (float)f.dob_y, zg += (float)f.dob_z;

  if (set.cat_waiting) set.cat_start_time = mnw.totl_time;
  const float dt = catapult_stroke_time();
  const float cat_rat = dt != 0.0f ? fltlim((mnw.totl_time - set.cat_start_time) / dt, 0.0f, 1.0f) : 0.5f;
  if (mnw.totl_time - set.cat_start_time > dt) {
    set.cat_inprog = 0;
    return;
  }
  const float x_des = x0 + cat_rat * (x1 - x0), y_des = y0 + cat_rat * (y1 - y0), z_des = z0 + cat_rat * (z1 - z0);
  float dx, dy, dz;
  wrl_to_any(x_des - xg, y_des - yg, z_des - zg, &dx, &dy, &dz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
             f.sin_phi, f.cos_phi);
  const float p = mnw.prd_FM > 0.0f ? mnw.prd_FM : 1.0f;
  float vdx = (dx - dx_acf_old) / p, vdy = (dy - dy_acf_old) / p, vdz = (dz - dz_acf_old) / p;
  dx_acf_old = dx, dy_acf_old = dy, dz_acf_old = dz;
  const float dt_acf = mnw.totl_time - t_acf_old;
  t_acf_old = mnw.totl_time;
  if (dt_acf > 1.0f) vdx = vdy = vdz = 0.0f;  // a stale offset from an earlier launch
  const float fx = (0.1f * vdx + dx) * f.m_total;
  float fy = (0.1f * vdy + dy) * f.m_total * 5.0f;
  if (fy > 0.0f) fy = 0.0f;  // it holds the aircraft down, never lifts it
  const float fz = (0.1f * vdz + dz) * f.m_total;
  addFsgear(0, fx, v.gear_ynodef[67], v.gear_znodef[67]);
  addFngear(0, fy, v.gear_xnodef[67], v.gear_znodef[67]);
  addFagear(0, fz, v.gear_xnodef[67], v.gear_ynodef[67]);
}

}  // namespace

void gear_contact_forces() {
  flt_struct& f = flt[0];
  chute_state();
  steer_wheels();
  f.onground_any = f.onground_all = 0;
  for (int p = 67; p <= 72; p++)
    if (have_this_part(0, p, 6)) f.tire_vrt_def_veh[p] = f.tire_skid_rat[p] = 0.0f;
  if (gear_over_water())
    water_contact();
  else {
    contact_bound_ground();
    land_contact();
    contact_unbound_ground();
  }
  water_scoop_and_dump();
  arresting_wire();
  catapult();
}
