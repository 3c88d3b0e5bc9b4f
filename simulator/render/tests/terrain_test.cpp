// The region mesh's normals and transition layers, and the ground-height
// query, on small hand-made grids.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/terrain.h"
#include "simulator/world/terrain_height.h"

namespace {

constexpr float kCell = 100.0f;

// A regular grid: x = 100 i, z = -100 j (north is -z), heights from f.
template <class F>
void regular_grid(F f) {
  env.planet = 0;
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      const float x = kCell * i, z = -kCell * j;
      planexyz[i][j][0] = x;
      planexyz[i][j][1] = f(x, z);
      planexyz[i][j][2] = z;
    }
  env.lo_x = 0.0f;
  env.hi_x = kCell * 450;
  env.hi_z = 0.0f;
  env.lo_z = -kCell * 400;
}

void land_use_slots() {
  // Codes 14 and 15 are water slots 0 and 1; code c >= 2 is land slot c.
  for (int c = 0; c < 97; c++) ren.tex_of_use[c] = c;
  ren.num_land_texes = 49;
  std::memset(ren.tex_is_water, 0, sizeof ren.tex_is_water);
  ren.tex_of_use[14] = 0;
  ren.tex_of_use[15] = 1;
  ren.tex_is_water[0] = ren.tex_is_water[1] = 1;
}

TEST(RegionMesh, NormalsOfAPlaneAndOfTheLastRowAndColumn) {
  const float a = 0.05f, b = -0.02f;
  regular_grid([&](float x, float z) { return a * x + b * z; });
  land_use_slots();
  std::memset(landuse, 0, sizeof landuse);
  bool has[49];
  mesh_normals_and_slots(has);
  const float len = std::sqrt(16 * a * a + 1 + 16 * b * b);
  for (int i : {0, 17, 449})
    for (int j : {0, 230, 399}) {
      EXPECT_NEAR(planenrml[i][j][0], -4 * a / len, 1e-5);
      EXPECT_NEAR(planenrml[i][j][1], 1 / len, 1e-5);
      EXPECT_NEAR(planenrml[i][j][2], -4 * b / len, 1e-5);
    }
  for (int k : {0, 200, 399}) {
    EXPECT_EQ(planenrml[450][k][1], 1.0f);
    EXPECT_EQ(planenrml[k][400][1], 1.0f);
    EXPECT_EQ(planenrml[k][400][0], 0.0f);
  }
  EXPECT_TRUE(has[0]);  // code 0 is slot 0
}

// One quad (10, 10) with corner codes t0..t3 and body code; everything else slot 2.
void quad(int t0, int t1, int t2, int t3, int body) {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 2;
  std::memset(ter_body_id, 0, sizeof ter_body_id);
  landuse[10][10] = (uint16_t)t0;
  landuse[10][11] = (uint16_t)t1;
  landuse[11][11] = (uint16_t)t2;
  landuse[11][10] = (uint16_t)t3;
  ter_body_id[10][10] = (signed char)body;
}

TEST(RegionMesh, BorderLayersPerCornerPatternAndBodyCode) {
  regular_grid([](float, float) { return 0.0f; });
  land_use_slots();
  const int A = 3, B = 7;
  struct {
    int t[4], body;
    uint16_t plot, tex[4], alpha[4];
  } cases[] = {
      // (A, B, B, A): one overlay B over corners 1 and 2.
      {{A, B, B, A}, 0, 7000, {A, B, 9999, 9999}, {A, 7000 + 14 * B + 2, 9999, 9999}},
      // (A, B, A, B) body 3: the split diagonal joined again, one corner copy kept.
      {{A, B, A, B}, 3, 7000, {A, B, B, 9999}, {A, 7000 + 14 * B + 12, 7000 + 14 * B + 5, 9999}},
      // body 2: a land bridge, one overlay.
      {{A, B, A, B}, 2, 7000, {A, B, 9999, 9999}, {A, 7000 + 14 * B + 12, 9999, 9999}},
      // body 1: split into the two single corners.
      {{A, B, A, B}, 1, 7000, {A, B, B, 9999}, {A, 7000 + 14 * B + 7, 7000 + 14 * B + 5, 9999}},
      // body 0 on dry land: split as well.
      {{A, B, A, B}, 0, 7000, {A, B, B, 9999}, {A, 7000 + 14 * B + 7, 7000 + 14 * B + 5, 9999}},
      // Land meets water: water is the base.
      {{15, 15, 15, A}, 0, 7000, {1, A, 9999, 9999}, {1, 7000 + 14 * A + 5, 9999, 9999}},
      // Two waters and no land: plain base 0.
      {{14, 15, 14, 15}, 0, 0, {0, 9999, 9999, 9999}, {0, 9999, 9999, 9999}},
      // Four land slots: three overlays in ascending order.
      {{9, 4, 6, 5}, 0, 7000, {4, 5, 6, 9}, {4, 7000 + 14 * 5 + 5, 7000 + 14 * 6 + 4, 7000 + 14 * 9 + 6}},
  };
  for (const auto& c : cases) {
    quad(c.t[0], c.t[1], c.t[2], c.t[3], c.body);
    planest_set(10, 10)[2][0] = 0.5f;  // a part of a texture the border layers must not keep
    build_border_layers();
    SCOPED_TRACE(::testing::Message() << c.t[0] << c.t[1] << c.t[2] << c.t[3] << " body " << c.body);
    EXPECT_EQ(PLOT_planetex[10][10], c.plot);
    for (int k = 0; k < 4; k++) {
      EXPECT_EQ(BORD_planetex[10][10][k], c.tex[k]) << k;
      EXPECT_EQ(BORD_alphatex[10][10][k], c.alpha[k]) << k;
    }
    EXPECT_EQ(planest_of(10, 10)[2][0], 1.0f);
  }
  // Body 0 amid water keeps the diagonal whole.
  quad(A, B, A, B, 0);
  for (int i = 9; i <= 11; i++) landuse[i][9] = landuse[i][12] = 15;
  for (int j : {10, 11}) landuse[9][j] = 15;
  build_border_layers();
  EXPECT_EQ(BORD_alphatex[10][10][1], 7000 + 14 * B + 12);
  EXPECT_EQ(BORD_planetex[10][10][2], 9999);
}

// ---- the ground-height query --------------------------------------------------------------

class GroundHeight : public ::testing::Test {
 protected:
  void SetUp() override {
    con.degtorad = 0.017453292f;
    env = env_struct{};
    net.getting_terrain = 0;
    env.surf_tex = 49;
    regular_grid([](float x, float z) { return 0.01f * x - 0.03f * z + 5.0f; });
  }
  float h(float x, float z) const { return 0.01f * x - 0.03f * z + 5.0f; }
};

TEST_F(GroundHeight, FindsTheCellFromAnyStartAndAnswersThePlane) {
  struct {
    float x, z;
    int i0, j0;   // remembered cell
    int ci, cj;   // cell returned
  } cases[] = {
      {1234.0f, -5678.0f, 0, 0, 12, 56},       // from the region extent
      {1234.0f, -5678.0f, 12, 56, 12, 56},     // remembered: two tests
      {1234.0f, -5678.0f, 300, 3, 12, 56},     // far away: walk
      {44950.0f, -5.0f, 5000, -3, 449, 0},     // clamped to (449, 0) first
      {150.0f, -150.0f, 1, 1, 1, 1},           // on the diagonal: the south-west triangle
      {-500.0f, -1050.0f, 200, 200, 0, -1},    // west of the region: extended plane
  };
  for (const auto& c : cases) {
    float vx = 1, vy = 1, vz = 1;
    int i = c.i0, j = c.j0;
    const float y = find_local_y(c.x, c.z, &vx, &vy, &vz, &i, &j, 0);
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.z);
    EXPECT_NEAR(y, h(c.x, c.z), 1e-3f);
    EXPECT_EQ(i, c.ci);
    if (c.cj >= 0) EXPECT_EQ(j, c.cj);
    EXPECT_EQ(vx, 0.0f);
    EXPECT_EQ(vz, 0.0f);
    // The unit normal of y = 0.01 x - 0.03 z: (-0.01, 1, 0.03) / sqrt(1.001).
    const float len = std::sqrt(1.001f);
    EXPECT_NEAR(env.terrain_nrm[0], -0.01f / len, 1e-6f);
    EXPECT_NEAR(env.terrain_nrm[1], 1.0f / len, 1e-6f);
    EXPECT_NEAR(env.terrain_nrm[2], 0.03f / len, 1e-6f);
  }
}

TEST_F(GroundHeight, ExtentsOfEqualEdgesStartInTheMiddle) {
  env.lo_x = env.hi_x = 7.0f;
  float v[3];
  int i = 0, j = 0;
  find_local_y(22550.0f, -20050.0f, &v[0], &v[1], &v[2], &i, &j, 0);
  EXPECT_EQ(i, 225);
}

TEST_F(GroundHeight, ADegenerateTriangleGivesItsFirstVertexAndKeepsThePlane) {
  regular_grid([](float, float) { return 42.0f; });
  for (auto& row : planexyz)
    for (auto& p : row) p[0] = p[2] = 0.0f;
  env.terrain_nrm[0] = 0.25f;
  float v[3];
  int i = 1, j = 1;
  const float y = find_local_y(10.0f, -10.0f, &v[0], &v[1], &v[2], &i, &j, 0);
  EXPECT_EQ(y, 42.0f);
  EXPECT_EQ(env.terrain_nrm[0], 0.25f);
}

TEST_F(GroundHeight, SteepGroundKeepsTheNormalUpward) {
  regular_grid([](float x, float) { return 3.0f * x; });
  float v[3];
  int i = 0, j = 0;
  find_local_y(550.0f, -550.0f, &v[0], &v[1], &v[2], &i, &j, 0);
  // The unit normal of y = 3x is (-3, 1, 0) / sqrt(10).
  const float root10 = std::sqrt(10.0f);
  EXPECT_NEAR(env.terrain_nrm[0], -3.0f / root10, 1e-5f);
  EXPECT_NEAR(env.terrain_nrm[1], 1.0f / root10, 1e-5f);
  EXPECT_NEAR(env.terrain_nrm[2], 0.0f, 1e-5f);
}

TEST_F(GroundHeight, FullCheckSurfaces) {
  float vx, vy, vz;
  int i = 0, j = 0;
  // Tops of objects and runways: exactly their height, no bumps.
  env.over_obs = 1;
  env.obj_y_top = 77.0f;
  EXPECT_EQ(find_local_y(1000, -1000, &vx, &vy, &vz, &i, &j, 1), 77.0f);
  EXPECT_EQ(env.terrain_nrm[1], 1.0f);
  env.over_obs = 0;
  // Plain terrain: the mesh plus at most 0.1 m of bumps.
  for (float x = 1000; x < 1010; x += 0.7f) {
    const float y = find_local_y(x, -1000, &vx, &vy, &vz, &i, &j, 1);
    EXPECT_LE(std::fabs(y - h(x, -1000)), 0.1f + 1e-4f);
  }
  // The carrier at 30 degrees turning 2 degrees a second, 50 m ahead of the
  // deck centre: v = v0 + w x r.
  env.over_carr = 1;
  env.boat_x[0] = 2000, env.boat_y[0] = 0, env.boat_z[0] = -3000;
  env.boat_psi[0] = 30, env.boat_vpsi[0] = 2;
  const float px = 2000 + 50 * std::sin(30 * 0.017453292f), pz = -3000 - 50 * std::cos(30 * 0.017453292f);
  const float y = find_local_y(px, pz, &vx, &vy, &vz, &i, &j, 1);
  EXPECT_NEAR(vx, 9.011f, 0.001f);
  EXPECT_NEAR(vz, -12.118f, 0.001f);
  EXPECT_NEAR(vy, 0.0f, 1e-4f);
  EXPECT_NEAR(y, 21.0f, 1e-3f);
  // Without the full check the carrier is not asked.
  const float ground = find_local_y(px, pz, &vx, &vy, &vz, &i, &j, 0);
  EXPECT_NEAR(ground, h(px, pz), 1e-2f);
  EXPECT_EQ(vx, 0.0f);
}

}  // namespace
