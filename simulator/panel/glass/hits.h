// The synthetic view inset of the panel (191, 435, 589).
#pragma once

#include <vector>

// The weapon station the guide (435) looks from: the last station carrying
// a type 14 or 21 weapon, a released one still flying (action 1) before
// any other; -1 for none.
int hits_station();

// Whether grid cell (i, j) is water: any of its corners has land use 14 or
// 15; a corner beyond the grids counts as land.
bool hits_water_cell(int i, int j);
// One triangle strip of terrain: the vertex pairs of rows first..last of
// column j (row i's pair: nodes (i, j) and (i, j + 1)).
struct hits_strip {
  int j, first, last;
};
// The strips of a pass (0 land, 1 water) over rows i1..i2 by columns
// j1..j2 - 1, column by column, into `out`: each run of the pass's cells
// along a column is one strip, closed by the pair of the first cell after
// it, or ended at row i2.
void hits_terrain_strips(int pass, int i1, int j1, int i2, int j2, std::vector<hits_strip>& out);
// The terrain cells of rows i1..i2 by columns j1..j2 of the region grids,
// pass 0 the land cells and pass 1 the water cells: each run of like cells
// along a column as one triangle strip, the texture repeated once per grid
// row. The window must lie within the grids.
void hits_terrain_pass(int pass, int i1, int j1, int i2, int j2);
// The sky band round the camera's lateral axis, from x = -2 b1 to 2 b1,
// through a ring of points b1 and b2 out in y and z, open only behind the
// camera: drawn first with the depth test passing always, it paints the
// whole picture in the current colour whatever the attitude.
void hits_sky_band(float b1, float b2);
