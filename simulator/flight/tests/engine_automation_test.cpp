// The engine and propeller automation on clean records: one twin whose
// engines and propellers each row shapes, the automation called once (or
// for a while) and the engine controls read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/ui/set_struct.h"

namespace {

// Seconds per automation step. The expected values scale with it: a rate of 10 degrees a second is
// worth 0.2 degrees in one call.
constexpr float DT = 0.02f;
// Propeller speeds in rad/s. The governed range used below runs from GREEN_LO up to RED, 150 to
// 250, not up to GREEN_HI; GREEN_HI only enters the feathering rows.
constexpr float RED = 250.0f, GREEN_LO = 150.0f, GREEN_HI = 240.0f;

// A twin turboprop with governed propellers, both running at the red line
// with the levers there, pitch mid-range, in level flight.
void twin() {
  flight_fresh();
  AUTOPILOT_reset();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  mnw.prd_FM = DT;
  // Well past the start_time of 0 given to both engines below, so no starter counts as running
  // unless a row moves start_time beyond this clock.
  mnw.totl_time = 100.0f;
  v.num_engines = v.num_thrustpoints = 2;
  v.throt_max_FWD = 1.0f;
  // Half the forward range, so a reverse throttle of 0.25 is half of full reverse; the reverse row
  // depends on that ratio.
  v.throt_max_REV = 0.5f;
  v.RSC_redline_ENGN = 300.0f;
  v.RSC_redline_PROP = RED;
  v.RSC_mingreen_PROP = GREEN_LO;
  v.RSC_maxgreen_PROP = GREEN_HI;
  v.feathered_pitch = 85.0f;
  v.reversed_pitch = -15.0f;
  for (int e = 0; e < 2; e++) {
    v.engn_type[e] = 2;
    v.prop_type[e] = 1;
    v.min_pitch[e] = 10.0f;
    v.max_pitch[e] = 50.0f;
    v.semilen_SEG[e] = 1.0f;
    f.ENGN_burning_fuel[e] = 1;
    f.CONT_mixt[e] = 1.0f;
    f.CONT_thro_ref[e] = f.CONT_thro_use[e] = 0.5f;
    f.CONT_prop_rsc[e] = RED;
    f.CONT_prop_mode[e] = 1;
    // Speed and lever agree, so the governor sees no error and the pitch rests at 30. A change in
    // pitch therefore comes from what the row altered.
    f.POINT_tac_rad[e] = RED;
    f.POINT_pitch_deg_ref[e] = 30.0f;
    set.start_time[e] = 0.0f;
  }
  // The rows for the autothrottle use 10; with 9 the throttles and burners are left free of it.
  nav.mode_thro = 9;
  // The settings and network flags a row may have left behind.
  net.getting_prop = 0;
  set.prop_sync_on = set.feather_mode = 0;
  for (int e = 0; e < 8; e++) set.fadec_on[e] = set.idle_speed[e] = 0;
}

void run() { update_engine_automation(0); }

// One case: `set` spoils or shapes the fresh twin, `check` reads the result. Both run after
// twin(), so the references they capture must go on naming the live records rather than copies.
struct row {
  const char* what;
  std::function<void()> set;
  std::function<void()> check;
};

// Rebuilds the twin for every row before shaping it, so rows are independent and may be reordered.
// Exactly one automation step lies between `set` and `check`, which is why the expectations are
// changes over a single DT.
void run_rows(const std::vector<row>& rows) {
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    twin();
    r.set();
    run();
    r.check();
  }
}

TEST(EngineAutomation, PropellerSchedulesGovernorsAndFeathering) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  // The governor's error is in per cent of the red line and moves the pitch by error times DT. A
  // speed of 0.9 RED gives -10, so 30 becomes 29.8; 0.6 RED would give -40 but is held at -30, so
  // 29.4. In the acceleration row 6.25 rad/s per second over two seconds predicts 12.5 rad/s too
  // fast, 5 %, so 30.1.
  run_rows({
      {"a fixed-pitch propeller goes back to mode 1 right after a reverse command",
       [&] {
         v.prop_type[0] = 0;
         v.min_pitch[0] = v.max_pitch[0] = 22.0f;
         f.CONT_prop_mode[0] = 3;
       },
       [&] {
         EXPECT_EQ(f.CONT_prop_mode[0], 1);
         // From 30 to 22 in one call is far more than the 0.9 degrees the pitch mechanism allows
         // per step, so a fixed pitch has to be written directly, not through set_ptch.
         EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 22.0f);
       }},
      {"type 8 at a used throttle of 0.5 asks for halfway up the governed range",
       [&] {
         v.prop_type[0] = 8;
         f.CONT_thro_use[0] = 0.5f;
       },
       [&] { EXPECT_FLOAT_EQ(f.CONT_prop_rsc[0], 0.5f * (GREEN_LO + RED)); }},
      {"type 2 with the lever at the red line takes the finest pitch",
       [&] { v.prop_type[0] = 2; },
       [&] { EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 10.0f); }},
      {"type 2 with the lever at the bottom of the green takes the coarsest",
       [&] {
         v.prop_type[0] = 2;
         // The lever's range of 150 to 250 maps backwards onto 50 to 10 degrees. The full 20
         // degrees are expected in one call, so this schedule is not rate limited either.
         f.CONT_prop_rsc[0] = GREEN_LO;
       },
       [&] { EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 50.0f); }},
      {"governed 10 % of the red line slow: err -10",
       [&] { f.POINT_tac_rad[0] = 0.9f * RED; },
       [&] { EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f - 10.0f * DT, 1e-4f); }},
      {"governed 40 % slow: err held at -30",
       [&] { f.POINT_tac_rad[0] = 0.6f * RED; },
       [&] { EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f - 30.0f * DT, 1e-4f); }},
      {"too fast: coarser, and the acceleration looks two seconds ahead on a turbine",
       [&] { f.POINT_omega_dot[0] = 0.05f * RED / 2.0f; },
       [&] { EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f + 5.0f * DT, 1e-4f); }},
      {"synchronised: propeller 1 governs to propeller 0's actual speed, not its lever",
       [&] {
         set.prop_sync_on = 1;
         // Both turn at 225 rad/s with levers at 250. Propeller 0 still follows its lever and
         // fines off by 0.2 degrees; propeller 1 already matches propeller 0, so its error is
         // zero. Governing to its own lever would have moved it too.
         f.POINT_tac_rad[0] = f.POINT_tac_rad[1] = 0.9f * RED;
       },
       [&] {
         EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f - 10.0f * DT, 1e-4f);
         EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[1], 30.0f);
       }},
      {"the overspeed test governs to seven eighths of the lever",
       [&] {
         f.prop_ospeed_test_timeout = mnw.totl_time + 1.0f;
         // 218.75 rad/s, exactly the reduced target, so the pitch rests. Against the full lever it
         // would be 12.5 % slow and end at 29.75.
         f.POINT_tac_rad[0] = 0.875f * RED;
       },
       [&] { EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f, 1e-4f); }},
      {"beta with the throttle open returns to governing",
       [&] { f.CONT_prop_mode[0] = 2; },
       [&] { EXPECT_EQ(f.CONT_prop_mode[0], 1); }},
      {"beta at a closed throttle flattens the blades (within the mechanism's rate)",
       [&] {
         f.CONT_prop_mode[0] = 2;
         f.CONT_thro_ref[0] = 0.0f;
         // Starts within one step's 0.9 degrees of flat; from the usual 30 a single call could not
         // reach 0.
         f.POINT_pitch_deg_ref[0] = 0.5f;
       },
       [&] {
         EXPECT_EQ(f.CONT_prop_mode[0], 2);
         EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 0.0f);
       }},
      {"reverse takes the reversed pitch in the throttle's share of full reverse",
       [&] {
         f.CONT_prop_mode[0] = 3;
         f.CONT_thro_ref[0] = 0.25f;
         // The target is 0.25 / 0.5 of -15, that is -7.5. Starting half a degree away keeps the
         // rate limit from hiding it.
         f.POINT_pitch_deg_ref[0] = -7.0f;
       },
       [&] { EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], -7.5f); }},
      {"linked propellers drift toward the common mean pitch",
       [&] {
         v.props_linked = 1;
         f.POINT_pitch_deg_ref[1] = 40.0f;
       },
       [&] {
         // The mean is 35 and each step closes 0.1 * DT = 0.002 of the gap: 30 goes to 30.01 and
         // 40 to 39.99.
         EXPECT_NEAR(f.POINT_pitch_deg_ref[0], (1 - 0.1f * DT) * 30.0f + 0.1f * DT * 35.0f, 1e-4f);
         EXPECT_NEAR(f.POINT_pitch_deg_ref[1], (1 - 0.1f * DT) * 40.0f + 0.1f * DT * 35.0f, 1e-4f);
       }},
      {"while the propeller settings come from the network nothing is scheduled",
       [&] {
         net.getting_prop = 1;
         v.prop_type[0] = 8;
         // A schedule and a large speed error are both provoked, so an unchanged lever and pitch
         // show that neither was acted on.
         f.POINT_tac_rad[0] = 0.6f * RED;
       },
       [&] {
         EXPECT_FLOAT_EQ(f.CONT_prop_rsc[0], RED);
         EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 30.0f);
       }},
  });

  // The pitch mechanism's own limit, whatever is asked.
  twin();
  // Called without the automation. The request is 60 degrees away, but 45 degrees a second allows
  // only 0.9 in a step, so 30.9.
  set_ptch(0, 90.0f);
  EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f + 45.0f * DT, 1e-4f);
}

TEST(EngineAutomation, FeatheringByLeverAutomaticallyAndUnfeathering) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  // Engine 0 stopped, auto-feather fitted and armed; each row spoils or keeps one condition.
  auto stopped_armed = [&] {
    f.ENGN_burning_fuel[0] = 0;
    v.auto_feather_EQ = 1;
    set.feather_mode = 1;
  };
  // Needs only the expected mode of propeller 0: 0 is feathered, 1 is governing.
  struct feather_row {
    const char* what;
    std::function<void()> set;
    int mode;
  };
  const std::vector<feather_row> rows = {
      {"stopped, armed, no starter: feathered", [] {}, 0},
      {"still burning", [&] { f.ENGN_burning_fuel[0] = 1; }, 1},
      {"not armed", [&] { set.feather_mode = 0; }, 1},
      {"not fitted", [&] { v.auto_feather_EQ = 0; }, 1},
      {"the starter running", [&] { set.start_time[0] = mnw.totl_time + 0.2f; }, 1},
      {"auto-feather failed", [&] { f.fail_stat[49] = 6; }, 1},
      {"by the lever at the bottom of the green", [&] {
         stopped_armed();
         // Burning again rules out auto-feather, so a result of 0 can only come from the lever.
         f.ENGN_burning_fuel[0] = 1;
         v.feather_with_prop_EQ = 1;
         // 154.8 rad/s, a little above the bottom of the green: the lever feathers within a small
         // band, not just at the exact stop.
         f.CONT_prop_rsc[0] = GREEN_LO + 0.02f * GREEN_HI;
       }, 0},
  };
  for (const feather_row& r : rows) {
    SCOPED_TRACE(r.what);
    twin();
    // Comes before r.set() so that a row can undo one of the conditions it establishes.
    stopped_armed();
    r.set();
    run();
    EXPECT_EQ(f.CONT_prop_mode[0], r.mode);
    // Engine 1 keeps burning in every row; feathering must stay with the engine that stopped.
    EXPECT_EQ(f.CONT_prop_mode[1], 1);
    if (r.mode == 0) {
      EXPECT_NEAR(f.POINT_pitch_deg_ref[0], 30.0f + 45.0f * DT, 1e-4f);
    }
  }

  // A feathered propeller windmilling above 120 rpm unfeathers once nothing
  // holds it feathered; at or below that it stays.
  for (const float rpm : {100.0f, 130.0f}) {
    twin();
    f.CONT_prop_mode[0] = 0;
    // The speed record is in rad/s, so the rpm is converted back; 130 rpm is about 13.6.
    f.POINT_tac_rad[0] = rpm / con.rsctorpm;
    run();
    EXPECT_EQ(f.CONT_prop_mode[0], rpm > 120.0f ? 1 : 0) << rpm;
  }

  // Fully feathered within two seconds, and held there.
  twin();
  stopped_armed();
  // 100 steps are two seconds. The 55 degrees from 30 to 85 need 62 steps at 0.9 each, and the
  // rest show that the pitch stops there without overshooting.
  for (int k = 0; k < 100; k++) run();
  EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 85.0f);
}

TEST(EngineAutomation, ReversersIdleAfterburnerFadecAndThrottleFailure) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  auto jet = [&] {
    for (int e = 0; e < 2; e++) {
      v.engn_type[e] = 4;
      f.CONT_thro_use[e] = 1.0f;
      f.ENGN_N1_[e] = 100.0f;
    }
    // Any burner row but the last keeps this gain; 1.0 there means no burner is fitted.
    v.burner_inc = 1.6f;
    v.num_thrustpoints = 0;
  };
  run_rows({
      {"a failed reverser lock forces reverse",
       [&] { f.fail_stat[75 + 1] = 6; },
       [&] {
         // The failure index is 75 plus the engine number, so 76 concerns engine 1 alone and
         // engine 0 must not follow.
         EXPECT_EQ(f.CONT_prop_mode[0], 1);
         EXPECT_EQ(f.CONT_prop_mode[1], 3);
       }},
      {"a governed propeller's lever below 75 % of the red line drops out of reverse, throttle closed",
       [&] {
         f.CONT_prop_mode[0] = 3;
         // 175 rad/s, under the limit of 187.5.
         f.CONT_prop_rsc[0] = 0.7f * RED;
       },
       [&] {
         EXPECT_EQ(f.CONT_prop_mode[0], 1);
         // The throttle was at 0.5; closing it in the same call keeps that setting from carrying
         // over into forward thrust.
         EXPECT_FLOAT_EQ(f.CONT_thro_ref[0], 0.0f);
       }},
      {"turbines without their own idle control: high idle above a quarter of the condition lever",
       [&] { f.CONT_mixt[1] = 0.2f; },
       [&] {
         EXPECT_EQ(set.idle_speed[0], 1);
         EXPECT_EQ(set.idle_speed[1], 0);
       }},
      {"burner: full throttle and N1 above 95 % light it", jet,
       [&] { EXPECT_EQ(f.ENGN_burner_on[0], 1); }},
      {"burner: not at a throttle of 0.99",
       [&] { jet(); f.CONT_thro_use[0] = 0.99f; },
       [&] { EXPECT_EQ(f.ENGN_burner_on[0], 0); EXPECT_EQ(f.ENGN_burner_on[1], 1); }},
      {"burner: not at 95 % N1",
       [&] { jet(); f.ENGN_N1_[0] = 95.0f; },
       [&] { EXPECT_EQ(f.ENGN_burner_on[0], 0); }},
      {"burner: never in reverse",
       [&] { jet(); f.CONT_prop_mode[0] = 3; },
       [&] { EXPECT_EQ(f.ENGN_burner_on[0], 0); }},
      {"burner: never under the autothrottle",
       [&] { jet(); nav.mode_thro = 10; },
       [&] { EXPECT_EQ(f.ENGN_burner_on[0], 0); }},
      {"burner: none fitted",
       [&] { jet(); v.burner_inc = 1.0f; },
       [&] { EXPECT_EQ(f.ENGN_burner_on[0], 0); }},
      {"FADECs at their red line pull 0.4 and 0.6 each the share dt toward 0.5",
       [&] {
         v.has_FADECswitch = 1;
         set.fadec_on[0] = set.fadec_on[1] = 1;
         f.CONT_thro_ref[0] = 0.4f;
         f.CONT_thro_ref[1] = 0.6f;
         // With both at the red line the speed correction is zero, leaving only the pull toward
         // the mean: 0.4 becomes 0.402 and 0.6 becomes 0.598.
         f.ENGN_tacrad[0] = f.ENGN_tacrad[1] = v.RSC_redline_ENGN;
       },
       [&] {
         EXPECT_NEAR(f.CONT_thro_ref[0], 0.4f + 0.1f * DT, 1e-6f);
         EXPECT_NEAR(f.CONT_thro_ref[1], 0.6f - 0.1f * DT, 1e-6f);
       }},
      {"a FADEC under its red line opens its throttle; one switched off is left alone",
       [&] {
         v.has_FADECswitch = 1;
         set.fadec_on[0] = 1;
         f.ENGN_tacrad[0] = v.RSC_redline_ENGN - 10.0f;
       },
       [&] {
         // The speed correction adds 0.02, then the pull toward 0.5 takes back the share DT of
         // that gain, leaving 0.5196.
         EXPECT_NEAR(f.CONT_thro_ref[0], 0.5f + 1.0f * DT * (1 - DT), 1e-6f);
         EXPECT_FLOAT_EQ(f.CONT_thro_ref[1], 0.5f);
       }},
  });

  // Throttle failure: every throttle reads 0 at the end of the whole
  // automatic-control step, whatever the autothrottle or governors did.
  twin();
  v.has_FADECswitch = 1;
  set.fadec_on[0] = 1;
  f.fail_stat[31] = 6;
  nav.mode_thro = 10;
  // All eight slots start open, beyond the two engines fitted, so a zero can only have been
  // written by the failure.
  for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.7f;
  update_autopilot(0);
  for (int e = 0; e < 8; e++) EXPECT_EQ(f.CONT_thro_ref[e], 0.0f) << e;
}

TEST(EngineAutomation, TipMachScheduleWithItsTenSecondLag) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  twin();
  v.prop_type[0] = 4;
  // With both design values equal, a blend between them is 0.85 whatever the weight.
  v.tip_mach_des_100 = v.tip_mach_des_50 = 0.85f;
  v.power_max = 1.0e6f;
  // The range is widened to 100 to 400 because the target, about 289, lies above the twin's usual
  // red line of 250 and could be cut off there.
  v.RSC_redline_PROP = 400.0f;
  v.RSC_mingreen_PROP = 100.0f;
  con.lcl_a = 340.3f;
  f.AV_msc = 0.0f;
  const float start = 150.0f;
  f.CONT_prop_rsc[0] = start;
  run();
  // Recovers the hidden target from a single step: the lever closes 0.1 * DT = 0.002 of its gap,
  // so dividing the first change by that gives the whole gap. Expected is 0.85 * 340.3 m/s over a
  // radius of 1 m, 289.255 rad/s.
  const float target = start + (f.CONT_prop_rsc[0] - start) / (0.1f * DT);
  EXPECT_NEAR(target, 289.3f, 0.05f);
  // Starts at 1 because the first step has been taken. After 500 steps, ten seconds, 1 - 0.998^500
  // is about 0.63 of the gap: one time constant.
  for (int k = 1; k < 500; k++) run();
  EXPECT_NEAR((f.CONT_prop_rsc[0] - start) / (target - start), 0.63f, 0.005f);

  // Flying faster leaves less tip speed to the rotation.
  twin();
  v.prop_type[0] = 4;
  v.tip_mach_des_100 = v.tip_mach_des_50 = 0.85f;
  v.RSC_redline_PROP = 400.0f;
  v.RSC_mingreen_PROP = 100.0f;
  con.lcl_a = 340.3f;
  f.AV_msc = 100.0f;
  f.CONT_prop_rsc[0] = start;
  run();
  // Tip speed is the vector sum of forward and rotational speed, so 100 m/s ahead leaves the
  // square root of 289.255² - 100², about 271.4 rad/s at a radius of 1 m.
  EXPECT_NEAR(start + (f.CONT_prop_rsc[0] - start) / (0.1f * DT), std::sqrt(289.255f * 289.255f - 1.0e4f), 0.05f);
}

TEST(EngineAutomation, DegenerateDesignsSkipTheStageAndRequestNothingNonFinite) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  // Each row zeroes a quantity the design should supply, or feeds in a NaN, and expects the
  // control to keep the value it had. Not passed to run_rows, since these need repeated steps and
  // a finiteness check.
  const std::vector<row> rows = {
      {"no red line: the governor leaves the pitch",
       [&] { v.RSC_redline_PROP = 0.0f; f.POINT_tac_rad[0] = 100.0f; },
       [&] { EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 30.0f); }},
      {"no green-arc top: no feathering by the lever",
       [&] { v.RSC_maxgreen_PROP = 0.0f; v.feather_with_prop_EQ = 1; f.CONT_prop_rsc[0] = GREEN_LO; },
       [&] { EXPECT_EQ(f.CONT_prop_mode[0], 1); }},
      {"no radius: the tip-Mach schedule is skipped",
       [&] { v.prop_type[0] = 4; v.semilen_SEG[0] = 0.0f; v.tip_mach_des_100 = v.tip_mach_des_50 = 0.8f; con.lcl_a = 340.0f; },
       [&] { EXPECT_FLOAT_EQ(f.CONT_prop_rsc[0], RED); }},
      {"no reverse throttle: the reverse pitch is not set",
       [&] { v.throt_max_REV = 0.0f; f.CONT_prop_mode[0] = 3; f.CONT_thro_ref[0] = 0.0f; f.POINT_pitch_deg_ref[0] = 5.0f; },
       [&] { EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 5.0f); }},
      {"a non-finite speed reading asks for no pitch",
       [&] { f.POINT_tac_rad[0] = NAN; },
       [&] { EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 30.0f); }},
      {"a non-finite used throttle asks for no speed",
       [&] { v.prop_type[0] = 8; f.CONT_thro_use[0] = NAN; },
       [&] { EXPECT_FLOAT_EQ(f.CONT_prop_rsc[0], RED); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    twin();
    r.set();
    // Ten steps, so that a bad value stored by one step would be read again by the next.
    for (int k = 0; k < 10; k++) run();
    r.check();
    // Covers the throttles, which no row compares, and propeller 1, which a bad value could reach
    // through a step shared by both.
    for (int e = 0; e < 2; e++) {
      EXPECT_TRUE(std::isfinite(f.POINT_pitch_deg_ref[e]));
      EXPECT_TRUE(std::isfinite(f.CONT_prop_rsc[e]));
      EXPECT_TRUE(std::isfinite(f.CONT_thro_ref[e]));
    }
  }
}

}  // namespace
