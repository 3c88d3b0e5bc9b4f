// Wingwright started as a user starts it, in a program folder of its own
// under the X display, brings back the airfoil of its preferences; a click on
// a field's arrow moves the plotted lift curve on screen, and Save and Quit
// chosen from the menu bar write the file with the new value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/common/hl_editor.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/wingwright/afl_commands.h"
#include "apps/wingwright/set_struct.h"
#include "frame/hl_init.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"
#include "platform/testkit/testkit.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// The height of the lift curve (full green, colour 52) in column x of the
// plot box: the mean of its pixels, -1 when it has none there.
float lift_curve_y(const testkit::bitmap24& bmp, int x) {
  int n = 0, sum = 0;
  for (int y = 20; y <= 730 && y < bmp.h; y++) {
    int r, g, b;
    bmp.rgb(x, y, &r, &g, &b);
    if (g > 170 && r < 70 && b < 70) {
      n++;
      sum += y;
    }
  }
  return n ? (float)sum / (float)n : -1.0f;
}

class WingwrightProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(testkit::copy_data_folder(std::string(AVIORA_RUN_DIR) + "/Resources", dir_ + "/Resources"));
    ASSERT_TRUE(OS_copy_file(std::string(AVIORA_RUN_DIR) + "/Wingwright", dir_ + "/Wingwright"));
    ASSERT_TRUE(OS_make_folders(dir_ + "/Resources/Preferences/"));
    ASSERT_TRUE(OS_make_folders(dir_ + "/Airfoils/"));
    MACIBM_init_tables();
    start_with_fixture();
  }
  void TearDown() override {
    if (!dir_.empty()) OS_remove_tree(dir_);
  }

  // The airfoil the user worked on last, named in the preferences as the
  // program names it: its folder followed by the part below it. The
  // language was chosen at an earlier start.
  void start_with_fixture() {
    auto foil = std::make_unique<airfoil_struct>();
    afl_set_default(foil.get());
    foil->Llinrange = 10.0f;
    foil->clB[0][0] = 0.3f;
    gen_cl_cd_cm(foil.get(), 0, 0);
    ASSERT_EQ(IO_afl(AFL_IO_WRITE, foil.get(), 0, 0, fixture()), 700);
    std::memset(&set, 0, sizeof set);
    C_to_C("Fixture.afl", set.C_file);
    C_to_C((dir_ + "/Airfoils:Fixture.afl").c_str(), set.C_path);
    ASSERT_EQ(handle_prefs(1, PRF_WRITE, prefs("Solvanes 7 Wingwright.prf")), 1);
ASSERT_EQ(EDITOR_write_start_resolution(prefs("Solvanes 7 Resolution.prf")), 1);
  }

  // Runs the program on the script until it ends by itself: its exit code.
  int run(const std::string& script) {
    std::ofstream(dir_ + "/script.txt") << script;
    return OS_run_program(dir_ + "/Wingwright", dir_,
                          {"AVIORA_TEST_SCRIPT=" + dir_ + "/script.txt",
                           "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"},
                          90.0);
  }

  // The file's lift at zero angle, and what the preferences kept.
  void expect_saved(float clB, int airfoil_mod) {
    auto back = std::make_unique<airfoil_struct>();
    ASSERT_EQ(IO_afl(AFL_IO_READ, back.get(), 0, 0, fixture()), 700);
    EXPECT_NEAR(back->clB[0][0], clB, 1e-5);
    EXPECT_NEAR(back->cl[0][0][360], clB, 1e-5);
    std::memset(&set, 0, sizeof set);
    ASSERT_EQ(handle_prefs(1, PRF_READ, prefs("Solvanes 7 Wingwright.prf")), 1);
    EXPECT_STREQ(set.C_file, "Fixture.afl");
    EXPECT_EQ(set.airfoil_mod, airfoil_mod);
  }

  std::string fixture() { return dir_ + "/Airfoils/Fixture.afl"; }
  std::string prefs(const char* name) { return dir_ + "/Resources/Preferences/" + name; }
  std::string dir_;
};

// The up arrow over the second digit of the lift at zero angle: +0.1.
std::string click_lift_up() {
  return "click " + std::to_string(BTN_grid_x(0, 5) + 15.0f) + " " +
         std::to_string(BTN_grid_y(9.5f) + 12.0f) + "\n";
}

TEST_F(WingwrightProgram, ArrowClickMovesTheLiftCurveAndSaveWritesTheNewValue) {
  const int code = run("wait 10\nshot before.bmp\n" + click_lift_up() +
                       "wait 3\nshot after.bmp\npick 302\nwait 3\npick 307\nwait 5\nquit\n");
  ASSERT_EQ(code, 0) << testkit::read_file(dir_ + "/Error.out");

  // On screen: the lift curve of the linear range rose by 0.1 x 0.5 x 355 units.
  testkit::bitmap24 before, after;
  ASSERT_TRUE(before.load(dir_ + "/before.bmp"));
  ASSERT_TRUE(after.load(dir_ + "/after.bmp"));
  for (int column : {560, 610, 760, 820}) {
    const float y0 = lift_curve_y(before, column), y1 = lift_curve_y(after, column);
    ASSERT_GT(y0, 0.0f) << column;
    ASSERT_GT(y1, 0.0f) << column;
    EXPECT_NEAR(y1 - y0, 17.75f, 2.5f) << column;
  }
  // On disk: the new value; the preferences name the file with nothing to save.
  expect_saved(0.4f, 0);
}

TEST_F(WingwrightProgram, QuitWithChangesAsksAndSavesOrLeavesTheFile) {
  // The edit, Quit from the menu, then a button of the question.
  auto quit_answering = [](const char* button) {
    return "wait 10\n" + click_lift_up() + "wait 3\npick 307\nwait 5\nclick " + button +
           "\nwait 5\nquit\n";
  };
  // Save: written, then the program ends.
  ASSERT_EQ(run(quit_answering("80 60")), 0) << testkit::read_file(dir_ + "/Error.out");
  expect_saved(0.4f, 0);
  // Don't Save: the file stays, and the next start knows there were changes.
  ASSERT_EQ(run(quit_answering("80 25")), 0) << testkit::read_file(dir_ + "/Error.out");
  expect_saved(0.4f, 1);
}

// Pixels that differ by more than a few levels between two screenshots, in
// the rows where the alert stands (the read-outs below and the angle line
// follow the pointer, which rests where the alert's button was).
int differing(const testkit::bitmap24& a, const testkit::bitmap24& b) {
  return testkit::differing(a, b, 250, 519);
}

// A click takes effect where the pointer already is: the second About box
// opens right under the pointer that closed the first one, and a press with
// no move before it closes it too.
TEST_F(WingwrightProgram, ASecondAlertUnderThePointerClosesOnAClick) {
  const int code = run(
      "wait 10\nshot main.bmp\nmenu 0\nwait 5\nclick 200 18\nwait 5\n"
      "menu 0\nwait 5\nshot alert.bmp\npress\nwait 5\nshot after.bmp\nwait 2\nquit\n");
  ASSERT_EQ(code, 0) << testkit::read_file(dir_ + "/Error.out");
  testkit::bitmap24 main_view, alert, after;
  ASSERT_TRUE(main_view.load(dir_ + "/main.bmp"));
  ASSERT_TRUE(alert.load(dir_ + "/alert.bmp"));
  ASSERT_TRUE(after.load(dir_ + "/after.bmp"));
  EXPECT_GT(differing(main_view, alert), 20000) << "the second alert was up";
  EXPECT_LT(differing(main_view, after), 2000) << "and the press closed it";
}

}  // namespace
