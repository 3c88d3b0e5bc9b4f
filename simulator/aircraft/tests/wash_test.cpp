// Slats and the stall estimate, downwash flags and strength, the foil
// centroid and mean chord.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/tests/acf_fixture.h"

namespace {

using acf_test::add_surface;

// Checks what acf_build_wash derives from finished wings: slat effect, stall speed estimate,
// downwash flags and strength, and mean chords. Each test lays out a few surfaces on a reset
// aircraft, has through_wings run the conversion, CG frame and wing stages in that order, and then
// calls acf_build_wash, which uses their results. Printed text and downwash strength are checked
// on aircraft 0, the flags and plain figures on aircraft 1.
void through_wings(int p) {
  acf_to_SI(p);
  acf_to_cg_frame(p);
  acf_build_wings(p);
}

TEST(Slats, EffectAndPrintout) {
  acf_test::reset(0);
  add_surface(0, 9, 0.0f, 0.0f, 0.0f, 1.5f, 1.5f, 6.0f, 3);
  add_surface(0, 11, 0.0f, 2.0f, 0.0f, 1.5f, 1.5f, 6.0f, 3);
  veh[0].slat[9][2] = 1;
  acf_test::printout out;
  through_wings(0);
  // Set after the wing stage, which provides alpha_max. An increment equal to it gives an effect
  // of 2, printed as 200.00%.
  veh[0].slat_inc = veh[0].alpha_max[9];
  // Drops the text of the earlier stages, so the searches below see only what the wash stage
  // prints.
  out.take();
  acf_build_wash(0);
  EXPECT_FLOAT_EQ(veh[0].slat_effect[9], 2.0f);
  // No slat is set on this surface, so its effect stays at 1 and no paragraph is printed for it.
  EXPECT_FLOAT_EQ(veh[0].slat_effect[11], 1.0f);
  const std::string text = out.take();
  EXPECT_NE(text.find("For Right Wing 1:\nFull slat deployment will cause coefficient data to spread out "
                      "alpha-wise to 200.00% of original.\nFull slat deployment will also change the lift "
                      "coefficient by the same amount (keeping the lift SLOPE the same).\n\n"),
            std::string::npos);
  EXPECT_EQ(text.find("For Right Wing 2:"), std::string::npos);
}

TEST(StallEstimate, FromWingAreaAndItsOverrides) {
  struct vs_case {
    float m_max_lb, displaced_lb;
    int collective, vect;
    float expected_kt;  // < 0: from the wing area
  };
  // A thousandfold mass raises the speed by about 31.6, which runs into the 250 kt limit. A
  // displaced mass sets 40 kt and a collective 50 kt; with both, the collective wins. A collective
  // together with vect_EQ falls back to the wing area.
  const vs_case cases[] = {
      {2400, 0, 0, 0, -1},   {2400000, 0, 0, 0, 250}, {2400, 1500, 0, 0, 40},
      {2400, 0, 1, 0, 50},   {2400, 0, 1, 1, -1},     {2400, 1500, 1, 0, 50},
  };
  for (const vs_case& c : cases) {
    acf_test::reset(1);
    add_surface(1, 9, 0.0f, 0.0f, 0.0f, 1.5f, 1.0f, 5.0f, 2);
    veh[1].m_max = c.m_max_lb;
    veh[1].m_displaced = c.displaced_lb;
    veh[1].has_collective = c.collective;
    veh[1].vect_EQ = c.vect;
    through_wings(1);
    acf_build_wash(1);
    // A mean chord of 1.25 m over 5 m is 6.25 square meters; both sides make 12.5, and 0.1 is
    // added.
    const float area = 0.1f + 2.5f * 5.0f;
    const float from_area = std::sqrt(2.0f * c.m_max_lb * 0.4535925f * con.g / (1.225f * area));
    const float want = (c.expected_kt < 0) ? from_area : c.expected_kt * con.ktstomsc;
    EXPECT_NEAR(veh[1].est_Vs_msc, want, 1e-3f * want) << c.m_max_lb << " " << c.collective;
  }
}

TEST(Downwash, TailElementsWithinTheWingSpanAreMarked) {
  acf_test::reset(1);
  add_surface(1, 9, 0.0f, 0.0f, 0.0f, 2.0f, 1.0f, 5.0f, 2);
  add_surface(1, 17, 0.0f, 0.5f, 5.0f, 1.0f, 1.0f, 7.0f, 7);   // reaches 2 m past the wing tip
  add_surface(1, 16, 0.0f, 0.5f, 5.0f, 1.0f, 1.0f, 7.0f, 7);   // the other side: not the right wing's
  add_surface(1, 18, 0.0f, 0.5f, 6.0f, 1.0f, 1.0f, 2.0f, 2, 0.0f, 90.0f);
  through_wings(1);
  acf_build_wash(1);
  const veh_struct& v = veh[1];
  // The indices are receiving surface, washing surface, receiver's element. The tail's elements
  // are 1 m long, so the first five lie within the wing's 5 m and the last two beyond it.
  for (int el = 0; el < 7; el++) EXPECT_EQ(v.in_downwash[17][9][el], el < 5 ? 1 : 0) << el;
  for (int el = 0; el < 7; el++) EXPECT_EQ(v.in_downwash[16][9][el], 0);
  for (int el = 0; el < 7; el++) EXPECT_EQ(v.in_downwash[9][17][el], 0);  // the tail is behind
  for (int el = 0; el < 2; el++) EXPECT_EQ(v.in_downwash[18][9][el], 0);  // fins take no part
  EXPECT_EQ(v.spec_wash[9], 0.0f);  // strength for the user's aircraft only
}

TEST(Downwash, StrengthFromAspectTaperAndSeparation) {
  // Washer: aspect ratio 6, taper 0.5, 4.5 m joined span; the stabiliser
  // 0.6 semi-spans behind, level with it.
  for (const float stab_chord : {0.5f, 1.0f}) {
    acf_test::reset(0);
    add_surface(0, 9, 0.0f, 0.0f, 0.0f, 2.0f, 1.0f, 4.5f, 3);
    add_surface(0, 17, 0.0f, 0.0f, 2.7f, stab_chord, stab_chord, 2.0f, 2);
    acf_test::printout out;
    through_wings(0);
    out.take();
    acf_build_wash(0);
    const veh_struct& v = veh[0];
    // Fatal, because the strengths below hold only for this aspect ratio: 2 * 4.5 m over a mean
    // chord of 1.5 m.
    ASSERT_NEAR(v.AR[9], 6.0f, 1e-4f);
    // The stabiliser starts 2.7 m back. A chord of 0.5 m gives a limit of 2.5 m and the full wash,
    // a chord of 1 m gives 3 m and half of it.
    const bool overlap = 2.7f < 2.0f + stab_chord;
    EXPECT_NEAR(v.spec_wash[9], overlap ? 3.55f : 7.1f, 1e-3f) << stab_chord;
    // Near the far-field value 2 CL / (pi AR), in degrees.
    if (!overlap) {
      // The far-field value is about 6.1 degrees, so 7.1 lies within the wide tolerance.
      EXPECT_NEAR(v.spec_wash[9], 2.0f / (con.pi * 6.0f) * con.radtodeg, 1.5f);
    }
    const std::string text = out.take();
    EXPECT_EQ(text.find("so the downwash is halved from the Right Wing 1 onto the Right Horizontal "
                        "Stabilizer.\n\n") != std::string::npos,
              overlap);
    EXPECT_NE(text.find("the downwash of the Right Wing 1 on the Right Horizontal Stabilizer will be " +
                        std::string(overlap ? "   3.55" : "   7.10") + " deg per coefficient of lift\n"),
              std::string::npos);
  }
}

TEST(FoilCentroid, MeanChordAndCentroid) {
  acf_test::reset(1);
  add_surface(1, 9, 0.0f, 0.0f, 1.0f, 2.0f, 1.0f, 5.0f, 1);   // one tapered element
  add_surface(1, 17, 0.0f, 0.0f, 5.0f, 1.0f, 1.0f, 2.0f, 1);
  through_wings(1);
  acf_build_wash(1);
  const veh_struct& v = veh[1];
  const float lam = 0.5f, cr = 2.0f;
  // For a 2 m root and a taper of 0.5 this gives 4/3 * 1.75 / 1.5 = 1.556 m.
  const float mac_wing = 2.0f / 3.0f * cr * (1 + lam + lam * lam) / (1 + lam);
  EXPECT_NEAR(v.average_MAC[9], mac_wing, 1e-4f);
  // The two one-element surfaces count equally despite their different areas: (1.556 + 1) / 2 =
  // 1.278 m.
  EXPECT_NEAR(v.average_MAC_acf, 0.5f * (mac_wing + 1.0f), 1e-4f);
}

}  // namespace
