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
  float vis_frmult;  // visibility multiplier of the frame, 1 by default
  float vis_ground, vis_sky;  // visibility of the ground and of the sky this pass, m
  float dewp_sea_C;  // dew point of the weather report, Celsius
  // the weather at the user's aircraft, interpolated each frame
  float wind_X_msc, wind_Y_msc, wind_Z_msc;  // mean wind, world axes, m/s
  float now_turb_inc, level_rat_amb;          // turbulence setting; how far inside cloud, 0..1
  float therm_alt_ft;                         // thermal tops, ft
  signed char weather_seed;  // shared with peers so their weather matches, 0 to 127
  // the rest of the weather record: settings, the real-weather download and
  // what the world update derives at the user's aircraft each pass
  float rate_change;  // -1 worsening .. 1 improving
  float now_wind_spd_kts, now_wind_dir_mag, now_shear_spd_kts, now_shear_dir_deg;
  void* lwf_download_object;  // the real-weather transfer in progress; none (null) otherwise
  int has_lwf;
  float lwf_next_check_time, lwf_percent_downloaded;
  int prim_layer;  // the primary cloud layer: the one of higher type, the upper on a tie
  float wind_dir_true, wind_spd_msc;  // where the wind vector comes from (deg true), its speed (m/s)
  float rain_rat_amb, hail_rat_amb, snow_rat_amb;
  float strike_stop_time, strike_distance, strike_alpha;  // current lightning strike
  float strike_xyz[3][200][3];
};
