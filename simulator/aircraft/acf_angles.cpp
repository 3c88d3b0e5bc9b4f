#include "simulator/aircraft/acf_angles.h"

#include <cmath>

#include "platform/hl_types.h"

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
}
