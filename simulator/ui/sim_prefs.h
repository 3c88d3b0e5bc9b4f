// The simulator's preference fields that another program reads as well.
#pragma once

// The front of the simulator's main preference file: the aircraft, the
// airport, time, views, data output, joysticks, network, weather and the
// planet's sea-level constants. The briefing tool reads just this part.
void PRF_sim_shared_head(int isprf, int opr);
