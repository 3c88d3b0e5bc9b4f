// Aviora itself with the trainer: on the 3-nm final at full power its
// vacuum pump holds the gyros' full supply; pushed over into the ground,
// it crashes, the flight holds still for four seconds and starts again
// where a take-off start puts it, at rest on the runway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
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

constexpr int kThrottleUp = 0x71;  // F2
constexpr int kNoseDown = 0x68;    // keypad 8: the yoke forward

// Three state files are taken in one run: the runway start as a reference, the final before the
// push, and the end after the crash. The last is compared with the first.
TEST(CrashReset, AFinalPushedIntoTheGroundCrashesAndRestartsOnTheRunway) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "crash.script";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // script before the program is started to read it. The runway start must come first, because its
  // state is written before the second start moves the aircraft to the final.
  std::ofstream(script) << "plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf\n"
                        << "calm\n"
                        << "start KSBD 0 601\n"
                        << "wait 50\n"
                        << "state runway.txt\n"
                        << "start KSBD 0 602\n"
                        << "key " << kThrottleUp << " 20\n"
                        << "wait 150\n"
                        << "state final.txt\n"
                        << "key " << kNoseDown << " 12\n"
                        << "wait 1500\n"
                        << "state after.txt\n"
                        << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, "AVIORA_TEST_PERIOD=0.02",
                                        testkit::kThinDrawing};
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  const auto runway = testkit::read_state(tree + "runway.txt");
  const auto final_ = testkit::read_state(tree + "final.txt");
  const auto after = testkit::read_state(tree + "after.txt");
  // The lookups with at() below throw on a missing key, so an empty state file ends the test here,
  // with Error.out shown as the reason.
  ASSERT_FALSE(runway.empty() || final_.empty() || after.empty()) << testkit::read_file(tree + "Error.out");

  EXPECT_GT(final_.at("agl"), 50.0) << "flying the final";
  EXPECT_EQ(final_.at("vacuum"), 1.0);
  EXPECT_EQ(final_.at("crashes"), 0.0);

  // More than one crash is accepted; what counts is that the count was still 0 on the final.
  EXPECT_GE(after.at("crashes"), 1.0);
  EXPECT_LT(after.at("V"), 1.0) << "at rest";
  EXPECT_LT(after.at("agl"), 5.0) << "on the ground";
  // Only the horizontal distance is measured here, since the agl limit above already bounds the
  // height.
  EXPECT_LT(std::hypot(after.at("x") - runway.at("x"), after.at("z") - runway.at("z")), 5.0)
      << "where the take-off start put it";
  std::printf("final: %.0f m up, vacuum %.3f; after the crash: %.0f crash(es), %.1f m from the runway start\n",
              final_.at("agl"), final_.at("vacuum"), after.at("crashes"),
              std::hypot(after.at("x") - runway.at("x"), after.at("z") - runway.at("z")));
  // A failed ASSERT returns before this line and leaves the folder with its script and state
  // files; a failed EXPECT still reaches it.
  OS_remove_tree(tree);
}

}  // namespace
