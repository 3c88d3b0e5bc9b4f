// The current geometry of an aircraft, set once a frame before the flight
// model's sub-steps: dihedral and sweep of every part, the cants of every
// propeller disc and its hub.
#pragma once

// The design's sweep and dihedral, the discs at their design cants and hubs
// at the engines' arms (variable geometry and thrust vectoring are not
// modelled yet); the throttle spool, the powered actuators (flaps, slats,
// speedbrakes, variable geometry and vectoring ratios) and the deflection
// of every control surface.
void update_def_angles(int p);
