// The terrain window around a point: quadrants, reach, clamping to the grid
// and the metre box, on the Earth's grid of 451 x 401 vertices.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/panel/glass/hud_view_dims.h"

namespace {

// Each row is one call of HUD_view_dims, and all eight outputs are compared, so the cell window
// and the metre box have to agree on the direction looked at.
TEST(TerrainWindow, WindowAndBox) {
  struct row {
    const char* name;
    int ir, jr, xr, zr;
    float psi, dis, width;
    int i1, j1, i2, j2;
    float x1, z1, x2, z2;
  };
  // Over 111,000 m a reach of 18,520 m is 77 cells east-west (75.08 + 2)
  // and 68 north-south (66.74 + 2).
  constexpr float R = 18520.0f, W = 111000.0f;
  // The window keeps two cells behind the point and the full reach ahead and to both sides:
  // looking north from vertex 200, 200 it runs from 200 - 77 = 123 to 277 east-west and from 200 -
  // 2 = 198 to 268 north-south. The box has no such margin. Only the cells are held to 0..450 and
  // 0..400; the box keeps its 1.0e6 m.
  const row rows[] = {
      {"corner", 0, 0, 0, 0, 0.0f, R, W, 0, 0, 77, 68, -R, -R, R, 0},
      {"north", 200, 200, 1000, -2000, 10.0f, R, W, 123, 198, 277, 268, 1000 - R, -2000 - R, 1000 + R, -2000},
      {"east at 45", 200, 200, 1000, -2000, 45.0f, R, W, 198, 132, 277, 268, 1000, -2000 - R, 1000 + R, -2000 + R},
      {"north at 315", 200, 200, 1000, -2000, 315.0f, R, W, 123, 198, 277, 268, 1000 - R, -2000 - R, 1000 + R,
       -2000},
      {"north at 360", 200, 200, 1000, -2000, 360.0f, R, W, 123, 198, 277, 268, 1000 - R, -2000 - R, 1000 + R,
       -2000},
      {"south at 500", 200, 200, 1000, -2000, 500.0f, R, W, 123, 132, 277, 202, 1000 - R, -2000, 1000 + R,
       -2000 + R},
      {"west at -90", 200, 200, 1000, -2000, -90.0f, R, W, 123, 132, 202, 268, 1000 - R, -2000 - R, 1000,
       -2000 + R},
      {"no number looks north", 200, 200, 1000, -2000, NAN, R, W, 123, 198, 277, 268, 1000 - R, -2000 - R,
       1000 + R, -2000},
      {"no reach", 200, 200, 1000, -2000, 0.0f, 0.0f, W, 198, 198, 202, 202, 1000, -2000, 1000, -2000},
      {"past the region", 200, 200, 0, 0, 90.0f, 1.0e6f, W, 198, 0, 450, 400, 0, -1.0e6f, 1.0e6f, 1.0e6f},
      {"no width", 200, 200, 1000, -2000, 0.0f, R, 0.0f, 200, 200, 200, 200, 1000, -2000, 1000, -2000},
  };
  env.planet = 0;
  for (const row& r : rows) {
    // Only the east-west width varies; at zero the expected window shrinks to the vertex itself,
    // without even the two-cell margin.
    env.lo_x = -0.5f * r.width;
    env.hi_x = 0.5f * r.width;
    env.lo_z = -0.5f * W;
    env.hi_z = 0.5f * W;
    // Start values that no row expects, so an output left unwritten fails; NAN equals nothing,
    // itself included.
    int i1 = -7, j1 = -7, i2 = -7, j2 = -7;
    float x1 = NAN, z1 = NAN, x2 = NAN, z2 = NAN;
    HUD_view_dims(r.ir, r.jr, r.xr, r.zr, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, r.psi, r.dis);
    EXPECT_EQ(i1, r.i1) << r.name;
    EXPECT_EQ(j1, r.j1) << r.name;
    EXPECT_EQ(i2, r.i2) << r.name;
    EXPECT_EQ(j2, r.j2) << r.name;
    EXPECT_EQ(x1, r.x1) << r.name;
    EXPECT_EQ(z1, r.z1) << r.name;
    EXPECT_EQ(x2, r.x2) << r.name;
    EXPECT_EQ(z2, r.z2) << r.name;
  }
}

}  // namespace
