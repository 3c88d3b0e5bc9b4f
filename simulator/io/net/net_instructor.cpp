// What an instructor station or another program may change in the world
// around the user: display and scenery settings, network objects (model and
// place), airport starts, sounds, failures, the replay and the placement of
// an aircraft. Any sender is obeyed; every field it sends is range-checked
// first, and a message outside its ranges is dropped whole with the log line.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/io/net/net_internal.h"
#include "simulator/io/sound.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/puffs.h"
#include "simulator/render/render_services.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/objects.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

gset_struct net_gset;
objN_struct net_objN;
objL_struct net_objL;
soun_struct net_soun;
obj7_struct arr_obj7[NET_OBJECTS];
std::string sound_string[NET_SOUNDS];

namespace {

bool within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// ---- settings ------------------------------------------------------------------------

struct setting {
  int* i;    // an integer setting (the value truncated toward zero) ...
  float* f;  // ... or a float one
  float lo, hi;
};

// The settings by index, with the ranges their owners give them.
setting setting_at(int index) {
  switch (index) {
    case 0: return {&mnw.tex_res, nullptr, 0, 4};
    case 1: return {&mnw.x_res_req, nullptr, 320, 16384};
    case 2: return {&mnw.y_res_req, nullptr, 240, 16384};
    case 3: return {&mnw.col_res_req, nullptr, 16, 32};
    case 4: return {&mnw.set_res_req, nullptr, 0, 1};
    case 5: return {&set.numacf, nullptr, 1, 10};
    case 6: return {&ren.aglevel, nullptr, 0, 5};
    case 7: return {&ren.agdist, nullptr, 0, 20};
    case 8: return {&set.drawvectors, nullptr, 0, 1};
    case 9: return {&set.drawcars, nullptr, 0, 1};
    case 10: return {&set.drawboats, nullptr, 0, 1};
    case 11: return {&set.drawobjects, nullptr, 0, 1};
    case 12: return {&set.drawfires, nullptr, 0, 1};
    case 13: return {&set.drawtexlites, nullptr, 0, 1};
    case 14: return {&ren.sel_plot_shadows, nullptr, 0, 1};
    case 15: return {&set.draw_g_load, nullptr, 0, 1};
    case 16: return {&set.drawtlines, nullptr, 0, 1};
    case 17: return {nullptr, &ren.off_lat_deg, -180, 180};
    case 18: return {nullptr, &ren.off_lat_rat, -9.9f, 9.9f};
    case 19: return {nullptr, &ren.off_vrt_deg, -180, 180};
    case 20: return {nullptr, &ren.off_vrt_rat, -9.9f, 9.9f};
    case 21: return {nullptr, &ren.FOV, 15, 160};
    case 22: return {&ren.vert1, nullptr, 0, 1};
    case 23: return {&ren.vert2, nullptr, 0, 1};
    default: return {nullptr, nullptr, 0, 0};
  }
}

void log_xyz(float x, float y, float z) {
  std::fprintf(xer, "     x=%f m\n     y=%f m\n     z=%f m\n", (double)x, (double)y, (double)z);
}

// The fields of "PMAP": first character, width.
struct pmap_field {
  int at, width;
};
constexpr pmap_field kLon{0, 7}, kLat{7, 7}, kPsi{14, 3}, kAlt{17, 6}, kV{23, 5}, kAcf{28, 2};
constexpr int PMAP_LEN = 30;

// The fastest a placed aircraft may go: a circular orbit at its altitude,
// as the map window's speed field allows.
float orbit_speed(float alt) {
  const double mu = con.planet_mu > 0.0f ? con.planet_mu : 3.986e14;
  const double rad = con.planet_rad > 0.0f ? con.planet_rad : 6378145.0;
  const double r = rad + (alt > 0.0f ? alt : 0.0f);
  return (float)std::sqrt(mu / r);
}

}  // namespace

void handle_GSET() {
  const setting s = setting_at(net_gset.index);
  if (!s.i && !s.f) return;  // an index outside 0 to 23 changes nothing
  const float v = net_gset.change_it_to;
  if (!std::isfinite(v)) return net_log("GSET", "its value is not a number");
  if (s.i) {
    // Truncated first: 0.9 turns a switch off.
    const double t = std::trunc((double)v);
    if (!within(t, s.lo, s.hi)) return net_log("GSET", "its value is outside the setting's range");
    // Aircraft brought into use are set up as traffic first.
    if (s.i == &set.numacf && (int)t > set.numacf) return net_raise_aircraft_count((int)t);
    *s.i = (int)t;
  } else {
    if (!within(v, s.lo, s.hi)) return net_log("GSET", "its value is outside the setting's range");
    *s.f = v;
  }
}

// ---- network objects -------------------------------------------------------------------

namespace {
// The object files peers have had loaded. Each new spelling of a path loads
// a model of its own, so a peer could grow the model list without end: as
// many files as the object table has objects are taken, and after that only
// those already taken.
std::set<std::string> peer_model_paths;
bool peer_model_allowed(const char* path) {
  return peer_model_paths.size() < (size_t)NET_OBJECTS || peer_model_paths.count(path) > 0;
}
}  // namespace

void handle_OBJN(const unsigned char* payload, int len) {
  if (!util_load_struct("OBJN", len, (int)(4 + sizeof net_objN.path))) return;
  net_objN.index = net_i32(payload, 0);
  std::memcpy(net_objN.path, payload + 4, sizeof net_objN.path);
  const int i = net_objN.index;
  if (i < 0 || i >= NET_OBJECTS) return net_log("OBJN", "its object is outside 0 to 199");
  if (!plain_relative_path(net_objN.path, sizeof net_objN.path))
    return net_log("OBJN", "its path is not a plain path inside the program folder");
  // The model is opened by the program folder and this path together.
  if (app_path.size() + strnlen(net_objN.path, sizeof net_objN.path) >= (size_t)C_STR_LEN)
    return net_log("OBJN", "its path is too long with the program folder before it");
  if (!peer_model_allowed(net_objN.path))
    return net_log("OBJN", "peers have loaded as many object files as the object table holds");
  const int model = build_obs(0, 0, 0, 0, net_objN.path, OBJ_TYPE_FILE, OBJ_BUILD_PEER);
  if (model >= 0) peer_model_paths.insert(net_objN.path);
  arr_obj7[i].model_index = model;
  if (mnw.track_net && xer) {
    std::fprintf(xer, "OK we will now read object #%d with path %s to Aviora object index %d\n", i,
                 net_objN.path, model);
    std::fflush(xer);
  }
}

void handle_OBJL() {
  const objL_struct& m = net_objL;
  if (m.index < 0 || m.index >= NET_OBJECTS) return net_log("OBJL", "its object is outside 0 to 199");
  if (!placeable(m.lat_lon_ele, m.psi_the_phi))
    return net_log("OBJL", "a place or angle is out of range");
  if (!std::isfinite(m.smoke_size) || m.smoke_size > 100.0f)
    return net_log("OBJL", "its smoke is not a size up to 100 m");
  obj7_struct& o = arr_obj7[m.index];
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, m.lat_lon_ele[0], m.lat_lon_ele[1], m.lat_lon_ele[2]);
  o.x = (float)x;
  o.y = (float)y;
  o.z = (float)z;
  o.psi = m.psi_the_phi[0];
  o.the = m.psi_the_phi[1];
  o.phi = m.psi_the_phi[2];
  o.on_ground = m.on_ground;
  o.smoke_size = m.smoke_size;
  if (mnw.track_net && xer) {
    std::fprintf(xer, "OK we will now set the object location of object #%d\n", m.index);
    std::fprintf(xer, "   lat=%f deg\n   lon=%f deg\n   ele=%f deg\n", m.lat_lon_ele[0],
                 m.lat_lon_ele[1], m.lat_lon_ele[2]);
    log_xyz(o.x, o.y, o.z);
    std::fflush(xer);
  }
}

void plot_OBJ7() {
  const int nite = ren.lite_rat_on > 0.0f ? 1 : 0;
  for (int i = 0; i < NET_OBJECTS; i++) {
    obj7_struct& o = arr_obj7[i];
    if (o.model_index <= 0 || o.model_index >= (int)vec_mod.size()) continue;
    if (o.on_ground) {
      float vx, vy, vz;
      int ci = 0, cj = 0;
      o.y = find_local_y(o.x, o.z, &vx, &vy, &vz, &ci, &cj, 0);
    }
    if (o.smoke_size > 0.0f) spawn_puff(o.x, o.y, o.z, 0.0f, 0.0f, 0.0f, o.smoke_size, 14, 1.0f);
    plot_build_obj(o.model_index, 0, o.x, o.y, o.z, o.psi, o.the, o.phi, nite, 1, 1);
    if (mnw.track_net && xer) {
      std::fprintf(xer, "PLOT object #%d which is Aviora index %d at location:\n", i, o.model_index);
      log_xyz(o.x, o.y, o.z);
    }
  }
}

// ---- airport starts --------------------------------------------------------------------

void handle_PAPT() {
  const papt_struct& m = net_papt;
  // An identifier no airport has leaves the airport selected before.
  int a = msc.loc_apt_wrl;
  get_index_from_id(std::string(m.apt_ID, strnlen(m.apt_ID, sizeof m.apt_ID)), 1, &a,
                    (float)flt[0].dob_lat, (float)flt[0].dob_lon);
  if (a < 0 || a >= (int)vec_apt.size()) return net_log("PAPT", "no airport is selected");
  const vec_apt_struct& apt = vec_apt[(size_t)a];
  if (m.type_start < START_RAMP || m.type_start > START_IFR)
    return net_log("PAPT", "its start kind is outside 600 to 603");
  const int count = (int)(m.type_start == START_RAMP ? apt.sta.size() : apt.rwy.size());
  if (m.lcl_rwy_ram < 0 || m.lcl_rwy_ram >= count)
    return net_log("PAPT", "the airport has no such runway or start location");
  if (m.backwards != 0 && m.backwards != 1) return net_log("PAPT", "its direction is not 0 or 1");
  // The region check reads the first runway.
  if (apt.rwy.empty()) return net_log("PAPT", "the airport has no runway");
  msc.loc_apt_wrl = a;
  msc.lcl_rwy_ram = m.lcl_rwy_ram;
  msc.backwards = m.backwards;
  if (mnw.top_win != 0)
    MACIBM_startwind(0, "So we initflt to window 0 as needed for flying, not init with a subwindow up, "
                        "which would set our background and stuff up for the in-cockpit view with a "
                        "sub-window still in place!");
  check_for_shift(apt.rwy[0].lat, apt.rwy[0].lon);
  init_flt_0(START_AIRPORT, m.type_start);
}

// ---- sounds --------------------------------------------------------------------------

void handle_SOUN() {
  const char* path = net_soun.path;
  if (!plain_relative_path(path, sizeof net_soun.path))
    return net_log("SOUN", "its path is not a plain path inside the program folder");
  // The file is opened by the sounds folder and this path together.
  if (wav_path.size() + strnlen(path, sizeof net_soun.path) >= (size_t)C_STR_LEN)
    return net_log("SOUN", "its path is too long with the sounds folder before it");
  if (mnw.track_net && xer)
    std::fprintf(xer, "OK we have received a request to play the following sound: %s\n", path);
  int index = -1;
  for (int s = 0; s < NET_SOUNDS; s++)
    if (!sound_string[s].empty() && sound_string[s] == path) index = s;
  if (index >= 0) {
    if (mnw.track_net && xer) std::fprintf(xer, "OK the index that already holds this sound is: %d\n", index);
  } else {
    for (int s = 0; s < NET_SOUNDS && index < 0; s++)
      if (sound_string[s].empty()) index = s;
    if (index >= 0) {
      sound_string[index] = path;
      SOUND_fill_buffer(NET_SOUND_SLOT0 + index, "", sound_string[index]);
      if (mnw.track_net && xer)
        std::fprintf(xer, "OK we will load this sound: %s into index: %d\n", path, index);
    }
  }
  if (index < 0) return net_log("SOUN", "every network sound is taken");
  if (mnw.track_net && xer) std::fprintf(xer, "OK playing net sound #%d\n\n", index);
  if (xer) std::fflush(xer);
  SOUND_play_buffer(NET_SOUND_SLOT0 + index, 1.0f, 1.0f);
}

// ---- failures and the replay -------------------------------------------------------------

void handle_FAIL_RECO(const char* label, const unsigned char* payload) {
  // The low-order byte of the number (an empty payload reads as 0).
  int n = payload[0];
  if (n > 166) n = 166;
  flt[0].fail_stat[n] = std::strncmp(label, "FAIL", 4) == 0 ? 6 : 0;
}

void handle_replay(const char* label) {
  static constexpr struct {
    const char* label;
    int mode;
  } kModes[] = {{"RFLY", 0}, {"R_FR", 2}, {"R_RR", 3}, {"R_SR", 4}, {"PAUS", 5},
                {"R_SF", 6}, {"R_RF", 7}, {"R_FF", 8}};
  if (std::strncmp(label, "STOP", 4) == 0) {
    flt[0].update_type = 0;  // the replay mode is kept
    return;
  }
  for (const auto& m : kModes)
    if (std::strncmp(label, m.label, 4) == 0) mnw.replay_mode = m.mode;
}

// ---- placing an aircraft -------------------------------------------------------------

void handle_PMAP(const unsigned char* payload, int len) {
  if (len < PMAP_LEN) return net_log("PMAP", "it is shorter than 30 characters");
  // Decoded from the last field to the first, each ended by a zero put
  // just after it; characters past the 30th are cut off.
  char text[PMAP_LEN + 1];
  std::memcpy(text, payload, PMAP_LEN);
  text[PMAP_LEN] = 0;
  auto take = [&](pmap_field f) {
    text[f.at + f.width] = 0;
    return str_to_int(text + f.at);
  };
  const int p = take(kAcf);
  const int v = take(kV);
  // A negative altitude travels as '-' and five digits.
  const bool below_sea = text[kAlt.at] == '-';
  if (below_sea) text[kAlt.at] = '0';
  const int alt = below_sea ? -take(kAlt) : take(kAlt);
  const int psi = take(kPsi);
  const int lat_code = take(kLat), lon_code = take(kLon);
  // Single precision, step by step, as the map window turns the codes back.
  float lat = (float)lat_code;
  lat /= 10000.0f;
  lat -= 500.0f;
  float lon = (float)lon_code;
  lon /= 10000.0f;
  lon -= 500.0f;
  if (p < 0 || p >= set.numacf || p > 9) return net_log("PMAP", "no such aircraft is in use");
  if (!within(lat, -90.0, 90.0) || !within(lon, -180.0, 180.0))
    return net_log("PMAP", "its place is out of range");
  if (!within((float)v, 0.0, orbit_speed((float)alt))) return net_log("PMAP", "its speed is out of range");
  set.cus_v = (float)v;
  set.cus_alt = (float)alt;
  set.cus_psi = (float)psi;
  set.cus_lat = lat;
  set.cus_lon = lon;
  if (p == 0) {
    init_flt_0(START_CUSTOM, 0);
    if (mnw.top_win != 0) MACIBM_startwind(0, "placed from the network");
    return;
  }
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, set.cus_lat, set.cus_lon, set.cus_alt);
  init_flt_p(p, 0.0f, set.cus_psi, 0.0f, (float)x, (float)y, (float)z, set.cus_v, 0);
}
