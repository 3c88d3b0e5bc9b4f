// Aviora started in its test mode on San Bernardino's runway: the quick-flight
// window from the Settings menu shows the aircraft turning and the airport
// list, and starts a flight at the next airport of the list; the world map
// starts one in the air over a point of the ocean; the flight-path view
// draws the region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

struct place {
  double lat = NAN, lon = NAN, ele = NAN;
};

// Aircraft 0's line of a planes file.
place aircraft0(const std::string& file) {
  std::ifstream in(file);
  place p;
  for (std::string line; std::getline(in, line);) {
    int index = -1, type = 0;
    if (std::sscanf(line.c_str(), "%d %d %lf %lf %lf", &index, &type, &p.lat, &p.lon, &p.ele) == 5 && index == 0)
      return p;
  }
  return place{};
}

// How many pixels of the box (x0, y0)..(x1, y1) (y up) have each colour,
// its channels cut to their top `bits` bits.
std::map<int, int> colour_counts(const testkit::bitmap24& shot, int x0, int y0, int x1, int y1, int bits) {
  std::map<int, int> count;
  const int drop = 8 - bits;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      count[((r >> drop) << 16) | ((g >> drop) << 8) | (b >> drop)]++;
    }
  return count;
}

// Pixels of the box not of its commonest colour.
int pixels_apart(const testkit::bitmap24& shot, int x0, int y0, int x1, int y1) {
  int most = 0;
  for (const auto& [c, n] : colour_counts(shot, x0, y0, x1, y1, 8)) most = std::max(most, n);
  return (x1 - x0) * (y1 - y0) - most;
}

// The colours (to 16 levels a channel) that each cover more than 5 % of the box.
int big_colours(const testkit::bitmap24& shot, int x0, int y0, int x1, int y1) {
  int big = 0;
  for (const auto& [c, n] : colour_counts(shot, x0, y0, x1, y1, 4)) big += n * 20 > (x1 - x0) * (y1 - y0);
  return big;
}

TEST(WorldWindowsEndToEnd, QuickFlightWorldMapAndFlightPath) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // Window units: the quick-flight list's row under the chosen airport, its
  // select button; the world map's centre, facing latitude 45, longitude -135.
  std::ostringstream s;
  s << "calm\nstart KSBD 0 601\nwait 20\n"
    << "menu 909\nwait 4\nshot " << tree << "quick.bmp\n"
    << "click 486 598\nwait 2\nclick 583 456\nwait 30\nplanes " << tree << "airport.txt\n"
    << "menu 1202\nwait 40\nshot " << tree << "world.bmp\nclick 510 365\nwait 2\nplanes " << tree << "air.txt\n"
    << "wait 20\nmenu 1201\nwait 4\nshot " << tree << "path.bmp\nquit\n";
  std::ofstream(tree + "script.txt") << s.str();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");

  testkit::bitmap24 quick, path, world;
  ASSERT_TRUE(quick.load(tree + "quick.bmp"));
  ASSERT_TRUE(world.load(tree + "world.bmp"));
  ASSERT_TRUE(path.load(tree + "path.bmp"));
  // The window (977 x 766 units) stands in the middle of the 1024 x 768 screen.
  const int wx = (quick.w - 977) / 2, wy = (quick.h - 766) / 2;
  EXPECT_GT(pixels_apart(quick, wx + 680, wy + 200, wx + 940, wy + 380), 300) << "the aircraft in the preview";
  // The next airport of the list after San Bernardino: Edwards, runway 04R.
  const place at_airport = aircraft0(tree + "airport.txt");
  EXPECT_NEAR(at_airport.lat, 34.9056, 0.03);
  EXPECT_NEAR(at_airport.lon, -117.8836, 0.03);
  EXPECT_NEAR(at_airport.ele, 2302 * 0.3048, 15.0);
  const place in_air = aircraft0(tree + "air.txt");
  EXPECT_NEAR(in_air.ele, 9144.0, 1.0);
  EXPECT_NEAR(in_air.lat, 45.0, 0.5);
  EXPECT_NEAR(in_air.lon, -135.0, 0.5);
  // The globe: its texture's sea and land at least.
  const int gx = (world.w - 1020) / 2, gy = (world.h - 750) / 2;
  EXPECT_GE(big_colours(world, gx + 410, gy + 265, gx + 610, gy + 465), 2);
  // The flight-path view: sky and terrain at least.
  const int px = (path.w - 1020) / 2, py = (path.h - 760) / 2;
  EXPECT_GE(big_colours(path, px + 10, py + 10, px + 1010, py + 730), 2);
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) {
    OS_copy_file(tree + "quick.bmp", std::string(d) + "/e2e_quick_flight.bmp");
    OS_copy_file(tree + "path.bmp", std::string(d) + "/e2e_flight_path.bmp");
    OS_copy_file(tree + "world.bmp", std::string(d) + "/e2e_world_map.bmp");
  }
  OS_remove_tree(tree);
}

}  // namespace
