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
  const std::string tree = run + "/test_files/headless_tree/";
  OS_remove_tree(tree);
  ASSERT_TRUE(OS_make_folders(tree + "Resources/Preferences/"));
  for (const std::string& e : OS_folder_entries(run)) {
    if (e == "Resources" || e == "test_files") continue;
    ASSERT_TRUE(OS_link(run + "/" + e, tree + e, e != "Aviora")) << e;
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
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 ";
  EXPECT_TRUE(exists(prefs + "Resolution.prf"));
  EXPECT_TRUE(exists(prefs + "EULA.prf"));
  EXPECT_TRUE(exists(prefs + "Aviora.prf"));  // written at the normal end
  OS_remove_tree(tree);
}

}  // namespace
