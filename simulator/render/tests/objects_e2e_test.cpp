// Aviora started in its test mode 30 m above the ground a kilometre west-south-west
// of the generated scenery's power plant east of the field, looking at it along the runway's
// heading: the cooling tower rises above eye level in the middle of the
// frame, dark against the sky and hills on either side of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The point 1,000 m from (lat, lon) along the bearing back from `heading`.
void back_along(double lat, double lon, double heading, double* out_lat, double* out_lon) {
  const double b = (heading + 180.0) * M_PI / 180.0, m_per_deg = 111120.0;
  *out_lat = lat + std::cos(b) * 1000.0 / m_per_deg;
  *out_lon = lon + std::sin(b) * 1000.0 / (m_per_deg * std::cos(lat * M_PI / 180.0));
}

TEST(ObjectsEndToEnd, TheCoolingTowerStandsWherePlaced) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  double lat, lon;
  back_along(34.085, -117.175, 72.0, &lat, &lon);  // runway 06's true heading
  {
    std::ofstream s(tree + "script.txt");
    s.precision(9);
    s << "calm\nstart KSBD 0 601\nwait 5\nplace " << lat << " " << lon << " 30\nwait 2\nshot " << tree
      << "tower.bmp\nquit\n";
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt",
                                        "AVIORA_TEST_PERIOD=0.05"};
  const int code = OS_run_program(tree + "Aviora", tree, env, 180.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "tower.bmp"));
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    std::ofstream(std::string(d) + "/objects_tower.bmp", std::ios::binary) << testkit::read_file(tree + "tower.bmp");
  // Just above eye level the middle of the frame is the tower: dark
  // against the sky and the hills a fifth of the frame to either side.
  auto lum = [&](int x, int y) {
    int r, g, b;
    shot.rgb(x, y, &r, &g, &b);
    return r + g + b;
  };
  const int mid = shot.w / 2, side = shot.w / 5;
  int tower = 0, rows = 0;
  for (int y = shot.h / 2 + 10; y < shot.h / 2 + 50; y++, rows++) {
    const int beside = std::min(lum(mid - side, y), lum(mid + side, y));
    if (lum(mid, y) * 2 < beside) tower++;
  }
  EXPECT_GT(tower, rows * 9 / 10) << "the tower stands in the middle of the frame";
  OS_remove_tree(tree);
}

}  // namespace
