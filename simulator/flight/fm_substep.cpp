/*
 * Gathers the forces and moments on the user's aircraft and integrates them into velocities and
 * body rates. A sub-step clears the accumulators, lets the engine, line, wing, body, contact and
 * weapon phases add to them, and then divides by the mass and inertia. Gravity, buoyancy and
 * weight shift follow, then the overrides for riding, wake buffet and standing still, and last the
 * Euler step with its damping. The last angles, rates and buffet phases stay in file-level
 * variables between calls, so a fresh start needs fm_substep_reset.
 */
#include "simulator/flight/fm_substep.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_airfoil.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/ui/set_struct.h"

namespace {

// Previous angle of attack, sideslip and body rates, for the prediction.
float o_A, o_B, o_P, o_Q, o_R;
// Phases of the tow-plane wake buffet (rad).
float btime1, btime2, btime3;

// A NaN fails both comparisons and comes back unchanged; an infinity is cut to the limit.
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float predict(float x, float* o) {
  // Extrapolates by three quarters of the last change: 2 remembered and 4 now give 4 + 0.75 * 2 =
  // 5.5. The old value must be read before it is overwritten.
  const float use = x + 0.75f * (x - *o);
  *o = x;
  return use;
}

// The phases add to these totals, so one left out here would carry its force into the next
// sub-step.
void zero_accumulators(flt_struct& f) {
  f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
  f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0.0f;
  f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
  f.L = f.M = f.N = 0.0f;
}

void flap_blowing(flt_struct& f) {
  const float e = veh[0].blown_flap_min_engag;
  // An engagement point of 1 would divide by zero below. Otherwise the ratio climbs from 0 at e to
  // 1 at full flap: e = 0.2 with flap_rat = 0.6 gives 0.4 / 0.8 = 0.5.
  if (e == 1.0f)
    f.blown_flap_engage_rat = 0.5f;
  else
    f.blown_flap_engage_rat = clampf((f.flap_rat - e) / (1.0f - e), 0.0f, 1.0f);
  f.lift_fan_total_power = 0.0f;
  f.pre_rot_total_power = 0.0f;
}

// The buffet of one axis: a wandering phase and amplitude, two draws.
float buffet(float* btime, float dt) {
  *btime += dt * (1.0f + 3.0f * (float)HL_rand() / (float)HL_RAND_MAX);
  *btime = std::isfinite(*btime) ? fltwrap(*btime, 0.0f, con.pim2) : 0.0f;
  const float amp = 50.0f + 50.0f * (float)HL_rand() / (float)HL_RAND_MAX;
  // The factor 10 turns the phase rate of 1 to 4 rad/s into 10 to 40 rad/s; being whole, it keeps
  // the sine continuous where the phase wraps.
  return std::sin(10.0f * *btime) * amp;
}

void overall_coefficients(flt_struct& f) {
  const veh_struct& v = veh[0];
  int n_ref = 0;
  float B_ref = 0.0f, C_ref = 0.0f, S_ref = 0.0f;
  for (int p = 8; p <= 27; p++) {
    if (!have_this_part(0, p, 6) || !(std::fabs(v.dihednow[p]) < 45.0f)) continue;
    n_ref++;
    // Span is twice the farthest tip's distance from the centreline: a level, unswept part with
    // Xarm 1 and length 5 gives 12. The chord is a plain mean over the parts, the area a sum.
    const float b = 2.0f * (v.semilen_SEG[p] * f.cos_act_sweep[p] * f.cos_act_dihed[p] + v.Xarm[p]);
    if (b > B_ref) B_ref = b;
    const float c = (v.Croot[p] + v.Ctip[p]) / 2.0f;
    C_ref += c;
    S_ref += c * v.semilen_SEG[p] * f.cos_act_sweep[p];
  }
  C_ref = n_ref ? C_ref / (float)n_ref : 0.0f;
  // Axial force counts positive toward the tail. These three take the aerodynamic totals alone,
  // while f.M and f.N below hold the moments of all phases.
  f.lift_path_axis = f.fnrml_aero_acf * f.cos_alph - f.faxil_aero_acf * f.sin_alph;
  f.side_path_axis = f.fside_aero_acf * f.cos_beta - f.faxil_aero_acf * f.sin_beta;
  f.drag_path_axis = f.fnrml_aero_acf * f.sin_alph + f.faxil_aero_acf * f.cos_alph + f.fside_aero_acf * f.sin_beta;
  // Without wings, reference area, span or dynamic pressure the quotients
  // have no meaning: they read 0.
  auto quot = [](float a, float b) { return (b != 0.0f && std::isfinite(a / b)) ? a / b : 0.0f; };
  const float sq = S_ref * f.Qstatic;
  f.C_m = quot(f.M, sq * C_ref);
  f.C_n = quot(f.N, sq * B_ref);
  f.cl_overall = quot(f.lift_path_axis, sq);
  f.cd_overall = quot(f.drag_path_axis, sq);
  f.l_o_d = quot(f.lift_path_axis, f.drag_path_axis);
  // Either flag asks for one report; both are cleared so that it does not repeat in the next
  // sub-step.
  if (msc.stab_ptch_test == 1 || msc.stab_hdng_test == 1) {
    cyc_stability_report(S_ref, C_ref, B_ref);
    msc.stab_ptch_test = 0;
    msc.stab_hdng_test = 0;
  }
}

}  // namespace

void fm_substep_reset() { o_A = o_B = o_P = o_Q = o_R = btime1 = btime2 = btime3 = 0.0f; }

// Undoes heading, then pitch, then roll. At heading 90 and level, the world vector (1, 0, 0)
// becomes (0, 0, -1), straight ahead, since the nose points along -z.
void wrl_to_any(float x, float y, float z, float* xo, float* yo, float* zo, float sin_psi, float cos_psi,
                float sin_the, float cos_the, float sin_phi, float cos_phi) {
  const float xh = z * sin_psi + x * cos_psi;
  const float zh = z * cos_psi - x * sin_psi;
  const float yp = zh * sin_the + y * cos_the;
  *xo = xh * cos_phi - yp * sin_phi;
  *yo = xh * sin_phi + yp * cos_phi;
  *zo = zh * cos_the - y * sin_the;
}

void set_vel_flight(int i) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float dt = mnw.prd_FM;
  const float g = con.g;

  // Paired with the false call after the last phase; a return placed between the two would leave
  // it set.
  airfoil_names_fixed(true);

  // 1. Prediction, shown in the dump's header only.
  const float A_use = predict(f.alpha, &o_A);
  const float B_use = predict(f.beta, &o_B);
  const float P_use = predict(f.Prad, &o_P);
  const float Q_use = predict(f.Qrad, &o_Q);
  const float R_use = predict(f.Rrad, &o_R);

  // 2.-3. Per-part path forces and wheel torques; the dump's header.
  for (int p = 0; p < 73; p++) f.nrml_force_path[p] = f.axil_force_path[p] = f.tire_trq[p] = 0.0f;
  if (mnw.cyc_out) cyc_dump_header(A_use, B_use, P_use, Q_use, R_use);

  // 4.-6. Ground effect, accumulators, flap blowing.
  ground_effect_factors();
  zero_accumulators(f);
  flap_blowing(f);

  // 7.-11. Engines, propellers and rotors, small thrusters.
  for (int en = 0; en < v.num_engines && en < 8; en++) {
    init_engine_specs(en, i == 0);
    if (v.engn_type[en] == 4 || v.engn_type[en] == 5) do_a_jet(en);
    if (v.engn_type[en] == 6) do_rocket(en);
  }
  do_all_props();
  maneuvering_rockets();
  jato_thrust();
  puffer_moments();

  // 12.-18. Electrics, lines, wings, bodies, contact, weapons, mass.
  electrical_balance();
  tow_line_forces();
  wing_element_forces();
  body_drag_forces();
  gear_contact_forces();
  force_weapons();
  mass_and_inertia();
  airfoil_names_fixed(false);

  // 19. Load factors, and the acceleration they give in world axes.
  const float m = f.m_total;
  // Gravity is not among these forces, so an aircraft resting on its gear reads about 1. The
  // weight-shift moments below need these values.
  f.g_nrml = clampf((f.fnrml_prop_acf + f.fnrml_aero_acf + f.fnrml_gear_acf) / m / g, -1000.0f, 1000.0f);
  f.g_axil = clampf((f.faxil_prop_acf + f.faxil_aero_acf + f.faxil_gear_acf) / m / g, -1000.0f, 1000.0f);
  f.g_side = clampf((f.fside_prop_acf + f.fside_aero_acf + f.fside_gear_acf) / m / g, -1000.0f, 1000.0f);
  veh_to_wrl(f.g_side * g, f.g_nrml * g, f.g_axil * g, &f.ax, &f.ay, &f.az, 0);

  // 20. Gravity toward the planet's centre.
  {
    // The planet's centre lies planet_rad below the origin, so away from the origin the pull also
    // gains a small horizontal part.
    const float x = (float)f.dob_x, y = (float)f.dob_y, z = (float)f.dob_z;
    const float ry = con.planet_rad + y;
    const float r = std::sqrt(x * x + ry * ry + z * z);
    f.ax -= con.lcl_g * x / r;
    f.ay -= con.lcl_g * ry / r;
    f.az -= con.lcl_g * z / r;
  }

  // 21. Buoyancy.
  const float D = v.m_displaced * g * f.disp_rat * con.lcl_sig;
  f.ay += D / m;
  // With m_displaced_y positive the lift acts above the centre of gravity, and both moments oppose
  // the present pitch and roll.
  f.M -= D * f.sin_the * v.m_displaced_y;
  f.L -= D * f.sin_phi * v.m_displaced_y;

  // 22. Weight shift and centre-of-gravity offset, with this sub-step's load factors.
  {
    const float a = v.mass_shift_dx * f.FC_roll, b = v.mass_shift_dz * f.FC_ptch, ms = v.mass_shift;
    const float c = f.cgz_ref_to_default;
    f.N += g * ms * (f.g_side * b - f.g_axil * a);
    f.L += g * ms * f.g_nrml * a;
    f.M += g * ms * f.g_nrml * b;
    f.N += f.g_side * g * c * m;
    f.M += f.g_nrml * g * c * m;
  }

  // 23. The felt acceleration.
  f.g_total = std::sqrt(f.ax * f.ax + (f.ay + con.lcl_g) * (f.ay + con.lcl_g) + f.az * f.az) / g;

  // 24. Angular accelerations with the joystick window's damping.
  const float* dr = mnw.damp_rat;
  // The damping window adds a spring toward level and a rate damper: phi = 20 and P = 5 with a
  // ratio of 0.5 take off (40 + 5) * 0.5 = 22.5 deg/s^2. Yaw has no spring, so no heading is
  // preferred.
  f.Pdot = clampf(f.L / f.Jzz_total * con.radtodeg - (4.0f * clampf(f.phi, -10.0f, 10.0f) + f.P) * dr[1], -10000.0f,
                  10000.0f);
  f.Qdot = clampf(f.M / f.Jxx_total * con.radtodeg - (6.0f * clampf(f.the, -10.0f, 10.0f) + f.Q) * dr[0], -10000.0f,
                  10000.0f);
  f.Rdot = clampf(f.N / f.Jyy_total * con.radtodeg - dr[2] * f.R, -10000.0f, 10000.0f);

  // 25. Riding on aircraft 1.
  if (set.car_inprog) {
    // With the accelerations zero, the Euler step leaves the velocity copied from aircraft 1 as it
    // is.
    f.ax = f.ay = f.az = 0.0f;
    f.Pdot = f.Qdot = f.Rdot = 0.0f;
    f.P = f.Q = f.R = 0.0f;
    f.Prad = f.Qrad = f.Rrad = 0.0f;
    f.vx = flt[1].vx;
    f.vy = flt[1].vy;
    f.vz = flt[1].vz;
  }

  // 26. Buffet in the tug's wake, after the clamp.
  if (set.tow_inprog && f.onground_all == 0 &&
      std::fabs(env.tow_line_alph - f.the + flt[1].the) < 4.0f &&
      std::fabs(-env.tow_line_beta - f.psi + flt[1].psi) < 4.0f) {
    f.Pdot += buffet(&btime1, dt);
    f.Qdot += buffet(&btime2, dt);
    f.Rdot += buffet(&btime3, dt);
  }

  // 27. Yaw held at rest on skids, or on the parking brake while pre-rotating.
  if (f.V_msc < 1.0f && f.fnrml_gear_acf > 0.5f * m * g) {
    const bool skids = v.gear_type[67] == 1 && v.gear_type[68] == 1 && v.gear_type[69] == 1 && v.gear_type[70] == 1;
    // Rdot must go too, or the Euler step would start the yaw again.
    if (skids || (set.pre_rotating && f.parkbrake > 0.5f)) f.Rdot = f.R = f.Rrad = 0.0f;
  }

  // 28. Euler step.
  f.P += f.Pdot * dt;
  f.Q += f.Qdot * dt;
  f.R += f.Rdot * dt;
  f.vx += f.ax * dt;
  f.vy += f.ay * dt;
  f.vz += f.az * dt;

  // 29.-30. Crash and chute damping.
  if (mnw.totl_time < msc.crash_damp_timeout) {
    // At dt = 0.01 this keeps 95 percent per sub-step; the factor stays positive while dt is below
    // 0.2 s.
    const float k = 1.0f - 5.0f * dt;
    f.P *= k;
    f.Q *= k;
    f.R *= k;
    f.vx *= k;
    f.vy *= k;
    f.vz *= k;
  }
  if (v.chute_area > 0.0f && set.chute_on) {
    const float k = 1.0f - 0.1f * set.chute_deploy_rat * dt;
    f.P *= k;
    f.Q *= k;
    f.R *= k;
  }

  // 31.-33. Rates in radians, grand totals, overall coefficients.
  f.Prad = f.P * con.degtorad;
  // Converted after the last damping, because inc_v and the next prediction read the radian
  // copies.
  f.Qrad = f.Q * con.degtorad;
  f.Rrad = f.R * con.degtorad;
  if (mnw.cyc_out) cyc_grand_totals();
  overall_coefficients(f);
}
