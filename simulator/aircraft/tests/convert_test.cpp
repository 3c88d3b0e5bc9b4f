// The design's units turned into SI about the centre of gravity, and the
// neutral values taken where a design would divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/tests/acf_fixture.h"

namespace {

using acf_test::ft;

// Captures the error log for a test.
class error_log {
 public:
  // Members are initialised in declaration order, so saved_ takes the current xer before the body
  // points xer at the temporary file.
  error_log() : file_(std::tmpfile()), saved_(xer) { xer = file_; }
  // xer goes back before the file is closed, so that nothing logged later can reach a closed
  // stream.
  ~error_log() {
    xer = saved_;
    std::fclose(file_);
  }
  // Counts newline characters, so text without a closing newline would not count as a line. The
  // flush pushes out buffered writes before the rewind, and the read ends at the end of the file
  // again.
  int lines() {
    std::fflush(file_);
    std::rewind(file_);
    int n = 0, c;
    while ((c = std::fgetc(file_)) != EOF) n += (c == '\n');
    return n;
  }

 private:
  FILE* file_;
  FILE* saved_;
};

TEST(Convert, AnglesWrapIntoHalfCircles) {
  // Whole turns are taken off until the angle fits: 540 - 360 = 180, and 725 - 2 * 360 = 5. Both
  // 180 and -180 are already inside the range and keep their sign.
  const float in[] = {350, 180, -180, 540, -190, 725, 0};
  const float out[] = {-10, 180, -180, 180, 170, 5, 0};
  for (int k = 0; k < 7; k++) {
    acf_test::reset(1);
    veh[1].sweep1[9] = veh[1].dihed2[20] = in[k];
    acf_to_SI(1);
    EXPECT_FLOAT_EQ(veh[1].sweep1[9], out[k]) << in[k];
    EXPECT_FLOAT_EQ(veh[1].dihed2[20], out[k]) << in[k];
  }
  // Far beyond a turn, where adding 360 no longer changes a float: back in
  // the half circles at once.
  for (float huge : {1e10f, -1e10f, 3e38f, -3e38f}) {
    acf_test::reset(1);
    veh[1].sweep1[9] = veh[1].sweep2[9] = veh[1].dihed1[20] = veh[1].dihed2[20] = huge;
    // Near 1e10 neighbouring floats lie 1024 apart, so taking off 360 rounds back to the same
    // number and a loop doing that would never end. The time limit turns such a hang into a
    // failure.
    testkit::returns_within(5.0, "wrapping a sweep of " + std::to_string(huge), [] { acf_to_SI(1); });
    for (float a : {veh[1].sweep1[9], veh[1].sweep2[9], veh[1].dihed1[20], veh[1].dihed2[20]})
      EXPECT_TRUE(a >= -180.0f && a <= 180.0f) << huge << " gave " << a;
  }
}

TEST(Convert, UnitsAndTheCentreOfGravityFrame) {
  acf_test::reset(1);
  veh_struct& v = veh[1];
  v.cgY = ft(0.5f);
  v.cgZ = ft(3.0f);
  v.cgZ_fwd = v.cgZ_aft = v.cgZ;  // limits at the reference: +-1 cm
  // The part lies at 1.5 m up and 1.0 m aft while the centre of gravity is at 0.5 m and 3.0 m. The
  // shift gives 1.5 - 0.5 = 1.0 and 1.0 - 3.0 = -2.0, and the sideways arm stays at 0.7.
  v.Yarm[45] = ft(1.5f);
  v.Zarm[45] = ft(1.0f);
  v.Xarm[45] = ft(0.7f);
  v.pe_xyz[0] = ft(0.2f);
  v.pe_xyz[1] = ft(1.5f);
  v.pe_xyz[2] = ft(2.0f);
  v.tank_Z[1] = ft(3.5f);
  v.m_displaced_y = 2.0f;  // no unit conversion, only the frame
  v.m_empty = 1000.0f;
  // 100 hp is 74570 W, and 2000 rpm is about 209.4 rad/s, so the expected torque is about 356 N m.
  v.power_max = 100.0f;
  v.RSC_redline_ENGN = 2000.0f;
  v.prop_gear_rat[0] = 2.0f;
  // The unit of SFC depends on the engine type: type 6 is divided by g and by 3600, type 0 goes
  // from pounds and horsepower to kilograms and watts per second, and type 11 is divided by 3600
  // alone.
  v.engn_type[0] = 6;
  v.SFC[0] = 0.05f;
  v.engn_type[1] = 0;
  v.SFC[1] = 0.5f;
  v.engn_type[2] = 11;
  v.SFC[2] = 0.5f;
  v.part_eq[67] = v.part_eq[68] = 1;
  v.tire_radius[67] = ft(0.3f);
  v.tire_swidth[67] = ft(0.15f);
  v.tire_radius[68] = ft(0.3f);
  v.tire_swidth[68] = ft(0.15f);
  v.tire_radius[70] = ft(1.0f);  // not present
  v.tire_swidth[70] = ft(1.0f);
  // The frame shift subtracts a centre of gravity in metres, so the unit conversion has to run
  // first. Afterwards cgY and cgZ are zero, because the centre of gravity has become the origin.
  acf_to_SI(1);
  acf_to_cg_frame(1);
  EXPECT_NEAR(v.Xarm[45], 0.7f, 1e-5f);
  EXPECT_NEAR(v.Yarm[45], 1.0f, 1e-5f);
  EXPECT_NEAR(v.Zarm[45], -2.0f, 1e-5f);
  EXPECT_NEAR(v.pe_xyz[0], 0.2f, 1e-5f);
  EXPECT_NEAR(v.pe_xyz[1], 1.0f, 1e-5f);
  EXPECT_NEAR(v.pe_xyz[2], -1.0f, 1e-5f);
  EXPECT_NEAR(v.tank_Z[1], 0.5f, 1e-5f);
  EXPECT_NEAR(v.m_displaced_y, 2.0f - 0.5f, 1e-5f);
  EXPECT_EQ(v.cgY, 0.0f);
  EXPECT_EQ(v.cgZ, 0.0f);
  EXPECT_FLOAT_EQ(v.cgZ_fwd, -0.01f);
  EXPECT_FLOAT_EQ(v.cgZ_aft, 0.01f);
  EXPECT_NEAR(v.m_empty, 453.5925f, 1e-3f);
  EXPECT_NEAR(v.RSC_redline_PROP, v.RSC_redline_ENGN / 2.0f, 1e-5f);
  EXPECT_NEAR(v.trq_max_eng, 74570.0f / (2000.0f * 0.10471976f), 0.01f);
  EXPECT_NEAR(v.SFC[0], 0.05f / con.g / 3600.0f, 1e-10f);
  EXPECT_NEAR(v.SFC[1], 0.5f * con.lbstokgs * con.watttohp / 3600.0f, 1e-12f);
  EXPECT_NEAR(v.SFC[2], 0.5f / 3600.0f, 1e-9f);
  EXPECT_NEAR(v.tire_mi[67], 2 * 2500 * 0.15f * std::pow(0.3f, 4.0f), 1e-4f);
}

TEST(Convert, TyreContactAreaOfThePresentGear) {
  acf_test::make_small_design(1);
  veh_struct& v = veh[1];
  v.part_eq[67] = 1;
  v.tire_radius[67] = ft(0.3f);
  v.tire_swidth[67] = ft(0.15f);
  v.tire_radius[70] = ft(1.0f);  // not present
  v.tire_swidth[70] = ft(1.0f);
  acf_build_up(1);
  EXPECT_NEAR(v.tire_s_contact, 0.00314f, 2e-5f);
}

TEST(Convert, DivisionsByZeroTakeNeutralValues) {
  // Each case prepares a blank design with one zero divisor, and check looks for the neutral
  // value. The lambdas capture nothing, which lets them convert to plain function pointers.
  struct zero_case {
    const char* what;
    void (*set)(veh_struct&);
    bool (*check)(const veh_struct&);
  };
  const zero_case cases[] = {
      {"gear ratio",
       [](veh_struct& v) {
         v.prop_gear_rat[0] = 0;
         v.RSC_redline_ENGN = 2000;
       },
       [](const veh_struct& v) { return v.RSC_redline_PROP == v.RSC_redline_ENGN; }},
      {"vectoring range",
       [](veh_struct& v) {
         v.vect_rate = 30;
         v.vect_min_disc = v.vect_max_disc = 90;
       },
       [](const veh_struct& v) { return v.vect_rate == 0.0f; }},
      {"steering tyre",
       [](veh_struct& v) {
         v.steer_gear = 67;
         v.nw_cutoff_omega = 20;
       },
       [](const veh_struct& v) { return std::isfinite(v.nw_cutoff_omega); }},
      {"red line",
       [](veh_struct& v) { v.power_max = 100; },
       [](const veh_struct& v) { return v.trq_max_eng == 0.0f; }},
  };
  for (const zero_case& c : cases) {
    acf_test::reset(1);
    c.set(veh[1]);
    // The log opens after the design is prepared, so it holds just what acf_to_SI writes: one line
    // for the zero under test and none for the other fields left by the reset.
    error_log log;
    acf_to_SI(1);
    EXPECT_TRUE(c.check(veh[1])) << c.what;
    EXPECT_EQ(log.lines(), 1) << c.what;
  }
}

TEST(Convert, EmptyMassOrManifoldRatingOfZero) {
  acf_test::make_small_design(1);
  veh[1].m_empty = 0;
  veh[1].MP_max = 0;
  error_log log;
  acf_build_up(1);
  EXPECT_EQ(veh[1].Jxx_unitmass, 0.0f);
  EXPECT_EQ(veh[1].Jzz_unitmass, 0.0f);
  // 180 * 1.75 * 0.4535925 is about 142.88 kg, the mass when the manifold rating contributes a
  // factor of 1.
  EXPECT_NEAR(veh[1].engn_mass[0], 180 * 1.75f * 0.4535925f, 1e-2f);  // factor 1
  EXPECT_EQ(log.lines(), 2);
}

}  // namespace
