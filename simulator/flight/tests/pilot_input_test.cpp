// The pilot's controls: joystick functions, the lever's other uses, the
// autothrottle's hold on the lever and the program pilot.
#include <gtest/gtest.h>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/ui/set_struct.h"

namespace {

void two_jets() {
  flight_fresh();
  veh[0].num_engines = veh[0].num_thrustpoints = 2;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 4;
  veh[0].throt_max_FWD = 1.0f;
  veh[0].throt_max_REV = 0.5f;
}

TEST(PilotInput, AutothrottleTakesTheLeverAndDrivesEveryThrottle) {
  two_jets();
  set.inverter = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  nav.mode_fdir = 1;
  nav.mode_thro = 10;
  mnw.assigned[4] = 1;
  mnw.axis[4] = 0.8f;
  mnw.assigned[16] = 1;
  mnw.axis[16] = 0.3f;
  veh[0].ott_asi_kts_off_for_full_def = 10.0f;
  veh[0].ott_asi_ratio = 0.04f;
  update_with_fullsim1(0);
  // Not the lever's 0.8: the autothrottle's first step from engine 0's
  // throttle toward half (no speed error), for every engine.
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.04f * mnw.prd_FM);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.04f * mnw.prd_FM);
  // Unpowered, the lever works again.
  set.battery = 0;
  mnw.assigned[4] = 1;
  update_with_fullsim1(0);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.8f);
}

TEST(PilotInput, LeverAsCollectiveOrSpeedbrake) {
  // A helicopter: the lever sets the collective, not the throttles.
  flight_fresh();
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  veh[0].throt_max_FWD = 1.0f;
  veh[0].has_collective = 1;
  veh[0].prop_type[0] = 3;
  veh[0].min_pitch[0] = 2.0f;
  veh[0].max_pitch[0] = 12.0f;
  flt[0].CONT_prop_mode[0] = 1;  // governed
  mnw.assigned[4] = 1;
  mnw.axis[4] = 0.25f;
  update_with_fullsim1(0);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], 12.0f + 0.25f * (2.0f - 12.0f));

  // A glider: lever back extends the speedbrakes fully.
  flight_fresh();
  mnw.assigned[4] = 1;
  mnw.axis[4] = 0.0f;
  update_with_fullsim1(0);
  EXPECT_EQ(flt[0].sbrk_rqst, 1.0f);
  // Unless an axis of its own drives them.
  flight_fresh();
  mnw.joy_AXIS_use[3] = 13;
  mnw.assigned[4] = 1;
  update_with_fullsim1(0);
  EXPECT_EQ(flt[0].sbrk_rqst, 0.0f);
}

TEST(PilotInput, YokeIsLimitedAndReachesTheSurfacesCommands) {
  two_jets();
  mnw.assigned[1] = mnw.assigned[2] = 1;
  mnw.axis[1] = 1.5f;
  mnw.axis[2] = -0.4f;
  flt[0].elev_trim = 0.2f;
  veh[0].max_trim_elev = 0.5f;
  rel.hyd_rat = 1.0f;
  update_with_fullsim1(0);
  EXPECT_EQ(mnw.YK_ptch, 1.0f);
  EXPECT_EQ(flt[0].FC_ptch, 1.0f);
  EXPECT_FLOAT_EQ(flt[0].FC_roll, -0.4f);
  net.getting_roll = 1;  // a peer flies the roll axis
  mnw.assigned[2] = 1;
  mnw.axis[2] = 0.9f;
  update_with_fullsim1(0);
  EXPECT_FLOAT_EQ(mnw.YK_roll, -0.4f);
  EXPECT_ANY_THROW(update_with_fullsim1(1));  // the fatal alert
}

TEST(ProgramPilot, ClimbOutAndTargets) {
  two_jets();
  msc.ai_flys = 1;
  msc.ai_apt_wrl_use = 3;  // no airport list: it keeps its heading
  flt[0].psi = 123.0f;
  // Heading hold, engaged, takes the heading of the moment.
  flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 123.0f;
  flt[0].h_ind_ft = 5000.0f;
  flt[0].y_agl_mtr = 5.0f;
  update_with_fullsim1(0);
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 0.33f);
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_EQ(nav.mode_hdng, 11);
  EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 123.0f);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 1.0f);

  flt[0].y_agl_mtr = 11.0f;
  flt[0].terrain_y_cg = 500.0f;
  for (int k = 0; k < 50; k++) {
    mnw.totl_time = 20.0f + 200.0f * k;  // past every change time
    update_with_fullsim1(0);
    EXPECT_GE(nav.alt_hold_ft_use, 500.0f * con.mtrstoft + 3000.0f - 0.01f);
  }
  EXPECT_EQ(flt[0].flap_rqst, 0.0f);
  EXPECT_EQ(flt[0].gear_handle, 0.0f);
  EXPECT_EQ(init_flt_0_calls, 0);
}

TEST(ProgramPilot, RestartsAtMostOnceAPass) {
  two_jets();
  msc.ai_flys = 1;
  flt[0].y_agl_mtr = 100.0f;
  flt[0].fail_stat[3] = flt[0].fail_stat[40] = 6;
  update_with_fullsim1(0);
  EXPECT_EQ(init_flt_0_calls, 1);
  // No tanks: no fuel test, no restart, no division by zero.
  two_jets();
  msc.ai_flys = 1;
  flt[0].y_agl_mtr = 100.0f;
  update_with_fullsim1(0);
  EXPECT_EQ(init_flt_0_calls, 0);
  // Empty tanks are filled to half and the flight starts again.
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 1000.0f;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  update_with_fullsim1(0);
  EXPECT_EQ(init_flt_0_calls, 1);
  EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 250.0f);
  EXPECT_FLOAT_EQ(flt[0].m_fuel[1], 250.0f);
}

}  // namespace
