// Scenery effects that live in the region frame: contrails, fires and the
// ships' wakes.
#pragma once

struct scn_struct {
  signed char cont_inited[8][1000];  // contrail point in use
  float cont_xyz[8][1000][3];
  int fire_avail;      // a fire burns in the region
  int fire_on[10];     // fire f is lit
  float firexyz[10][3];
  float cp[6][30][3][7];     // ship wake vertices: values 0 and 1 are x and z
  float xlast[6], zlast[6];  // last wake position per ship
  int vis_math_level;  // effects level, 5 the highest
};
