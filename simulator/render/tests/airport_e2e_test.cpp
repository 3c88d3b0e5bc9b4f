// Aviora started in its test mode for a take-off from San Bernardino's
// runway 06 by day: the frame it shows has the runway ahead with its
// markings, white paint well above the grey of the pavement. At ten at night,
// 1,000 m out on the approach to runway 06, its lights show: each where the
// program projects it, brighter than in the same frame without the airports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/io_prf.h"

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
    // the forward view without the panel (1525): the whole frame shows the world
    s << "calm\nstart KSBD 0 601\nmenu 1525\nwait 40\nshot " << tree << "runway.bmp\nquit\n";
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

struct projected {
  std::string kind;
  int code;
  double x, y;
};

std::vector<projected> read_projected(const std::string& path) {
  std::vector<projected> out;
  std::istringstream in(testkit::read_file(path));
  projected p;
  while (in >> p.kind >> p.code >> p.x >> p.y) out.push_back(p);
  return out;
}

int lum(const testkit::bitmap24& b, int x, int y) {
  if (x < 0 || y < 0 || x >= b.w || y >= b.h) return 0;
  int r, g, bl;
  b.rgb(x, y, &r, &g, &bl);
  return r + g + bl;
}

// Some pixel within `reach` of (x, y) is brighter in `lit` than in `bare`.
bool brighter_near(const testkit::bitmap24& lit, const testkit::bitmap24& bare, double x, double y, int reach) {
  for (int dy = -reach; dy <= reach; dy++)
    for (int dx = -reach; dx <= reach; dx++)
      if (lum(lit, (int)x + dx, (int)y + dy) > lum(bare, (int)x + dx, (int)y + dy) + 10) return true;
  return false;
}

TEST(AirportEndToEnd, AtTenAtNightRunway06sLightsShowOnTheApproach) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // A first run leaves the preferences; in them the user sets the clock to
  // 06:00 universal time, ten at night in California's zone, and keeps it
  // off the computer's clock.
  std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PASSES=3"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 90.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 Aviora.prf";
  ASSERT_TRUE(handle_prefs(1, PRF_READ, prefs));
  mnw.zulu_time = 6.0f * 3600.0f;
  mnw.use_sys_time = 0;
  mnw.sys_offset_hours = 0.0f;
  ASSERT_TRUE(handle_prefs(1, PRF_WRITE, prefs));

  // 1,000 m before runway 06's threshold (the runway is 10,000 ft long,
  // 72 degrees true from its centre) and 3 degrees above it. The frame with
  // the airports and the one without are drawn paused, three times a
  // second apart so that the turning beacon is seen lit at least once.
  const double lat = 34.0953, lon = -117.2350, psi = 72.0 * M_PI / 180.0;
  const double back = 5000.0 * 0.3048 + 1000.0, deg_m = 6378145.0 * M_PI / 180.0;
  const double at_lat = lat - back * std::cos(psi) / deg_m;
  const double at_lon = lon - back * std::sin(psi) / (deg_m * std::cos(lat * M_PI / 180.0));
  char place[96];
  std::snprintf(place, sizeof place, "place %.6f %.6f %.1f\n", at_lat, at_lon, 1000.0 * std::tan(3.0 * M_PI / 180.0) + 2.0);
  constexpr int kMoments = 3;
  {
    std::ofstream s(tree + "night.txt");
    s << "calm\nstart KSBD 0 601\nmenu 1525\nwait 10\n";
    for (int k = 0; k < kMoments; k++)
      s << place << "key 80\nwait 3\nshot " << tree << "night" << k << ".bmp\nlights " << tree << "lights" << k
        << ".txt\nhook 4 0\nwait 3\nshot " << tree << "bare" << k << ".bmp\nhook 4 1\nkey 80\nwait 20\n";
    s << "quit\n";
  }
  env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_SCRIPT=" + tree + "night.txt",
         "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");

  // Light codes: 89 runway edge, 58 threshold, 90 approach, 77..80 the
  // four-unit slope indicator. Those facing the reciprocal end (2000 up)
  // are dark from this side.
  const std::set<int> codes = {89, 58, 90, 77, 78, 79, 80};
  std::map<int, int> shown, in_view;
  int beacon_lit = 0, socks_shown = 0, socks_in_view = 0;
  for (int k = 0; k < kMoments; k++) {
    testkit::bitmap24 night, bare;
    ASSERT_TRUE(night.load(tree + "night" + std::to_string(k) + ".bmp"));
    ASSERT_TRUE(bare.load(tree + "bare" + std::to_string(k) + ".bmp"));
    const std::vector<projected> lights = read_projected(tree + "lights" + std::to_string(k) + ".txt");
    ASSERT_FALSE(lights.empty());
    for (const projected& p : lights) {
      if (p.x < 3 || p.y < 3 || p.x > night.w - 4 || p.y > night.h - 4) continue;
      if (p.kind == "beacon") {
        beacon_lit += brighter_near(night, bare, p.x, p.y, 2);
      } else if (p.kind == "sock") {
        if (k > 0) continue;
        socks_in_view++;
        socks_shown += brighter_near(night, bare, p.x, p.y, 3);
      } else if (k == 0 && p.code < 2000 && codes.count(p.code % 1000)) {
        in_view[p.code % 1000]++;
        const bool lit = brighter_near(night, bare, p.x, p.y, 2);
        shown[p.code % 1000] += lit;
        EXPECT_TRUE(lit) << "light " << p.code << " at " << p.x << ", " << p.y;
      }
    }
  }
  for (int code : codes) EXPECT_GT(in_view[code], 0) << "code " << code << " in view";
  EXPECT_GE(in_view[89], 40);
  EXPECT_GE(in_view[58], 12);
  EXPECT_EQ(in_view[77] + in_view[78] + in_view[79] + in_view[80], 4) << "the four-unit indicator";
  EXPECT_GT(beacon_lit, 0) << "the beacon turns its lamp toward us at least once";
  EXPECT_GT(socks_in_view, 0);
  EXPECT_EQ(socks_shown, socks_in_view) << "the lit windsocks";
  OS_remove_tree(tree);
}

}  // namespace
