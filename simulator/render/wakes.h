// The foam trails that vessels leave on the water.
#pragma once

// Keeps and draws the wake of vessel slot s (0 the carrier, 1 the frigate,
// 2 the user's aircraft on the water) now at (x, z) on water of height y,
// moving at v m/s (above 0) on heading psi degrees: lays a point each
// segment, lets the trail drift and age (in the frame's first render only),
// and draws it as three strips while the vessel is in view.
void plot_wake(int s, float x, float y, float z, float v, float psi);
