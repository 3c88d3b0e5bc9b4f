// The scenery file: its encodings, and the editor's reader and writer on
// files written here field by field (both byte orders, the three versions).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

namespace {

constexpr int NI = 150, NJ = 200;

// A program folder of the test's own with an empty custom scenery folder
// and a default scenery folder; the square (33, -119) is loaded empty.
struct EnvFolder : ::testing::Test {
  std::string root;
  void SetUp() override {
    root = testkit::scratch_folder();
    OS_make_folders(root + "Custom Scenery/");
    OS_make_folders(root + "Resources/Earth nav data/");
    cus_path = root + "Custom Scenery:";
    ear_path = root + "Resources:Earth nav data:";
    env.planet = 0;
    env.lat_sou = 33;
    env.lon_wes = -119;
    vec_nav.clear();
    vec_apt.clear();
    testkit::clear_alerts();
  }
  std::string pkg_file(const std::string& pkg) {
    return root + "Custom Scenery/" + pkg + "/Earth nav data/+30-120/+33-119.env";
  }
  std::string default_file() { return root + "Resources/Earth nav data/+30-120/+33-119.env"; }
};

uint32_t le_u32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; k--) v = v << 8 | (unsigned char)b[at + k];
  return v;
}

// A scenery file written field by field in either byte order.
struct env_writer {
  bool big;
  std::string b;
  env_writer(bool big_endian, int version) : big(big_endian) {
    b.push_back(big ? 'a' : 'i');
    i32(version);
  }
  void i32(int v) { b += big ? fixtures::be32(v) : fixtures::le32(v); }
  void f32(float f) {
    int v;
    std::memcpy(&v, &f, 4);
    i32(v);
  }
  void name(const std::string& s) {
    std::string f(150, '\0');
    f.replace(0, s.size(), s);
    b += f;
  }
  // The nominal grid: land use 15 south of row 100, else 1, elevation j metres.
  void grid() {
    for (int j = 0; j <= NJ; j++)
      for (int i = 0; i <= NI; i++) {
        i32((int)std::lround(j / 200.0 * 9999.0) * 10000 + (int)std::lround(i / 150.0 * 9999.0));
        const int e = 10000 + j;
        b.push_back((char)(e / 256));
        b.push_back((char)(e % 256));
        i32(j < 100 ? 15 : 400001);
      }
  }
};

// ---- the format ------------------------------------------------------------

TEST(SceneryFileFormat, PathsPositionsAndElevations) {
  struct { int lat, lon; const char* path; } paths[] = {
      {47, -122, "+40-130\\+47-122.env"}, {-33, 18, "-40+010\\-33+018.env"}};
  for (const auto& p : paths) {
    std::string s;
    return_latlon_str_ENV(p.lat, p.lon, &s);
    EXPECT_EQ(s, p.path);
  }
  // The north-east corner is step 9999 and comes back exact; outside goes on the edge.
  const int ne = lat_lon_to_code(34.0, -118.0, 33.0, -119.0);
  EXPECT_EQ(ne, 9999 * 10000 + 9999);
  float lat, lon;
  code_to_lat_lon(ne, &lat, &lon, 33.0f, -119.0f);
  EXPECT_EQ(lat, 34.0f);
  EXPECT_EQ(lon, -118.0f);
  EXPECT_EQ(lat_lon_to_code(34.5, -119.2, 33.0, -119.0), 9999 * 10000 + 0);
  struct { float m; int stored; } elev[] = {{-10001, 0}, {55026, 65025}, {12.7f, 10012}, {-12.7f, 9987}};
  for (const auto& e : elev) EXPECT_EQ(env_elev_store(e.m), e.stored) << e.m;
}

// Decodes a word into vertex (0, 0) of the editor's grids: its rotation state.
int decode_at_origin(int word) {
  unsigned short tex;
  const int R = code_to_state(&tex, planest[0][0], &tex_polys[0][0], &i_in[0][0], &j_in[0][0],
                              &ter_body_id[0][0], word);
  landuse[0][0] = tex;
  return R;
}

TEST(SceneryFileFormat, LandUseWords) {
  struct {
    int word, tex, body, A, B, C;
    float st[4][2];
  } words[] = {
      {400015, 15, 0, 0, 0, 0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {122401003, 1003, 0, 1, 2, 2, {{1 / 3.f, 2 / 3.f}, {1 / 3.f, 1}, {2 / 3.f, 1}, {2 / 3.f, 2 / 3.f}}},
      // The body digits still place the corners, as in a tile of four.
      {123400040, 40, 123, 0, 0, 0, {{.25f, .5f}, {.25f, .75f}, {.5f, .75f}, {.5f, .5f}}},
      // No rotation state: the whole square, unturned, written back as state 4.
      {7, 7, 0, 0, 0, 0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
  };
  for (const auto& w : words) {
    decode_at_origin(w.word);
    EXPECT_EQ(landuse[0][0], w.tex) << w.word;
    EXPECT_EQ((unsigned char)ter_body_id[0][0], w.body) << w.word;
    EXPECT_EQ(i_in[0][0] * 100 + j_in[0][0] * 10 + tex_polys[0][0], w.A * 100 + w.B * 10 + w.C) << w.word;
    for (int k = 0; k < 4; k++) {
      EXPECT_NEAR(planest[0][0][k][0], w.st[k][0], 1e-6) << w.word << " corner " << k;
      EXPECT_NEAR(planest[0][0][k][1], w.st[k][1], 1e-6) << w.word << " corner " << k;
    }
    EXPECT_EQ(env_word_of(0, 0), w.word < 100000 ? w.word + 400000 : w.word);
  }
}

TEST(SceneryFileFormat, RotationStatesComeBack) {
  // Cell (1, 0) of a 3 x 3 tile in slot 2, in each of the four states.
  for (int R = 1; R <= 4; R++) {
    const int word = 100000000 + 0 + 2000000 + R * 100000 + 1002;
    EXPECT_EQ(decode_at_origin(word), R);
    EXPECT_EQ(env_rotation_of(planest[0][0]), R) << R;
    EXPECT_EQ(env_word_of(0, 0), word);
  }
}

// ---- the reader and the writer ------------------------------------------------

using SceneryReaderWriter = EnvFolder;

// The object builder: every build type makes (or finds) the model, only the
// scenery file's build (10) stands an object on the map; a model is shared
// by path and, with a height, per 10 m of it; a type or build type out of
// range stops with its fatal alert.
TEST_F(SceneryReaderWriter, TheObjectBuilderSharesModelsAndPlacesOnlySceneryObjects) {
  vec_mod.clear();
  buc[0][0].vec_ins.clear();
  const struct {
    float dh;
    const char* path;
    int type, build, model, instances;
  } cases[] = {
      {0, "tower", 3, 11, 0, 0},  {0, "tower", 3, 10, 0, 1},  {0, "tower", 3, 12, 0, 1},
      {0, "tank", 5, 13, 1, 1},   {25, "tank", 5, 10, 2, 2},  {29, "tank", 5, 11, 2, 2},
      {35, "tank", 5, 10, 3, 3},  {0, "tank", 5, 10, 1, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(build_obs(-118.5f, 33.5f, 10.0f, c.dh, c.path, c.type, c.build), c.model)
        << c.path << " " << c.dh << " build " << c.build;
    EXPECT_EQ((int)buc[0][0].vec_ins.size(), c.instances) << c.path << " build " << c.build;
  }
  EXPECT_EQ(vec_mod.size(), 4u);
  EXPECT_EQ(vec_mod[2].path, "tank2");
  EXPECT_EQ(buc[0][0].vec_ins.back().mod, 1);
  const struct {
    int type, build;
    const char* line;
  } bad[] = {{0, 10, "Illegal object type!"}, {107, 10, "Illegal object type!"},
             {3, 9, "Illegal build type!"}, {3, 14, "Illegal build type!"}};
  for (const auto& b : bad)
    EXPECT_EQ(testkit::fatal_lines([&] { build_obs(0, 0, 0, 0, "x", b.type, b.build); })[0], b.line)
        << b.type << " " << b.build;
  EXPECT_EQ(vec_mod.size(), 4u);
  vec_mod.clear();
  buc[0][0].vec_ins.clear();
}

TEST_F(SceneryReaderWriter, DefaultSquareSavesIntoANewPackage) {
  EXPECT_EQ(IO_env(0), 0);
  EXPECT_EQ(landuse[75][100], 15);
  EXPECT_EQ(planelat[0][200], 34.0f);
  EXPECT_EQ(stl.custom_scene_path, "");
  ASSERT_EQ(IO_env(1), 1);
  const std::string path = pkg_file("New Custom Scenery");
  const std::string b = fixtures::read_file(path);
  ASSERT_EQ(b.size(), 303548u);
  EXPECT_EQ(b.substr(0, 5), std::string("i\x8a\x02\x00\x00", 5));
  EXPECT_EQ(b.substr(9, 2), std::string("\x27\x10"));
  EXPECT_EQ(le_u32(b, 11), 400015u);
  EXPECT_EQ(le_u32(b, 5 + 10 * 30350), 99990000u + 9999u);
  // The square now belongs to the package: a second save writes the same file.
  EXPECT_EQ(stl.custom_scene_path, cus_path + "New Custom Scenery:");
  planexyz[3][3][1] = 250.0f;
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_NE(fixtures::read_file(path), b);
  EXPECT_EQ(OS_folder_entries(root + "Custom Scenery/New Custom Scenery").size(), 1u);
  // And the loader finds it there.
  EXPECT_EQ(IO_env(0), 1);
  EXPECT_EQ(planexyz[3][3][1], 250.0f);
}

TEST_F(SceneryReaderWriter, RoundTripKeepsEveryValueAndByte) {
  IO_env(0);
  stl.custom_scene_path = cus_path + "Mine:";
  OS_make_folders(root + "Custom Scenery/Mine/custom objects/");
  fixtures::write_file(root + "Custom Scenery/Mine/custom objects/sheds/barn.obj", "A\n");
  planelat[10][20] += 0.001f;
  planelon[10][20] -= 0.002f;
  planexyz[10][20][1] = -35.0f;
  // A 2 x 2 tile of slot 1 turned once, and slot 0 on one cell.
  for (int a = 0; a < 2; a++)
    for (int c = 0; c < 2; c++) {
      unsigned short t;
      code_to_state(&t, planest[40 + a][50 + c], &tex_polys[40 + a][50 + c], &i_in[40 + a][50 + c],
                    &j_in[40 + a][50 + c], &ter_body_id[40 + a][50 + c],
                    a * 100000000 + c * 10000000 + 1000000 + 300000 + 1001);
      landuse[40 + a][50 + c] = t;
    }
  landuse[1][1] = 1000;
  texpath[0] = "fields/wheat";
  texpath[1] = "rock";
  const int types[] = {2, 3, 5, 6, 8};
  for (int k = 0; k < 5; k++)
    build_obs(-118.5f + 0.01f * k, 33.5f, 100.0f + k,
              0.0f, types[k] == 8 ? cus_path + "Mine:custom objects:sheds/barn.obj" : std::to_string(types[k]),
              types[k], 10);
  buc_struct& bb = buc[0][0];
  std::vector<vec_lin_struct>* lists[6] = {&bb.vec_roads, &bb.vec_trail, &bb.vec_rails,
                                           &bb.vec_power, &bb.vec_taxis, &bb.vec_river};
  for (int k = 0; k < 6; k++)
    for (int v = 0; v < 3; v++) {
      vec_lin_struct l = zero_lin;
      float lat, lon;
      code_to_lat_lon(lat_lon_to_code(33.1 + 0.1 * v + 0.01 * k, -118.9 + 0.05 * v, 33, -119),
                      &lat, &lon, 33.0f, -119.0f);
      l.data[0] = lat;
      l.data[1] = lon;
      l.data[8] = v == 1 ? -999.0f : 1.0f;
      lists[k]->push_back(l);
    }
  // Saved from a copy of the model, then read back into the emptied one.
  std::vector<float> lat(&planelat[0][0], &planelat[0][0] + GRID_NI * GRID_NJ);
  std::vector<unsigned short> use(&landuse[0][0], &landuse[0][0] + GRID_NI * GRID_NJ);
  std::vector<float> st(&planest[0][0][0][0], &planest[0][0][0][0] + GRID_NI * GRID_NJ * 8);
  std::vector<vec_lin_struct> saved[6];
  for (int k = 0; k < 6; k++) saved[k] = *lists[k];
  ASSERT_EQ(IO_env(1), 1);
  const std::string first = fixtures::read_file(pkg_file("Mine"));

  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(stl.custom_scene_path, cus_path + "Mine:");
  EXPECT_NEAR(planelat[10][20], lat[10 * GRID_NJ + 20], 1e-4);
  EXPECT_EQ(planexyz[10][20][1], -35.0f);
  for (int i = 0; i <= NI; i++)
    for (int j = 0; j <= NJ; j++) {
      ASSERT_EQ(landuse[i][j], use[i * GRID_NJ + j]) << i << "," << j;
      for (int c = 0; c < 8; c++) ASSERT_EQ((&planest[i][j][0][0])[c], st[(i * GRID_NJ + j) * 8 + c]) << i << "," << j;
    }
  EXPECT_EQ(texpath[0], "fields/wheat");
  EXPECT_EQ(texpath[1], "rock");
  EXPECT_EQ(texpath[2], "Untitled");
  ASSERT_EQ(bb.vec_ins.size(), 5u);
  for (int k = 0; k < 5; k++) {
    EXPECT_EQ(vec_mod[bb.vec_ins[k].mod].mod_type, types[k]);
    EXPECT_EQ(bb.vec_ins[k].xyzpsi[3], 100.0f + k);
    EXPECT_EQ(bb.vec_ins[k].xyzpsi[0], -118.5f + 0.01f * k);
  }
  EXPECT_EQ(vec_mod[bb.vec_ins[4].mod].path, cus_path + "Mine:custom objects:sheds/barn.obj");
  for (int k = 0; k < 6; k++) {
    ASSERT_EQ(lists[k]->size(), 3u) << k;
    for (int v = 0; v < 3; v++) {
      EXPECT_EQ((*lists[k])[v].data[0], saved[k][v].data[0]) << k;
      EXPECT_EQ((*lists[k])[v].data[1], saved[k][v].data[1]) << k;
      EXPECT_EQ((*lists[k])[v].data[8] < 0, v == 1) << k;
    }
  }
  // Unchanged, it saves to the same bytes.
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_EQ(fixtures::read_file(pkg_file("Mine")), first);
}

TEST_F(SceneryReaderWriter, OlderVersionsAndBigEndianLoad) {
  struct { bool big; int version; int lists; } cases[] = {{false, 61, 4}, {false, 631, 5}, {true, 650, 6}};
  for (const auto& c : cases) {
    env_writer w(c.big, c.version);
    w.grid();
    w.i32(1);  // an ignored type between real ones
    w.f32(33.5f), w.f32(-118.5f), w.f32(5.0f);
    w.i32(3);
    w.f32(33.25f), w.f32(-118.75f), w.f32(400.0f);
    w.i32(4);
    w.f32(0), w.f32(0), w.f32(0);
    w.i32(99);
    for (int k = 0; k < c.lists; k++) {
      if (k == 4) {
        w.f32(33.5f), w.f32(-118.5f), w.b.push_back('c');
        w.f32(33.6f), w.f32(-118.4f), w.b.push_back('e');
        w.f32(99.0f), w.f32(99.0f), w.b.push_back('g');
      } else {
        w.i32(50005000);
        w.i32(-60006000);
        w.i32(99);
      }
    }
    w.name("grass");  // slot 0 only: the rest are free
    fixtures::write_file(default_file(), w.b);
    ASSERT_EQ(IO_env(0), 1) << c.version;
    EXPECT_EQ(env_version_read, c.version);
    EXPECT_EQ(planexyz[7][150][1], 150.0f);
    EXPECT_EQ(landuse[7][150], 1);
    EXPECT_EQ(landuse[7][10], 15);
    ASSERT_EQ(buc[0][0].vec_ins.size(), 1u) << c.version;
    EXPECT_EQ(vec_mod[buc[0][0].vec_ins[0].mod].mod_type, 3);
    EXPECT_EQ(buc[0][0].vec_ins[0].xyzpsi[3], 400.0f);
    EXPECT_EQ(buc[0][0].vec_roads.size(), 2u);
    EXPECT_EQ(buc[0][0].vec_power.size(), 2u);
    EXPECT_LT(buc[0][0].vec_power[1].data[8], 0.0f);
    EXPECT_EQ(buc[0][0].vec_taxis.size(), c.lists > 4 ? 2u : 0u);
    EXPECT_EQ(buc[0][0].vec_river.size(), c.lists > 5 ? 2u : 0u);
    EXPECT_EQ(texpath[0], "grass");
    EXPECT_EQ(texpath[1], "Untitled");
    // Saved as 650 with all six lists, into a new package.
    landuse[0][0] = 1000;
    stl.custom_scene_path.clear();
    ASSERT_EQ(IO_env(1), 1);
    const std::string b = fixtures::read_file(pkg_file("New Custom Scenery"));
    EXPECT_EQ(b.substr(0, 5), std::string("i\x8a\x02\x00\x00", 5));
    ASSERT_EQ(IO_env(0), 1);
    EXPECT_EQ(env_version_read, 650);
    EXPECT_EQ(buc[0][0].vec_roads.size(), 2u);
    // The next case starts from the default folder again.
    std::remove(pkg_file("New Custom Scenery").c_str());
  }
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

TEST_F(SceneryReaderWriter, DamagedFilesAreRefusedWithANotice) {
  env_writer w(false, 650);
  w.grid();
  w.i32(2);
  w.f32(33.5f);  // cut short inside an object
  // Cut short in the objects, in the grid; a version nobody wrote is no
  // scenery file at all.
  struct { std::string bytes; int notices; } cases[] = {
      {w.b, 1},
      {w.b.substr(0, 5000), 1},
      {std::string("i") + fixtures::le32(700) + w.b.substr(5), 0},
  };
  for (const auto& c : cases) {
    fixtures::write_file(default_file(), c.bytes);
    testkit::clear_alerts();
    EXPECT_EQ(IO_env(0), 0);
    EXPECT_EQ(landuse[7][150], 15);  // the default grid
    EXPECT_EQ(planexyz[7][150][1], 0.0f);
    EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), c.notices);
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  }
  // A damaged file of a package is put aside before a save takes its place.
  const std::string pkg = pkg_file("Mine");
  fixtures::write_file(pkg, w.b.substr(0, 5000));
  EXPECT_EQ(IO_env(0), 0);
  EXPECT_EQ(stl.custom_scene_path, cus_path + "Mine:");
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_EQ(fixtures::read_file(pkg + ".damaged"), w.b.substr(0, 5000));
  EXPECT_EQ(fixtures::read_file(pkg).size(), 303548u);
}

TEST_F(SceneryReaderWriter, OutOfOrderGridIsMendedWithANotice) {
  IO_env(0);
  planelon[6][7] = planelon[5][7] - 0.0001f;
  testkit::clear_alerts();
  EXPECT_GT(check_env(), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  for (int i = 0; i <= NI; i++)
    for (int j = 0; j <= NJ; j++) {
      if (i > 0) {
        ASSERT_GT(planelon[i][j], planelon[i - 1][j]) << i << "," << j;
      }
      if (j > 0) {
        ASSERT_GT(planelat[i][j], planelat[i][j - 1]) << i << "," << j;
      }
    }
  for (int j = 0; j <= NJ; j++) EXPECT_TRUE(planelon[0][j] == -119.0f && planelon[NI][j] == -118.0f);
  for (int i = 0; i <= NI; i++) EXPECT_TRUE(planelat[i][0] == 33.0f && planelat[i][NJ] == 34.0f);
}

TEST_F(SceneryReaderWriter, UnusedTextureSlotsBecomeUntitled) {
  IO_env(0);
  landuse[3][3] = 1000;
  landuse[4][4] = 1002;
  texpath[0] = "a";
  texpath[1] = "b";
  texpath[2] = "c";
  ASSERT_EQ(IO_env(1), 1);
  const std::string b = fixtures::read_file(pkg_file("New Custom Scenery"));
  ASSERT_EQ(b.size(), 303548u + 3 * 150);
  EXPECT_EQ(std::string(b.c_str() + 303548 + 150), "Untitled");
  EXPECT_EQ(std::string(b.c_str() + 303548 + 300), "c");
  EXPECT_EQ(texpath[1], "Untitled");
}

// The simulator places no object off its file's square: one there is
// stored on the square's nearest edge, with a notice.
// A save into a folder flagged read-only: the old file stays whole, the
// square stays marked changed, and the message names the folder and the
// system's reason.
TEST_F(SceneryReaderWriter, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
  IO_env(0);
  ASSERT_EQ(IO_env(1), 1);
  const std::string path = pkg_file("New Custom Scenery");
  const std::string before = fixtures::read_file(path), folder = path.substr(0, path.rfind('/') + 1);
  namespace fs = std::filesystem;
  const fs::perms was = fs::status(folder).permissions();
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  planexyz[3][3][1] = 250.0f;
  set.env_dirty = 1;
  testkit::clear_alerts();
  APPLICATION_handlemenu(LW_SAVE_ENV);
  fs::permissions(folder, was);
  EXPECT_EQ(set.env_dirty, 1);
  EXPECT_EQ(fixtures::read_file(path), before);
  ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  const alert_record& a = testkit::alerts()[0];
  EXPECT_NE(a.line[1].find("+33-119.env"), std::string::npos) << a.line[1];
  EXPECT_NE(a.line[2].find("Permission denied"), std::string::npos) << a.line[2];
  EXPECT_NE(a.line[3].find(folder), std::string::npos) << a.line[3];
}

TEST_F(SceneryReaderWriter, ObjectsOutsideTheSquareAreStoredOnItsEdge) {
  struct { float lat, lon; int notices; float saved_lat, saved_lon; } cases[] = {
      {33.0f, -118.0f, 0, 33.0f, -118.0f}, {32.95f, -118.5f, 1, 33.0f, -118.5f},
      {32.8f, -118.5f, 1, 33.0f, -118.5f}, {33.5f, -117.9f, 1, 33.5f, -118.0f}};
  for (const auto& c : cases) {
    IO_env(0);
    buc[0][0].vec_ins.clear();
    build_obs(c.lon, c.lat, 200.0f, 0.0f, "2", 2, 10);
    testkit::clear_alerts();
    ASSERT_EQ(IO_env(1), 1);
    EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), c.notices) << c.lat << " " << c.lon;
    ASSERT_EQ(IO_env(0), 1);
    ASSERT_EQ(buc[0][0].vec_ins.size(), 1u);
    EXPECT_EQ(buc[0][0].vec_ins[0].xyzpsi[2], c.saved_lat);
    EXPECT_EQ(buc[0][0].vec_ins[0].xyzpsi[0], c.saved_lon);
  }
}

TEST_F(SceneryReaderWriter, VectorEdgeCasesAndRefusedSaves) {
  IO_env(0);
  ASSERT_EQ(IO_env(1), 1);
  const std::string before = fixtures::read_file(pkg_file("New Custom Scenery"));
  // Code 99 and a chain end on code 0 move one step east.
  vec_lin_struct v = zero_lin;
  code_to_lat_lon(99, &v.data[0], &v.data[1], 33.0f, -119.0f);
  v.data[8] = 1.0f;
  buc[0][0].vec_roads.push_back(v);
  v.data[0] = 33.0f, v.data[1] = -119.0f, v.data[8] = -999.0f;
  buc[0][0].vec_roads.push_back(v);
  ASSERT_EQ(IO_env(1), 1);
  ASSERT_EQ(IO_env(0), 1);
  ASSERT_EQ(buc[0][0].vec_roads.size(), 2u);
  float lat, lon;
  code_to_lat_lon(100, &lat, &lon, 33.0f, -119.0f);
  EXPECT_EQ(buc[0][0].vec_roads[0].data[1], lon);
  code_to_lat_lon(1, &lat, &lon, 33.0f, -119.0f);
  EXPECT_EQ(buc[0][0].vec_roads[1].data[1], lon);
  EXPECT_LT(buc[0][0].vec_roads[1].data[8], 0.0f);
  const std::string good = fixtures::read_file(pkg_file("New Custom Scenery"));
  // An unmarked vertex or one outside the square: nothing written, a notice.
  for (int bad = 0; bad < 2; bad++) {
    vec_lin_struct w = zero_lin;
    w.data[0] = bad ? 35.0f : 33.5f;
    w.data[1] = -118.5f;
    w.data[8] = bad ? 1.0f : 0.0f;
    buc[0][0].vec_rails = {w};
    testkit::clear_alerts();
    EXPECT_EQ(IO_env(1), 0);
    EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
    EXPECT_EQ(fixtures::read_file(pkg_file("New Custom Scenery")), good);
  }
  EXPECT_NE(before, good);
}

TEST_F(SceneryReaderWriter, NamesThatLeaveThePackageAreNeverOpened) {
  env_writer w(false, 650);
  w.grid();
  for (const char* name : {"../../etc/passwd", "/etc/passwd"}) {
    w.i32(8);
    w.f32(33.5f), w.f32(-118.5f), w.f32(90.0f);
    w.name(name);
  }
  w.i32(99);
  for (int k = 0; k < 6; k++) {
    if (k == 4) {
      w.f32(99.0f), w.f32(99.0f), w.b.push_back('g');
    } else {
      w.i32(12345678);  // outside the square's codes: put on its edge
      w.i32(99);
    }
  }
  fixtures::write_file(default_file(), w.b);
  std::string log;
  log = testkit::logged([] { EXPECT_EQ(IO_env(0), 1); });
  EXPECT_NE(log.find("../../etc/passwd"), std::string::npos);
  ASSERT_EQ(buc[0][0].vec_ins.size(), 2u);
  for (const vec_mod_struct& m : vec_mod) EXPECT_EQ(m.mod_type, -1);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  // A custom object whose file is only missing is written back all the same;
  // the two that named places outside the package are not.
  stl.custom_scene_path = cus_path + "Mine:";
  build_obs(-118.25f, 33.25f, 45.0f, 0.0f, cus_path + "Mine:custom objects:gone/hut.obj", 8, 10);
  EXPECT_EQ(vec_mod.back().mod_type, -1);
  ASSERT_EQ(IO_env(1), 1);
  ASSERT_EQ(IO_env(0), 1);
  ASSERT_EQ(buc[0][0].vec_ins.size(), 1u);
  EXPECT_EQ(vec_mod[buc[0][0].vec_ins[0].mod].path, cus_path + "Mine:custom objects:gone/hut.obj");
  EXPECT_EQ(buc[0][0].vec_ins[0].xyzpsi[3], 45.0f);
}

}  // namespace

namespace {

// Any file cut short or with bytes changed loads or is refused with a
// notice; nothing ends the editor.
TEST_F(SceneryReaderWriter, CutAndChangedFilesNeverEndTheEditor) {
  env_writer w(false, 650);
  w.grid();
  w.i32(8);
  w.f32(33.5f), w.f32(-118.5f), w.f32(90.0f);
  w.name("sheds/barn");
  w.i32(99);
  for (int k = 0; k < 6; k++) {
    if (k == 4) {
      w.f32(33.5f), w.f32(-118.5f), w.b.push_back('e');
      w.f32(99.0f), w.f32(99.0f), w.b.push_back('g');
    } else {
      w.i32(50005000);
      w.i32(99);
    }
  }
  w.name("grass");
  const std::string whole = w.b;
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8); };
  for (int round = 0; round < 40; round++) {
    std::string b = whole;
    if (round % 2) {
      b.resize(5 + next() % (b.size() - 5));
    } else {
      // Bytes changed past the grid, where the counts and names are.
      for (int k = 0; k < 8; k++) b[303515 + next() % (b.size() - 303515)] = (char)next();
    }
    fixtures::write_file(default_file(), b);
    testkit::clear_alerts();
    IO_env(0);
    ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 0) << round;
    for (int i = 0; i <= NI; i += 50) ASSERT_LE(planelat[i][0], planelat[i][1]);
  }
}

}  // namespace

namespace {

// A package whose folder is spelt in another case is the same folder: the
// tile is found there and saved back there.
TEST_F(SceneryReaderWriter, PackageFolderInAnotherCaseIsTheSameFolder) {
  IO_env(0);
  planexyz[9][9][1] = 12.0f;
  ASSERT_EQ(IO_env(1), 1);
  const std::string made = pkg_file("New Custom Scenery");
  const std::string other = root + "Custom Scenery/Other/Earth Nav Data/+30-120/+33-119.env";
  fixtures::write_file(other, fixtures::read_file(made));
  std::remove(made.c_str());
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(stl.custom_scene_path, cus_path + "Other:");
  EXPECT_EQ(planexyz[9][9][1], 12.0f);
  planexyz[9][9][1] = 13.0f;
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_EQ(OS_folder_entries(root + "Custom Scenery/Other").size(), 1u);
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(planexyz[9][9][1], 13.0f);
}

}  // namespace
