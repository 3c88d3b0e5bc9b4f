// Aviora started in its test mode on San Bernardino's runway by day, first
// under a clear sky, then under a broken layer of cumulus: the upper third
// of the first frame is blue sky, of the second mostly grey cloud seen from
// below.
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

// The shares of the frame's upper third that are blue sky and grey cloud.
struct sky_shares {
  double blue = 0, grey = 0;
};
sky_shares upper_third(const testkit::bitmap24& shot) {
  sky_shares s;
  int n = 0;
  for (int y = shot.h * 2 / 3; y < shot.h; y++)
    for (int x = 0; x < shot.w; x++) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      n++;
      if (b > r + 30) s.blue++;
      if (std::abs(r - g) < 25 && std::abs(g - b) < 30) s.grey++;
    }
  if (n) {
    s.blue /= n;
    s.grey /= n;
  }
  return s;
}

TEST(CloudsEndToEnd, ABrokenLayerCoversTheSkyByDay) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "script.txt");
    s << "calm\ncloud 0 0\nstart KSBD 0 601\nwait 40\nshot " << tree << "clear.bmp\n"
      << "cloud 4 1600\nwait 20\nshot " << tree << "cloudy.bmp\nquit\n";
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt",
                                        "AVIORA_TEST_PERIOD=0.05"};
  const int code = OS_run_program(tree + "Aviora", tree, env, 240.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 clear, cloudy;
  ASSERT_TRUE(clear.load(tree + "clear.bmp"));
  ASSERT_TRUE(cloudy.load(tree + "cloudy.bmp"));
  const sky_shares before = upper_third(clear), after = upper_third(cloudy);
  EXPECT_GT(before.blue, 0.9) << "a clear sky is blue";
  EXPECT_LT(before.grey, 0.01);
  EXPECT_GT(after.grey, 0.3) << "the layer covers much of the sky";
  EXPECT_LT(after.blue, 0.5);
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) {
    OS_copy_file(tree + "clear.bmp", std::string(d) + "/e2e_clear.bmp");
    OS_copy_file(tree + "cloudy.bmp", std::string(d) + "/e2e_cloudy.bmp");
  }
  OS_remove_tree(tree);
}

}  // namespace
