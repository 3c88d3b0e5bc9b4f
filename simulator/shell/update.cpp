#include "simulator/shell/update.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_graph.h"
#include "frame/hl_movie.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/render/map_2d.h"
#include "simulator/render/render_services.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/logbook.h"
#include "simulator/shell/test_mode.h"
#include "simulator/shell/world_pass.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"
#include "simulator/world/atc.h"
#include "simulator/world/map_window.h"
#include "simulator/world/region.h"

// The map window draws through the map drawing, starts flights and
// places aircraft through the hooks it is given here.
void SHELL_send_papt();
namespace {
const bool map_hooks_set =
    (MAP_set_hooks({plot_2d_map, plot_approach_profile, init_flt_0, init_flt_p, SHELL_send_papt}), true);
// The controllers load and place the refuelling tanker through these.
const bool atc_hooks_set = (ATC_set_hooks({load_plane, init_flt_p}), true);
}  // namespace

namespace {

struct update_state {
  int must_send_state[40] = {};
  int ip_index_for_sta = 0;
  int frame_TYPE = 0;
  int p_index_for_tst = 0;
  int ip_index_for_acf = 0, p_index_for_acf = 0;
  int lat_sou_really_read = 0, lon_wes_really_read = 0;
  int old_vis_atmostuff = 1;
  bool first_pass = true;
};
update_state g;

void put_u32(unsigned char*& p, uint32_t v) {
  *p++ = (unsigned char)(v >> 24);
  *p++ = (unsigned char)(v >> 16);
  *p++ = (unsigned char)(v >> 8);
  *p++ = (unsigned char)v;
}
void put_flt(unsigned char*& p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  put_u32(p, v);
}
void put_flts(unsigned char*& p, const float* f, int n) {
  for (int i = 0; i < n; i++) put_flt(p, f[i]);
}

bool slot_ready(int slot) { return net.use_ip[slot] && net.got_ip[slot]; }
bool state_slot(int slot) { return slot <= 13 || slot == 17; }

void fill_stat() {
  stat_struct& s = net_stat;
  s.chr_dat[0] = (signed char)mnw.paused;
  s.chr_dat[1] = (signed char)set.numacf;
  s.chr_dat[2] = atm.weather_seed;
  s.cld_type[0] = (signed char)atm.cld_type[0];
  s.cld_type[1] = (signed char)atm.cld_type[1];
  std::memcpy(s.fail_stat, flt[0].fail_stat, sizeof s.fail_stat);
  for (int i = 0; i < 2; i++) {
    s.tops_h_MSL[i] = atm.tops_h_MSL[i];
    s.base_h_MSL[i] = atm.base_h_MSL[i];
  }
  for (int i = 0; i < 3; i++) {
    s.set_wind_alt_mtrs[i] = atm.set_wind_alt_mtrs[i];
    s.set_wind_dir_mag[i] = atm.set_wind_dir_mag[i];
    s.set_wind_spd_kts[i] = atm.set_wind_spd_kts[i];
    s.set_shear_dir[i] = atm.set_shear_dir[i];
    s.set_shear_spd_kts[i] = atm.set_shear_spd_kts[i];
    s.set_turb_inc[i] = atm.set_turb_inc[i];
    s.m_fuel[i] = flt[0].m_fuel[i];
  }
  s.z_time = mnw.zulu_time;
  s.local_date = (float)mnw.locl_date_jan1;
  s.vis_rep = atm.vis_rep;
  s.rain_set = atm.rain_set;
  s.tstm_set = atm.tstm_set;
  s.sl_T_cel = con.sl_T_cel;
  s.sl_P_pas = con.sl_P_pas;
  s.wave_amp = atm.wave_amp;
  s.wave_dir = (float)atm.wave_dir;
  s.cld_buc00_origin_x = ren.cld_buc00_origin_x;
  s.cld_buc00_origin_z = ren.cld_buc00_origin_z;
  s.m_fixed = flt[0].m_fixed;
  s.m_jettison = flt[0].m_jettison;
  s.cgz_ref_to_default = flt[0].cgz_ref_to_default;
}

// 1. The state message, at most one a pass, to each slot once per tick.
bool send_states() {
  bool any = false;
  for (int k = 0; k <= 17 && !any; k++) any = state_slot(k) && net.use_ip[k];
  if (!any) return false;
  if (mnw.puff5) {
    fill_stat();
    for (int k = 0; k <= 17; k++)
      if (state_slot(k)) g.must_send_state[k] = 1;
  }
  g.ip_index_for_sta = (g.ip_index_for_sta + 1) % 19;
  const int slot = g.ip_index_for_sta;
  bool sent = false;
  if (g.must_send_state[slot] && slot_ready(slot)) {
    unsigned char wire[STAT_BYTES];
    SHELL_stat_wire(wire);
    NET_send("STAT", (const char*)wire, STAT_BYTES, slot);
    sent = true;
  }
  g.must_send_state[slot] = 0;
  return sent;
}

// The next address of the scan for multiplayer peers on the local network.
void scan_address() {
  if (!NET_is_open()) NET_re_init();
  net.mp_dig[3] = (net.mp_dig[3] + 1) % 256;
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", net.mp_dig[0] & 255, net.mp_dig[1] & 255,
                net.mp_dig[2] & 255, net.mp_dig[3]);
  std::memcpy(net.their_ip_str[21], text, sizeof net.their_ip_str[21] - 1);
  net.their_ip_str[21][sizeof net.their_ip_str[21] - 1] = 0;
  update_ip_with_str(21);
  int addr = 0;
  ip_str_to_int(&addr, net.their_ip_str[21]);
  if (addr != net.our_ip_int) {
    net.use_ip[21] = 1;
    NET_send("PING", "", 0, 21);
  }
}

void send_name() {
  const int n = SHELL_planes_to_handle(0);
  if (++g.p_index_for_acf >= n) {
    g.p_index_for_acf = 0;
    g.ip_index_for_acf = (g.ip_index_for_acf + 1) % 19;
  }
  const int slot = g.ip_index_for_acf, p = g.p_index_for_acf;
  const bool wanted = (slot <= 8 && p == 0) || (slot >= 9 && slot <= 13) || slot == 17;
  if (!wanted || !slot_ready(slot)) return;
  // Only a design file inside the program folder is named, by its place in
  // it; one whose name does not fit the message is not sent.
  const std::string path(veh[p].path, strnlen(veh[p].path, sizeof veh[p].path));
  if (path.size() < app_path.size() || path.compare(0, app_path.size(), app_path) != 0) return;
  const std::string rel = path.substr(app_path.size());
  if (rel.size() >= sizeof net_vehN.path) return;
  net_vehN.p = p;
  std::memset(net_vehN.path, 0, sizeof net_vehN.path);
  std::memcpy(net_vehN.path, rel.data(), rel.size());
  unsigned char wire[VEHN_BYTES];
  SHELL_vehN_wire(wire);
  NET_send("VEHN", (const char*)wire, VEHN_BYTES, slot);
}

// 2. One of the twenty-a-second messages.
void send_periodic() {
  g.frame_TYPE = (g.frame_TYPE + 1) % 11;
  if (g.frame_TYPE == 0) {
    g.p_index_for_tst = (g.p_index_for_tst + 1) % 19;
    if (slot_ready(g.p_index_for_tst)) NET_send("TEST", "", 0, g.p_index_for_tst);
  } else if (g.frame_TYPE % 2 == 1) {
    // In the test mode the scan stays on this machine's loopback network.
    if (net.auto_set_mp && (!SIM_test_mode() || (net.mp_dig[0] & 255) == 127)) scan_address();
  } else {
    send_name();
  }
}

void profile(const char* label) {
  if (mnw.track_cpu) profile_chart(label, 0);
}

// Whether the user's aircraft still has a place, a motion and an attitude
// that are numbers: a design whose figures drive the flight model past what
// it can take (a division by a derived quantity of 0, an overflow) turns
// them into NaN or infinity, and from then on nothing in the flight means
// anything.
bool g_watch_numbers = false;

bool user_flight_finite() {
  const flt_struct& f = flt[0];
  const double at = f.dob_x + f.dob_y + f.dob_z;
  const float motion = f.vx + f.vy + f.vz + f.the + f.psi + f.phi + f.Prad + f.Qrad + f.Rrad;
  return std::isfinite(at) && std::isfinite(motion);
}

// The flight of a design that went out of numbers stops: the user is told
// which design, and the default aircraft takes its place on the runway, so
// the preferences written at the end name the default, not the design that
// cannot fly.
void leave_non_finite_flight() {
  // What went out of numbers may have reached the world's state too: when
  // the default aircraft cannot fly either, the simulation holds still,
  // said once, until the program is started again (on the default, as
  // the preferences now name it).
  static bool replaced = false;
  if (replaced) {
    if (!mnw.paused)
      __MACIBM_alert(0, "The default aircraft cannot fly in this session either.", "The simulation is paused.",
                     "Quit and start the program again: it starts on the default aircraft.", "", ALERT_MESSAGE,
                     "FLIGHT", __LINE__);
    mnw.paused = 1;
    return;
  }
  replaced = true;
  const std::string name(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name));
  const std::string path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  __MACIBM_alert(0, "The flight of this aircraft went beyond what the flight model can compute, and has stopped:",
                 path.empty() ? name : path, "Its motion is no longer a number; check its design in Hullwright.",
                 "The default aircraft is loaded in its place.", ALERT_MESSAGE, "FLIGHT", __LINE__);
  veh[0].path[0] = 0;
  veh[0].name[0] = 0;
  load_plane(0);
  // The new flight keeps the fuel and payload of the last and starts from
  // where it was: what of that went out of numbers starts empty.
  flt_struct& f = flt[0];
  for (float* x : {&f.m_fuel[0], &f.m_fuel[1], &f.m_fuel[2], &f.m_fixed, &f.m_jettison, &f.psi, &f.V_msc})
    if (!std::isfinite(*x)) *x = 0.0f;
  for (double* x : {&f.dob_lat, &f.dob_lon, &f.dob_ele})
    if (!std::isfinite(*x)) *x = 0.0;
  init_flt_0(START_AIRPORT, START_TAKEOFF);
  // The memories the flight model keeps from pass to pass hold the last
  // flight's numbers (the wind's turbulence and lift about the aircraft were
  // worked out from its height); the default aircraft's first pass would
  // read them and go out of numbers too.
  PLANE_forget_last_flight();
}

// 4. The simulation step: the plug-ins, the world, every aircraft, the user's last.
// A crash that resets the flight holds all of it still for a few seconds.
void simulate() {
  if (FAILURE_crash_hold()) return;
  AVPEventHook(0, mnw.real_time, 0.0f, 0, 0);
  if (!mnw.replay_mode) WORLD_math_in_flight();
  profile("world");
  if (FAILURE_crash_hold()) return;
  for (int p = SHELL_planes_to_handle(0) - 1; p >= 0; p--) {
    PLANE_math_in_flight(p);
    profile("plane");
  }
  if (g_watch_numbers && !user_flight_finite()) leave_non_finite_flight();
}

// 6. One more reload when the ground comes back into view after the region moved.
void reload_when_ground_returns() {
  if (g.first_pass) {
    g.lat_sou_really_read = (int)env.lat_sou;
    g.lon_wes_really_read = (int)env.lon_wes;
    g.first_pass = false;
  }
  if (!g.old_vis_atmostuff && ren.ground_is_vis &&
      (env.lat_sou != (float)g.lat_sou_really_read || env.lon_wes != (float)g.lon_wes_really_read))
    load_region(1);
  if (ren.ground_is_vis) {
    g.lat_sou_really_read = (int)env.lat_sou;
    g.lon_wes_really_read = (int)env.lon_wes;
  }
  g.old_vis_atmostuff = ren.ground_is_vis;
}

void window_manager() {
  switch (mnw.top_win) {
    case 2: manage_apt(); break;
    case 3: manage_dat(); break;
    case 4: manage_wxr(); break;
    case 5: manage_tim(); break;
    case 6: manage_wgt(); break;
    case 7: manage_rel(); break;
    case 8: manage_acf(); break;
    case 9: manage_qfl(); break;
    case 10: manage_snd(); break;
    case 11: manage_ren(); break;
    case 12: manage_mov(); break;
    case 13: manage_fdr(); break;
    case 14: manage_joy(); break;
    case 15: manage_wrn(); break;
    case 16:
    case 19:
    case 23: manage_map(); break;
    case 17: manage_thr(); break;
    case 18: manage_wrl(); break;
    case 20: manage_log(); break;
    case 21: manage_ins(); break;
    case 22: manage_env(); break;
    case 24: manage_pln(); break;
    default: break;
  }
}

// 7. The flight view, or with a window open the network aircraft moved on,
// the background and the window.
void draw() {
  if (mnw.top_win == 0) {
    WORLD_scene_all_cases();
    return;
  }
  for (int p = 0; p < SHELL_planes_to_handle(0); p++)
    if (flt[p].update_type == 2) update_with_net(p);
  OGL_plot_background();
  window_manager();
}

}  // namespace

int SHELL_planes_to_handle(int loading) {
  return intlim(AVPGetNumberPlanesToHandle(set.numacf, loading), 1, ACF_COUNT);
}

void SHELL_reset_update_state() { g = update_state(); }

void SHELL_stat_wire(unsigned char out[STAT_BYTES]) {
  const stat_struct& s = net_stat;
  unsigned char* p = out;
  for (signed char c : s.chr_dat) *p++ = (unsigned char)c;
  for (signed char c : s.cld_type) *p++ = (unsigned char)c;
  for (signed char c : s.fail_stat) *p++ = (unsigned char)c;
  put_flts(p, s.tops_h_MSL, 2);
  put_flts(p, s.base_h_MSL, 2);
  put_flts(p, s.set_wind_alt_mtrs, 3);
  put_flts(p, s.set_wind_dir_mag, 3);
  put_flts(p, s.set_wind_spd_kts, 3);
  put_flts(p, s.set_shear_dir, 3);
  put_flts(p, s.set_shear_spd_kts, 3);
  put_flts(p, s.set_turb_inc, 3);
  const float tail[] = {s.z_time,   s.local_date, s.vis_rep,  s.rain_set,
                        s.tstm_set, s.sl_T_cel,   s.sl_P_pas, s.wave_amp,
                        s.wave_dir, s.cld_buc00_origin_x, s.cld_buc00_origin_z};
  put_flts(p, tail, 11);
  put_flts(p, s.m_fuel, 3);
  put_flt(p, s.m_fixed);
  put_flt(p, s.m_jettison);
  put_flt(p, s.cgz_ref_to_default);
}

void SHELL_vehN_wire(unsigned char out[VEHN_BYTES]) {
  unsigned char* p = out;
  put_u32(p, (uint32_t)net_vehN.p);
  std::memcpy(p, net_vehN.path, sizeof net_vehN.path);
  p[150] = p[151] = 0;
}

void SHELL_watch_flight_numbers() { g_watch_numbers = true; }

void APPLICATION_update() {
  const bool sent_state = send_states();
  if (mnw.puff20 && !sent_state) send_periodic();

  WORLD_math_all_cases();
  profile("math1");

  if (mnw.first_miss_cycle) logbook_flight_started();
  if (mnw.top_win == 0 && !mnw.paused) simulate();

  check_for_shift(flt[0].dob_lat, flt[0].dob_lon);
  reload_when_ground_returns();
  draw();
}
