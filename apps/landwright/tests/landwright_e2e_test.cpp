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
#include <filesystem>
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
#include "simulator/world/nav_db.h"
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

// Landwright run in `dir` on the script dir/script.txt, its clock going by
// 0.02 s a pass; its exit code.
int run_landwright(const std::string& dir) {
  return OS_run_program(dir + "Landwright", dir,
                        {"AVIORA_TEST_SCRIPT=" + dir + "script.txt", "AVIORA_NO_MESSAGE_BOX=1",
                         "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02"},
                        90.0);
}

// The simulator's scenery loader set for the square (lat, lon) of the
// program folder, its packages searched first; the alerts cleared. And the
// loader run on it.
void simulator_on_square(const std::string& dir, int lat, int lon) {
  testkit::earth_units();
  app_path.clear();
  ear_path = dir + "Resources:Earth nav data:";
  cus_path = dir + "Custom Scenery:";
  env.lat_sou = (float)lat;
  env.lon_wes = (float)lon;
  ren.ground_is_vis = 0;
  testkit::clear_alerts();
}
void load_square_as_simulator(const std::string& dir, int lat, int lon) {
  simulator_on_square(dir, lat, lon);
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

// ---- the object types both programs agree on ---------------------------------

// Behind the 99 that ends the object list of a whole little-endian file.
std::size_t objects_end(const std::string& bytes) {
  std::size_t at = 5 + 10u * NODES;
  while (at + 4 <= bytes.size()) {
    uint32_t type = 0;
    for (int k = 3; k >= 0; k--) type = type << 8 | (unsigned char)bytes[at + k];
    at += 4;
    if (type == 99) break;
    at += 12 + (type == 8 ? 150 : 0);
  }
  return at;
}

// The file with its objects replaced by `objects`; a custom object is named
// "sheds/barn".
std::string with_objects(const std::string& bytes, const std::vector<object_rec>& objects) {
  std::string b = bytes.substr(0, 5 + 10u * NODES);
  auto put = [&](uint32_t v) {
    for (int k = 0; k < 4; k++) b.push_back((char)(v >> (8 * k)));
  };
  auto put_float = [&](float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    put(v);
  };
  for (const object_rec& o : objects) {
    put((uint32_t)o.type);
    put_float(o.lat);
    put_float(o.lon);
    put_float(o.value);
    if (o.type == 8) b += std::string("sheds/barn") + std::string(140, '\0');
  }
  put(99);
  return b + bytes.substr(objects_end(bytes));
}

// The simulator's loader on the square (34, -118) of the program folder, with
// the airport KSBD of its database as the region's only airport: the lines
// it wrote into the error log.
std::string load_ksbd_square_as_simulator(const std::string& dir) {
  simulator_on_square(dir, 34, -118);
  vec_apt.clear();
  if (!IO_apt(0, "")) return "no airport database";
  apt_lcl_max = -1;
  for (int k = 0; k < (int)vec_apt.size(); k++)
    if (std::strncmp(vec_apt[k].apt_id, "KSBD", 4) == 0) apt_lcl_to_wrl[++apt_lcl_max] = k;
  std::memset(is_apt, 0, sizeof is_apt);
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
  testkit::clear_alerts();
  return testkit::logged([] { read_a_quadrant(34, 0, -118, 0, 1); });
}

// KSBD's first runway stands on levelled ground of the loaded square, and
// the square's terrain is the file's: every node's land use as the file has it.
void expect_airport_and_terrain(const tile& t) {
  ASSERT_EQ(apt_lcl_max, 0) << "KSBD is in the airport database";
  const vec_rwy_struct& r = vec_apt[apt_lcl_to_wrl[0]].rwy[0];
  EXPECT_EQ(is_apt[intround((r.lon + 118.0f) * NI)][intround((r.lat - 34.0f) * NJ)], 1);
  int differ = 0;
  for (int i = 0; i <= NI; i += 5)
    for (int j = 0; j <= NJ; j += 5) {
      const int use = t.word[t.at(i, j)] % 100000;
      if (use < 80 && use != 1 && landuse[i][j] != use) differ++;  // urban codes grow when read
    }
  EXPECT_EQ(differ, 0);
}

std::vector<std::string> lines_of(const std::string& log) {
  std::vector<std::string> out;
  for (std::size_t at = 0, end; (end = log.find('\n', at)) != std::string::npos; at = end + 1)
    out.push_back(log.substr(at, end - at));
  return out;
}

// A file with one object of every type 0 to 9 and 105 to 107: the simulator
// places the five it has models for, passes over 1 and 4 and leaves the
// others out with a line each, loading the package's terrain and airport
// all the same. Landwright opens it (saying what it left out) and saves only
// the five, which the simulator then loads whole.
TEST(SceneryAgreement, WhatLandwrightSavesTheSimulatorLoadsWhole) {
  TESTKIT_NEED_DISPLAY();
  const std::string dir = program_folder();
  ASSERT_FALSE(dir.empty());
  const std::string generated = testkit::read_file(dir + "Resources/Earth nav data/+30-120/+34-118.env");
  tile grid;
  ASSERT_TRUE(grid.read(generated));
  const std::vector<int> types = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 105, 106, 107};
  const std::vector<int> placed = {2, 3, 5, 6, 8};
  std::vector<object_rec> objects;
  for (std::size_t k = 0; k < types.size(); k++)
    objects.push_back({types[k], 34.2f + 0.02f * (float)k, -117.8f + 0.03f * (float)k, 40.0f + 10.0f * (float)k});
  const std::string pkg_file = dir + "Custom Scenery/Agreement/Earth nav data/+30-120/+34-118.env";
  std::filesystem::create_directories(std::filesystem::path(pkg_file).parent_path());
  std::ofstream(pkg_file, std::ios::binary) << with_objects(generated, objects);

  // The simulator on the file as it was made.
  {
    const std::vector<std::string> lines = lines_of(load_ksbd_square_as_simulator(dir));
    EXPECT_EQ(testkit::alerts().size(), 0u);
    EXPECT_NE(stl.custom_scene_path.find("Agreement"), std::string::npos) << "the package is read";
    std::vector<int> left_out;
    for (int t : types)
      if (t != 1 && t != 4 && std::find(placed.begin(), placed.end(), t) == placed.end()) left_out.push_back(t);
    ASSERT_EQ(lines.size(), left_out.size());
    for (std::size_t k = 0; k < lines.size(); k++)
      EXPECT_NE(lines[k].find("(type " + std::to_string(left_out[k]) + " at "), std::string::npos) << lines[k];
    ASSERT_EQ(obs_lis.size(), placed.size());
    for (std::size_t k = 0; k < placed.size(); k++) EXPECT_EQ(obs_lis[k].typ, placed[k]);
    expect_airport_and_terrain(grid);
  }

  // Landwright opens the square (34, -118), the notice about what it left
  // out acknowledged with Return, saves it and quits.
  std::ofstream(dir + "script.txt") << "wait 15\nclick 95 691\nwait 5\nclick 105 641\nwait 5\nkey 13\nwait 5\n"
                                       "pick 303\nwait 3\npick 307\nwait 5\n";
  ASSERT_EQ(run_landwright(dir), 0) << testkit::read_file(dir + "Error.out");
  const std::string log = testkit::read_file(dir + "Error.out");
  for (int t : {0, 7, 9, 105, 106, 107})
    EXPECT_NE(log.find("(type " + std::to_string(t) + " at "), std::string::npos) << t << "\n" << log;
  const std::vector<object_rec> saved = objects_of(testkit::read_file(pkg_file));
  ASSERT_EQ(saved.size(), placed.size());
  for (std::size_t k = 0; k < saved.size(); k++) {
    EXPECT_EQ(saved[k].type, placed[k]);
    const std::size_t at = std::find(types.begin(), types.end(), placed[k]) - types.begin();
    EXPECT_EQ(saved[k].lat, objects[at].lat);
    EXPECT_EQ(saved[k].lon, objects[at].lon);
    EXPECT_EQ(saved[k].value, objects[at].value);
  }

  // The simulator loads the saved file whole.
  EXPECT_EQ(load_ksbd_square_as_simulator(dir), "");
  EXPECT_EQ(testkit::alerts().size(), 0u);
  ASSERT_EQ(obs_lis.size(), placed.size());
  for (std::size_t k = 0; k < placed.size(); k++) EXPECT_EQ(obs_lis[k].typ, placed[k]);
  EXPECT_NE(obs_lis[4].basic_path.find("Agreement"), std::string::npos) << obs_lis[4].basic_path;
  EXPECT_NE(obs_lis[4].basic_path.find("sheds/barn.obj"), std::string::npos) << obs_lis[4].basic_path;
  expect_airport_and_terrain(grid);
  OS_remove_tree(dir);
}

// ---- the airport and navaid modes open on their target -------------------------

// Landwright started on its first square at zoom 1. The Airports tab, with
// KSBD chosen by typing its identifier into the list's identifier field,
// shows the airport's runways in the middle of the map and its square's
// terrain around them; back on the first tab (zoom 1 again), the Navaids
// tab with the VOR AV2 chosen the same way shows the VOR's symbol there.
TEST(AirportModeView, TheAirportAndNavaidModesOpenOnTheirTarget) {
  TESTKIT_NEED_DISPLAY();
  const std::string dir = program_folder();
  ASSERT_FALSE(dir.empty());
  // Tab k at x 62 + 88 k, y 730; the name list's identifier field at
  // (280, 408); the VOR button at (26, 320). Before each shot the pointer
  // moves to the empty end of the tab row, where no help balloon comes up
  // however long it rests. Quit's questions about the databases the clicks
  // marked changed: Don't Save.
  std::ofstream(dir + "script.txt") << "move 1015 745\nwait 15\nshot start.bmp\n"
                                       "click 326 730\nwait 5\nclick 280 408\nwait 2\n"
                                       "type KSBD\nmove 1015 745\nwait 10\nshot airport.bmp\n"
                                       "click 62 730\nwait 5\nclick 414 730\nwait 5\nclick 26 320\nwait 3\n"
                                       "click 280 408\nwait 2\ntype AV2\nmove 1015 745\nwait 10\nshot navaid.bmp\n"
                                       "pick 307\nwait 5\nclick 80 25\nwait 5\nclick 80 25\nwait 5\n";
  ASSERT_EQ(run_landwright(dir), 0) << testkit::read_file(dir + "Error.out");
  testkit::bitmap24 start, airport, navaid;
  ASSERT_TRUE(start.load(dir + "start.bmp"));
  ASSERT_TRUE(airport.load(dir + "airport.bmp"));
  ASSERT_TRUE(navaid.load(dir + "navaid.bmp"));
  // Pixels of the box x1..x2, y1..y2 within `tol` levels of a colour, or
  // (r < 0) brighter than 200 in every channel.
  auto count = [](const testkit::bitmap24& b, int x1, int y1, int x2, int y2, int r, int g, int bl, int tol) {
    int n = 0;
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++) {
        int pr, pg, pb;
        b.rgb(x, y, &pr, &pg, &pb);
        if (r < 0 ? std::min({pr, pg, pb}) > 200
                  : std::abs(pr - r) <= tol && std::abs(pg - g) <= tol && std::abs(pb - bl) <= tol)
          n++;
      }
    return n;
  };
  // The map rectangle of the two modes is x 336..1009; y 231..701 with the
  // airport fields below it, 25..701 for the navaids. Outside the loaded
  // square it shows the flat backdrop, as east of the first square at zoom 1.
  EXPECT_GT(count(start, 830, 100, 1000, 600, 33, 37, 45, 0), 10000);
  EXPECT_EQ(count(airport, 341, 236, 1004, 696, 33, 37, 45, 0), 0) << "the airport's square is shown";
  EXPECT_EQ(count(navaid, 341, 30, 1004, 696, 33, 37, 45, 0), 0) << "the navaid's square is shown";
  // The runway outlines (colour 48, a pale yellow) cross the map's middle,
  // (672, 466); the VOR's symbol stands in the middle, (672, 363). The
  // selected navaid blinks, its white symbol shaded from 40 to 100 %, so
  // its pixels are counted as a pure grey of at least 100 whatever the
  // phase of the blink at the shot.
  EXPECT_GT(count(airport, 622, 416, 722, 516, 255, 255, 153, 8), 50);
  int grey = 0;
  for (int y = 343; y <= 383; y++)
    for (int x = 652; x <= 692; x++) {
      int r, g, b;
      navaid.rgb(x, y, &r, &g, &b);
      grey += std::max({r, g, b}) - std::min({r, g, b}) <= 2 && std::min({r, g, b}) >= 100;
    }
  EXPECT_GT(grey, 20) << "the VOR's symbol";
  OS_remove_tree(dir);
}

}  // namespace
