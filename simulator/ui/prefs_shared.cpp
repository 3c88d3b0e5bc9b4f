// The front of the simulator's main preference file, which the briefing tool
// reads too: the fields follow the header without gaps, in this order. `a`
// marks what every kind of file stores when read, `isprf` what only the main
// preference file stores.
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "simulator/ui/sim_prefs.h"

namespace {

void ints(int apply, int* v, int n, int opr) {
  for (int i = 0; i < n; i++) int_io(apply, &v[i], opr);
}
void flts(int apply, float* v, int n, int opr) {
  for (int i = 0; i < n; i++) flt_io(apply, &v[i], opr);
}

// The user's aircraft is kept in the main file relative to the program
// folder, as the situations keep it, so that a moved or copied program
// folder still finds it. A path outside the folder (or one kept absolute by
// an older file) is kept as it is.
void aircraft_path_io(int apply, int isprf, int opr) {
  char* path = veh[0].path;
  const int dim = (int)sizeof veh[0].path;
  const size_t n = app_path.size();
  if (isprf && opr == PRF_WRITE) {
    char rel[sizeof veh[0].path] = {0};
    std::memcpy(rel, path, sizeof rel);
    if (n > 0 && n < sizeof rel && std::strncmp(path, app_path.c_str(), n) == 0) {
      std::memset(rel, 0, sizeof rel);
      std::memcpy(rel, path + n, sizeof rel - n);
    }
    str_io(apply, rel, opr, dim);
    return;
  }
  str_io(apply, path, opr, dim);
  PRF_check_path(opr, path, dim);
  if (!isprf || opr != PRF_READ || path[0] == 0 || path[0] == '/') return;
  const size_t len = strnlen(path, sizeof veh[0].path);
  if (n + len >= sizeof veh[0].path) return;
  std::memmove(path + n, path, len + 1);
  std::memcpy(path, app_path.data(), n);
}

}  // namespace

// The aircraft, the airport, time, views, data output, joysticks, network,
// weather and the planet's sea-level constants: the part of the simulator's
// list that the briefing tool reads too.
void PRF_sim_shared_head(int isprf, int opr) {
  const int a = 1;
  str_io(a, veh[0].name, opr, sizeof veh[0].name);
  PRF_check_name(opr, veh[0].name, sizeof veh[0].name);
  aircraft_path_io(a, isprf, opr);
  str_io(a, msc.apt_id_str, opr, sizeof msc.apt_id_str);
  str_io(a, msc.log_pilot, opr, sizeof msc.log_pilot);
  int_io(a, &msc.lcl_rwy_ram, opr);
  int_io(a, &msc.backwards, opr);
  int_io(a, &msc.show_hotspots, opr);
  flt_io(a, &mnw.zulu_time, opr);
  int_io(a, &mnw.locl_date_jan1, opr);

  int_io(isprf, &mnw.use_sys_time, opr);
  flt_io(isprf, &mnw.sys_offset_hours, opr);
  int_io(isprf, &mnw.sound_on, opr);
  int_io(isprf, &mnw.voice_on, opr);
  int_io(isprf, &mnw.headset_on, opr);
  int_io(isprf, &mnw.radio_chatter_on, opr);
  flt_io(isprf, &mnw.vol_rat, opr);
  int_io(isprf, &mnw.movie_dx, opr);
  int_io(isprf, &mnw.movie_dy, opr);
  flt_io(isprf, &mnw.movie_framerate, opr);

  flt_io(isprf, &ren.FOV, opr);
  flt_io(isprf, &ren.off_lat_rat, opr);
  flt_io(isprf, &ren.off_vrt_rat, opr);
  flt_io(isprf, &ren.off_lat_deg, opr);
  flt_io(isprf, &ren.off_vrt_deg, opr);
  flt_io(isprf, &ren.sel_cld_num_rat, opr);
  flt_io(isprf, &ren.sel_cld_rad_rat, opr);
  int_io(isprf, &ren.sel_plot_shadows, opr);
  int_io(isprf, &ren.elum_renders, opr);
  int_io(isprf, &ren.elum_dx, opr);
  int_io(isprf, &ren.elum_dy, opr);
  flt_io(isprf, &ren.elum_ref_psi, opr);
  flt_io(isprf, &ren.elum_ref_the, opr);
  flt_io(isprf, &ren.elum_ref_phi, opr);
  flt_io(isprf, &ren.off_phi_deg, opr);
  int_io(isprf, &ren.aglevel, opr);
  int_io(isprf, &ren.agdist, opr);

  ints(isprf, mnw.Binet, 200, opr);
  ints(isprf, mnw.Bdisk, 200, opr);
  ints(isprf, mnw.Bgraf, 200, opr);
  ints(isprf, mnw.Breal, 200, opr);
  ints(isprf, mnw.Psumm, 3, opr);
  flts(isprf, mnw.console_cal_min, 9, opr);
  flts(isprf, mnw.console_cal_max, 9, opr);
  // The assignments pick entries of the joystick's command tables.
  for (int& use : mnw.joy_AXIS_use) {
    int_io(isprf, &use, opr);
    use = intlim(use, 0, 26);
  }
  for (int& use : mnw.joy_BUTN_use) {
    int_io(isprf, &use, opr);
    use = intlim(use, 0, 117);
  }
  ints(isprf, mnw.joy_rev_axis, 15, opr);
  flts(isprf, mnw.lo_raw_dat, 15, opr);
  flts(isprf, mnw.hi_raw_dat, 15, opr);
  flts(isprf, mnw.joy_null_rat, 3, opr);
  flts(isprf, mnw.joy_power_rat, 3, opr);
  flts(isprf, mnw.damp_rat, 3, opr);

  int_io(isprf, &net.ser_com, opr);
  flt_io(isprf, &net.data_rate, opr);
  ints(isprf, net.use_ip, 40, opr);
  for (auto& ip : net.their_ip_str) str_io(isprf, ip, opr, sizeof ip);
  for (auto& port : net.their_port_str) str_io(isprf, port, opr, sizeof port);

  ints(a, atm.cld_type, 2, opr);
  flts(a, atm.tops_h_MSL, 2, opr);
  flts(a, atm.base_h_MSL, 2, opr);
  flts(a, atm.set_wind_alt_mtrs, 3, opr);
  flts(a, atm.set_wind_dir_mag, 3, opr);
  flts(a, atm.set_wind_spd_kts, 3, opr);
  flts(a, atm.set_shear_dir, 3, opr);
  flts(a, atm.set_shear_spd_kts, 3, opr);
  flts(a, atm.set_turb_inc, 3, opr);
  int_io(isprf, &atm.download_lwf, opr);
  int_io(isprf, &atm.use_lwf, opr);
  flt_io(isprf, &atm.lwf_check_minutes, opr);
  flt_io(isprf, &atm.lwf_max_vis_nm, opr);
  flt_io(a, &atm.rain_set, opr);
  flt_io(a, &atm.tstm_set, opr);
  flt_io(a, &atm.wind_tbl, opr);
  flt_io(a, &atm.burst_prob, opr);
  flt_io(a, &atm.vis_rep, opr);
  flt_io(a, &atm.wave_amp, opr);
  flt_io(a, &atm.wave_length, opr);
  flt_io(a, &atm.wave_speed, opr);
  int_io(a, &atm.wave_dir, opr);
  int_io(a, &atm.meteorite_code, opr);
  int_io(a, &atm.rway_fric_code, opr);
  int_io(a, &atm.rway_patchy, opr);
  flt_io(a, &atm.therm_prt, opr);
  flt_io(a, &atm.therm_vvi_fpm, opr);
  int_io(a, &atm.plot_aurora, opr);

  flt_io(a, &con.sl_P_pas, opr);
  flt_io(a, &con.sl_T_cel, opr);
  flt_io(a, &con.sl_r_met, opr);
  flt_io(a, &con.planet_rad, opr);
  flt_io(a, &con.planet_mu_air, opr);
  flt_io(a, &con.planet_rho_water, opr);
  flt_io(a, &con.planet_mu, opr);
  int_io(a, &con.metric_temp, opr);
  int_io(a, &con.metric_press, opr);
}
