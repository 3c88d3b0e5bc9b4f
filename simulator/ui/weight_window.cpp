// The weight, balance and weapons window, and the endurance of the fuel on
// board that it and the flight plan show.
#include "platform/hl_types.h"
#include "simulator/ui/windows.h"

float util_hours_fuel() {
  // A typical cruise flow: rockets at full flow, jets at a quarter of it
  // (0.35 x 0.75), propellers at 65 %; electric engines burn no fuel.
  float flow = 0.0f;
  for (int en = 0; en < veh[0].num_engines && en < 8; en++) {
    const int type = veh[0].engn_type[en];
    const float sfc = veh[0].SFC[en];
    if (type == 6 || type == 7) {
      flow += sfc * veh[0].rock_max_opt * 3600.0f;
    } else if (type == 4 || type == 5) {
      const float full = veh[0].burner_inc > 1.0f ? sfc * veh[0].thrust_max * 3.0f : sfc * veh[0].thrust_max;
      flow += full * 0.35f * 0.75f * 3600.0f;
    } else if (type == 0 || type == 1 || type == 2 || type == 8) {
      flow += sfc * veh[0].power_max * 0.65f * 3600.0f;
    }
  }
  if (flow < 0.001f) return 999.9f;
  return (flt[0].m_fuel[0] + flt[0].m_fuel[1] + flt[0].m_fuel[2]) / flow;
}
