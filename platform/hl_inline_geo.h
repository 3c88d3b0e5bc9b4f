// Geometry, rotation and aircraft-query helpers of the shared inline header:
// latitude, longitude and elevation to and from the local frame of the loaded
// scenery region, rotations and quaternions, the side-of-edge test of
// clockwise polygons, the packed position code of scenery vertices, texture
// coordinates of the terrain's extra layers, and the small questions asked of
// an aircraft design. They keep no state; they read the program-wide records.
//
// The local frame: x east, y up (along the radius through the reference
// point), z south, in metres. The reference point is the middle of the loaded
// region (env.lat_sou + lat_secs_os, env.lon_wes + lon_secs_os of the current
// planet) at elevation 0 on a sphere of radius con.planet_rad.
#pragma once

#include <cmath>

#include "platform/hl_types.h"

#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
#include "platform/hl_grids.h"
#endif

// ---- angles and the reference point -------------------------------------------

inline constexpr double HL_PI = 3.14159265358979;
inline constexpr double HL_DEGTORAD = 0.017453292519943278;
inline constexpr double HL_RADTODEG = 57.29577951308238;

// The index of every per-planet constant; anything but Mars reads as Earth.
inline int hl_planet() { return (env.planet == 1) ? 1 : 0; }
inline double hl_ref_lat() { return (double)env.lat_sou + (double)lat_secs_os[hl_planet()]; }
inline double hl_ref_lon() { return (double)env.lon_wes + (double)lon_secs_os[hl_planet()]; }

// ---- latitude, longitude and elevation <-> the local frame --------------------------

// y is the height above the plane that touches the sphere at the reference point.
// The longitude's angle from the reference meridian, radians in -pi..pi.
inline double hl_lam_from_ref(double lon) {
  double lam = lon * HL_DEGTORAD - hl_ref_lon() * HL_DEGTORAD;
  if (lam < -HL_PI) lam += 2.0 * HL_PI;
  if (lam > HL_PI) lam -= 2.0 * HL_PI;
  return lam;
}

// The same position from the sines and cosines already taken: of the
// latitude (sp, cp), of the angle from the reference meridian (sl, cl) and of
// the reference latitude (sp0, cp0). A grid whose rows share a latitude and
// columns a longitude takes each sine once per row or column instead of three
// per point, with the very same result.
inline void xdob_xyz_with_sines(double* x, double* y, double* z, double sp, double cp, double sl,
                                double cl, double sp0, double cp0, double ele) {
  const double R = con.planet_rad;
  const double r = R + ele;
  *x = r * cp * sl;
  *y = r * (sp * sp0 + cp * cp0 * cl) - R;
  *z = r * (cp * cl * sp0 - sp * cp0);
}

inline void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon,
                                   double ele) {
  const double lat0 = hl_ref_lat() * HL_DEGTORAD;
  const double phi = lat * HL_DEGTORAD;
  const double lam = hl_lam_from_ref(lon);
  const double sp = std::sin(phi), cp = std::cos(phi), sp0 = std::sin(lat0), cp0 = std::cos(lat0);
  const double sl = std::sin(lam), cl = std::cos(lam);
  xdob_xyz_with_sines(x, y, z, sp, cp, sl, cl, sp0, cp0, ele);
}

// Longitudes come back in -180..180. Everything stays in double: a float
// radius alone would put positions half a metre out.
inline void xdob_latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y,
                                   double z) {
  const double R = con.planet_rad;
  const double lat0 = hl_ref_lat() * HL_DEGTORAD;
  const double sp0 = std::sin(lat0), cp0 = std::cos(lat0);
  // The point in a planet-centred frame turned so that the reference
  // meridian lies at longitude 0: ye toward it on the equator, -ze north.
  const double ye = (R + y) * cp0 + z * sp0;
  const double ze = z * cp0 - (R + y) * sp0;
  const double r = std::sqrt(x * x + ye * ye + ze * ze);
  *ele = r - R;
  double s = (r > 0.0) ? -ze / r : 0.0;
  if (s > 1.0) s = 1.0;
  if (s < -1.0) s = -1.0;
  *lat = std::asin(s) * HL_RADTODEG;
  // atan2 of the two equatorial components: the same angle as the arc sine
  // of x over the radius of the latitude circle, and valid all the way round.
  *lon = dobwrap(hl_ref_lon() + std::atan2(x, ye) * HL_RADTODEG, -180.0, 180.0);
}

inline void xyz_with_latlonel(float* x, float* y, float* z, double lat, double lon, double ele) {
  double dx, dy, dz;
  xdob_xyz_with_latlonel(&dx, &dy, &dz, lat, lon, ele);
  *x = (float)dx;
  *y = (float)dy;
  *z = (float)dz;
}
inline void xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele) {
  xdob_xyz_with_latlonel(x, y, z, lat, lon, ele);
}
inline void latlonel_with_xyz(float* lat, float* lon, float* ele, double x, double y, double z) {
  double a, o, e;
  xdob_latlonel_with_xyz(&a, &o, &e, x, y, z);
  *lat = (float)a;
  *lon = (float)o;
  *ele = (float)e;
}
inline void latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y, double z) {
  xdob_latlonel_with_xyz(lat, lon, ele, x, y, z);
}

// ---- rotations --------------------------------------------------------------------

inline float rx3d(float x, float z, float hdng) {
  const float h = hdng * con.degtorad;
  return x * std::cos(h) - z * std::sin(h);
}
inline float rz3d(float x, float z, float hdng) {
  const float h = hdng * con.degtorad;
  return x * std::sin(h) + z * std::cos(h);
}

// A body-axis vector into world axes: roll, then pitch, then heading.
inline void any_to_wrl(float x_lcl, float y_lcl, float z_lcl, float* x_psi, float* y_psi,
                       float* z_psi, float sin_psi, float cos_psi, float sin_the, float cos_the,
                       float sin_phi, float cos_phi) {
  const float a = x_lcl * cos_phi + y_lcl * sin_phi;
  const float b = y_lcl * cos_phi - x_lcl * sin_phi;
  const float c = b * sin_the + z_lcl * cos_the;
  *x_psi = a * cos_psi - c * sin_psi;
  *y_psi = b * cos_the - z_lcl * sin_the;
  *z_psi = a * sin_psi + c * cos_psi;
}

inline void veh_to_wrl(float x_lcl, float y_lcl, float z_lcl, float* x_psi, float* y_psi,
                       float* z_psi, int w) {
  const flt_struct& f = flt[w];
  any_to_wrl(x_lcl, y_lcl, z_lcl, x_psi, y_psi, z_psi, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
             f.sin_phi, f.cos_phi);
}

// ---- quaternions (float[4], scalar first) ------------------------------------------------

// Heading, pitch and roll in degrees, applied in that order.
inline void init_quaternion(float psi_deg, float the_deg, float phi_deg, float* q) {
  const double h = 0.5 * (double)con.degtorad;
  const double sps = std::sin(psi_deg * h), cps = std::cos(psi_deg * h);
  const double sth = std::sin(the_deg * h), cth = std::cos(the_deg * h);
  const double sph = std::sin(phi_deg * h), cph = std::cos(phi_deg * h);
  q[0] = (float)(cph * cth * cps + sph * sth * sps);
  q[1] = (float)(sph * cth * cps - cph * sth * sps);
  q[2] = (float)(sph * cth * sps + cph * sth * cps);
  q[3] = (float)(cph * cth * sps - sph * sth * cps);
}

// q = a b.
inline void mul_quat(const float* a, const float* b, float* q) {
  const float q0 = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
  const float q1 = a[1] * b[0] + a[0] * b[1] + a[2] * b[3] - a[3] * b[2];
  const float q2 = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
  const float q3 = a[1] * b[2] + a[0] * b[3] - a[2] * b[1] + a[3] * b[0];
  q[0] = q0;
  q[1] = q1;
  q[2] = q2;
  q[3] = q3;
}

// Heading (0..360), pitch and roll (-180..180) in degrees. The caller's
// quaternion is scaled to unit length first and the angles are taken from
// the scaled one, so a quaternion that has drifted from unit length still
// gives its true attitude. A zero quaternion is left alone and gives zeros.
inline void quat_to_euler(float* q, float* psi, float* the, float* phi) {
  double a0 = q[0], a1 = q[1], a2 = q[2], a3 = q[3];
  const double len = std::sqrt(a0 * a0 + a1 * a1 + a2 * a2 + a3 * a3);
  if (len > 0.0 && std::isfinite(len)) {
    a0 /= len;
    a1 /= len;
    a2 /= len;
    a3 /= len;
    q[0] = (float)a0;
    q[1] = (float)a1;
    q[2] = (float)a2;
    q[3] = (float)a3;
  }
  const double A = 2.0 * (a1 * a2 + a0 * a3);
  const double B = a0 * a0 + a1 * a1 - a2 * a2 - a3 * a3;
  double S = 2.0 * (a1 * a3 - a0 * a2);
  const double C = 2.0 * (a2 * a3 + a0 * a1);
  const double D = a0 * a0 - a1 * a1 - a2 * a2 + a3 * a3;
  if (S > 1.0) S = 1.0;
  if (S < -1.0) S = -1.0;
  const double r2d = con.radtodeg;
  *psi = fltwrap((float)(std::atan2(A, B) * r2d), 0.0f, 360.0f);
  *the = fltwrap((float)(-std::asin(S) * r2d), -180.0f, 180.0f);
  *phi = fltwrap((float)(std::atan2(C, D) * r2d), -180.0f, 180.0f);
}

// n = a x b scaled to unit length; a zero product gives straight up.
inline void find_normal_vects(const float* a, const float* b, float* n) {
  const float x = a[1] * b[2] - b[1] * a[2];
  const float y = b[0] * a[2] - a[0] * b[2];
  const float z = a[0] * b[1] - b[0] * a[1];
  const float len = pythag(x, y, z);
  if (len > 0.0f) {
    n[0] = x / len;
    n[1] = y / len;
    n[2] = z / len;
  } else {
    n[0] = 0.0f;
    n[1] = 1.0f;
    n[2] = 0.0f;
  }
}

// ---- region, grid and polygon tests ------------------------------------------------------

// Whether (x, z) lies on the inner side of the directed edge (x1, z1) ->
// (x2, z2) of a polygon that runs clockwise seen from above, the inner side
// widened by dis (narrowed when dis is negative). Comparisons are strict: a
// point on the widened line is outside, and so is every point of an edge of
// zero length. Callers test every edge.
inline int inside_cw_reg(float x1, float z1, float x2, float z2, float x, float z, float dis) {
  const float dx = x2 - x1, dz = z2 - z1;
  if (flt_abs(dz) > flt_abs(dx)) {
    const float x_edge = x1 + dx / dz * (z - z1);
    return (dz > 0.0f) ? (x - dis < x_edge) : (x + dis > x_edge);
  }
  if (dx == 0.0f) return 0;
  const float z_edge = z1 + dz / dx * (x - x1);
  return (dx > 0.0f) ? (z + dis > z_edge) : (z - dis < z_edge);
}

// Position codes of scenery vertices in a one-degree tile: 1/9999 degree a
// step, latitude steps times 10,000 plus longitude steps.
inline void code_to_lat_lon(int i_latlon, float* lat, float* lon, float lat_ref, float lon_ref) {
  if (i_latlon < 0) i_latlon += 10000;
  *lat = lat_ref + (float)(i_latlon / 10000) / 9999.0f;
  *lon = lon_ref + (float)(i_latlon % 10000) / 9999.0f;
}

inline int lat_lon_to_code(double lat, double lon, double lat_ref, double lon_ref) {
  auto steps = [](double d) {
    double v = d * 9999.0;
    if (!(v > -1.0)) return 0;  // far below, or NaN
    if (v > 10000.0) return 9999;
    return intlim((int)((v >= 0.0) ? v + 0.5 : v - 0.5), 0, 9999);
  };
  return steps(lat - lat_ref) * 10000 + steps(lon - lon_ref);
}

#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
// 1 if any corner of the grid cell with corner (i, j) is water (land use 14 or 15).
inline int poly_is_wet(int i, int j) {
  const int u[4] = {landuse[i][j], landuse[i][j + 1], landuse[i + 1][j + 1], landuse[i + 1][j]};
  for (int c : u)
    if (c == 14 || c == 15) return 1;
  return 0;
}
#endif

// ---- texture coordinates of the terrain's extra layers -----------------------------------

inline void ret_reflect_st(const float* xyz, float* st) {
  const float dx = xyz[0] - ren.view_xyz[0], dz = xyz[2] - ren.view_xyz[2];
  st[0] = 0.5f + dx * ren.reflect_ds_dx + dz * ren.reflect_ds_dz;
  st[1] = 0.5f + dx * ren.reflect_dt_dx + dz * ren.reflect_dt_dz;
}

inline void ret_lite_st(const float* xyz, float* st) {
  const float dx = xyz[0] - ren.light_x_cen, dz = xyz[2] - ren.light_z_cen;
  st[0] = 0.5f + dx * ren.light_ds_dx + dz * ren.light_ds_dz;
  st[1] = 0.5f + dx * ren.light_dt_dx + dz * ren.light_dt_dz;
}

// The vertex carried along the light direction to the shadow plane's height,
// offset by the shadow texture's corner and scaled.
inline void ret_shadow_st(const float* xyz, float* st) {
  const float dy = ren.shad_yc - xyz[1];
  st[0] = (dy * ren.lgt_dx_by_dy + xyz[0] - ren.shad_x1) * ren.shad_dspm;
  st[1] = (dy * ren.lgt_dz_by_dy + xyz[2] - ren.shad_z1) * ren.shad_dtpm;
}
// The same, in a buffer of the calling thread; valid until its next call.
inline thread_local float hl_shadow_st[2];
inline float* ret_shadow_st(const float* xyz) {
  ret_shadow_st(xyz, hl_shadow_st);
  return hl_shadow_st;
}

// The water texture drifted and turned to the wave heading.
inline void ret_water_st(const float* xyz, float* st) {
  const float dx = xyz[0] - ren.wave_osx_units, dz = xyz[2] - ren.wave_osz_units;
  st[0] = dx * ren.cos_wave_psi_tpu - dz * ren.sin_wave_psi_tpu;
  st[1] = dx * ren.sin_wave_psi_tpu + dz * ren.cos_wave_psi_tpu;
}

// ---- aircraft queries --------------------------------------------------------------------
// p is the aircraft slot of veh and flt; en an engine (0..7) or part number.

inline int hl_engn_type(int p, int en) { return (en >= 0 && en < 8) ? veh[p].engn_type[en] : -1; }
inline int en_is_recip(int p, int en) {
  const int k = hl_engn_type(p, en);
  return (k == 0 || k == 1) ? 1 : 0;
}
inline int en_is_turbo(int p, int en) {
  const int k = hl_engn_type(p, en);
  return (k == 2 || k == 8) ? 1 : 0;
}
inline int en_is_elec(int p, int en) { return (hl_engn_type(p, en) == 3) ? 1 : 0; }
// Every kind that turns a propeller.
inline int en_is_prop(int p, int en) {
  return (en_is_recip(p, en) || en_is_turbo(p, en) || en_is_elec(p, en)) ? 1 : 0;
}
inline int en_is_jet(int p, int en) {
  const int k = hl_engn_type(p, en);
  return (k == 4 || k == 5) ? 1 : 0;
}
inline int en_is_roc(int p, int en) {
  const int k = hl_engn_type(p, en);
  return (k == 6 || k == 7) ? 1 : 0;
}

// The design has 24 attach points, though the array holds 25.
inline int wpn_can_exist(int p, int en) {
  return (en >= 0 && en <= 23 && veh[p].wpn[en].type != 0) ? 1 : 0;
}

// Whether aircraft p has engine or part en of the kind asked for:
// type_search 0 any engine, 1 a propeller engine, 2 a reciprocating engine,
// 3 a jet, 4 a rocket, 5 any thrust point, 6 a propeller engine (or kind 7)
// among the engines and any thrust point beyond them. Parts above 7 are
// present when the design has them. In the simulator a failed part counts as
// absent, and so does a propeller tilted to 90 degrees or more on a design
// that hides it then.
inline int have_this_part(int p, int en, int type_search) {
  if (en < 0 || en >= 73) return 0;
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const bool sim = (hl_program == PROGRAM_SIMULATOR);
  if (sim) {
    if (en <= 7 && f.fail_stat[59 + en] == 6) return 0;
    if (en >= 53 && en <= 60 && f.fail_stat[en + 6] == 6) return 0;
    if (en >= 8 && en <= 43 && f.fail_stat[123 + en] == 6) return 0;
  }
  if (en > 7) return v.part_eq[en];
  if (sim && v.hide_prop_at_90_vect && f.vert_disc_cant_vector[en] >= 90.0f) return 0;
  const bool engine = en < v.num_engines;
  switch (type_search) {
    case 0: return engine ? 1 : 0;
    case 1: return (engine && en_is_prop(p, en)) ? 1 : 0;
    case 2: return (engine && en_is_recip(p, en)) ? 1 : 0;
    case 3: return (engine && en_is_jet(p, en)) ? 1 : 0;
    case 4: return (engine && en_is_roc(p, en)) ? 1 : 0;
    case 5: return (en < v.num_thrustpoints) ? 1 : 0;
    case 6:
      if (!engine) return (en < v.num_thrustpoints) ? 1 : 0;
      return (en_is_prop(p, en) || v.engn_type[en] == 7) ? 1 : 0;
    default: return 0;
  }
}

// Where the leg of gear part en of aircraft p ends, without the deflection
// under load: longitudinally (Z) and vertically (Y), from the part's arm
// along the leg at its current angles, the leg shortened by what the strut
// is compressed while it is not yet fully out. Angles in degrees.
inline float gear_leg_nodef(const veh_struct& v, int en) {
  return v.gear_leglen[en] - (1.0f - v.gear_deploy[en]) * v.strut_comp[en];
}
inline float ret_gear_znodef(int p, int en) {
  if (en < 0 || en >= 73) return 0.0f;
  const veh_struct& v = veh[p];
  return v.Zarm[en] - (float)std::sin(v.gear_lonN[en] * HL_DEGTORAD) * gear_leg_nodef(v, en);
}
inline float ret_gear_ynodef(int p, int en) {
  if (en < 0 || en >= 73) return 0.0f;
  const veh_struct& v = veh[p];
  return v.Yarm[en] - (float)(std::cos(v.gear_latN[en] * HL_DEGTORAD) * std::cos(v.gear_lonN[en] * HL_DEGTORAD)) *
                          gear_leg_nodef(v, en);
}

// Where the base of element el (counted from the root, fractions allowed) of
// part en lies, in aircraft axes: axis 'X', 'Y' or any other letter for Z.
// Surfaces (parts above 7) from their arm along the actual sweep and
// dihedral; propeller blades (engines 0..7) along their swept elements,
// without the blade's arm.
inline float get_el_base_loc(int p, int en, float el, char axis) {
  if (en < 0 || en >= 73) return 0.0f;
  const veh_struct& v = veh[p];
  if (en > 7) {
    const flt_struct& f = flt[p];
    const float len = el * v.element_len[en];
    if (axis == 'X') return v.Xarm[en] + len * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en];
    if (axis == 'Y') return v.Yarm[en] + len * f.cos_act_sweep[en] * f.sin_act_dihed[en];
    return v.Zarm[en] + len * f.sin_act_sweep[en];
  }
  if (axis == 'Y') return 0.0f;
  // bladesweep holds ten elements a blade.
  const int n = intlim(intlim((int)el, 0, v.els[en] - 1), 0, 9);
  float sum = 0.0f;
  for (int i = 0; i <= n; i++) {
    const float sweep = v.bladesweep[en][i] * con.degtorad;
    const float part = fltlim(el - (float)i, 0.0f, 1.0f) * v.element_len[en];
    sum += part * ((axis == 'X') ? std::cos(sweep) : std::sin(sweep));
  }
  return sum;
}

// The stations of a body (or of a part's own drawn shape below part 44) and
// the points around each of its rings: a weapon has 12 rings of 18; parts
// below 44 twice their element count of 14; part 44 20 of 18, parts 45 to 60
// 12 of 18, parts 61 to 66 8 of 10; higher parts none.
inline int f_body_s_DIM(int p, int en, int is_wpn) {
  if (is_wpn) return 12;
  if (en < 0) return 0;
  if (en < 44) return 2 * veh[p].els[en];
  if (en == 44) return 20;
  if (en <= 60) return 12;
  if (en <= 66) return 8;
  return 0;
}
inline int f_body_r_DIM(int en, int is_wpn) {
  if (is_wpn) return 18;
  if (en < 0) return 0;
  if (en < 44) return 14;
  if (en <= 60) return 18;
  if (en <= 66) return 10;
  return 0;
}
