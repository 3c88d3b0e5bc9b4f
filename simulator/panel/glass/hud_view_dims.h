// The part of the loaded terrain grid, and the box of the local world,
// around a point and ahead of it along a heading: what the synthetic views
// (the approach boxes, the terrain inset) draw and test.
#pragma once

// From grid cell (ir, jr), local point (xr, zr) in whole metres, heading psi
// (degrees, any value) and reach dis (metres): the index window i1..i2 by
// j1..j2, the full reach ahead and to the sides and 2 cells behind, clamped
// to the grid; and the metre box x1..x2 by z1..z2, dis ahead and to the
// sides and nothing behind, not clamped. The heading counts by quadrant.
// A region of no width or height gives an empty window (i1 = i2, j1 = j2)
// and the point as its box. All eight outputs are always written.
void HUD_view_dims(int ir, int jr, int xr, int zr, int* i1, int* j1, int* i2, int* j2, float* x1, float* z1,
                   float* x2, float* z2, float psi, float dis);
