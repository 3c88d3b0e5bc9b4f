// Aviora started in its test mode: the trainer at full throttle seen from
// the chase view, where at the highest effects level red-yellow wash lines
// stand behind it that the same frame at level 0 lacks; and the fire start,
// where looking out to the right shows the burning line's flames, which the
// same frame without the fires lacks.
#include <gtest/gtest.h>

#include <algorithm>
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
constexpr int kFireStart = 4805;
constexpr int kLookRight45 = 1506;
constexpr int kFiresHook = 8;
constexpr const char* kTrainer = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf";

// Aviora run on the tree's script, then the two screenshots it took.
void run_and_load(const std::string& tree, const std::string& script, const std::string& first_name,
                  testkit::bitmap24& first, const std::string& second_name, testkit::bitmap24& second) {
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + script, "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  ASSERT_TRUE(first.load(tree + first_name));
  ASSERT_TRUE(second.load(tree + second_name));
}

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
  testkit::bitmap24 wash, off;
  run_and_load(tree, "wash.txt", "wash.bmp", wash, "level0.bmp", off);
  if (HasFatalFailure()) return;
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

// The fire start puts the aircraft some kilometres from the line, which
// lies off to the right of the nose: a pilot looks that way to see it.
TEST(EffectsEndToEnd, TheFireStartsFlamesSeenLookingRight) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "fire.txt");
    s << "plane " << kTrainer << "\nmenu " << kFireStart << "\nwait 20\nkey " << kPause << "\nmenu " << kLookRight45
      << "\nwait 2\nshot " << tree << "fire.bmp\nhook " << kFiresHook << " 0\nwait 2\nshot " << tree
      << "nofire.bmp\nquit\n";
  }
  testkit::bitmap24 fire, off;
  run_and_load(tree, "fire.txt", "fire.bmp", fire, "nofire.bmp", off);
  if (HasFatalFailure()) return;
  auto flame = [](const testkit::bitmap24& b, int x, int y) {
    int r, g, bl;
    b.rgb(x, y, &r, &g, &bl);
    return r > 200 && bl < 90;
  };
  // The flames' pixels and the box round them; none of that colour there
  // once the fires are left out.
  int lit = 0, x0 = fire.w, x1 = -1, y0 = fire.h, y1 = -1;
  for (int y = 0; y < fire.h; y++)
    for (int x = 0; x < fire.w; x++)
      if (flame(fire, x, y)) {
        lit++;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  EXPECT_GT(lit, 100) << "flames in view";
  int left = 0;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++) left += flame(off, x, y);
  EXPECT_EQ(left, 0);
  OS_remove_tree(tree);
}

}  // namespace
