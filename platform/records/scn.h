// Scenery effects that live in the region frame: contrails, fires and the
// ships' wakes.
#pragma once

struct scn_struct {
  signed char cont_inited[8][1000];  // contrail point in use
  float cont_xyz[8][1000][3];
  int fire_avail;      // a fire burns in the region
  int fire_on[10];     // fire f is lit
  float firexyz[10][3];
  // the wash trail behind each of the user's engines: a ring of elements
  int cont_index[8];  // slot the next element takes
  float cont_age[8][1000], cont_agemax[8][1000];     // s
  float cont_vxyz[8][1000][3];                       // own velocity, m/s
  float cont_sizeinc[8][1000], cont_size[8][1000];   // growth (m/s) and half-width (m)
  float cont_rot_rate[8][1000], cont_phirad[8][1000];  // spin (rad/s) and angle (rad)
  float cont_sinpsi[8][1000], cont_cospsi[8][1000];  // heading of the trail at start
  float cont_sinthe[8][1000], cont_costhe[8][1000];  // pitch of the trail at start
  float cont_xyz_vertex[8][1000][4][3];              // the square's corners
  // wakes, per vessel slot: 30 points of three strips (starboard, centre,
  // port) of x, z, drift x, drift z, half-width z and x, age
  float cp[6][30][3][7];
  int connect[6][30];        // the trail runs on from point e to e + 1
  int e_base[6];             // newest point
  float xlast[6], zlast[6];  // where the newest point was laid
  int vis_math_level;  // effects level, 5 the highest
  // squared distances (m²) within which moving and parked vehicles are listed
  float sqr_max_dis_moving, sqr_max_dis_parked;
  // the four hot-air balloons (world m) and the grid cell last found under each
  float balloon_x[4], balloon_y[4], balloon_z[4];
  int balloon_i[4], balloon_j[4];
  float vis_scale;  // scale of the visual wake and contrails, set at each load of the user's aircraft
};
