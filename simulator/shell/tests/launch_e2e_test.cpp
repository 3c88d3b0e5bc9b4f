// Aviora itself, in its headless test mode on a scratch copy of the data
// tree: the sailplane towed aloft from KSBD behind the trainer and let go,
// winched up above 250 m, and four traffic aircraft flying around the
// user's aircraft.
#include <gtest/gtest.h>

#include <cstdio>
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

constexpr float kPeriod = 0.02f;  // seconds a pass
constexpr int kBrakeKey = 0x42;   // 'b': the brakes, which a start on the runway sets
constexpr int kReleaseKey = 0x20;  // space: lets go of the tow or winch line

int passes(float seconds) { return (int)(seconds / kPeriod + 0.5f); }

// Runs Aviora on a scratch tree with the script; returns the tree ("" on failure).
std::string fly(const std::string& name, const std::string& script_text) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) return "";
  const std::string script = tree + name + ".script";
  std::ofstream(script) << script_text;
  char period[32];
  std::snprintf(period, sizeof period, "AVIORA_TEST_PERIOD=%g", (double)kPeriod);
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, period, testkit::kThinDrawing};
  const int rc = OS_run_program(tree + "Aviora", tree, env, 1200.0);
  EXPECT_EQ(rc, 0) << testkit::read_file(tree + "Error.out");
  return tree;
}

// The sailplane opened and a special start chosen from the menu, in still air.
std::string sailplane_start(int menu) {
  std::ostringstream s;
  s << "wait 25\n"
    << "plane Aircraft:Gliders:Sailplane 15:Sailplane 15.acf\n"
    << "wait 5\n"
    << "calm\n"
    << "menu " << menu << "\n"
    << "wait 10\n"
    << "calm\n";
  return s.str();
}

TEST(GliderLaunch, TheSailplaneIsTowedAloftBehindTheTrainerAndLetsGo) {
  TESTKIT_NEED_DISPLAY();
  std::ostringstream s;
  s << sailplane_start(4206) << "state waiting.txt\n"
    << "key " << kBrakeKey << "\n"
    << "wait " << passes(90.0f) << "\n"
    << "state towed.txt\n"
    << "key " << kReleaseKey << "\n"
    << "wait " << passes(10.0f) << "\n"
    << "state released.txt\n"
    << "quit\n";
  const std::string tree = fly("tow", s.str());
  ASSERT_FALSE(tree.empty());
  const auto waiting = testkit::read_state(tree + "waiting.txt");
  const auto towed = testkit::read_state(tree + "towed.txt");
  const auto released = testkit::read_state(tree + "released.txt");
  ASSERT_FALSE(waiting.empty() || towed.empty() || released.empty());
  EXPECT_EQ(waiting.at("tow"), 0.0) << "the tow waits for the brakes";
  EXPECT_GT(waiting.at("tug_dist"), 40.0);
  EXPECT_LT(waiting.at("tug_dist"), 60.0);
  EXPECT_EQ(towed.at("tow"), 1.0);
  EXPECT_GT(towed.at("agl"), 60.0) << "climbing behind the tug";
  EXPECT_GT(towed.at("tug_dist"), 40.0);
  EXPECT_LT(towed.at("tug_dist"), 90.0);
  EXPECT_EQ(towed.at("crashes"), 0.0);
  EXPECT_EQ(released.at("tow"), 0.0);
  EXPECT_GT(released.at("tug_dist"), towed.at("tug_dist") + 50.0) << "the tug turns away";
  EXPECT_GT(released.at("agl"), 60.0);
  std::printf("towed: %.0f m up, %.1f m behind the tug; released: %.0f m apart\n", towed.at("agl"),
              towed.at("tug_dist"), released.at("tug_dist"));
  OS_remove_tree(tree);
}

TEST(GliderLaunch, TheWinchPullsTheSailplaneAboveTwoHundredAndFiftyMetres) {
  TESTKIT_NEED_DISPLAY();
  std::ostringstream s;
  s << sailplane_start(4207) << "state waiting.txt\n"
    << "key " << kBrakeKey << "\n";
  for (int k = 1; k <= 15; k++) s << "wait " << passes(10.0f) << "\nstate w" << k << ".txt\n";
  s << "quit\n";
  const std::string tree = fly("winch", s.str());
  ASSERT_FALSE(tree.empty());
  const auto waiting = testkit::read_state(tree + "waiting.txt");
  ASSERT_FALSE(waiting.empty());
  EXPECT_EQ(waiting.at("win"), 0.0) << "the winch waits for the brakes";
  // Still on the line and never crashed, the sailplane passes 250 m.
  float best = 0.0f;
  for (int k = 1; k <= 15; k++) {
    const auto w = testkit::read_state(tree + "w" + std::to_string(k) + ".txt");
    ASSERT_FALSE(w.empty());
    if (w.at("crashes") != 0.0 || w.at("win") != 1.0) break;
    best = (float)w.at("agl_max");
  }
  EXPECT_GT(best, 250.0f);
  std::printf("on the winch line up to %.0f m\n", best);
  OS_remove_tree(tree);
}

TEST(Traffic, FourAircraftFlyAroundTheUser) {
  TESTKIT_NEED_DISPLAY();
  std::ostringstream s;
  s << "wait 25\n"
    << "calm\n"
    << "traffic 4\n"
    << "wait 10\n"
    << "planes placed.txt\n"
    << "wait " << passes(120.0f) << "\n"
    << "state flown.txt\n"
    << "quit\n";
  const std::string tree = fly("traffic", s.str());
  ASSERT_FALSE(tree.empty());
  const auto flown = testkit::read_state(tree + "flown.txt");
  ASSERT_FALSE(flown.empty());
  EXPECT_GT(flown.at("ai_dist"), 3000.0) << "every traffic aircraft has flown on";
  // Four slots flown by the program, each with a design.
  std::ifstream placed(tree + "placed.txt");
  int flown_by_program = 0;
  for (std::string line; std::getline(placed, line);) {
    int p = 0, type = 0;
    char name[256] = {};
    if (std::sscanf(line.c_str(), "%d %d %*f %*f %*f %255s", &p, &type, name) == 3 && type == 1 &&
        std::string(name) != "-")
      flown_by_program++;
  }
  EXPECT_EQ(flown_by_program, 4);
  std::printf("the slowest traffic aircraft flew %.0f m in two minutes\n", flown.at("ai_dist"));
  OS_remove_tree(tree);
}

}  // namespace
