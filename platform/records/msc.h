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
};
