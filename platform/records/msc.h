// The flight's logbook entry, airport selection and hot-spot display.
#pragma once

struct msc_struct {
  int loc_apt_wrl;  // airport chosen on the world map
  int plt_apt_wrl;  // airport shown by the map window
  int show_hotspots, ai_flys, ai_views;
  char apt_id_str[5];
  char log_pilot[40];
  int lcl_rwy_ram;
  int backwards;
  float radio_busy_fac;  // how busy the local radio traffic is, 0..1
  float crash_damp_timeout;  // s of total time until which a crash damps the motion
  int stab_ptch_test, stab_hdng_test;  // 0 none, 2 requested, 1 offset applied
  int checklist_now, checklist_max;    // checklist page shown and the last page

  int ai_apt_wrl_use;  // the airport the program pilot departs from
  int loc_apt_lcl;     // the local airport's index in the local list
  int ai_rwy_wrl_use;  // the runway the program pilot uses
  int ai_directn_use;  // 1 along that runway's heading, -1 against it
  // the logbook: entries 0 to log_index (-1 none)
  int log_index;
  int log_date[5000];  // (year - 2000) * 10000 + month * 100 + day
  char log_depa[5000][5], log_dest[5000][5];
  int log_numb_land[5000];
  float log_flit_time[5000], log_nigt_time[5000], log_inst_time[5000], log_xcnt_time[5000];
  char log_tail[5000][7];
  char log_acft[5000][40];
  char log_crash[5000];  // 1: the flight ended in a crash
};
