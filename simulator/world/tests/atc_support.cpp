/*
 * Records what the code under test says, draws and opens in vectors that a test reads back, and
 * feeds it chosen random numbers. The __wrap_ functions take the place of the real ones at link
 * time, so the calls end here and nothing is drawn or spoken. reset() empties the records and sets
 * the unit factors, build_world() fills the airports, navaids and region, and reset_controllers()
 * runs both in the order they need. The records are global and keep growing until a reset.
 */
#include "simulator/world/tests/atc_support.h"

#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

// The settings record, which the program keeps in its preferences.
set_struct set;

namespace atc_support {
std::vector<std::string> spoken;
std::deque<int> scripted_rand;

std::vector<drawn_text> texts;
std::vector<drawn_frame> frames;
std::vector<int> windows_opened;

void clear_drawn() {
  texts.clear();
  frames.clear();
  windows_opened.clear();
}

void reset() {
  clear_drawn();
  spoken.clear();
  scripted_rand.clear();
  // The fixed seed makes the draws that follow the scripted ones repeat from test to test.
  HL_srand(1);
  con.fttomtrs = 0.3048f;
  con.mtrstoft = 1.0f / con.fttomtrs;
  con.nmtomtrs = con.fttomtrs * 6076.1155f;
  con.mtrstonm = 1.0f / con.nmtomtrs;
  con.sm_to_nm = 1.0f / 1.1507795f;
  con.milto_hg = 0.029528745f;
  con.hg_tomil = 1.0f / con.milto_hg;
  con.pasto_hg = 0.00029528743f;
  con.metric_press = 0;
}
}  // namespace atc_support

// With the linker's --wrap option this name reaches the real generator; calling HL_rand here would
// come back to the wrapper.
extern "C" int __real__Z7HL_randv();
extern "C" int __wrap__Z7HL_randv() {
  if (atc_support::scripted_rand.empty()) return __real__Z7HL_randv();
  const int v = atc_support::scripted_rand.front();
  atc_support::scripted_rand.pop_front();
  return v;
}
extern "C" void __wrap__Z18SPEECH_speakstringRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi(
    const std::string& text, int) {
  atc_support::spoken.push_back(text);
}

#include <cstring>

#include "platform/hl_inline.h"
#include "simulator/world/atc.h"

namespace atc_support {

namespace {
void add_airport(const char* id, const char* name, int type, int tower, float h_ft, float lat,
                 const char* num, float psi) {
  vec_apt_struct a = zero_apt;
  // No terminator is copied, so the bytes after the id stay as zero_apt has them.
  std::memcpy(a.apt_id, id, std::strlen(id));
  a.apt_name = name;
  a.apt_type = type;
  a.atc_twr = (signed char)tower;
  a.h = h_ft * con.fttomtrs;
  a.inreg = 1;
  vec_rwy_struct r = zero_rwy;
  r.lat = lat;
  r.lon = -117.5f;
  // Exactly three characters are copied, so callers pad the number, as in "27 ".
  std::memcpy(r.num_str, num, 3);
  r.psi_true = psi;
  r.len = 2000.0f;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
}
void add_navaid(int type, const char* name, float lat, float h_ft, float psi) {
  vec_nav_struct n = zero_nav;
  n.type = type;
  n.nav_name = name;
  n.lat = lat;
  n.lon = -117.5f;
  n.h = h_ft * con.fttomtrs;
  n.psi_true = psi;
  n.inreg = 1;
  vec_nav.push_back(n);
}
}  // namespace

// Needs con.fttomtrs from reset(), because the two helpers multiply heights by it: 400 ft is
// stored as 121.92 m.
void build_world() {
  env.lat_sou = 34;
  env.lon_wes = -118;
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  env.lo_x = -1.0e6f;
  env.hi_x = 1.0e6f;
  env.lo_z = -1.0e6f;
  env.hi_z = 1.0e6f;
  env.mag_var = 0.0f;
  vec_apt.clear();
  vec_nav.clear();
  add_airport("KALF", "Alpha Field", 1, 1, 400.0f, 34.10f, "27 ", 270.0f);
  add_airport("KBRS", "Bravo Strip", 1, 0, 0.0f, 34.30f, "36 ", 360.0f);
  add_airport("KALS", "Alpha Field", 1, 1, 0.0f, 34.60f, "09 ", 90.0f);
  add_airport("KPAD", "Pad Seven", 17, 0, 0.0f, 34.05f, "H1 ", 0.0f);
  // Local and world indices are equal here, and apt_lcl_max is the last index, 3, for four
  // airports.
  for (int i = 0; i < 4; i++) apt_lcl_to_wrl[i] = i;
  apt_lcl_max = 3;
  add_navaid(4, "Alpha ILS 27", 34.10f, 400.0f, 270.0f);
  add_navaid(5, "Bravo LOC 36", 34.30f, 0.0f, 360.0f);
  add_navaid(6, "Alpha glide slope 27", 34.10f, 400.0f, 300270.0f);
  msc.loc_apt_wrl = 0;
  std::strcpy(atc.callsign_for_us, "Jumbo-400");
  std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
  std::strcpy(veh[0].tailnum, "N1");
  con.sl_P_pas = 101325.0f;
  con.msctokts = 1.0f / 0.51444445f;
  con.ktstomsc = 0.51444445f;
  con.radtodeg = 57.29578f;
  ren.apt_lite_rat = 1.0f;
  // This has to come before vis_rep is set, or the fresh record would wipe it.
  atm = atm_struct();
  atm.vis_rep = 40000.0f;
}

void reset_controllers() {
  reset();
  // Cleared before build_world(), which writes the user's callsign into this record.
  atc = atc_struct();
  fpl = fpl_struct();
  reset_atc_module();
  build_world();
  flt[0] = flt_struct();
  mnw.totl_time = mnw.real_time = 1000.0f;
  mnw.zulu_time = 0.0f;
  stl.verbal_timeout = 0.0f;
  stl.verbal_string.clear();
  ren.lite_rat_on = 0.0f;
}

void local_xyz(double lat, double lon, double ele, double* x, double* y, double* z) {
  xdob_xyz_with_latlonel(x, y, z, lat, lon, ele);
}

void place_user(double x, double z, double ele) {
  flt[0].dob_x = x;
  flt[0].dob_z = z;
  flt[0].dob_y = ele;
  flt[0].dob_ele = ele;
  flt[0].terrain_y_cg = 0.0f;
  flt[0].y_agl_mtr = (float)ele;
  // An elevation of exactly 0 counts as on the ground, 0.5 m as airborne.
  flt[0].onground_all = ele <= 0.0 ? 1 : 0;
  // Latitude and longitude are derived from the local position so that both describe one place;
  // the elevation returned in e is not used.
  double lat = 0.0, lon = 0.0, e = 0.0;
  xdob_latlonel_with_xyz(&lat, &lon, &e, x, ele, z);
  flt[0].dob_lat = lat;
  flt[0].dob_lon = lon;
}

}  // namespace atc_support

extern "C" void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& text, float, int) {
  atc_support::texts.push_back({color, x, y, text});
}
extern "C" void __wrap__Z13OGL_framerectifffff(int color, float, float x, float y, float w, float h) {
  atc_support::frames.push_back({color, x, y, w, h});
}
extern "C" void __wrap__Z16MACIBM_startwindiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    int win, const std::string&) {
  atc_support::windows_opened.push_back(win);
}
