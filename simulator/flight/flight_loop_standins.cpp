// Least forms of the flight loop's other stages until they are built: the
// world step's aircraft systems keep the hydraulics and vacuum up, failures,
// limits and crashes do nothing;
// traffic aircraft do not move; weapons and cockpit audio do nothing.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"

void SYSTEMS_icing() {}
// Until the aircraft systems are built, the hydraulics and the vacuum always
// deliver: the controls have full authority and the vacuum gyros spin.
void SYSTEMS_fuel_engines_hydraulics_cabin() {
  rel.hyd_rat = 1.0f;
  flt[0].vacuum = 1.0f;
}
void FAILURE_timers_and_draws() {}
void SYSTEMS_annunciators() {}
void FAILURE_limits() {}
void FAILURE_crash() {}
void update_with_AI(int) {}
void integ_weapons(int) {}
void update_cockpit_audio() {}

// Until the aircraft systems land: the autopilot flies with its servos on
// and any mode selected.
int otto_running() {
  return nav.mode_fdir == 2 && (nav.mode_thro != 9 || nav.mode_hdng != 9 || nav.mode_alt_ != 9 ||
                                nav.mode_hnav != 9 || nav.mode_vnav != 9)
             ? 1
             : 0;
}
