// The region's ground as one flat, paved, dry plane, for the flight tests
// that need the wheels on something plain.
#pragma once

#include <cstring>

#include "platform/hl_grids.h"
#include "platform/hl_types.h"

// Every grid point at height h (m), `cell` metres apart, centred on the
// region's origin; land everywhere, no ships or obstacles under the
// aircraft, and every aircraft's cell reset to the corner.
inline void flat_ground_grid(float h, float cell) {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = cell * (float)(i - GRID_NI / 2);
      planexyz[i][j][1] = h;
      planexyz[i][j][2] = -cell * (float)(j - GRID_NJ / 2);
    }
  std::memset(landuse, 0, sizeof landuse);
  env.lo_x = -cell * (float)(GRID_NI / 2);
  env.hi_x = cell * (float)(GRID_NI - 1 - GRID_NI / 2);
  env.hi_z = cell * (float)(GRID_NJ / 2);
  env.lo_z = -cell * (float)(GRID_NJ - 1 - GRID_NJ / 2);
  env.over_obs = env.over_carr = env.over_frig = 0;
  env.roughness = 0.0f;
  env.surf_tex = 60;  // a paved surface: no texture bumps, no dust
  env.terrain_nrm[0] = env.terrain_nrm[2] = 0.0f;
  env.terrain_nrm[1] = 1.0f;
  for (int p = 0; p < ACF_COUNT; p++) flt[p].i = flt[p].j = 0;
}
