// The flight start of the user's aircraft: preparation, reset, placement,
// the ground, engines and systems, the resets of the flight's settings, and
// the completion with attitude, view and the plug-ins' notice.
#include "simulator/shell/flight_start.h"

#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/linux/os_memory.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/shell/special_starts.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atc.h"
#include "simulator/world/terrain_height.h"

namespace {

using placement = start_placement;

// Where the aircraft was when the start began.
struct {
  double lat, lon, ele;
  float psi, V;
} before_reset;

// The custom start's fields set to where the aircraft was: a start that has
// no airport to fall back on keeps the aircraft where it is.
void stay_where_it_was(int& t1) {
  set.cus_lat = (float)before_reset.lat;
  set.cus_lon = (float)before_reset.lon;
  set.cus_alt = (float)before_reset.ele;
  set.cus_psi = before_reset.psi;
  set.cus_v = before_reset.V;
  t1 = START_CUSTOM;
}

void place_custom(placement& pl) {
  xdob_xyz_with_latlonel(&pl.x, &pl.y, &pl.z, set.cus_lat, set.cus_lon, set.cus_alt);
  pl.psi = set.cus_psi;
  pl.the = 0.0f;
  pl.V = set.cus_v;
}

// Step 1: the airport choice kept to the lists, ships and fires switched on
// for their starts, the special-start flags. Returns the request as it goes on.
void prepare(int& t1, int& t2) {
  if (t1 == 4204 || (t1 >= 4801 && t1 <= 4804)) set.drawboats = 1;
  if (t1 == 4805) set.drawfires = 1;
  special_partner_design(t1);

  env.obj_y_top = -9999.0f;
  env.over_obs = 0;
  set.cat_inprog = 0;
  set.cat_waiting = 0;
  set.tow_inprog = 0;
  set.win_inprog = 0;
  set.tow_waiting = (t1 == 4206) ? 1 : 0;
  set.win_waiting = (t1 == 4207) ? 1 : 0;
  set.car_inprog = (t1 == 4503) ? 1 : 0;
  if (t1 == 4206 || t1 == 4207) {
    t1 = START_AIRPORT;
    t2 = START_TAKEOFF;
  }
  if (t1 >= 4200 && t1 <= 4203) {
    special_nearest_runway(t1);
    t1 = START_AIRPORT;
    t2 = START_TAKEOFF;
  }
  special_partner_place(t1);

  const int n_apt = (int)vec_apt.size();
  if (t1 == START_AIRPORT && n_apt == 0) {
    // No airport loaded: the flight starts where the aircraft is.
    APP_alert("There is no airport in the loaded scenery to start at.",
              "The flight starts where your aircraft is.", "", "", ALERT_MESSAGE);
    stay_where_it_was(t1);
  }
  if (n_apt > 0) {
    msc.loc_apt_wrl = intlim(msc.loc_apt_wrl, 0, n_apt - 1);
    const vec_apt_struct& a = vec_apt[(size_t)msc.loc_apt_wrl];
    const int n = (t2 == START_RAMP) ? (int)a.sta.size() : (int)a.rwy.size();
    msc.lcl_rwy_ram = intlim(msc.lcl_rwy_ram, 0, n > 0 ? n - 1 : 0);
  }
}

// Step 2: a clean flight record with the fuel and the payload kept.
void reset_flight_record() {
  float fuel[3];
  std::memcpy(fuel, flt[0].m_fuel, sizeof fuel);
  const float fixed = flt[0].m_fixed, jett = flt[0].m_jettison;
  std::memset((void*)&flt[0], 0, sizeof flt[0]);
  std::memcpy(flt[0].m_fuel, fuel, sizeof fuel);
  flt[0].m_fixed = fixed;
  flt[0].m_jettison = veh[0].jett_is_slung ? 0.0f : jett;
}

// The airport's reference point when it has neither runways nor ramp starts:
// its tower, else its beacon, else where the aircraft is.
void airport_centre(const vec_apt_struct& a, double* lat, double* lon) {
  *lat = before_reset.lat;
  *lon = before_reset.lon;
  if (a.twr_lat != 0.0f || a.twr_lon != 0.0f) {
    *lat = a.twr_lat;
    *lon = a.twr_lon;
  } else if (a.bcn_lat != 0.0f || a.bcn_lon != 0.0f) {
    *lat = a.bcn_lat;
    *lon = a.bcn_lon;
  }
}

// Step 3 for the airport starts.
void place_at_airport(int& t2, placement& pl) {
  const vec_apt_struct& a = vec_apt[(size_t)msc.loc_apt_wrl];
  const double ele = (double)veh[0].h_eqlbm + (double)a.h;
  // An airport without runways starts on its ramp; one without ramp starts
  // on its runway (standing); one with neither at its centre, standing.
  if (t2 != START_RAMP && a.rwy.empty() && !a.sta.empty()) t2 = START_RAMP;
  if (t2 == START_RAMP && a.sta.empty() && !a.rwy.empty()) t2 = START_TAKEOFF;

  if (a.rwy.empty() && a.sta.empty()) {
    double lat, lon;
    airport_centre(a, &lat, &lon);
    xdob_xyz_with_latlonel(&pl.x, &pl.y, &pl.z, lat, lon, ele);
    pl.psi = 0.0f;
    t2 = START_RAMP;
  } else if (t2 == START_RAMP) {
    const vec_sta_struct& s = a.sta[(size_t)msc.lcl_rwy_ram];
    xdob_xyz_with_latlonel(&pl.x, &pl.y, &pl.z, s.lat, s.lon, ele);
    pl.psi = s.psi;
  } else {
    const vec_rwy_struct& r = a.rwy[(size_t)msc.lcl_rwy_ram];
    xdob_xyz_with_latlonel(&pl.x, &pl.y, &pl.z, r.lat, r.lon, ele);
    float psi = r.psi_true;
    if (msc.backwards) psi = fltwrap(psi + 180.0f, 0.0f, 360.0f);
    pl.psi = psi + z_north_os(r.lat, r.lon);
    const double s = std::sin((double)pl.psi * HL_DEGTORAD);
    const double c = std::cos((double)pl.psi * HL_DEGTORAD);
    const bool pad = a.apt_type == 17 || a.apt_type == 20;
    const double back = pad ? 0.0 : ((double)r.len - 20.0) / 2.0;
    pl.x -= back * s;
    pl.z += back * c;
    if (t2 == START_VFR || t2 == START_IFR) {
      const double D = (t2 == START_VFR ? 3.0 : 10.0) * (double)con.nmtomtrs;
      const double gamma = (veh[0].num_engines == 0 ? 6.0 : 3.0) * HL_DEGTORAD;
      pl.x -= D * s;
      pl.z += D * c;
      // On the glide path to the point 1,000 ft past the threshold, where
      // the glide slopes stand, its height taken along the local vertical.
      const double aim_from_centre = pad ? 0.0 : (double)r.len / 2.0 - 1000.0 * (double)con.fttomtrs;
      const double to_aim = D + back - aim_from_centre;
      double lat, lon, e;
      xdob_latlonel_with_xyz(&lat, &lon, &e, pl.x, pl.y, pl.z);
      xdob_xyz_with_latlonel(&pl.x, &pl.y, &pl.z, lat, lon, (double)a.h + to_aim * std::tan(gamma));
      pl.the = 0.0f;
      const float R = con.planet_rad;
      pl.V = veh[0].est_Vs_msc * 1.5f * std::sqrt(1.225f / con.sl_r_met) *
             std::sqrt((con.planet_mu / (R * R)) / con.g);
    }
  }

  if (t2 == START_RAMP || t2 == START_TAKEOFF) {
    // Standing on the level airport surface at the field elevation.
    double lat, lon, e;
    xdob_latlonel_with_xyz(&lat, &lon, &e, pl.x, pl.y, pl.z);
    double gx, gy, gz;
    xdob_xyz_with_latlonel(&gx, &gy, &gz, lat, lon, (double)a.h);
    pl.x = gx;
    pl.z = gz;
    env.obj_y_top = (float)gy;
    env.over_obs = 1;
    pl.y = (double)env.obj_y_top + (double)veh[0].h_eqlbm;
    pl.the = veh[0].the_eqlbm;
    pl.V = 0.0f;
  }
}

// Engine speed for a throttle: between idle and red line by the square root.
float spool(float idle, float redline, float thr) {
  const float lo = fltmin2(idle, redline), hi = fltmax2(idle, redline);
  return fltlim(idle + (redline - idle) * std::sqrt(thr), lo, hi);
}

// Step 5: gear, brakes, engines, systems and lights for the ground or the air.
void set_engines_and_systems(bool on_ground, int t1, int t2, float V) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  f.parkbrake = on_ground ? 1.0f : 0.0f;
  f.gear_handle = (on_ground || v.gear_retract == 0) ? 1.0f : 0.0f;
  const int R = (on_ground && !set.start_running) ? 0 : 1;
  const float thr = (V > 1.0f) ? 0.75f : 0.0f;

  for (int e = 0; e < 8; e++) {
    set.igniter[e] = R;
    set.idle_speed[e] = 1;
    set.fadec_on[e] = eng_has_fadec(0, e);
    set.generator[e] = (R == 0 && set.generator_EQ) ? 0 : 1;
    set.inverter = (R == 0 && set.inverter_EQ) ? 0 : 1;
    set.fuel_pump[e] = (R == 0 && set.fuelpump_EQ) ? 0 : 1;
    set.battery = (R == 0 && set.battery_EQ) ? 0 : 1;
    set.avionics = (R == 0 && set.avionics_EQ) ? 0 : 1;
    set.clutch_trq_engag = 1;
    if (R == 0 && v.prop_clutch_EQ[e] && v.has_clutchswitch) {
      set.clutch_trq_engag = 0;
      set.clutch_rat[e] = 0.0f;
    } else {
      set.clutch_rat[e] = 1.0f;
    }
    f.CONT_thro_ref[e] = f.CONT_thro_use[e] = thr;
    f.CONT_prop_rsc[e] = v.RSC_redline_PROP;
    f.CONT_mixt[e] = (R == 0 && v.has_mixture) ? 0.0f : 1.0f;
    f.CONT_ignition[e] = R ? 3 : 0;
    f.CONT_prop_mode[e] = 1;
    f.CONT_cowl[e] = 0.5f;
    f.ENGN_burning_fuel[e] = R;
    f.ENGN_burning_rat[e] = (float)R;
    f.ENGN_OILQ[e] = f.ENGN_bat_volt[e] = f.ENGN_sigma[e] = f.ENGN_oil_lube_rat[e] = 1.0f;
    f.ENGN_OILT[e] = R ? 0.5f * v.max_OILT : 0.0f;
    f.ENGN_OILP[e] = R ? 0.5f * v.max_OILP : 0.0f;
    f.ENGN_CHT[e] = R ? 0.5f * v.max_CHT : 0.0f;
    f.ENGN_N1_[e] = f.ENGN_N2_[e] = (float)R * (50.0f + 50.0f * thr);

    f.ENGN_tacrad[e] = (float)R * spool(v.RSC_idlespeed_ENGN, v.RSC_redline_ENGN, thr);
    if (R && v.props_linked) f.ENGN_tacrad[e] = v.RSC_redline_ENGN;
    f.POINT_tac_rad[e] = (float)R * spool(v.RSC_idlespeed_PROP, v.RSC_redline_PROP, thr);
    if (R && v.props_linked)
      f.POINT_tac_rad[e] = v.prop_gear_rat[e] != 0.0f
                               ? v.RSC_redline_PROP * v.prop_gear_rat[0] / v.prop_gear_rat[e]
                               : v.RSC_redline_PROP;
    const int k = v.prop_type[e];
    if (R && ((v.has_prerotate && (k == 3 || k == 7)) || k == 6)) f.POINT_tac_rad[e] = 0.0f;
    f.POINT_pitch_deg_ref[e] = on_ground ? v.min_pitch[e] : 0.5f * (v.min_pitch[e] + v.max_pitch[e]);
  }
  const bool half_flaps = (t1 >= 4800 && t1 <= 4804) ||
                          (t1 == START_AIRPORT && (t2 == START_VFR || t2 == START_IFR));
  if (half_flaps) f.flap_rat = f.flap_rqst = 0.5f;
  f.jett_len = 40.0f * con.fttomtrs;
  f.jato_left = v.jato_dur;
  f.disp_rat = 0.5f;

  f.nav_lite = f.str_lite = (R && v.has_navlites) ? 1 : 0;
  f.bea_lite = (R && (v.has_fuserb1 || v.has_fuserb2)) ? 1 : 0;
  f.tax_lite = (R && v.has_taxilite) ? 1 : 0;
  f.lan_lite = (R && (v.has_lanlite1 || v.has_lanlite2)) ? 1 : 0;
  f.gyro_spin[0] = f.gyro_spin[1] = (float)R;
  if (v.vect_EQ) f.vect_rqst = f.vect_rat = on_ground ? 0.75f : 0.0f;

  // Step 6's values that follow from whether the engines run.
  set.tran_mode = R ? 3 : 0;
  set.HUD_on = set.yaw_damper_on = R;
}

// Step 6: the flight's settings, autopilot, radios, displays, flight plan,
// replay record and clocks.
void reset_flight_settings() {
  set.ecam_warning = 0;
  set.auto_brake_lvl = 1;
  set.feather_mode = 1;
  set.art_stab_on = 1;
  set.jato_on = set.arrest_gear = set.chute_on = set.prop_sync_on = set.pre_rotating =
      set.pre_rotate_level = 0;
  set.ice_all = set.ice_pitot_heat = set.ice_auto_ignite = set.ice_inert_sep =
      set.ice_inlet_heat = set.ice_prop_heat = set.ice_surf_heat = set.ice_surf_boot =
          set.ice_window_heat = 0;
  set.fuel_tank_sel = 4;
  set.fuel_tank_xfr = 0;
  set.puffers_on = 1;
  set.dumping_fuel = 0;
  set.cabin_vvi_set_fpm = 500.0f;
  set.ah_bar = 0;
  set.HSI_is_arc = 1;
  set.gun_armed = set.roc_armed = set.mis_armed = set.bom_armed = 0;
  set.master_warning_working = set.master_caution_working = set.master_accept__working = 1;
  set.cabin_vvi_act_fpm = 0.0f;
  set.cabin_alt_set_ft = set.cabin_alt_act_ft = 2000.0f;
  set.bleed_air_on = 1;

  nav.mode_fdir = mnw.eq_console_switches ? 0 : 2;
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  nav.loc_is_back = 0;
  nav.asi_hold_kts_mac = nav.vvi_hold_fpm = nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 0.0f;
  nav.hdg_roll_mode = 6;
  nav.DME_01 = 0;
  nav.DME_mode = 2;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
  nav.RMI_L_adf = 1;
  nav.RMI_R_adf = 0;
  for (int& p : nav.power) p = 1;
  nav.auto_test_timeout = nav.auto_disc_timeout = -999.0f;
  nav.arg_mode = 8;
  nav.map_mode = 2;
  nav.map_mode_is_HSI = 0;
  nav.map_range_sel = 2;
  nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  nav.marker_audio_working = nav.gear_audio_working = 1;
  for (int k = 0; k < 100; k++) {
    nav.fms_type[k] = 0;
    std::memset(nav.fms_idstr[k], 0, sizeof nav.fms_idstr[k]);
    std::memcpy(nav.fms_idstr[k], "     ", 5);
    std::memset(nav.fms_altstr[k], 0, sizeof nav.fms_altstr[k]);
    nav.fms_lat[k] = nav.fms_lon[k] = 0.0f;
  }
  nav.fms_disp_index = 0;

  ren.mouse_look = 0;
  ren.ground_is_vis = 1;
  std::memset(scn.cont_inited, 0, sizeof scn.cont_inited);

  // The callsign is the design's file name without its extension (when it
  // has one) up to the first blank.
  atc = atc_struct();
  const std::string name =
      callsign_from_file_name(std::string(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name)));
  std::memset(atc.callsign_for_us, 0, sizeof atc.callsign_for_us);
  std::memcpy(atc.callsign_for_us, name.data(), name.size());

  fpl = fpl_struct();
  fpl.ifr = 1;
  fpl.mr = 1;
  fpl.dep_id_str = "KMMM";
  fpl.arr_id_str = "KMMM";

  // The replay ring is megabytes of which a short flight fills little: only
  // the pages it wrote are cleared, the rest stay zero and not resident.
  OS_zero_memory(&pat, sizeof pat);

  mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
  mnw.miss_time = 0.0f;
  mnw.locl_time = fltwrap(mnw.zulu_time - mnw.sys_offset_hours * 3600.0f +
                              (float)intround((float)(flt[0].dob_lon / 15.0)) * 3600.0f,
                          0.0f, 86400.0f);
  mnw.first_miss_cycle = 1;
  con.lcl_sig = 1.0f;

  const bool down = flt[0].gear_handle != 0.0f;
  for (int g = 67; g <= 72; g++) {
    veh[0].gear_deploy[g] = down ? 1.0f : 0.0f;
    veh[0].gear_latN[g] = down ? veh[0].gear_latE[g] : veh[0].gear_latR[g];
    veh[0].gear_lonN[g] = down ? veh[0].gear_lonE[g] : veh[0].gear_lonR[g];
    veh[0].gear_axiN[g] = down ? veh[0].gear_axiE[g] : veh[0].gear_axiR[g];
  }
  flt[0].update_type = 0;
  flt[0].last_time_rcvd = -9999.0f;
  flt[0].pitot_ice = flt[0].frame_ice = flt[0].prop_ice = flt[0].window_ice =
      flt[0].inlet_ice = 0.0f;
  net.getting_loc_0 = 0;
}

}  // namespace

void init_flt_0(int type_start1, int type_start2) {
  int t1 = type_start1, t2 = type_start2;
  before_reset.lat = flt[0].dob_lat;
  before_reset.lon = flt[0].dob_lon;
  before_reset.ele = flt[0].dob_ele;
  before_reset.psi = flt[0].psi;
  before_reset.V = flt[0].V_msc;
  prepare(t1, t2);
  reset_flight_record();

  placement pl;
  if (t1 == START_CUSTOM) place_custom(pl);
  set.cat_waiting = 0;
  set.cat_inprog = 0;
  set.wired = 0;
  if (is_special_start(t1) && !special_place(t1, pl, before_reset.lat, before_reset.lon)) {
    // Said why; the flight starts from the runway, or where the aircraft
    // was when there is no airport to start at.
    t1 = START_AIRPORT;
    t2 = START_TAKEOFF;
    if (vec_apt.empty()) {
      stay_where_it_was(t1);
      place_custom(pl);
    }
  }
  if (t1 == START_AIRPORT) {
    place_at_airport(t2, pl);
    if (set.tow_waiting && !has_multiplayer()) special_place_tow_plane(pl);
  }

  // Step 4: the position against the ground.
  flt_struct& f = flt[0];
  float vx, vy, vz;
  const float G = find_local_y((float)pl.x, (float)pl.z, &vx, &vy, &vz, &f.i, &f.j, 1);
  if (pl.y < (double)G + (double)veh[0].h_eqlbm) pl.y = (double)G + (double)veh[0].h_eqlbm;
  f.terrain_y_cg = G;
  ren.local_y_vp = G;
  f.dob_x = pl.x;
  f.dob_y = pl.y;
  f.dob_z = pl.z;
  xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, pl.x, pl.y, pl.z);
  f.h_ind_ft = (float)f.dob_ele * con.mtrstoft;
  const float sp = std::sin(pl.psi * con.degtorad), cp = std::cos(pl.psi * con.degtorad);
  f.the = pl.the;
  f.psi = pl.psi;
  f.phi = 0.0f;
  f.V_msc = pl.V;
  f.vx = pl.V * sp;
  f.vy = pl.vy;
  f.vz = -pl.V * cp;
  for (int e = 0; e < 2; e++) {
    env.jet_line[e][0] = env.tow_line[e][0] = (float)pl.x;
    env.jet_line[e][1] = env.tow_line[e][1] = (float)pl.y;
    env.jet_line[e][2] = env.tow_line[e][2] = (float)pl.z;
  }
  set.win_len = 2000.0f;
  set.winxyz[0] = (float)pl.x + 2000.0f * sp;
  set.winxyz[1] = (float)pl.y;
  set.winxyz[2] = (float)pl.z - 2000.0f * cp;

  // Step 5: ground or air.
  const bool by_start = t1 == 4204 || (t1 == START_AIRPORT && t2 != START_VFR && t2 != START_IFR);
  const bool by_height = !grid_cell_has_water(f.i, f.j) &&
                         pl.y <= (double)G + (double)veh[0].h_eqlbm + 10.0;
  set_engines_and_systems(by_start || by_height, t1, t2, pl.V);

  reset_flight_settings();

  // Step 7: completion.
  set_dataoutput_params();
  const float h = 0.5f * con.degtorad;
  const float cf = std::cos(f.phi * h), sf = std::sin(f.phi * h);
  const float ct = std::cos(f.the * h), st = std::sin(f.the * h);
  const float cs = std::cos(f.psi * h), ss = std::sin(f.psi * h);
  f.q[0] = cf * ct * cs + sf * st * ss;
  f.q[1] = sf * ct * cs - cf * st * ss;
  f.q[2] = cf * st * cs + sf * ct * ss;
  f.q[3] = cf * ct * ss - sf * st * cs;
  f.sin_psi = sp;
  f.cos_psi = cp;
  update_def_angles(0);
  APPLICATION_handlemenu(veh[0].m_max < 100.0f * con.lbstokgs ? 1516 : 1500);
  AVPEventHook(4, mnw.real_time, 0.0f, 0, 0);
}
