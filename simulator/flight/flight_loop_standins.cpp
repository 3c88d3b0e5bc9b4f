// Least forms of the flight loop's other stages until they are built:
// traffic aircraft do not move; the autopilot passes the yoke and trim
// through; weapons do nothing.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"

void update_with_AI(int) {}
void integ_weapons(int) {}

void update_autopilot(int p) {
  flt_struct& f = flt[p];
  f.FC_ptch = fltlim(mnw.YK_ptch + f.elev_trim, -1.0f, 1.0f);
  f.FC_roll = fltlim(mnw.YK_roll, -1.0f, 1.0f);
  f.FC_hdng = fltlim(mnw.YK_hdng, -1.0f, 1.0f);
}
