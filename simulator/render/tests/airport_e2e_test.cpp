// Aviora started in its test mode for a take-off from San Bernardino's
// runway 06 by day: the frame it shows has the runway ahead with its
// markings, white paint well above the grey of the pavement.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(AirportEndToEnd, TheRunwayAheadShowsItsMarkingsByDay) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "script.txt");
    s << "calm\nstart KSBD 0 601\nwait 40\nshot " << tree << "runway.bmp\nquit\n";
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt",
                                        "AVIORA_TEST_PERIOD=0.05"};
  const int code = OS_run_program(tree + "Aviora", tree, env, 180.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "runway.bmp"));
  // the lower part of the frame is runway: grey pavement with white paint
  std::vector<int> lum;
  int grey = 0;
  for (int y = 0; y < shot.h * 2 / 5; y++)
    for (int x = shot.w / 4; x < shot.w * 3 / 4; x++) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      lum.push_back(r + g + b);
      if (std::abs(r - g) < 12 && std::abs(g - b) < 12) grey++;
    }
  ASSERT_FALSE(lum.empty());
  EXPECT_GT(grey, (int)lum.size() * 9 / 10) << "pavement and paint, no grass";
  std::vector<int> sorted = lum;
  std::sort(sorted.begin(), sorted.end());
  const int pavement = sorted[sorted.size() / 2];
  const int paint = (int)std::count_if(lum.begin(), lum.end(), [&](int v) { return v * 2 > pavement * 3; });
  EXPECT_GT(paint, (int)lum.size() / 50) << "markings at least half as bright again as the pavement";
  OS_remove_tree(tree);
}

}  // namespace
