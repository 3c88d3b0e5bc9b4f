#include "simulator/flight/acf_angles.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
#include "simulator/flight/electric_bus.h"
#endif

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
// electrical power (the aircraft editor has no bus: always powered); the
// speedbrakes follow with a lag of 1/3 s.
void powered_actuators(int p) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  if (!(tot_volt_avail() > 0.1f)) return;
#endif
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

#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
// Each retractable leg runs toward its handle at between half and one and a
// half times its nominal pace, a factor drawn afresh every second of
// simulator time and different for every leg; it stops exactly at 0 and 1.
// A failed leg stays where it is.
void gear_travel(int p) {
  veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  if (!v.gear_retract) return;
  for (int g = 67; g <= 72; g++) {
    if (!have_this_part(p, g, 5) || f.fail_stat[g - 35] == 6) continue;
    // A clock beyond the int range (or none) draws from the table's start.
    const float clock = mnw.totl_time + (float)g;
    const int seed = clock > -2.0e9f && clock < 2.0e9f ? (int)clock : 0;
    const float r = randrat[randrat_index(seed)];
    const float step = ((v.gear_cyctim[g] > 0.0f) ? mnw.prd_FM / v.gear_cyctim[g] : 9.9e9f) * (r + 0.5f);
    v.gear_deploy[g] = fltlim(v.gear_deploy[g] + ((f.gear_handle != 0.0f) ? step : -step), 0.0f, 1.0f);
  }
}
#endif

// A leg's angles move only while it travels: the trigonometry of the last
// angles and offsets each leg of each aircraft had is kept with their bits.
struct leg_trig {
  bool valid;
  float in[3];  // latitude and longitude of the leg, equilibrium pitch (rad)
  float sin_lat, cos_lat, sin_lon, cos_lon, cos_eq;
};
struct leg_angles {
  bool valid;
  float in[3];  // the wheel centre's offset from the leg's root
  float psi, the;  // rad
};
leg_trig kept_leg_trig[ACF_COUNT][6];
leg_angles kept_leg_angles[ACF_COUNT][6];

[[maybe_unused]] const leg_trig& leg_trig_of(int p, int g, float lat, float lon, float eq) {
  leg_trig& t = kept_leg_trig[p][g - 67];
  const float in[3] = {lat, lon, eq};
  if (!t.valid || std::memcmp(t.in, in, sizeof in) != 0)
    t = {true, {lat, lon, eq}, std::sin(lat), std::cos(lat), std::sin(lon), std::cos(lon), std::cos(eq)};
  return t;
}

const leg_angles& leg_angles_of(int p, int g, float dx, float dy, float dz) {
  leg_angles& a = kept_leg_angles[p][g - 67];
  const float in[3] = {dx, dy, dz};
  if (!a.valid || std::memcmp(a.in, in, sizeof in) != 0)
    a = {true, {dx, dy, dz}, std::atan2(dx, -dz), std::atan2(dy, std::sqrt(dx * dx + dz * dz))};
  return a;
}

// The leg's angles and the wheel centre with the strut unloaded follow the
// extension; the strut is shortened by its compression when retracted.
void gear_geometry(int p) {
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const float r = con.degtorad;
  for (int g = 67; g <= 72; g++) {
    if (!have_this_part(p, g, 5)) continue;
    const float d = v.gear_deploy[g];
    v.gear_latN[g] = v.gear_latR[g] + d * (v.gear_latE[g] - v.gear_latR[g]);
    v.gear_lonN[g] = v.gear_lonR[g] + d * (v.gear_lonE[g] - v.gear_lonR[g]);
    v.gear_axiN[g] = v.gear_axiR[g] + d * (v.gear_axiE[g] - v.gear_axiR[g]);
#ifdef HL_PROGRAM_AIRCRAFT_EDITOR
    // The editor shows the wheel where its own windows place it, the strut
    // unloaded: no static deflection.
    (void)r;
    v.gear_xnodef[g] = ret_gear_xnodef(p, g);
    v.gear_ynodef[g] = ret_gear_ynodef(p, g);
    v.gear_znodef[g] = ret_gear_znodef(p, g);
#else
    const float L = v.gear_leglen[g] - (1.0f - d) * v.strut_comp[g];
    const float lat = v.gear_latN[g] * r, lon = v.gear_lonN[g] * r;
    const leg_trig& t = leg_trig_of(p, g, lat, lon, v.the_eqlbm * r);
    v.gear_xnodef[g] = v.Xarm[g] + L * t.sin_lat * t.cos_lon;
    v.gear_ynodef[g] = v.Yarm[g] - L * t.cos_lat * t.cos_lon - v.gearstatdef[g] * d * t.cos_eq;
    v.gear_znodef[g] = v.Zarm[g] - L * t.sin_lon;
#endif
    const float dx = v.gear_xnodef[g] - v.Xarm[g], dy = v.gear_ynodef[g] - v.Yarm[g], dz = v.gear_znodef[g] - v.Zarm[g];
    const leg_angles& a = leg_angles_of(p, g, dx, dy, dz);
    f.gear_psi[g] = a.psi * con.radtodeg;
    f.gear_the[g] = a.the * con.radtodeg;
    f.gear_phi[g] = 0.0f;
  }
}

// Each door follows the present leg nearest to it seen from above (the
// lower part number on a tie; leg 67 when none is present).
void gear_doors(int p) {
  veh_struct& v = veh[p];
  for (int k = 0; k < 10; k++) {
    const int typ = v.gear_door_typ[k];
    if (typ == 0) continue;
    int leg = 67;
    float best = 9.9e9f;
    for (int g = 67; g <= 72; g++) {
      if (!have_this_part(p, g, 5)) continue;
      const float dis = pythag(v.Xarm[g] - v.gear_door_loc[k][0], v.Zarm[g] - v.gear_door_loc[k][2]);
      if (dis < best) {
        best = dis;
        leg = g;
      }
    }
    const float d = v.gear_deploy[leg];
    const float R = v.gear_door_ret_ang[k], E = v.gear_door_ext_ang[k];
    const float lo = std::fmin(R, E), hi = std::fmax(R, E);
    auto opening = [&](float x) { return fltlim(R + (E - R) * x, lo, hi); };
    switch (typ) {
      case 1: v.gear_door_ang_now[k] = opening(d / 0.2f); break;  // open in the first fifth, stays open
      case 2: v.gear_door_ang_now[k] = opening(d); break;         // follows the leg
      case 3:  // open in the first fifth, closed again in the last
        v.gear_door_ang_now[k] = (d <= 0.5f) ? opening(d / 0.2f) : opening((1.0f - d) / 0.2f);
        break;
      default: break;
    }
  }
}

// A thrust point below the design's count that has not failed. Unlike the
// flight model's presence, a disc vectored past 90 degrees still counts, so
// that it comes back into view when the vectoring ratio falls again.
bool thrust_point_moves(int p, int e) {
  return e < veh[p].num_thrustpoints && flt[p].fail_stat[59 + e] != 6;
}

// Nacelle and disc cants from the vectoring ratio, the thrust point on its
// vector arm, and the discs tilted by vectored control and cyclic. Returns
// the nacelles' vectoring cant, which tilting-wing elements follow.
float vectoring(int p) {
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const float nace_add = fltlim(v.vect_min_nace + f.vect_rat * (v.vect_max_nace - v.vect_min_nace),
                                std::fmin(v.vect_min_nace, v.vect_max_nace), std::fmax(v.vect_min_nace, v.vect_max_nace));
  const float disc_add = fltlim(v.vect_min_disc + f.vect_rat * (v.vect_max_disc - v.vect_min_disc),
                                std::fmin(v.vect_min_disc, v.vect_max_disc), std::fmax(v.vect_min_disc, v.vect_max_disc));
  for (int e = 0; e < 8; e++) {
    if (!thrust_point_moves(p, e)) continue;
    const bool vectored = v.inc_vect[e][0] != 0;
    f.vert_nace_cant_vector[e] = v.vert_cant_init[e] + (vectored ? nace_add : 0.0f);
    f.vert_disc_cant_vector[e] = v.vert_cant_init[e] + (vectored ? disc_add : 0.0f);
    const float n = f.vert_nace_cant_vector[e] * con.degtorad;
    f.POINT_XYZ[e][0] = v.Xarm[e];
    f.POINT_XYZ[e][1] = v.Yarm[e] - v.vectarmZ * std::sin(n) + v.vectarmY * std::cos(n);
    f.POINT_XYZ[e][2] = v.Zarm[e] + v.vectarmZ * std::cos(n) + v.vectarmY * std::sin(n);
    float vert_add = 0.0f, side_add = 0.0f;
    if (v.prop_type[e] != 6) {
      const float s = std::sin(f.vert_disc_cant_vector[e] * con.degtorad);
      const float c = std::cos(f.vert_disc_cant_vector[e] * con.degtorad);
      const float Px = f.POINT_XYZ[e][0], Py = f.POINT_XYZ[e][1], Pz = f.POINT_XYZ[e][2];
      if (v.phase_ptch_tvect_in_at_00) vert_add -= v.tvec_ptch * f.FC_ptch * sgn(Pz) * c;
      if (v.phase_roll_tvect_in_at_00) vert_add -= v.tvec_roll * f.FC_roll * sgn(Px) * c;
      if (v.phase_hdng_tvect_in_at_00) side_add -= v.tvec_hdng * f.FC_hdng * sgn(Pz) * c;
      if (v.phase_ptch_tvect_in_at_90) vert_add += v.tvec_ptch * f.FC_ptch * sgn(Py) * s;
      if (v.phase_roll_tvect_in_at_90) side_add += v.tvec_roll * f.FC_roll * sgn(Py) * s;
      if (v.phase_hdng_tvect_in_at_90) vert_add += v.tvec_hdng * f.FC_hdng * sgn(Px) * s;
    }
    f.vert_disc_cant_cyclic[e] = vert_add + f.vert_disc_cant_vector[e] + f.cyclic_elev_disc_tilt[e];
    f.side_disc_cant_cyclic[e] = side_add + v.side_cant_init[e] + f.cyclic_ailn_disc_tilt[e];
  }
  return nace_add;
}

// Two seconds from off to a full afterburner and back.
void afterburners(int p) {
  flt_struct& f = flt[p];
  for (int e = 0; e < intlim(veh[p].num_engines, 0, 8); e++) {
    const float step = (f.ENGN_burner_on[e] ? 0.5f : -0.5f) * mnw.prd_FM;
    f.ENGN_burner_rat[e] = fltlim(f.ENGN_burner_rat[e] + step, 0.0f, 1.0f);
  }
}

// Sweep, dihedral and incidence of the variable-geometry parts, and the
// wings' tilt for roll control.
void variable_geometry(int p) {
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int w = 8; w <= 43; w++) {
    if (!have_this_part(p, w, 5)) continue;
    v.sweepnow[w] = v.sweep1[w];
    v.dihednow[w] = v.dihed1[w];
    v.incnow[w] = 0.0f;
    if (v.varsweep[w]) v.sweepnow[w] = v.sweep1[w] + f.swdi_rat * fltwrap(v.sweep2[w] - v.sweep1[w], -180.0f, 180.0f);
    if (v.vardihed[w]) v.dihednow[w] = v.dihed1[w] + f.swdi_rat * fltwrap(v.dihed2[w] - v.dihed1[w], -180.0f, 180.0f);
    if (v.varinc[w]) v.incnow[w] = v.inc2[w] * f.swdi_rat;
    if (w <= 15) v.dihednow[w] -= v.wing_tilt_roll * f.FC_roll * v.lat_sign[w];
    f.foil_swe_inc[w] = v.sweepnow[w] - v.sweep1[w];
    f.foil_dih_inc[w] = v.dihednow[w] - v.dihed1[w];
  }
}

// a / b, or nothing where the design leaves b at zero.
float ratio_or_zero(float a, float b) { return (b != 0.0f) ? a / b : 0.0f; }

// One line of the one-cycle dump about an incidence change.
void dump_incidence(int p, int w, int i, float value, const char* why) {
  if (!mnw.cyc_out || p != 0 || !cyc) return;
  std::fprintf(cyc, "%selement #%2d incidence is being increased by %7.2f%s", acf_part_name(w), i, value, why);
}

// The incidence change of every wing element: pitch tilt, the surfaces an
// element acts as (one call old), tilting wings, stabiliser trim, variable
// incidence and the stabiliser's change with speed.
void element_incidence(int p, float nace_add) {
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const float speed_inc = v.stab_delinc_to_Vne * fltlim(ratio_or_zero(f.v_ind_kts, v.Vne_kts), 0.0f, 1.0f);
  for (auto& part : f.elem_inc_inc)
    for (float& e : part) e = 0.0f;
  for (int w = 8; w <= 27; w++) {
    if (!have_this_part(p, w, 5)) continue;
    const float tilt = v.wing_tilt_ptch * f.FC_ptch;
    const bool aft = v.Zarm[w] + v.Croot[w] * (0.25f * v.delta_fac[w] + 0.25f) >= 0.0f;
    f.stab_def = 0.0f;
    if (f.elev_trim < 0.0f)
      f.stab_def = ratio_or_zero(f.elev_trim, v.min_trim_elev) * (aft ? -v.hstb_trim_dn : v.hstb_trim_up);
    if (f.elev_trim > 0.0f)
      f.stab_def = ratio_or_zero(f.elev_trim, v.max_trim_elev) * (aft ? -v.hstb_trim_up : v.hstb_trim_dn);
    for (int i = 0; i < intlim(v.els[w], 0, 10); i++) {
      float& inc = f.elem_inc_inc[w][i];
      if (std::fabs(tilt) > 0.0f) {
        inc += tilt;
        dump_incidence(p, w, i, tilt, " deg thanks to wing tilt for pitch control.\n");
      }
      auto apply = [&](bool flag, float value, float sign, const char* why) {
        if (!flag) return;
        inc += sign * value;
        dump_incidence(p, w, i, value, why);
      };
      apply(v.inc_ail1[w][i] != 0, f.ail1_def[w], -1.0f, " deg thanks to aileron-1.\n");
      apply(v.inc_ail2[w][i] != 0, f.ail2_def[w], -1.0f, " deg thanks to aileron-2.\n");
      apply(v.inc_elev[w][i] != 0, f.elev_def[w], -1.0f, " deg thanks to elevator.\n");
      apply(v.inc_rudd[w][i] != 0, f.rudd_def[w], -1.0f, " deg thanks to rudder.\n");
      apply(v.inc_vect[w][i] != 0, nace_add, 1.0f, " deg thanks to thrust vector.\n");
      apply(v.inc_trim[w][i] != 0, f.stab_def, 1.0f, " deg thanks to stab trim.\n");
      apply(v.varinc[w] != 0, v.incnow[w], 1.0f, " deg thanks to variable incidence.\n");
      apply(w == 16 || w == 17, speed_inc, 1.0f, " deg thanks to incidence change with speed.\n");
    }
  }
}

void attitude_functions(int p) {
  flt_struct& f = flt[p];
  const float r = con.degtorad;
  f.sin_the = std::sin(f.the * r);
  f.cos_the = std::cos(f.the * r);
  f.sin_psi = std::sin(f.psi * r);
  f.cos_psi = std::cos(f.psi * r);
  f.sin_phi = std::sin(f.phi * r);
  f.cos_phi = std::cos(f.phi * r);
}

// A part's sweep and dihedral move only while its geometry does: the sines
// and cosines of the angles each part of each aircraft had last are kept
// with the angles' bits.
struct part_trig {
  bool valid;
  uint32_t dihed_bits, sweep_bits;
  float sin_dihed, cos_dihed, sin_sweep, cos_sweep;
};
part_trig kept_trig[ACF_COUNT][44];

uint32_t bits_of(float x) {
  uint32_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

void part_functions(int p) {
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int w = 8; w <= 43; w++) {
    if (!have_this_part(p, w, 5)) continue;
    const float d = v.dihednow[w] * con.degtorad, s = v.sweepnow[w] * con.degtorad;
    part_trig& k = kept_trig[p][w];
    if (!k.valid || k.dihed_bits != bits_of(d) || k.sweep_bits != bits_of(s))
      k = {true, bits_of(d), bits_of(s), std::sin(d), std::cos(d), std::sin(s), std::cos(s)};
    f.sin_act_dihed[w] = k.sin_dihed;
    f.cos_act_dihed[w] = k.cos_dihed;
    f.sin_act_sweep[w] = k.sin_sweep;
    f.cos_act_sweep[w] = k.cos_sweep;
  }
}

}  // namespace

void update_def_angles(int p) {
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  // The editor sets the gear's extension itself.
  gear_travel(p);
#endif
  gear_geometry(p);
  gear_doors(p);
  const float nace_add = vectoring(p);
  throttle_spool(p);
  afterburners(p);
  variable_geometry(p);
  element_incidence(p, nace_add);
  powered_actuators(p);
  surfaces(p);
  blade_pitch(p);
  attitude_functions(p);
  part_functions(p);
}
