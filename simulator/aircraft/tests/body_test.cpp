// Body areas, centroid and second moments against the geometry of a
// cylinder laid out as the body editor lays one out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/tests/acf_fixture.h"

namespace {

struct measured {
  float frn = 0, sid = 0, top = 0, x = 0, y = 0, z = 0, wet = 0, jx = 0, jy = 0, jz = 0;
};

measured measure(int p, int part, float x, float y, float z) {
  measured m;
  get_MI_S_body(p, part, 0, x, y, z, &m.frn, &m.sid, &m.top, &m.x, &m.y, &m.z, &m.wet, &m.jx, &m.jy, &m.jz);
  return m;
}

class Bodies : public ::testing::Test {
 protected:
  void SetUp() override {
    acf_test::reset(1);
    acf_test::add_cylinder(1, 47, 0.0f, 0.0f, 0.0f, R, L);
    acf_to_SI(1);  // rings in metres
  }
  static constexpr float R = 0.8f, L = 6.0f;
};

TEST_F(Bodies, CylinderAreasAndCentroid) {
  const float pi = 3.14159265f;
  const measured m = measure(1, 47, 1.5f, 0.4f, -2.0f);
  EXPECT_NEAR(m.frn, 8.0f * std::sin(pi / 8.0f) * R * R, 1e-4f);  // the inscribed 16-gon
  EXPECT_NEAR(m.frn / (pi * R * R), 0.97450f, 1e-4f);
  EXPECT_NEAR(m.sid, 2.0f * R * L, 1e-3f);
  EXPECT_NEAR(m.top, 2.0f * R * L, 1e-3f);
  EXPECT_NEAR(m.wet, 16.0f * 2.0f * R * std::sin(pi / 16.0f) * L, 2e-3f);  // 16-gon perimeter x L
  EXPECT_NEAR(m.wet / (2.0f * pi * R * L), 0.99359f, 1e-4f);
  EXPECT_FLOAT_EQ(m.x, 1.5f);               // off the centreline, exactly its reference
  EXPECT_NEAR(m.y, 0.4f, 1e-4f);            // on the axis
  EXPECT_NEAR(m.z, -2.0f + L / 2, 1e-4f);   // mid-length
  // Roll: the mirrored half is counted at the modelled half's centroid, so
  // both halves sit at x = 1.5 + R sin(angle), a mean of 1.5 + 2R/pi.
  EXPECT_NEAR(m.jz / m.wet, 1.5f * 1.5f + 3.0f * (2.0f * R / pi) + 0.5f * R * R + 0.4f * 0.4f + 0.5f * R * R, 0.06f);
}

TEST_F(Bodies, OutputsAddToWhatIsPassedIn) {
  measured m;
  m.frn = 10.0f;  // larger than any ring: kept
  m.sid = 1.0f;
  m.top = 2.0f;
  m.wet = 3.0f;
  m.jx = 4.0f;
  get_MI_S_body(1, 47, 0, 0, 0, 0, &m.frn, &m.sid, &m.top, &m.x, &m.y, &m.z, &m.wet, &m.jx, &m.jy, &m.jz);
  EXPECT_FLOAT_EQ(m.frn, 10.0f);
  EXPECT_NEAR(m.sid, 1.0f + 2.0f * R * L, 1e-3f);
  EXPECT_NEAR(m.top, 2.0f + 2.0f * R * L, 1e-3f);
  EXPECT_GT(m.wet, 3.0f + 29.0f);
  EXPECT_GT(m.jx, 4.0f);
}

TEST_F(Bodies, RingsDescribedBottomUpHaveNoFrontalOrSideArea) {
  veh_struct& v = veh[1];
  for (int s = 0; s < 12; s++) {
    std::reverse(&v.body_X[47][s][0], &v.body_X[47][s][9]);
    std::reverse(&v.body_Y[47][s][0], &v.body_Y[47][s][9]);
  }
  const measured m = measure(1, 47, 0, 0, 0);
  EXPECT_EQ(m.frn, 0.0f);
  EXPECT_EQ(m.sid, 0.0f);
  EXPECT_NEAR(m.top, 2.0f * R * L, 1e-3f);
}

TEST_F(Bodies, ABodyWithoutWettedAreaCentresOnItsReference) {
  veh_struct& v = veh[1];
  for (int s = 0; s < 12; s++)
    for (int k = 0; k < 18; k++) v.body_X[47][s][k] = v.body_Y[47][s][k] = v.body_Z[47][s][k] = 0.0f;
  const measured m = measure(1, 47, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(m.wet, 0.0f);
  EXPECT_FLOAT_EQ(m.y, 2.0f);
  EXPECT_FLOAT_EQ(m.z, 3.0f);
}

TEST_F(Bodies, WeaponsUseTwelveRingsOfEighteenAndPrintNothing) {
  // A weapon's rings sit in the body arrays at its weapon index.
  acf_test::reset(0);
  acf_test::add_cylinder(0, 3, 0.0f, 0.0f, 0.0f, 0.1f, 2.0f);
  acf_to_SI(0);
  acf_test::printout out;
  measured m;
  get_MI_S_body(0, 3, 1, 0, 0, 0, &m.frn, &m.sid, &m.top, &m.x, &m.y, &m.z, &m.wet, &m.jx, &m.jy, &m.jz);
  EXPECT_NEAR(m.frn, 8.0f * std::sin(3.14159265f / 8.0f) * 0.01f, 1e-5f);
  EXPECT_NEAR(m.sid, 0.4f, 1e-4f);
  EXPECT_EQ(out.take(), "");
}

}  // namespace
