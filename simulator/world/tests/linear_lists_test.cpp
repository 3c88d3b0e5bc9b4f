// The linear-feature lists of a scenery file cut into the region's cells:
// read from bytes written here onto the flat sea-level grid of a cleared
// region whose land is dry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_earth.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

namespace {

constexpr int LAT_FILE = 33, LON_FILE = -119;

// A place in cell (a, b) of the file at fractions (u east, v north) of it.
struct place {
  int a, b;
  double u, v;
  double lat() const { return LAT_FILE + (b + v) / 200.0; }
  double lon() const { return LON_FILE + (a + u) / 150.0; }
};

// (x, z) of a latitude and longitude as the reader places them: at the
// height of the region's grid node there.
std::array<float, 2> xz_at(float lat, float lon) {
  const int iR = intlim((int)((lon - env.lon_wes) * 450.0f / 3.0f), 0, 450);
  const int jR = intlim((int)((lat - env.lat_sou) * 400.0f / 2.0f), 0, 400);
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, planexyz[iR][jR][1]);
  return {(float)x, (float)z};
}
// The same through a position code.
std::array<float, 2> xz_of_code(int code) {
  float lat, lon;
  code_to_lat_lon(code, &lat, &lon, (float)LAT_FILE, (float)LON_FILE);
  return xz_at(lat, lon);
}
int code(const place& p) { return lat_lon_to_code(p.lat(), p.lon(), LAT_FILE, LON_FILE); }
std::array<float, 2> xz(const place& p) { return xz_of_code(code(p)); }

// The six lists of a file, written field by field.
struct lists {
  std::vector<unsigned char> b[6];
  bool ended[6] = {};
  void i32(int l, int32_t v) {
    for (int k = 0; k < 4; k++) b[l].push_back((unsigned char)((uint32_t)v >> (8 * k)));
  }
  void f32(int l, float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    i32(l, v);
  }
  // A chain of coded points; the last one marked unless open.
  void chain(int l, const std::vector<place>& pts, bool open = false) {
    for (size_t k = 0; k < pts.size(); k++) {
      const int c = code(pts[k]);
      i32(l, (k + 1 == pts.size() && !open) ? -c : c);
    }
  }
  void taxi(const std::vector<std::array<double, 2>>& latlon) {
    for (size_t k = 0; k < latlon.size(); k++) {
      f32(4, (float)latlon[k][0]);
      f32(4, (float)latlon[k][1]);
      b[4].push_back(k + 1 == latlon.size() ? 'e' : 'c');
    }
  }
  std::vector<unsigned char> bytes(bool end_marks = true) const {
    std::vector<unsigned char> out;
    for (int l = 0; l < 6; l++) {
      out.insert(out.end(), b[l].begin(), b[l].end());
      if (!end_marks) continue;
      const unsigned char mark99[4] = {99, 0, 0, 0};
      if (l == 4) {
        const float f = 99.0f;
        unsigned char fb[4];
        std::memcpy(fb, &f, 4);
        out.insert(out.end(), fb, fb + 4);
        out.insert(out.end(), fb, fb + 4);
        out.push_back('g');
      } else {
        out.insert(out.end(), mark99, mark99 + 4);
      }
    }
    return out;
  }
};

void read(const std::vector<unsigned char>& bytes) {
  int c = 0;
  read_linear_lists(bytes.data(), c, (int)bytes.size(), LAT_FILE, LON_FILE, 0, 0, "test.env");
}

float ground(float x, float z) {
  int i = 0, j = 0;
  float vx, vy, vz;
  return find_local_y(x, z, &vx, &vy, &vz, &i, &j, 0);
}

// The point an element was made from: the middle of its two edges.
std::array<float, 2> mid(const vec_lin_struct& e) {
  return {0.5f * (e.data[0] + e.data[3]), 0.5f * (e.data[2] + e.data[5])};
}
float dist(std::array<float, 2> a, std::array<float, 2> b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

class LinearLists : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { THREAD_Init(); }
  static void TearDownTestSuite() { THREAD_Cleanup(); }
  void SetUp() override {
    testkit::earth_units();
    testkit::clear_alerts();
    env.lat_sou = 33.0f;
    env.lon_wes = -119.0f;
    ren.ground_is_vis = 0;
    set.numacf = 1;
    region_planes_to_handle = 1;
    MP_shift_and_clear(1);
    MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
    env.lo_x = planexyz[0][0][0];
    env.hi_x = planexyz[450][0][0];
    env.hi_z = planexyz[0][0][2];
    env.lo_z = planexyz[0][400][2];
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 8;
  }
};

TEST_F(LinearLists, RoadPiecesAreCutAtCellEdgesAndDiagonalsInOrderFromTheirStart) {
  struct cell_want {
    int i, j;
    std::vector<float> kinds;
  };
  struct row {
    const char* name;
    place p0, p1;
    bool ends;
    std::vector<cell_want> cells;
  };
  const row rows[] = {
      {"within a cell, over its diagonal", {10, 10, 0.1, 0.2}, {10, 10, 0.8, 0.9}, false, {{10, 10, {1, 1, 1}}}},
      {"within a cell, ending its chain", {10, 10, 0.1, 0.2}, {10, 10, 0.8, 0.9}, true, {{10, 10, {1, 1, -999}}}},
      {"into the next cell east", {10, 10, 0.2, 0.5}, {11, 10, 0.7, 0.5}, false,
       {{10, 10, {1, 1, -999}}, {11, 10, {1, 1, 1}}}},
      {"into the next cell north, not over a diagonal", {20, 20, 0.5, 0.7}, {20, 21, 0.4, 0.3}, false,
       {{20, 20, {1, -999}}, {20, 21, {1, 1}}}},
      {"due north: no crossing beyond its ends", {24, 20, 0.1, 0.3}, {24, 21, 0.1, 0.6}, false,
       {{24, 20, {1, 1, -999}}, {24, 21, {1, 1}}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    lists L;
    L.chain(0, {r.p0, r.p1}, !r.ends);
    read(L.bytes());
    // Only the cells the road crosses have buckets: looking at the
    // others made none.
    EXPECT_EQ(buc.made(), r.cells.size());
    const auto a = xz(r.p0), b = xz(r.p1);
    for (const cell_want& c : r.cells) {
      const auto& got = buc[c.i][c.j].vec_roads;
      ASSERT_EQ(got.size(), c.kinds.size()) << "cell " << c.i << ", " << c.j;
      float last = -1.0f;
      for (size_t k = 0; k < got.size(); k++) {
        EXPECT_EQ(got[k].data[8], c.kinds[k]) << "element " << k;
        const auto m = mid(got[k]);
        // on the segment, further from its start than the element before
        EXPECT_NEAR(dist(a, m) + dist(m, b), dist(a, b), 0.05f) << "element " << k;
        EXPECT_GT(dist(a, m), last) << "element " << k;
        last = dist(a, m);
        EXPECT_NEAR(got[k].data[1], ground(m[0], m[1]), 0.01f);
      }
    }
  }
}

TEST_F(LinearLists, RailwaysOverWetCellsAreBridgesAndOtherListsStayOnTheGround) {
  // The four corners of cell (30, 30) and its neighbours share the wet vertex.
  landuse[31][31] = 14;
  const place p0{30, 30, 0.2, 0.4}, p1{30, 30, 0.6, 0.45};
  lists L;
  L.chain(2, {p0, p1});
  L.chain(5, {p0, p1});
  L.chain(3, {p0, p1});
  read(L.bytes());
  const auto& rail = buc[30][30].vec_rails;
  ASSERT_GE(rail.size(), 2u);
  for (size_t k = 0; k < rail.size(); k++) EXPECT_EQ(rail[k].data[8], k + 1 == rail.size() ? -999.0f : 2.0f);
  for (const auto& e : rail) EXPECT_NEAR(e.data[1] - ground(mid(e)[0], mid(e)[1]), 15.0f, 0.01f);
  ASSERT_FALSE(buc[30][30].vec_river.empty());
  for (const auto& e : buc[30][30].vec_river) EXPECT_NEAR(e.data[1], ground(mid(e)[0], mid(e)[1]), 0.01f);
  ASSERT_FALSE(buc[30][30].vec_power.empty());
  for (const auto& e : buc[30][30].vec_power) EXPECT_NEAR(e.data[1], ground(e.data[0], e.data[2]), 0.01f);
}

// Every tower of the region, followed along its links from the first.
std::vector<const vec_lin_struct*> follow(int i, int j, int r) {
  std::vector<const vec_lin_struct*> out;
  while (out.size() < 50 && i >= 0 && i < GRID_NI && j >= 0 && j < GRID_NJ && r >= 0 &&
         r < (int)buc[i][j].vec_power.size()) {
    const vec_lin_struct& t = buc[i][j].vec_power[(size_t)r];
    out.push_back(&t);
    if (t.data[8] == -999.0f) break;
    i = (int)t.data[9], j = (int)t.data[10], r = (int)t.data[11];
  }
  return out;
}

TEST_F(LinearLists, PowerTowersStandAboutEveryFiveHundredMetresLinkedAcrossCells) {
  // 1,240 m east (two towers: at 0 and half way), then 200 m (one tower at
  // its start) and the line's end.
  const place p0{40, 40, 0.1, 0.5};
  const place p1{40, 40, 0.1 + 1240.0 / 615.0, 0.5};
  const place p2{40, 40, 0.1 + 1440.0 / 615.0, 0.5};
  const auto a = xz(p0), b = xz(p1), c = xz(p2);
  const float L1 = dist(a, b);
  ASSERT_EQ(std::lround(L1 / 500.0f), 2) << L1;
  ASSERT_EQ(std::lround(dist(b, c) / 500.0f), 0);
  struct row {
    const char* name;
    bool airport_under_middle;
    std::vector<float> along;  // distances from the start of the towers in link order
  };
  const row rows[] = {{"open ground", false, {0, 0.5f * L1, L1, dist(a, c)}},
                      {"the middle tower on an airport", true, {0, L1, dist(a, c)}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    if (r.airport_under_middle) {
      int i = 0, j = 0;
      float vx, vy, vz;
      find_local_y(0.5f * (a[0] + b[0]), 0.5f * (a[1] + b[1]), &vx, &vy, &vz, &i, &j, 0);
      is_apt[i][j] = 1;
    }
    lists L;
    L.chain(3, {p0, p1, p2});
    // a second line afterwards links to nothing of the first
    L.chain(3, {{60, 60, 0.2, 0.2}, {60, 60, 0.4, 0.2}});
    read(L.bytes());
    int si = 0, sj = 0;
    float vx, vy, vz;
    find_local_y(a[0], a[1], &vx, &vy, &vz, &si, &sj, 0);
    const auto towers = follow(si, sj, 0);
    ASSERT_EQ(towers.size(), r.along.size());
    for (size_t k = 0; k < towers.size(); k++) {
      EXPECT_NEAR(dist(a, {towers[k]->data[0], towers[k]->data[2]}), r.along[k], 0.5f) << "tower " << k;
      EXPECT_EQ(towers[k]->data[7], 0.0f) << "a tower has no span";
      EXPECT_EQ(towers[k]->data[8], k + 1 == towers.size() ? -999.0f : 1.0f) << "tower " << k;
      if (k + 1 < towers.size()) {
        const float* n = towers[k + 1]->data;
        const float* t = towers[k]->data;
        EXPECT_NEAR(t[6], std::atan2(n[0] - t[0], t[2] - n[2]) * 57.29578f, 0.01f) << "heading to the next";
      }
    }
    EXPECT_LT(towers.back()->data[9], 0.0f) << "the line's last tower links nowhere";
  }
}

TEST_F(LinearLists, NearDuplicatesGoUnlessTheyEndAChainAndSharpTurnsAreMitred) {
  // Taxiway lines carry their positions as floats: points 1.2 m apart
  // (north-south, where a float's step is finest).
  const double lat = 33.3, lon = -118.9, d = 1.2 / 111195.0;
  {
    lists L;
    L.taxi({{lat, lon}, {lat + d, lon}, {lat + 100 * d, lon}});
    L.taxi({{lat, lon + 0.002}, {lat + 50 * d, lon + 0.002}});
    L.taxi({{lat + 51 * d, lon + 0.002}, {lat + 90 * d, lon + 0.002}});
    read(L.bytes());
    const auto first_xz = xz_at((float)lat, (float)lon), second_xz = xz_at((float)(lat + d), (float)lon);
    ASSERT_LT(dist(first_xz, second_xz), std::sqrt(2.0f));
    const auto end_xz = xz_at((float)(lat + 50 * d), (float)(lon + 0.002));
    int first = 0, chain_end = 0;
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++)
        for (const auto& e : buc[i][j].vec_taxis) {
          if (dist(mid(e), first_xz) < 0.05f) first++;
          if (dist(mid(e), end_xz) < 0.05f && e.data[8] == -999.0f) chain_end++;
        }
    EXPECT_EQ(first, 0) << "the point 1.2 m before the next is removed";
    EXPECT_EQ(chain_end, 1) << "a chain's last point stays though the next chain starts 1.2 m on";
  }
  // A 170-degree turn of a road is mitred as 135 degrees.
  SetUp();
  const place p0{50, 50, 0.2, 0.5}, p1{50, 50, 0.6, 0.5}, p2{50, 50, 0.6 - 147.7 / 615.0, 0.5 - 26.0 / 556.0};
  lists L;
  L.chain(0, {p0, p1, p2});
  read(L.bytes());
  const auto corner = xz(p1);
  const vec_lin_struct* at = nullptr;
  for (const auto& e : buc[50][50].vec_roads)
    if (dist(mid(e), corner) < 0.05f) at = &e;
  ASSERT_NE(at, nullptr);
  const float half = 0.5f * std::hypot(at->data[3] - at->data[0], at->data[5] - at->data[2]);
  EXPECT_NEAR(half, 18.0f / std::cos(67.5f * (float)M_PI / 180.0f), 0.05f);
  EXPECT_NEAR(half / 18.0f, 2.613f, 0.001f);
}

TEST_F(LinearLists, EndMarksEndTheirListsAndAMissingOneEndsWithTheFile) {
  const place p{12, 12, 0.2, 0.2}, q{12, 12, 0.8, 0.35}, s{12, 12, 0.4, 0.8};
  lists L;
  // A code of 99 ends the roads even where a point was meant; the rest
  // becomes the trails.
  L.chain(0, {p}, true);
  L.i32(0, 99);
  L.chain(0, {q, s});
  // A taxiway list's 'g' ends it whatever the floats before it.
  L.f32(4, (float)p.lat());
  L.f32(4, (float)p.lon());
  L.b[4].push_back('g');
  std::vector<unsigned char> bytes;
  for (int l = 0; l < 6; l++) {
    bytes.insert(bytes.end(), L.b[l].begin(), L.b[l].end());
    if (l != 0 && l != 4) bytes.insert(bytes.end(), {99, 0, 0, 0});
  }
  read(bytes);
  EXPECT_TRUE(buc[12][12].vec_roads.empty());
  EXPECT_FALSE(buc[12][12].vec_trail.empty());
  EXPECT_TRUE(buc[12][12].vec_taxis.empty());

  // Without its end mark a list ends with the file, once logged.
  SetUp();
  lists M;
  M.chain(0, {p, q});
  const std::vector<unsigned char> cut = M.bytes(false);
  std::string log;
  testkit::returns_within(10.0, "the list without its end mark", [&] { log = testkit::logged([&] { read(cut); }); });
  EXPECT_EQ(buc[12][12].vec_roads.size(), 3u) << "what was read is kept";
  size_t lines = 0;
  for (size_t k = log.find("end mark"); k != std::string::npos; k = log.find("end mark", k + 1)) lines++;
  EXPECT_EQ(lines, 1u) << log;

  // A point outside the file's square degree stops the program.
  SetUp();
  lists N;
  N.i32(0, 100010000);
  EXPECT_EQ(testkit::fatal_lines([&] { read(N.bytes()); })[0], "Lat lon out of range for linear segment!");
}

TEST_F(LinearLists, EveryRoadElementButTheCellsLastGetsOneCar) {
  lists L;
  L.chain(0, {{70, 70, 0.1, 0.1}, {72, 71, 0.5, 0.9}, {74, 70, 0.3, 0.2}});
  L.chain(0, {{70, 71, 0.2, 0.5}, {70, 71, 0.8, 0.5}});
  read(L.bytes());
  int cells = 0;
  for (int i = 68; i < 78; i++)
    for (int j = 68; j < 74; j++) {
      const auto& roads = buc[i][j].vec_roads;
      const auto& cars = buc[i][j].vec_hwy_car;
      if (roads.empty()) {
        EXPECT_TRUE(cars.empty());
        continue;
      }
      cells++;
      ASSERT_EQ(cars.size(), roads.size() - 1) << i << ", " << j;
      for (size_t k = 0; k < cars.size(); k++) {
        EXPECT_EQ(cars[k].r, (int)k);
        EXPECT_TRUE(cars[k].dir == -1.1f || cars[k].dir == -0.9f || cars[k].dir == 0.9f || cars[k].dir == 1.1f);
        EXPECT_GE(cars[k].s, 0.01f);
        EXPECT_LE(cars[k].s, 0.99f);
      }
    }
  EXPECT_GE(cells, 4);
}

}  // namespace
