// The scenery reference: planet, region origin and extent.
#pragma once

struct env_struct {
  int planet;  // 0 Earth, 1 Mars: the index of every per-planet constant
  float lat_sou, lon_wes;  // south-west corner of the loaded region, degrees
  float lo_x, hi_x, lo_z, hi_z;  // region extent in the local frame, metres
  // the ships: 0 the carrier, 1 the frigate, 2 to 5 the others; positions in
  // the local frame (m), attitude (degrees) and its rates (degrees per second)
  float boat_x[6], boat_y[6], boat_z[6];
  float boat_psi[6], boat_the[6], boat_phi[6];
  float boat_vpsi[6], boat_vthe[6], boat_vphi[6];
  // what lies under the user's aircraft, found by the scenery passes
  int over_carr, over_frig, over_obs;
  float obj_y_top;  // height of the runway or object top it is over, m
  int surf_tex;     // surface code under it; 49 plain terrain
  int rwy_wrl_over;  // the runway under it, -999 none
  float roughness;  // roughness of the runway under it
  // the surface plane of the last ground-height query: a point and the
  // orientation (on terrain x and z are the negated slopes)
  float terrain_ctr[3], terrain_nrm[3];
  float tow_line_alph, tow_line_beta;  // deg, the tow line's angles at the glider
  float mag_var;  // magnetic variation at the user's aircraft, deg
  float tow_line[2][3], jet_line[2][3], jet_vel[3];  // rope and sling line ends (m), load velocity
};
