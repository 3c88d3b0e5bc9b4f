// The synthetic view inset of the panel (191, 435, 589).
#pragma once

// The weapon station the guide (435) looks from: the last station carrying
// a type 14 or 21 weapon, a released one still flying (action 1) before
// any other; -1 for none.
int hits_station();

// The terrain cells of rows i1..i2 by columns j1..j2 of the region grids,
// pass 0 the land cells and pass 1 the water cells (a cell is water when
// any of its corners has land use 14 or 15; a corner beyond the grids is
// land): each run of like cells along a column as one triangle strip, the
// texture repeated once per grid row. The window must lie within the grids.
void hits_terrain_pass(int pass, int i1, int j1, int i2, int j2);
