// Least forms of the flight loop's other stages until they are built:
// traffic aircraft do not move; weapons do nothing.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"

void update_with_AI(int) {}
void integ_weapons(int) {}
