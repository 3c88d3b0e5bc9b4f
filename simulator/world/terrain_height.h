// The ground-height query under any horizontal position of the loaded
// region: the terrain mesh, or with the full check the deck, object top or
// network plane under the user's aircraft.
#pragma once

// The surface height (local frame, m) under (x, z); see the notes at the
// definition. i and j carry the caller's remembered cell (0, 0: none) and
// return the cell used; vx, vy, vz the surface point's velocity.
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j,
                   int fullcheck);
