// Mass and moments of inertia: the empty aircraft with ice, payload and
// JATO propellant, then the weapons, the fuel in each tank and the mass of
// a lost engine taken away, each a point mass about the centre of gravity.
#include "platform/hl_types.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"

void inc_mass_mi(float x, float y, float z, float m, const char* comment) {
  flt_struct& f = flt[0];
  const float g = con.g;
  f.m_total += m;
  f.Jxx_total += (y * y + z * z) * m;
  f.Jyy_total += (x * x + z * z) * m;
  f.Jzz_total += (x * x + y * y) * m;
  // The weight and inertia of the mass under the present load factors.
  f.N += g * m * (f.g_side * z - f.g_axil * x);
  f.L += g * m * (f.g_nrml * x - f.g_side * y);
  f.M += g * m * (f.g_nrml * z - f.g_axil * y);
  if (mnw.cyc_out) {
    cyc_txt("I am adding mass or the ");
    cyc_txt(comment);
    cyc_txt(", adding ");
    cyc_num(m, 10, 2);
    cyc_txt(" kg, and changing the moments to:\n   L=");
    cyc_num(f.L, 10, 2);
    cyc_txt(" N-m, pos right.\n   M=");
    cyc_num(f.M, 10, 2);
    cyc_txt(" N-m, pos up.\n   N=");
    cyc_num(f.N, 10, 2);
    cyc_txt(" N-m, pos right.\n");
  }
}

void mass_and_inertia() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  f.m_total = (1.0f + f.frame_ice) * v.m_empty + f.m_fixed + (v.jett_is_slung ? 0.0f : f.m_jettison) +
              f.jato_left * v.jato_thrust * v.jato_sfc / 3600.0f / con.g;
  f.Jxx_total = v.Jxx_unitmass * f.m_total;
  f.Jyy_total = v.Jyy_unitmass * f.m_total;
  f.Jzz_total = v.Jzz_unitmass * f.m_total;
  for (int w = 0; w < 24; w++) {
    if (v.wpn_name[w][0] == 0) continue;
    const wpn_struct& s = v.wpn[w];
    float m = s.added_mass;
    if (wpn_can_exist(0, w) && !(s.free_flyer && s.action_mode)) m += s.total_weapon_mass_now;
    inc_mass_mi(v.x_wpn_att[w] - s.x_wpn_att, v.y_wpn_att[w] - s.y_wpn_att, v.z_wpn_att[w] - s.z_wpn_att, m,
                "weapon");
  }
  for (int t = 0; t < v.num_tanks && t < 3; t++) inc_mass_mi(v.tank_X[t], v.tank_Y[t], v.tank_Z[t], f.m_fuel[t], "fuel");
  for (int en = 0; en < v.num_thrustpoints && en < 8; en++)
    if (f.fail_stat[59 + en] == 6) inc_mass_mi(v.Xarm[en], v.Yarm[en], v.Zarm[en], -v.engn_mass[en], "engine");
  // An empty or mis-entered design must not divide by zero below.
  if (!(f.m_total >= 1.0f)) f.m_total = 1.0f;
  if (!(f.Jxx_total >= 1.0f)) f.Jxx_total = 1.0f;
  if (!(f.Jyy_total >= 1.0f)) f.Jyy_total = 1.0f;
  if (!(f.Jzz_total >= 1.0f)) f.Jzz_total = 1.0f;
}
