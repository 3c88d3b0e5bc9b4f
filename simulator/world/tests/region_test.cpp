// The scenery region without drawing: the file reader on fixtures written
// here in both byte orders, the shift check, the shift itself, the object
// queue, the local airport lists and menus, the finishing step, and the two
// worker steps running beside their main-thread steps.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/hl_exception.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_earth.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder of the test's own, which the test kit removes when the
// test program ends.
std::string temp_folder() { return testkit::scratch_folder(); }

// A scenery file written field by field in either byte order.
struct env_writer {
  bool big;
  std::vector<unsigned char> b;
  explicit env_writer(bool big_endian) : big(big_endian) {
    b.push_back(big ? 'a' : 'i');
    i32(650);
  }
  void i32(int32_t v) {
    uint32_t u = (uint32_t)v;
    for (int k = 0; k < 4; k++) b.push_back((unsigned char)(big ? u >> (24 - 8 * k) : u >> (8 * k)));
  }
  void f32(float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    i32(v);
  }
  void name(const std::string& s) {
    for (int k = 0; k < 150; k++) b.push_back(k < (int)s.size() ? (unsigned char)s[k] : 0);
  }
  // 151 x 201 nodes on their grid positions, each moved by `nudge` (in
  // position steps, latitude then longitude); `state` and `elev` per node.
  template <class State, class Elev>
  void nodes(State state, Elev elev) {
    nodes(state, elev, [](int, int) { return std::pair<int, int>(0, 0); });
  }
  template <class State, class Elev, class Nudge>
  void nodes(State state, Elev elev, Nudge nudge) {
    for (int j = 0; j <= 200; j++)
      for (int i = 0; i <= 150; i++) {
        const auto [dl, dc] = nudge(i, j);
        const int sl = (int)std::lround(j / 200.0 * 9999.0) + dl, so = (int)std::lround(i / 150.0 * 9999.0) + dc;
        i32(sl * 10000 + so);
        const auto e = elev(i, j);
        b.push_back(e.first);
        b.push_back(e.second);
        i32(state(i, j));
      }
  }
  void ends() {
    i32(99);
    for (int l = 0; l < 6; l++) {
      if (l == 4) {
        f32(99.0f);
        f32(99.0f);
        b.push_back('g');
      } else {
        i32(99);
      }
    }
  }
  void save(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write((const char*)b.data(), (std::streamsize)b.size());
  }
};

class Region : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { THREAD_Init(); }
  static void TearDownTestSuite() { THREAD_Cleanup(); }
  void SetUp() override {
    testkit::earth_units();
    testkit::clear_alerts();
    app_path.clear();
    root = temp_folder();
    ear_path = root + "Earth nav data:";
    cus_path = root + "Custom Scenery:";
    fs::create_directories(root + "Custom Scenery");
    env.lat_sou = 33.0f;
    env.lon_wes = -119.0f;
    ren.ground_is_vis = 0;
    set.numacf = 1;
    region_worker_wait_sec = 60.0f;
    region_step_probe = nullptr;
    vec_apt.clear();
    vec_nav.clear();
    vec_fix.clear();
    vec_awy.clear();
    for (auto& s : cus_tex_path) s.clear();
    std::memset(tex_use_is_other_quadrant, 0, sizeof tex_use_is_other_quadrant);
    region_planes_to_handle = 1;
    MP_shift_and_clear(1);
  }
  std::string file_path(int lat, int lon) {
    return root + "Earth nav data/+30-120/+" + std::to_string(lat) + "-" + std::to_string(-lon) + ".env";
  }
  std::string root;
};

// ---- the scenery file reader -------------------------------------------------------------

TEST_F(Region, NodesObjectsAndTextureNamesReadInBothByteOrders) {
  for (bool big : {false, true}) {
    SetUp();
    env_writer w(big);
    w.nodes(
        [](int i, int j) {
          if (i == 0 && j == 0) return 101401003;  // tile (1, 0) of 2 x 2, orientation 4, slot 3
          if (i == 1 && j == 0) return 2100014;    // body 2, orientation 1, water
          if (i == 2 && j == 0) return 3000008;    // body 3, no orientation
          if (i == 3 && j == 0) return 500;        // no class has this code
          if (i == 150 && j == 200) return 1003;   // the file's last column and row
          if (i == 7 && j == 7) return 1009;       // a slot without a name
          return 8;
        },
        [](int i, int) { return std::pair<unsigned char, unsigned char>(0x27, i == 5 ? 0x20 : 0x10); });
    // Objects: a tall block, an ordinary one, a dropped type, a custom
    // object whose name climbs out of its package.
    w.i32(2), w.f32(33.5f), w.f32(-118.5f), w.f32(300.0f);
    w.i32(2), w.f32(33.5f), w.f32(-118.5f), w.f32(299.9f);
    w.i32(1), w.f32(33.5f), w.f32(-118.5f), w.f32(50.0f);
    w.i32(8), w.f32(33.5f), w.f32(-118.5f), w.f32(90.0f), w.name("../../etc/thing");
    w.i32(8), w.f32(33.5f), w.f32(-118.5f), w.f32(90.0f), w.name("sheds/shed");
    w.ends();
    w.name("");
    w.name("Untitled");
    w.name("UNTITLED");
    w.name("roofs/red");  // slot 3
    for (int n = 4; n < 500; n++) w.name("");
    w.save(file_path(33, -119));
    stl.custom_scene_path.clear();
    MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);

    read_a_quadrant(33, 0, -119, 0, 1);

    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    EXPECT_EQ(testkit::alerts().size(), 0u);
    // 101,401,003: tile (1, 0) of a 2 x 2 texture; the slot became a region entry.
    EXPECT_EQ(ter_body_id[0][0], 0);
    ASSERT_EQ(cus_tex_path[0], cus_path + "roofs/red.bmp");
    EXPECT_EQ(landuse[0][0], 1000);
    const float want0[4][2] = {{0.5f, 0}, {0.5f, 0.5f}, {1, 0.5f}, {1, 0}};
    for (int k = 0; k < 4; k++)
      for (int c = 0; c < 2; c++) EXPECT_FLOAT_EQ(planest_of(0, 0)[k][c], want0[k][c]);
    // 2,100,014: body 2, water, orientation 1 from the digits 0, 0, 2.
    EXPECT_EQ(ter_body_id[1][0], 2);
    EXPECT_EQ(landuse[1][0], 14);
    const float want1[4][2] = {{0, 1}, {1 / 3.f, 1}, {1 / 3.f, 2 / 3.f}, {0, 2 / 3.f}};
    for (int k = 0; k < 4; k++)
      for (int c = 0; c < 2; c++) EXPECT_NEAR(planest_of(1, 0)[k][c], want1[k][c], 1e-6);
    // Below 100,000: the cleared corners stay.
    EXPECT_FLOAT_EQ(planest_of(2, 0)[1][1], 1.0f);
    EXPECT_EQ(landuse[2][0], 8);
    EXPECT_EQ(ter_body_id[2][0], 3);
    EXPECT_EQ(landuse[3][0], 10) << "a code no table covers takes the default class";
    EXPECT_EQ(landuse[7][7], 10) << "so does a custom slot that names no texture";
    EXPECT_EQ(landuse[150][200], 1000) << "the last column and row are translated too";
    // 0x27 0x10 is sea level: the vertex lies on the sphere.
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[4][0][0], planexyz[4][0][1], planexyz[4][0][2]);
    EXPECT_NEAR(ele, 0.0, 0.05);
    xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[5][0][0], planexyz[5][0][1], planexyz[5][0][2]);
    EXPECT_NEAR(ele, 16.0, 0.05);

    ASSERT_EQ(obs_lis.size(), 3u);
    EXPECT_GE(obs_lis[0].typ, 90);
    EXPECT_LE(obs_lis[0].typ, 93);
    EXPECT_NEAR(obs_lis[0].dh, 300 * 0.3048f, 1e-3);
    EXPECT_EQ(obs_lis[1].typ, 2);
    EXPECT_EQ(obs_lis[2].typ, 8);
    EXPECT_EQ(obs_lis[2].basic_path, cus_path + "sheds/shed.obj");
    EXPECT_FLOAT_EQ(obs_lis[2].psi, 90.0f);

    // The next region's clear gives every vertex its whole texture back.
    MP_shift_and_clear(1);
    for (int k = 0; k < 4; k++)
      for (int c = 0; c < 2; c++) EXPECT_EQ(planest_of(0, 0)[k][c], PLANEST_WHOLE[k][c]);
  }
}

// Every node lies where its own latitude, longitude and elevation put it,
// also where a node is moved off its row or column and where the next node
// goes back onto it.
TEST_F(Region, NodesLieWhereTheirOwnPositionsPutThem) {
  const int lat_file = 33, lon_file = -119;
  auto nudge = [](int i, int j) {
    return std::pair<int, int>((i % 7 == 3 && j > 0 && j < 200) ? (i % 2 ? 5 : -4) : 0,
                               (j % 5 == 2 && i > 0 && i < 150) ? (j % 2 ? -3 : 6) : 0);
  };
  auto elev = [](int i, int j) {
    return std::pair<unsigned char, unsigned char>(0x27, (unsigned char)(0x10 + (i * 7 + j * 3) % 200));
  };
  env_writer w(false);
  w.nodes([](int, int) { return 8; }, elev, nudge);
  w.ends();
  for (int n = 0; n < 500; n++) w.name("");
  w.save(file_path(lat_file, lon_file));
  read_a_quadrant(lat_file, 0, lon_file, 0, 1);
  ASSERT_EQ(testkit::alerts().size(), 0u);
  int wrong = 0;
  for (int j = 0; j <= 200; j++)
    for (int i = 0; i <= 150; i++) {
      const auto [dl, dc] = nudge(i, j);
      const int sl = (int)std::lround(j / 200.0 * 9999.0) + dl, so = (int)std::lround(i / 150.0 * 9999.0) + dc;
      const float lat = (float)lat_file + (float)sl / 9999.0f, lon = (float)lon_file + (float)so / 9999.0f;
      const auto [hi, lo] = elev(i, j);
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, (float)(256 * hi + lo) - 10000.0f);
      const float* p = planexyz[i][j];
      if (p[0] != (float)x || p[1] != (float)y || p[2] != (float)z) wrong++;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Region, MissingAndEmptyFilesLeaveFlatSea) {
  env_writer w(false);
  w.save(file_path(33, -119));
  std::ofstream(file_path(33, -119), std::ios::binary | std::ios::trunc);  // empty
  read_a_quadrant(33, 0, -119, 0, 1);
  read_a_quadrant(34, 1, -118, 1, 1);
  for (int i : {0, 75, 150, 300})
    for (int j : {0, 100, 400}) {
      EXPECT_EQ(landuse[i][j], 15);
      double lat, lon, ele;
      xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]);
      EXPECT_NEAR(ele, 0.0, 0.05);
    }
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(Region, CustomPackagesComeFirstInNameOrder) {
  auto write = [&](const std::string& pkg, int code) {
    env_writer w(false);
    w.nodes([code](int, int) { return code; }, [](int, int) { return std::pair<unsigned char, unsigned char>(0x27, 0x10); });
    w.ends();
    for (int n = 0; n < 500; n++) w.name("");
    w.save(root + "Custom Scenery/" + pkg + "/Earth nav data/+30-120/+33-119.env");
  };
  write("b package", 22);
  write("a package", 46);
  read_a_quadrant(33, 0, -119, 0, 1);
  EXPECT_EQ(landuse[10][10], 46);
  EXPECT_NE(stl.custom_scene_path.find("a package"), std::string::npos);
}

// A damaged scenery file: in a custom package the package is passed over
// for that square degree with one line in the error log naming it and the
// file, and the next source is read; in the default scenery, which comes
// with the program, it stops the program saying what is wrong.
TEST_F(Region, DamagedFilesSkipTheirPackageOrStopWithTheirFault) {
  auto good = [](int code) {
    env_writer w(false);
    w.nodes([code](int, int) { return code; },
            [](int, int) { return std::pair<unsigned char, unsigned char>(0x27, 0x10); });
    w.ends();
    for (int n = 0; n < 500; n++) w.name("");
    return w;
  };
  const std::vector<unsigned char> whole = good(46).b;
  const size_t after_nodes = 5 + 151 * 201 * 10;
  std::vector<unsigned char> noise(whole.size());
  unsigned state = 12345;
  for (unsigned char& c : noise) c = (unsigned char)((state = state * 1103515245u + 12345u) >> 16);
  std::vector<unsigned char> other_version = whole;
  other_version[1] = 0x8B;  // 651
  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* logged;     // the fault in the package's log line
    const char* fatal;      // the default scenery's fatal alert
  } cases[] = {
      {"cut in the nodes", {whole.begin(), whole.begin() + 1000}, "is cut short", "This scenery file is cut short:"},
      {"cut before the objects end", {whole.begin(), whole.begin() + (long)after_nodes}, "is cut short",
       "This scenery file is cut short:"},
      {"cut in the roads", {whole.begin(), whole.begin() + (long)after_nodes + 8}, "is cut short",
       "This scenery file is cut short:"},
      {"random bytes", noise, "is not a scenery file of this version",
       "This scenery file is damaged: it is not a scenery file of this version."},
      {"another version", other_version, "is not a scenery file of this version",
       "This scenery file is damaged: it is not a scenery file of this version."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string pkg_file = root + "Custom Scenery/a damaged/Earth nav data/+30-120/+33-119.env";
    env_writer d(false);
    d.b = c.bytes;
    d.save(pkg_file);
    good(22).save(file_path(33, -119));
    const std::string log = testkit::logged([] { read_a_quadrant(33, 0, -119, 0, 1); });
    EXPECT_EQ(testkit::alerts().size(), 0u);
    EXPECT_EQ(landuse[10][10], 22) << "the default scenery is read instead";
    EXPECT_TRUE(stl.custom_scene_path.empty());
    EXPECT_EQ(log, "Custom scenery package \"a damaged\": the scenery file " + pkg_file + " " + c.logged +
                       "; the package was skipped for it.\n");

    fs::remove(pkg_file);
    d.save(file_path(33, -119));
    EXPECT_THROW(read_a_quadrant(33, 0, -119, 0, 1), XException);
    ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
    const alert_record& a = testkit::alerts().back();
    EXPECT_EQ(a.line[0], c.fatal);
    if (a.line[0].rfind("This scenery file", 0) == 0) EXPECT_EQ(a.line[1], file_path(33, -119));
  }
}

// An object that cannot stand in its file (a type the simulator has no
// model for, a place outside the square or not a number, a height no object
// has) is left out alone, with one line naming the file and the object: the
// package's terrain and its other objects load, in a package and in the
// default scenery alike.
TEST_F(Region, BadObjectsAreLeftOutAloneWithALineEach) {
  const struct {
    int type;
    float lat, lon, value;
    const char* fault;
  } bad[] = {
      {7, 33.5f, -118.5f, 10.0f, "is of no type the simulator places"},
      {105, 33.5f, -118.5f, 10.0f, "is of no type the simulator places"},
      {2, 35.5f, -118.5f, 10.0f, "lies outside its square degree"},
      {3, INFINITY, -118.5f, 10.0f, "lies outside its square degree"},
      {5, 33.5f, NAN, 10.0f, "lies outside its square degree"},
      {6, 33.5f, -118.5f, 1e38f, "has a height or heading no object has"},
      {8, 33.5f, -118.5f, -INFINITY, "has a height or heading no object has"},
  };
  for (const bool in_package : {true, false}) {
    SCOPED_TRACE(in_package ? "in a package" : "in the default scenery");
    SetUp();
    env_writer w(false);
    w.nodes([](int, int) { return 46; }, [](int, int) { return std::pair<unsigned char, unsigned char>(0x27, 0x10); });
    w.i32(3), w.f32(33.25f), w.f32(-118.75f), w.f32(120.0f);
    for (const auto& b : bad) {
      w.i32(b.type), w.f32(b.lat), w.f32(b.lon), w.f32(b.value);
      if (b.type == 8) w.name("sheds/shed");
    }
    w.i32(1), w.f32(33.5f), w.f32(-118.5f), w.f32(0.0f);  // stands for nothing: no line
    w.i32(6), w.f32(33.75f), w.f32(-118.25f), w.f32(80.0f);
    w.ends();
    const std::string path =
        in_package ? root + "Custom Scenery/a package/Earth nav data/+30-120/+33-119.env" : file_path(33, -119);
    w.save(path);
    MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
    const std::string log = testkit::logged([] { read_a_quadrant(33, 0, -119, 0, 1); });
    EXPECT_EQ(testkit::alerts().size(), 0u);
    EXPECT_EQ(landuse[10][10], 46);
    EXPECT_EQ(!stl.custom_scene_path.empty(), in_package);
    ASSERT_EQ(obs_lis.size(), 2u);
    EXPECT_EQ(obs_lis[0].typ, 3);
    EXPECT_EQ(obs_lis[1].typ, 6);
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = log.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(log.substr(at, end - at));
    ASSERT_EQ(lines.size(), std::size(bad)) << log;
    for (size_t k = 0; k < std::size(bad); k++) {
      EXPECT_EQ(lines[k].rfind("Scenery file " + path + ": object " + std::to_string(k + 1) + " (type " +
                                   std::to_string(bad[k].type) + " at ", 0), 0u) << lines[k];
      EXPECT_NE(lines[k].find(std::string(bad[k].fault) + "; it was left out."), std::string::npos) << lines[k];
    }
  }
}

TEST_F(Region, LinearListsEndAtTheirMarksOrAtTheEndOfTheFile) {
  auto base = [] {
    env_writer w(false);
    w.nodes([](int, int) { return 8; }, [](int, int) { return std::pair<unsigned char, unsigned char>(0x27, 0x10); });
    w.i32(99);  // no objects
    return w;
  };
  // A road point north of the file's square degree.
  env_writer out = base();
  out.i32(100010000);
  out.save(file_path(33, -119));
  EXPECT_THROW(read_a_quadrant(33, 0, -119, 0, 1), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  EXPECT_EQ(testkit::alerts()[0].line[0], "Lat lon out of range for linear segment!");
}

TEST(FloatScan, ReadsAtTheCursorAndZeroAtOrPastTheEnd) {
  const unsigned char bytes[6] = {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00};  // 1.0f little-endian, then 2 bytes
  int c = 0;
  rev_inf_bin = 0;
  EXPECT_EQ(BIN_MAP_flt_scan(bytes, &c, 6), 1.0f);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(BIN_MAP_flt_scan(bytes, &c, 6), 0.0f) << "cut by the end";
  EXPECT_EQ(c, 8);
  EXPECT_EQ(BIN_MAP_flt_scan(bytes, &c, 6), 0.0f);
  EXPECT_EQ(c, 8) << "at the end the cursor stays";
  const unsigned char big[4] = {0x3F, 0x80, 0x00, 0x00};
  c = 0;
  rev_inf_bin = 1;
  EXPECT_EQ(BIN_MAP_flt_scan(big, &c, 4), 1.0f);
  rev_inf_bin = 0;
}

TEST_F(Region, ALoadFreesCustomTexturesNoVertexUses) {
  // The file's slot 0 names a texture its vertices use; entry 5 is left
  // from an earlier region.
  env_writer w(false);
  w.nodes([](int i, int) { return i < 10 ? 1000 : 8; },
          [](int, int) { return std::pair<unsigned char, unsigned char>(0x27, 0x10); });
  w.ends();
  w.name("fields/wheat");
  for (int n = 1; n < 500; n++) w.name("");
  w.save(file_path(33, -119));
  cus_tex_path[5] = cus_path + "old/one.bmp";
  ren.tex_vram[1005] = 4096;
  load_region(1);
  EXPECT_TRUE(cus_tex_path[5].empty());
  EXPECT_EQ(ren.tex_vram[1005], 0);
  EXPECT_EQ(cus_tex_path[0], cus_path + "fields/wheat.bmp");
  EXPECT_EQ(landuse[3][3], 1000);
}

TEST_F(Region, AFileOutsideTheRegionIsFatal) {
  EXPECT_THROW(read_a_quadrant(40, 0, -119, 0, 1), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
}

// ---- the shift check ------------------------------------------------------------------

// Buckets far apart (on pages the load never wrote between them) are all
// emptied by a reload, and a clear bounded to the region's rows and
// columns leaves the cells beyond them alone.
TEST_F(Region, AReloadEmptiesEveryFilledBucketAndABoundedClearStopsAtItsBounds) {
  const int cells[][2] = {{0, 0}, {1, 400}, {225, 200}, {449, 3}, {450, 400}};
  for (const auto& c : cells) {
    buc[c[0]][c[1]].vec_ins.push_back({1, {0, 0, 0, 0}});
    buc[c[0]][c[1]].vec_roads.push_back({});
  }
  MP_shift_and_clear(1);
  EXPECT_EQ(buc.made(), 0u);
  for (const auto& c : cells) {
    EXPECT_TRUE(buc[c[0]][c[1]].vec_ins.empty()) << c[0] << "," << c[1];
    EXPECT_TRUE(buc[c[0]][c[1]].vec_roads.empty()) << c[0] << "," << c[1];
  }
  for (const auto& c : cells) buc[c[0]][c[1]].vec_hwy_car.push_back({0, 0, 1});
  clear_region_buckets(300, 300);
  for (const auto& c : cells)
    EXPECT_EQ(buc[c[0]][c[1]].vec_hwy_car.size(), (c[0] < 300 && c[1] < 300) ? 0u : 1u) << c[0] << "," << c[1];
  clear_region_buckets(GRID_NI, GRID_NJ);
}

TEST_F(Region, ShiftCheckStaysShiftsOrReloads) {
  struct {
    double dlat, lat;
    float lat_sou;
    bool reload;
  } cases[] = {
      {0.5, 0, 33.0f, false},     // inside the margin: stays
      {0.475, 0, 33.0f, false},   // on the margin: strict test
      {0.47, 0, 32.0f, false},    // shift south
      {-0.53, 0, 31.0f, true},    // past the reload limit: around the position (32.47 - 1)
  };
  for (const auto& c : cases) {
    env.lat_sou = 33.0f;
    env.lon_wes = -119.0f;
    env.boat_x[0] = 5.0f;
    check_for_shift(33.0 + c.dlat, -117.5);
    EXPECT_FLOAT_EQ(env.lat_sou, c.lat_sou) << c.dlat;
    EXPECT_FLOAT_EQ(env.lon_wes, -119.0f) << c.dlat;
    EXPECT_EQ(env.boat_x[0] < -1e9f, c.reload) << c.dlat;
    EXPECT_DOUBLE_EQ(flt[0].dob_lat, 33.0 + c.dlat);
  }
  check_for_shift(47.6, 8.2);
  EXPECT_FLOAT_EQ(env.lat_sou, 47.0f);
  EXPECT_FLOAT_EQ(env.lon_wes, 7.0f);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(Region, OutOfRangePositionsAreFatalOrDroppedByTheCheckedCall) {
  const double bad[][2] = {{91, 0}, {0, 181}, {NAN, 0}, {0, NAN}};
  for (const auto& p : bad) {
    testkit::clear_alerts();
    EXPECT_THROW(check_for_shift(p[0], p[1]), XException);
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
    testkit::clear_alerts();
    flt[0].dob_lat = 1.0;
    EXPECT_EQ(check_for_shift_checked(p[0], p[1]), 0);
    EXPECT_EQ(flt[0].dob_lat, 1.0);
    EXPECT_EQ(testkit::alerts().size(), 0u);
  }
}

// ---- the shift ---------------------------------------------------------------------------

TEST_F(Region, AShiftKeepsFixedPointsOnThePlanet) {
  for (int code : {2, 3, 4, 5}) {
    env.lat_sou = 33.0f;
    env.lon_wes = -119.0f;
    const double lat0 = 34.37, lon0 = -117.81, ele0 = 1234.0;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, lat0, lon0, ele0);
    flt[0].dob_x = x, flt[0].dob_y = y, flt[0].dob_z = z;
    init_quaternion(40.0f, 5.0f, -10.0f, flt[0].q);
    scn.firexyz[3][0] = (float)x, scn.firexyz[3][1] = (float)y, scn.firexyz[3][2] = (float)z;
    if (code == 2) env.lon_wes -= 1;
    if (code == 3) env.lon_wes += 1;
    if (code == 4) env.lat_sou += 1;
    if (code == 5) env.lat_sou -= 1;
    MP_shift_and_clear(code);
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, flt[0].dob_x, flt[0].dob_y, flt[0].dob_z);
    EXPECT_NEAR(lat, lat0, 2e-5) << code;
    EXPECT_NEAR(lon, lon0, 2e-5) << code;
    EXPECT_NEAR(ele, ele0, 1.0) << code;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, scn.firexyz[3][0], scn.firexyz[3][1], scn.firexyz[3][2]);
    EXPECT_NEAR(lat, lat0, 2e-5) << code;
    const float* q = flt[0].q;
    EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0f, 1e-5f);
    EXPECT_GE(flt[0].psi, 0.0f);
    EXPECT_LT(flt[0].psi, 360.0f);
  }
}

// The clear lays every grid point, and the finish every globe vertex, on the
// sphere exactly where the point-by-point conversion puts it, whichever side
// of the antimeridian the region reaches.
TEST_F(Region, TheClearedGridLiesOnTheSphereAtEveryPoint) {
  const float corners[][2] = {{33.0f, -119.0f}, {-48.0f, 178.0f}, {68.0f, -2.0f}};
  for (const auto& c : corners) {
    env.lat_sou = c[0];
    env.lon_wes = c[1];
    MP_shift_and_clear(1);
    int wrong = 0;
    for (int i = 0; i <= regn_imax[0]; i++)
      for (int j = 0; j <= regn_jmax[0]; j++) {
        double x, y, z;
        xdob_xyz_with_latlonel(&x, &y, &z, (double)c[0] + (double)j / file_jmax[0],
                               (double)c[1] + (double)i / file_imax[0], 0.0);
        const float* p = planexyz[i][j];
        if (p[0] != (float)x || p[1] != (float)y || p[2] != (float)z) wrong++;
      }
    EXPECT_EQ(wrong, 0) << c[0] << " " << c[1];
    // The globe, a point a degree, in the same frame.
    SP_finish_planet();
    for (int i = 0; i <= 360; i++)
      for (int k = 0; k <= 180; k++) {
        double x, y, z;
        xdob_xyz_with_latlonel(&x, &y, &z, k - 90.0, i - 180.0, 0.0);
        const float* p = planet_xyz[i][k];
        if (p[0] != (float)x || p[1] != (float)y || p[2] != (float)z) wrong++;
      }
    EXPECT_EQ(wrong, 0) << "globe " << c[0] << " " << c[1];
  }
  EXPECT_EQ(landuse[regn_imax[0]][regn_jmax[0]], 15);
}

TEST_F(Region, NorthboundOnTheCentralMeridianStaysNorthbound) {
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  flt[0].dob_x = 0, flt[0].dob_y = 1000, flt[0].dob_z = -50000;
  init_quaternion(0.0f, 0.0f, 0.0f, flt[0].q);
  env.lat_sou += 1;
  MP_shift_and_clear(4);
  const float psi = flt[0].psi;
  EXPECT_TRUE(psi < 1e-3f || psi > 360.0f - 1e-3f) << psi;
  // Level in the old frame is a degree nose-up against the new, northern one.
  EXPECT_NEAR(flt[0].the, 1.0f, 1e-3f);
}

TEST_F(Region, TheQueueBuildsEachQueuedObjectOncePerBuild) {
  auto placed = [] {
    size_t n = 0;
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) n += buc[i][j].vec_ins.size();
    return n;
  };
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
  const size_t before = placed();
  for (int k = 0; k < 3; k++) MPSP_manage_obs_lis(k, 2 * k, 0, 0, "block", 2, 1);
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);
  EXPECT_EQ(placed(), before + 3);
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);
  EXPECT_EQ(placed(), before + 6);
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 7);
  EXPECT_EQ(placed(), before + 6);
}

// ---- airports, menus, finish -------------------------------------------------------------

vec_apt_struct airport(const std::string& name, float lat, float lon, int runways) {
  vec_apt_struct a = zero_apt;
  a.apt_name = name;
  a.h = 300.0f;
  for (int r = 0; r < runways; r++) {
    vec_rwy_struct w = zero_rwy;
    w.lat = lat;
    w.lon = lon;
    std::memcpy(w.num_str, r == 1 ? "xA1" : "09x", 3);
    w.psi_true = 90.0f;
    w.len = 2000.0f;
    w.width = 45.0f;
    a.rwy.push_back(w);
  }
  return a;
}

TEST_F(Region, LocalAirportsStopAtThreeHundredAndRunwaysFillTheirMenuItems) {
  for (int k = 0; k < 301; k++)
    vec_apt.push_back(airport("Field number " + std::to_string(k) + " with a long name", 33.5f, -118.0f, 4));
  vec_apt.push_back(airport("Elsewhere", 40.0f, -118.0f, 1));
  MP_make_airports_and_menus(1);
  EXPECT_EQ(apt_lcl_max, 299);
  EXPECT_EQ(vec_apt[300].inreg, 1);
  EXPECT_EQ(apt_lcl_to_wrl[299], 299);
  EXPECT_EQ(vec_apt[301].inreg, 0);
  EXPECT_EQ(stl.item_name[8][5], std::string("Field number 5 with a lon"));
  // Runway entry 3 of local airport 7: items 6 and 7; the taxiway (entry 1)
  // leaves its places empty.
  for (int m : {320 + 7, 620 + 7, 920 + 7}) {
    EXPECT_EQ(mnw.item_code[m][6], m * 300 + 6);
    EXPECT_EQ(mnw.item_code[m][7], m * 300 + 7);
    EXPECT_FALSE(stl.item_name[m][6].empty());
    EXPECT_TRUE(stl.item_name[m][2].empty());
  }
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(Region, LongRampAndBeaconNamesAreCutForTheMenus) {
  vec_apt.push_back(airport("Short", 33.5f, -118.0f, 1));
  vec_apt[0].sta.push_back({33.5f, -118.0f, 0.0f, std::string(60, 'R')});
  vec_nav_struct v = zero_nav;
  v.type = 3, v.lat = 33.6f, v.lon = -118.1f, v.nav_name = std::string(50, 'V');
  vec_nav.push_back(v);
  MP_make_airports_and_menus(1);
  EXPECT_EQ(stl.item_name[20][0].size(), 39u);
  EXPECT_EQ(stl.item_name[12][0].size(), 39u);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(Region, HangarsStandBesideTheFirstRunwayAndNeverOnItOrAtTheEdge) {
  vec_apt.push_back(airport("Inland", 34.0f, -117.5f, 1));
  vec_apt.push_back(airport("Edge", 33.002f, -118.0f, 1));  // south of it is outside
  for (auto& a : vec_apt) a.def_bld = 1;
  MP_make_airports_and_menus(1);
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
  MP_finish_planet(1);
  std::vector<obs_lis_struct> hangars;
  for (const auto& o : obs_lis)
    if (o.typ == 94) hangars.push_back(o);
  ASSERT_GE(hangars.size(), 4u);
  double cx, cy, cz;
  xdob_xyz_with_latlonel(&cx, &cy, &cz, 34.0, -117.5, 300.0);
  for (int k = 0; k < 4; k++) {
    // Runway heading 090: along is east, right is south (+z).
    const float along = hangars[k].x_cent - (float)cx, right = hangars[k].z_cent - (float)cz;
    EXPECT_NEAR(along, -700.0f + 45.0f * (k + 1), 0.5f);
    EXPECT_NEAR(right, 189.0f, 0.5f);
    EXPECT_FALSE(in_runway(0, -1, 0, hangars[k].x_cent, hangars[k].z_cent));
  }
  for (size_t k = 4; k < hangars.size(); k++) {
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, hangars[k].x_cent, 0.0, hangars[k].z_cent);
    EXPECT_GE(lat, 33.01);
  }
}

TEST_F(Region, WorkerStepsRunOffTheMainThreadBesideTheirMainSteps) {
  // A two-sided latch: each worker step waits until its main-thread partner
  // has started, and the partner waits for it. Run one after the other they
  // would fail the wait, not hang.
  static std::atomic<int> started[4];
  static std::atomic<bool> off_main[4], met[4];
  for (auto& s : started) s = 0;
  for (auto& m : met) m = false;
  region_step_probe = [](int step) {
    off_main[step] = !THREAD_IsMainThread();
    started[step] = 1;
    const int partner = step ^ 1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!started[partner] && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    met[step] = started[partner] == 1;
  };
  ren.ground_is_vis = 1;
  ren.num_land_texes = 0;  // no land textures to load without a display
  load_region(1);
  for (int s = 0; s < 4; s++) EXPECT_TRUE(met[s]) << "step " << s << " ran alone";
  EXPECT_TRUE(off_main[0]);
  EXPECT_FALSE(off_main[1]);
  EXPECT_TRUE(off_main[2]);
  EXPECT_FALSE(off_main[3]);
  region_step_probe = nullptr;
}

TEST_F(Region, AWorkerPastItsTimeLimitIsFatal) {
  region_worker_wait_sec = 0.05f;
  region_step_probe = [](int step) {
    if (step == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  };
  EXPECT_THROW(load_region(1), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  EXPECT_EQ(testkit::alerts()[0].line[0], "Timed out MP_shift_and_clear_call thread after 60 seconds.");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  region_step_probe = nullptr;
}

}  // namespace

namespace {

TEST(RegionBounds, LongitudesCompareAcrossTheAntimeridian) {
  env.planet = 0;
  env.lat_sou = 10.0f;
  env.lon_wes = -181.0f;  // a reload near the antimeridian
  EXPECT_TRUE(region_holds(10.5f, 179.5f, 0.0f));
  EXPECT_TRUE(region_holds(10.5f, -178.5f, 0.0f));
  EXPECT_FALSE(region_holds(10.5f, -177.5f, 0.0f));
  EXPECT_TRUE(region_holds(12.0f, -178.0f, 0.0f));
  EXPECT_FALSE(region_holds(12.0f, -178.0f, 0.0f, true));
  EXPECT_FALSE(region_holds(10.005f, 179.5f, 0.01f));
}

}  // namespace
