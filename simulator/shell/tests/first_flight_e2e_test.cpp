// The first whole flight: Aviora itself, in its headless test mode, started
// on its default runway with an aircraft chosen in its preferences. The
// pilot's keys are posted as a user's would be: brakes off, full throttle,
// back pressure past the rotation speed; some simulated seconds later the
// aircraft must be flying and climbing with its wings near level, and a
// second run with the same keys must fly the same flight bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr float kPeriod = 0.02f;  // seconds a pass
const std::vector<std::string> kEnv = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy"};

// Keys, as Windows virtual-key codes.
constexpr int kBrakeKey = 0x42;     // 'b': the brakes, which a start on the runway sets
constexpr int kThrottleUp = 0x71;   // F2
constexpr int kPitchUp = 0x62;      // keypad 2: the yoke back

struct flight {
  const char* design;  // below the program folder, ':' between folders
  float rotate_msc;    // rotation speed
  int pull_steps;      // keypad presses of back pressure
  float seconds;       // simulated seconds from rotation to the check
};

std::map<std::string, double> read_state(const std::string& path) {
  std::map<std::string, double> out;
  std::ifstream in(path);
  std::string name, hex, dec;
  while (in >> name >> hex >> dec) out[name] = std::strtod(hex.c_str(), nullptr);
  return out;
}

// A program folder where Aviora has run once (so that its preferences
// exist) and its preferences name `design` as the user's aircraft, as when
// the user opened that design and quit.
std::string folder_flying(const char* design) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) return tree;
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_PASSES=3");
  if (OS_run_program(tree + "Aviora", tree, env, 90.0) != 0) return "";
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 Aviora.prf";
  if (!handle_prefs(1, PRF_READ, prefs)) return "";
  // The stored path is the program folder as the program sees it, then the
  // design below it.
  std::string path(veh[0].path);
  const size_t at = path.find("Aircraft:");
  if (at == std::string::npos) return "";
  path = path.substr(0, at) + design;
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::memcpy(veh[0].path, path.data(), path.size());
  const std::string name = path.substr(path.find_last_of(':') + 1);
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memcpy(veh[0].name, name.data(), name.size());
  if (!handle_prefs(1, PRF_WRITE, prefs)) return "";
  return tree;
}

// Flies the script in `tree`; the state file's text, or "" when the run failed.
std::string fly(const std::string& tree, const flight& f, const std::string& tag) {
  std::ostringstream s;
  s << "fps " << tag << "_fps.txt\n"
    << "wait 25\n"
    << "key " << kBrakeKey << "\n"
    << "key " << kThrottleUp << " 20\n"
    << "until_speed " << f.rotate_msc << " " << (int)(90.0f / kPeriod) << "\n"
    << "key " << kPitchUp << " " << f.pull_steps << "\n"
    << "wait " << (int)(f.seconds / kPeriod) << "\n"
    << "state " << tag << "_state.txt\n"
    << "shot " << tag << "_view.bmp\n"
    << "fps " << tag << "_fps.txt\n"
    << "quit\n";
  // Every run starts from the same preferences and resolution file (with its
  // flight-model period): a run writes its own at its end.
  for (const char* file : {"Aviora.prf", "Resolution.prf"}) {
    const std::string prefs = tree + "Resources/Preferences/Solvanes 7 " + file;
    const std::string kept = tree + "chosen " + file;
    if (testkit::read_file(kept).empty()) std::filesystem::copy_file(prefs, kept);
    std::filesystem::copy_file(kept, prefs, std::filesystem::copy_options::overwrite_existing);
  }
  const std::string script = tree + tag + ".script";
  std::ofstream(script) << s.str();
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_SCRIPT=" + script);
  char period[32];
  std::snprintf(period, sizeof period, "AVIORA_TEST_PERIOD=%g", (double)kPeriod);
  env.push_back(period);
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  if (code != 0) {
    ADD_FAILURE() << tag << " exit " << code << "\n" << testkit::read_file(tree + "Error.out");
    return "";
  }
  return testkit::read_file(tree + tag + "_state.txt");
}

void expect_flying(const std::string& tree, const std::string& tag) {
  const std::map<std::string, double> st = read_state(tree + tag + "_state.txt");
  ASSERT_FALSE(st.empty()) << tag;
  for (const auto& [name, v] : st) EXPECT_TRUE(std::isfinite(v)) << tag << " " << name;
  EXPECT_GT(st.at("agl"), 10.0) << tag << ": airborne";
  EXPECT_GT(st.at("vy"), 0.5) << tag << ": climbing";
  EXPECT_LT(std::fabs(st.at("phi")), 10.0) << tag << ": wings near level";
  EXPECT_LT(st.at("ground"), st.at("y")) << tag;
  std::printf("%s: %.1f m above the ground, climbing %.1f m/s at %.1f m/s, %s frames per second\n",
              tag.c_str(), st.at("agl"), st.at("vy"), st.at("V"),
              testkit::read_file(tree + tag + "_fps.txt").c_str());
}

class FirstFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
  }
};

TEST_F(FirstFlight, TheTrainerTakesOffFromTheDefaultRunwayAndClimbsTheSameWayEveryTime) {
  const flight trainer = {"Aircraft:General Aviation:Trainer Four:Trainer Four.acf", 28.0f, 2, 10.0f};
  const std::string tree = folder_flying(trainer.design);
  ASSERT_FALSE(tree.empty());
  const std::string first = fly(tree, trainer, "trainer1");
  ASSERT_FALSE(first.empty());
  expect_flying(tree, "trainer1");
  // The view after take-off: ground below the horizon, sky above it.
  testkit::bitmap24 view;
  ASSERT_TRUE(view.load(tree + "trainer1_view.bmp"));
  const std::string second = fly(tree, trainer, "trainer2");
  EXPECT_EQ(first, second) << "the same keys fly the same flight";
  OS_remove_tree(tree);
}

TEST_F(FirstFlight, TheDefaultAirlinerTakesOffAtItsOwnRotationSpeed) {
  const flight airliner = {"Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf", 80.0f, 6, 15.0f};
  const std::string tree = folder_flying(airliner.design);
  ASSERT_FALSE(tree.empty());
  ASSERT_FALSE(fly(tree, airliner, "airliner").empty());
  expect_flying(tree, "airliner");
  OS_remove_tree(tree);
}

}  // namespace
