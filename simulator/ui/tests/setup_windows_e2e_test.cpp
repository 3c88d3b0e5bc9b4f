// Aviora started in its test mode: the failures window, opened from the
// Settings menu, fails a system through its mode list and repairs it with
// its clear button, while the display's own pointer wanders; the weight,
// warnings and special aircraft windows are opened from the same menu and
// pictured.
#include <gtest/gtest.h>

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

TEST(SetupWindowsEndToEnd, AFailureArmedInTheWindowIsClearedByItsButton) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // Window units of the failures window (1009 x 756): tab 2, slot 44's mode
  // list (third column, third row) and its seventh item, the clear button.
  std::ostringstream s;
  s << "calm\nstart KSBD 0 601\nwait 20\n"
    << "menu 906\nwait 2\n"
    << "click 238 718\nwait 2\n"
    << "click 800 589\nwait 2\n"
    << "click 800 520\nwait 2\n"
    << "state " << tree << "failed.txt\nshot " << tree << "failures.bmp\n"
    << "click 918 721\nwait 2\n"
    << "state " << tree << "cleared.txt\n"
    << "menu 905\nwait 3\nshot " << tree << "weight.bmp\n"
    << "menu 917\nwait 3\nshot " << tree << "warnings.bmp\n"
    << "menu 908\nwait 3\nshot " << tree << "special.bmp\n"
    << "quit\n";
  std::ofstream(tree + "script.txt") << s.str();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  {
    // The display's own pointer moving all the while (as other windows on a
    // shared display move it) must not take the scripted clicks elsewhere.
    const testkit::wandering_pointer pointer;
    ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  }

  const auto failed = testkit::read_state(tree + "failed.txt");
  const auto cleared = testkit::read_state(tree + "cleared.txt");
  ASSERT_FALSE(failed.empty());
  ASSERT_FALSE(cleared.empty());
  EXPECT_EQ(failed.at("fail44"), 6.0);
  EXPECT_EQ(cleared.at("fail44"), 0.0);
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    for (const char* name : {"failures", "weight", "warnings", "special"})
      OS_copy_file(tree + name + ".bmp", std::string(d) + "/e2e_setup_" + name + ".bmp");
  OS_remove_tree(tree);
}

}  // namespace
