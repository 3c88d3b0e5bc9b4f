// The current geometry of an aircraft, set once a frame before the flight
// model's sub-steps: dihedral and sweep of every part, the cants of every
// propeller disc and its hub.
#pragma once

// Least form until control deflections, variable geometry and thrust
// vectoring are modelled: the design's sweep and dihedral, no deflection,
// the discs at their design cants, hubs at the engines' arms.
void update_def_angles(int p);
