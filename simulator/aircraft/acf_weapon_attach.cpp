// A carried weapon placed on its station: it follows the control surface or
// gear leg it hangs on, takes its aircraft's attitude, velocity and rates,
// so that a released weapon starts from the motion it had on the aircraft.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_weapon.h"
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
#include "simulator/ui/set_struct.h"
#endif

namespace {

// The wing-type part a station hangs on, held to the arrays' range.
int station_part(int p, int w) {
  // A stored 0 means part 8; a stored 70 would give 78 and is held to 72, a stored -10 gives -2
  // and is held to 0.
  const int part = 8 + veh[p].wpn_att_prt[w];
  return (part < 0) ? 0 : (part > 72 ? 72 : part);
}

// Gear connections 12 to 17 are the legs of parts 67 to 72.
int gear_part(int con_kind) { return 67 + con_kind - 12; }

}  // namespace

// The pitch a station takes from what it hangs on, chosen by connection kind. The signs differ by
// kind: flap_def and stab_def are used as they are, the other surface deflections are negated.
// Kind 6 gives 0 here because it turns the station in wpn_att_psi instead.
float wpn_att_the(int p, int w) {
  const flt_struct& f = flt[p];
  const int c = veh[p].wpn_att_con[w];
  const int part = station_part(p, w);
  switch (c) {
    case 1: return f.flap_def[part];
    // One ratio serves the whole aircraft, so the part plays no role: a ratio of 0.25 gives -30
    // degrees.
    case 2: return -120.0f * f.slat_rat;
    case 3: return -f.ail1_def[part];
    case 4: return -f.ail2_def[part];
    case 5: return -f.elev_def[part];
    case 7: return -f.spo1_def[part];
    case 8: return -f.spo2_def[part];
    case 9: return -f.yawb_def[part];
    case 10: return -f.sbrk_rat * veh[p].sbrk_up;
    case 11: return f.stab_def;
    default: break;
  }
  if (c >= 12 && c <= 17) return f.gear_the[gear_part(c)];
  return 0.0f;
}

float wpn_att_psi(int p, int w) {
  const int c = veh[p].wpn_att_con[w];
  if (c == 6) return flt[p].rudd_def[station_part(p, w)];
  if (c >= 12 && c <= 17) return flt[p].gear_psi[gear_part(c)];
  return 0.0f;
}

float wpn_att_phi(int p, int w) {
  const int c = veh[p].wpn_att_con[w];
  if (c >= 12 && c <= 17) return flt[p].gear_phi[gear_part(c)];
  return 0.0f;
}

// Turns a forward and an up vector through the three attitudes, set 1 first and set 3 last, then
// reads one attitude back from them. Turns about different axes do not commute, so adding the
// angles would be wrong as soon as two sets are not about the same axis.
void get_euler_from_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2,
                           float the3, float* the, float phi1, float phi2, float phi3, float* phi) {
  float f[3] = {0.0f, 0.0f, -1.0f}, u[3] = {0.0f, 1.0f, 0.0f};
  const float d = con.degtorad;
  auto turn = [&](float ps, float th, float ph) {
    const float sps = std::sin(ps * d), cps = std::cos(ps * d);
    const float sth = std::sin(th * d), cth = std::cos(th * d);
    const float sph = std::sin(ph * d), cph = std::cos(ph * d);
    float n[3];
    any_to_wrl(f[0], f[1], f[2], &n[0], &n[1], &n[2], sps, cps, sth, cth, sph, cph);
    f[0] = n[0], f[1] = n[1], f[2] = n[2];
    any_to_wrl(u[0], u[1], u[2], &n[0], &n[1], &n[2], sps, cps, sth, cth, sph, cph);
    u[0] = n[0], u[1] = n[1], u[2] = n[2];
  };
  turn(psi1, the1, phi1);
  turn(psi2, the2, phi2);
  turn(psi3, the3, phi3);
  // Forward is -z, so a vector pointing to -x gives -90 degrees, which the loops bring to 270.
  float ps = std::atan2(f[0], -f[2]) * con.radtodeg;
  while (ps < 0.0f) ps += 360.0f;
  while (ps > 360.0f) ps -= 360.0f;
  const float th = std::atan2(f[1], std::sqrt(f[0] * f[0] + f[2] * f[2])) * con.radtodeg;
  // The roll is the lean of the up vector measured against the right and up axes of an unrolled
  // body at this heading and pitch.
  const float sps = std::sin(ps * d), cps = std::cos(ps * d);
  const float sth = std::sin(th * d), cth = std::cos(th * d);
  *psi = ps;
  *the = th;
  *phi = std::atan2(cps * u[0] + sps * u[2], cth * u[1] + sth * (cps * u[2] - sps * u[0])) * con.radtodeg;
}

// Rotates only, without the station's offset, and uses the slot's psi_acf, the_acf and phi_acf,
// which must be up to date before the call.
void att_to_veh(float x_att, float y_att, float z_att, float* x_veh, float* y_veh, float* z_veh, int p,
                int en) {
  const wpn_struct& w = veh[p].wpn[en];
  const float d = con.degtorad;
  any_to_wrl(x_att, y_att, z_att, x_veh, y_veh, z_veh, std::sin(w.psi_acf * d), std::cos(w.psi_acf * d),
             std::sin(w.the_acf * d), std::cos(w.the_acf * d), std::sin(w.phi_acf * d),
             std::cos(w.phi_acf * d));
}

void attach_weapon(int p, int w) {
  if (p < 0 || p >= ACF_COUNT || w < 0 || w > 23) return;
  veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  wpn_struct& W = v.wpn[w];

  // Starting again from the station's own angles on each call keeps the gun's aim below from
  // adding up.
  W.psi_con = v.psi_wpn_att[w];
  W.the_con = v.the_wpn_att[w];
  W.phi_con = v.phi_wpn_att[w];
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  if (W.type == 3 && set.gun_armed) {
    W.psi_con += mnw.YK_roll * W.gun_del_psi_deg_max;
    W.the_con += mnw.YK_ptch * W.gun_del_the_deg_max;
  }
#endif
  // The station's angles turn first, then the surface or leg it hangs on; the third set is zero
  // and changes nothing. att_to_veh below needs the result.
  get_euler_from_eulers(W.psi_con, wpn_att_psi(p, w), 0.0f, &W.psi_acf, W.the_con, wpn_att_the(p, w), 0.0f,
                        &W.the_acf, W.phi_con, wpn_att_phi(p, w), 0.0f, &W.phi_acf);

  float x, y, z;
  // Puts the weapon's attachment point on the station: with no rotation, a point 0.2 above the
  // weapon's origin and a station at y = -1 put that origin at -1.2.
  att_to_veh(-W.x_wpn_att, -W.y_wpn_att, -W.z_wpn_att, &x, &y, &z, p, w);
  x += v.x_wpn_att[w];
  y += v.y_wpn_att[w];
  z += v.z_wpn_att[w];
  float xw, yw, zw;
  veh_to_wrl(x, y, z, &xw, &yw, &zw, p);
  W.x = (float)(f.dob_x + xw);
  W.y = (float)(f.dob_y + yw);
  W.z = (float)(f.dob_z + zw);

  // Weapon to aircraft first, aircraft to world second; the quaternion below is made from these
  // angles.
  get_euler_from_eulers(W.psi_acf, f.psi, 0.0f, &W.psi_wrl, W.the_acf, f.the, 0.0f, &W.the_wrl, W.phi_acf, f.phi,
                        0.0f, &W.phi_wrl);
  W.vx = f.vx;
  W.vy = f.vy;
  W.vz = f.vz;
  W.Prad = f.Prad;
  W.Qrad = f.Qrad;
  W.Rrad = f.Rrad;
  init_quaternion(W.psi_wrl, W.the_wrl, W.phi_wrl, W.q);
  W.i = f.i;
  W.j = f.j;
}
