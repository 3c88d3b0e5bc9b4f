// Control actuation on small designs in working units: gear travel at each
// leg's own pace, the doors that follow the legs, variable sweep, element
// incidence from the surfaces (one call old) with its dump lines, and the
// powered actuators stopping without electrical power.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_angles.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/ui/set_struct.h"

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {

constexpr float kPrd = 0.02f;

class ControlActuation : public ::testing::Test {
 protected:
  void SetUp() override {
    acf_test::reset(0);
    init_rand_rat();
    mnw.prd_FM = kPrd;
    mnw.totl_time = 0.0f;
    mnw.cyc_out = 0;
    set = set_struct{};
    veh_struct& v = veh[0];
    v.num_engines = 1;
    v.engn_type[0] = 4;
    v.throt_time_jet = 5.0f;
    v.throt_max_FWD = 1.0f;
    v.gear_retract = 1;
    for (int g = 67; g <= 71; g++) {
      v.part_eq[g] = 1;
      v.gear_cyctim[g] = 10.0f;
      v.gear_leglen[g] = 2.0f;
      v.Xarm[g] = (float)(g - 69) * 3.0f;
      v.Zarm[g] = (g == 67) ? -8.0f : 2.0f;
    }
  }
  // One flight-model period of simulated time.
  static void step() {
    update_def_angles(0);
    mnw.totl_time += kPrd;
  }
  static void power(bool on) {
    set.battery = on ? 1 : 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
  }
};

TEST_F(ControlActuation, GearLegsTravelAtTheirOwnPaceAndStopExactly) {
  veh_struct& v = veh[0];
  flt[0].gear_handle = 1.0f;
  float down_at[73] = {0};
  for (int k = 0; k < 2000; k++) {
    step();
    for (int g = 67; g <= 71; g++)
      if (down_at[g] == 0.0f && v.gear_deploy[g] >= 1.0f) down_at[g] = mnw.totl_time;
  }
  bool paces_differ = false;
  for (int g = 67; g <= 71; g++) {
    EXPECT_EQ(v.gear_deploy[g], 1.0f) << g;
    // Half to one and a half times the nominal pace over a 10-s cycle.
    EXPECT_GE(down_at[g], 10.0f / 1.5f - kPrd) << g;
    EXPECT_LE(down_at[g], 20.0f + kPrd) << g;
    paces_differ |= down_at[g] != down_at[67];
  }
  EXPECT_TRUE(paces_differ);
  EXPECT_EQ(v.gear_deploy[72], 0.0f);  // no leg there
  // The leg hangs straight down: pitch -90 degrees from its attachment.
  EXPECT_NEAR(flt[0].gear_the[67], -90.0f, 1e-3f);
  EXPECT_NEAR(v.gear_ynodef[67], -2.0f, 1e-5f);

  flt[0].gear_handle = 0.0f;
  for (int k = 0; k < 2000; k++) step();
  for (int g = 67; g <= 71; g++) EXPECT_EQ(v.gear_deploy[g], 0.0f) << g;

  // A failed leg stays where it is; gear that does not retract never moves.
  flt[0].fail_stat[67 - 35] = 6;
  flt[0].gear_handle = 1.0f;
  step();
  EXPECT_EQ(v.gear_deploy[67], 0.0f);
  EXPECT_GT(v.gear_deploy[68], 0.0f);
  v.gear_retract = 0;
  flt[0].gear_handle = 0.0f;
  const float held = v.gear_deploy[68];
  step();
  EXPECT_EQ(v.gear_deploy[68], held);
}

TEST_F(ControlActuation, DoorsFollowTheNearestLeg) {
  veh_struct& v = veh[0];
  v.gear_retract = 0;  // the test sets the extension itself
  for (int k = 0; k < 3; k++) {
    v.gear_door_typ[k] = k + 1;
    v.gear_door_loc[k][0] = v.Xarm[67];
    v.gear_door_loc[k][2] = v.Zarm[67];
    v.gear_door_ret_ang[k] = 0.0f;
    v.gear_door_ext_ang[k] = 90.0f;
  }
  const struct {
    float d, type1, type2, type3;
  } cases[] = {{0.0f, 0.0f, 0.0f, 0.0f},   {0.1f, 45.0f, 9.0f, 45.0f}, {0.5f, 90.0f, 45.0f, 90.0f},
               {0.9f, 90.0f, 81.0f, 45.0f}, {1.0f, 90.0f, 90.0f, 0.0f}};
  for (const auto& c : cases) {
    for (int g = 67; g <= 71; g++) v.gear_deploy[g] = (g == 67) ? c.d : 1.0f - c.d;
    update_def_angles(0);
    EXPECT_NEAR(v.gear_door_ang_now[0], c.type1, 1e-3f) << c.d;
    EXPECT_NEAR(v.gear_door_ang_now[1], c.type2, 1e-3f) << c.d;
    EXPECT_NEAR(v.gear_door_ang_now[2], c.type3, 1e-3f) << c.d;
  }
}

TEST_F(ControlActuation, SweepMovesATenthASecond) {
  veh_struct& v = veh[0];
  acf_test::add_surface(0, 9, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 5.0f, 1);
  v.varsweepEQ = v.varsweep[9] = 1;
  v.sweep1[9] = 10.0f;
  v.sweep2[9] = 50.0f;
  power(true);
  flt[0].swdi_rqst = 1.0f;
  for (int k = 0; k < 50; k++) step();
  EXPECT_NEAR(flt[0].swdi_rat, 0.1f, 1e-4f);
  step();  // the ratio the sweep saw on entry
  EXPECT_NEAR(v.sweepnow[9], 10.0f + 0.1f * 40.0f, 1e-2f);
  EXPECT_NEAR(flt[0].foil_swe_inc[9], 4.0f, 1e-2f);
  EXPECT_NEAR(flt[0].sin_act_sweep[9], std::sin(14.0f * con.degtorad), 1e-4f);
  for (int k = 0; k < 600; k++) step();
  EXPECT_NEAR(flt[0].swdi_rat, 1.0f, 1e-4f);
}

TEST_F(ControlActuation, ElementIncidenceFromTheAileronOfTheLastCall) {
  veh_struct& v = veh[0];
  acf_test::add_surface(0, 9, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 5.0f, 2);
  v.inc_ail1[9][1] = 1;
  v.ail1_up = v.ail1_dn = 20.0f;
  v.ail1_vmax = 999.0f;
  flt[0].FC_roll = 0.5f;
  update_def_angles(0);
  EXPECT_EQ(flt[0].elem_inc_inc[9][1], 0.0f);  // no deflection before the first call
  const float def = flt[0].ail1_def[9];
  EXPECT_NEAR(def, 10.0f, 1e-5f);
  flt[0].FC_roll = 0.0f;
  acf_test::printout out;
  mnw.cyc_out = 1;
  update_def_angles(0);
  EXPECT_EQ(flt[0].elem_inc_inc[9][1], -def);
  EXPECT_EQ(flt[0].elem_inc_inc[9][0], 0.0f);
  EXPECT_EQ(out.take(), "Right Wing 1element # 1 incidence is being increased by   10.00 deg thanks to aileron-1.\n");
  // Trim limits and Vne of zero give no contribution rather than NaN.
  v.inc_trim[9][0] = 1;
  flt[0].elev_trim = 0.5f;
  v.part_eq[16] = 1;
  v.els[16] = 1;
  v.stab_delinc_to_Vne = 2.0f;
  flt[0].v_ind_kts = 100.0f;
  mnw.cyc_out = 0;
  update_def_angles(0);
  EXPECT_EQ(flt[0].elem_inc_inc[9][0], 0.0f);
  EXPECT_EQ(flt[0].elem_inc_inc[16][0], 0.0f);
}

TEST_F(ControlActuation, WithoutPowerOnlyThePoweredActuatorsStop) {
  veh_struct& v = veh[0];
  v.flapEQ = 1;
  v.flap_deftime = 10.0f;
  v.slatEQ = 1;
  flt[0].flap_rqst = flt[0].slat_rqst = flt[0].sbrk_rqst = 1.0f;
  flt[0].gear_handle = 1.0f;
  flt[0].CONT_thro_ref[0] = 1.0f;
  flt[0].ENGN_burner_on[0] = 1;
  power(false);
  for (int k = 0; k < 50; k++) step();
  EXPECT_EQ(flt[0].flap_rat, 0.0f);
  EXPECT_EQ(flt[0].slat_rat, 0.0f);
  EXPECT_EQ(flt[0].sbrk_rat, 0.0f);
  EXPECT_GT(v.gear_deploy[67], 0.0f);
  EXPECT_NEAR(flt[0].CONT_thro_use[0], 50 * kPrd / 5.0f, 1e-4f);
  EXPECT_NEAR(flt[0].ENGN_burner_rat[0], 0.5f, 1e-4f);
  power(true);
  for (int k = 0; k < 600; k++) step();
  EXPECT_NEAR(flt[0].flap_rat, 1.0f, 1e-4f);
  EXPECT_NEAR(flt[0].slat_rat, 1.0f, 1e-4f);
}

// A disc vectored past 90 degrees is hidden from the flight model, and
// comes back when the vectoring ratio falls again.
TEST_F(ControlActuation, ADiscPastNinetyDegreesComesBack) {
  veh_struct& v = veh[0];
  v.num_thrustpoints = 1;
  v.hide_prop_at_90_vect = 1;
  v.inc_vect[0][0] = 1;
  v.vect_max_disc = v.vect_max_nace = 100.0f;
  flt[0].vect_rat = 1.0f;
  update_def_angles(0);
  EXPECT_NEAR(flt[0].vert_disc_cant_vector[0], 100.0f, 1e-4f);
  EXPECT_EQ(have_this_part(0, 0, 5), 0);
  flt[0].vect_rat = 0.25f;
  update_def_angles(0);
  EXPECT_NEAR(flt[0].vert_disc_cant_vector[0], 25.0f, 1e-4f);
  EXPECT_EQ(have_this_part(0, 0, 5), 1);
}

}  // namespace
