#include "simulator/aircraft/acf_angles.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"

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
  place_extended_gear(p);
}
