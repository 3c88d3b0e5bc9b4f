// Smoothing and copying the body grids, under the real undo history with the
// fuselage window open (so each step snapshots the fuselage).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "frame/hl_app.h"
#include "apps/hullwright/hw_body.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_types.h"

namespace {

constexpr int FUSE = 44;
constexpr float PI2 = 6.2831853071795864f;

// Station s of body en as an ellipse of half-width a and half-height b about
// height yc, sampled at the section pass's angles, flat at z.
void ellipse(int en, int s, int rdim, float a, float b, float yc, float z) {
  for (int r = 0; r < rdim; r++) {
    const float ang = PI2 * static_cast<float>(r < rdim / 2 ? r : r - 1) / static_cast<float>(rdim - 2);
    veh[0].body_X[en][s][r] = a * std::sin(ang);
    veh[0].body_Y[en][s][r] = yc + b * std::cos(ang);
    veh[0].body_Z[en][s][r] = z;
  }
}

float width(int en, int s) { return veh[0].body_X[en][s][4]; }

class BodySmoothing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (UNDO_command_open()) UNDO_AbortCommand();
    UNDO_PurgeUndo();
    std::memset(static_cast<void*>(&veh[0]), 0, sizeof veh[0]);
    std::memset(static_cast<void*>(&set), 0, sizeof set);
    mnw.top_win = 611;
    for (int en = 0; en < 73; en++) veh[0].body_r[en] = 50;
  }
  // The fuselage as circles of radius 2 at Z = station number.
  static void round_fuselage() {
    for (int s = 0; s < 20; s++) ellipse(FUSE, s, 18, 2, 2, 0, static_cast<float>(s));
  }
  // A body with waves in every direction, still inside its radius.
  static void wavy(int en, int sdim, int rdim) {
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        veh[0].body_X[en][s][r] = (r < rdim / 2 ? 1 : -1) * (1.5f + 0.3f * std::sin(s * 1.7f + r));
        veh[0].body_Y[en][s][r] = 2.0f * std::cos(r * 0.4f) + 0.2f * s;
        veh[0].body_Z[en][s][r] = s * 1.5f + 0.1f * std::sin(r * 0.9f + s);
      }
  }
  static std::vector<float> nodes(int en) {
    std::vector<float> v;
    for (int s = 0; s < 20; s++)
      for (int r = 0; r < 18; r++)
        v.insert(v.end(), {veh[0].body_X[en][s][r], veh[0].body_Y[en][s][r], veh[0].body_Z[en][s][r]});
    return v;
  }
};

// Circles stay circles through every pass, so only the longitudinal pass
// changes the ratio of two stations' widths. Station 5 is wider than the
// rest; where its or its neighbour's Z is out of order it keeps its ratio to
// an untouched station, and an end station never takes the pass at all.
TEST_F(BodySmoothing, LongitudinalPassNeedsStrictlyOrderedNeighbours) {
  struct Case {
    const char* name;
    int wide, z_of_wide;  // the wider station and the Z it is given
    bool moves;
  };
  const Case cases[] = {{"ordered", 5, 5, true},   {"stacked on 4", 5, 4, false},
                        {"behind 6", 5, 7, false}, {"nose", 0, 0, false},
                        {"tail", 19, 19, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    round_fuselage();
    ellipse(FUSE, c.wide, 18, 3, 3, 0, static_cast<float>(c.z_of_wide));
    smoothit_main(FUSE, 1, 0);
    const float ratio = width(FUSE, c.wide) / width(FUSE, 10);
    if (c.moves)
      EXPECT_LT(ratio, 1.49f);
    else
      EXPECT_NEAR(ratio, 1.5f, 1e-5f);
  }
}

// The end stations are shaped by the section, station-plane and limit passes.
TEST_F(BodySmoothing, EndStationsTakeTheSectionPlaneAndLimitPasses) {
  round_fuselage();
  veh[0].body_X[FUSE][0][2] = 3;   // a bump in the nose section
  veh[0].body_Z[FUSE][19][4] = 20; // a warp in the tail station
  veh[0].body_r[FUSE] = 2.5f;
  veh[0].body_Y[FUSE][19][0] = 4;  // the tail's top pole beyond the radius
  smoothit_main(FUSE, 0, 0);
  EXPECT_LT(veh[0].body_X[FUSE][0][2], 3.0f);
  EXPECT_LT(veh[0].body_Z[FUSE][19][4], 20.0f);
  EXPECT_EQ(veh[0].body_Y[FUSE][19][0], 2.5f);
}

TEST_F(BodySmoothing, LockedNodesKeepAllThreeCoordinates) {
  struct Case {
    int en, is_wpn, sdim, rdim;
  };
  const Case cases[] = {{FUSE, 0, 20, 18}, {48, 0, 12, 18}, {63, 0, 8, 10}, {24, 1, 12, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.en);
    SetUp();
    wavy(c.en, c.sdim, c.rdim);
    veh[0].body_r[c.en] = 1.6f;  // the limit pass has work too
    const std::vector<std::pair<int, int>> locks = {{0, 0}, {c.sdim / 2, 3}, {c.sdim - 1, c.rdim - 1},
                                                    {c.sdim - 2, c.rdim / 2}};
    for (auto [s, r] : locks) HW_node_lock(c.en, s, r) = 1;
    const std::vector<float> before = nodes(c.en);
    smoothit_main(c.en, 1, c.is_wpn);
    const std::vector<float> after = nodes(c.en);
    for (auto [s, r] : locks)
      for (int k = 0; k < 3; k++) EXPECT_EQ(after[(s * 18 + r) * 3 + k], before[(s * 18 + r) * 3 + k]) << s << " " << r;
    EXPECT_NE(after, before);
  }
}

// Ellipses of each radius count, flat stations: a fixed point of the
// section-only smoothing; a nose point on the centre plane stays a point.
TEST_F(BodySmoothing, EllipsesAndCentrePointsStayPut) {
  struct Case {
    int en, sdim, rdim;
  };
  const Case cases[] = {{FUSE, 20, 18}, {50, 12, 18}, {61, 8, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.en);
    SetUp();
    for (int s = 1; s < c.sdim; s++) ellipse(c.en, s, c.rdim, 1.0f + 0.1f * s, 2.5f - 0.05f * s, 0.3f * s - 1, 2.0f * s);
    ellipse(c.en, 0, c.rdim, 0, 0, 0.7f, -1);  // all nodes at (0, 0.7, -1)
    const std::vector<float> before = nodes(c.en);
    smoothit_main(c.en, 0, 0);
    const std::vector<float> after = nodes(c.en);
    for (std::size_t i = 0; i < before.size(); i++) ASSERT_NEAR(after[i], before[i], 1e-5f) << i;
  }
}

TEST_F(BodySmoothing, FullSmoothingKeepsTheMeanRadius) {
  for (int en : {FUSE, 52}) {
    SCOPED_TRACE(en);
    const int sdim = en == FUSE ? 20 : 12;
    wavy(en, sdim, 18);
    const float before = smoothit_ret_ave_rad(en, sdim, 18);
    smoothit_main(en, 1, 0);
    EXPECT_NEAR(smoothit_ret_ave_rad(en, sdim, 18) / before, 1.0f, 1e-5f);
  }
  // A body with no size at all is held at the least mean radius.
  EXPECT_EQ(smoothit_ret_ave_rad(60, 12, 18), 0.01f);
}

// A coordinate that is not a number, as a damaged file may hold, leaves every
// node finite after either smoothing.
TEST_F(BodySmoothing, NodesThatAreNotNumbersBecomeFinite) {
  for (int full : {0, 1}) {
    SCOPED_TRACE(full);
    wavy(FUSE, 20, 18);
    veh[0].body_X[FUSE][5][3] = std::nanf("");
    veh[0].body_Y[FUSE][6][4] = INFINITY;
    veh[0].body_Z[FUSE][7][0] = -INFINITY;
    smoothit_main(FUSE, full, 0);
    for (float v : nodes(FUSE)) ASSERT_TRUE(std::isfinite(v));
  }
}

TEST_F(BodySmoothing, EachOperationIsOneNamedStep) {
  wavy(FUSE, 20, 18);
  HW_node_lock(FUSE, 3, 3) = 1;
  const std::vector<float> before = nodes(FUSE);
  copy_station(FUSE, 7, 7, 18);
  EXPECT_EQ(nodes(FUSE), before);
  copy_body(FUSE, FUSE);
  EXPECT_EQ(nodes(FUSE), before);
  smoothit_main(FUSE, 1, 0);
  EXPECT_EQ(UNDO_undo_names(), (std::vector<std::string>{"Copy station", "Copy body.", "Smooth body."}));
  EXPECT_FALSE(UNDO_command_open());
  UNDO_Undo();
  EXPECT_EQ(nodes(FUSE), before);
}

TEST_F(BodySmoothing, CopiedStationKeepsItsPlaceAndCopiedBodyItsOwnFlags) {
  wavy(FUSE, 20, 18);
  float mean_before = 0, mean_after = 0;
  for (int r = 0; r < 18; r++) mean_before += veh[0].body_Z[FUSE][12][r];
  copy_station(FUSE, 3, 12, 18);
  for (int r = 0; r < 18; r++) {
    mean_after += veh[0].body_Z[FUSE][12][r];
    EXPECT_EQ(veh[0].body_X[FUSE][12][r], veh[0].body_X[FUSE][3][r]);
    EXPECT_EQ(veh[0].body_Y[FUSE][12][r], veh[0].body_Y[FUSE][3][r]);
  }
  EXPECT_NEAR(mean_after, mean_before, 1e-4f);
  // Station offsets travel with the shape.
  EXPECT_NEAR(veh[0].body_Z[FUSE][12][5] - veh[0].body_Z[FUSE][12][0],
              veh[0].body_Z[FUSE][3][5] - veh[0].body_Z[FUSE][3][0], 1e-5f);

  wavy(46, 12, 18);
  veh[0].body_r[46] = 7;
  veh[0].part_eq[46] = 1;
  veh[0].Xarm[46] = 3;
  HW_node_lock(46, 2, 2) = 1;
  copy_body(46, 47);
  EXPECT_EQ(veh[0].body_r[47], 7);
  EXPECT_EQ(std::memcmp(veh[0].body_Z[47], veh[0].body_Z[46], sizeof veh[0].body_Z[46]), 0);
  EXPECT_EQ(veh[0].part_eq[47], 0);
  EXPECT_EQ(veh[0].Xarm[47], 0);
  EXPECT_EQ(HW_node_lock(47, 2, 2), 0);
}

// The menu's misc-body smoothing from the misc-body window acts on its tab's
// part alone.
TEST_F(BodySmoothing, MenuSmoothsTheOpenTabsBodyOnly) {
  mnw.top_win = 612;
  set.bodyW_tab = 3;
  for (int en = 45; en <= 52; en++) wavy(en, 12, 18);
  const veh_struct before = veh[0];
  APPLICATION_handlemenu(1502);
  for (int en = 45; en <= 52; en++) {
    const bool same = std::memcmp(veh[0].body_X[en], before.body_X[en], sizeof before.body_X[en]) == 0;
    EXPECT_EQ(same, en != 48) << en;
  }
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Smooth body."});
}

}  // namespace
