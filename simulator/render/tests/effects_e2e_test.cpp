// Aviora started in its test mode with the trainer at full throttle seen
// from the chase view: at the highest effects level red-yellow wash lines
// stand behind it that the same frame at level 0 lacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

constexpr int kChaseKey = 0x58;    // 'x': the chase view
constexpr int kThrottleUp = 0x71;  // F2
constexpr int kPause = 80;         // 'p'
constexpr const char* kTrainer = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf";

TEST(EffectsEndToEnd, TheTrainersWashAtTheHighestLevel) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "wash.txt");
    s << "calm\nplane " << kTrainer << "\nstart KSBD 0 601\nwait 5\nkey " << kChaseKey << "\nwait 100\nkey "
      << kThrottleUp << " 20\n";
    for (int k = 0; k < 5; k++) s << "menu 1802\n";  // level 0 to 5
    s << "wait 40\nkey " << kPause << "\nwait 2\nshot " << tree << "wash.bmp\nmenu 1802\nwait 2\nshot " << tree
      << "level0.bmp\nquit\n";
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "wash.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 wash, off;
  ASSERT_TRUE(wash.load(tree + "wash.bmp"));
  ASSERT_TRUE(off.load(tree + "level0.bmp"));
  // red-yellow pixels (the wash's colour runs from yellow to red as it
  // ages) that the level-0 frame does not have
  int lines = 0;
  for (int y = 0; y < wash.h; y++)
    for (int x = 0; x < wash.w; x++) {
      int r, g, b, r0, g0, b0;
      wash.rgb(x, y, &r, &g, &b);
      off.rgb(x, y, &r0, &g0, &b0);
      const bool changed = std::abs(r - r0) + std::abs(g - g0) + std::abs(b - b0) > 20;
      lines += changed && r > b + 20 && r >= g;
    }
  EXPECT_GT(lines, 500) << "wash lines behind the trainer";
  OS_remove_tree(tree);
}

}  // namespace
