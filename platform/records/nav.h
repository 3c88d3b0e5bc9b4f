// Radios, autopilot modes and settings.
#pragma once

struct nav_struct {
  int mode_thro, mode_hdng, mode_alt_, mode_hnav, mode_vnav, loc_is_back;
  float asi_hold_kts_mac, hdg_hold_mag, vvi_hold_fpm, alt_hold_ft_dial, alt_hold_ft_use,
      syn_hold_deg;
  int Nfreq[6], NfreqSTDBY[6], Cfreq[6], CfreqSTDBY[6];
  float OBS_mag[6];
  int transponder;
  int gps_type, gps_use_index, gps_apt_index, gps_vor_index, gps_ndb_index, gps_fix_index;
  float baro_setting_HG;
  int km_is_mach;
  // the autopilot's attitude and heading sources are vacuum instruments (0)
  // or electric ones (1), from the aircraft's panel
  int otto_ah_vac_ele, otto_dg_vac_ele;
  // The receivers, one entry each: 0 NAV 1, 1 NAV 2, 2 ADF 1, 3 ADF 2,
  // 4 GPS, 5 the stand-alone DME. Positions are in the region frame (m),
  // angles in degrees; snapshots carry entries 0 and 1.
  int has_dme[6], ovr_OM, ovr_MM, ovr_IM;
  float radalt_bug_ft;
  int mode_fdir;
  float fd_ptch, fd_roll;
  float dme_dist_nm[6], hdef_dot[6], vdef_dot[6];  // nm 0..999; dots -2.5..2.5, + course right, + above path
  int ntf[6];   // 0 no signal, 1 TO, 2 FROM
  int type[6];  // 0 none, 2 NDB, 3 VOR, 4 localiser with glide slope, 5 localiser, 12 DME alone
  char nav_id[6][500];
  float X_nav[6], Y_nav[6], Z_nav[6];  // the VOR, localiser or NDB
  float X_gs[6], Y_gs[6], Z_gs[6], h_gs[6];  // the glide-slope antenna and its elevation (m)
  float X_dme[6], Y_dme[6], Z_dme[6];
  float course_true[6];  // in the region frame: true course plus the station's meridian convergence
  float slope[6];        // glide-path angle
  float dme_offset[6];   // nm subtracted from the slant range
  float rel_bearing[6];  // -180..180 from the nose; the ADFs' bent by bank and pitch
  float dme_sped[6];     // kt, 0..999
  float dme_time[6];     // min, 0..999
  int HSIsel;            // receiver on the HSI: 0 NAV 1, 1 NAV 2, 2 GPS
  float gps_crnt_course_true;  // from the aircraft to the GPS destination
  int marker_aud, audio_sel;
  // the displays' and autopilot's settings a flight start resets
  int hdg_roll_mode, DME_01, DME_mode, EFIS_1_sel, EFIS_2_sel, RMI_L_adf, RMI_R_adf;
  int power[6];
  float auto_test_timeout, auto_disc_timeout;
  int arg_mode, map_mode, map_mode_is_HSI, map_range_sel;
  int EFIS_wxr, EFIS_tcas, EFIS_apt, EFIS_fix, EFIS_vor, EFIS_ndb;
  int marker_audio_working, gear_audio_working;
  // the marker lamps lit this pass, and the ECAM page shown (4 failures)
  int OM_lit, MM_lit, IM_lit;
  int mode_ecam;
  // the FMS plan: 100 entries
  int fms_type[100];
  char fms_idstr[100][150];
  char fms_altstr[100][6];
  float fms_lat[100], fms_lon[100];
  int fms_disp_index;
  int fms_index[100];  // database index of each entry's airport, navaid or fix
  int fms_next_index;  // the entry flown to
  // read and written by plug-ins; zero until the radios and displays set them
  float ah_adjust;             // artificial-horizon symbol offset
  float card_psi_mag[6];       // card rotation of each radio's indicator, deg
  int RMIsel;                  // source of the selectable RMI: 0 NAV 1, 1 NAV 2, 2 GPS
};

// Failures.
struct rel_struct {
  float real_MTBF_hours;
  float hyd_rat;
  int fail_key_hit;  // the failure key was pressed: fail what is set to fail on it
  int RAT_on;
};
