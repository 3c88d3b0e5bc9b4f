// Aviora started in its headless test mode in a folder of its own with no
// preferences, as on a new machine: it goes through its whole start-up into
// its passes without a question, and quits cleanly when its window is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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
  EXPECT_NE(log.find(":text:english:Aviora.txt"), std::string::npos) << log;
  // The default aircraft was read and built up: its printout opens the cycle dump.
  EXPECT_NE(testkit::read_file(tree + "Aviora.out").find("Jumbo-400.acf"), std::string::npos);
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 ";
  EXPECT_TRUE(exists(prefs + "Resolution.prf"));
  EXPECT_TRUE(exists(prefs + "EULA.prf"));
  EXPECT_TRUE(exists(prefs + "Aviora.prf"));  // written at the normal end
  OS_remove_tree(tree);
}

}  // namespace
