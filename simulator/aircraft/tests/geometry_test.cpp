// The drawable geometry of small designs built by hand in working units:
// wing sections with their control cuts and hinge lines, normals, paint
// coordinates, and the size of an aircraft without wings or bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/aircraft/tests/geo_fixture.h"

namespace {

constexpr int P = 1;

using geo_test::body;
using geo_test::wing;

void build() {
  geo_wing_surfaces(P);
  geo_body_surfaces(P);
  geo_normals(P);
  geo_paint_mapping(P);
  geo_size(P);
}

const float* pt(int en, int s, int r) { return geo[P].a_xyz[en][s][r]; }

class AircraftGeometry : public ::testing::Test {
 protected:
  void SetUp() override { acf_test::reset(P); }
};

TEST_F(AircraftGeometry, OneRectangularElementBySection) {
  wing(P, 9, 0.0f, 0.0f, 0.0f, 2.0f, 5.0f, 1);
  build();
  EXPECT_NEAR(pt(9, 0, 0)[2], -0.5f, 1e-5f);
  EXPECT_NEAR(pt(9, 0, 0)[1], 0.0f, 1e-5f);
  EXPECT_NEAR(pt(9, 0, 3)[1], 0.12f, 1e-5f);
  EXPECT_NEAR(pt(9, 0, 4)[1], 0.12f, 1e-5f);
  EXPECT_NEAR(pt(9, 0, 6)[2], 1.5f, 1e-5f);
  // Without a surface the hinge points sit mid-chord on the taper line.
  for (int r : {5, 8}) {
    EXPECT_NEAR(pt(9, 0, r)[2], 1.0f, 1e-5f);
    EXPECT_NEAR(pt(9, 1, r)[2], 1.0f, 1e-5f);
  }
  EXPECT_NEAR(pt(9, 0, 5)[1], 0.24f * 0.5f * 0.25f / 0.55f, 1e-5f);
  EXPECT_NEAR(pt(9, 0, 8)[1], -0.24f * 0.5f * 0.25f / 0.55f, 1e-5f);
  // One element: stations 0 and 1, at the root and the tip.
  EXPECT_NEAR(pt(9, 0, 0)[0], 0.0f, 1e-5f);
  EXPECT_NEAR(pt(9, 1, 0)[0], 5.0f, 1e-5f);
  EXPECT_NEAR(geo[P].co_xyz[9][0][1], 0.0f, 1e-5f);
  EXPECT_NEAR(geo[P].ca_xyz[9][0][0], 1.0f, 1e-5f);

  // Incidence turns the section nose up about the quarter chord.
  veh[P].incidence[9][0] = 5.0f;
  build();
  EXPECT_NEAR(pt(9, 0, 0)[2], -0.4981f, 1e-4f);
  EXPECT_NEAR(pt(9, 0, 0)[1], 0.0436f, 1e-4f);
  EXPECT_NEAR(pt(9, 1, 0)[1], 0.0436f, 1e-4f);
}

TEST_F(AircraftGeometry, ControlCutsAndHingeLines) {
  veh_struct& v = veh[P];
  wing(P, 9, 0.0f, 0.0f, 0.0f, 2.0f, 5.0f, 2);
  v.ail1_elR[9] = 0.0f;
  v.ail1_elT[9] = 2.0f;
  v.ail1_cratR = v.ail1_cratT = 0.3f;
  v.flap_elR[9] = 0.0f;
  v.flap_elT[9] = 2.0f;
  v.flap_cratR = v.flap_cratT = 0.25f;
  v.ail1[9][1] = 1;  // the aileron outboard
  v.ail1[9][0] = v.flap[9][0] = 1;  // an aileron and a flap inboard: the flap cuts
  const struct {
    int flap_type;
    bool below;
  } cases[] = {{0, false}, {5, false}, {1, true}, {3, true}};
  for (const auto& c : cases) {
    v.flap_type = c.flap_type;
    build();
    SCOPED_TRACE(c.flap_type);
    for (int st : {2, 3}) {
      EXPECT_NEAR(pt(9, st, 5)[2], 0.45f * 2.0f, 1e-5f);
      EXPECT_NEAR(pt(9, st, 8)[2], 0.45f * 2.0f, 1e-5f);
    }
    EXPECT_NEAR(pt(9, 0, 5)[2], 0.5f * 2.0f, 1e-5f);
    const float mid = 0.5f * (pt(9, 0, 5)[1] + pt(9, 0, 8)[1]);
    const float thick = pt(9, 0, 5)[1] - pt(9, 0, 8)[1];
    EXPECT_NEAR(geo[P].co_xyz[9][0][1], c.below ? mid - 2.0f * thick : mid, 1e-5f);
    // The aileron's hinge stays midway whatever the flap type.
    EXPECT_NEAR(geo[P].co_xyz[9][2][1], 0.0f, 1e-5f);
  }
}

TEST_F(AircraftGeometry, MissingPartsAreLeftAsTheyWere) {
  wing(P, 9, 0.0f, 0.0f, 0.0f, 2.0f, 5.0f, 1);
  for (int en : {11, 45}) {
    geo[P].a_xyz[en][0][0][0] = 123.0f;
    geo[P].n_xyz[en][0][0][0] = 123.0f;
    geo[P].st[en][0][0][0] = 123.0f;
  }
  build();
  for (int en : {11, 45}) {
    EXPECT_EQ(geo[P].a_xyz[en][0][0][0], 123.0f);
    EXPECT_EQ(geo[P].n_xyz[en][0][0][0], 123.0f);
    EXPECT_EQ(geo[P].st[en][0][0][0], 123.0f);
  }
}

TEST_F(AircraftGeometry, NormalsAreUnitAndOutward) {
  wing(P, 8, 0.0f, 0.0f, 0.0f, 2.0f, 5.0f, 3);  // left
  wing(P, 9, 0.0f, 0.0f, 0.0f, 2.0f, 5.0f, 3);  // right
  body(P, 45, 1.0f, 8.0f);
  body(P, 46, 1.0f, 8.0f, true);
  veh[P].Xarm[46] = 5.0f;
  build();
  const acf_geo_struct& g = geo[P];
  for (int en : {8, 9}) {
    for (int s = 0; s < 6; s++)
      for (int r = 0; r < 14; r++) {
        const float* n = g.n_xyz[en][s][r];
        ASSERT_NEAR(pythag(n[0], n[1], n[2]), 1.0f, 1e-4f) << en << " " << s << " " << r;
        if (r >= 2 && r <= 4) EXPECT_GT(n[1], 0.9f) << en << " upper " << s << " " << r;
        if (r >= 9 && r <= 11) EXPECT_LT(n[1], -0.9f) << en << " lower " << s << " " << r;
      }
  }
  for (int en : {45, 46}) {
    for (int s = 0; s < 12; s++)
      for (int r = 0; r < 18; r++) {
        const float* n = g.n_xyz[en][s][r];
        ASSERT_TRUE(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2])) << en << " " << s;
        ASSERT_NEAR(pythag(n[0], n[1], n[2]), 1.0f, 1e-4f) << en << " " << s << " " << r;
        if (s == 0 || s == 11) continue;  // the ends are closed by other rules
        const float x = veh[P].body_X[en][s][r], y = veh[P].body_Y[en][s][r];
        EXPECT_GT((n[0] * x + n[1] * y) / pythag(x, y), 0.9f) << en << " " << s << " " << r;
      }
  }
}

TEST_F(AircraftGeometry, AnAircraftOfBladesAndWeaponsHasTheSmallestSize) {
  veh_struct& v = veh[P];
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = 0;
  wing(P, 0, 0.0f, 0.0f, 0.0f, 0.2f, 30.0f, 4);
  v.wpn[0].type = 1;
  body(P, 0, 5.0f, 40.0f);  // weapon slot 0's body
  build();
  EXPECT_EQ(v.size_x, 0.01f);
  EXPECT_EQ(v.size_z, 0.01f);
}

// ---- paint mapping ---------------------------------------------------------------

class PaintMapping : public ::testing::Test {
 protected:
  void SetUp() override { acf_test::reset(P); }
};

TEST_F(PaintMapping, WingStationsRunFromRootRowToTipRow) {
  wing(P, 9, 1.0f, 0.0f, 0.0f, 2.0f, 6.0f, 3);
  wing(P, 20, 0.0f, 0.0f, 3.0f, 1.0f, 2.0f, 2);  // on the second sheet
  build();
  const acf_geo_struct& g = geo[P];
  EXPECT_NEAR(g.st[9][0][0][1], 0.0f, 1e-6f);
  EXPECT_NEAR(g.st[9][5][0][1], 393.0f / 1024.0f, 1e-6f);
  EXPECT_EQ(g.st[9][1][3][1], g.st[9][2][3][1]);
  EXPECT_EQ(g.st[9][3][3][1], g.st[9][4][3][1]);
  // Leading edge at the first column, trailing edge at the last.
  EXPECT_NEAR(g.st[9][0][0][0], 774.0f / 1024.0f, 1e-6f);
  EXPECT_NEAR(g.st[9][0][6][0], 1.0f, 1e-6f);
  EXPECT_NEAR(g.st[20][0][0][1], 129.0f / 256.0f, 1e-6f);
  EXPECT_NEAR(g.st[20][3][0][1], 1.0f, 1e-6f);
}

TEST_F(PaintMapping, SecondSidesOfFuselageAndNacelles) {
  veh_struct& v = veh[P];
  v.num_engines = 1;
  v.engn_type[0] = 0;
  const struct {
    int en;
    float rows;
  } cases[] = {{44, 252.0f}, {53, 126.0f}, {45, 0.0f}};
  for (const auto& c : cases) {
    if (c.en == 44) {
      v.part_eq[44] = 1;
      for (int s = 0; s < 20; s++)
        for (int k = 0; k < 18; k++) {
          const float ang = ((k <= 8) ? (float)k * 22.5f : 180.0f + (float)(k - 9) * 22.5f) * con.degtorad;
          v.body_X[44][s][k] = std::sin(ang);
          v.body_Y[44][s][k] = std::cos(ang);
          v.body_Z[44][s][k] = (float)s;
        }
    } else {
      body(P, c.en, 1.0f, 6.0f);
    }
  }
  build();
  for (const auto& c : cases)
    for (int s = 0; s < geo_sdim(P, c.en); s++)
      for (int r = 0; r < 9; r++) {
        EXPECT_NEAR(geo[P].st[c.en][s][r][1] - geo[P].st[c.en][s][17 - r][1], c.rows / 1024.0f, 1e-5f)
            << c.en << " " << s << " " << r;
        EXPECT_EQ(geo[P].st[c.en][s][r][0], geo[P].st[c.en][s][17 - r][0]);
      }
  // The top of the first side at the rectangle's top row, the bottom at its first.
  EXPECT_NEAR(geo[P].st[45][3][0][1], 520.0f / 1024.0f, 1e-5f);
  EXPECT_NEAR(geo[P].st[45][3][8][1], 395.0f / 1024.0f, 1e-5f);
}

TEST_F(PaintMapping, JetNacelleRunsByItsTopLine) {
  veh_struct& v = veh[P];
  v.num_engines = 2;
  v.engn_type[0] = 4;  // jet: nacelle 53
  v.engn_type[1] = 0;  // piston: nacelle 54
  for (int en : {53, 54}) {
    body(P, en, 1.0f, 11.0f);
    // The intake rises by a metre over the first station, then runs level.
    for (int s = 1; s < 12; s++)
      for (int k = 0; k < 18; k++) v.body_Y[en][s][k] += 1.0f;
  }
  build();
  const float tot = std::sqrt(2.0f) + 10.0f;
  for (int s = 0; s < 12; s++) {
    const float along_line = (s == 0) ? 0.0f : (std::sqrt(2.0f) + (float)(s - 1)) / tot;
    EXPECT_NEAR(geo[P].st[53][s][4][0], (774.0f + 250.0f * along_line) / 1024.0f, 1e-5f) << s;
    EXPECT_NEAR(geo[P].st[54][s][4][0], (774.0f + 250.0f * (float)s / 11.0f) / 1024.0f, 1e-5f) << s;
  }
}

TEST_F(PaintMapping, BodyWithoutSpreadMapsToTheMiddle) {
  veh[P].part_eq[45] = 1;  // every point at the origin
  veh[P].wpn[3].type = 1;  // a weapon of no size in slot 3
  build();
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) {
      EXPECT_NEAR(geo[P].st[45][s][r][0], (522.0f + 125.0f) / 1024.0f, 1e-6f);
      EXPECT_NEAR(geo[P].st[45][s][r][1], (395.0f + 62.5f) / 1024.0f, 1e-6f);
      EXPECT_TRUE(std::isfinite(geo[P].wpn_st[3][s][r][0]) && std::isfinite(geo[P].wpn_st[3][s][r][1]));
    }
}

// The shadow's smoothing: every inner pixel the truncated mean of its 3 x 3
// block, column by column and up each column, in place; at sizes from the
// smallest with an inner pixel to ones with a partial vector step.
TEST(ShadowSmoothing, InPlaceColumnByColumn) {
  for (const int dim : {3, 4, 9, 37, 70}) {
    SCOPED_TRACE(dim);
    std::vector<unsigned char> img((std::size_t)dim * dim * 4), want;
    unsigned seed = 7;
    for (auto& b : img) {
      seed = seed * 1103515245u + 12345u;
      b = (unsigned char)(seed >> 16);
    }
    // Full alpha in a corner: the largest sums.
    for (int j = 0; j < std::min(dim, 5); j++)
      for (int i = 0; i < std::min(dim, 5); i++) img[((std::size_t)j * dim + i) * 4 + 3] = 255;
    want = img;
    auto a = [&](int i, int j) -> unsigned char& { return want[((std::size_t)j * dim + i) * 4 + 3]; };
    for (int i = 1; i <= dim - 2; i++)
      for (int j = 1; j <= dim - 2; j++) {
        int sum = 0;
        for (int di = -1; di <= 1; di++)
          for (int dj = -1; dj <= 1; dj++) sum += a(i + di, j + dj);
        a(i, j) = (unsigned char)(sum / 9);
      }
    geo_smooth_alpha(img.data(), dim);
    EXPECT_EQ(img, want);
  }
}

}  // namespace
