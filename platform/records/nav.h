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
  // the autopilot's attitude and heading sources are vacuum instruments (1)
  // or electric ones (0), from the aircraft's panel
  int otto_ah_vac_ele, otto_dg_vac_ele;
  // situation snapshots: radios, indications and flight director
  int has_dme[2], ovr_OM, ovr_MM, ovr_IM;
  float radalt_bug_ft;
  int mode_fdir;
  float fd_ptch, fd_roll;
  float dme_dist_nm[2], hdef_dot[2], vdef_dot[2];
  int ntf[2], type[2];
  int marker_aud, audio_sel;
  // the displays' and autopilot's settings a flight start resets
  int hdg_roll_mode, DME_01, DME_mode, EFIS_1_sel, EFIS_2_sel, RMI_L_adf, RMI_R_adf;
  int power[6];
  float auto_test_timeout, auto_disc_timeout;
  int arg_mode, map_mode, map_mode_is_HSI, map_range_sel;
  int EFIS_wxr, EFIS_tcas, EFIS_apt, EFIS_fix, EFIS_vor, EFIS_ndb;
  int marker_audio_working, gear_audio_working;
  // the FMS plan: 100 entries
  int fms_type[100];
  char fms_idstr[100][150];
  char fms_altstr[100][6];
  float fms_lat[100], fms_lon[100];
  int fms_disp_index;
};

// Failures.
struct rel_struct {
  float real_MTBF_hours;
  float hyd_rat;
  int fail_key_hit;  // the failure key was pressed: fail what is set to fail on it
  int RAT_on;
};
