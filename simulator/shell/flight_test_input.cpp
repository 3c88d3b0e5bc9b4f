#include "simulator/shell/flight_test_input.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/hl_test_script.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_joystick.h"
#include "frame/hl_app.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/io/sound.h"
#include "simulator/panel/switches.h"
#include "simulator/flight/fm_water.h"
#include "simulator/flight/world_step.h"
#include "simulator/render/frame.h"
#include "simulator/render/render_services.h"
#include "simulator/world/atc.h"
#include "simulator/world/terrain_height.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"

namespace {

using step = test_step;

struct script_state {
  bool loaded = false;
  std::vector<step> steps;
  size_t next = 0;
  int waiting = 0;
  float until_speed = -1.0f;
  float until_pitch = 999.0f;  // wait while the pitch (degrees) is above this
  float until_pitch_up = -999.0f;  // wait while the pitch (degrees) is below this
  float until_kias = -1.0f;    // wait while the indicated airspeed (kt) is below this
  bool until_airborne = false;  // wait while a wheel touches the ground
  int until_left = 0;  // passes the wait on speed or on a peer may still last
  bool until_peer = false;
  bool until_net = false;  // wait for a pass that applied a datagram
  bool release_pending = false;  // a click's button goes up in the next pass
  int click_px = 0, click_py = 0;
  long passes = 0;
  long fps_passes = 0;
  float agl_max = 0.0f;  // the most height above the ground since the flight started
  // Per traffic slot: the distance flown since the traffic step, and where
  // the aircraft was at the last pass; -1 before any traffic step.
  double ai_flown[ACF_COUNT] = {};
  double ai_last[ACF_COUNT][3] = {};
  bool ai_counting = false;
  std::chrono::steady_clock::time_point fps_start = std::chrono::steady_clock::now();
  bool discarding = false;  // this pass's drawing reaches no pixel
  // The pilot keeping the centre line on the roll (keep_line): the line
  // the aircraft stood on, its heading, and the last look along it.
  bool line_set = false, line_steering = false;
  double line_x = 0.0, line_z = 0.0;
  float line_psi = 0.0f;
  float line_look_time = 0.0f, line_last_error = 0.0f;
  float line_off_max = 0.0f;  // the most distance from the line on the ground, m
  bool firing = false;  // the fire key is held until the wait of a "fire" step ends
  // The pilot following the controllers (follow_atc): where each new
  // transmission is written, and the last one heard.
  bool following = false;
  std::string heard_file, heard;
  std::string until_said;  // wait while the last transmission lacks this word
};
script_state g;
// The operations whose argument is a word (a file, an airport), and those
// that take the rest of the line.
const std::vector<std::string> kFileOps = {"state", "shot", "fps", "start", "planes", "lights", "outline", "atis",
                                           "arm", "weapons", "follow_atc", "until_said"};
const std::vector<std::string> kLineOps = {"plane", "place", "peer", "mapat", "mapclick", "file", "custom"};
float g_period = 0.0f;
int g_draw_every = 1;

// A script moves the pointer itself: the display's own pointer would move it
// too whenever it moves or another window comes or goes over this one (on a
// display the tests share), landing between a scripted click's press and
// its release on another item. Only a script turns this on; without one the
// user's pointer is the pointer.
void load_from_environment() {
  g.loaded = true;
  g.steps = TEST_script_from_environment(kFileOps, kLineOps);
  if (!g.steps.empty()) OS_pointer_from_posts_only(true);
}

float fixed_clock() { return (float)g.passes * g_period; }

// Metres the user's aircraft is right of the line keep_line took.
float off_line() {
  if (!g.line_set) return 0.0f;
  const float s = std::sin(g.line_psi * con.degtorad), c = std::cos(g.line_psi * con.degtorad);
  return (float)((flt[0].dob_x - g.line_x) * c + (flt[0].dob_z - g.line_z) * s);
}

// A pilot on the take-off roll looking at a spot on the centre line 500 m
// ahead, twice a second: while the nose, swinging as it swings now, will
// point off the spot a second later, a press of right rudder (keypad 3) or
// left (keypad 1). Ends when the aircraft leaves the ground.
void keep_line() {
  const flt_struct& f = flt[0];
  if (!f.onground_any) g.line_steering = false;
  if (!g.line_steering) return;
  g.line_off_max = fltmax2(g.line_off_max, std::fabs(off_line()));
  if (mnw.totl_time < g.line_look_time + 0.5f) return;
  g.line_look_time = mnw.totl_time;
  const float s = std::sin(g.line_psi * con.degtorad), c = std::cos(g.line_psi * con.degtorad);
  const double along = (f.dob_x - g.line_x) * s - (f.dob_z - g.line_z) * c + 500.0;
  const double spot_x = g.line_x + along * s, spot_z = g.line_z - along * c;
  const float bearing = (float)std::atan2(spot_x - f.dob_x, -(spot_z - f.dob_z)) * con.radtodeg;
  const float error = fltwrap(bearing - f.psi, -180.0f, 180.0f);  // + the spot right of the nose
  // Where the nose will point in a second at the rate it swings now: a
  // pilot stops a swing before it carries the nose past the spot.
  const float ahead = error + (error - g.line_last_error) / 0.5f;
  g.line_last_error = error;
  if (std::fabs(ahead) < 0.5f) return;
  TEST_press_key(ahead > 0.0f ? 0x63 : 0x61, false, false);
}

float speed() {
  const flt_struct& f = flt[0];
  return std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
}

// Aircraft p's hook (x, y, z aircraft axes, m from its centre of gravity)
// in world axes.
void hook_at(int p, float x, float y, float z, double out[3]) {
  float ox, oy, oz;
  veh_to_wrl(x, y, z, &ox, &oy, &oz, p);
  out[0] = flt[p].dob_x + ox;
  out[1] = flt[p].dob_y + oy;
  out[2] = flt[p].dob_z + oz;
}

// From the glider's tow hook to aircraft 1's tug hook, m.
double tug_distance() {
  double a[3], b[3];
  hook_at(0, 0.0f, veh[0].tow_hook_Y, veh[0].tow_hook_Z, a);
  hook_at(1, 0.0f, veh[1].win_hook_Y, veh[1].win_hook_Z, b);
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The least distance a traffic aircraft has flown since the traffic step.
double ai_distance() {
  if (!g.ai_counting) return -1.0;
  double least = -1.0;
  for (int p = 1; p < ACF_COUNT; p++)
    if (flt[p].update_type == 1 && (least < 0.0 || g.ai_flown[p] < least)) least = g.ai_flown[p];
  return least;
}

// Traffic moved on: what each aircraft flew this pass, a jump of a placement
// afresh left out.
void count_traffic() {
  if (!g.ai_counting) return;
  for (int p = 1; p < ACF_COUNT; p++) {
    const flt_struct& f = flt[p];
    const double d[3] = {f.dob_x - g.ai_last[p][0], f.dob_y - g.ai_last[p][1], f.dob_z - g.ai_last[p][2]};
    const double step = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (step < 500.0) g.ai_flown[p] += step;
    g.ai_last[p][0] = f.dob_x;
    g.ai_last[p][1] = f.dob_y;
    g.ai_last[p][2] = f.dob_z;
  }
}

// The information broadcast of the airport with that identifier nearest
// the aircraft; an unknown identifier says nothing.
void atis(const std::string& id) {
  int apt = -1;
  if (get_index_from_id(id, 1, &apt, (float)flt[0].dob_lat, (float)flt[0].dob_lon)) get_ATIS(apt);
}

// "ID FEET ifr|vfr": a flight plan to that airport at that cruise altitude,
// filed as leaving the flight-plan window files it.
void file_plan(const std::string& args) {
  char id[64] = {}, rules[16] = {};
  int feet = 0;
  if (std::sscanf(args.c_str(), "%63s %d %15s", id, &feet, rules) != 3) return;
  fpl.arr_id_str = id;
  fpl.cruise_alt = feet;
  fpl.ifr = std::strcmp(rules, "ifr") == 0 ? 1 : 0;
  fpl.vfr = 1 - fpl.ifr;
  SHELL_file_flight_plan();
}

// N traffic aircraft loaded and placed as the aircraft window does it.
void traffic(int n) {
  set.numacf = intlim(n + 1, 1, ACF_COUNT);
  const int planes = intlim(AVPGetNumberPlanesToHandle(set.numacf, 1), 1, ACF_COUNT);
  for (int p = 1; p < planes; p++) {
    if (veh[p].name[0] != 0) continue;
    get_random_plane(p);
    init_flt_p_other_ai(p);
  }
  g.ai_counting = true;
  for (int p = 0; p < ACF_COUNT; p++) {
    g.ai_flown[p] = 0.0;
    g.ai_last[p][0] = flt[p].dob_x;
    g.ai_last[p][1] = flt[p].dob_y;
    g.ai_last[p][2] = flt[p].dob_z;
  }
}

// The weapons armed as the arming selector arms them: G guns, R rockets,
// M missiles, B bombs, A all four; anything else makes them safe.
void arm(const std::string& which) {
  const char c = which.empty() ? ' ' : which[0];
  set.gun_armed = c == 'G' || c == 'A';
  set.roc_armed = c == 'R' || c == 'A';
  set.mis_armed = c == 'M' || c == 'A';
  set.bom_armed = c == 'B' || c == 'A';
  // A selector on the panel keeps what it shows armed: it is turned too.
  weapon_selector_to(set.gun_armed || set.roc_armed || set.mis_armed || set.bom_armed ? c : ' ');
}

// The simulated time, "time T"; a line per weapon station of the user's
// aircraft, "wpn SLOT TYPE ACTION_MODE X Y Z ROUNDS IMPACT_TIME"; then one
// per shot in flight, "bro TYPE X Y Z".
void write_weapons(const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  std::fprintf(out, "time %.3f\n", mnw.totl_time);
  for (int en = 0; en < 24; en++) {
    const wpn_struct& w = veh[0].wpn[en];
    if (w.type == 0) continue;
    std::fprintf(out, "wpn %d %d %d %.3f %.3f %.3f %.1f %.3f\n", en, w.type, w.action_mode, w.x, w.y, w.z,
                 w.bul_rounds, w.impact_time);
  }
  for (const vec_bro_struct& b : vec_bro)
    if (b.type != 0) std::fprintf(out, "bro %d %.3f %.3f %.3f\n", b.type, b.x, b.y, b.z);
  std::fclose(out);
}

void write_state(const std::string& file) {
  const flt_struct& f = flt[0];
  float vx, vy, vz;
  int i = f.i, j = f.j;
  const float ground = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &i, &j, 0);
  // The ground the aircraft itself meets: deck, object top or terrain.
  int ci = i, cj = j;
  const float contact = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &ci, &cj, 1);
  // the same as elevations above sea level
  double la, lo, ground_ele, contact_ele;
  xdob_latlonel_with_xyz(&la, &lo, &ground_ele, f.dob_x, ground, f.dob_z);
  xdob_latlonel_with_xyz(&la, &lo, &contact_ele, f.dob_x, contact, f.dob_z);
  const bool water = cell_is_wet(ci, cj) && !env.over_carr && !env.over_frig && !env.over_obs &&
                     !net.getting_terrain;
  const struct {
    const char* name;
    double v;
  } values[] = {{"x", f.dob_x},     {"y", f.dob_y},     {"z", f.dob_z},       {"vx", f.vx},
                {"vy", f.vy},       {"vz", f.vz},       {"the", f.the},       {"psi", f.psi},
                {"phi", f.phi},     {"q0", f.q[0]},     {"q1", f.q[1]},       {"q2", f.q[2]},
                {"q3", f.q[3]},     {"P", f.P},         {"Q", f.Q},           {"R", f.R},
                {"V", speed()},     {"ground", ground}, {"agl", f.dob_y - ground},
                {"contact", contact},                   {"water", water ? 1.0 : 0.0},
                {"ground_ele", ground_ele},              {"contact_ele", contact_ele},
                {"lat", f.dob_lat},                     {"lon", f.dob_lon},
                {"engine", f.ENGN_tacrad[0]},           {"burning", (double)f.ENGN_burning_fuel[0]},
                {"N2", f.ENGN_N2_[0]},                  {"fuel", f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2]},
                {"totl_time", mnw.totl_time},
                {"throttle", f.CONT_thro_ref[0]},       {"yoke_pitch", mnw.YK_ptch},
                {"passes", (double)g.passes},           {"prd_FM", mnw.prd_FM},
                {"nav_type0", (double)nav.type[0]},     {"ntf0", (double)nav.ntf[0]},
                {"hdef0", nav.hdef_dot[0]},             {"vdef0", nav.vdef_dot[0]},
                {"dme0", nav.dme_dist_nm[0]},           {"ovr_om", (double)nav.ovr_OM},
                {"ovr_mm", (double)nav.ovr_MM},         {"ovr_im", (double)nav.ovr_IM},
                {"mag_var", env.mag_var},               {"zulu", mnw.zulu_time},
                {"mode_thro", (double)nav.mode_thro},   {"mode_hdng", (double)nav.mode_hdng},
                {"mode_alt", (double)nav.mode_alt_},    {"mode_hnav", (double)nav.mode_hnav},
                {"mode_vnav", (double)nav.mode_vnav},   {"h_ind_ft", f.h_ind_ft},
                {"vvi_fpm", f.vvi_ind_fpm},             {"kias", f.v_ind_kts},
                {"gear", veh[0].gear_deploy[67]},       {"gear_cyc", veh[0].gear_cyctim[67]},
                {"flap", f.flap_rat},
                {"vacuum", f.vacuum},                   {"crashes", (double)FAILURE_crash_count()},
                {"h_eqlbm", veh[0].h_eqlbm},            {"yoke_roll", mnw.YK_roll},
                {"rawjoy", (double)net.getting_rawjoy},
                {"over_obs", (double)env.over_obs},     {"surf_tex", (double)env.surf_tex},
                {"rwy_wrl_over", (double)env.rwy_wrl_over}, {"obj_y_top", env.obj_y_top},
                {"rpm0", f.ENGN_tacrad[0] * con.rsctorpm},  {"prop_rpm0", f.POINT_tac_rad[0] * con.rsctorpm},
                {"n1_0", f.ENGN_N1_[0]},                 {"mode0", (double)f.CONT_prop_mode[0]},
                {"fail44", (double)f.fail_stat[44]},     {"FOV", ren.FOV},
                {"replay_mode", (double)mnw.replay_mode},
                {"cld_type0", (double)atm.cld_type[0]},  {"cld_base0", atm.base_h_MSL[0]},
                {"cld_type1", (double)atm.cld_type[1]},  {"cld_base1", atm.base_h_MSL[1]},
                {"has_lwf", (double)atm.has_lwf},
                {"cld_tops0", atm.tops_h_MSL[0]},        {"vis", atm.vis_rep},
                {"rain", atm.rain_set},                  {"wind_spd0", atm.set_wind_spd_kts[0]},
                {"wind_dir0", atm.set_wind_dir_mag[0]},
                {"tow", (double)set.tow_inprog},         {"win", (double)set.win_inprog},
                {"top_win", (double)mnw.top_win},
                {"tug_dist", tug_distance()},            {"agl_max", g.agl_max},
                {"ai_dist", ai_distance()},
                {"off_line", off_line()},                {"off_line_max", g.line_off_max},
                {"on_ground", (double)f.onground_any},  {"yoke_hdng", mnw.YK_hdng},
                {"hdg_hold", nav.hdg_hold_mag},
                {"key_pressed", (double)mnw.key_pressed},
                {"gps_crs", nav.gps_crnt_course_true + env.mag_var},
                {"over_carr", (double)env.over_carr},    {"over_frig", (double)env.over_frig},
                {"wired", (double)set.wired},            {"cat_waiting", (double)set.cat_waiting},
                {"boat_x0", env.boat_x[0]},              {"boat_z0", env.boat_z[0]},
                {"boat_psi0", env.boat_psi[0]},          {"boat_y0", env.boat_y[0]},
                {"atc_phase", (double)atc.plan_phase},   {"atc_vectors", (double)atc.vectors_in_progress}};
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  for (const auto& v : values) std::fprintf(out, "%s %a %.6f\n", v.name, v.v, v.v);
  // The spoken-text line while it is on show, on a line of its own at the end.
  if (mnw.real_time < stl.verbal_timeout) std::fprintf(out, "message: %s\n", stl.verbal_string.c_str());
  std::fclose(out);
}

// A press of the left button at (x, y) in the open window's units, let go
// in the next pass, so the press has a pass of its own as a user's has.
void click(float x, float y) {
  g.click_px = (int)std::lround((x + mnw.win_x + mnw.x_off) * mnw.xy_scale);
  g.click_py = mnw.y_res_now - (int)std::lround((y + mnw.win_y) * mnw.xy_scale);
  OS_post_mouse_move(g.click_px, g.click_py);
  OS_post_mouse_button(false, true, g.click_px, g.click_py);
  g.release_pending = true;
}

// The point of lat, lon (degrees) on the open map, in the window's units.
void map_point(double lat, double lon, float* x, float* y) {
  double px, py, pz;
  xdob_xyz_with_latlonel(&px, &py, &pz, lat, lon, 0.0);
  *x = ((float)px - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix;
  *y = mnw.map_y1_pix - ((float)pz - mnw.map_os_z) * mnw.map_pix_per_meter;
}

// "LAT LON FILE": where the open map shows lat, lon, appended to FILE as
// "point X Y BX BY" (window units, then the screenshot's pixels from its
// lower left), and the map's rectangle as "rect BX1 BY1 BX2 BY2".
void map_at(const std::string& args) {
  double lat = 0.0, lon = 0.0;
  char file[512] = {};
  if (std::sscanf(args.c_str(), "%lf %lf %511s", &lat, &lon, file) != 3) return;
  float x, y;
  map_point(lat, lon, &x, &y);
  auto bx = [](float v) { return (v + mnw.win_x + mnw.x_off) * mnw.xy_scale; };
  auto by = [](float v) { return (v + mnw.win_y) * mnw.xy_scale; };
  if (std::FILE* out = std::fopen(file, "a")) {
    std::fprintf(out, "point %.2f %.2f %.2f %.2f\n", x, y, bx(x), by(y));
    std::fprintf(out, "rect %.2f %.2f %.2f %.2f\n", bx(mnw.map_x1_pix), by(mnw.map_y1_pix), bx(mnw.map_x2_pix),
                 by(mnw.map_y2_pix));
    std::fclose(out);
  }
}

// "LAT LON": a click on the open map where it shows lat, lon.
void map_click_at(const std::string& args) {
  double lat = 0.0, lon = 0.0;
  if (std::sscanf(args.c_str(), "%lf %lf", &lat, &lon) != 2) return;
  float x, y;
  map_point(lat, lon, &x, &y);
  click(x, y);
}

// The user's aircraft moved to lat, lon (degrees), agl metres above the
// terrain there, at rest with its attitude kept, as a test's own hand would put it.
void place(const std::string& args) {
  double lat = 0.0, lon = 0.0, agl = 0.0;
  if (std::sscanf(args.c_str(), "%lf %lf %lf", &lat, &lon, &agl) != 3) return;
  flt_struct& f = flt[0];
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
  float vx, vy, vz;
  const float ground = find_local_y((float)x, (float)z, &vx, &vy, &vz, &f.i, &f.j, 0);
  f.dob_x = x;
  f.dob_y = (double)ground + agl;
  f.dob_z = z;
  xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
  f.vx = f.vy = f.vz = 0.0f;
}

void fps(const std::string& file) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - g.fps_start).count();
  if (std::FILE* out = std::fopen(file.c_str(), "w")) {
    std::fprintf(out, "%.1f\n", s > 0.0 ? (double)(g.passes - g.fps_passes) / s : 0.0);
    std::fclose(out);
  }
  g.fps_start = now;
  g.fps_passes = g.passes;
}

// The design at `rel` below the program folder (':' between folders), as
// when the user opens it from the File menu.
void open_plane(const std::string& rel) {
  const std::string full = app_path + rel;
  if (rel.empty() || full.size() >= sizeof veh[0].path) {
    std::fprintf(stderr, "test script: no aircraft \"%s\"\n", rel.c_str());
    return;
  }
  const std::string name = full.substr(full.find_last_of(':') + 1);
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::memcpy(veh[0].path, full.data(), full.size());
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memcpy(veh[0].name, name.data(), std::min(name.size(), sizeof veh[0].name - 1));
  load_plane(0);
  init_flt_0(START_AIRPORT, set.start_ramp ? START_RAMP : START_TAKEOFF);
}

// A start at airport `id`: runway end `end` (2 x runway + 1 for the
// reciprocal end) and the start kind (600 ramp, 601 take-off, 602 and 603
// the 3- and 10-nm finals).
void start_at(const std::string& id, int end, int kind) {
  const auto it = apt_hash.find(apt_hash_key(id.c_str()));
  const int a = it == apt_hash.end() ? -1 : it->second;
  const bool runway = kind != START_RAMP;
  if (a < 0 || a >= (int)vec_apt.size() || kind < START_RAMP || kind > START_IFR || end < 0 ||
      (runway ? end / 2 >= (int)vec_apt[(size_t)a].rwy.size() : end >= (int)vec_apt[(size_t)a].sta.size())) {
    std::fprintf(stderr, "test script: no start %s %d %d\n", id.c_str(), end, kind);
    return;
  }
  msc.loc_apt_wrl = a;
  msc.lcl_rwy_ram = runway ? end / 2 : end;
  msc.backwards = runway ? end % 2 : 0;
  init_flt_0(START_AIRPORT, kind);
}

// Peer slot `slot` set to "ADDRESS PORT" and put in use, as in the data
// window's slot tabs; the network starts.
void peer(const std::string& args) {
  int slot = -1;
  char address[16] = {}, port[6] = {};
  if (std::sscanf(args.c_str(), "%d %15s %5s", &slot, address, port) != 3 || slot < 0 || slot >= 40) {
    std::fprintf(stderr, "test script: no peer slot \"%s\"\n", args.c_str());
    return;
  }
  std::memcpy(net.their_ip_str[slot], address, sizeof address);
  std::memcpy(net.their_port_str[slot], port, sizeof port);
  net.use_ip[slot] = 1;
  NET_re_init();
}

// Aircraft 1 flown by a peer: its design named and its place taken from the network.
bool peer_flies() { return flt[1].update_type == 2 && flt[1].ip_from_int != 0 && veh[1].name[0]; }

// Still air: no wind, shear, turbulence or thermals.
void calm() {
  for (int l = 0; l < 3; l++) atm.set_wind_spd_kts[l] = atm.set_shear_spd_kts[l] = atm.set_turb_inc[l] = 0.0f;
  atm.wind_tbl = 0.0f;
  atm.therm_prt = atm.therm_vvi_fpm = 0.0f;
  atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
  atm.now_turb_inc = 0.0f;
}

// Every aircraft slot: index, update type, latitude, longitude, elevation
// and the design's file name.
void write_planes(const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  for (int p = 0; p < 10; p++)
    std::fprintf(out, "%d %d %.9f %.9f %.3f %s\n", p, flt[p].update_type, flt[p].dob_lat,
                 flt[p].dob_lon, flt[p].dob_ele, veh[p].name[0] ? veh[p].name : "-");
  std::fclose(out);
}

// Where the last render put points of the user's aircraft: a line each,
// "NAME X Y" in window pixels (y up): its reference point ("centre"), the
// hub of its first propeller ("hub", with the disc's radius in pixels as a
// third number and the propeller's rate in radians a second as a fourth),
// and the tips of its first wings ("left", "right"). Points behind the eye
// are left out.
void write_outline(const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  auto world = [&](float x, float y, float z, float w[3]) {
    veh_to_wrl(x, y, z, &w[0], &w[1], &w[2], 0);
    w[0] += (float)f.dob_x, w[1] += (float)f.dob_y, w[2] += (float)f.dob_z;
  };
  auto line = [&](const char* name, float x, float y, float z) {
    float w[3];
    world(x, y, z, w);
    double wx, wy;
    if (WORLD_project(w, &wx, &wy)) std::fprintf(out, "%s %.2f %.2f\n", name, wx, wy);
  };
  line("centre", 0, 0, 0);
  if (v.num_thrustpoints > 0) {
    const float r = std::hypot(get_el_base_loc(0, 0, (float)v.els[0], 'X'), get_el_base_loc(0, 0, (float)v.els[0], 'Z'));
    float hub[3], rim_l[3], rim_r[3];
    world(v.Xarm[0], v.Yarm[0], v.Zarm[0], hub);
    world(v.Xarm[0] - r, v.Yarm[0], v.Zarm[0], rim_l);
    world(v.Xarm[0] + r, v.Yarm[0], v.Zarm[0], rim_r);
    double hx, hy, lx, ly, rx, ry;
    if (WORLD_project(hub, &hx, &hy) && WORLD_project(rim_l, &lx, &ly) && WORLD_project(rim_r, &rx, &ry))
      std::fprintf(out, "hub %.2f %.2f %.2f %.2f\n", hx, hy, 0.5 * std::hypot(rx - lx, ry - ly),
                   (double)f.POINT_tac_rad[0]);
  }
  // the tip of the wing reaching furthest out on each side
  for (int side = 0; side < 2; side++) {
    int best = -1;
    for (int en = 8 + side; en <= 15; en += 2)
      if (v.part_eq[en] && (best < 0 || std::fabs(get_el_base_loc(0, en, (float)v.els[en], 'X')) >
                                            std::fabs(get_el_base_loc(0, best, (float)v.els[best], 'X'))))
        best = en;
    if (best < 0) continue;
    const float el = (float)v.els[best];
    line(side == 0 ? "left" : "right", get_el_base_loc(0, best, el, 'X'), get_el_base_loc(0, best, el, 'Y'),
         get_el_base_loc(0, best, el, 'Z'));
  }
  std::fclose(out);
}

// Where the last render put the local airport's lights, its beacon's lamp
// and its windsocks: a line each, "KIND CODE X Y" in window pixels (y up),
// KIND "light" with the light's code, "beacon" or "sock". What lies behind
// the eye is left out.
void write_lights(const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  auto line = [&](const char* kind, int code, const float* xyz) {
    double wx, wy;
    if (WORLD_project(xyz, &wx, &wy)) std::fprintf(out, "%s %d %.2f %.2f\n", kind, code, wx, wy);
  };
  auto at = [](double lat, double lon, double ele, float up, float xyz[3]) {
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
    xyz[0] = (float)x, xyz[1] = (float)y + up, xyz[2] = (float)z;
  };
  const int a = msc.loc_apt_wrl;
  if (a >= 0 && a < (int)vec_apt.size()) {
    const vec_apt_struct& A = vec_apt[(size_t)a];
    for (const vec_rwy_struct& R : A.rwy)
      if (R.geo_ind >= 0 && R.geo_ind < (int)vec_rwy_geo.size())
        for (const vec_apt_lit_struct& L : vec_rwy_geo[(size_t)R.geo_ind].vec_apt_lit) line("light", L.color, L.xyz);
    float p[3];
    if (A.bcn_lat != 0.0f || A.bcn_lon != 0.0f) {
      at(A.bcn_lat, A.bcn_lon, A.h, 23.0f, p);  // the lamp on top of its tower
      line("beacon", A.bcn_typ, p);
    }
    for (const vec_soc_struct& sock : A.soc) {
      at(sock.lat, sock.lon, A.h, 5.0f, p);  // the sock's mouth on its pole
      line("sock", sock.lit, p);
    }
  }
  std::fclose(out);
}


// "LAT LON FEET PSI KT": a start in the air there, as a click on the map
// window starts it: at FEET above sea level, heading PSI (true), at KT.
void custom_start(const std::string& args) {
  double lat = 0.0, lon = 0.0, feet = 0.0, psi = 0.0, kt = 0.0;
  if (std::sscanf(args.c_str(), "%lf %lf %lf %lf %lf", &lat, &lon, &feet, &psi, &kt) != 5) return;
  set.cus_lat = (float)lat;
  set.cus_lon = (float)lon;
  set.cus_alt = (float)feet * con.fttomtrs;
  set.cus_psi = (float)psi;
  set.cus_v = (float)kt * con.ktstomsc;
  init_flt_0(START_CUSTOM, 0);
}

// The number spoken digit by digit after `word` in `said` ("heading 2 5 0"
// gives 250), or the number written whole before it ("4500 feet");
// -1 without one.
int spoken_digits_after(const std::string& said, const std::string& word) {
  const size_t at = said.rfind(word);
  if (at == std::string::npos) return -1;
  int v = 0, n = 0;
  for (size_t k = at + word.size(); k < said.size() && n < 3; k++) {
    if (said[k] == ' ') continue;
    if (said[k] < '0' || said[k] > '9') break;
    v = v * 10 + (said[k] - '0');
    n++;
  }
  return n == 3 ? v : -1;
}
int written_number_before(const std::string& said, const std::string& word) {
  const size_t at = said.rfind(word);
  if (at == std::string::npos) return -1;
  size_t b = at;
  while (b > 0 && ((said[b - 1] >= '0' && said[b - 1] <= '9') || said[b - 1] == ',')) b--;
  int v = -1;
  for (size_t k = b; k < at; k++)
    if (said[k] != ',') v = (v < 0 ? 0 : v * 10) + (said[k] - '0');
  return v;
}

// The pilot on the frequency: each new transmission is written down ("TIME
// TEXT" a line, simulated seconds), and
// the heading and altitude it gives are set on the autopilot, held by its
// heading and altitude holds, as a pilot flying the vectors does.
void follow_atc() {
  if (!g.following || stl.verbal_string == g.heard) return;
  g.heard = stl.verbal_string;
  if (std::FILE* out = std::fopen(g.heard_file.c_str(), "a")) {
    std::fprintf(out, "%.1f %s\n", mnw.totl_time, g.heard.c_str());
    std::fclose(out);
  }
  if (g.heard.find("vectors") == std::string::npos && g.heard.find("turn ") == std::string::npos &&
      g.heard.find("maintain ") == std::string::npos)
    return;
  const int heading = spoken_digits_after(g.heard, "heading ");
  if (heading >= 0) {
    nav.hdg_hold_mag = (float)(heading % 360);
    nav.mode_hdng = 11;
  }
  const int feet = written_number_before(g.heard, " feet");
  if (feet > 0 && g.heard.find("maintain ") != std::string::npos) {
    nav.alt_hold_ft_dial = nav.alt_hold_ft_use = (float)feet;
    nav.vvi_hold_fpm = 1500.0f;  // the climb or descent to it at 1,500 ft a minute
    nav.mode_alt_ = 15;
  }
}
}  // namespace

void SIM_flight_test_input_install() {
  const char* script = std::getenv("AVIORA_TEST_SCRIPT");
  g_period = TEST_pass_period();
  if (g_period > 0.0f) {
    MNW_set_clock(fixed_clock);
    // The sound follows the same clock, so that what is heard in a pass does
    // not depend on how long the machine took to run it.
    SOUND_follow_pass_clock(true);
  }
  g_draw_every = TEST_draw_every();
  if ((script && *script) || g_period > 0.0f || g_draw_every > 1) MNW_set_pass_hook(SIM_flight_test_input_pass);
}

namespace {

void thin_drawing(bool on) {
  TEST_thin_drawing(on);
  g.discarding = on;
}

}  // namespace

void SIM_flight_test_input_set(const std::string& text) {
  if (g.discarding) thin_drawing(false);
  g = script_state();
  g.loaded = true;
  g.steps = TEST_script_parse(text, kFileOps, kLineOps);
}

namespace {

bool shot_next_pass() { return TEST_script_shot_next(g.steps, g.next, g.waiting); }

// One pass of the script (see SIM_flight_test_input_pass).
void script_pass() {
  // Passes before the first simulated one only take in window messages, and
  // how many there are is the window system's affair: neither the script
  // nor the clock counts them.
  if (mnw.first_miss_cycle) {
    g.agl_max = 0.0f;
    return;
  }
  {
    const flt_struct& f = flt[0];
    g.agl_max = fltmax2(g.agl_max, (float)f.dob_y - f.terrain_y_cg);
  }
  count_traffic();
  keep_line();
  follow_atc();
  if (!g.loaded) {
    load_from_environment();
    // The flight starts from the generator's first seed, whatever the clock
    // drew at start-up, and keeps the time of day of its preferences.
    if (g_period > 0.0f) {
      HL_srand(1);
      mnw.use_sys_time = 0;
    }
  }
  g.passes++;
  if (g.release_pending) {
    OS_post_mouse_button(false, false, g.click_px, g.click_py);
    g.release_pending = false;
    return;
  }
  if (g.waiting > 0) {
    g.waiting--;
    return;
  }
  if (g.firing) {
    stop_fire();
    g.firing = false;
  }
  if (g.until_speed >= 0.0f) {
    if (speed() < g.until_speed && g.until_left-- > 0) return;
    g.until_speed = -1.0f;
  }
  if (g.until_pitch < 999.0f) {
    if (flt[0].the > g.until_pitch && g.until_left-- > 0) return;
    g.until_pitch = 999.0f;
  }
  if (g.until_pitch_up > -999.0f) {
    if (flt[0].the < g.until_pitch_up && g.until_left-- > 0) return;
    g.until_pitch_up = -999.0f;
  }
  if (g.until_kias >= 0.0f) {
    if (flt[0].v_ind_kts < g.until_kias && g.until_left-- > 0) return;
    g.until_kias = -1.0f;
  }
  if (g.until_airborne) {
    if (flt[0].onground_any && g.until_left-- > 0) return;
    g.until_airborne = false;
  }
  if (g.until_peer) {
    if (!peer_flies() && g.until_left-- > 0) return;
    g.until_peer = false;
  }
  if (g.until_net) {
    if (NET_applied_last_pass() == 0 && g.until_left-- > 0) return;
    g.until_net = false;
  }
  if (!g.until_said.empty()) {
    if (stl.verbal_string.find(g.until_said) == std::string::npos && g.until_left-- > 0) return;
    g.until_said.clear();
  }
  while (g.next < g.steps.size()) {
    const step s = g.steps[g.next++];
    if (s.op == "wait") {
      g.waiting = intmax2((int)s.a - 1, 0);
      return;
    }
    if (s.op == "fire") {
      // The fire key held for that many passes.
      start_fire();
      g.firing = true;
      g.waiting = intmax2((int)s.a - 1, 0);
      return;
    }
    // A wait on a value (the step's first number; at most its second, in
    // passes) or on an event (at most its first number of passes).
    const auto bound = [](float n) { return n > 0.0f ? (int)n : 1 << 30; };
    static const std::pair<const char*, float script_state::*> value_waits[] = {
        {"until_pitch", &script_state::until_pitch},
        {"until_speed", &script_state::until_speed},
        {"until_pitch_up", &script_state::until_pitch_up},
        {"until_kias", &script_state::until_kias}};
    static const std::pair<const char*, bool script_state::*> event_waits[] = {
        {"until_airborne", &script_state::until_airborne},
        {"until_peer", &script_state::until_peer},
        {"until_net", &script_state::until_net}};
    bool waits = false;
    for (const auto& [name, value] : value_waits)
      if (s.op == name) {
        g.*value = s.a;
        g.until_left = bound(s.b);
        waits = true;
      }
    for (const auto& [name, event] : event_waits)
      if (s.op == name) {
        g.*event = true;
        g.until_left = bound(s.a);
        waits = true;
      }
    if (s.op == "until_said") {
      // A wait for a transmission holding the word, at most a passes.
      g.until_said = s.file;
      g.until_left = bound(s.a);
      if (!g.until_said.empty()) return;
    }
    if (waits) return;
    if (s.op == "key" || s.op == "shiftkey" || s.op == "ctrlkey")
      for (int k = 0; k < intmax2((int)s.b, 1); k++)
        TEST_press_key((int)s.a, s.op == "shiftkey", s.op == "ctrlkey");
    else if (s.op == "state")
      write_state(s.file);
    else if (s.op == "shot")
      TEST_screenshot(s.file);
    else if (s.op == "fps")
      fps(s.file);
    else if (s.op == "place")
      place(s.file);
    else if (s.op == "planes")
      write_planes(s.file);
    else if (s.op == "peer")
      peer(s.file);
    else if (s.op == "quit")
      OS_post_quit();
    else if (s.op == "plane")
      open_plane(s.file);
    else if (s.op == "start")
      start_at(s.file, (int)s.a, (int)s.b);
    else if (s.op == "menu")
      APPLICATION_handlemenu((int)s.a);
    else if (s.op == "click") {
      click(s.a, s.b);
      return;
    }
    else if (s.op == "mapclick") {
      map_click_at(s.file);
      return;
    }
    else if (s.op == "mapat")
      map_at(s.file);
    else if (s.op == "file")
      file_plan(s.file);
    else if (s.op == "calm")
      calm();
    else if (s.op == "keep_line") {
      g.line_set = g.line_steering = true;
      g.line_x = flt[0].dob_x;
      g.line_z = flt[0].dob_z;
      g.line_psi = flt[0].psi;
      g.line_look_time = mnw.totl_time;
      g.line_last_error = 0.0f;
      g.line_off_max = 0.0f;
    }
    else if (s.op == "atis")
      atis(s.file);
    else if (s.op == "traffic")
      traffic((int)s.a);
    else if (s.op == "cloud") {
      atm.cld_type[0] = intlim((int)s.a, 0, 5);
      atm.base_h_MSL[0] = s.b;
      atm.tops_h_MSL[0] = s.b + 914.4f;
      atm.cld_type[1] = 0;
    }
    else if (s.op == "vectors")
      // Roads, rivers, power lines, cars and taxi lines on, as the
      // rendering settings switch them.
      set.drawvectors = set.drawcars = set.drawtlines = 1;
    else if (s.op == "lights")
      write_lights(s.file);
    else if (s.op == "arm")
      arm(s.file);
    else if (s.op == "weapons")
      write_weapons(s.file);
    else if (s.op == "outline")
      write_outline(s.file);
    else if (s.op == "hook")
      AVPSilenceDrawingHook((int)s.a, s.b == 0.0f);  // drawing hook A answers B (0 or 1)
    else if (s.op == "joy_axis")
      OS_joy_set_virtual_axis(0, (int)s.a, (int)s.b);  // the test joystick's axis A to V
    else if (s.op == "joy_button")
      OS_joy_set_virtual_button(0, (int)s.a - 1, s.b != 0.0f);  // button A (1 .. 21) down or up
    else if (s.op == "dial") {
      // The autopilot's speed and altitude knobs turned to KT and FT.
      nav.asi_hold_kts_mac = s.a;
      nav.alt_hold_ft_dial = s.b;
    }
    else if (s.op == "custom")
      custom_start(s.file);
    else if (s.op == "follow_atc") {
      // The speed of the moment held by the autothrottle while the vectors are flown.
      g.following = true;
      g.heard_file = s.file;
      g.heard = stl.verbal_string;
      nav.mode_thro = 10;
    }
  }
}

}  // namespace

void SIM_flight_test_input_pass() {
  // A thinned pass runs every line of its drawing, so whatever the flight
  // reads from the render (the surface under the aircraft, the panel's
  // instruments) is found as in every other pass, and OpenGL's state ends
  // as a drawn pass leaves it; only the draws themselves are left out. The
  // pass before a screenshot is always drawn whole.
  if (g.discarding) thin_drawing(false);
  script_pass();
  if (g_period > 0.0f && !mnw.first_miss_cycle) SOUND_render_pass(g_period);
  if (g_draw_every > 1 && !mnw.first_miss_cycle && g.passes % g_draw_every != 0 && !shot_next_pass())
    thin_drawing(true);
}
