// The shell's start-up, general initialisation, per-pass update and peer
// datagrams. The frame's start-up, the start-up screen, the flight starts,
// the plug-ins' aircraft count, the flight step and the drawing are wrapped
// so the tests see what the shell asks of them; what the balloon list draws
// is recorded on its way to OpenGL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_init.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/io/network.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/logbook.h"
#include "simulator/shell/menu_commands.h"
#include "simulator/shell/init_gen.h"
#include "simulator/shell/sim_main.h"
#include "simulator/shell/test_mode.h"
#include "simulator/shell/update.h"
#include "simulator/ui/set_struct.h"

namespace seen {
int inits = 0;
std::vector<std::string> messages;
std::vector<std::pair<int, int>> starts;
std::vector<int> random_planes, steps;
int planes_answer = -1;  // the plug-ins' answer; -1: as many as asked
int scenes = 0, backgrounds = 0, time_windows = 0;
std::vector<int> loads;  // the aircraft slots loaded
int nav_loads = 0;
int region_loads = 0;
int scene_ground = -1;  // what the frame finds of the ground's visibility; -1 leaves it
std::string folder;

void reset() {
  inits = 0;
  messages.clear();
  starts.clear();
  random_planes.clear();
  steps.clear();
  planes_answer = -1;
  scenes = backgrounds = time_windows = 0;
  loads.clear();
  nav_loads = 0;
  region_loads = 0;
  scene_ground = -1;
}
}  // namespace seen

extern "C" {
// The frame's start-up as far as these tests need it: a window and paths
// into the test's own folder.
void __wrap__Z11MACIBM_initv() {
  seen::inits++;
  drawkit_support::open_window();
  eul_path = seen::folder + "Solvanes 7 EULA.prf";
  key_path = seen::folder;
  gen_path = seen::folder + "Solvanes 7 Aviora.prf";
}
void __wrap__Z15MACIBM_showinitRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    const std::string& s) {
  seen::messages.push_back(s);
}
// A flight start marks the first simulated pass of the new flight to come.
void __wrap__Z10init_flt_0ii(int a, int b) {
  seen::starts.push_back({a, b});
  mnw.first_miss_cycle = 1;
}
// The aircraft and the navigation data are loaded by their own subsystems,
// tested there; here only that the start-up asks for them.
int __wrap__Z10load_planei(int p) {
  seen::loads.push_back(p);
  return 1;
}
void __wrap__Z15read_planet_navv() { seen::nav_loads++; }
// The region follows the flight in its own subsystem.
void __wrap__Z15check_for_shiftdd(double, double) {}
void __wrap__Z11load_regioni(int) { seen::region_loads++; }
// The rendering set-up reads sounds and textures from the data tree, which the
// wrapped frame start-up has not laid out here; its reading of the main
// preference file is what the shell's later steps depend on.
void __wrap__Z20init_world_renderingi(int type) {
  if (type == 0) handle_prefs(1, PRF_READ, gen_path);
}
void __wrap__Z16get_random_planei(int p) { seen::random_planes.push_back(p); }
int __real__Z26AVPGetNumberPlanesToHandleii(int, int);
int __wrap__Z26AVPGetNumberPlanesToHandleii(int max_possible, int loading) {
  return seen::planes_answer < 0 ? __real__Z26AVPGetNumberPlanesToHandleii(max_possible, loading)
                                 : seen::planes_answer;
}
void __wrap__Z20PLANE_math_in_flighti(int p) { seen::steps.push_back(p); }
void __wrap__Z21WORLD_scene_all_casesv() {
  seen::scenes++;
  if (seen::scene_ground >= 0) ren.ground_is_vis = seen::scene_ground;
}
void __wrap__Z19OGL_plot_backgroundv() { seen::backgrounds++; }
void __wrap__Z10manage_timv() { seen::time_windows++; }
}

namespace {

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    seen::reset();
    seen::folder = fixtures::test_folder();
    SIM_set_test_mode(0);
  }
};

// ---- start-up --------------------------------------------------------------------------

bool window() {
  if (!drawkit_support::have_display()) return false;
  return drawkit_support::open_window();
}

// A key map of 97 lines, slot k's letter first.
std::string key_map(int lines, const char* end = "\n") {
  std::string s = std::string("I") + end + "2 version" + end;
  for (int k = 0; k < lines; k++) s += std::string(1, (char)(k == 5 ? ' ' : 33 + k % 90)) + " slot" + end;
  return s;
}

TEST_F(Shell, StartUpRunsItsStepsInOrder) {
  TESTKIT_NEED_WINDOW(window());
  fixtures::write_file(seen::folder + "Aviora.txt", key_map(97));
  const std::vector<std::string> messages = {
      "Will init gen.",          "Will init graphics world.", "Will init graphics world.",
      "Will init graphics world.", "Will init hardware out.",   "Will read logbook.",
      "Will load your plane.",   "Will read nav data.",       "Will init flight 0.",
      "Will init flight 0."};
  // The frame's start-up is the stand-in above, which leaves `set` as the
  // test put it: the start type is the preferences' in the program.
  for (int ramp : {0, 1}) {
    seen::reset();
    set.start_ramp = ramp;
    init_sim();
    EXPECT_EQ(seen::inits, 1);
    EXPECT_EQ(seen::messages, messages);
    ASSERT_EQ(seen::starts.size(), 1u);
    EXPECT_EQ(seen::starts[0], std::make_pair(608, ramp ? 600 : 601));
    EXPECT_EQ(mnw.key[0], '!');  // the key map was read from the key folder
    EXPECT_EQ(seen::loads, std::vector<int>{0});
    EXPECT_EQ(seen::nav_loads, 1);
  }
}

TEST_F(Shell, OtherAircraftAsThePlugInsAllow) {
  TESTKIT_NEED_WINDOW(window());
  struct {
    int numacf, answer;
    std::vector<int> placed;
  } cases[] = {
      {1, -1, {}},
      {4, -1, {1, 2, 3}},
      {4, 2, {1}},
      {4, 5000, {1, 2, 3, 4, 5, 6, 7, 8, 9}},  // an answer past the slots stays within them
  };
  for (const auto& c : cases) {
    seen::reset();
    // The number of aircraft comes from the main preference file.
    gen_path = seen::folder + "Solvanes 7 Aviora.prf";
    set.numacf = c.numacf;
    ASSERT_EQ(handle_prefs(1, PRF_WRITE, gen_path), 1);
    seen::planes_answer = c.answer;
    init_sim();
    EXPECT_EQ(seen::random_planes, c.placed) << c.numacf << " " << c.answer;
  }
}

TEST_F(Shell, TermsNoticeShowsOncePerFolder) {
  TESTKIT_NEED_WINDOW(window());
  std::remove((seen::folder + "Solvanes 7 EULA.prf").c_str());  // left by an earlier run
  testkit::clear_alerts();
  init_sim();
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].file, "SIM_MAIN");
  EXPECT_NE(testkit::alerts()[0].line[1].find("EULA.html"), std::string::npos);
  EXPECT_NE(fixtures::read_file(eul_path), "<missing>");
  init_sim();
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

TEST_F(Shell, HardwareRadiosAndQuickFlight) {
  TESTKIT_NEED_WINDOW(window());
  init_sim();
  mnw.eq_radio_stack = 1;
  nav.Nfreq[0] = 11000;
  nav.Cfreq[1] = 13000;
  nav.NfreqSTDBY[0] = 11500;
  SIM_radio_preset();
  EXPECT_EQ(nav.Nfreq[0], 11170);
  EXPECT_EQ(nav.Nfreq[2], 210);
  EXPECT_EQ(nav.Cfreq[1], 12100);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11500);
  EXPECT_EQ(mnw.top_win, 0);
}

TEST_F(Shell, APreviousInstanceEndsAtOnce) {
  int previous = 1;
  EXPECT_EQ(WinMain(nullptr, &previous, "", 1), 0);
  EXPECT_EQ(seen::inits, 0);
  EXPECT_TRUE(seen::messages.empty());
}

// ---- general initialisation ----------------------------------------------------------------

TEST_F(Shell, KeyMapFile) {
  std::memset(mnw.key, 0, sizeof mnw.key);
  const std::string path = seen::folder + "keys.txt";
  fixtures::write_file(path, key_map(97, "\r\n"));
  GEN_read_key_map(path);
  EXPECT_EQ(mnw.key[0], '!');
  EXPECT_EQ(mnw.key[5], ' ');  // a blank letter is a letter
  EXPECT_EQ(mnw.key[96], (signed char)(33 + 96 % 90));

  // A file that ends before the last slot's line end is refused.
  fixtures::write_file(path, key_map(97).substr(0, key_map(97).size() - 1));
  EXPECT_THROW(GEN_read_key_map(path), XException);
  fixtures::write_file(path, key_map(60));
  EXPECT_THROW(GEN_read_key_map(path), XException);
  testkit::clear_alerts();

  // No file: the key map stays as it was, and nothing is said.
  std::memset(mnw.key, 0, sizeof mnw.key);
  GEN_read_key_map(seen::folder + "none.txt");
  EXPECT_EQ(mnw.key[0], 0);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(Shell, FactoryDefaults) {
  std::memset((void*)&mnw, 0, sizeof mnw);
  MACIBM_init_tables();
  app_path = "/prog/";
  GEN_defaults();
  EXPECT_EQ(mnw.zulu_time, 57600.0f);
  EXPECT_STREQ(veh[0].path, "/prog/Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf");
  EXPECT_STREQ(msc.apt_id_str, "KSBD");
  EXPECT_EQ(set.numacf, 1);
  EXPECT_EQ(nav.Cfreq[0], 12100);
  EXPECT_EQ(nav.transponder, 1200);
  EXPECT_EQ(flt[0].i, 225);
  EXPECT_EQ(flt[0].j, 200);
  EXPECT_GE(atm.weather_seed, 0);
  for (int i = 0; i < 3; i++) {
    EXPECT_GE(atm.set_wind_dir_mag[i], 0.0f);
    EXPECT_LE(atm.set_wind_dir_mag[i], 60.0f);
  }
  app_path.clear();
}

TEST_F(Shell, BalloonEnvelope) {
  TESTKIT_NEED_WINDOW(window());
  gl_record::start();
  GEN_balloon_list();
  std::vector<gl_record::primitive> strips;
  for (const auto& p : gl_record::got().prims)
    if (p.mode == GL_QUAD_STRIP && p.v.size() == 38) strips.push_back(p);
  ASSERT_EQ(strips.size(), 23u);
  // The crown, then the first ring below it.
  EXPECT_NEAR(strips[0].v[0].y, 6.5f, 1e-5f);
  EXPECT_NEAR(strips[0].v[1].y, 6.2049f, 1e-3f);
  EXPECT_NEAR(std::hypot(strips[0].v[1].x, strips[0].v[1].z), 3.3733f, 1e-3f);
  // Column 360 closes the seam with texture s 0.
  EXPECT_NEAR(strips[0].v[36].x, strips[0].v[0].x, 1e-6f);
  EXPECT_NEAR(strips[0].v[37].s, 0.0f, 1e-6f);
  EXPECT_NEAR(strips[0].v[1].s, 1.0f, 1e-6f);
  const auto& mouth = strips.back().v[1];
  EXPECT_NEAR(mouth.y, -13.56f, 0.01f);
  EXPECT_NEAR(std::hypot(mouth.x, mouth.z), 0.75f, 0.01f);
  float widest = 0.0f;
  for (const auto& s : strips) widest = std::fmax(widest, std::hypot(s.v[1].x, s.v[1].z));
  EXPECT_NEAR(widest, 8.72f, 0.01f);
}

// ---- the per-pass update -------------------------------------------------------------

void fresh_update() {
  SHELL_reset_update_state();
  std::memset((void*)&net, 0, sizeof net);
  std::memset((void*)&mnw, 0, sizeof mnw);
  set.numacf = 1;
}

TEST_F(Shell, WindowDispatch) {
  fresh_update();
  mnw.top_win = 25;
  APPLICATION_update();
  EXPECT_EQ(seen::backgrounds, 1);
  EXPECT_EQ(seen::scenes, 0);
  EXPECT_EQ(seen::time_windows, 0);
  mnw.top_win = 5;
  APPLICATION_update();
  EXPECT_EQ(seen::time_windows, 1);
  EXPECT_TRUE(seen::steps.empty());  // no step with a window open

  mnw.top_win = 0;
  set.numacf = 3;
  mnw.paused = 1;
  APPLICATION_update();
  EXPECT_TRUE(seen::steps.empty());
  EXPECT_EQ(seen::scenes, 1);  // paused, the frame is still drawn
  mnw.paused = 0;
  APPLICATION_update();
  EXPECT_EQ(seen::steps, (std::vector<int>{2, 1, 0}));  // the user's aircraft last
}

TEST_F(Shell, TheWorldClocksStopUnderAWindowWhilePausedAndInAReplay) {
  struct row {
    int top_win, paused, replay;
  } rows[] = {{5, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  for (const row& r : rows) {
    fresh_update();
    mnw.prd_FM = 0.02f;
    mnw.zulu_time = 1000.0f;
    mnw.timer_running = 1;
    mnw.top_win = r.top_win;
    mnw.paused = r.paused;
    mnw.replay_mode = r.replay;
    APPLICATION_update();
    const bool runs = !r.top_win && !r.paused && !r.replay;
    EXPECT_FLOAT_EQ(mnw.totl_time, runs ? 0.02f : 0.0f) << r.top_win << r.paused << r.replay;
    EXPECT_FLOAT_EQ(mnw.zulu_time, runs ? 1000.02f : 1000.0f);
    EXPECT_FLOAT_EQ(mnw.timr_time, runs ? 0.02f : 0.0f);
  }
}

// A peer in a slot, listening on a loopback socket.
struct peer {
  int sock = -1;
  explicit peer(int slot) {
    sock = OS_udp_open(0);
    net.use_ip[slot] = 1;
    std::snprintf(net.their_ip_str[slot], sizeof net.their_ip_str[slot], "127.0.0.1");
    std::snprintf(net.their_port_str[slot], sizeof net.their_port_str[slot], "%d", OS_udp_port(sock));
  }
  ~peer() { OS_udp_close(sock); }
  std::vector<std::string> take() {
    std::vector<std::string> got;
    unsigned char buf[3000];
    while (OS_udp_waiting(sock)) {
      const int n = OS_udp_receive(sock, buf, sizeof buf, nullptr, nullptr);
      if (n < 0) break;
      got.emplace_back((const char*)buf, (size_t)n);
    }
    return got;
  }
};

uint32_t be32(const std::string& d, size_t at) {
  return (uint32_t)(unsigned char)d[at] << 24 | (uint32_t)(unsigned char)d[at + 1] << 16 |
         (uint32_t)(unsigned char)d[at + 2] << 8 | (uint32_t)(unsigned char)d[at + 3];
}
float be_flt(const std::string& d, size_t at) {
  const uint32_t v = be32(d, at);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

TEST_F(Shell, DatagramsToPeers) {
  fresh_update();
  app_path = "/prog/";
  set.numacf = 4;
  for (int p = 0; p < 4; p++)
    std::snprintf(veh[p].path, sizeof veh[p].path, "/prog/Aircraft:Test:Plane %d.acf", p);
  mnw.zulu_time = 4321.5f;
  peer visual(9), player(0);
  NET_re_init();
  ASSERT_TRUE(NET_is_open());

  std::vector<std::string> to_visual, to_player;
  int stat_ticks = 0;
  for (int pass = 0; pass < 4000; pass++) {
    mnw.puff5 = pass % 40 == 0;  // 5 and 20 a second at 200 passes a second
    mnw.puff20 = pass % 10 == 0;
    stat_ticks += mnw.puff5;
    APPLICATION_update();
    for (auto& d : visual.take()) to_visual.push_back(d);
    for (auto& d : player.take()) to_player.push_back(d);
  }
  std::vector<std::string> stats, names;
  int tests = 0;
  for (const auto& d : to_visual) {
    if (d.compare(0, 4, "STAT") == 0) stats.push_back(d);
    if (d.compare(0, 4, "VEHN") == 0) names.push_back(d);
    if (d.compare(0, 4, "TEST") == 0) {
      EXPECT_EQ(d.size(), 5u);
      tests++;
    }
  }
  // Every tick's state reaches the slot within the 19 passes of a round.
  EXPECT_GE((int)stats.size(), stat_ticks - 1);
  EXPECT_LE((int)stats.size(), stat_ticks);
  ASSERT_FALSE(stats.empty());
  EXPECT_EQ(stats[0].size(), 333u);
  EXPECT_EQ((unsigned char)stats[0][5 + 1], 4);           // the number of aircraft
  EXPECT_EQ(be_flt(stats[0], 5 + 260), 4321.5f);          // the time, big-endian
  EXPECT_GT(tests, 0);
  ASSERT_GE(names.size(), 4u);
  for (int p = 0; p < 4; p++) {
    EXPECT_EQ(names[(size_t)p].size(), 161u);
    EXPECT_EQ(be32(names[(size_t)p], 5), (uint32_t)p);
    EXPECT_EQ(std::string(names[(size_t)p].c_str() + 9),
              "Aircraft:Test:Plane " + std::to_string(p) + ".acf");
    EXPECT_EQ(names[(size_t)p][160], 0);
  }
  int player_names = 0;
  for (const auto& d : to_player) {
    if (d.compare(0, 4, "VEHN") != 0) continue;
    player_names++;
    EXPECT_EQ(be32(d, 5), 0u);  // a multiplayer peer learns only the user's aircraft
  }
  EXPECT_GT(player_names, 0);
  NET_close();
  app_path.clear();
}

TEST_F(Shell, NamesOutsideTheProgramFolderOrTooLongAreNotSent) {
  fresh_update();
  app_path = "/prog/";
  peer visual(9);
  NET_re_init();
  const std::string long_name = "/prog/" + std::string(150, 'a');
  const char* paths[2] = {"/elsewhere/Plane.acf", long_name.c_str()};
  for (const char* path : paths) {
    SHELL_reset_update_state();
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path);
    int names = 0;
    for (int pass = 0; pass < 400; pass++) {
      mnw.puff20 = 1;
      APPLICATION_update();
      for (auto& d : visual.take()) names += d.compare(0, 4, "VEHN") == 0;
    }
    EXPECT_EQ(names, 0) << path;
  }
  NET_close();
  app_path.clear();
}

TEST_F(Shell, TestModeSendsOnlyToLoopbackAndNeverScans) {
  fresh_update();
  SIM_set_test_mode(1);
  std::FILE* log = std::tmpfile();
  xer = log;
  net.use_ip[10] = 1;
  std::snprintf(net.their_ip_str[10], sizeof net.their_ip_str[10], "10.1.2.3");
  std::snprintf(net.their_port_str[10], sizeof net.their_port_str[10], "49000");
  net.auto_set_mp = 1;
  NET_re_init();
  ASSERT_EQ(net.got_ip[10], 1);
  for (int pass = 0; pass < 40; pass++) {
    mnw.puff5 = mnw.puff20 = 1;
    APPLICATION_update();
  }
  EXPECT_EQ(net.use_ip[21], 0);  // no address was scanned
  std::rewind(log);
  char line[200] = {0};
  ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
  EXPECT_NE(std::string(line).find("loopback"), std::string::npos);
  xer = nullptr;
  std::fclose(log);
  NET_close();
  SIM_set_test_mode(0);
}

}  // namespace

namespace {

// The frame alone says whether the ground is in sight: the region that
// moved while the view was high above it is reloaded once, on the pass
// after the frame sees the ground again.
TEST_F(Shell, TheRegionReloadsOnceWhenTheGroundComesBackIntoView) {
  fresh_update();
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  auto passes = [](int visible, int n) {
    seen::scene_ground = visible;
    for (int k = 0; k < n; k++) APPLICATION_update();
  };
  passes(1, 3);
  passes(0, 3);
  env.lat_sou = 34.0f;  // the region moved on while the ground was out of sight
  passes(0, 3);
  EXPECT_EQ(seen::region_loads, 0);
  passes(1, 5);
  EXPECT_EQ(seen::region_loads, 1);
}

// Two flights in one run: the first ends with a new start (from the menu,
// or the reset after a crash), the second by quitting in flight. Each has
// its line in the logbook with its time, aircraft and airports, and the
// landing of the second flight counts.
TEST_F(Shell, EveryFlightHasItsLogbookLine) {
  const struct {
    const char* how;
    int t1, t2;
  } ends[] = {{"a new flight start", START_AIRPORT, START_RAMP},
              {"the reset after a crash", START_AIRPORT, START_TAKEOFF}};
  for (const auto& end : ends) {
    const float clock = mnw.totl_time;  // the flight clock runs on for the whole run
    fresh_update();
    mnw.totl_time = clock;
    log_path = testkit::scratch_folder();
    std::strcpy(msc.log_pilot, "Two Flights.txt");
    logbook_read();  // no logbook yet
    std::strcpy(veh[0].name, "Trainer Four.acf");
    std::strcpy(veh[0].tailnum, "N401TF");
    vec_apt.assign(1, vec_apt_struct{});
    std::memcpy(vec_apt[0].apt_id, "KSBD", 4);
    msc.loc_apt_wrl = 0;
    mnw.prd_FM = 1.0f;
    mnw.locl_time = mnw.zulu_time = 12.0f * 3600.0f;  // midday, wherever the start puts the aircraft's zone
    mnw.sys_offset_hours = 0.0f;
    atm.vis_sky = 40000.0f;
    flt[0].onground_any = 0;
    auto fly = [](int seconds) {
      for (int k = 0; k < seconds; k++) {
        APPLICATION_update();
        mnw.first_miss_cycle = 0;  // as the frame clears it after the pass
      }
    };
    init_flt_0(START_AIRPORT, START_TAKEOFF);
    fly(300);
    init_flt_0(end.t1, end.t2);
    fly(540);
    flt[0].onground_any = 1;  // the landing
    fly(60);
    g_done = 0;
    APPLICATION_handlemenu(308);
    g_done = 0;

    std::ifstream in(logbook_path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("2 ", 0) == 0) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << end.how;
    const struct {
      int landings;
      float hours;
    } want[] = {{0, 0.1f}, {1, 0.2f}};
    for (int f = 0; f < 2; f++) {
      std::istringstream w(lines[(size_t)f]);
      int two, date, land;
      std::string depa, dest, tail, acft;
      float hours, night, inst, xc;
      w >> two >> date >> depa >> dest >> land >> hours >> night >> inst >> xc >> tail;
      std::getline(w >> std::ws, acft);
      EXPECT_EQ(depa, "KSBD") << end.how << " " << f;
      EXPECT_EQ(dest, "KSBD") << end.how << " " << f;
      EXPECT_EQ(land, want[f].landings) << end.how << " " << f;
      EXPECT_FLOAT_EQ(hours, want[f].hours) << end.how << " " << f;
      EXPECT_EQ(night, 0.0f) << end.how << " " << f;
      EXPECT_EQ(tail, "N401TF") << end.how << " " << f;
      EXPECT_EQ(acft, "Trainer Four") << end.how << " " << f;
    }
    vec_apt.clear();
  }
}

}  // namespace
