// Landwright started as a user starts it, in a program folder of its own
// without preferences: its map shows the generated tile, key f flattens the
// water, and Save and Quit chosen from the menu bar write the tile into a new
// custom scenery package. The file is then read back byte by byte and by
// the simulator's own scenery loader (this test is built as the simulator).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <map>
#include <cstdio>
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
#include "platform/hl_math_fun.h"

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

// A program folder of Landwright's own at 1024 x 768, with Aviora and its
// aircraft beside it when `with_simulator`; empty on failure.
std::string program_folder(bool with_simulator = false) {
  std::vector<std::string> copied = {"Landwright"};
  if (with_simulator) copied.insert(copied.end(), {"Aviora", "Aircraft", "Airfoils"});
  const std::string dir = testkit::program_folder(std::string(AVIORA_RUN_DIR) + "/", copied);
  if (!dir.empty())
    std::ofstream(dir + "Resources/Preferences/Solvanes 7 Resolution.prf", std::ios::binary)
        << "I\n740 version\n  1024   768    32     1     0     1    0.020000    0.020000";
  return dir;
}

// Landwright run in `dir` on the script dir/script.txt; its exit code.
int run_landwright(const std::string& dir) {
  return OS_run_program(dir + "Landwright", dir,
                        {"AVIORA_TEST_SCRIPT=" + dir + "script.txt", "AVIORA_NO_MESSAGE_BOX=1",
                         "SDL_AUDIODRIVER=dummy"},
                        90.0);
}

// The simulator's scenery loader on the square (lat, lon) of the program
// folder, its packages searched first; the alerts cleared before.
void load_square_as_simulator(const std::string& dir, int lat, int lon) {
  testkit::earth_units();
  app_path.clear();
  ear_path = dir + "Resources:Earth nav data:";
  cus_path = dir + "Custom Scenery:";
  env.lat_sou = (float)lat;
  env.lon_wes = (float)lon;
  ren.ground_is_vis = 0;
  testkit::clear_alerts();
  read_a_quadrant(lat, 0, lon, 0, 1);
}

TEST(LandwrightEndToEnd, FlattenSaveAndTheSimulatorFliesOverTheSavedTile) {
  TESTKIT_NEED_DISPLAY();
  const std::string dir = program_folder(true);
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir + "script.txt") << "wait 15\nshot map.bmp\nkey 70\nwait 3\npick 303\nwait 3\n"
                                       "pick 307\nwait 5\n";
  const int code = run_landwright(dir);
  ASSERT_EQ(code, 0) << testkit::read_file(dir + "Error.out");

  // The map rectangle shows the tile at (33, -119) with its textures (shown
  // at the first start): land in the generated land textures' olive, lit
  // (the shaded map's green has no red), and sea in the water's blue grey.
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(dir + "map.bmp"));
  int land = 0, sea = 0;
  for (int y = 30; y < 700; y += 2)
    for (int x = 260; x < 800; x += 2) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      if (g > b + 25 && r > 40) land++;
      if (b > r + 25 && b > g + 8) sea++;
    }
  EXPECT_GT(land, 2000);
  EXPECT_GT(sea, 2000);

  tile generated, saved;
  ASSERT_TRUE(generated.read(testkit::read_file(dir + "Resources/Earth nav data/+30-120/+33-119.env")));
  const std::string saved_path = dir + "Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+33-119.env";
  ASSERT_TRUE(saved.read(testkit::read_file(saved_path))) << saved_path;
  EXPECT_EQ(saved.version, 650);
  const std::vector<float> want = flattened(generated);
  int coast = -1, lowered = -1;
  for (int n = 0; n < NODES; n++) {
    ASSERT_EQ(saved.pos[n], generated.pos[n]) << n;
    ASSERT_EQ(saved.word[n], 400000 + generated.word[n] % 100000) << n;
    ASSERT_EQ(saved.elev[n], want[n]) << n;
    if (coast < 0 && want[n] != generated.elev[n]) coast = n;
    // the inner node flattening lowered most
    const int i = n % (NI + 1), j = n / (NI + 1);
    if (i > 0 && i < NI && j > 0 && j < NJ &&
        (lowered < 0 || generated.elev[n] - want[n] > generated.elev[lowered] - want[lowered]))
      lowered = n;
  }
  ASSERT_GE(coast, 0) << "flattening changed nothing at the coast";
  ASSERT_GE(generated.elev[lowered] - want[lowered], 1.0f);

  // The simulator's loader takes the package's file in place of the default one.
  load_square_as_simulator(dir, 33, -119);
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_NE(stl.custom_scene_path.find("New Custom Scenery"), std::string::npos);
  const int ci = coast % (NI + 1), cj = coast / (NI + 1);
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[ci][cj][0], planexyz[ci][cj][1], planexyz[ci][cj][2]);
  EXPECT_NEAR(ele, want[coast], 0.05);
  EXPECT_NE(want[coast], generated.elev[coast]);

  // Aviora, started in the same folder, flies over the saved tile: put in
  // the air above the node flattening lowered most, it finds the ground
  // there at the saved elevation, not the default tile's.
  const int li = lowered % (NI + 1), lj = lowered / (NI + 1);
  double node_lat, node_lon, node_ele;
  xdob_latlonel_with_xyz(&node_lat, &node_lon, &node_ele, planexyz[li][lj][0], planexyz[li][lj][1],
                         planexyz[li][lj][2]);
  char place[128];
  std::snprintf(place, sizeof place, "place %.9f %.9f 300\n", node_lat, node_lon);
  std::ofstream(dir + "fly.script") << "wait 25\n" << place << "wait 5\nstate over.txt\nquit\n";
  // Only the state file is read: the passes run their drawing without the
  // rasteriser, which finds the ground under the aircraft as before.
  const int flown = OS_run_program(dir + "Aviora", dir,
                                   {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", testkit::kThinDrawing,
                                    "AVIORA_TEST_SCRIPT=" + dir + "fly.script", "AVIORA_TEST_PERIOD=0.02"},
                                   300.0);
  ASSERT_EQ(flown, 0) << testkit::read_file(dir + "Error.out");
  const std::map<std::string, double> st = testkit::read_state(dir + "over.txt");
  ASSERT_TRUE(st.count("ground_ele") && st.count("agl") && st.count("lat")) << "no state written";
  EXPECT_NEAR(st.at("lat"), node_lat, 1e-4);
  EXPECT_NEAR(st.at("lon"), node_lon, 1e-4);
  EXPECT_GT(st.at("agl"), 250.0) << "in the air";
  EXPECT_NEAR(st.at("ground_ele"), want[lowered], 0.3);
  EXPECT_GT(std::fabs(st.at("ground_ele") - generated.elev[lowered]), 0.6);
  OS_remove_tree(dir);
}

// The objects of a scenery file after its grid: type, latitude, longitude
// and value, a 150-byte name after a custom object, up to type 99.
struct object_rec {
  int type;
  float lat, lon, value;
};
std::vector<object_rec> objects_of(const std::string& bytes) {
  std::vector<object_rec> out;
  std::size_t at = 5 + 10u * NODES;
  auto u32 = [&](std::size_t a) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; k--) v = v << 8 | (unsigned char)bytes[a + k];
    return v;
  };
  auto f32 = [&](std::size_t a) {
    const uint32_t v = u32(a);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  };
  while (at + 4 <= bytes.size()) {
    const int type = (int)u32(at);
    if (type == 99 || at + 16 > bytes.size()) break;
    out.push_back({type, f32(at + 4), f32(at + 8), f32(at + 12)});
    at += 16 + (type == 8 ? 150 : 0);
  }
  return out;
}

int count_type(const std::vector<object_rec>& v, int type) {
  int n = 0;
  for (const object_rec& o : v) n += o.type == type;
  return n;
}

TEST(EditModesEndToEnd, AnObjectPlacedOnTheMapStandsInTheSimulatorsScenery) {
  TESTKIT_NEED_DISPLAY();
  const std::string dir = program_folder();
  ASSERT_FALSE(dir.empty());
  // The program's own layout: the latitude and longitude fields' ones digits
  // (up arrows) move to the square (34, -118); the tab rule puts tab 1 at
  // x 62 + 88, y the window's top - 38; the objects' cooling-tower tool is
  // the radio button at (26, 340); the height field's hundreds digit is the
  // second column of its grid cell.
  const float win_dy = 768.0f;
  const float tab_x = 62.0f + 88.0f * 1.0f, tab_y = win_dy - 38.0f;
  const float map_x = 600.0f, map_y = 400.0f;
  const float hx = 75.0f * 0.5f + 75.0f - 10.0f * 4.0f + 15.0f, hy = 50.0f * 3.0f + 25.0f + 12.0f;
  std::ofstream(dir + "script.txt")
      << "wait 15\nclick 95 691\nwait 5\nclick 105 641\nwait 5\nclick " << tab_x << " " << tab_y
      << "\nwait 5\nclick 26 344\nwait 3\nclick " << map_x << " " << map_y << "\nwait 3\nclick " << hx
      << " " << hy << "\nwait 3\npick 303\nwait 3\npick 307\nwait 5\n";
  const int code = run_landwright(dir);
  ASSERT_EQ(code, 0) << testkit::read_file(dir + "Error.out");

  // The map's formulas at zoom 1 on the square: 676 units a degree of
  // latitude (the smaller side of the map rectangle 256..1009 by 25..701).
  const float ppd = 676.0f;
  const float lat = (map_y - 25.0f) / ppd + 34.0f;
  const float lon = (map_x - 256.0f) / (std::cos(lat * 0.017453292519943295f) * ppd) - 118.0f;
  const auto generated = objects_of(testkit::read_file(dir + "Resources/Earth nav data/+30-120/+34-118.env"));
  const auto saved = objects_of(
      testkit::read_file(dir + "Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+34-118.env"));
  ASSERT_EQ(count_type(saved, 5), count_type(generated, 5) + 1);
  const float last_value = generated.empty() ? 0.0f : generated.back().value;
  bool found = false;
  for (const object_rec& o : saved)
    if (o.type == 5 && std::fabs(o.lat - lat) < 1e-4f && std::fabs(o.lon - lon) < 1e-4f) {
      found = true;
      EXPECT_EQ(o.value, last_value + 100.0f);
    }
  ASSERT_TRUE(found) << lat << " " << lon;

  load_square_as_simulator(dir, 34, -118);
  bool queued = false;
  for (const obs_lis_struct& o : obs_lis) {
    if (o.typ != 5) continue;
    double olat, olon, oele;
    xdob_latlonel_with_xyz(&olat, &olon, &oele, o.x_cent, 0.0, o.z_cent);
    const double dn = (olat - lat) * 111120.0, de = (olon - lon) * 111120.0 * std::cos(lat * 0.0174533);
    if (std::sqrt(dn * dn + de * de) < 15.0) queued = true;
  }
  EXPECT_TRUE(queued);
  OS_remove_tree(dir);
}

}  // namespace
