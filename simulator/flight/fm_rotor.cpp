/*
 * Steers the discs of rotors on the first vehicle: it turns pilot inputs into blade angles, hub
 * moments into disc tilt, and thrust into a coning angle. Tilt, tilt rates and cone angle live in
 * flt[0] and carry over from one step to the next. The command code reads the tilt that the moment
 * code writes, so blade angles shrink as the disc catches up with its command. The flags that
 * choose between flapping and direct tilt are worked out separately and passed in.
 */
#include "simulator/flight/fm_rotor.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_dump.h"

namespace {

// Zero counts as positive, so a rotor with a zero arm still gets its full heading share.
float sgn(float x) { return x < 0.0f ? -1.0f : 1.0f; }

// Half the old rate kept, the rest moving at the hub moment's acceleration
// but never past the precession rate.
float flap_rate(float rate, float moment, float I, float target, float dt) {
  if (target >= 0.0f) rate = 0.5f * rate + 0.5f * fltmin2(rate + moment / I * dt, target);
  if (target <= 0.0f) rate = 0.5f * rate + 0.5f * fltmax2(rate + moment / I * dt, target);
  return rate;
}

void dump_value(const char* name, float value, const char* after) {
  cyc_txt(name);
  cyc_num(value, 10, 2);
  cyc_txt(after);
}

}  // namespace

// Both flags can be set for one rotor; direct tilt then overrides the flapping rates, while the
// cyclic stops still apply.
rotor_steering rotor_steering_of(int en) {
  const veh_struct& v = veh[0];
  rotor_steering st;
  const bool rotor = v.prop_type[en] == 3 || v.prop_type[en] == 7;
  st.cyclic = rotor && (v.cyclic_def_elev > 0.0f || v.cyclic_def_ailn > 0.0f);
  st.tilt = rotor && (v.disc_tilt_elev > 0.0f || v.disc_tilt_ailn > 0.0f);
  return st;
}

float rotor_cyclic_control_rat(int en) {
  if (!veh[0].vect_EQ) return 1.0f;
  const float x = std::sin(flt[0].vert_disc_cant_vector[en] * con.degtorad);
  // The root is taken of the magnitude and the sign put back, as a negative sine would give NaN. A
  // cant of 30 degrees gives about 0.71, 90 gives 1 and 0 gives no cyclic authority.
  return sgn(x) * std::sqrt(std::fabs(x));
}

void rotor_cyclic_commands(int en) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float ccr = rotor_cyclic_control_rat(en);
  f.cyclic_ailn_command[en] =
      v.cyclic_def_ailn * f.FC_roll * ccr - v.diff_cycl_with_hdng_lat * f.FC_hdng * ccr * sgn(v.Zarm[en]);
  // The trim term is not scaled by the cant ratio. Its angle blends with pitch input: with limits
  // of -2 and 6, an input of 0.5 gives 2, times rotr_trim.
  f.cyclic_elev_command[en] =
      v.cyclic_def_elev * f.FC_ptch * ccr + v.diff_cycl_with_hdng_lon * f.FC_hdng * ccr * sgn(v.Xarm[en]) +
      f.rotr_trim * (v.rotor_trim_max_fwd + f.FC_ptch * (v.rotor_trim_max_aft - v.rotor_trim_max_fwd));
  // Only the gap between command and present tilt reaches the blades.
  const float A = (f.cyclic_ailn_command[en] - f.cyclic_ailn_disc_tilt[en]) * con.degtorad;
  const float E = (f.cyclic_elev_command[en] - f.cyclic_elev_disc_tilt[en]) * con.degtorad;
  // With delta3 at 0 the axes stay separate. At 30 degrees, a 5 degree elevator gap alone also
  // yields about 2.5 degrees on the aileron axis.
  const float sd = std::sin(v.delta3 * con.degtorad);
  f.cyclic_elev_blad_alph[en] = (E - std::atan(sd * std::tan(A))) * con.radtodeg;
  f.cyclic_ailn_blad_alph[en] = (A + std::atan(sd * std::tan(E))) * con.radtodeg;
}

// h is a copy, so the damping and stiffness terms subtracted here never reach the caller's sums.
void rotor_steered_moments(int en, const rotor_steering& st, rotor_hub_sums h, const float aft[3], float sinv,
                           float cosv) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM, d2r = con.degtorad, r2d = con.radtodeg;
  const float w = f.POINT_tac_rad[en];
  const float I = v.mi_prop_rpm[en];
  const float ccr = rotor_cyclic_control_rat(en);
  const float Xa = aft[0], Ya = aft[1], Za = aft[2];

  // 1.-3. The aircraft's rates seen by the disc, gyroscopic damping, hinge stiffness.
  const float Q_from_acf = f.Qrad * std::sqrt(Ya * Ya + Za * Za);
  const float R_from_acf = f.Prad * std::sqrt(Xa * Xa + Ya * Ya) + f.Rrad * std::sqrt(Xa * Xa + Za * Za);
  h.M_hub -= (f.Q_rotor_rad[en] + Q_from_acf) * I * w;
  h.N_hub -= (f.R_rotor_rad[en] + R_from_acf) * I * w;
  const float R_tip = get_el_base_loc(0, en, (float)v.els[en], 'X');
  h.M_hub -= v.prop_mass[en] * R_tip * 0.01f * f.cyclic_elev_disc_tilt[en];
  h.N_hub -= v.prop_mass[en] * R_tip * 0.01f * f.cyclic_ailn_disc_tilt[en];

  // 4. Flapping by precession. A disc without inertia cannot tilt itself.
  if (st.cyclic && I > 0.0f) {
    // The floor of 1 keeps the division finite when the rotor is stopped.
    const float ww = std::fabs(w) > 1.0f ? std::fabs(w) : 1.0f;
    const float qt = h.M_hub / (I * ww) - Q_from_acf;
    const float rt = h.N_hub / (I * ww) - R_from_acf;
    f.Q_rotor_rad[en] = flap_rate(f.Q_rotor_rad[en], h.M_hub, I, qt, dt);
    f.R_rotor_rad[en] = flap_rate(f.R_rotor_rad[en], h.N_hub, I, rt, dt);
  }
  // 5. Direct tilt reaches the commanded angle in one step.
  if (st.tilt) {
    // The rate is the whole gap over dt, so the tilt step below lands on the command: from 2 to 5
    // degrees at dt = 0.02 is 150 degrees per second, which adds 3.
    f.R_rotor_rad[en] = (v.disc_tilt_ailn * f.FC_roll * ccr - f.cyclic_ailn_disc_tilt[en]) / dt * d2r;
    f.Q_rotor_rad[en] = (v.disc_tilt_elev * f.FC_ptch * ccr - f.cyclic_elev_disc_tilt[en]) / dt * d2r;
  }
  // 6. Tilt step.
  f.cyclic_elev_disc_tilt[en] += f.Q_rotor_rad[en] * r2d * dt;
  f.cyclic_ailn_disc_tilt[en] += f.R_rotor_rad[en] * r2d * dt;

  // 7. The hub moments reach the airframe at the flapping stops (twice the
  // cyclic travel) while they push outward, or always with direct tilt.
  const float S_e = 2.0f * v.cyclic_def_elev * ccr, S_a = 2.0f * v.cyclic_def_ailn * ccr;
  const float te = f.cyclic_elev_disc_tilt[en], ta = f.cyclic_ailn_disc_tilt[en];
  // This must run before the clamp in step 9, since a clamped tilt could never exceed its stop.
  // With a stop at 20, a tilt of 20.5 passes a positive moment on but not a negative one.
  if ((te > S_e && h.M_hub > 0.0f) || (te < -S_e && h.M_hub < 0.0f) || st.tilt) f.M += h.M_hub;
  if ((ta > S_a && h.N_hub > 0.0f) || (ta < -S_a && h.N_hub < 0.0f) || st.tilt) {
    f.N += h.N_hub * cosv;
    f.L += h.N_hub * sinv;
  }
  if (mnw.cyc_out) {
    dump_value("M_PRP_on_HUB_prp_coord=", h.M_hub, "\n");
    dump_value("N_PRP_on_HUB_prp_coord=", h.N_hub, "\n");
    prop_forcerep("After mast-bumping:");
  }

  // 9. Stops and the offset hinge's centrifugal moment.
  if (st.cyclic) {
    f.cyclic_elev_disc_tilt[en] = fltlim(f.cyclic_elev_disc_tilt[en], -S_e, S_e);
    f.cyclic_ailn_disc_tilt[en] = fltlim(f.cyclic_ailn_disc_tilt[en], -S_a, S_a);
    // Uses the clamped tilt, so the stops also bound this moment. The two 0.7071 factors together
    // make about one half.
    const float f_centrifugal = w * w * R_tip * 0.7071f * v.prop_mass[en];
    const float m_e = f_centrifugal * 0.7071f * std::sin(f.cyclic_elev_disc_tilt[en] * d2r) * v.flap_arm;
    const float m_a = f_centrifugal * 0.7071f * std::sin(f.cyclic_ailn_disc_tilt[en] * d2r) * v.flap_arm;
    f.M += m_e;
    f.N += m_a * cosv;
    f.L += m_a * sinv;
    if (mnw.cyc_out) {
      dump_value("L_f_centrifugal=", m_a * sinv, "\n");
      dump_value("M_f_centrifugal=", m_e, "\n");
      dump_value("N_f_centrifugal=", m_a * cosv, "\n\n");
      prop_forcerep("After centrifugal force:");
    }
  }

  // 10. The hub forces about the centre of gravity.
  f.L += h.L_cog;
  f.M += h.M_cog;
  f.N += h.N_cog;
  if (mnw.cyc_out) {
    dump_value("L_HUB_on_COG_acf_coord=", h.L_cog, "\n");
    dump_value("M_HUB_on_COG_acf_coord=", h.M_cog, "\n");
    dump_value("N_HUB_on_COG_acf_coord=", h.N_cog, "\n\n");
    prop_forcerep("After torque applications:");
  }
}

void rotor_coning(int en) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float w = f.POINT_tac_rad[en];
  float force_up = f.POINT_thrust[en] - v.prop_mass[en];
  const float R_mid = get_el_base_loc(0, en, 0.5f * (float)v.els[en], 'X');
  float force_out = w * w * R_mid * v.prop_mass[en];
  // Keeps the sign but holds the force at least 0.01 from zero; exact zero becomes 0.01. The same
  // floor on force_out prevents a division by zero at standstill, where the ratio grows large and
  // the cone sits at a limit of 8 degrees.
  if (force_up >= -0.01f && force_up <= 0.01f) force_up = force_up < 0.0f ? -0.01f : 0.01f;
  if (force_out >= -0.01f && force_out <= 0.01f) force_out = force_out < 0.0f ? -0.01f : 0.01f;
  const float lim = 8.0f * con.degtorad;
  const float cone = fltlim(std::atan(force_up / force_out), -lim, lim);
  const float dt = mnw.prd_FM;
  // Moves by the fraction dt of the gap, so at dt = 0.02 the cone closes 2 percent per step.
  f.POINT_cone_rad[en] = (1.0f - dt) * f.POINT_cone_rad[en] + dt * cone;
}
