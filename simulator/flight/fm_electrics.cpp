// Generators and batteries: the generators carry the electrical demand as
// far as they can and charge the batteries.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/ui/set_struct.h"

float gen_avail(int en) {
  const flt_struct& f = flt[0];
  const int t = veh[0].engn_type[en];
  // Output reaches full at 20 percent N1 (0.05 * 20 = 1). The switch and failure tests come last
  // so that they also zero types 6 and 7.
  float a = fltlim(0.05f * f.ENGN_N1_[en], 0.0f, 1.0f);
  if (t == 6 || t == 7) a = 1.0f;
  if (set.generator[en] == 0) a = 0.0f;
  if (f.fail_stat[115 + en] == 6) a = 0.0f;
  return a;
}

void electrical_balance() {
  flt_struct& f = flt[0];
  const int n = veh[0].num_engines < 8 ? veh[0].num_engines : 8;
  if (n <= 0) f.ENGN_bat_volt[0] = 1.0f;
  float needed = 0.0f, avail = 0.0f;
  for (int en = 0; en < n; en++) {
    // ENGN_bat_amp holds only the negative loads here, so init_engine_specs must run first. Two
    // engines at -0.1 with full batteries need 0.2 of 2.0 available: rat is 0.1 and both batteries
    // return to zero current.
    needed += -f.ENGN_bat_amp[en] + 4.0f * (1.0f - f.ENGN_bat_volt[en]);
    avail += gen_avail(en);
  }
  const float rat = fltlim(needed / (avail > 0.01f ? avail : 0.01f), 0.0f, 1.0f);
  const float dt = mnw.prd_FM;
  for (int en = 0; en < n; en++) {
    f.ENGN_gen_amp[en] = gen_avail(en) * rat;
    f.ENGN_bat_amp[en] += avail * rat / (float)n;
    f.ENGN_bat_volt[en] = fltlim(f.ENGN_bat_volt[en] + f.ENGN_bat_amp[en] * dt / 180.0f, 0.0f, 1.0f);
  }
}
