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
  // squared distances (m²) within which moving and parked vehicles are listed
  float sqr_max_dis_moving, sqr_max_dis_parked;
  // the four hot-air balloons (world m) and the grid cell last found under each
  float balloon_x[4], balloon_y[4], balloon_z[4];
  int balloon_i[4], balloon_j[4];
  float vis_scale;  // scale of the visual wake and contrails, set at each load of the user's aircraft
};
