// The first steps after a design is read: the folder flags, the printout
// header, the design's units turned into SI, every location made relative to
// the centre of gravity; then the build-up phases in their order.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/world/atmosphere.h"

namespace {

// The reference to an array of exactly three floats lets the compiler refuse a longer array or a
// bare pointer.
void scale3(float (&a)[3], float k) {
  for (float& x : a) x *= k;
}

float wrap_deg(float a) { return fltwrap(a, -180.0f, 180.0f); }

void folder_flags(int p) {
  veh_struct& v = veh[p];
  const std::size_t skip = acf_path.size();
  const std::size_t len = strnlen(v.path, sizeof(v.path));
  // A path shorter than the aircraft folder's own would put rest beyond the end of the text.
  if (len < skip) return;
  const char* rest = v.path + skip;
  if (std::strncmp(rest, "General Aviation", 16) == 0) v.is_ga = 1;
  if (std::strncmp(rest, "Heavy Metal", 11) == 0) v.is_hm = 1;
}

void printout_header(int p) {
  if (p != 0 || !cyc) return;
  char rule[101];
  std::memset(rule, 0xA5, 100);
  rule[100] = 0;
  std::fprintf(cyc, "%s\n", rule);
  std::fprintf(cyc, "Simulating %.500s\n", veh[0].path);
  std::fprintf(cyc, "%s\n", rule);
  std::fprintf(cyc, "\n");
  std::fprintf(cyc, "x location positive aft      x force positive right    pitch/alpha pos nose up\n");
  std::fprintf(cyc, "y location positive right    y force positive up       roll pos right\n");
  std::fprintf(cyc, "z location positive up       z force positive aft      yaw/beta pos nose right\n");
  std::fprintf(cyc, "\n");
  std::fprintf(cyc, "elevator, aileron, spoiler   positive control surface up      \n");
  std::fprintf(cyc, "rudder                       positive control surface right   \n");
  std::fprintf(cyc, "drag-yaw                     positive control surface deployed\n");
  std::fprintf(cyc, "pitch cyclic prop pitch      positive request nose up         \n");
  std::fprintf(cyc, "roll  cyclic prop pitch      positive request nose right      \n\n");
}

// Adds up radius times width times the sine of 4 degrees over the gear present. A tyre of radius
// 0.5 m and width 0.2 m gives about 0.007 square metres. It needs the metres left by acf_to_SI,
// and starts from zero so that a reload does not add to the old sum.
void tyre_contact(int p) {
  veh_struct& v = veh[p];
  v.tire_s_contact = 0.0f;
  for (int g = 67; g <= 72; g++)
    if (have_this_part(p, g, 6))
      v.tire_s_contact += std::sin(4.0f * con.degtorad) * v.tire_radius[g] * v.tire_swidth[g];
}

// Turns the density lost at the critical altitude into a pressure: half of 1.225 gives 0.5 *
// 101325, or about 50660 Pa. The altitudes must already have been converted by acf_to_SI.
void boost_pressures(int p) {
  veh_struct& v = veh[p];
  v.max_boost_pas_prop = (1.0f - find_standard_rho(0, v.crit_alt_prop) / 1.225f) * 101325.0f;
  v.max_boost_pas_jet = (1.0f - find_standard_rho(0, v.crit_alt_jet) / 1.225f) * 101325.0f;
}

}  // namespace

// Scales the record in place and keeps no mark of having done so, so it must run exactly once
// after each read; a second run would convert metres as if they were feet. Several values further
// down are derived from fields converted above them, so the order of the lines matters.
void acf_to_SI(int p) {
  veh_struct& v = veh[p];
  const float ft = con.fttomtrs, sf = con.sftosmtr, lbf = con.lbstontn, rpm = con.rpmtorsc;

  v.power_max *= con.hptowatt;
  v.crit_alt_prop *= ft;
  v.crit_alt_jet *= ft;
  v.RSC_idlespeed_ENGN *= rpm;
  v.RSC_redline_ENGN *= rpm;
  v.RSC_mingreen_ENGN *= rpm;
  v.RSC_maxgreen_ENGN *= rpm;
  // The ratio of the first propeller serves for all the propeller speeds of the aircraft. With a
  // ratio of 2 the propeller turns at half the engine speed.
  float gear = v.prop_gear_rat[0];
  if (gear == 0.0f) {
    acf_note(p, "propeller gear ratio 0: ratio 1");
    gear = 1.0f;
  }
  v.RSC_idlespeed_PROP = v.RSC_idlespeed_ENGN / gear;
  v.RSC_redline_PROP = v.RSC_redline_ENGN / gear;
  v.RSC_mingreen_PROP = v.RSC_mingreen_ENGN / gear;
  v.RSC_maxgreen_PROP = v.RSC_maxgreen_ENGN / gear;
  v.thrust_max *= lbf;
  v.rock_max_sl *= lbf;
  v.rock_max_opt *= lbf;
  v.rock_max_vac *= lbf;
  v.burner_inc *= lbf;
  v.face_jet *= sf;
  v.face_rocket *= sf;
  v.rock_h_opt *= ft;
  // Torque is power over angular speed, so both must already be in watts and radians per second:
  // 200000 W at 250 rad/s gives 800 Nm.
  if (v.RSC_redline_ENGN != 0.0f) {
    v.trq_max_eng = v.power_max / v.RSC_redline_ENGN;
  } else {
    if (v.power_max != 0.0f) acf_note(p, "engine red-line speed 0: engine torque 0");
    v.trq_max_eng = 0.0f;
  }
  for (float* a : {v.pe_xyz, v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz, v.fuserb1_xyz, v.fuserb2_xyz,
                   v.taillite_xyz, v.refuel_xyz})
    for (int k = 0; k < 3; k++) a[k] *= ft;
  // Despite the name these are forces, not a location, so they take the pound-force factor and are
  // not shifted in acf_to_cg_frame.
  scale3(v.puff_xyz, lbf);
  scale3(v.puff_LMN, con.ftlbtonm);
  scale3(v.tank_X, ft);
  scale3(v.tank_Y, ft);
  scale3(v.tank_Z, ft);
  scale3(v.jett_xyz, ft);
  v.jett_len *= ft;
  scale3(v.cockpit_xyz, ft);

  for (int part = 0; part < 73; part++) {
    v.body_r[part] *= ft;
    v.Xarm[part] *= ft;
    v.Yarm[part] *= ft;
    v.Zarm[part] *= ft;
    v.Croot[part] *= ft;
    v.Ctip[part] *= ft;
    v.semilen_SEG[part] *= ft;
    v.semilen_JND[part] *= ft;
  }
  for (int part = 0; part < 73; part++) {
    v.sweep1[part] = wrap_deg(v.sweep1[part]);
    v.sweep2[part] = wrap_deg(v.sweep2[part]);
    v.dihed1[part] = wrap_deg(v.dihed1[part]);
    v.dihed2[part] = wrap_deg(v.dihed2[part]);
  }
  for (int part = 0; part < 73; part++)
    for (int s = 0; s < 20; s++)
      for (int r = 0; r < 18; r++) {
        v.body_X[part][s][r] *= ft;
        v.body_Y[part][s][r] *= ft;
        v.body_Z[part][s][r] *= ft;
      }
  // Turns pounds per foot into newtons per metre, about 14.6 for 1. The damping below takes the
  // same factor, as its unit differs only by a time.
  const float spring = con.lbstokgs * con.g / con.fttomtrs;
  for (int part = 0; part < 73; part++) {
    v.gear_leglen[part] *= ft;
    v.strut_comp[part] *= ft;
    v.tire_radius[part] *= ft;
    v.tire_swidth[part] *= ft;
    v.gearcon[part] *= spring;
    v.geardmp[part] *= spring;
    v.gearstatdef[part] *= ft;
    const float r = v.tire_radius[part];
    // Uses the radius just converted to metres. It grows with the fourth power of it: width 0.1 m
    // and radius 0.25 m give 5000 * 0.1 * 0.0039, or about 1.95.
    v.tire_mi[part] = 2.0f * 2500.0f * v.tire_swidth[part] * r * r * r * r;
  }
  for (int part = 0; part < 73; part++)
    for (int el = 0; el < intlim(v.els[part], 0, 10); el++) {
      v.s[part][el] *= sf;
      v.mac[part][el] *= ft;
    }
  for (int d = 0; d < 10; d++) {
    for (int c = 0; c < 4; c++) scale3(v.gear_door_geo[d][c], ft);
    scale3(v.gear_door_loc[d], ft);
  }
  for (float* x : {&v.cgZ_fwd, &v.cgZ_aft, &v.cgY, &v.cgZ, &v.jato_Y, &v.jato_Z, &v.brake_Y, &v.brake_Z,
                   &v.chute_Y, &v.chute_Z, &v.tow_hook_Y, &v.tow_hook_Z, &v.win_hook_Y, &v.win_hook_Z,
                   &v.mass_shift_dx, &v.mass_shift_dz, &v.flap_arm})
    *x *= ft;
  for (float* m : {&v.m_empty, &v.m_displaced, &v.m_max, &v.m_fuel_tot, &v.m_jettison, &v.mass_shift,
                   &v.tip_weight})
    *m *= con.lbstokgs;
  v.water_rud_longarm *= ft;
  v.water_rud_area *= sf;
  v.h_eqlbm *= ft;
  v.jato_thrust *= lbf;
  v.brake_area *= sf;
  v.chute_area *= sf;
  v.vectarmY *= ft;
  v.vectarmZ *= ft;
  v.blown_flap_add_speed *= con.ktstomsc;
  v.max_press_diff *= con.enptomep * 144.0f;
  v.nw_side_k *= lbf;
  // Read after the tyre radii have become metres, since the cutoff turns from a ground speed into
  // a wheel speed: 20 knots is 10.3 m/s, which on a 0.25 m wheel is about 41 rad/s.
  float steer_r = v.tire_radius[intlim(v.steer_gear, 0, 72)];
  if (steer_r == 0.0f) {
    if (v.nw_cutoff_omega != 0.0f) acf_note(p, "steering wheel radius 0: cut-off speed taken per metre of radius");
    steer_r = 1.0f;
  }
  v.nw_cutoff_omega *= con.ktstomsc / steer_r;
  for (int k = 0; k < 24; k++) {
    v.x_wpn_att[k] *= ft;
    v.y_wpn_att[k] *= ft;
    v.z_wpn_att[k] *= ft;
  }
  // Fuel flow per unit of thrust for jets and rockets, per unit of power for propeller engines,
  // hence the two factors. The final division turns hours into seconds for all eight entries,
  // whatever their type.
  for (int en = 0; en < 8; en++) {
    switch (v.engn_type[en]) {
      case 4:
      case 5:
      case 6:
      case 7: v.SFC[en] /= con.g; break;
      case 0:
      case 1:
      case 2:
      case 3:
      case 8: v.SFC[en] *= con.lbstokgs * con.watttohp; break;
      default: break;
    }
    v.SFC[en] /= 3600.0f;
  }
  // The rate becomes a share of the full range: 30 over a range of 90 is stored as 0.333.
  const float vect_range = v.vect_max_disc - v.vect_min_disc;
  if (vect_range != 0.0f) {
    v.vect_rate /= vect_range;
  } else {
    if (v.vect_rate != 0.0f) acf_note(p, "no vectoring range: vectoring rate 0");
    v.vect_rate = 0.0f;
  }
  // The floor of 1 keeps the division defined for a design without jet area. For 50000 N on 0.5
  // square metres q is about 50660, giving a ratio of 1.99; no thrust gives exactly 1.
  const float q = (con.sl_P_pas * v.face_jet > 1.0f) ? con.sl_P_pas * v.face_jet : 1.0f;
  v.EPR_max = v.thrust_max / q + 1.0f;
  v.idle_rat[0] *= 0.75f;
  for (int en = 0; en < 8; en++) v.des_rpm_prp[en] *= rpm;
}

// Moves the origin to the centre of gravity by subtracting its height and longitudinal position,
// in metres, so acf_to_SI must come first. Lateral positions stay as they are. The body rings are
// left alone too, because get_MI_S_body adds the reference point to them itself.
void acf_to_cg_frame(int p) {
  veh_struct& v = veh[p];
  const float cy = v.cgY, cz = v.cgZ;
  for (int part = 0; part < 73; part++) {
    v.Yarm[part] -= cy;
    v.Zarm[part] -= cz;
  }
  for (int d = 0; d < 10; d++) {
    v.gear_door_loc[d][1] -= cy;
    v.gear_door_loc[d][2] -= cz;
  }
  for (int k = 0; k < 24; k++) {
    v.y_wpn_att[k] -= cy;
    v.z_wpn_att[k] -= cz;
  }
  for (float* a : {v.pe_xyz, v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz, v.fuserb1_xyz, v.fuserb2_xyz,
                   v.taillite_xyz, v.refuel_xyz, v.jett_xyz, v.cockpit_xyz}) {
    a[1] -= cy;
    a[2] -= cz;
  }
  for (float* y : {&v.tow_hook_Y, &v.win_hook_Y, &v.chute_Y, &v.brake_Y, &v.jato_Y}) *y -= cy;
  for (float* z : {&v.tow_hook_Z, &v.win_hook_Z, &v.chute_Z, &v.brake_Z, &v.jato_Z}) *z -= cz;
  for (int t = 0; t < 3; t++) {
    v.tank_Y[t] -= cy;
    v.tank_Z[t] -= cz;
  }
  v.cgZ_fwd -= cz;
  v.cgZ_aft -= cz;
  v.m_displaced_y -= cy;
  // The centre of gravity is now the origin. It is cleared only after the limits and locations
  // above have been shifted by it.
  v.cgY = 0.0f;
  v.cgZ = 0.0f;
  // With z positive aft, the forward limit is kept at least 0.01 m ahead of the origin and the aft
  // one at least 0.01 m behind it: a forward limit of 0 becomes -0.01, one of -0.3 stays. The two
  // can therefore never coincide.
  v.cgZ_fwd = fltmin2(v.cgZ_fwd, -0.01f);
  v.cgZ_aft = fltmax2(v.cgZ_aft, 0.01f);
}

// Expects a slot whose record has just been read and is still in file units. Each phase reads what
// earlier ones left in veh[p], so calls cannot be reordered freely: tyre_contact and
// boost_pressures, for instance, need the converted lengths.
int acf_build_up(int p) {
  folder_flags(p);
  printout_header(p);
  flt[p].over_g = flt[p].over_vne = flt[p].over_vfe = flt[p].over_vle = 0;
  acf_to_SI(p);
  acf_to_cg_frame(p);
  tyre_contact(p);
  acf_build_wings(p);
  boost_pressures(p);
  acf_build_props(p);
  const int bad_body = acf_build_masses(p);
  // Stopping here leaves the slot half built, without downwash, static margin or initial load, so
  // a caller must not use it as a finished aircraft.
  if (bad_body >= 0) return bad_body;
  acf_build_wash(p);
  acf_initial_load(p);
  // The drawable geometry, the panel, its instruments and the sounds come
  // with their own subsystems, and so does telling the plug-ins.
  if (p == 0 && cyc) std::fflush(cyc);
  return -1;
}
