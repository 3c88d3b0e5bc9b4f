// The airliner's gear comes down after the gear key: Aviora itself, in its
// headless test mode, starts on the 10-nm final (gear up), the pilot presses
// the gear key, and the state files show the first leg on its way three
// seconds later, at its own randomised pace, and fully down well after its
// cycle time.
#include <gtest/gtest.h>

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

constexpr float kPeriod = 0.02f;  // seconds a pass
constexpr int kGearKey = 0x47;    // 'g': the landing gear in the default key map

int passes(float seconds) { return (int)(seconds / kPeriod + 0.5f); }

TEST(GearTravel, TheAirlinersGearComesDownAfterTheKey) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "gear.script";
  std::ofstream(script) << "wait 25\n"
                        << "start KSBD 0 603\n"
                        << "wait 10\n"
                        << "state gear_up.txt\n"
                        << "key " << kGearKey << "\n"
                        << "wait " << passes(3.0f) << "\n"
                        << "state gear_3s.txt\n"
                        << "wait " << passes(42.0f) << "\n"
                        << "state gear_45s.txt\n"
                        << "quit\n";
  char period[32];
  std::snprintf(period, sizeof period, "AVIORA_TEST_PERIOD=%g", (double)kPeriod);
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, period, testkit::kThinDrawing};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 600.0), 0) << testkit::read_file(tree + "Error.out");

  const std::map<std::string, double> up = testkit::read_state(tree + "gear_up.txt");
  const std::map<std::string, double> mid = testkit::read_state(tree + "gear_3s.txt");
  const std::map<std::string, double> down = testkit::read_state(tree + "gear_45s.txt");
  ASSERT_FALSE(up.empty() || mid.empty() || down.empty());
  EXPECT_EQ(up.at("gear"), 0.0) << "the final starts with the gear up";
  const double cyc = mid.at("gear_cyc");
  ASSERT_GT(cyc, 0.0);
  // Each leg runs at half to one and a half times its nominal pace: the
  // extension after the simulated time since the key lies between those
  // bounds, give or take the pass in which the key arrives.
  const double dt = mid.at("totl_time") - up.at("totl_time");
  const double prd = mid.at("prd_FM");
  EXPECT_GE(mid.at("gear"), 0.5 * (dt - 2.0 * prd) / cyc);
  EXPECT_LE(mid.at("gear"), 1.5 * dt / cyc);
  EXPECT_NEAR(dt, 3.0, 0.1) << "some three seconds of simulated time after the key";
  EXPECT_EQ(down.at("gear"), 1.0) << "fully down and stopped there";
  std::printf("gear %.3f after %.2f s, cycle %.0f s\n", mid.at("gear"), dt, cyc);
  OS_remove_tree(tree);
}

}  // namespace
