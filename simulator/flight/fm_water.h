// Water under the user's aircraft: the travelling wave of the sea, one
// panel of a body in the water, the water branch of the contact phase with
// its water rudder, spray sound and anchoring, and the scoop and dump of a
// water bomber.
#pragma once

// The water surface height at the world point (x, z) over still water at
// height y: a sine wave travelling with the sea state in atm.
float wave_h(float x, float y, float z);

// The panel (station s, point r around) of body part en whose centre is at
// (x_acf, y_acf, z_acf), aircraft axes from the centre of gravity: 1 and its
// buoyancy, damping, planing lift, drag and side force added to the gear
// totals when the point is at or below the water surface, else 0.
int handle_float_point(int en, int s, int r, float x_acf, float y_acf, float z_acf);

// 1 when a corner of scenery cell (i, j) is water; the cell is kept on the
// grid.
int cell_is_wet(int i, int j);

// The contact phase over water: every body's bottom panels, then the water
// rudder, the water sound and the anchor while afloat. Sets the on-ground
// flags when a panel is wet.
void water_contact();

// A water bomber scoops while its scoop is down on water and dumps its load.
void water_scoop_and_dump();

// The water sound's last start and the anchor back to zero.
void water_reset();
