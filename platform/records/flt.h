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

  // masses (kg)
  float m_fuel[3], m_fixed, m_jettison;
  float jett_size;  // m, size of the jettisonable load (a slung load's box)
  // limits exceeded in this flight: load factor, Vne, Vfe, Vle
  int over_g, over_vne, over_vfe, over_vle;
  float vx, vy, vz;  // velocity in the local frame, m/s
  float q[4];        // attitude quaternion: scalar, then north, east, down

  // ---- flight model ----
  // force totals (N, aircraft axes: side x right, normal y up, axial z aft)
  // and moment totals about the centre of gravity (N m)
  float faxil_gear_acf, fside_gear_acf, fnrml_gear_acf;
  float faxil_prop_acf, fside_prop_acf, fnrml_prop_acf;
  float faxil_aero_acf, fside_aero_acf, fnrml_aero_acf;
  float L, M, N;
  float sin_alph, cos_alph, sin_beta, cos_beta;
  float force_XYZ[73][10][3];  // last path-axes force of each element: side, normal, axial
  float alpha, beta;           // deg
  float P, Q, R;               // body rates, deg/s
  float Prad, Qrad, Rrad;      // body rates, rad/s
  float Pdot, Qdot, Rdot;      // deg/s2
  float ax, ay, az;            // world-axis acceleration, m/s2
  float g_nrml, g_axil, g_side, g_total;
  float m_total, Jxx_total, Jyy_total, Jzz_total;
  int i, j;  // terrain cell under the aircraft, kept by the ground query
  // per part: lift and drag along the path, wheel torque, ground effect
  float nrml_force_path[73], axil_force_path[73], tire_trq[73];
  float CL_grndeffect[73], CD_grndeffect[73];
  // wheels
  float tire_omega[73], term_omega[73], tire_rotation[73], tire_skid_rat[73];
  float tire_vrt_frc_veh[73], tire_vrt_def_veh[73], tire_net_thrust[73], tire_net_power[73];
  float tire_drag_dis[73];
  float blown_flap_engage_rat, lift_fan_total_power, pre_rot_total_power;
  float lift_path_axis, side_path_axis, drag_path_axis;
  float C_m, C_n, cl_overall, cd_overall, l_o_d;
  float ENGN_gen_amp[8], ENGN_bat_amp[8], ENGN_bat_volt[8], ENGN_N1_[8];
  float jato_left;  // s
  int ai_app_mode;  // traffic: 0 free flight, 1 and 2 to the traffic airport, 3 tow plane
  float ENGN_OILQ[8];  // oil quantity, 0..1
  // air data and state the flight loop refreshes between sub-steps
  float V_msc, AV_msc, AV_sig_kts, Mach, Qstatic;
  float terrain_y_cg, y_agl_mtr;
  double dob_ele;
  int onground_all;
  float parkbrake, FC_ptch, FC_roll, FC_hdng, flap_rat;
  float frame_ice, disp_rat, cgz_ref_to_default;
  int rocket_mode;
  float rocket_timeout;
  float vert_disc_cant_cyclic[8], side_disc_cant_cyclic[8];  // deg
  float vx_air_on_acf, vy_air_on_acf, vz_air_on_acf;
  float POINT_XYZ[8][3];  // hub of each disc from the centre of gravity, aircraft axes, m  // air on the aircraft at the CG, aircraft axes
  // situation snapshots: what a snapshot carries beyond the fields above
  float v_ind_kts;  // indicated airspeed (kt), height above ground (m)
  int onground_any, is_dumping_water, stall_warning;
  float gear_handle;
  int nav_lite, bea_lite, str_lite, lan_lite, tax_lite;
  float flap_rqst, slat_rat, sbrk_rqst, sbrk_rat, vect_rat, swdi_rat, elev_trim;
  float ailn_trim, rudd_trim;  // aileron and rudder trim, control units
  float window_ice, inlet_ice, prop_ice, pitot_ice;
  float tire_steer[73];        // steering angle of each gear part, deg
  float cyclic_elev_disc_tilt[8], cyclic_ailn_disc_tilt[8];  // deg, each disc's tilt on its flapping hinges
  float com_ind_mag, vvi_ind_fpm;
  float TR_roll_ind_deg, TR_hdng_ind_deg, slip_ind_deg;
  float h_ind_ft, the_ind[2], phi_ind[2], psi_ind_mag[2], h_path;
  // engine controls and readings, per engine
  float CONT_thro_ref[8], CONT_prop_rsc[8], CONT_mixt[8];
  float ENGN_N2_[8], ENGN_MPR[8], ENGN_EPR[8], ENGN_TRQ_nm[8], ENGN_FF_kgs[8];
  float ENGN_ITT[8], ENGN_EGT[8];
  float POINT_pitch_deg_ref[8], POINT_tac_rad[8], POINT_DVinc[8];
  int ENGN_burning_fuel[8], ENGN_burner_on[8];
  // engines, propellers and rotors, per engine or disc
  float ENGN_tacrad[8], ENGN_omegadot[8], ENGN_power[8];  // shaft speed (rad/s), its rate, power (W)
  float ENGN_CHT[8], ENGN_OILT[8], ENGN_OILP[8], ENGN_oil_lube_rat[8], ENGN_crbice[8];
  float CONT_cowl[8];
  float POINT_thrust[8], POINT_drag_TRQ[8], POINT_driv_TRQ[8], POINT_omega_dot[8];  // N, N m, N m, rad/s2
  float POINT_pitch_deg_use[8], POINT_prop_eff[8], POINT_cone_rad[8];
  float RING_DVinc[8][10];  // lagged slipstream increase of each ring, m/s
  float cyclic_elev_command[8], cyclic_ailn_command[8];      // deg
  float cyclic_elev_blad_alph[8], cyclic_ailn_blad_alph[8];  // deg
  float Q_rotor_rad[8], R_rotor_rad[8];                      // disc tilting rates, rad/s
  float rotr_trim;
  float last_time_rcvd;
  int ip_from_int;  // address of the multiplayer peer that flies this aircraft; 0 none
  // controls
  // engine controls and state, per engine
  float CONT_thro_use[8], CONT_heat[8];
  int CONT_prop_mode[8];  // 0 feather, 1 normal, 2 beta, 3 reverse
  int CONT_ignition[8];   // 0 off to 3 both and start
  float ENGN_sigma[8], ENGN_burning_rat[8];
  // ---- the flight loop: position copies, air data, instruments, lights ----
  float dat_lat, dat_lon, dat_ele, dat_x, dat_y, dat_z;  // single-precision position copies
  float Vh_fpm, psi_mag_act;  // vertical speed, magnetic heading
  float v_path;               // flight-path angle, deg
  float vx_acf_axis, vy_acf_axis, vz_acf_axis;  // inertial velocity, aircraft axes
  float vacuum;  // vacuum supply, 0..1
  float gyro_force[2], gyro_spin[2], dg_drift[2];
  float jett_len;  // sling rope length, m
  float ENGN_burner_rat[8];
  int str_inflash;        // strobe lit this frame
  int lite_map;           // the landing or taxi light is on and powered
  float bea_alpha;        // beacon brightness, 0..1
  // pilot controls and the surface deflections they command, deg
  float l_brake_add, r_brake_add;
  float vect_rqst, swdi_rqst, slat_rqst;
  float ail1_def[73], ail2_def[73], spo1_def[73], spo2_def[73], yawb_def[73];
  float elev_def[73], rudd_def[73], flap_def[73];

  // ---- wing and blade elements ----
  // local air speed (m/s), angle of attack (deg) and flow turn (deg) of each
  // element; the last index is the blade station (0 for wing elements)
  float v_el[73][10][4], alpha_el[73][10][4], del_dir[73][10][4];
  float propwash_rat[73][10];  // depth in a propeller slipstream, 0..1
  float downwash_deg[73][10];  // downwash on the element, read one sub-step later
  // spanwise dynamic-pressure centroid of each part (0 root, 1 tip) and the
  // coefficient multiplier it gives, per blade station
  float Q_centroid_loc[73][4], Q_centroid_MULT[73][4];
  int stalled[73];             // the part's last subsonic lookup was past its stall
  float elem_inc_inc[73][10];  // incidence change of each element, deg
  float POINT_side_wash[8];  // swirl speed at each disc's edge, m/s
  // read and written by plug-ins; zero until the flight model sets them
  float nosewheel_speed, prop_ospeed_test_timeout;
  float oil_power_thrust_ratio[8];
  float lail1def, lail2def, rail1def, rail2def, ldruddef, rdruddef, lsplrdef, rsplrdef;  // deg
  float vs, ve;
  float groundspeed;  // m/s
  float ENGN_EGT_c[8], ENGN_ITT_c[8], ENGN_CHT_c[8];  // Celsius
  float POINT_rock_TRQ[8];
  int ENGN_running[8];
  float elev_trim_def[73], foil_swe[73], foil_dih[73], foil_inc[73];  // deg

  // ---- moving parts, set by the control actuation every frame ----
  // heading, pitch and roll of each gear leg from its attachment to its wheel, deg
  float gear_psi[73], gear_the[73], gear_phi[73];
  float vert_nace_cant_vector[8];  // vertical cant of each nacelle, vectoring included, deg
  float foil_swe_inc[73], foil_dih_inc[73];  // sweep and dihedral change from the design, deg
  float stab_def;  // incidence from stabiliser trim of the last wing part processed, deg

  // ---- systems and failures of the user's aircraft ----
  float fail_tm_v[167];     // each failure slot's value: minutes, knots or feet by its state
  int comp_fail_stat[8];    // bit j of word k: slot 32 k + j has failed
  float m_fuel_total;       // kg in the tanks the aircraft has
  int lo_rotor_warning;     // the rotor turns below its green arc
};
