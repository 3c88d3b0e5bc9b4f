// Least forms of the flight loop's other stages until they are built:
// weapons do nothing.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"

void integ_weapons(int) {}
