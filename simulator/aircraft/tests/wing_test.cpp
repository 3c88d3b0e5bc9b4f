// Wing build-up: spans, aspect and taper ratios after joining, biplanes,
// ducted propellers, the finite-wing factors and the Oswald table.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/tests/acf_fixture.h"

namespace {

using acf_test::add_surface;

// SI values and the CG frame, then the wings, on a design filled in metres.
void build_wings(int p) {
  acf_to_SI(p);
  acf_to_cg_frame(p);
  acf_build_wings(p);
}

class Wings : public ::testing::Test {
 protected:
  void SetUp() override { acf_test::reset(1); }
};

TEST_F(Wings, RectangularAndTaperedSpans) {
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 1.5f, 1.5f, 6.0f, 4);   // 12 m span of 1.5 m chord
  add_surface(1, 11, 1.0f, 3.0f, 0.0f, 2.0f, 1.0f, 5.0f, 1);  // tapered, root 1 m off the centre
  build_wings(1);
  const veh_struct& v = veh[1];
  EXPECT_NEAR(v.semilen_JND[9], 6.0f, 1e-4f);
  EXPECT_NEAR(v.AR[9], 12.0f * 12.0f / (12.0f * 1.5f), 1e-4f);  // b^2 / S
  EXPECT_NEAR(v.TR[9], 1.0f, 1e-6f);
  EXPECT_NEAR(v.element_len[9], 1.5f, 1e-5f);
  // The centreline rule measures the tapered part from x = 0.
  EXPECT_NEAR(v.semilen_JND[11], 6.0f, 1e-4f);
  EXPECT_NEAR(v.AR[11], 8.0f, 1e-4f);
  EXPECT_NEAR(v.TR[11], 0.5f, 1e-6f);
  // The delta-wing factor carries the leading-edge sweep: asin(0.25 / 6.0052).
  const float fAR = 1.0f - (8.0f - 0.5f) / 9.5f, fTR = 0.5f;
  EXPECT_NEAR(v.delta_fac[11] / (fAR * fTR) * 65.0f, 2.386f, 0.005f);
  EXPECT_NEAR(v.delta_fac[9], 0.0f, 1e-7f);  // no taper, no leading-edge sweep
}

TEST_F(Wings, FiniteWingFactors) {
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 1.5f, 1.5f, 6.0f, 2, 0.0f, 0.0f, 12.0f);
  build_wings(1);
  const veh_struct& v = veh[1];
  const float ls = 1.0f / (1.0f + (18.0f / con.pi) / (con.pi * v.e[9] * v.AR[9]));
  EXPECT_NEAR(v.e[9], ret_e(8.0f, 0.0f, 0.0f, 1.0f), 1e-6f);
  EXPECT_NEAR(v.cl_D_cl0[9] * v.al_D_al0[9], ls, 1e-6f);
  EXPECT_NEAR(v.al_D_al0[9], 2.0f * v.cl_D_cl0[9] - 1.0f, 1e-6f);
  EXPECT_NEAR(v.cm_D_cm0[9], 8.0f / 10.0f, 1e-5f);  // AR cos^2 / (AR + 2 cos) unswept
  EXPECT_NEAR(v.alpha_max[9], 12.0f / v.al_D_al0[9], 1e-4f);
  // The finite-wing slope at aspect ratio 8 and efficiency 0.9.
  EXPECT_NEAR(1.0f / (1.0f + (18.0f / con.pi) / (con.pi * 0.9f * 8.0f)), 0.79789f, 1e-5f);
}

// The span's loading falls short of the planform's where a fuselage
// crosses the root (2 (d/b)^2 of it; a root clear of the body, as a T-tail
// on its fin, keeps the planform's), and the drag that grows with the lift
// more so: 1/e gains 0.38 cd0 pi AR, cd0 the section's least drag. The
// lift slope follows the loading alone.
TEST_F(Wings, SpanEfficiencyFromTheFuselageAndTheSectionsDrag) {
  struct root_case {
    float root_y, cd0;
    float loading;  // share of the planform's efficiency
  };
  const float db = 1.5f / 12.0f, fuselage = 1.0f - 2.0f * db * db;
  const root_case cases[] = {
      {0.0f, 0.0f, fuselage}, {0.7f, 0.0f, fuselage}, {3.0f, 0.0f, 1.0f}, {0.0f, 0.02f, fuselage}, {3.0f, 0.006f, 1.0f}};
  for (const root_case& c : cases) {
    acf_test::reset(1);
    add_surface(1, 9, 0.0f, c.root_y, 0.0f, 1.5f, 1.5f, 6.0f, 2);
    acf_test::add_cylinder(1, 44, 0.0f, 0.0f, -2.0f, 0.75f, 8.0f);  // 1.5 m wide
    for (float& cd : veh[1].afl[9].cd[0][0]) cd = c.cd0;
    veh[1].afl[9].cd[0][0][400] = c.cd0 + 0.01f;  // not the least
    build_wings(1);
    const veh_struct& v = veh[1];
    const float loading = c.loading * ret_e(8.0f, 0.0f, 0.0f, 1.0f);
    const float e = 1.0f / (1.0f / loading + 0.38f * c.cd0 * con.pi * 8.0f);
    EXPECT_NEAR(v.e[9], e, 1e-5f) << "root at " << c.root_y << " m, cd0 " << c.cd0;
    const float ls = 1.0f / (1.0f + (18.0f / con.pi) / (con.pi * loading * 8.0f));
    EXPECT_NEAR(v.cl_D_cl0[9] * v.al_D_al0[9], ls, 1e-5f) << "root at " << c.root_y << " m, cd0 " << c.cd0;
  }
}

TEST_F(Wings, JoiningWithinATenthOfTheChord) {
  struct join_case {
    float gap_in_chords;
    bool joins;
  };
  const join_case cases[] = {{0.05f, true}, {0.0999f, true}, {0.1001f, false}, {0.5f, false}};
  for (const join_case& c : cases) {
    acf_test::reset(1);
    add_surface(1, 9, 0.0f, 0.0f, 0.0f, 2.0f, 1.5f, 3.0f, 2);
    add_surface(1, 11, 3.0f, 0.0f, 0.0f, 1.5f, 1.0f, 2.0f, 2);
    acf_to_SI(1);
    acf_to_cg_frame(1);
    veh[1].Yarm[11] = c.gap_in_chords * veh[1].Ctip[9];  // above the inner tip
    acf_build_wings(1);
    const veh_struct& v = veh[1];
    if (c.joins) {
      // Each runs from the inner root to the outer tip, with their chords.
      EXPECT_NEAR(v.semilen_JND[9], std::hypot(5.0f, v.Yarm[11]), 1e-3f) << c.gap_in_chords;
      EXPECT_NEAR(v.semilen_JND[11], v.semilen_JND[9], 1e-5f);
      EXPECT_NEAR(v.TR[9], 0.5f, 1e-4f);
      EXPECT_NEAR(v.TR[11], 0.5f, 1e-4f);
    } else {
      EXPECT_NEAR(v.semilen_JND[9], 3.0f, 1e-3f) << c.gap_in_chords;
      EXPECT_NEAR(v.TR[9], 0.75f, 1e-4f);
      EXPECT_NEAR(v.semilen_JND[11], 2.0f + 3.0f, 1e-3f);  // the centreline rule alone
      EXPECT_NEAR(v.TR[11], 1.0f / 1.5f, 1e-4f);
    }
  }
}

TEST_F(Wings, AChainOfThreeJoinsIntoOneSpan) {
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 3.0f, 2);
  add_surface(1, 11, 3.0f, 0.01f, 0.0f, 1.0f, 1.0f, 2.0f, 2);
  add_surface(1, 13, 5.0f, 0.02f, 0.0f, 1.0f, 1.0f, 1.0f, 1);
  acf_test::printout out;
  build_wings(0 + 1);
  for (int part : {9, 11, 13}) EXPECT_NEAR(veh[1].semilen_JND[part], 6.0f, 1e-3f) << part;
  EXPECT_NEAR(veh[1].AR[13], 12.0f, 1e-2f);
  EXPECT_EQ(out.take(), "");  // slots other than the user's print nothing
}

TEST_F(Wings, StubbyPartsKeepAnAspectRatioOfAHalf) {
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 5.0f, 5.0f, 1.0f, 1);  // 2 * 1 / 5 = 0.4
  build_wings(1);
  EXPECT_FLOAT_EQ(veh[1].AR[9], 0.5f);
}

TEST_F(Wings, PartsWithoutElementsAreSkipped) {
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 3.0f, 0);
  veh[1].AR[9] = 7.0f;
  build_wings(1);
  EXPECT_EQ(veh[1].AR[9], 7.0f);
  EXPECT_EQ(veh[1].element_len[9], 0.0f);
}

TEST_F(Wings, BiplaneInterferenceFollowsClassicalTheory) {
  // Equal spans: e = 1 / (1 + sigma); classical sigma by gap over span.
  struct bi_case {
    float g, sigma;
  };
  const bi_case cases[] = {{0.05f, 0.80f}, {0.1f, 0.66f}, {0.2f, 0.49f}, {0.3f, 0.38f}};
  for (const bi_case& c : cases) {
    acf_test::reset(1);
    add_surface(1, 9, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 5.0f, 2);
    add_surface(1, 11, 0.0f, c.g * 10.0f, 0.0f, 2.0f, 2.0f, 5.0f, 2);
    build_wings(1);
    for (int part : {9, 11}) EXPECT_NEAR(1.0f / veh[1].e[part] - 1.0f, c.sigma, 0.01f) << c.g;
  }
  // Spans 1 : 2 at g = 0.1 fall below the floor.
  acf_test::reset(1);
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 2.5f, 2.5f, 4.0f, 2);
  add_surface(1, 11, 0.0f, 1.2f, 0.0f, 2.5f, 2.5f, 8.0f, 2);
  build_wings(1);
  EXPECT_FLOAT_EQ(veh[1].e[9], 0.5f);
  EXPECT_FLOAT_EQ(veh[1].e[11], 0.5f);
  // A fin beside them is no biplane partner.
  acf_test::reset(1);
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 5.0f, 2);
  add_surface(1, 18, 0.0f, 1.0f, 0.0f, 2.0f, 2.0f, 5.0f, 2, 0.0f, 90.0f);
  build_wings(1);
  EXPECT_NEAR(veh[1].e[9], ret_e(veh[1].AR[9], 0.0f, 0.0f, 1.0f), 1e-6f);
}

TEST_F(Wings, DuctedPropellersHaveFullEfficiency) {
  acf_test::add_piston_engine(1, 0.0f, 0.0f, 0.0f, 100.0f, 4, 0.25f);
  veh[1].is_ducted[0] = 1;
  build_wings(1);
  const float ar = 2.0f * 1.0f / ((0.15f + 0.10f) * 0.5f);
  EXPECT_FLOAT_EQ(veh[1].e[0], 1.0f);
  EXPECT_NEAR(veh[1].AR[0], 10.0f * ar, 1e-2f);
}

TEST(OswaldTable, GivenRowsAndEnds) {
  const float taper[8] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 1.0f};
  struct row {
    float ar, wash, sweep, e[8];
  };
  const row rows[] = {
      {1, 0, 0, {0.972f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f}},
      {5, 0, 0, {0.911f, 0.968f, 0.984f, 0.991f, 0.994f, 0.994f, 0.993f, 0.986f}},
      {10, 0, 0, {0.864f, 0.947f, 0.978f, 0.991f, 0.996f, 0.995f, 0.986f, 0.964f}},
      {25, 0, 0, {0.805f, 0.908f, 0.958f, 0.978f, 0.982f, 0.975f, 0.947f, 0.893f}},
      {60, 0, 0, {0.766f, 0.878f, 0.935f, 0.954f, 0.951f, 0.934f, 0.882f, 0.801f}},
      {10, 5, 0, {0.771f, 0.850f, 0.896f, 0.927f, 0.949f, 0.965f, 0.986f, 0.999f}},
      {10, 0, 40, {0.913f, 0.985f, 0.995f, 0.987f, 0.971f, 0.954f, 0.916f, 0.863f}},
      {10, 0, -40, {0.734f, 0.825f, 0.879f, 0.914f, 0.938f, 0.953f, 0.970f, 0.975f}},
  };
  for (const row& r : rows)
    for (int t = 0; t < 8; t++)
      EXPECT_FLOAT_EQ(ret_e(r.ar, r.wash, r.sweep, taper[t]), r.e[t]) << r.ar << " " << r.wash << " " << r.sweep;

  // Beyond the axis ends the end values hold; between columns, the mean.
  EXPECT_FLOAT_EQ(ret_e(0.5f, 0, 0, 0.4f), ret_e(1, 0, 0, 0.4f));
  EXPECT_FLOAT_EQ(ret_e(100, 0, 0, 0.4f), ret_e(60, 0, 0, 0.4f));
  EXPECT_FLOAT_EQ(ret_e(10, -10, -90, 2.0f), ret_e(10, 0, -40, 1.0f));
  EXPECT_NEAR(ret_e(10, 0, 0, 0.35f), 0.5f * (0.991f + 0.996f), 1e-6f);
  EXPECT_NEAR(ret_e(7.5f, 0, 0, 0.0f), 0.5f * (0.911f + 0.864f), 1e-6f);

  // Every grid value within 0.505 to 1.000, the extremes each in one place.
  const float ars[5] = {1, 5, 10, 25, 60}, washes[3] = {0, 2, 5}, sweeps[6] = {-40, -25, 0, 25, 40, 70};
  int lows = 0, highs = 0;
  for (float a : ars)
    for (float w : washes)
      for (float s : sweeps)
        for (float t : taper) {
          const float e = ret_e(a, w, s, t);
          EXPECT_GE(e, 0.505f);
          EXPECT_LE(e, 1.0f);
          lows += (e == 0.505f);
          highs += (e == 1.0f);
        }
  EXPECT_EQ(lows, 1);
  EXPECT_EQ(highs, 1);
  EXPECT_FLOAT_EQ(ret_e(60, 5, -40, 0), 0.505f);
  EXPECT_FLOAT_EQ(ret_e(10, 5, 25, 0.7f), 1.0f);
}

}  // namespace
