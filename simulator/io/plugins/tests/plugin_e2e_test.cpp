// Aviora with the plug-in manager of its data tree and plug-ins in its
// plug-ins folder, run in its test mode on the default runway with nobody
// at the controls: the example plug-ins release the brake and hold the
// throttles full, tune a radio and pick a view, and log what they read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr float kPeriod = 0.02f;

// A program folder of Aviora with `libraries` added to its plug-ins folder.
std::string folder_with(const std::vector<std::pair<std::string, std::string>>& libraries) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora"});
  if (tree.empty()) return tree;
  // The folder's own files may be links to the data tree's: a library put in
  // its place replaces the link and leaves the data tree alone.
  for (const auto& [from, name] : libraries) {
    std::filesystem::remove(tree + "Resources/plugins/" + name);
    std::filesystem::copy_file(from, tree + "Resources/plugins/" + name);
  }
  return tree;
}

bool run(const std::string& tree, const std::string& script_text, std::vector<std::string> env = {}) {
  const std::string script = tree + "run.script";
  std::ofstream(script) << script_text;
  env.insert(env.end(), {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_SCRIPT=" + script});
  char period[40];
  std::snprintf(period, sizeof period, "AVIORA_TEST_PERIOD=%g", (double)kPeriod);
  env.push_back(period);
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  if (code != 0) ADD_FAILURE() << "exit " << code << "\n" << testkit::read_file(tree + "Error.out");
  return code == 0;
}

// The line of the log that begins with `start`, "" when none does.
std::string log_line(const std::string& log, const std::string& start) {
  const size_t at = log.find(start);
  return at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
}

class PluginEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_DISPLAY(); }
};

TEST_F(PluginEndToEnd, TheExamplePlugInsRollTheAircraftAndReadBackWhatTheyWrote) {
  const std::string tree = folder_with({{HOLD_THROTTLE, "hold_throttle.so"}, {SHOW_TEXT, "show_text.so"}});
  ASSERT_FALSE(tree.empty());
  std::ostringstream s;
  s << "state start.txt\n"
    << "wait " << std::lround(30.0f / kPeriod) << "\n"
    << "state end.txt\n"
    << "shot view.bmp\n"
    << "quit\n";
  // Half a minute of flight: rasterised only before the shot.
  ASSERT_TRUE(run(tree, s.str(), {testkit::kThinDrawing}));
  const std::string log = testkit::read_file(tree + "Error.out");
  const auto start = testkit::read_state(tree + "start.txt");
  const auto end = testkit::read_state(tree + "end.txt");
  ASSERT_FALSE(start.empty());
  ASSERT_FALSE(end.empty());
  EXPECT_GE(end.at("V"), 20.0) << "rolled by the plug-in's throttle with no key pressed\n" << log;
  EXPECT_NE(log.find("hold_throttle: time"), std::string::npos) << log;
  // show_text's first update: the read-backs, and where the aircraft stood
  const std::string line = log_line(log, "show_text: nav1");
  int nav1 = 0, view = 0;
  double x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "show_text: nav1 %d view %d local %lf %lf %lf", &nav1, &view, &x, &y, &z), 5)
      << log;
  EXPECT_EQ(nav1, 11030);
  EXPECT_EQ(view, 1001) << "view 1002 reads back as its pair's 1001";
  EXPECT_NEAR(x, start.at("x"), 0.01);
  EXPECT_NEAR(y, start.at("y"), 0.01);
  EXPECT_NEAR(z, start.at("z"), 0.01);
  // both plug-ins were told of the quit
  EXPECT_NE(log.find("hold_throttle: left"), std::string::npos) << log;
  EXPECT_NE(log.find("show_text: left"), std::string::npos) << log;
  std::printf("after 30 s at full throttle: %.1f m/s\n", end.at("V"));
  OS_remove_tree(tree);
}

// A manager that answers 0 before the terrain: the ground is not drawn, but
// the phase after it is still sent. Only the frame before the shot is looked
// at: the passes before it run their drawing without the rasteriser.
TEST_F(PluginEndToEnd, AManagerThatRefusesTheTerrainPassLeavesTheGroundUndrawn) {
  const std::string script = "wait 50\nshot view.bmp\nquit\n";
  const std::string plain = folder_with({{TEST_MANAGER, "AVLM.so"}});
  ASSERT_FALSE(plain.empty());
  ASSERT_TRUE(run(plain, script, {"AVIORA_TEST_MANAGER_SKIP=0", testkit::kThinDrawing}));
  const std::string skipped = folder_with({{TEST_MANAGER, "AVLM.so"}});
  ASSERT_FALSE(skipped.empty());
  ASSERT_TRUE(run(skipped, script, {"AVIORA_TEST_MANAGER_SKIP=2", testkit::kThinDrawing}));
  testkit::bitmap24 a, b;
  ASSERT_TRUE(a.load(plain + "view.bmp"));
  ASSERT_TRUE(b.load(skipped + "view.bmp"));
  // the lower part of the outside view, where the ground lies
  EXPECT_GT(testkit::differing(a, b, a.h / 4, a.h / 2), a.w * a.h / 40);
  const std::string phases = testkit::read_file(skipped + "manager_phases.txt");
  EXPECT_NE(phases.find("\n3\n"), std::string::npos) << phases;
  OS_remove_tree(plain);
  OS_remove_tree(skipped);
}

// The red text is drawn at the overlay's closing phase, which the frame
// sends once the 2-D overlay is drawn (the frame before the shot, drawn whole).
TEST_F(PluginEndToEnd, ShowTextWritesRedTextOverTheScreen) {
  const std::string tree = folder_with({{SHOW_TEXT, "show_text.so"}});
  ASSERT_FALSE(tree.empty());
  ASSERT_TRUE(run(tree, "wait 25\nshot view.bmp\nquit\n", {testkit::kThinDrawing}));
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "view.bmp"));
  EXPECT_GT(shot.count(0, shot.h - 1, 255, 0, 0), 30) << "red \"PLUG-IN\" pixels";
  OS_remove_tree(tree);
}

// Text and numbers in each of the header's 18 fonts, every frame for ten
// simulated seconds: fonts 5 and up come from the legacy panel's sheets on
// an aircraft without its own, and nothing ends the program.
TEST(PluginInputSafety, TextAndNumbersInEveryFontKeepTheProgramRunning) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = folder_with({{EVERY_FONT, "every_font.so"}});
  ASSERT_FALSE(tree.empty());
  std::ostringstream s;
  s << "wait " << std::lround(10.0f / kPeriod) << "\n"
    << "shot view.bmp\n"
    << "quit\n";
  // Every pass calls the plug-in and lays out its text; only the pass before
  // the shot is rasterised, the one whose pixels are looked at.
  ASSERT_TRUE(run(tree, s.str(), {testkit::kThinDrawing}));
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_NE(log.find("every_font: drew fonts 0 to 17"), std::string::npos) << log;
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  EXPECT_EQ(log.find("Plug-in call refused"), std::string::npos) << "every font is one the header offers\n"
                                                                 << log;
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "view.bmp"));
  EXPECT_GT(shot.count(0, shot.h - 1, 255, 0, 255), 200) << "magenta text pixels";
  OS_remove_tree(tree);
}

}  // namespace
