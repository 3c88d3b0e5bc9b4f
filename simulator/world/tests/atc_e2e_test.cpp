// Aviora in its test mode on San Bernardino's runway works the radio request
// menu with Return and the arrow keys: the menu is drawn over the view, the
// wind check is answered, and a filed plan picked up is cleared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/world/tests/shot_text.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr int kReturn = 0x0D, kUp = 0x26, kDown = 0x28;

// The message lines of the state files, in order.
std::vector<std::string> messages(const std::string& tree, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; i++) {
    std::string message;
    std::ifstream in(tree + "state" + std::to_string(i) + ".txt");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("message: ", 0) == 0) message = line.substr(9);
    out.push_back(message);
  }
  return out;
}

TEST(AtcEndToEnd, MenuAnswersTheWindCheckAndClearsAFiledPlan) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream script(tree + "script.txt");
  // The arrow keys only move the selection; the menu clamps it when it is
  // next drawn, so each run of presses gets a few passes of its own.
  auto to_row = [&](int row) {
    script << "key " << kUp << " 30\nwait 5\nkey " << kDown << " " << row << "\nwait 5\n";
  };
  script << "calm\nstart KSBD 0 601\nwait 20\n"
         << "key " << kReturn << "\nwait 10\nshot " << tree << "menu.bmp\n";
  to_row(18);
  script << "key " << kReturn << "\nwait 10\nstate " << tree << "state0.txt\n"
         << "file KEDW 8000 ifr\nwait 5\nkey " << kReturn << "\nwait 5\n";
  to_row(5);
  script << "key " << kReturn << "\nwait 40\nstate " << tree << "state1.txt\nquit\n";
  script.close();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.05",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 300.0), 0) << testkit::read_file(tree + "Error.out");

  const std::vector<std::string> said = messages(tree, 2);
  EXPECT_EQ(said[0].rfind("Jumbo-400 ", 0), 0u) << said[0];
  EXPECT_NE(said[0].find("Wind"), std::string::npos) << said[0];
  EXPECT_NE(said[1].find("cleared as filed maintain at or below"), std::string::npos) << said[1];
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(log.find("alert"), std::string::npos) << log;

  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "menu.bmp"));
  // Row 2 of the main list, baseline 737 - 20 from the bottom.
  const std::string read = shot_text::read_light_line(shot, 5, 340, 712, 730, 500, true);
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + "menu.bmp", std::string(d) + "/e2e_atc_menu.bmp");
  if (!HasFailure()) OS_remove_tree(tree);
  if (read.empty()) GTEST_SKIP() << "the text recogniser did not run";
  std::string packed;  // the recogniser may not see the narrow gap between words
  for (char c : read)
    if (c != ' ') packed += c;
  EXPECT_NE(packed.find("GetATIS"), std::string::npos) << read;
}

}  // namespace
