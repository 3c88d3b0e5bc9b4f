// Propeller discs and blades, engine and shell masses, radii of gyration
// and the initial load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/tests/acf_fixture.h"

namespace {

// Checks the propeller, mass and initial-load stages against figures worked out by hand from
// simple shapes. Each test fills a reset aircraft, converts it with acf_to_SI, runs the stages it
// needs in build-up order and reads the results from veh or flt. The disc, blade and mass tests
// also go through the CG frame and the wings first, while the load test needs only the conversion.
// Tests that look at printed text use aircraft 0, the others aircraft 1.
constexpr float PI = 3.14159265f;

// Stops short of the mass stage, so the tests see the propeller results and their printout alone.
void through_props(int p) {
  acf_to_SI(p);
  acf_to_cg_frame(p);
  acf_build_wings(p);
  acf_build_props(p);
}

// Matches anywhere in the text, so the pattern may be part of a line or run over several lines.
bool has_line(const std::string& text, const std::string& line) {
  return text.find(line) != std::string::npos;
}

TEST(Props, DiscRingsAndArms) {
  acf_test::reset(0);
  acf_test::add_piston_engine(0, 0.0f, 0.0f, 0.0f, 180.0f, 4, 0.25f);
  acf_test::printout out;
  through_props(0);
  const veh_struct& v = veh[0];
  const float r[5] = {0, 0.25f, 0.5f, 0.75f, 1.0f};
  for (int el = 0; el < 4; el++) EXPECT_NEAR(v.ringarea[0][el], PI * (r[el + 1] * r[el + 1] - r[el] * r[el]), 2e-5f);
  EXPECT_NEAR(v.discarea[0], PI, 2e-5f);
  const std::string text = out.take();
  // Arms are the middles of the 0.25 m elements, 0.125 and 0.875 m. Both are exact ties at two
  // decimals, which printf rounds to the even digit: 0.12 and 0.88.
  EXPECT_TRUE(has_line(text, "   element number  1 (lat arm=   0.12 mtrs):   ring area=   0.196 square meters.\n"));
  EXPECT_TRUE(has_line(text, "   element number  4 (lat arm=   0.88 mtrs):   ring area=   1.374 square meters.\n"));
  EXPECT_TRUE(has_line(text, "                                         TOTAL DISC AREA=   3.142 square meters.\n\n"));
}

TEST(Props, ASweptElementAddsNoRadius) {
  acf_test::reset(1);
  acf_test::add_piston_engine(1, 0.0f, 0.0f, 0.0f, 180.0f, 4, 0.25f);
  // At 90 degrees the element's span has no radial part, so the blade ends at 0.75 m instead of 1
  // m.
  veh[1].bladesweep[0][1] = 90.0f;
  through_props(1);
  EXPECT_NEAR(veh[1].ringarea[0][1], 0.0f, 1e-5f);
  EXPECT_NEAR(veh[1].ringarea[0][2], PI * (0.25f - 0.0625f), 1e-4f);  // moved in by one element
  // The shortened blade's radius squared: 0.75 * 0.75 = 0.5625.
  EXPECT_NEAR(veh[1].discarea[0], PI * 0.5625f, 1e-4f);
}

TEST(Props, BladeMassInertiaAndTipWeights) {
  struct kind_case {
    int prop_type;
    float mi_factor;  // of the blades' own inertia
    bool tip_line;
  };
  // Type 6 doubles the blades' inertia. Types 7 and 3 both print the tip-weight line, but only
  // type 3 is given a weight here, so type 7 shows that the line also appears for 0 kg.
  const kind_case cases[] = {{0, 1, false}, {6, 2, false}, {7, 1, true}, {3, 1, true}};
  for (const kind_case& c : cases) {
    acf_test::reset(0);
    acf_test::add_piston_engine(0, 0.0f, 0.0f, 0.0f, 180.0f, 4, 0.25f);
    veh[0].prop_type[0] = c.prop_type;
    // Given in pounds because acf_to_SI turns it into kilograms.
    veh[0].tip_weight = (c.prop_type == 3) ? 2.0f / 0.4535925f : 0.0f;  // 2 kg a tip
    acf_test::printout out;
    through_props(0);
    const veh_struct& v = veh[0];
    // 1 m x 0.125 m mean chord x 0.013 m mean thickness x 0.6 x 2 blades x 2700.
    const float mass = 1.0f * 0.125f * (0.12f * 0.15f + 0.08f * 0.10f) * 0.5f * 0.6f * 2.0f * 2700.0f;
    EXPECT_NEAR(v.prop_mass[0], mass, 1e-3f) << c.prop_type;
    // The blades' 5.265 kg act at 0.707 of the 1 m radius, which gives about 2.63 kg*m*m.
    const float blades = mass * 0.707f * 0.707f;
    // Two blades with 2 kg each at 0.85 of the radius: 4 * 0.7225 = 2.89 kg*m*m, added after the
    // type's factor.
    const float tips = (c.prop_type == 3) ? 2.0f * 2.0f * 0.85f * 0.85f : 0.0f;
    EXPECT_NEAR(v.mi_prop_rpm[0], blades * c.mi_factor + tips, 1e-3f) << c.prop_type;
    const std::string text = out.take();
    char line4[200];
    std::snprintf(line4, sizeof line4, "weighs %10.2f kg, and the MI is %10.2f kg*m*m.\n", mass, blades);
    EXPECT_TRUE(has_line(text, line4)) << c.prop_type;  // before any doubling or tip weights
    EXPECT_EQ(has_line(text, "tip weights is "), c.tip_line) << c.prop_type;
    if (c.prop_type == 7) {
      EXPECT_TRUE(has_line(text, "The mass of Propeller 1            tip weights is       0.00 kg total"));
    }
  }
}

// Masses: the engines' kinds, their clamp and the shell about the CG.
class Masses : public ::testing::Test {
 protected:
  void SetUp() override { acf_test::reset(1); }
  // The design must be filled in before this call. The stages run in the same order as in
  // through_props, with the masses last.
  int build() {
    acf_to_SI(1);
    acf_to_cg_frame(1);
    acf_build_wings(1);
    acf_build_props(1);
    return acf_build_masses(1);
  }
};

TEST_F(Masses, EngineMassesByKind) {
  const float lb = 0.4535925f;
  struct engine_case {
    int type;
    float MP;
    float expected;  // kg, for 100 hp or 1000 lbf
  };
  // Type 1 at 20 inches is scaled by (29.92 / 20)^1.5 = 1.83, from 175 to about 320 lb. Type 3 has
  // the same rating and stays at 175 lb, so the manifold factor does not reach it.
  const engine_case cases[] = {
      {0, 29.92f, 175.0f * lb},
      {1, 20.0f, 175.0f * lb * std::pow(29.92f / 20.0f, 1.5f)},
      {0, 0.0f, 175.0f * lb},  // no manifold rating: factor 1
      {3, 20.0f, 175.0f * lb},
      {2, 20.0f, 50.0f * lb},
      {8, 20.0f, 50.0f * lb},
      {4, 20.0f, 180.0f * lb},
      {5, 20.0f, 180.0f * lb},
      {6, 20.0f, 10.0f * lb},
      {7, 20.0f, 10.0f * lb},
      {9, 20.0f, 0.0f},
  };
  for (const engine_case& c : cases) {
    acf_test::reset(1);
    acf_test::add_piston_engine(1, 0.0f, 0.0f, 0.0f, 100.0f, 2, 0.5f);
    acf_test::add_piston_engine(1, 2.0f, 0.0f, 0.0f, 100.0f, 2, 0.5f);
    veh[1].engn_type[0] = veh[1].engn_type[1] = c.type;
    veh[1].MP_max = c.MP;
    veh[1].thrust_max = 1000.0f;
    build();
    // The small absolute part leaves a tolerance for type 9, whose expected mass is 0.
    EXPECT_NEAR(veh[1].engn_mass[0], c.expected, 1e-3f * c.expected + 1e-4f) << c.type;
    EXPECT_EQ(veh[1].engn_mass[0], veh[1].engn_mass[1]);  // the ratings are aircraft-wide
  }
}

TEST_F(Masses, HeavyEnginesAreClampedInTheSplitNotInTheirInertia) {
  acf_test::add_piston_engine(1, 0.0f, 0.0f, 0.0f, 1000.0f, 2, 0.5f);  // 794 kg against 726 kg empty
  acf_test::add_surface(1, 9, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 4.0f, 1);
  // Forward is negative z, so this puts the engine 2 m ahead of the CG.
  veh[1].Zarm[0] = acf_test::ft(-2.0f);
  veh[1].RSC_redline_ENGN = 0.5f / 0.10471976f;  // 0.5 rad/s: divided by 1
  build();
  const veh_struct& v = veh[1];
  const float m_empty = 1600.0f * 0.4535925f;
  const float engine = v.engn_mass[0];
  EXPECT_GT(engine, 0.5f * m_empty);
  // With the divisor held at 1, the inertia is 0.4 of the maximum torque itself.
  EXPECT_NEAR(v.mi_engn_rpm[0], 0.4f * v.trq_max_eng, 1e-3f * v.trq_max_eng);
  // Shell mass is what the clamp leaves, spread over the one wing element
  // at three quarters of its length: (0.75 * 4)^2 in roll and yaw.
  const float shell = m_empty - 0.5f * m_empty;
  // Half the empty mass is left for the shell, so this is 0.5 * 9 = 4.5 square meters.
  EXPECT_NEAR(v.Jzz_unitmass, shell * 9.0f / m_empty, 1e-3f);
  // 1750 lb over 1600 lb times 2 m squared gives 4.375; the clamped half would give only 2.
  EXPECT_NEAR(v.Jxx_unitmass, engine * 4.0f / m_empty, 1e-2f);  // the engine's full mass, 2 m ahead
}

TEST_F(Masses, ManualRadiiOfGyration) {
  // SetUp resets aircraft 1 only, and this test needs the printout of aircraft 0.
  acf_test::reset(0);
  acf_test::add_surface(0, 9, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 4.0f, 1);
  veh[0].manual_rad_gyr = 1;
  // With manual radii these fields start as radii in feet and end as squares in meters: 10 ft
  // becomes 3.048 * 3.048. The x value is printed as pitch, y as yaw and z as roll, hence 2.44,
  // 3.66 and 3.05 m.
  veh[0].Jxx_unitmass = 8.0f;
  veh[0].Jyy_unitmass = 12.0f;
  veh[0].Jzz_unitmass = 10.0f;
  acf_test::printout out;
  acf_to_SI(0);
  acf_to_cg_frame(0);
  acf_build_wings(0);
  acf_build_masses(0);
  EXPECT_NEAR(veh[0].Jzz_unitmass, 3.048f * 3.048f, 1e-4f);
  const std::string text = out.take();
  EXPECT_TRUE(has_line(text,
                       "As specified in the manual radius of gyration in the Weight and Balance screen in "
                       "Hullwright:\n   The radius of gyration in roll is     3.05 m.\n"
                       "   The radius of gyration in pitch is    2.44 m.\n"
                       "   The radius of gyration in yaw is      3.66 m.\n\n"));
  EXPECT_FALSE(has_line(text, "Engines have mass"));
}

TEST(InitialLoad, FuelJettisonAndFixedLoad) {
  struct load_case {
    int tanks;
    float rat[3];
    int slung;
    float displaced;  // lb
    float fuel[3];    // shares of the full fuel
    float fixed;      // kg
  };
  const float lb = 0.4535925f;
  // Empty 1600, maximum 2400, fuel 400, jettisonable 100 (lb).
  const load_case cases[] = {
      {2, {0.1f, 0.9f, 0}, 0, 0, {0.1f, 0.25f, 0}, 0.5f * 300 * lb},
      {3, {0.5f, 0.3f, -0.2f}, 1, 0, {1.0f / 6, 1.0f / 6, 0}, 0.5f * 300 * lb},
      {1, {1, 0, 0}, 0, 3000, {0.5f, 0, 0}, 900 * lb},  // a float plane: displaced minus the rest
      {1, {1, 0, 0}, 0, 2100, {0.5f, 0, 0}, 0},         // nothing left: 0
  };
  for (const load_case& c : cases) {
    acf_test::reset(1);
    veh_struct& v = veh[1];
    v.num_tanks = c.tanks;
    for (int i = 0; i < 3; i++) v.tank_rat[i] = c.rat[i];
    v.m_fuel_tot = 400;
    v.m_jettison = 100;
    v.jett_is_slung = c.slung;
    v.m_displaced = c.displaced;
    acf_to_SI(1);
    acf_initial_load(1);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(flt[1].m_fuel[i], c.fuel[i] * 400 * lb, 1e-3f) << c.tanks;
    // Half of the 100 lb is on board at the start, but none of it when the load is slung.
    EXPECT_NEAR(flt[1].m_jettison, c.slung ? 0.0f : 50 * lb, 1e-4f);
    EXPECT_NEAR(flt[1].m_fixed, c.fixed, 1e-2f) << c.tanks;
    for (int slot = 0; slot < 24; slot++) EXPECT_EQ(v.wpn[slot].type, 0);
  }
}

}  // namespace
