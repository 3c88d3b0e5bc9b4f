#include "simulator/aircraft/acf_angles.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel_services.h"

namespace {

float sgn(float x) { return (x < 0.0f) ? -1.0f : 1.0f; }

// The rate-limited move of a ratio toward its request; a difference of
// 0.0001 or less is left alone.
void rate_move(float& rat, float rqst, float max_step) {
  const float del = rqst - rat;
  if (std::fabs(del) <= 0.0001f) return;
  rat += std::fmin(max_step, std::fabs(del)) * sgn(del);
}

// The throttle in use rises toward the lever (with the differential thrust
// of the controls) at the engine's spool rate and falls at once.
void throttle_spool(int p) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  if (net.getting_thro) return;
  for (int e = 0; e < intlim(v.num_engines, 0, 8); e++) {
    const float s = std::sin(f.vert_disc_cant_vector[e] * con.degtorad);
    const float c = std::cos(f.vert_disc_cant_vector[e] * con.degtorad);
    float del = 0.0f;
    if (std::fabs(v.Zarm[e]) > 0.01f) del -= v.diff_thro_ptch * f.FC_ptch * sgn(v.Zarm[e]) * s;
    if (std::fabs(v.Xarm[e]) > 0.01f) {
      del -= v.diff_thro_roll * f.FC_roll * sgn(v.Xarm[e]) * s;
      del -= v.diff_thro_hdng * f.FC_hdng * sgn(v.Xarm[e]) * c;
    }
    const float term = fltlim(f.CONT_thro_ref[e] + del, 0.0f, v.throt_max_FWD);
    const float t = (v.engn_type[e] == 4 || v.engn_type[e] == 5) ? v.throt_time_jet : v.throt_time_prop;
    const float max_del = (t > 0.0f) ? mnw.prd_FM / t : 9.9e9f;
    f.CONT_thro_use[e] = std::fmin(term, f.CONT_thro_use[e] + max_del);
  }
}

// Flaps, slats, variable geometry and vectoring move only on the user's
// electrical power; the speedbrakes follow with a lag of 1/3 s.
void powered_actuators(int p) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  if (!(tot_volt_avail() > 0.1f)) return;
  const float dt = mnw.prd_FM;
  const float flap_step = (v.flap_deftime > 0.0f) ? dt / v.flap_deftime : 9.9e9f;
  if (v.varsweepEQ || v.vardihedEQ || v.varincEQ) rate_move(f.swdi_rat, f.swdi_rqst, 0.1f * dt);
  if (v.vect_EQ) rate_move(f.vect_rat, f.vect_rqst, v.vect_rate * dt);
  if (v.flapEQ) rate_move(f.flap_rat, f.flap_rqst, flap_step);
  if (v.slatEQ && f.fail_stat[30] != 6) rate_move(f.slat_rat, f.slat_rqst, 4.0f * flap_step);
  f.sbrk_rat = fltlim((1.0f - 3.0f * dt) * f.sbrk_rat + 3.0f * dt * f.sbrk_rqst, 0.0f, 1.0f);
}

// The deflection of every control surface of the wing-type parts 8..27.
void surfaces(int p) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  if (net.getting_indcons) return;
  const float lo1 = -std::fmax(v.ail1_dn, v.ail1_flaps) - std::fabs(v.ail1_pitch);
  const float hi1 = std::fmax(v.ail1_up, v.ail1_flaps) + std::fabs(v.ail1_pitch);
  const float lo2 = -std::fmax(v.ail2_dn, v.ail2_flaps) - std::fabs(v.ail2_pitch);
  const float hi2 = std::fmax(v.ail2_up, v.ail2_flaps) + std::fabs(v.ail2_pitch);
  const int fd = intlim(v.flap_detents, 0, 7);
  for (int w = 8; w <= 27; w++) {
    if (!have_this_part(p, w, 5)) continue;
    const bool left = v.is_left[w] != 0;
    const float r = f.FC_roll;
    auto aileron = [&](float up, float dn) {
      if (!left) return (r < 0.0f) ? r * dn : r * up;
      return (r < 0.0f) ? -r * up : -r * dn;
    };
    f.ail1_def[w] = aileron(v.ail1_up, v.ail1_dn) + f.FC_ptch * v.ail1_pitch - f.flap_rat * v.ail1_flaps;
    f.ail2_def[w] = aileron(v.ail2_up, v.ail2_dn) + f.FC_ptch * v.ail2_pitch - f.flap_rat * v.ail2_flaps;
    f.ail1_def[w] = fltlim(f.ail1_def[w], lo1, hi1);
    f.ail2_def[w] = fltlim(f.ail2_def[w], lo2, hi2);
    if (f.v_ind_kts > v.ail1_vmax) f.ail1_def[w] = 0.0f;
    if (f.v_ind_kts > v.ail2_vmax) f.ail2_def[w] = 0.0f;
    // A spoiler that starts at full roll (engage ratio 1) never opens.
    auto spoiler = [&](float up, float eng) {
      const float d = 1.0f - eng;
      if (!(d > 0.0f)) return 0.0f;
      return std::fmax(up * ((left ? -r : r) - eng) / d, 0.0f);
    };
    f.spo1_def[w] = spoiler(v.spo1_up, v.roll_to_eng_spo1);
    f.spo2_def[w] = spoiler(v.spo2_up, v.roll_to_eng_spo2);
    f.yawb_def[w] = std::fmax((left ? -f.FC_hdng : f.FC_hdng) * v.yawb_ud, 0.0f);
    if (f.v_ind_kts > v.spo1_vmax) f.spo1_def[w] = 0.0f;
    if (f.v_ind_kts > v.spo2_vmax) f.spo2_def[w] = 0.0f;
    const float rev = (v.rev_con[w] == 1) ? -1.0f : 1.0f;
    const float pitch = (f.FC_ptch <= 0.0f) ? f.FC_ptch * v.elev_dn : f.FC_ptch * v.elev_up;
    f.elev_def[w] = r * v.stab_roll * v.lat_sign[w] + pitch * rev - f.FC_hdng * v.stab_hdng * v.lat_sign[w];
    f.rudd_def[w] = -f.FC_hdng * v.rudd_lr * sgn(v.dihednow[w]) * rev * v.lat_sign[w];
    float fl = v.flap_dn[0] + f.flap_rat * (v.flap_dn[fd] - v.flap_dn[0]);
    fl -= v.flap_roll * r * v.lat_sign[w];
    fl -= v.flap_ptch * f.FC_ptch * sgn(v.Zarm[w]);
    fl = std::fmax(std::fmin(fl, v.flap_dn[fd]), v.flap_dn[0]);
    if ((v.lat_sign[w] < 0.0f && f.fail_stat[26] == 6) || (v.lat_sign[w] > 0.0f && f.fail_stat[27] == 6)) fl = 0.0f;
    f.flap_def[w] = fl;
  }
}

// The blade pitch of rotors and propellers: a tail rotor's from the pedals
// (and the collective, for torque), every other disc's from its request with
// the differential collective of side-by-side, tandem and tilting rotors.
void blade_pitch(int p) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int n = intlim(v.num_thrustpoints, 0, 8);
  float coll_rat = 0.0f;
  for (int e = 0; e < n; e++)
    if (v.prop_type[e] == 3)
      coll_rat = (v.min_pitch[e] == v.max_pitch[e])
                     ? 0.5f
                     : fltlim((f.POINT_pitch_deg_ref[e] - v.min_pitch[e]) / (v.max_pitch[e] - v.min_pitch[e]), 0.0f,
                              1.0f);
  for (int e = 0; e < n; e++) {
    if (v.prop_type[e] == 5) {
      const float lo = std::fmin(v.min_pitch[e], v.max_pitch[e]), hi = std::fmax(v.min_pitch[e], v.max_pitch[e]);
      const float r = 0.5f * (f.FC_hdng + 1.0f);
      const float yaw = (v.prop_dir[0] > 0.0f) ? v.max_pitch[e] + r * (v.min_pitch[e] - v.max_pitch[e])
                                               : v.min_pitch[e] + r * (v.max_pitch[e] - v.min_pitch[e]);
      f.POINT_pitch_deg_ref[e] = coll_rat * v.tail_with_coll + fltlim(yaw, lo, hi);
      f.POINT_pitch_deg_use[e] = f.POINT_pitch_deg_ref[e];
    } else {
      const float s = std::sin(f.vert_disc_cant_vector[e] * con.degtorad);
      const float c = std::cos(f.vert_disc_cant_vector[e] * con.degtorad);
      f.POINT_pitch_deg_use[e] = f.POINT_pitch_deg_ref[e] - v.diff_coll_with_roll * f.FC_roll * s * sgn(v.Xarm[e]) -
                                 v.diff_coll_with_hdng * f.FC_hdng * c * sgn(v.Xarm[e]) -
                                 v.diff_coll_with_ptch * f.FC_ptch * s * sgn(v.Zarm[e]);
    }
  }
}

}  // namespace

namespace {

// Until the gear travels with its handle, every present leg stands fully
// extended; the wheel centre with the strut unloaded follows from the leg's
// angles and length, lowered by the strut's static deflection.
void place_extended_gear(int p) {
  veh_struct& v = veh[p];
  const float d = 1.0f, r = con.degtorad;
  for (int g = 67; g <= 72; g++) {
    if (!have_this_part(p, g, 5)) continue;
    v.gear_deploy[g] = d;
    v.gear_latN[g] = v.gear_latR[g] + d * (v.gear_latE[g] - v.gear_latR[g]);
    v.gear_lonN[g] = v.gear_lonR[g] + d * (v.gear_lonE[g] - v.gear_lonR[g]);
    v.gear_axiN[g] = v.gear_axiR[g] + d * (v.gear_axiE[g] - v.gear_axiR[g]);
    const float L = v.gear_leglen[g] - (1.0f - d) * v.strut_comp[g];
    const float lat = v.gear_latN[g] * r, lon = v.gear_lonN[g] * r;
    v.gear_xnodef[g] = v.Xarm[g] + L * std::sin(lat) * std::cos(lon);
    v.gear_ynodef[g] = v.Yarm[g] - L * std::cos(lat) * std::cos(lon) - v.gearstatdef[g] * d * std::cos(v.the_eqlbm * r);
    v.gear_znodef[g] = v.Zarm[g] - L * std::sin(lon);
  }
}

}  // namespace

void update_def_angles(int p) {
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int en = 0; en < 73; en++) {
    v.dihednow[en] = v.dihed1[en];
    v.sweepnow[en] = v.sweep1[en];
    const float d = v.dihednow[en] * con.degtorad, s = v.sweepnow[en] * con.degtorad;
    f.sin_act_dihed[en] = std::sin(d);
    f.cos_act_dihed[en] = std::cos(d);
    f.sin_act_sweep[en] = std::sin(s);
    f.cos_act_sweep[en] = std::cos(s);
  }
  for (int en = 0; en < 8; en++) {
    f.vert_disc_cant_vector[en] = v.vert_cant_init[en];
    f.vert_disc_cant_cyclic[en] = v.vert_cant_init[en];
    f.side_disc_cant_cyclic[en] = v.side_cant_init[en];
    f.POINT_XYZ[en][0] = v.Xarm[en];
    f.POINT_XYZ[en][1] = v.Yarm[en];
    f.POINT_XYZ[en][2] = v.Zarm[en];
  }
  // Throttles, powered actuators and control surfaces follow their commands.
  throttle_spool(p);
  powered_actuators(p);
  surfaces(p);
  blade_pitch(p);
  place_extended_gear(p);
}
