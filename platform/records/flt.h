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
  // situation snapshots: what a snapshot carries beyond the fields above
  double dob_ele;             // elevation above sea level, m
  float P, Q, R;              // roll, pitch and yaw rates, deg/s
  float Prad, Qrad, Rrad;     // the same in rad/s
  float V_msc;                // speed, m/s
  float v_ind_kts, y_agl_mtr;  // indicated airspeed (kt), height above ground (m)
  int onground_any, onground_all, is_dumping_water, stall_warning;
  float gear_handle;
  int nav_lite, bea_lite, str_lite, lan_lite, tax_lite;
  float FC_ptch, FC_roll, FC_hdng;  // pitch, roll and yaw controls, -1 to 1
  float flap_rqst, flap_rat, slat_rat, sbrk_rqst, sbrk_rat, vect_rat, swdi_rat, elev_trim;
  float frame_ice, window_ice, inlet_ice, prop_ice, pitot_ice;
  float tire_vrt_def_veh[73];  // tyre deflection of each gear part, m
  float tire_steer[73];        // steering angle of each gear part, deg
  float cyclic_elev_disc_tilt[2], cyclic_ailn_disc_tilt[2];  // deg
  float com_ind_mag, Mach, vvi_ind_fpm, alpha, g_nrml;
  float TR_roll_ind_deg, TR_hdng_ind_deg, slip_ind_deg;
  float h_ind_ft, the_ind[2], phi_ind[2], psi_ind_mag[2], h_path;
  // engine controls and readings, per engine
  float CONT_thro_ref[8], CONT_prop_rsc[8], CONT_mixt[8];
  float ENGN_N1_[8], ENGN_N2_[8], ENGN_MPR[8], ENGN_EPR[8], ENGN_TRQ_nm[8], ENGN_FF_kgs[8];
  float ENGN_ITT[8], ENGN_EGT[8];
  float POINT_pitch_deg_ref[8], POINT_tac_rad[8], POINT_DVinc[8];
  int ENGN_burning_fuel[8], ENGN_burner_on[8];
};
