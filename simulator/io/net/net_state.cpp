// The aircraft and world state peers send: the aircraft file, placing one
// or all aircraft, the shared weather and time, and the snapshot.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/snap.h"
#include "simulator/io/net/net_internal.h"
#include "simulator/shell/flight_start.h"
#include "simulator/io/plugins.h"
#include "simulator/ui/set_struct.h"

namespace {

// Checks the state messages peers send and applies them to the aircraft, the weather, the clock
// and the camera. Each handler reads the shared record of its message, tests it first and logs
// what it drops, so a refused value never reaches the simulator. The aircraft file and the
// snapshot find their aircraft through p_them_to_p_us, which may also bring one into use; the two
// placing messages use the index as it stands and share placeable and place. The state message is
// tested whole before its first field is stored.
bool within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

// lle holds latitude, longitude and elevation, in that order. The limits are inclusive, and within
// also refuses infinities and not-a-number, so a place that passes can go straight into the
// coordinate conversion.
bool placeable(const double* lle, const float* angles) {
  // The scenery region cannot be centred on a pole: latitudes stop short of it.
  if (!within(lle[0], -kPlaceableLat, kPlaceableLat) || !within(lle[1], -180.0, 180.0) ||
      !within(lle[2], -1000.0, 9999999.0))
    return false;
  for (int k = 0; k < 3; k++)
    if (!within(angles[k], -360.0, 360.0)) return false;
  return true;
}

namespace {

// The aircraft stands still at the place until the next message.
void place(int p, const double* lle, const float* psi_the_phi) {
  flt_struct& f = flt[p];
  xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, lle[0], lle[1], lle[2]);
  f.psi = psi_the_phi[0];
  f.the = psi_the_phi[1];
  f.phi = psi_the_phi[2];
  // The net update turns the attitude on from the quaternion every pass.
  init_quaternion(f.psi, f.the, f.phi, f.q);
  f.vx = f.vy = f.vz = 0.0f;
  f.P = f.Q = f.R = 0.0f;
  f.Prad = f.Qrad = f.Rrad = 0.0f;
  // The same value p_them_to_p_us gives an aircraft when the sender's type is 13 or lower, or 18.
  f.update_type = 2;
}

}  // namespace

// A length equal to cap means no terminator was found, so later code may treat an accepted path as
// a C string.
bool plain_relative_path(const char* path, size_t cap) {
  const size_t n = strnlen(path, cap);
  if (n == 0 || n >= cap) return false;
  if (path[0] == '/' || path[0] == '\\' || path[0] == ':') return false;
  size_t start = 0;
  // Runs one step past the last character so that a closing ".." is tested too. In "a/../b" the
  // part from 2 to 4 is two dots and the path is refused; "..x" is three characters long and
  // passes.
  for (size_t k = 0; k <= n; k++) {
    if (k == n || path[k] == '/' || path[k] == '\\' || path[k] == ':') {
      if (k - start == 2 && path[start] == '.' && path[start + 1] == '.') return false;
      start = k + 1;
    }
  }
  return true;
}

// The path is tested before p_them_to_p_us is called, because that call can claim an aircraft for
// the sender and raise the count in use.
void handle_VEHN(int seltype_from, int ip_add_from_int) {
  if (!plain_relative_path(net_vehN.path, sizeof net_vehN.path))
    return net_log("VEHN", "its path is not a plain path inside the program folder");
  int waiting = -1;
  // Returns -1 for an aircraft that still waits for its design, and then gives its index in
  // waiting. Both stay negative when the sender has no aircraft here, and the message is ignored.
  const int in_use = p_them_to_p_us(seltype_from, ip_add_from_int, net_vehN.p, &waiting);
  const int p = in_use >= 0 ? in_use : waiting;
  if (p < 0) return;
  const std::string path(net_vehN.path);
  size_t cut = 0;
  // Leaves cut just after the last separator: "a/b.acf" gives 2 and the name "b.acf". The search
  // can start at 1 since a leading separator was refused above.
  for (size_t k = 1; k < path.size(); k++)
    if (path[k] == '\\' || path[k] == ':' || path[k] == '/') cut = k + 1;
  const std::string name = path.substr(cut);
  // A peer may repeat this message; a name already held ends here and costs no new load.
  if (name == veh[p].name) return;
  // Kept in the program's mixed form: the program folder, then ':' parts.
  std::string rel = path;
  for (char& c : rel)
    if (c == '/' || c == '\\') c = ':';
  const std::string full = app_path + rel;
  // Both lengths are tested before either is written, so name and path stay a matching pair and
  // neither is cut short. Equal to the array size is already too long, as the terminator needs a
  // byte.
  if (name.size() >= sizeof veh[p].name || full.size() >= sizeof veh[p].path)
    return net_log("VEHN", "its path is too long");
  std::snprintf(veh[p].name, sizeof veh[p].name, "%s", name.c_str());
  std::snprintf(veh[p].path, sizeof veh[p].path, "%s", full.c_str());
  // An aircraft not yet in use reads the design named in its turn, one
  // design a pass as the others.
  if (in_use < 0) return net_design_named_for_waiting(p);
  load_plane(p);
  // Aircraft 0 is the user's own, so its flight is set up again once the new design is loaded.
  if (p == 0) {
    init_flt_0(608, 601);
    MACIBM_startwind(0, "from new plane found in net");
  }
}

void handle_VEH1() {
  const veh1_struct& m = net_veh1;
  // The index comes from the peer and selects an element of flt, so it must name one of the ten
  // aircraft and one already in use; this message brings none into use.
  if (m.p < 0 || m.p >= set.numacf || m.p > 9) return;
  if (!placeable(m.lat_lon_ele, m.psi_the_phi))
    return net_log("VEH1", "a place or angle is out of range");
  place(m.p, m.lat_lon_ele, m.psi_the_phi);
}

void handle_VEHA() {
  const vehA_struct& m = net_vehA;
  // The smallest of the three limits ends the loop: a message for 5 aircraft with 3 in use places
  // 0, 1 and 2.
  for (int i = 0; i < m.num_p && i < set.numacf && i < 10; i++) {
    if (!placeable(m.lat_lon_ele[i], m.psi_the_phi[i])) {
      net_log("VEHA", "a place or angle is out of range");
      // Only the faulty entry is left out; the others and the camera are still applied.
      continue;
    }
    place(i, m.lat_lon_ele[i], m.psi_the_phi[i]);
  }
  // A latitude or longitude of exactly 0 leaves the camera as it was.
  if (m.lat_view != 0.0 && m.lon_view != 0.0) {
    const double lle[3] = {m.lat_view, m.lon_view, m.ele_view};
    const float angles[3] = {m.psi_view, m.the_view, m.phi_view};
    if (!placeable(lle, angles)) return net_log("VEHA", "the camera is out of range");
    net.getting_camera = 1;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], lle[2]);
    ren.view_xyz[0] = (float)x;
    ren.view_xyz[1] = (float)y;
    ren.view_xyz[2] = (float)z;
    ren.basic_the = m.the_view;
    ren.basic_psi = m.psi_view;
    ren.basic_phi = m.phi_view;
  }
}

namespace {

// Every field of the state message within what the weather and time
// windows allow, or a physical bound where they set none.
const char* stat_fault(const stat_struct& s) {
  // Without the unsigned view a byte of -1 would pass a test for "more than 1"; here it counts as
  // 255 and is refused.
  const auto u = [](signed char c) { return (unsigned char)c; };
  if (u(s.chr_dat[0]) > 1 || u(s.chr_dat[1]) < 1 || u(s.chr_dat[1]) > 10 || u(s.chr_dat[2]) > 127)
    return "a state byte is out of range";
  if (u(s.cld_type[0]) > 5 || u(s.cld_type[1]) > 5) return "a cloud type is out of range";
  for (signed char f : s.fail_stat)
    if (u(f) > 6) return "a failure state is out of range";
  // A first element and a count, so single fields and arrays go through the same loop.
  struct check {
    const float* v;
    int n;
    double lo, hi;
  };
  const check checks[] = {
      {s.tops_h_MSL, 2, 0, 99999},          {s.base_h_MSL, 2, 0, 99999},
      {s.set_wind_alt_mtrs, 3, -1000, 99999}, {s.set_wind_dir_mag, 3, -360, 360},
      {s.set_wind_spd_kts, 3, 0, 1000},     {s.set_shear_dir, 3, -360, 360},
      {s.set_shear_spd_kts, 3, 0, 1000},    {s.set_turb_inc, 3, 0, 100},
      {&s.z_time, 1, 0, 86400},             {&s.local_date, 1, 0, 366},
      {&s.vis_rep, 1, 0, 1e7},              {&s.rain_set, 1, 0, 1},
      {&s.tstm_set, 1, 0, 1},               {&s.sl_T_cel, 1, -250, 250},
      {&s.sl_P_pas, 1, 0, 800000},          {&s.wave_amp, 1, 0, 1000},
      {&s.wave_dir, 1, -360, 360},          {&s.cld_buc00_origin_x, 1, -1e9, 1e9},
      {&s.cld_buc00_origin_z, 1, -1e9, 1e9}, {s.m_fuel, 3, 0, 1e9},
      {&s.m_fixed, 1, 0, 1e9},              {&s.m_jettison, 1, 0, 1e9},
      {&s.cgz_ref_to_default, 1, -9999, 9999},
  };
  for (const check& c : checks)
    for (int k = 0; k < c.n; k++)
      if (!within(c.v[k], c.lo, c.hi)) return "a number is out of range";
  return nullptr;
}

}  // namespace

void handle_STAT(int seltype_from) {
  const stat_struct& s = net_stat;
  if (const char* fault = stat_fault(s)) return net_log("STAT", fault);
  // Types 0 to 8 are multiplayer peers. They share weather and time, but not while the user has
  // the matching window on top; other senders set everything.
  const bool from_mult = seltype_from >= 0 && seltype_from <= 8;
  const bool wxr_up = from_mult && mnw.top_win == 4;
  const bool tim_up = from_mult && mnw.top_win == 5;
  if (!tim_up) {
    mnw.zulu_time = s.z_time;
    mnw.locl_date_jan1 = (int)s.local_date;
  }
  if (!wxr_up) {
    for (int k = 0; k < 2; k++) {
      atm.cld_type[k] = (unsigned char)s.cld_type[k];
      atm.tops_h_MSL[k] = s.tops_h_MSL[k];
      atm.base_h_MSL[k] = s.base_h_MSL[k];
    }
    for (int k = 0; k < 3; k++) {
      atm.set_wind_alt_mtrs[k] = s.set_wind_alt_mtrs[k];
      atm.set_turb_inc[k] = s.set_turb_inc[k];
      atm.set_wind_dir_mag[k] = s.set_wind_dir_mag[k];
      atm.set_wind_spd_kts[k] = s.set_wind_spd_kts[k];
      atm.set_shear_dir[k] = s.set_shear_dir[k];
      atm.set_shear_spd_kts[k] = s.set_shear_spd_kts[k];
    }
    if (!from_mult) atm.vis_rep = s.vis_rep;
    atm.rain_set = s.rain_set;
    atm.tstm_set = s.tstm_set;
    con.sl_T_cel = s.sl_T_cel;
    con.sl_P_pas = s.sl_P_pas;
    atm.wave_amp = s.wave_amp;
    atm.wave_dir = (int)s.wave_dir;
    ren.cld_buc00_origin_x = s.cld_buc00_origin_x;
    ren.cld_buc00_origin_z = s.cld_buc00_origin_z;
    atm.weather_seed = s.chr_dat[2];
  }
  // Pause, aircraft count, loading and failures are not taken from a multiplayer peer.
  if (!from_mult) {
    mnw.paused = (unsigned char)s.chr_dat[0];
    // More aircraft come into use one design a pass.
    const int count = (unsigned char)s.chr_dat[1];
    // Raising goes through the queue, which ignores lower counts, so a lower one is stored
    // directly.
    if (count > set.numacf)
      net_raise_aircraft_count(count);
    else
      set.numacf = count;
    for (int k = 0; k < 3; k++) flt[0].m_fuel[k] = s.m_fuel[k];
    flt[0].m_fixed = s.m_fixed;
    flt[0].m_jettison = s.m_jettison;
    flt[0].cgz_ref_to_default = s.cgz_ref_to_default;
    std::memcpy(flt[0].fail_stat, s.fail_stat, sizeof flt[0].fail_stat);
  }
  const int n = AVPGetNumberPlanesToHandle(set.numacf, 1);
  // An aircraft without a design name gets one before its flight is set up as traffic.
  for (int p = 0; p < n && p < 10; p++)
    if (veh[p].name[0] == 0) {
      get_random_plane(p);
      init_flt_p_other_ai(p);
    }
}

void handle_SNAP(int seltype_from, int ip_add_from_int) {
  const int p = p_them_to_p_us(seltype_from, ip_add_from_int, (unsigned char)net_snap.chr_dat[1]);
  if (p < 0) return;
  // snap_recall receives the record itself, so the sender's aircraft number is replaced by ours
  // first.
  net_snap.chr_dat[1] = (char)p;
  const snap_struct& s = net_snap;
  bool finite = true;
  for (float v : s.lcl_tot_time) finite = finite && std::isfinite(v);
  for (double v : s.lat_lon_ele) finite = finite && std::isfinite(v);
  for (float v : s.pln_vel_angs) finite = finite && std::isfinite(v);
  for (float v : s.hi_defs) finite = finite && std::isfinite(v);
  for (float v : s.boat_loc) finite = finite && std::isfinite(v);
  if (!finite) return net_log("SNAP", "a value is not a number");
  // Each value is taken by its whole part, so 90.9 degrees still counts as 90.
  const auto in = [](double v, double lo, double hi) {
    // An elevation of -0.9 becomes 0 and passes, while -1 is refused.
    const double t = std::trunc(v);
    return t >= lo && t <= hi;
  };
  if (!in(s.lcl_tot_time[0], 0, 86400) || !in(s.lat_lon_ele[0], -90, 90) ||
      !in(s.lat_lon_ele[1], -180, 180) || !in(s.lat_lon_ele[2], 0, 9999999) ||
      !in(s.pln_vel_angs[6], -360, 360) || !in(s.pln_vel_angs[7], -360, 360) ||
      !in(s.pln_vel_angs[8], -360, 360))
    return net_log("SNAP", "a place or angle is out of range");
  // Uses the full value: 89.95 passes above as 89 but is refused here.
  if (std::fabs(s.lat_lon_ele[0]) > kPlaceableLat) return net_log("SNAP", "its latitude is at a pole");
  snap_recall(net_snap, net_snap, 0.5f);
}
