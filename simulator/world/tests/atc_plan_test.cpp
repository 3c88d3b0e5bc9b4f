// A filed flight plan's phases: the clearances, the en-route calls and a
// whole scripted flight from the clearance to the ramp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::kOpen;
using atc_support::raw_for;
using atc_support::scripted_rand;
using atc_support::spoken;

// Drives handle_plan one call at a time through the global plan, controller and aircraft records.
// A test puts the aircraft somewhere, picks up a plan or sets its phase, then checks what is
// spoken and which phase follows. Of the airports, 0 has a tower, 1 has none, and 2 is the usual
// destination.
class FlightPlanPhases : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset_controllers();
  }
  // A plan to airport dest picked up: fpl on file and active, phase 0.
  void pick_up(int dest, int cruise, bool ifr) {
    // Phase 0 makes the next step issue the clearance; tests of later phases overwrite it after
    // this call. Exactly one of ifr and vfr is set.
    atc.plan_apt_wrl = dest;
    fpl.cruise_alt = cruise;
    fpl.ifr = ifr;
    fpl.vfr = !ifr;
    fpl.onfile = fpl.activated = 1;
    atc.plan_phase = 0;
  }
  // Puts the aircraft at the airport's first runway, with ele in metres; the local y is not
  // needed.
  void at_start(int apt, double ele) {
    double x, y, z;
    atc_support::local_xyz(vec_apt[apt].rwy[0].lat, vec_apt[apt].rwy[0].lon, 0.0, &x, &y, &z);
    atc_support::place_user(x, z, ele);
  }
  // Returns the sentence only if exactly one was spoken, and otherwise the number of calls in
  // brackets. Comparing with a sentence thus also proves that nothing else was said. ack is 1 when
  // the pilot checks in.
  std::string step(int ack) {
    spoken.clear();
    handle_plan(ack);
    return spoken.size() == 1 ? spoken[0] : "<" + std::to_string(spoken.size()) + " calls>";
  }
};

TEST_F(FlightPlanPhases, Clearances) {
  // Index 3 of 20 is spoken as 15 hundredths and index 2 of 17 as 120.
  const int freq_120_15[2] = {raw_for(3, 20), raw_for(2, 17)};  // hundredths drawn first
  // The initial altitude stays at or below the cruise altitude: a field at 5,000 ft with a cruise
  // of 6,000 gives 5,500. Cruise is rounded to 500 ft, so 12,250 becomes 12,500 and is stored back
  // in the plan. An IFR clearance without a tower is void 10 minutes after the spoken time, with
  // seconds dropped and midnight wrapped: 23:55 gives 0 5. With a tower the plan goes to phase 3,
  // without one straight to 5.
  const struct {
    int start;
    float field_ft;
    bool airborne, ifr;
    int cruise;
    float zulu;
    std::string expect;
    int phase, init_alt, cruise_after;
  } rows[] = {
      {0, 5000.0f, false, true, 6000, 0.0f,
       "cleared as filed maintain at or below 5500 expect 6000 10 minutes after departure. Departure will be "
       "on 1 2 0 point 1 5 squawk 0 0 0 0, advise when ready to taxi.",
       3, 5500, 6000},
      {0, 0.0f, false, false, 1000, 0.0f,
       "you are cleared as filed maintain at or below 1000 initially, expect higher after that. Departure "
       "will be on 1 2 0 point 1 5 squawk 0 0 0 0, advise when ready to taxi.",
       3, 1000, 1000},
      {1, 0.0f, false, true, 12250, 14 * 3600 + 5 * 60 + 30,
       "cleared as filed maintain at or below 2000 expect 12500 10 minutes after that. Contact center on 1 2 0 "
       "point 1 5 when airborne, squawk 0 0 0 0, time now 14 5 Z, clearance void if not off by 14 15 Z.",
       5, 2000, 12500},
      {1, 0.0f, false, true, 8000, 23 * 3600 + 55 * 60,
       "cleared as filed maintain at or below 2000 expect 8000 10 minutes after that. Contact center on 1 2 0 "
       "point 1 5 when airborne, squawk 0 0 0 0, time now 23 55 Z, clearance void if not off by 0 5 Z.",
       5, 2000, 8000},
      {1, 0.0f, false, false, 8000, 0.0f,
       "cleared as filed. Contact center on 1 2 0 point 1 5 when airborne. Squawk 0 0 0 0.", 5, 2000, 8000},
  };
  for (const auto& r : rows) {
    // A clearance advances the phase and may rewrite the cruise altitude, so each row starts from
    // a fresh state.
    SetUp();
    vec_apt[r.start].h = r.field_ft * con.fttomtrs;
    msc.loc_apt_wrl = r.start;
    mnw.zulu_time = r.zulu;
    at_start(r.start, 0.0);
    pick_up(2, r.cruise, r.ifr);
    // The frequency takes the first two draws and the four squawk digits the zeros, in the order
    // they are spoken.
    scripted_rand = {freq_120_15[0], freq_120_15[1], 0, 0, 0, 0};
    EXPECT_EQ(step(0), kOpen + r.expect) << r.cruise;
    EXPECT_EQ(atc.plan_phase, r.phase) << r.cruise;
    EXPECT_EQ(fpl.init_alt, r.init_alt) << r.cruise;
    EXPECT_EQ(fpl.cruise_alt, r.cruise_after) << r.cruise;
    // The pilot owes a check-in only where the clearance itself sends him to the centre.
    EXPECT_EQ(atc.waiting_new_frq, r.phase == 5 ? 1 : 0) << r.cruise;
  }
}

// An aircraft already flying is cleared straight to the centre, which then stays silent for two
// minutes of steps until the pilot checks in.
TEST_F(FlightPlanPhases, PickedUpAirborneWaitsForTheCheckIn) {
  at_start(0, 1500.0);
  pick_up(2, 8000, true);
  scripted_rand = {0, 0, 0, 0, raw_for(3, 20), raw_for(2, 17)};  // squawk first, then the frequency
  EXPECT_EQ(step(0), std::string(kOpen) + "cleared as filed squawk 0 0 0 0, contact center 1 2 0 point 1 5.");
  EXPECT_EQ(atc.plan_phase, 5);
  for (int s = 0; s < 120; s++) {
    mnw.totl_time += 1.0f;
    EXPECT_EQ(step(0), "<0 calls>");
  }
  // A check-in is this flag cleared and then a step with ack 1, in that order.
  atc.waiting_new_frq = 0;
  scripted_rand = {32767};  // no new squawk
  EXPECT_EQ(step(1), std::string(kOpen) + "roger proceed on course to Alpha Field altimeter 2992. ");
}

// The distance is 20 nm plus 1 nm for each 375 ft: 10,000 ft adds 26.667 and 36,000 ft adds 96.
TEST_F(FlightPlanPhases, DescentDistanceGrowsWithHeight) {
  EXPECT_NEAR(descent_distance_m(0.0) * con.mtrstonm, 20.0, 1e-3);
  EXPECT_NEAR(descent_distance_m(10000.0 * con.fttomtrs) * con.mtrstonm, 46.667, 1e-3);
  EXPECT_NEAR(descent_distance_m(36000.0 * con.fttomtrs) * con.mtrstonm, 116.0, 1e-3);
}

TEST_F(FlightPlanPhases, CentreAltitudeAndSpeedCalls) {
  // Far south of the destination, plan at 8,000 ft, checked in.
  at_start(0, 8000.0 * con.fttomtrs);
  // z grows to the south. At 8,000 ft the descent distance is about 41.3 nm, so 60 nm more keeps
  // the flight en route.
  flt[0].dob_z += 60.0 * con.nmtomtrs;
  pick_up(2, 8000, true);
  atc.plan_phase = 5;
  atc_mod.time_next_trans = 0.0f;
  // Moves the clock 100 seconds before each step, so that the pause after the previous call has
  // run out.
  auto due = [&] {
    mnw.totl_time += 100.0f;
    return step(0);
  };
  // An inch of pressure counts as 1,000 ft: at 30.92 the plan's 8,000 ft is called as 9,000 and at
  // 28.92 as 7,000. The aircraft itself stays at 8,000 ft, which decides between climb and
  // descend. mr selects Sir and mrs Madam.
  const struct {
    float inhg;
    int mr, mrs;
    std::string expect;
  } rows[] = {
      {30.92f, 1, 0,
       "your flight plan calls for 9000 feet while enroute, Sir. I will need you to climb and maintain that "
       "altitude. You may amend your plan if you want a different altitude."},
      {28.92f, 0, 1,
       "your flight plan calls for 7000 feet while enroute, Madam. I will need you to descend and maintain "
       "that altitude. You may amend your plan if you want a different altitude."},
      {30.92f, 0, 0,
       "your flight plan calls for 9000climb and maintain that altitude. You may amend your plan if you want "
       "a different altitude."},
  };
  for (const auto& r : rows) {
    con.sl_P_pas = r.inhg / con.pasto_hg + 0.5f;  // just above, so the cut lands on the whole foot
    fpl.mr = r.mr;
    fpl.mrs = r.mrs;
    EXPECT_EQ(due(), kOpen + r.expect) << r.inhg;
  }
  // At the plan's altitude and 29.92, fast below 10,000 ft: the speed reminder.
  con.sl_P_pas = 101325.0f;
  // Standard pressure makes the altitude called for equal to the aircraft's own, which leaves the
  // speed, 10 knots over the limit, as the thing to mention.
  flt[0].AV_sig_kts = 260.0f;
  EXPECT_EQ(due(), std::string(kOpen) + "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
  // Within the descent distance: the hand-off to approach.
  flt[0].dob_z -= 60.0 * con.nmtomtrs;
  // The speed is still 260 knots here, so the hand-off takes precedence over the reminder.
  scripted_rand = {0, raw_for(3, 20), raw_for(2, 17)};
  EXPECT_EQ(due(), std::string(kOpen) + "contact Alpha Field approach on 1 2 0 point 1 5");
  EXPECT_EQ(atc.plan_phase, 6);
  EXPECT_EQ(atc.waiting_new_frq, 1);
}

TEST_F(FlightPlanPhases, ApproachClearanceWithoutALocalizerEndsThePlan) {
  for (bool ifr : {true, false}) {
    // The first pass ends the plan, so the second needs a new start.
    SetUp();
    at_start(1, 3000.0);
    flt[0].dob_z += 30.0 * con.nmtomtrs;
    pick_up(2, 8000, ifr);  // the second Alpha Field: no localizer serves it
    atc.plan_phase = 6;
    EXPECT_EQ(step(1), kOpen + std::string(ifr ? "cleared full approach of your choice."
                                               : "cleared visual approach of your choice."));
    // The sum is 0 only if the plan is neither on file nor active.
    EXPECT_EQ(fpl.onfile + fpl.activated, 0);
  }
}

// Being slow on the destination's runway isn't enough to move on from phase 7. No check-in has
// brought the landing clearance, so 30 seconds pass in silence.
TEST_F(FlightPlanPhases, LandingWithoutTheLandingClearanceStaysWithTheTower) {
  at_start(2, 0.0);
  pick_up(2, 8000, true);
  atc.plan_phase = 7;
  flt[0].V_msc = 5.0f;
  for (int s = 0; s < 30; s++) {
    mnw.totl_time += 1.0f;
    EXPECT_EQ(step(0), "<0 calls>");
  }
  EXPECT_EQ(atc.plan_phase, 7);
}

// A whole flight from Alpha Field to Charlie Field with an ILS: the pilot
// checks in after every hand-off; the clock runs a second a step.
TEST_F(FlightPlanPhases, ScriptedFlightMatchesItsTranscript) {
  // The destination otherwise shares the name Alpha Field with the start, and the transcript
  // couldn't tell them apart.
  vec_apt[2].apt_name = "Charlie Field";
  // The copy keeps the first navaid's remaining fields, including its longitude, and is then moved
  // to the destination and turned to course 090.
  vec_nav.push_back(vec_nav[0]);
  vec_nav.back().nav_name = "Charlie ILS 09";
  vec_nav.back().lat = 34.60f;
  vec_nav.back().h = 0.0f;
  vec_nav.back().psi_true = 90.0f;
  // Frequencies, squawks and calls to other traffic come from this seed. One random draw more or
  // fewer along the way shifts those that follow and changes the transcript.
  HL_srand(7);
  std::vector<std::string> transcript;
  // Each second steps the plan first and then the vectoring controller, which may have been
  // started by that same plan step. Calls are collected in that order.
  auto run = [&](int seconds) {
    for (int s = 0; s < seconds; s++) {
      mnw.totl_time += 1.0f;
      mnw.real_time = mnw.totl_time;
      spoken.clear();
      if (fpl.onfile && fpl.activated) handle_plan(0);
      if (atc.vectors_in_progress) controller_respond(atc.command_string);
      transcript.insert(transcript.end(), spoken.begin(), spoken.end());
    }
  };
  // A failed ASSERT leaves only this lambda, and the flight goes on without the check-in.
  auto check_in = [&] {
    ASSERT_EQ(atc.waiting_new_frq, 1);
    atc.waiting_new_frq = 0;
    spoken.clear();
    handle_plan(1);
    transcript.insert(transcript.end(), spoken.begin(), spoken.end());
  };
  double rx, ry, rz;  // Charlie's localizer
  atc_support::local_xyz(34.60, -117.5, 0.0, &rx, &ry, &rz);

  at_start(0, 0.0);
  pick_up(2, 6000, true);
  run(2);                                        // clearance
  at_start(0, 300.0);                            // climbing out
  run(2);                                        // contact departure
  check_in();                                    // radar contact
  run(50);                                       // hand-off to the centre
  check_in();
  // 60 nm short of the localizer is outside the 36 nm descent distance for 6,000 ft, so the centre
  // keeps the flight.
  atc_support::place_user(rx - 60.0 * con.nmtomtrs, rz, 6000.0 * con.fttomtrs);
  flt[0].AV_sig_kts = 200.0f;
  run(40);                                       // en route
  // About 25 nm out is inside the 28 nm for 3,000 ft, which brings the hand-off to approach.
  atc_support::place_user(rx - 25.0 * con.nmtomtrs, rz + 3.0 * con.nmtomtrs, 3000.0 * con.fttomtrs);
  run(35);                                       // hand-off to approach
  check_in();                                    // ILS vectors
  atc_support::place_user(rx - 10.0 * con.nmtomtrs, rz, 2000.0 * con.fttomtrs);
  // Nothing flies the aircraft here, so the true and the magnetic heading are both set by hand to
  // the localizer's course.
  flt[0].psi = 90.0f;
  flt[0].psi_mag_act = 90.0f;
  run(45);                                       // intercept and hand-off to the tower
  check_in();                                    // landing clearance
  // The same slow roll as in the test above, but now after the landing clearance, so the tower
  // hands over to ground.
  at_start(2, 0.0);
  flt[0].V_msc = 8.0f;
  run(2);                                        // to ground
  check_in();                                    // taxi to the ramp

  std::string all;
  for (const std::string& t : transcript) all += t + "\n";
  // The line to "zero four papa papa" is a random call to other traffic. The blank before one line
  // break belongs to the phrase, as the altimeter sentence ends with one.
  const std::string golden =
      "Jumbo-400 one cleared as filed maintain at or below 2500 expect 6000 10 minutes after departure. Departure will be on 1 2 3 point 5 5 squawk 2 5 7 0, advise when ready to taxi.\n"
      "Jumbo-400 one contact departure.\n"
      "Jumbo-400 one radar contact. Climb to 6000 approved, proceed on course to Charlie Field.\n"
      "Jumbo-400 one contact center 1 2 2 point 9 5.\n"
      "Jumbo-400 one roger proceed on course to Charlie Field altimeter 2992. \n"
      "zero four papa papa contact center on 1 1 8 point 2 0.\n"
      "Jumbo-400 one contact Charlie Field approach on 1 3 3 point 1 5\n"
      "Jumbo-400 one turn right heading 0 8 0 climb and maintain 6000 feet vectors Charlie ILS 09, if you would like another approach instead just tell me.\n"
      "Jumbo-400 one intercept localizer altimeter 2992 cleared Charlie ILS 09 contact tower.\n"
      "Jumbo-400 one Wind calm, cleared to land runway 0 9 Charlie Field.\n"
      "Jumbo-400 one make next turn-off contact ground 1 2 1 point 9 0 when clear.\n"
      "Jumbo-400 one taxi to the ramp.\n";
  EXPECT_EQ(all, golden);
  EXPECT_EQ(fpl.onfile + fpl.activated, 0);
}

}  // namespace
