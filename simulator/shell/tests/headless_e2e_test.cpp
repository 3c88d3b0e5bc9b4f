// Aviora started in its headless test mode in a folder of its own with no
// preferences, as on a new machine: it goes through its whole start-up into
// its passes without a question, and quits cleanly when its window is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(Headless, StartsWithoutQuestionsRunsAndQuits) {
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) GTEST_SKIP() << "no X display";
  const std::string run = AVIORA_RUN_DIR;
  // A folder of the test's own, never inside the data tree.
  const std::string temp = OS_make_temp_dir();
  ASSERT_FALSE(temp.empty());
  const std::string tree = temp + "/headless_tree/";
  ASSERT_TRUE(OS_make_folders(tree + "Resources/Preferences/"));
  for (const std::string& e : OS_folder_entries(run)) {
    if (e == "Resources" || e == "test_files") continue;
    // The program is copied, so that its folder is the test's; the aircraft
    // and their airfoils too, since they are read only from inside the
    // program's own folder, symbolic links resolved.
    if (e == "Aircraft" || e == "Airfoils" || e == "Aviora") {
      std::error_code err;
      std::filesystem::copy(run + "/" + e, tree + e, std::filesystem::copy_options::recursive, err);
      ASSERT_FALSE(err) << e << ": " << err.message();
      continue;
    }
    ASSERT_TRUE(OS_link(run + "/" + e, tree + e, true)) << e;
  }
  for (const std::string& e : OS_folder_entries(run + "/Resources")) {
    if (e == "Preferences") continue;
    ASSERT_TRUE(OS_link(run + "/Resources/" + e, tree + "Resources/" + e, true)) << e;
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "AVIORA_TEST_PASSES=10",
                                        "SDL_AUDIODRIVER=dummy"};
  const int code = OS_run_program(tree + "Aviora", tree, env, 90.0);
  const std::string log = read_all(tree + "Error.out");
  ASSERT_EQ(code, 0) << log;
  // No alert came up: neither the language question nor the terms notice.
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  EXPECT_NE(log.find(":text:english:Aviora.txt"), std::string::npos) << log;
  // The default aircraft was read and built up: its printout opens the cycle dump.
  EXPECT_NE(read_all(tree + "Aviora.out").find("Jumbo-400.acf"), std::string::npos);
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 ";
  EXPECT_TRUE(exists(prefs + "Resolution.prf"));
  EXPECT_TRUE(exists(prefs + "EULA.prf"));
  EXPECT_TRUE(exists(prefs + "Aviora.prf"));  // written at the normal end
  OS_remove_tree(temp);
}

}  // namespace
