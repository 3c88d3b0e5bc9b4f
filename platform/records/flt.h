// The flight state of each aircraft.
#pragma once

struct flt_struct {
  int update_type;  // 0 full flight model, 1 program-flown traffic, 2 network peer
  int smoking;
  double dob_x, dob_y, dob_z;
  double dob_lat, dob_lon;  // position, degrees
  float the, psi, phi;
  signed char fail_stat[167];  // 6 = failed
  float vert_disc_cant_vector[8];
  float sin_act_sweep[73], cos_act_sweep[73], sin_act_dihed[73], cos_act_dihed[73];
  float sin_psi, cos_psi, sin_the, cos_the, sin_phi, cos_phi;
  float vx, vy, vz;  // velocity in the local frame, m/s
  float q[4];        // attitude quaternion: scalar, then north, east, down

  // masses (kg)
  float m_fuel[3], m_fixed, m_jettison;
  // limits exceeded in this flight: load factor, Vne, Vfe, Vle
  int over_g, over_vne, over_vfe, over_vle;
  double dob_ele;
  int i, j;  // grid cell under the aircraft
  float last_time_rcvd;
  float cgz_ref_to_default;
  // controls
  float gear_handle, parkbrake, flap_rqst, sbrk_rqst;
  int lan_lite;
  // engine controls and state, per engine
  float CONT_thro_ref[8], CONT_thro_use[8], CONT_prop_rsc[8], CONT_mixt[8], CONT_heat[8];
  int CONT_prop_mode[8];  // 0 feather, 1 normal, 2 beta, 3 reverse
  int CONT_ignition[8];   // 0 off to 3 both and start
  float POINT_pitch_deg_ref[8];
  float ENGN_sigma[8], ENGN_burning_rat[8];
  int ENGN_burner_on[8];
};
