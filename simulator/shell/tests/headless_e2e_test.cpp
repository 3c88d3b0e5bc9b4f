// Aviora started in its headless test mode in a folder of its own with no
// preferences, as on a new machine: it goes through its whole start-up into
// its passes without a question, and quits cleanly when its window is closed.
// A take-off roll drawn every pass and the same roll rasterised only before
// its screenshot fly the same flight, and a screenshot is a whole frame in both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

bool exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(Headless, StartsWithoutQuestionsRunsAndQuits) {
  TESTKIT_NEED_DISPLAY();
  // A folder of the test's own with no preferences, never inside the data
  // tree. The program is copied, so that its folder is the test's; the
  // aircraft and their airfoils too, since they are read only from inside
  // the program's own folder, symbolic links resolved.
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "AVIORA_TEST_PASSES=10",
                                        "SDL_AUDIODRIVER=dummy"};
  const int code = OS_run_program(tree + "Aviora", tree, env, 90.0);
  const std::string log = testkit::read_file(tree + "Error.out");
  ASSERT_EQ(code, 0) << log;
  // No alert came up: neither the language question nor the terms notice.
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  EXPECT_NE(log.find("/text/english/Aviora.txt"), std::string::npos) << log;
  // The default aircraft was read and built up: its printout opens the cycle dump.
  EXPECT_NE(testkit::read_file(tree + "Aviora.out").find("Jumbo-400.acf"), std::string::npos);
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 ";
  EXPECT_TRUE(exists(prefs + "Resolution.prf"));
  EXPECT_TRUE(exists(prefs + "EULA.prf"));
  EXPECT_TRUE(exists(prefs + "Aviora.prf"));  // written at the normal end
  OS_remove_tree(tree);
}

// The trainer's take-off roll with the panel up, from a new folder each
// time; the state files (after the first second of the roll and after the
// run) and the screenshot between them, or empty when the run failed.
struct roll {
  std::string early, late;
  double speed = 0.0;  // at the end, m/s
  testkit::bitmap24 shot;
};
roll fly_roll(bool thinned) {
  roll r;
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) return r;
  const std::string script = tree + "roll.script";
  // The screenshot's pass is not one the thinned run rasterises anyway, so
  // the pass before it is drawn for it alone.
  std::ofstream(script) << "wait 25\n"
                        << "plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf\n"
                        << "wait 3\n"
                        << "key 66\n"          // 'b': the brakes off
                        << "key 113 20\n"      // F2: full throttle
                        << "wait 50\n"
                        << "state early.txt\n"
                        << "wait 73\n"
                        << "shot roll.bmp\n"
                        << "wait 60\n"
                        << "state late.txt\n"
                        << "quit\n";
  std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_SCRIPT=" + script,
                                  "AVIORA_TEST_PERIOD=0.02"};
  if (thinned) env.push_back(testkit::kThinDrawing);
  if (OS_run_program(tree + "Aviora", tree, env, 300.0) == 0) {
    r.early = testkit::read_file(tree + "early.txt");
    r.late = testkit::read_file(tree + "late.txt");
    const std::map<std::string, double> st = testkit::read_state(tree + "late.txt");
    if (st.count("V")) r.speed = st.at("V");
    r.shot.load(tree + "roll.bmp");
  } else {
    ADD_FAILURE() << (thinned ? "thinned: " : "every pass: ") << testkit::read_file(tree + "Error.out");
  }
  OS_remove_tree(tree);
  return r;
}

TEST(Headless, ThinnedDrawingFliesTheSameFlightAndShootsWholeFrames) {
  TESTKIT_NEED_DISPLAY();
  const roll every = fly_roll(false), thinned = fly_roll(true);
  ASSERT_FALSE(every.early.empty() || every.late.empty());
  EXPECT_GT(every.speed, 3.0) << "rolling";
  EXPECT_EQ(every.early, thinned.early) << "bit for bit";
  EXPECT_EQ(every.late, thinned.late) << "bit for bit";
  ASSERT_GT(every.shot.w, 0);
  ASSERT_EQ(thinned.shot.w, every.shot.w);
  ASSERT_EQ(thinned.shot.h, every.shot.h);
  EXPECT_EQ(testkit::differing(every.shot, thinned.shot, 0, every.shot.h - 1), 0);
}

}  // namespace
