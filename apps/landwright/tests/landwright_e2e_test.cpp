// Landwright started as a user starts it, in a program folder of its own
// without preferences: its map shows the generated tile, key f flattens the
// water, and Save and Quit chosen from the menu bar write the tile into a new
// custom scenery package. The file is then read back byte by byte and by
// the simulator's own scenery loader (this test is built as the simulator).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_earth.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/world/region.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr int NI = 150, NJ = 200, NODES = (NI + 1) * (NJ + 1);

// The vertex grid of a scenery file: position codes, elevations in metres
// and land-use words, in file order (j outer).
struct tile {
  std::vector<int> pos, word;
  std::vector<float> elev;
  int version = 0;
  bool read(const std::string& bytes) {
    if (bytes.size() < 5 + 10u * NODES || bytes[0] != 'i') return false;
    auto u32 = [&](std::size_t at) {
      uint32_t v = 0;
      for (int k = 3; k >= 0; k--) v = v << 8 | (unsigned char)bytes[at + k];
      return (int)v;
    };
    version = u32(1);
    for (int n = 0; n < NODES; n++) {
      const std::size_t at = 5 + 10u * n;
      pos.push_back(u32(at));
      elev.push_back((float)((unsigned char)bytes[at + 4] * 256 + (unsigned char)bytes[at + 5] - 10000));
      word.push_back(u32(at + 6));
    }
    return true;
  }
  int at(int i, int j) const { return j * (NI + 1) + i; }
};

// Flattening water written out again for the test: four passes over even
// and odd quads; a quad with a corner of land use 14 or 15 has its corners
// lowered to its lowest one.
std::vector<float> flattened(const tile& t) {
  std::vector<float> e = t.elev;
  auto use = [&](int i, int j) { return t.word[t.at(i, j)] % 100000; };
  for (int pass = 0; pass < 4; pass++)
    for (int i = pass / 2; i < NI; i += 2)
      for (int j = pass % 2; j < NJ; j += 2) {
        const int c[4] = {t.at(i, j), t.at(i, j + 1), t.at(i + 1, j + 1), t.at(i + 1, j)};
        bool wet = false;
        for (int k = 0; k < 4; k++) {
          const int u = use(k == 0 || k == 1 ? i : i + 1, k == 0 || k == 3 ? j : j + 1);
          wet = wet || u == 14 || u == 15;
        }
        if (!wet) continue;
        float lo = e[c[0]];
        for (int k : c) lo = std::min(lo, e[k]);
        for (int k : c) e[k] = std::min(e[k], lo);
      }
  return e;
}

TEST(LandwrightEndToEnd, FlattenSaveAndTheSimulatorFliesOverTheSavedTile) {
  TESTKIT_NEED_DISPLAY();
  const std::string dir = testkit::program_folder(std::string(AVIORA_RUN_DIR) + "/", {"Landwright"});
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir + "Resources/Preferences/Solvanes 7 Resolution.prf", std::ios::binary)
      << "I\n740 version\n  1024   768    32     1     0     1    0.020000    0.020000";
  std::ofstream(dir + "script.txt") << "wait 15\nshot map.bmp\nkey 70\nwait 3\npick 303\nwait 3\n"
                                       "pick 307\nwait 5\n";
  const int code = OS_run_program(dir + "Landwright", dir,
                                  {"AVIORA_TEST_SCRIPT=" + dir + "script.txt",
                                   "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"},
                                  90.0);
  ASSERT_EQ(code, 0) << testkit::read_file(dir + "Error.out");

  // The map rectangle shows the tile at (33, -119): land in green shades
  // and sea in one other colour.
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(dir + "map.bmp"));
  int land = 0, sea = 0;
  for (int y = 30; y < 700; y += 2)
    for (int x = 260; x < 800; x += 2) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      if (r < 30 && b < 30 && g > 110) land++;
      if (b > g + 60 && b > r + 60) sea++;
    }
  EXPECT_GT(land, 2000);
  EXPECT_GT(sea, 2000);

  tile generated, saved;
  ASSERT_TRUE(generated.read(testkit::read_file(dir + "Resources/Earth nav data/+30-120/+33-119.env")));
  const std::string saved_path = dir + "Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+33-119.env";
  ASSERT_TRUE(saved.read(testkit::read_file(saved_path))) << saved_path;
  EXPECT_EQ(saved.version, 650);
  const std::vector<float> want = flattened(generated);
  int coast = -1;
  for (int n = 0; n < NODES; n++) {
    ASSERT_EQ(saved.pos[n], generated.pos[n]) << n;
    ASSERT_EQ(saved.word[n], 400000 + generated.word[n] % 100000) << n;
    ASSERT_EQ(saved.elev[n], want[n]) << n;
    if (coast < 0 && want[n] != generated.elev[n]) coast = n;
  }
  ASSERT_GE(coast, 0) << "flattening changed nothing at the coast";

  // The simulator's loader takes the package's file in place of the default one.
  testkit::earth_units();
  app_path.clear();
  ear_path = dir + "Resources:Earth nav data:";
  cus_path = dir + "Custom Scenery:";
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  ren.ground_is_vis = 0;
  testkit::clear_alerts();
  read_a_quadrant(33, 0, -119, 0, 1);
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_NE(stl.custom_scene_path.find("New Custom Scenery"), std::string::npos);
  const int ci = coast % (NI + 1), cj = coast / (NI + 1);
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[ci][cj][0], planexyz[ci][cj][1], planexyz[ci][cj][2]);
  EXPECT_NEAR(ele, want[coast], 0.05);
  EXPECT_NE(want[coast], generated.elev[coast]);
  OS_remove_tree(dir);
}

}  // namespace
