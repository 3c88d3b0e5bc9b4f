// The main field list of each program's preference files. The settings
// record `set` differs between the programs, so this file is compiled once
// for each program kind, with its kind defined.
//
// The simulator's list is the format of its main preference file and the
// front of its situation and replay files: fields follow the header without
// gaps, in this order. `a` marks what every kind of file stores when read,
// `isprf` what only the main preference file stores (a situation or replay
// carries the writer's settings too, but loading one leaves them alone).
// The editors write their settings record as one block whose layout is
// checked below.
#include <cstddef>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

#if defined(HL_PROGRAM_SIMULATOR)
#include "simulator/ui/set_struct.h"
#elif defined(HL_PROGRAM_AIRCRAFT_EDITOR)
#include "apps/hullwright/set_struct.h"
#elif defined(HL_PROGRAM_SCENERY_EDITOR)
#include "apps/landwright/set_struct.h"
#elif defined(HL_PROGRAM_BRIEFING)
#include "apps/metbook/set_struct.h"
#elif defined(HL_PROGRAM_AIRFOIL_EDITOR)
#include "apps/wingwright/set_struct.h"
#else
#error "define the program kind"
#endif

namespace {

// Hands n neighbouring ints to int_io one by one, so in the file an array looks the same as n
// single fields. The count is part of the file format and is not compared with the array's real
// size: a caller that passes too large an n runs past the array, and a changed n moves every field
// that follows.
[[maybe_unused]] void ints(int apply, int* v, int n, int opr) {
  for (int i = 0; i < n; i++) int_io(apply, &v[i], opr);
}
[[maybe_unused]] void flts(int apply, float* v, int n, int opr) {
  for (int i = 0; i < n; i++) flt_io(apply, &v[i], opr);
}

// A value that is never stored and always written as 0.
[[maybe_unused]] void reserved(int n, int opr) {
  for (int i = 0; i < n; i++) {
    // Declared inside the loop so that each slot starts from 0 again, whatever the call before did
    // with the variable.
    int zero = 0;
    int_io(0, &zero, opr);
  }
}

#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_BRIEFING)
// The aircraft, the airport, time, views, data output, joysticks, network,
// weather and the planet's sea-level constants: the part of the simulator's
// list that the briefing tool reads too.
void shared_head(int isprf, int opr) {
  const int a = 1;
  str_io(a, veh[0].name, opr, sizeof veh[0].name);
  // The check comes after the transfer because on reading it has to judge the text that has just
  // arrived. The path below is handled in the same way.
  PRF_check_name(opr, veh[0].name, sizeof veh[0].name);
  str_io(a, veh[0].path, opr, sizeof veh[0].path);
  PRF_check_path(opr, veh[0].path, sizeof veh[0].path);
  str_io(a, msc.apt_id_str, opr, sizeof msc.apt_id_str);
  str_io(a, msc.log_pilot, opr, sizeof msc.log_pilot);
  int_io(a, &msc.lcl_rwy_ram, opr);
  int_io(a, &msc.backwards, opr);
  int_io(a, &msc.show_hotspots, opr);
  flt_io(a, &mnw.zulu_time, opr);
  int_io(a, &mnw.locl_date_jan1, opr);

  // From here on the fields depend on isprf. The calls must be made even when it is 0: the values
  // are present in every kind of file, and leaving a call out would make each later field read its
  // neighbour's bytes.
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

  // These five calls cover 4 * 200 + 3 = 803 ints in a row.
  ints(isprf, mnw.Binet, 200, opr);
  ints(isprf, mnw.Bdisk, 200, opr);
  ints(isprf, mnw.Bgraf, 200, opr);
  ints(isprf, mnw.Breal, 200, opr);
  ints(isprf, mnw.Psumm, 3, opr);
  flts(isprf, mnw.PFC_thro_min, 9, opr);
  flts(isprf, mnw.PFC_thro_max, 9, opr);
  // The assignments pick entries of the joystick's command tables.
  for (int& use : mnw.joy_AXIS_use) {
    int_io(isprf, &use, opr);
    // The limit is applied after the transfer and does not depend on isprf or opr, so once the
    // loop is done each entry is a valid index from 0 to 26. A stored 30 ends up as 26 and a -1 as
    // 0.
    use = intlim(use, 0, 26);
  }
  for (int& use : mnw.joy_BUTN_use) {
    int_io(isprf, &use, opr);
    // Same rule as for the axes, with 117 as the last valid entry. If a command table grows or
    // shrinks, its limit here has to follow.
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
  // `ip` is a reference to the array itself, so sizeof gives the full buffer size. Taken by value
  // it would decay to a pointer, and sizeof would give the size of that pointer instead. The same
  // holds for `port` below.
  for (auto& ip : net.their_ip_str) str_io(isprf, ip, opr, sizeof ip);
  for (auto& port : net.their_port_str) str_io(isprf, port, opr, sizeof port);

  // The weather is stored from every kind of file, so loading a situation or replay replaces the
  // current clouds, wind and turbulence.
  ints(a, atm.cld_type, 2, opr);
  flts(a, atm.tops_h_MSL, 2, opr);
  flts(a, atm.base_h_MSL, 2, opr);
  flts(a, atm.set_wind_alt_mtrs, 3, opr);
  flts(a, atm.set_wind_dir_mag, 3, opr);
  flts(a, atm.set_wind_spd_kts, 3, opr);
  flts(a, atm.set_shear_dir, 3, opr);
  flts(a, atm.set_shear_spd_kts, 3, opr);
  flts(a, atm.set_turb_inc, 3, opr);
  // These four are settings rather than weather, so they go by isprf although they stand among
  // fields that are always stored. Grouping them elsewhere would change the file order.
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
  // The briefing tool's list ends with this field. Anything added to this function moves the
  // simulator's remaining fields and changes what the briefing tool expects as well.
  int_io(a, &con.metric_press, opr);
}
#endif

#if defined(HL_PROGRAM_SIMULATOR)
void main_fields(int isprf, int opr) {
  const int a = 1;
  // Must come first: the briefing tool reads only this front part and counts on it starting right
  // after the header.
  shared_head(isprf, opr);

  // The order of this table is the order of the 21 ints in the file, so sorting or regrouping the
  // entries breaks existing files.
  int* options[] = {&set.text_out,       &set.warn_frame,    &set.warn_oV,
                    &set.warn_oG,        &set.warn_oVfe,     &set.warn_oVle,
                    &set.warn_bb,        &set.drawtexlites,  &set.draw_g_load,
                    &set.numacf,         &set.drawtlines,    &set.drawfires,
                    &set.drawboats,      &set.drawobjects,   &set.drawvectors,
                    &set.drawcars,       &set.start_running, &set.auto_coord_helos,
                    &set.reset_on_crash, &set.start_ramp,    &set.warn_text};
  for (int* v : options) int_io(isprf, v, opr);
  // The number of aircraft bounds every walk over the aircraft records.
  if (isprf) PRF_check_range(opr, set.numacf, 0, ACF_COUNT);
  char* paths[] = {set.acf_path_shuttle, set.acf_path_tow, set.acf_path_ref_airforce,
                   set.acf_path_ref_navy, set.acf_path_carry};
  for (char* p : paths) {
    // `p` is a plain pointer, so sizeof cannot supply the length and 500 is written out. Each
    // buffer in the table must hold at least that many characters.
    str_io(isprf, p, opr, 500);
    // With isprf 0 nothing was stored, so there is no new path to judge and the check is left out.
    if (isprf) PRF_check_path(opr, p, 500);
  }
  flt_io(isprf, &set.ref_v_ktas, opr);
  flt_io(isprf, &set.ref_alt_ft, opr);
  flt_io(isprf, &set.ref_psi_true, opr);
  flt_io(isprf, &set.car_v_ktas, opr);
  flt_io(isprf, &set.car_alt_ft, opr);
  flt_io(isprf, &set.car_psi_true, opr);
  int_io(isprf, &set.mapW_tab, opr);
  int_io(isprf, &set.draw_apt_acf, opr);

  // Autopilot modes, radios and navigation selections are stored from every kind of file, so a
  // loaded situation brings its own cockpit state. Battery, avionics and the fuel tank selector
  // belong to that state too, although they live in `set`, whose other fields here go by isprf.
  int_io(a, &nav.mode_thro, opr);
  int_io(a, &nav.mode_hdng, opr);
  int_io(a, &nav.mode_alt_, opr);
  int_io(a, &nav.mode_hnav, opr);
  int_io(a, &nav.mode_vnav, opr);
  int_io(a, &nav.loc_is_back, opr);
  flt_io(a, &nav.asi_hold_kts_mac, opr);
  flt_io(a, &nav.hdg_hold_mag, opr);
  flt_io(a, &nav.vvi_hold_fpm, opr);
  flt_io(a, &nav.alt_hold_ft_dial, opr);
  flt_io(a, &nav.alt_hold_ft_use, opr);
  flt_io(a, &nav.syn_hold_deg, opr);
  int_io(a, &set.battery, opr);
  int_io(a, &set.avionics, opr);
  int_io(a, &set.fuel_tank_sel, opr);
  ints(a, nav.Nfreq, 6, opr);
  ints(a, nav.NfreqSTDBY, 6, opr);
  ints(a, nav.Cfreq, 6, opr);
  ints(a, nav.CfreqSTDBY, 6, opr);
  flts(a, nav.OBS_mag, 6, opr);
  int_io(a, &nav.transponder, opr);
  int_io(a, &nav.gps_type, opr);
  int_io(a, &nav.gps_use_index, opr);
  int_io(a, &nav.gps_apt_index, opr);
  int_io(a, &nav.gps_vor_index, opr);
  int_io(a, &nav.gps_ndb_index, opr);
  int_io(a, &nav.gps_fix_index, opr);
  flt_io(a, &nav.baro_setting_HG, opr);
  int_io(a, &nav.km_is_mach, opr);

  flt_io(isprf, &mnw.prd_max, opr);
  // As with the options above, the table order is the file order, here for 14 ints.
  int* equipment[] = {&mnw.eq_ped_nobrk,    &mnw.eq_ped_wibrk,    &mnw.eq_FLcollec,
                      &mnw.eq_FLradios,     &mnw.eq_FLthroquad,   &mnw.eq_VRFseat,
                      &mnw.eq_rcjoy,        &mnw.eq_eDimensional, &mnw.eq_pfc_yoke,
                      &mnw.eq_pfc_pedals,   &mnw.eq_pfc_throt,    &mnw.eq_pfc_centercon,
                      &mnw.eq_pfc_switches, &mnw.eq_pfc_brake_tog};
  for (int* v : equipment) int_io(isprf, v, opr);
  // Keeps the place of one int in the middle of the list. Removing it would move start_qfl and
  // everything behind it.
  reserved(1, opr);
  int_io(isprf, &mnw.start_qfl, opr);
  int_io(isprf, &mnw.track_net, opr);
  int_io(isprf, &mnw.track_cpu, opr);
  int_io(isprf, &mnw.tex_res, opr);
  int_io(isprf, &env.planet, opr);
  // The planet picks every per-planet constant.
  if (isprf) PRF_check_range(opr, env.planet, 0, 1);
  flt_io(isprf, &rel.real_MTBF_hours, opr);
  int_io(isprf, &net.auto_set_mp, opr);
  ints(isprf, net.mp_dig, 4, opr);
  // Room at the end of the list. A new int can be placed just before this line if the count drops
  // to 94: the total length stays the same, and files written earlier deliver 0 for the new field.
  reserved(95, opr);
}
// Each program kind defines these three constants next to its main_fields, and PRF_program at the
// end of the file picks up all four names. A new kind must supply every one of them.
constexpr int reads_longer = 0, writes_main = 1, has_situations = 1;

#elif defined(HL_PROGRAM_BRIEFING)
// The briefing tool takes the front of the simulator's main preference file,
// storing everything it reads.
void main_fields(int isprf, int opr) { shared_head(isprf, opr); }
// The list here stops where shared_head stops while the simulator's file goes on, so a longer file
// is normal for this tool. A main file written from this list would lack all the simulator's later
// fields.
constexpr int reads_longer = 1, writes_main = 0, has_situations = 0;

#elif defined(HL_PROGRAM_AIRCRAFT_EDITOR)
// The block is the record as it lies in memory, without padding.
static_assert(sizeof(set_struct) == 16900);
// The asserts stop the build when a field is added, resized or moved, because any such change
// would give existing files a different meaning. The two 500-byte strings put acf_mod at 1000.
static_assert(offsetof(set_struct, weapn_path) == 500);
static_assert(offsetof(set_struct, acf_mod) == 1000);
static_assert(offsetof(set_struct, rotate_code) == 1024);
static_assert(offsetof(set_struct, rotate) == 1028);
static_assert(offsetof(set_struct, fuse_zoom) == 1044);
static_assert(offsetof(set_struct, show_panel) == 1048);
static_assert(offsetof(set_struct, interface_x) == 1056);
static_assert(offsetof(set_struct, body_edit_view) == 1064);
static_assert(offsetof(set_struct, has_t_pln_totl_any) == 1076);
static_assert(offsetof(set_struct, body_locked) == 1080);
// body_locked takes one byte per entry: 73 * 12 * 18 = 15768 bytes, so limsW_tab begins at 1080 +
// 15768 = 16848. That is a multiple of 4, so no padding is needed in front of it.
static_assert(offsetof(set_struct, limsW_tab) == 1080 + 73 * 12 * 18);
static_assert(offsetof(set_struct, wbldW_tab) == 16896);

// The first parameter is unnamed because this program has no situation files: everything read is
// stored.
void main_fields(int, int opr) {
  PRF_block_io(&set, sizeof set, opr);
  // The block arrives as raw bytes, so the strings inside it have not passed through str_io and
  // are checked here, once the whole record is in place.
  PRF_check_name(opr, set.weapn_name, sizeof set.weapn_name);
  PRF_check_path(opr, set.weapn_path, sizeof set.weapn_path);
  str_io(1, veh[0].name, opr, sizeof veh[0].name);
  PRF_check_name(opr, veh[0].name, sizeof veh[0].name);
  str_io(1, veh[0].path, opr, sizeof veh[0].path);
  PRF_check_path(opr, veh[0].path, sizeof veh[0].path);
  // The position goes through dob_io as doubles, the three angles after it as floats. Their order
  // is the, psi, phi, which a reader of this file must keep.
  dob_io(1, &flt[0].dob_x, opr);
  dob_io(1, &flt[0].dob_y, opr);
  dob_io(1, &flt[0].dob_z, opr);
  flt_io(1, &flt[0].the, opr);
  flt_io(1, &flt[0].psi, opr);
  flt_io(1, &flt[0].phi, opr);
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 0;

#elif defined(HL_PROGRAM_SCENERY_EDITOR)
// The record is 27 four-byte fields, 27 * 4 = 108 bytes, with dy_tot as the last one at offset
// 104.
static_assert(sizeof(set_struct) == 108);
static_assert(offsetof(set_struct, map_tex_app) == 22 * 4);
static_assert(offsetof(set_struct, dx_use) == 23 * 4);
static_assert(offsetof(set_struct, dy_tot) == 26 * 4);

void main_fields(int, int opr) {
  PRF_block_io(&set, sizeof set, opr);
  int_io(1, &env.planet, opr);
  // The planet is stored outside the block, so it gets its own range check: only 0 and 1 are
  // accepted.
  PRF_check_range(opr, env.planet, 0, 1);
  flt_io(1, &env.lat_sou, opr);
  flt_io(1, &env.lon_wes, opr);
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 0;

#elif defined(HL_PROGRAM_AIRFOIL_EDITOR)
// Two four-byte fields and two 500-byte strings: 4 + 4 + 500 + 500 = 1008 bytes, which leaves no
// room for padding.
static_assert(sizeof(set_struct) == 1008);
static_assert(offsetof(set_struct, airfoil_mod) == 4);
static_assert(offsetof(set_struct, C_file) == 8);
static_assert(offsetof(set_struct, C_path) == 508);

// The block is the whole list in this program. The two checks afterwards move no data of their
// own; they look at strings the block has already filled.
void main_fields(int, int opr) {
  PRF_block_io(&set, sizeof set, opr);
  PRF_check_name(opr, set.C_file, sizeof set.C_file);
  PRF_check_path(opr, set.C_path, sizeof set.C_path);
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 0;
#endif

}  // namespace

// `set` has a different type in each program, so it is handed over as an address and a size. The
// values are matched by position and the three flags are all ints, so the compiler would not
// notice two of them being swapped.
const prf_program PRF_program = {&set,        sizeof set,     reads_longer,
                                 writes_main, has_situations, main_fields};
