// A flat region grid for the synthetic views' tests: a vertex tells its node.
#pragma once

#include "platform/hl_grids.h"

namespace panel_fixture {

// Square cells `cell` metres wide: node (i, j) at x = cell i, z = -cell j,
// height 0, its normal straight up, its land use 0 (land).
inline void flat_region(float cell) {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = cell * (float)i;
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = -cell * (float)j;
      planenrml[i][j][0] = planenrml[i][j][2] = 0.0f;
      planenrml[i][j][1] = 1.0f;
      landuse[i][j] = 0;
    }
}

}  // namespace panel_fixture
