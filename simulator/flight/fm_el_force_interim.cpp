// Temporary element force until the airfoil tables are read: a thin section
// of lift slope 0.1 per degree that stalls at 12 degrees, with a small
// profile drag. It is replaced by the airfoil coefficient lookup.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_airfoil.h"

float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt, int en, int el,
                 int bld) {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float a = f.alpha_el[en][el][bld];
  const float m = std::fabs(a);
  float cl = m <= 12.0f ? 0.1f * m : std::fmax(1.2f - 0.03f * (m - 12.0f), 0.6f);
  if (a < 0.0f) cl = -cl;
  cl += modcl;
  const float cd = 0.008f + 0.006f * cl * cl + (m > 12.0f ? 0.02f * (m - 12.0f) : 0.0f) + modcd;
  const float cm = modcm;
  const float d = f.del_dir[en][el][bld] * con.degtorad;
  const float new_cl = cl * std::cos(d) + cd * std::sin(d);
  const float new_cd = cd * std::cos(d) - cl * std::sin(d);
  const float q = v.s[en][el] * f.v_el[en][el][bld] * f.v_el[en][el][bld] * con.lcl_r_met * 0.5f;
  *lift = new_cl * q;
  *drag = new_cd * q;
  *momt = cm * q * v.mac[en][el];
  return cl;
}
