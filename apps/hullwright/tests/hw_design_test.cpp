// The design's derived quantities on the shipped trainer and airliner, and
// the part rules the design windows share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/hl_units.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_earth.h"
#include "simulator/aircraft/acf_io.h"

namespace {

// The units the programs start with, as the shipped designs were derived in.
void units() {
  testkit::earth_units();
  set_unit_constants();
}

// Relative to testkit::original_folder(): load() joins the two without adding a separator.
const char* const kTrainer = "Aircraft/General Aviation/Trainer Four/Trainer Four.acf";
const char* const kAirliner = "Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf";

// The tests work on veh[0], a global that outlives each of them, so SetUp sets the units and
// clears the aircraft first. A test then loads a design, changes some fields and lets
// update_plane_specs() derive the rest.
class HullwrightDerived : public ::testing::Test {
 protected:
  void SetUp() override {
    units();
    std::memset((void*)&veh[0], 0, sizeof veh[0]);
    mnw.prd_FM = 0.02f;
  }
  // ASSERT_EQ returns from this function only. After a failed read the validation is skipped, but
  // the calling test still goes on with whatever veh[0] holds.
  void load(const char* rel) {
    ASSERT_EQ(ACF_read_body(testkit::original_folder() + rel, 0), 1) << rel;
    ACF_validate(0, rel);
  }
};

TEST_F(HullwrightDerived, WingsPylonsAndNacellesExistOnlyAsFarAsTheirLengthAndThrustPointsAllow) {
  load(kTrainer);
  veh_struct& v = veh[0];
  // The limit itself counts as no wing: 0.05 clears the part, while 0.0501 keeps it.
  v.semilen_SEG[18] = 0.05f;
  v.semilen_SEG[19] = 0.0501f;
  v.num_thrustpoints = 4;
  // Thrust point k owns one part in each of three blocks, at 28 + k, 36 + k and 53 + k. All are
  // switched on here, so a later 0 can only come from the derivation.
  for (int k = 0; k < 4; k++) {
    v.part_eq[28 + k] = v.part_eq[36 + k] = v.part_eq[53 + k] = 1;
    v.semilen_SEG[28 + k] = v.semilen_SEG[36 + k] = 1.0f;
  }
  update_plane_specs();
  EXPECT_EQ(v.part_eq[18], 0);
  EXPECT_EQ(v.part_eq[19], 1);
  for (int k = 0; k < 4; k++) EXPECT_EQ(v.part_eq[28 + k] + v.part_eq[36 + k] + v.part_eq[53 + k], 3) << k;
  // Dropping to two thrust points clears the parts of points 2 and 3. Going back to four does not
  // bring them back, as the derivation removes parts here but does not create them.
  v.num_thrustpoints = 2;
  update_plane_specs();
  v.num_thrustpoints = 4;
  update_plane_specs();
  for (int k = 0; k < 4; k++) {
    const int want = k < 2 ? 1 : 0;
    EXPECT_EQ(v.part_eq[28 + k], want) << k;
    EXPECT_EQ(v.part_eq[36 + k], want) << k;
    EXPECT_EQ(v.part_eq[53 + k], want) << k;
  }
}

TEST_F(HullwrightDerived, GroundAttitudeSettlesInOnePassOnTheTricycleAndASecondPassChangesNothing) {
  // Both come to rest from the ground, the airliner's long, stiff gear too.
  for (const char* rel : {kTrainer, kAirliner}) {
    SCOPED_TRACE(rel);
    std::memset((void*)&veh[0], 0, sizeof veh[0]);
    load(rel);
    veh_struct& v = veh[0];
    ASSERT_NE(v.has_gear, 0);
    // Clearing the stored height and pitch makes the pass find the attitude itself, not merely
    // keep the one from the file.
    v.h_eqlbm = 0.0f;
    v.the_eqlbm = 0.0f;
    update_plane_specs();
    static veh_body_struct once;
    std::memcpy(&once, &veh_body(v), sizeof once);
    update_plane_specs();
    // A byte comparison covers every field of the body, and even a change from 0.0 to -0.0 would
    // fail it.
    EXPECT_EQ(std::memcmp(&once, &veh_body(v), sizeof once), 0);
    // At rest the aircraft stands on its wheels, above the ground, level
    // within a few degrees, the gear carrying its weight.
    EXPECT_GT(v.h_eqlbm, 0.5f);
    EXPECT_LT(std::fabs(v.the_eqlbm), 10.0f);
    float load_sum = 0.0f;
    // Deflection times gearcon is the load on one gear. Over slots 67 to 72 the loads must add up
    // to m_max within 0.1 percent.
    for (int g = 67; g < 73; g++) load_sum += v.gearstatdef[g] * v.gearcon[g];
    EXPECT_NEAR(load_sum, v.m_max, v.m_max * 0.001f);
  }
}

TEST_F(HullwrightDerived, EveryShippedDesignIsLeftAsItIsAndWhatItDoesNotHaveIsNotTouched) {
  for (const auto& rel : {kTrainer, kAirliner, "Aircraft/Business Jets/Twin Jet 9/Twin Jet 9.acf",
                          "Aircraft/Helicopters/Rotor Utility/Rotor Utility.acf",
                          "Aircraft/Seaplanes/Float Utility/Float Utility.acf"}) {
    SCOPED_TRACE(rel);
    std::memset((void*)&veh[0], 0, sizeof veh[0]);
    load(rel);
    veh_struct& v = veh[0];
    static veh_body_struct shipped;
    std::memcpy(&shipped, &veh_body(v), sizeof shipped);
    update_plane_specs();
    EXPECT_EQ(std::memcmp(&shipped, &veh_body(v), sizeof shipped), 0);
  }
  // Gear slots the trainer does not have and engine marks it leaves at 0
  // keep what they hold.
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  load(kTrainer);
  veh_struct& v = veh[0];
  ASSERT_EQ(v.gear_type[71], 0);
  // Arbitrary nonzero marks: a pass that cleared or recomputed the unused slots would overwrite
  // them.
  v.gear_deploy[71] = 0.25f;
  v.gearstatdef[71] = 0.5f;
  v.Xarm[65] = 3.0f;
  // With all four at 0 the ordering rule must not apply, or maxgreen and redline would be lifted
  // to one above the mark below them.
  v.RSC_maxgreen_ENGN = v.RSC_redline_ENGN = v.RSC_mingreen_ENGN = v.RSC_idlespeed_ENGN = 0.0f;
  update_plane_specs();
  EXPECT_EQ(v.gear_deploy[71], 0.25f);
  EXPECT_EQ(v.gearstatdef[71], 0.5f);
  EXPECT_EQ(v.Xarm[65], 3.0f);
  EXPECT_EQ(v.RSC_maxgreen_ENGN, 0.0f);
  EXPECT_EQ(v.RSC_redline_ENGN, 0.0f);
}

TEST_F(HullwrightDerived, GearTallerThanLongRestsOnItsTailAndFourSkidsDoNotGive) {
  load(kTrainer);
  veh_struct& v = veh[0];
  v.Yarm[67] += 40.0f;
  update_plane_specs();
  float zmax = -1e9f;
  for (int g = 67; g < 73; g++)
    if (v.part_eq[g]) zmax = std::max(zmax, ret_gear_znodef(0, g));
  EXPECT_EQ(v.the_eqlbm, 90.0f);
  // Z grows towards the tail. Pitched up 90 degrees, the aircraft stands on its rearmost gear
  // point, so the centre of gravity is as high as that point lies behind it.
  EXPECT_FLOAT_EQ(v.h_eqlbm, zmax - v.cgZ);

  load(kTrainer);
  // Four skids at the corners of a rectangle around the centre of gravity: 67 at (-3, cgZ - 4), 68
  // at (-3, cgZ + 4), 69 at (3, cgZ - 4) and 70 at (3, cgZ + 4).
  for (int g = 67; g <= 70; g++) {
    v.gear_type[g] = 1;
    v.Xarm[g] = g < 69 ? -3.0f : 3.0f;
    v.Zarm[g] = (g % 2) ? v.cgZ - 4.0f : v.cgZ + 4.0f;
  }
  // The zero deflection has to hold over repeated passes, not just after the first.
  for (int pass = 0; pass < 50; pass++) update_plane_specs();
  EXPECT_EQ(v.is_skid_gear, 1);
  for (int g = 67; g <= 70; g++) EXPECT_EQ(v.gearstatdef[g], 0.0f) << g;
}

TEST_F(HullwrightDerived, BladePitchIsRelativeToTheTipExceptOnFixedPropellersAndFans) {
  // absolute marks the types whose incidence is the full angle to the air and whose pitch limits
  // are reset to 0. The others keep their limits and measure incidence from the tip, which
  // therefore reads 0.
  struct Case {
    int prop_type;
    bool absolute;
  } const cases[] = {{0, true}, {6, true}, {1, false}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prop_type);
    std::memset((void*)&veh[0], 0, sizeof veh[0]);
    load(kTrainer);
    veh_struct& v = veh[0];
    ASSERT_TRUE(have_this_part(0, 0, 6));
    v.prop_type[0] = c.prop_type;
    v.min_pitch[0] = 10.0f;
    v.max_pitch[0] = 30.0f;
    update_plane_specs();
    for (int el = 0; el < 10; el++) ASSERT_TRUE(std::isfinite(v.incidence[0][el])) << el;
    if (c.absolute) {
      EXPECT_EQ(v.min_pitch[0], 0.0f);
      EXPECT_EQ(v.max_pitch[0], 0.0f);
      EXPECT_GT(v.incidence[0][9], 0.0f);  // the tip's own angle to the air
    } else {
      EXPECT_EQ(v.min_pitch[0], 10.0f);
      EXPECT_EQ(v.incidence[0][9], 0.0f);
    }
    EXPECT_GT(v.incidence[0][0], v.incidence[0][9]);  // the root meets the air steeper
  }
  // A propeller that does not turn: every element at 90 degrees, never NaN.
  load(kTrainer);
  veh[0].des_rpm_prp[0] = 0.0f;
  // Type 0 keeps absolute angles. Measured from the tip, ten equal elements would all read 0 and
  // hide the 90.
  veh[0].prop_type[0] = 0;
  update_plane_specs();
  for (int el = 0; el < 10; el++) EXPECT_FLOAT_EQ(veh[0].incidence[0][el], 90.0f) << el;
}

TEST_F(HullwrightDerived, EngineMarksAreOrderedAndMirroredWingsCopyTheirPartner) {
  load(kTrainer);
  veh_struct& v = veh[0];
  v.RSC_mingreen_ENGN = 1000.0f;
  v.RSC_maxgreen_ENGN = 500.0f;
  v.RSC_redline_ENGN = 900.0f;
  v.RSC_idlespeed_ENGN = 2000.0f;
  v.Xarm[9] = 12.5f;
  v.sweep1[9] = 7.0f;
  v.dihed1[9] = 3.0f;
  update_plane_specs();
  // Each mark is pushed to one above what it must exceed: maxgreen from 500 to mingreen + 1 =
  // 1001, and redline from 900 to idle + 1 = 2001, since idle at 2000 is above the new maxgreen.
  EXPECT_EQ(v.RSC_maxgreen_ENGN, 1001.0f);
  EXPECT_EQ(v.RSC_redline_ENGN, 2001.0f);
  // Wing 9 is the source and wing 8 the copy: the sideways arm changes sign, while sweep and
  // dihedral carry over as they are.
  EXPECT_EQ(v.Xarm[8], -12.5f);
  EXPECT_EQ(v.sweep1[8], 7.0f);
  EXPECT_EQ(v.dihed1[8], 3.0f);
}

TEST(HullwrightPartRules, PartsLabelsAndWheelPositions) {
  units();
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  veh_struct& v = veh[0];
  v.num_engines = 2;
  v.num_thrustpoints = 4;
  v.part_eq[50] = 7;
  // type0 goes to both engines, n is the slot and kind the part asked for. With two engines and
  // four thrust points, slot 2 has no engine (kind 0), slot 3 still passes kinds 5 and 6, and slot
  // 4 fails kind 6. Kind 9 returns part_eq itself, hence 7 and not 1 for slot 50.
  struct Q {
    int type0, n, kind, want;
  } const table[] = {
      {0, 1, 0, 1}, {0, 2, 0, 0}, {0, 3, 5, 1}, {0, 3, 6, 1}, {0, 4, 6, 0},
      {7, 0, 0, 1}, {7, 0, 4, 1}, {7, 0, 6, 1}, {7, 0, 1, 0},
      {3, 0, 0, 1}, {3, 0, 1, 1}, {3, 0, 6, 1}, {3, 0, 2, 0}, {3, 0, 3, 0}, {3, 0, 4, 0},
      {0, 0, 9, 0}, {0, 50, 9, 7},
  };
  for (const Q& q : table) {
    v.engn_type[0] = v.engn_type[1] = q.type0;
    EXPECT_EQ(have_this_part(0, q.n, q.kind), q.want) << q.type0 << " " << q.n << " " << q.kind;
  }

  std::string out;
  // The text splits into name, unit and help at '|' and '{'. With both flags 0 the name and unit
  // are dropped but the separators stay. Text without separators counts as all name.
  label_part("Span|ft{ the wing's span", &out, 0, 0);
  EXPECT_EQ(out, "| { the wing's span");
  label_part("Span|ft{ the wing's span", &out, 1, 1);
  EXPECT_EQ(out, "Span|ft { the wing's span");
  label_part("plain text", &out, 1, 1);
  EXPECT_EQ(out, "plain text| { ");

  const std::string tail =
      " is. The reference point may be any point on the aircraft, but you have to use the SAME "
      "reference point for ALL the data you enter on the aircraft. The nose of the aircraft is a "
      "typical reference point.";
  // An unknown direction such as 'q' gets no lead-in, yet the help text and the closing sentences
  // still follow.
  const struct {
    char dir;
    const char* lead;
  } dirs[] = {{'x', "This is how far to the side of the reference point the "},
              {'y', "This is how far above the reference point the "},
              {'z', "This is how far behind the reference point the "},
              {'q', ""}};
  for (const auto& d : dirs)
    EXPECT_EQ(std::string(xyz_name("arm|ft{ nose wheel", d.dir)),
              std::string("arm|ft { ") + d.lead + "nose wheel" + tail)
        << d.dir;

  v.Xarm[67] = 1.0f;
  v.Yarm[67] = -2.0f;
  v.Zarm[67] = 5.0f;
  v.gear_leglen[67] = 3.0f;
  v.strut_comp[67] = 1.0f;
  for (float deploy : {1.0f, 0.0f}) {
    v.gear_deploy[67] = deploy;
    // strut_comp shortens the leg only when the gear is up: 3 - 1 = 2, so the wheel is at y = -4
    // instead of -5. The leg angles are 0 from the memset, so it hangs straight down and x and z
    // stay those of the arm.
    const float L = deploy == 1.0f ? 3.0f : 2.0f;
    EXPECT_FLOAT_EQ(ret_gear_xnodef(0, 67), 1.0f);
    EXPECT_FLOAT_EQ(ret_gear_ynodef(0, 67), -2.0f - L);
    EXPECT_FLOAT_EQ(ret_gear_znodef(0, 67), 5.0f);
  }
}

}  // namespace
