// Each of the five programs, started as a user starts it: it opens its
// window on the X display, runs its passes, is closed through the window
// system's quit message and exits cleanly, leaving its logs in the folder it
// was started from.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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

bool exists(const std::string& path) { return std::ifstream(path).good(); }

// The language as chosen at an earlier start: the program starts without
// asking for it.
void language_chosen(const std::string& tree) {
  std::ofstream(tree + "Resources/Preferences/Solvanes 7 Resolution.prf", std::ios::binary)
      << "I\n740 version\n  1024   768    32     1     0     1    0.020000    0.020000";
}

class Program : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    tree_ = testkit::program_folder(AVIORA_RUN_DIR, {GetParam()});
    ASSERT_FALSE(tree_.empty());
  }
  void TearDown() override {
    if (!dir_.empty()) OS_remove_tree(dir_);
    if (!tree_.empty()) OS_remove_tree(tree_);
  }
  std::string dir_, tree_;
};

TEST_P(Program, RunsItsPassesAndExitsCleanlyWhenClosed) {
  const std::string name = GetParam();
  // A log left by an earlier run is emptied at the start.
  std::ofstream(dir_ + "/Error.out") << "left from an earlier run\n";

  const std::string exe = tree_ + name;
  const std::vector<std::string> env = {
      "AVIORA_TEST_PASSES=30",   // then the window is closed through the event queue
      "AVIORA_NO_MESSAGE_BOX=1",  // nobody would answer a system message box here
      "SDL_AUDIODRIVER=dummy",
  };
  int code = OS_run_program(exe, dir_, env, 90.0);
  const std::string log = testkit::read_file(dir_ + "/Error.out");
  ASSERT_EQ(code, 0) << name << " error log:\n" << log;

  EXPECT_EQ(log.find("left from an earlier run"), std::string::npos);
  EXPECT_NE(log.find("OpenGL Situation:\nOpenGL Vendor    :"), std::string::npos) << log;
  for (const char* label : {"OpenGL Render    :", "OpenGL Version   :", "OpenGL Extensions:GL_",
                            "found_mul_tex    :", "num_tex_units    :", "max_iso_filtering:",
                            "max texture size :"})
    EXPECT_NE(log.find(label), std::string::npos) << label;
  // The program's texts came from its file of the language chosen at the first start.
  EXPECT_NE(log.find("/text/english/" + name + ".txt lowest free text index="), std::string::npos)
      << log;
  EXPECT_TRUE(exists(dir_ + "/Data.out"));
  EXPECT_EQ(exists(dir_ + "/Aviora.out"), name == "Aviora");
}

// The start-up screen is drawn at most once for each loading step its start
// names, and at most a few times a second of the start, however many steps
// come close together; the first step is shown at once.
TEST_P(Program, DrawsTheStartUpScreenOnceAStepAndAFewTimesASecond) {
  const std::string name = GetParam();
  const std::string log = dir_ + "/start.log";
  language_chosen(tree_);
  const int code = OS_run_program(tree_ + name, dir_,
                                  {"AVIORA_TEST_PASSES=3", "AVIORA_START_LOG=" + log,
                                   "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"},
                                  90.0);
  ASSERT_EQ(code, 0) << name << " error log:\n" << testkit::read_file(dir_ + "/Error.out");
  // A line a step: the pass clock, 1 when the step was drawn, its message.
  std::istringstream lines(testkit::read_file(log));
  std::vector<double> drawn;
  int steps = 0;
  double t = 0.0;
  int was_drawn = 0;
  for (std::string rest; lines >> t >> was_drawn && std::getline(lines, rest); steps++) {
    if (steps == 0) EXPECT_EQ(was_drawn, 1) << name << ": the first step is shown";
    if (was_drawn) drawn.push_back(t);
  }
  ASSERT_GT(steps, 0) << name;
  // No second of the start holds more than five drawings.
  for (size_t k = 5; k < drawn.size(); k++)
    EXPECT_GE(drawn[k] - drawn[k - 5], 0.99) << name << ": drawings " << k - 5 << " to " << k;
  std::printf("%s: %zu drawings for %d steps\n", name.c_str(), drawn.size(), steps);
}

// The editor whose own windows come later: the start-up screen runs to
// its end, the window stays empty with working menus, a menu drops down
// whole and leaves nothing behind when it closes, and File > Quit ends the
// program by itself.
class EmptyEditor : public Program {};

TEST_P(EmptyEditor, MenusDropDownWholeCloseCleanlyAndQuitEndsIt) {
  const std::string name = GetParam();
  const int quit = name == "Hullwright" ? 305 : 307;
  language_chosen(tree_);
  std::ofstream(dir_ + "/script.txt")
      << "wait 10\nshot empty.bmp\nmove 20 -3\nwait 3\nclick 20 -3\nwait 3\nshot menu.bmp\n"
         "click 600 300\nwait 3\nmove 600 300\nwait 3\nshot closed.bmp\npick "
      << quit << "\n";
  const int code = OS_run_program(tree_ + name, dir_,
                                  {"AVIORA_TEST_SCRIPT=" + dir_ + "/script.txt",
                                   "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"},
                                  60.0);
  ASSERT_EQ(code, 0) << name << " error log:\n" << testkit::read_file(dir_ + "/Error.out");
  testkit::bitmap24 empty, menu, closed;
  ASSERT_TRUE(empty.load(dir_ + "/empty.bmp"));
  ASSERT_TRUE(menu.load(dir_ + "/menu.bmp"));
  ASSERT_TRUE(closed.load(dir_ + "/closed.bmp"));
  // The File menu below the bar: its items drawn, not cut off by a band.
  EXPECT_GT(testkit::differing(empty, menu, empty.h - 40, empty.h - 16), 150) << name;
  EXPECT_LT(testkit::differing(empty, closed, 0, empty.h - 1), 200) << name;
}

INSTANTIATE_TEST_SUITE_P(Programs, EmptyEditor, ::testing::Values("Hullwright"),
                         [](const auto& info) { return std::string(info.param); });

// A program of its own, whose preferences the test watches.
class OwnTree : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    tree_ = testkit::program_folder(AVIORA_RUN_DIR, {GetParam()});
    ASSERT_FALSE(tree_.empty());
  }
  void TearDown() override {
    if (!tree_.empty()) OS_remove_tree(tree_);
  }
  // Runs the program in its folder with the test's settings; its exit code.
  // Only its files and its exit are looked at: its passes run their drawing
  // without the rasteriser.
  int run(const std::vector<std::string>& settings) {
    std::remove((tree_ + "Error.out").c_str());
    std::vector<std::string> env = settings;
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back(testkit::kThinDrawing);
    return OS_run_program(tree_ + GetParam(), tree_, env, 90.0);
  }
  std::string prefs_path(const std::string& name) {
    return tree_ + "Resources/Preferences/Solvanes 7 " + name + ".prf";
  }
  bool has_prefs(const std::string& name) {
    return exists(tree_ + "Resources/Preferences/Solvanes 7 " + name + ".prf");
  }
  std::string tree_;
};

// The first start asks for the language in the program's own window (a
// system message box would wait here for ever); closing the window answers
// it, and the program goes on, ends normally and writes its preferences. A
// fatal alert later logs where it was raised, stops the program with a
// failure status and writes no preferences, also when it comes while the
// language is being asked for.
TEST_P(OwnTree, FirstStartThenFatalAlertsWithAndWithoutAnAlertUp) {
  const std::string name = GetParam();
  ASSERT_EQ(run({"AVIORA_TEST_PASSES=30"}), 0) << testkit::read_file(tree_ + "Error.out");
  EXPECT_TRUE(has_prefs("Resolution"));
  EXPECT_TRUE(has_prefs(name));
  EXPECT_NE(testkit::read_file(tree_ + "Error.out").find("/text/english/" + name + ".txt"), std::string::npos);

  for (bool first_start : {false, true}) {
    std::remove((tree_ + "Resources/Preferences/Solvanes 7 " + name + ".prf").c_str());
    if (first_start) std::remove((tree_ + "Resources/Preferences/Solvanes 7 Resolution.prf").c_str());
    const int code = run({"AVIORA_TEST_FATAL=5", "AVIORA_TEST_PASSES=30"});
    const std::string log = testkit::read_file(tree_ + "Error.out");
    EXPECT_EQ(code, 1) << log;
    const size_t at = log.find("file: ");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string entry = log.substr(at);
    EXPECT_NE(entry.find("hl_mnw.cpp, line: "), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nA fatal alert asked for by the test.\n\n\n\n"), std::string::npos) << entry;
    EXPECT_FALSE(has_prefs(name)) << first_start;
    EXPECT_EQ(has_prefs("Resolution"), !first_start) << first_start;
  }
}

// Without any display the program says so and stops, and the stored
// resolution and language stay as they were for the next start on a display.
// A stored language outside the list is no language: the next start asks for
// it again and writes a repaired file.
TEST_P(OwnTree, NoDisplayLeavesThePreferencesAndABadLanguageIsAskedAgain) {
  const std::string res = "I\n740 version\n  1024   768    32     1     3     1    0.020000    0.020000";
  std::ofstream(prefs_path("Resolution"), std::ios::binary) << res;
  const int code = run({"DISPLAY=", "WAYLAND_DISPLAY=", "AVIORA_NO_MESSAGE_BOX=1"});
  const std::string log = testkit::read_file(tree_ + "Error.out");
  EXPECT_EQ(code, 1) << log;
  EXPECT_NE(log.find("No display could be opened"), std::string::npos) << log;
  EXPECT_EQ(log.find("monitor"), std::string::npos) << log;
  EXPECT_EQ(testkit::read_file(prefs_path("Resolution")), res);

  std::ofstream(prefs_path("Resolution"), std::ios::binary)
      << "I\n740 version\n  1024   768    32     1     7     1    0.020000    0.020000";
  ASSERT_EQ(run({"AVIORA_TEST_PASSES=30"}), 0) << testkit::read_file(tree_ + "Error.out");
  const std::string repaired = testkit::read_file(prefs_path("Resolution"));
  EXPECT_NE(repaired.find("     1     0     1 "), std::string::npos) << repaired;
  EXPECT_NE(testkit::read_file(tree_ + "Error.out").find(std::string("/text/english/") + GetParam() + ".txt"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, OwnTree, ::testing::Values("Aviora", "Wingwright"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Programs, Program,
                         ::testing::Values("Aviora", "Hullwright", "Landwright", "Metbook",
                                           "Wingwright"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
