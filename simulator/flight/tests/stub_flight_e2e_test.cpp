// Aviora built with the flight model's stand-in (a yaw of 90 deg/s), run in
// its headless test mode for 60 simulated seconds: the aircraft turns, its
// compass and altimeter follow, the clock, the air and the replay ring move
// on, and its snapshots reach a listener on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif
#ifndef STUB_PROGRAM
#error "the stand-in build of the program is needed"
#endif

namespace {

// "name a b c" lines of the program's report.
std::map<std::string, std::vector<double>> read_report(const std::string& path) {
  std::map<std::string, std::vector<double>> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string name;
    s >> name;
    double v;
    while (s >> v) out[name].push_back(v);
  }
  return out;
}

TEST(StubFlight, SixtySecondsTurningWithSnapshotsToALoopbackListener) {
  TESTKIT_NEED_DISPLAY();
  const std::string run = AVIORA_RUN_DIR;
  // The aircraft and airfoils are read from inside the program's folder;
  // the program is the stand-in build, in place of the real one.
  const std::string tree = testkit::program_folder(run, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  {
    std::error_code err;
    std::filesystem::copy_file(STUB_PROGRAM, tree + "Aviora", std::filesystem::copy_options::overwrite_existing,
                               err);
    ASSERT_FALSE(err) << err.message();
  }

  // The listener drains its socket while the program runs.
  const int sock = OS_udp_open(0);
  ASSERT_GE(sock, 0);
  std::atomic<bool> stop{false};
  std::vector<std::vector<unsigned char>> snaps;
  std::thread listener([&] {
    unsigned char buf[3000];
    unsigned addr;
    int port;
    for (;;) {
      const int n = OS_udp_receive(sock, buf, sizeof buf, &addr, &port);
      if (n >= 4 && std::string(buf, buf + 4) == "SNAP") snaps.emplace_back(buf, buf + n);
      if (n < 0) {
        if (stop) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  });
  // 780 passes of 0.08 s of the program's stepped clock, a little more
  // than 60 s of simulation.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "AVIORA_TEST_PASSES=780",
                                        "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SNAP_PORT=" + std::to_string(OS_udp_port(sock))};
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  stop = true;
  listener.join();
  OS_udp_close(sock);
  const std::string log = testkit::read_file(tree + "Error.out");
  ASSERT_EQ(code, 0) << log;
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;

  auto rep = read_report(tree + "stub_flight_report.txt");
  ASSERT_EQ(rep["totl_time"].size(), 2u) << testkit::read_file(tree + "stub_flight_report.txt");
  const double seconds = rep["totl_time"][1] - rep["totl_time"][0];
  EXPECT_GE(seconds, 60.0);
  // It turns at 90 deg/s, and its compass card follows round.
  EXPECT_NEAR(rep["turned"][0], 90.0 * seconds, 0.01 * 90.0 * seconds);
  EXPECT_GT(rep["compass_moved"][0], 0.9 * rep["turned"][0]);
  // The altimeter reads the height (set to standard pressure).
  const auto& alt = rep["altimeter"];
  EXPECT_NEAR(alt[0], alt[1] * 3.28084 + 1000.0 * (alt[2] - 29.92), 5.0);
  // The air at the aircraft is the standard day's, the replay ring moved on.
  EXPECT_GT(rep["air"][0], 300.0);
  EXPECT_GT(rep["air"][2], 0.5);
  EXPECT_NE(rep["ring"][1], rep["ring"][0]);
  // Snapshots of the user's aircraft, "SNAP", slot byte 0 and 260 bytes.
  ASSERT_GT(snaps.size(), 100u);
  for (const auto& s : snaps) {
    ASSERT_EQ(s.size(), 265u);
    EXPECT_EQ(s[4], 0);
  }
  OS_remove_tree(tree);
}

}  // namespace
