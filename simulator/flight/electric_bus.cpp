// The electrical supply of the user's aircraft, which lights, gyros,
// actuators and the autopilot ask for.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/ui/set_struct.h"

float tot_volt_avail() {
  const flt_struct& f = flt[0];
  if (f.fail_stat[44] == 6) return 0.0f;
  const int n = intlim(veh[0].num_engines, 1, 8);
  float sum = 0.0f;
  for (int e = 0; e < n; e++) {
    if (set.battery) {
      sum += f.ENGN_bat_volt[e];
    } else if (set.generator[e]) {
      const int t = veh[0].engn_type[e];
      if (t == 2 || t == 4 || t == 5 || t == 8) sum += f.ENGN_N1_[e] / 15.0f;
    }
  }
  return fltlim(sum, 0.0f, 1.0f);
}

bool gauge_bus_live() { return set.avionics && tot_volt_avail() > 0.1f; }
