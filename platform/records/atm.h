// Weather settings and current weather.
#pragma once

struct atm_struct {
  float set_wind_alt_mtrs[3], set_wind_dir_mag[3], set_wind_spd_kts[3];
  float set_shear_dir[3], set_shear_spd_kts[3], set_turb_inc[3];
  float wind_tbl;  // wind variability, 0 upward
  int cld_type[2];
  float tops_h_MSL[2], base_h_MSL[2];
  int download_lwf, use_lwf;
  float lwf_check_minutes, lwf_max_vis_nm;
  float rain_set, tstm_set, burst_prob, vis_rep, wave_amp, wave_length, wave_speed;
  int wave_dir, meteorite_code, rway_fric_code, rway_patchy;
  float therm_prt, therm_vvi_fpm;
  int plot_aurora;
  float dewp_sea_C;  // dew point of the weather report, Celsius
  float therm_alt_ft;
  signed char weather_seed;  // shared with peers so their weather matches, 0 to 127
};
