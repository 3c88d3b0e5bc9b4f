// Aviora in its test mode under a flood of datagrams that each once ended
// or stalled it: raising the aircraft count, paths one byte short of their
// field, placements on a pole, menu commands that open a file dialog, and
// datagrams shorter than their frame. It must fly on for ten simulated
// seconds, write at most one line a second for each kind it refuses, take
// a placement's attitude whole and answer a QUIT.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr int kTenSeconds = 500;  // passes of the test period below

int free_port() {
  const int s = OS_udp_open(0);
  const int port = s >= 0 ? OS_udp_port(s) : 0;
  OS_udp_close(s);
  return port;
}

std::string script(int peer_port) {
  std::ostringstream s;
  s << "plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf\n"
    << "calm\n"
    << "start KSBD 0 601\n"
    << "wait 10\n"
    << "peer 17 127.0.0.1 " << peer_port << "\n"
    << "state ready.txt\n"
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
  const int own = free_port(), theirs = free_port();
  ASSERT_TRUE(own > 0 && theirs > 0 && own != theirs);
  std::ofstream(tree + "peer.script") << script(theirs);
  std::ostringstream run;
  run << "#!/bin/sh\n"
      << "(cd '" << tree << "' && AVIORA_NET_PORT=" << own << " AVIORA_TEST_SCRIPT='" << tree
      << "peer.script' ./Aviora >/dev/null 2>&1; echo $? >exit.txt) &\n"
      << "PYTHONPATH='" << NET_TESTS_DIR << "' python3 '" << NET_TESTS_DIR << "/peer_safety.py' '" << tree
      << "' " << theirs << " " << own << " >'" << tree << "peer.log' 2>&1 &\n"
      << "wait\n";
  const std::string sh = tree + "run.sh";
  std::ofstream(sh) << run.str();
  ASSERT_EQ(std::system(("chmod +x '" + sh + "'").c_str()), 0);
  ASSERT_EQ(OS_run_program(sh, tree, {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02"},
                           600.0),
            0);

  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(testkit::read_file(tree + "exit.txt"), "0\n") << log;
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  EXPECT_EQ(testkit::read_file(tree + "peer.txt"), "quits 1\n")
      << "the peer gets one QUIT back\n" << testkit::read_file(tree + "peer.log");

  // Ten seconds on, every aircraft the flood brought into use flies as
  // traffic or as the peer's; the peer's design is in slot 2.
  const auto after = testkit::read_state(tree + "after.txt");
  ASSERT_FALSE(after.empty()) << log;
  std::istringstream planes(testkit::read_file(tree + "planes.txt"));
  int p = 0, type = 0;
  double lat, lon, ele;
  std::string name;
  std::map<int, std::pair<int, std::string>> slot;
  while (planes >> p >> type >> lat >> lon >> ele && std::getline(planes, name)) slot[p] = {type, name};
  for (int k = 1; k <= 3; k++) {
    ASSERT_TRUE(slot.count(k)) << k;
    EXPECT_NE(slot[k].first, 0) << "aircraft " << k << " is left to the user's flight model";
    EXPECT_NE(slot[k].second, " -") << "aircraft " << k << " has no design";
  }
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

}  // namespace
