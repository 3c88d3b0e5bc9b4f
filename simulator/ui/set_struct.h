// The simulator's settings record: user options and cockpit switch state.
#pragma once

struct set_struct {
  int datW_tab, joyW_tab, mapW_tab, wxrW_tab, wgtW_tab, relW_tab;  // open tabs of the settings windows
  int insW_tab;                                // the instructor window's tab, not kept in the preferences
  int start_ramp;
  float cus_lat, cus_lon;  // chosen planet-region position
  int numacf;              // number of aircraft
  int auto_coord_helos;

  // option flags kept in the preferences
  int text_out, warn_frame, warn_oV, warn_oG, warn_oVfe, warn_oVle, warn_bb, drawtexlites,
      draw_g_load, drawtlines, drawfires, drawboats, drawobjects, drawvectors, drawcars,
      start_running, reset_on_crash, warn_text, draw_apt_acf;

  // special-start aircraft
  char acf_path_shuttle[500], acf_path_tow[500], acf_path_ref_airforce[500],
      acf_path_ref_navy[500], acf_path_carry[500];
  float ref_v_ktas, ref_alt_ft, ref_psi_true, car_v_ktas, car_alt_ft, car_psi_true;

  // cockpit switches
  int battery, avionics, fuel_tank_sel;

  // what the aircraft's panel carries, found when the design is read:
  // switches present, and the mean panel x of each kind of handle
  int auto_fea_EQ, battery_EQ, avionics_EQ, generator_EQ, inverter_EQ, fuelpump_EQ;
  float thro_x_ctr, prop_x_ctr, mixt_x_ctr, heat_x_ctr, cowl_x_ctr;

  // flight-model switches
  int cat_waiting, cat_inprog, jato_on, puffers_on, generator[8];
  int car_inprog, tow_inprog, pre_rotating, chute_on;
  float chute_deploy_rat;

  // the default aircraft: its path below the program folder and its file name
  char def_pln_path[500], def_pln_file[500];

  // the warning annunciators of a snapshot
  int BB_pullup, ann_code[18];
  // the flight loop's switches and the ground-proximity callouts raised
  int inverter;
  int tow_waiting, win_waiting;
  float winxyz[3];  // ground winch, world m
  int BB_sinkrate, BB_gear;
  // the default airport
  char def_apt_idst[500];
  float cus_alt, cus_v;  // custom start height (m) and speed (m/s)
  // engines and systems of the user's aircraft
  float start_time[8];  // the starter runs until this total time
  int fuel_pump[8], fadec_on[8];
  int clutch_trq_engag;
  float clutch_rat[8];  // how far each clutch is engaged, 0..1
  int pre_rotate_level, idle_speed[8];
  int ice_pitot_heat, ice_auto_ignite, ice_prop_heat, ice_window_heat;
  int win_inprog;  // carrier drop, tow, winch in progress
  int p_targ;                              // the weapons' target aircraft
  int tran_mode;                           // transponder mode, 0 to 4
  int tran_ID;                             // the transponder is identing
  float tran_wink_time_left;               // seconds of ident left
  float tran_alpha;                        // the reply light's brightness, 0..1
  // the gear and contact phase: the chute's pull direction (world axes), the
  // automatic-brake level 0..5, the arresting wire and its deceleration
  // (m/s2), the catapult stroke's start time (s), the water scoop lowered
  float chute_vector_wrl[3];
  int auto_brake_lvl;
  int wired;
  float trap_accel;
  float cat_start_time;
  int water_scoop;
  // what a flight start sets: the glider's tow and winch, the engines'
  // switches and the cockpit's systems
  float cus_psi;  // custom start heading, degrees true
  float win_len;  // winch cable, m
  int igniter[8];
  int ecam_warning, feather_mode, art_stab_on, arrest_gear, prop_sync_on;
  int ice_all, ice_inert_sep, ice_inlet_heat, ice_surf_heat, ice_surf_boot;
  int fuel_tank_xfr, dumping_fuel, bleed_air_on, ah_bar, HSI_is_arc, HUD_on, yaw_damper_on;
  float cabin_vvi_set_fpm, cabin_vvi_act_fpm, cabin_alt_set_ft, cabin_alt_act_ft;
  int gun_armed, roc_armed, mis_armed, bom_armed;
  int master_warning_working, master_caution_working, master_accept__working;
  // the annunciator panel and pressurisation: lamp test, master lights lit
  // until these total times, the cabin's ceiling and its test (s, ft)
  float annunciator_test_timeout;
  float master_caution_timeout, master_warning_timeout, master_accept__timeout;
  float max_allowable_alt_ft, press_test_timeout;
  // an ammeter reads volts until this total time for each engine's gauge
  // (its button held, then two periods more) (s)
  float amm_is_volt_timeout[8];
  // the total-energy variometer's tone: 0 off, 1 on
  int tot_ener_audio;
  // read and written by plug-ins; zero until their owners set them
  float warning_suppress_timeout;
  int fire_mode, fire_rate;
  int draw_planes_on_ground;
  // the weather server real weather is fetched from, "host" or "host:port";
  // empty: none, the report file on disk is read
  char lwf_server[500];
  // the aircraft a click on the map places (0 the user's: a new flight)
  int cus_acf_to_place;
};

extern set_struct set;
