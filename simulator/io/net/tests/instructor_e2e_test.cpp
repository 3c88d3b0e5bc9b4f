// Aviora driven by an instructor station: the real program, headless in its
// test mode, with slot 17 at a Python instructor on the loopback network.
// The instructor starts it at another airport, puts an office block 200 m
// ahead of it, places it in the air, fails a system, widens the field of
// view, sends a message and quits it; the program's test script writes
// what a user would see after each step. A second peer floods it with
// datagrams that once ended it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

struct plane_line {
  int index = -1, update_type = -1;
  double lat = 0.0, lon = 0.0, ele = 0.0;
};

plane_line user_plane(const std::string& file) {
  std::istringstream in(testkit::read_file(file));
  plane_line l;
  std::string name;
  if (in >> l.index >> l.update_type >> l.lat >> l.lon >> l.ele) return l;
  return plane_line();
}

int free_port() {
  const int s = OS_udp_open(0);
  const int port = s >= 0 ? OS_udp_port(s) : 0;
  OS_udp_close(s);
  return port;
}

// Runs Aviora headless in its test mode on `script_text`, beside the Python
// peer `station` (of this folder) on port `theirs`, until both have ended,
// and checks what every such run ends in: the program's exit without an
// alert, and a QUIT back at the peer for each slot it has there. The
// program's error log.
std::string run_beside(const std::string& tree, const std::string& script_text, int theirs, const char* station,
                       int slots = 1) {
  const int own = free_port();
  if (own <= 0 || theirs <= 0 || own == theirs) {
    ADD_FAILURE() << "no free ports";
    return "";
  }
  std::ofstream(tree + "run.script") << script_text;
  std::ostringstream run;
  run << "#!/bin/sh\n"
      << "(cd '" << tree << "' && AVIORA_NET_PORT=" << own << " AVIORA_TEST_SCRIPT='" << tree
      << "run.script' ./Aviora >/dev/null 2>&1; echo $? >exit.txt) &\n"
      << "PYTHONDONTWRITEBYTECODE=1 PYTHONPATH='" << NET_TESTS_DIR << "' " << testkit::python() << " '" << NET_TESTS_DIR << "/" << station << "' '" << tree
      << "' " << theirs << " " << own << " >'" << tree << "station.log' 2>&1 &\n"
      << "wait\n";
  const std::string sh = tree + "run.sh";
  std::ofstream(sh) << run.str();
  EXPECT_EQ(std::system(("chmod +x '" + sh + "'").c_str()), 0);
  // Only the passes before a screenshot (and every thousandth) rasterised.
  EXPECT_EQ(OS_run_program(sh, tree,
                           {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02",
                            testkit::kThinDrawing},
                           600.0),
            0);
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(testkit::read_file(tree + "exit.txt"), "0\n") << log;
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  EXPECT_EQ(testkit::read_file(tree + "peer.txt"), "quits " + std::to_string(slots) + "\n")
      << "the peer gets a QUIT back for each slot\n" << testkit::read_file(tree + "station.log");
  return log;
}

// The trainer on the runway at San Bernardino in calm air, with slot 17
// (and the `more` slots) at the peer; ready.txt tells the peer to begin.
std::string opening(int peer_port, std::initializer_list<int> more = {}) {
  std::ostringstream s;
  s << "plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf\n"
    << "calm\n"
    << "start KSBD 0 601\n"
    << "wait 10\n"
    << "peer 17 127.0.0.1 " << peer_port << "\n";
  for (int slot : more) s << "peer " << slot << " 127.0.0.1 " << peer_port << "\n";
  s << "state ready.txt\n";
  return s.str();
}

// The aircraft in use from a "planes" file: update type and design name by index.
std::map<int, std::pair<int, std::string>> planes_in_use(const std::string& file) {
  std::istringstream planes(testkit::read_file(file));
  int p = 0, type = 0;
  double lat, lon, ele;
  std::string name;
  std::map<int, std::pair<int, std::string>> slot;
  while (planes >> p >> type >> lat >> lon >> ele && std::getline(planes, name)) slot[p] = {type, name};
  return slot;
}

std::string script(int instructor_port) {
  std::ostringstream s;
  s << opening(instructor_port)
    << "until_net 20000\n"  // the airport start
    << "wait 30\n"
    << "planes planes_papt.txt\n"
    << "state papt_state.txt\n"
    << "shot obj_before.bmp\n"
    << "until_net 20000\n"  // the object's model and place
    << "wait 5\n"
    << "shot obj_after.bmp\n"
    << "until_net 20000\n"  // the placement
    << "wait 10\n"
    << "planes planes_pmap.txt\n"
    << "until_net 20000\n"  // failure, field of view, message
    << "wait 5\n"
    << "state state.txt\n"
    << "until_net 20000\n"  // quit: the program ends in that pass
    << "wait 3000\n"
    << "quit\n";
  return s.str();
}

class InstructorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_DISPLAY(); }
};

TEST_F(InstructorEndToEnd, APythonInstructorDrivesAHeadlessAviora) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const int theirs = free_port();
  const std::string log = run_beside(tree, script(theirs), theirs, "instructor.py");

  // The airport start: Edwards' first runway, not San Bernardino.
  const plane_line papt = user_plane(tree + "planes_papt.txt");
  ASSERT_EQ(papt.index, 0) << log;
  EXPECT_NEAR(papt.lat, 34.9056, 0.05);
  EXPECT_NEAR(papt.lon, -117.8836, 0.05);

  // The office block 200 m ahead shows in the middle of the view.
  testkit::bitmap24 before, after;
  ASSERT_TRUE(before.load(tree + "obj_before.bmp"));
  ASSERT_TRUE(after.load(tree + "obj_after.bmp"));
  int box = 0;
  for (int y = after.h / 2; y < after.h * 9 / 10; y++)
    for (int x = after.w * 2 / 5; x < after.w * 3 / 5; x++) {
      int r1, g1, b1, r2, g2, b2;
      before.rgb(x, y, &r1, &g1, &b1);
      after.rgb(x, y, &r2, &g2, &b2);
      box += std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 24;
    }
  EXPECT_GT(box, 1000) << "the object changes its screen box";

  // The placement: in the air where the map window would put it.
  const plane_line pmap = user_plane(tree + "planes_pmap.txt");
  EXPECT_NEAR(pmap.lat, 34.5, 0.01);
  EXPECT_NEAR(pmap.lon, -117.5, 0.01);
  EXPECT_NEAR(pmap.ele, 2000.0, 50.0);

  // Failure, field of view and the message on show.
  const auto st = testkit::read_state(tree + "state.txt");
  EXPECT_EQ(st.count("fail44") ? st.at("fail44") : -1.0, 6.0);
  EXPECT_EQ(st.count("FOV") ? st.at("FOV") : -1.0, 60.0);
  EXPECT_NE(testkit::read_file(tree + "state.txt").find("message: Climb to three thousand feet\n"),
            std::string::npos);
  OS_remove_tree(tree);
}

// Aviora under a flood of datagrams that each once ended or stalled it:
// raising the aircraft count, paths one byte short of their field,
// placements on a pole, menu commands that open a file dialog, and
// datagrams shorter than their frame. It must fly on for ten simulated
// seconds, write at most one line a second for each kind it refuses, take
// a placement's attitude whole and answer a QUIT.
constexpr int kTenSeconds = 500;  // passes of the 0.02-second test period

std::string flood_script(int peer_port) {
  std::ostringstream s;
  s << opening(peer_port)
    << "until_net 20000\n"  // the flood
    << "wait " << kTenSeconds << "\n"
    << "planes planes.txt\n"
    << "state after.txt\n"
    << "until_net 20000\n"  // the placement with its attitude
    << "wait 2\n"
    << "state veh1.txt\n"
    << "until_net 20000\n"  // quit: the program ends in that pass
    << "wait 3000\n"
    << "quit\n";
  return s.str();
}

// The refusal lines of the log by kind: the line without the count of
// those held back.
std::map<std::string, int> refusals(const std::string& log) {
  std::map<std::string, int> kinds;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const bool refusal = line.rfind("Network message ", 0) == 0 || line.rfind("Peer message ", 0) == 0 ||
                         line.rfind("Warning! Bad UDP data!", 0) == 0;
    if (!refusal) continue;
    const size_t held = line.find(" (");
    std::string kind = line.substr(0, held);
    if (line.rfind("Warning!", 0) == 0) kind = "Warning! Bad UDP data!";
    kinds[kind]++;
  }
  return kinds;
}

TEST(PeerInputSafety, AFloodOfOnceFatalDatagramsLeavesTheProgramFlying) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const int theirs = free_port();
  const std::string log = run_beside(tree, flood_script(theirs), theirs, "peer_safety.py");

  // Ten seconds on, every aircraft the flood brought into use flies as
  // traffic or as the peer's; the peer's design is in slot 2.
  const auto after = testkit::read_state(tree + "after.txt");
  ASSERT_FALSE(after.empty()) << log;
  auto slot = planes_in_use(tree + "planes.txt");
  for (int k = 1; k <= 3; k++) {
    ASSERT_TRUE(slot.count(k)) << k;
    EXPECT_NE(slot[k].first, 0) << "aircraft " << k << " is left to the user's flight model";
    EXPECT_NE(slot[k].second, " -") << "aircraft " << k << " has no design";
  }
  // The design the peer named once, in the burst, whether its aircraft
  // still waited then for its turn to come into use or flew already.
  EXPECT_EQ(slot[2].second, " Trainer Four.acf");

  // Each refusal a line, and no kind more than once in the burst.
  const auto kinds = refusals(log);
  for (const auto& [kind, lines] : kinds) EXPECT_EQ(lines, 1) << kind << "\n" << log;
  for (const char* expected :
       {"Network message OBJN dropped: its path is too long with the program folder before it",
        "Peer message LSIT ignored: the name is too long with the situation folder before it",
        "Peer message MENU ignored: its command opens a file dialog, which only the user at the screen can answer",
        "Network message VEH1 dropped: a place or angle is out of range", "Warning! Bad UDP data!"})
    EXPECT_EQ(kinds.count(expected), 1u) << expected << "\n" << log;

  // The placement's attitude holds.
  const auto veh1 = testkit::read_state(tree + "veh1.txt");
  ASSERT_FALSE(veh1.empty()) << log;
  EXPECT_NEAR(veh1.at("psi"), 180.0, 0.1);
  EXPECT_NEAR(veh1.at("the"), 10.0, 0.1);
  EXPECT_NEAR(veh1.at("phi"), 20.0, 0.1);
  EXPECT_NEAR(veh1.at("lat"), 34.3, 0.001);
  OS_remove_tree(tree);
}

// Aviora under datagrams that each once ended it or held its loop: sound
// paths of 400, 490 and 499 characters (the last two too long with the
// sounds folder before them), the aircraft count raised to 3 and 10, a
// snapshot for aircraft 3 from the external visual's slot, the flight clock
// set near 2^31 s, a region corner off the whole degree and then a
// placement. Its data output to the sender goes on at its rate throughout;
// each kind refused is one line in the error log.
std::string hostile_script(int peer_port) {
  std::ostringstream s;
  s << opening(peer_port, {20})
    << "until_net 20000\n"  // the burst
    << "wait " << kTenSeconds << "\n"
    << "planes planes.txt\n"
    << "state after.txt\n"
    << "until_net 20000\n"  // quit: the program ends in that pass
    << "wait 3000\n"
    << "quit\n";
  return s.str();
}

TEST(NetworkHostile, OnceFatalDatagramsLeaveTheDataFlowingAndOneLineAKind) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const int theirs = free_port();
  const std::string log = run_beside(tree, hostile_script(theirs), theirs, "hostile.py", 2);

  const auto ready = testkit::read_state(tree + "ready.txt");
  const auto after = testkit::read_state(tree + "after.txt");
  ASSERT_FALSE(ready.empty()) << log;
  ASSERT_FALSE(after.empty()) << log;
  // The clock the sender tried to set is refused, and the data comes at its
  // rate until the end, with no gap: twenty a second falls due every third
  // pass of 0.02 s of the flight's clock.
  EXPECT_LT(after.at("totl_time"), 1000.0);
  std::istringstream in(testkit::read_file(tree + "data.txt"));
  std::vector<double> times;
  for (double t; in >> t;) times.push_back(t);
  ASSERT_GE(times.size(), 50u) << log;
  double gap = 0.0;
  int in_burst = 0;
  for (size_t k = 1; k < times.size(); k++) gap = std::max(gap, times[k] - times[k - 1]);
  // from the selection of the channel on
  const double from = std::max(ready.at("totl_time"), times.front());
  for (double t : times) in_burst += t >= from && t <= after.at("totl_time");
  EXPECT_LE(gap, 0.2) << "the data output stopped for a while";
  EXPECT_GE(times.back(), after.at("totl_time"));
  EXPECT_GE(in_burst, (int)(0.9 * (after.at("totl_time") - from) / 0.06));

  // Every aircraft the count asked for is in use with a design.
  auto slot = planes_in_use(tree + "planes.txt");
  for (int k = 1; k <= 9; k++) {
    ASSERT_TRUE(slot.count(k)) << k << "\n" << log;
    EXPECT_NE(slot[k].second, " -") << "aircraft " << k << " has no design";
  }

  const auto kinds = refusals(log);
  for (const auto& [kind, lines] : kinds) EXPECT_EQ(lines, 1) << kind << "\n" << log;
  for (const char* expected : {"Network message SOUN dropped: its path is too long with the sounds folder before it",
                               "Network message DATA dropped: a value is outside what its field accepts"})
    EXPECT_EQ(kinds.count(expected), 1u) << expected << "\n" << log;
  // The 400-character name is looked for, and is no file.
  EXPECT_NE(log.find("Sound slot 120 is left empty: no such file"), std::string::npos) << log;
  OS_remove_tree(tree);
}

// The scenery region moved about by an instructor: to Mars and back,
// special starts, placements on the corners of scenery squares and on the
// region's edge, a region corner off the whole degree and a move after it.
// The flight goes on after each, and ends where the last start put it.
std::string region_script(int peer_port) {
  std::ostringstream s;
  // an external visual at the same peer: the planet switch then shows no message
  s << opening(peer_port, {14});
  for (int n = 0; n < 8; n++) s << "state step" << n << ".txt\nuntil_net 20000\nwait 20\n";
  s << "state after.txt\n"
    << "until_net 20000\n"  // quit: the program ends in that pass
    << "wait 3000\n"
    << "quit\n";
  return s.str();
}

TEST(RegionMoves, PlanetSwitchesStartsAndEdgePlacementsLeaveTheFlightGoing) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const int theirs = free_port();
  const std::string log = run_beside(tree, region_script(theirs), theirs, "region_moves.py", 2);
  // Back on Earth, at San Bernardino's first runway, flying on.
  const auto after = testkit::read_state(tree + "after.txt");
  ASSERT_FALSE(after.empty()) << log;
  EXPECT_NEAR(after.at("lat"), 34.1, 0.1) << log;
  EXPECT_NEAR(after.at("lon"), -117.25, 0.1) << log;
  const auto mars = testkit::read_state(tree + "step1.txt");
  ASSERT_FALSE(mars.empty()) << log;
  EXPECT_GT(after.at("totl_time"), mars.at("totl_time"));
  OS_remove_tree(tree);
}

}  // namespace
