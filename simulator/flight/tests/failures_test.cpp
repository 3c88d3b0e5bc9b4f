// Failure draws, limit exceedances and their damage, crash detection and
// the crash's damping or reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/tests/systems_record.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"

namespace {

// Every slot armed on a speed the aircraft never reaches: none fails unless
// a test arms it otherwise.
void failures_fresh(int engines = 1) {
  systems_fresh();
  HL_srand(1);
  veh[0].num_engines = engines;
  rel.real_MTBF_hours = 1000.0f;
  rel.fail_key_hit = 0;
  for (int i = 0; i < 167; i++) {
    flt[0].fail_stat[i] = 3;
    flt[0].fail_tm_v[i] = 1e9f;
  }
}

// One second of world steps at 0.02 s, the last one on the once-a-second pulse.
void one_second() {
  for (int k = 0; k < 50; k++) {
    mnw.puff1 = (k == 49);
    FAILURE_timers_and_draws();
  }
  mnw.puff1 = 0;
}

void pulse() {
  mnw.puff1 = 1;
  FAILURE_timers_and_draws();
  mnw.puff1 = 0;
}

TEST(Failures, AMeanTimeToFailureOfOneMinute) {
  failures_fresh();
  long pulses = 0;
  const int trials = 2000;
  for (int t = 0; t < trials; t++) {
    flt[0].fail_stat[9] = 1;
    flt[0].fail_tm_v[9] = 1.0f;
    do {
      pulse();
      pulses++;
    } while (flt[0].fail_stat[9] != 6);
  }
  EXPECT_NEAR((double)pulses / trials, 60.0, 3.0);
}

TEST(Failures, RandomFailuresByTheMeanTimeBetweenFailures) {
  failures_fresh();
  rel.real_MTBF_hours = 1.0f;
  for (int i = 0; i < 167; i++) flt[0].fail_stat[i] = 0;
  for (int k = 0; k < 3600; k++) pulse();
  int failed = 0;
  for (int i = 0; i < 167; i++) {
    const bool engine_slot_lacking = (i >= 51 && i <= 130 && (i - 51) % 8 != 0 && !(i >= 83 && i <= 98));
    const bool excluded = i >= 131 || engine_slot_lacking;
    if (excluded) {
      EXPECT_EQ(flt[0].fail_stat[i], 0) << "slot " << i;
    } else {
      failed += flt[0].fail_stat[i] == 6;
    }
  }
  // 75 slots may fail; each does so within an hour with a chance of 1 - 1/e.
  EXPECT_NEAR(failed, 47, 13);
}

TEST(Failures, AnExactTimeFailsAtThePulseAfterIt) {
  failures_fresh();
  flt[0].fail_stat[3] = 2;
  flt[0].fail_tm_v[3] = 1.0f;
  for (int s = 0; s < 59; s++) one_second();
  EXPECT_EQ(flt[0].fail_stat[3], 2);
  one_second();
  one_second();
  EXPECT_EQ(flt[0].fail_stat[3], 6);
}

TEST(Failures, SpeedAltitudeAndTheFailureKey) {
  failures_fresh();
  flt[0].fail_stat[5] = 3, flt[0].fail_tm_v[5] = 120.0f;
  flt[0].fail_stat[6] = 4, flt[0].fail_tm_v[6] = 5000.0f;
  for (int i : {10, 20, 44}) flt[0].fail_stat[i] = 5;
  flt[0].AV_sig_kts = 120.0f;
  flt[0].dob_ele = 1500.0;  // 4,921 ft
  pulse();
  for (int i : {5, 6, 10, 20, 44}) EXPECT_NE(flt[0].fail_stat[i], 6) << i;
  EXPECT_EQ(nav.mode_ecam, 0);

  flt[0].AV_sig_kts = 121.0f;
  flt[0].dob_ele = 1530.0;  // 5,020 ft
  rel.fail_key_hit = 1;
  pulse();
  for (int i : {5, 6, 10, 20, 44}) EXPECT_EQ(flt[0].fail_stat[i], 6) << i;
  EXPECT_EQ(rel.fail_key_hit, 0);
  EXPECT_EQ(nav.mode_ecam, 4);  // slot 20, an elevator, brings up the failures page
  EXPECT_EQ(flt[0].comp_fail_stat[0], (1 << 5) | (1 << 6) | (1 << 10) | (1 << 20));
  EXPECT_EQ(flt[0].comp_fail_stat[1], 1 << (44 - 32));
  for (int w = 2; w < 8; w++) EXPECT_EQ(flt[0].comp_fail_stat[w], 0);
}

TEST(Failures, ATwinsMissingEnginesFailOnlyWhenArmedForIt) {
  failures_fresh(2);
  for (int i = 53; i <= 58; i++) {
    flt[0].fail_stat[i] = 1;
    flt[0].fail_tm_v[i] = 0.001f;  // would fail at once
  }
  flt[0].fail_stat[52] = 1;
  flt[0].fail_tm_v[52] = 0.001f;
  for (int k = 0; k < 100; k++) pulse();
  EXPECT_EQ(flt[0].fail_stat[52], 6);
  for (int i = 53; i <= 58; i++) EXPECT_EQ(flt[0].fail_stat[i], 1) << i;

  const struct {
    int slot, state;
    float value;
  } armed[] = {{53, 2, -0.1f}, {54, 3, 10.0f}, {55, 4, 10.0f}, {56, 5, 0.0f}};
  for (const auto& a : armed) flt[0].fail_stat[a.slot] = (signed char)a.state, flt[0].fail_tm_v[a.slot] = a.value;
  flt[0].AV_sig_kts = 100.0f;
  flt[0].dob_ele = 100.0;
  rel.fail_key_hit = 1;
  pulse();
  for (const auto& a : armed) EXPECT_EQ(flt[0].fail_stat[a.slot], 6) << a.slot;
}

// ---- limits ----

void limits_fresh() {
  failures_fresh(2);
  set.warn_oG = set.warn_oV = set.warn_oVle = set.warn_oVfe = 1;
  veh[0].Gpos = 3.8f;
  veh[0].Gneg = 1.5f;
  veh[0].Vne_kts = 160.0f;
  veh[0].Vle_kts = 140.0f;
  veh[0].Vfe_kts = 100.0f;
  veh[0].gear_retract = 1;
  flt[0].g_nrml = 1.0f;
  flt[0].AV_sig_kts = 100.0f;
  mnw.miss_time = 6.0f;
}

TEST(Failures, LimitsFlagOnlyAfterFiveSecondsAndExcludeEachOther) {
  limits_fresh();
  mnw.miss_time = 4.0f;
  flt[0].g_nrml = 5.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_g, 0);

  // G and Vne at once: the G limit is the one flagged.
  mnw.miss_time = 6.0f;
  flt[0].AV_sig_kts = 200.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_g, 1);
  EXPECT_EQ(flt[0].over_vne, 0);
  for (int slot : {59, 60, 131, 133, 135, 137}) EXPECT_EQ(flt[0].fail_stat[slot], 6) << slot;

  // Negative G, and then Vne alone.
  limits_fresh();
  flt[0].g_nrml = -1.6f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_g, 1);
  limits_fresh();
  flt[0].AV_sig_kts = 177.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_vne, 1);
  flt[0].g_nrml = 5.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_g, 0);
  EXPECT_EQ(flt[0].fail_stat[59], 3);  // the engines stay on
  EXPECT_EQ(flt[0].fail_stat[131], 6);

  // The damage comes back while the flag stands, and a user who does not
  // want a limit enforced never gets it.
  flt[0].fail_stat[131] = 0;
  FAILURE_limits();
  EXPECT_EQ(flt[0].fail_stat[131], 6);
  limits_fresh();
  set.warn_oV = 0;
  flt[0].AV_sig_kts = 300.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_vne, 0);
}

TEST(Failures, GearAndFlapSpeeds) {
  limits_fresh();
  flt[0].AV_sig_kts = 155.0f;
  flt[0].gear_handle = 0.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_vle, 0);
  flt[0].gear_handle = 1.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_vle, 1);

  // Above 1.1 Vfe with flaps out, the random draw takes a flap or both off.
  int seen[4] = {};
  for (unsigned seed = 1; seed <= 30; seed++) {
    limits_fresh();
    flt[0].AV_sig_kts = 111.0f;
    flt[0].flap_rqst = 0.5f;
    HL_srand(seed);
    const int k = int_rand(1, 3);
    HL_srand(seed);
    FAILURE_limits();
    EXPECT_EQ(flt[0].over_vfe, 1);
    EXPECT_EQ(flt[0].fail_stat[28] == 6, k != 2) << seed;
    EXPECT_EQ(flt[0].fail_stat[29] == 6, k != 1) << seed;
    seen[k]++;
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);

  limits_fresh();
  flt[0].AV_sig_kts = 111.0f;
  flt[0].flap_rqst = 0.0f;
  FAILURE_limits();
  EXPECT_EQ(flt[0].over_vfe, 0);
}

// ---- crashes ----

// The aircraft touching flat ground, its centre of gravity 1 m above it.
void crash_fresh() {
  systems_fresh();
  mnw.miss_time = 10.0f;
  mnw.totl_time = 100.0f;
  mnw.real_time = 50.0f;
  flt[0].update_type = 0;
  flt[0].onground_any = 1;
  flt[0].i = 200;
  flt[0].j = 200;
  flt[0].terrain_y_cg = 0.0f;
  flt[0].dob_y = 1.0;
  flt[0].vy = -1.0f;
}

void wet(int code) {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = (uint16_t)code;
}

TEST(Crash, WhatCountsAsACrash) {
  struct row {
    const char* what;
    float vy;
    int water, deck;
    double cg_y;
    bool crash;
  } rows[] = {
      {"landing at 1 m/s", -1.0f, 0, 0, 1.0, false},
      {"land at 16 m/s", -16.0f, 0, 0, 1.0, true},
      {"centre of gravity below the ground", -1.0f, 0, 0, -0.5, true},
      {"water at 10 m/s", -10.0f, 15, 0, -0.5, false},
      {"water at 16 m/s", -16.0f, 14, 0, 1.0, true},
      {"deck over water, above it", -1.0f, 14, 1, 1.0, false},
      {"deck over water, below it", -1.0f, 14, 1, -0.5, true},
  };
  for (const row& r : rows) {
    crash_fresh();
    set.reset_on_crash = 0;
    wet(r.water);
    env.over_carr = r.deck;
    flt[0].vy = r.vy;
    flt[0].dob_y = r.cg_y;
    FAILURE_crash();
    EXPECT_EQ(plugin_events.size(), r.crash ? 1u : 0u) << r.what;
    EXPECT_EQ(FAILURE_crash_count(), r.crash ? 1 : 0) << r.what;
  }
  wet(0);
  env.over_carr = 0;

  // Only after five seconds, under the full flight model, touching.
  crash_fresh();
  flt[0].vy = -20.0f;
  mnw.miss_time = 5.0f;
  FAILURE_crash();
  mnw.miss_time = 6.0f;
  flt[0].onground_any = 0;
  FAILURE_crash();
  flt[0].onground_any = 1;
  flt[0].update_type = 2;
  FAILURE_crash();
  EXPECT_EQ(FAILURE_crash_count(), 0);

  // The water cells beside the aircraft's are looked at, but never past the
  // grid's edge.
  crash_fresh();
  flt[0].i = GRID_NI - 1;
  flt[0].j = GRID_NJ - 1;
  landuse[GRID_NI - 1][GRID_NJ - 1] = 14;
  flt[0].dob_y = -0.5;
  FAILURE_crash();
  EXPECT_EQ(FAILURE_crash_count(), 0);
  landuse[GRID_NI - 1][GRID_NJ - 1] = 0;
}

TEST(Crash, WithoutResetTheAircraftIsDampedASecondAtATime) {
  crash_fresh();
  set.reset_on_crash = 0;
  flt[0].vy = -20.0f;
  FAILURE_crash();
  EXPECT_FLOAT_EQ(msc.crash_damp_timeout, 101.0f);
  mnw.totl_time = 100.5f;
  FAILURE_crash();
  EXPECT_FLOAT_EQ(msc.crash_damp_timeout, 101.0f);
  mnw.totl_time = 101.5f;
  FAILURE_crash();
  EXPECT_FLOAT_EQ(msc.crash_damp_timeout, 102.5f);
  EXPECT_EQ(plugin_events, (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(sounds_played.empty());
  EXPECT_EQ(init_flt_0_calls, 0);
  EXPECT_EQ(FAILURE_crash_hold(), 0);
}

TEST(Crash, AResetSoundsHoldsExplainsAndStartsAgain) {
  crash_fresh();
  set.reset_on_crash = 1;
  flt[0].vy = -20.0f;
  flt[0].frame_ice = 0.1f;
  flt[0].ENGN_crbice[3] = 0.02f;
  flt[0].fail_stat[0] = 6;
  flt[0].over_g = flt[0].over_vne = flt[0].over_vfe = 1;
  FAILURE_crash();
  EXPECT_EQ(plugin_events, std::vector<int>{2});
  EXPECT_EQ(sound_start_stop_calls, std::vector<int>{0});
  EXPECT_EQ(played_slots(), std::vector<int>{43});

  // Four seconds of the frame's clock with nothing moving and nothing shown.
  for (int pass = 0; pass < 200; pass++) {
    mnw.real_time = 50.0f + 0.02f * (float)pass;
    ASSERT_EQ(FAILURE_crash_hold(), 1) << pass;
    FAILURE_crash();  // not counted again while held
  }
  EXPECT_TRUE(alerts_shown.empty());
  EXPECT_EQ(init_flt_0_calls, 0);
  mnw.real_time = 54.0f;
  EXPECT_EQ(FAILURE_crash_hold(), 1);
  EXPECT_EQ(FAILURE_crash_count(), 1);
  EXPECT_EQ(init_flt_0_calls, 1);
  EXPECT_EQ(sound_start_stop_calls, (std::vector<int>{0, 1}));
  const std::vector<std::string> firsts = {
      "The aircraft was carrying ice at time of impact.",
      "The aircraft was carrying carb ice at time of impact.",
      "Your vacuum system had failed before impact.",
      "You busted the airframe G-limit.",
      "You busted the redline speed.",
      "You extended the flaps above Vfe_kts."};
  ASSERT_EQ(alerts_shown.size(), firsts.size());
  for (size_t k = 0; k < firsts.size(); k++) {
    EXPECT_EQ(alerts_shown[k].line[0], firsts[k]);
    EXPECT_EQ(alerts_shown[k].type, 16);
  }
  EXPECT_EQ(alerts_shown[3].line[2], "");
  EXPECT_EQ(FAILURE_crash_hold(), 0);

}

// A crash with none of the queued causes (pitot ice and a trace of carb
// ice do not count) still says what happened: how the aircraft met the
// ground or the water, with its sink rate.
TEST(CrashMessages, ACrashWithNoQueuedCauseSaysWhatItHit) {
  struct row {
    const char* what;
    float vy;
    int water;
    double cg_y;
    std::string first, second;
  } rows[] = {
      {"sinking onto the ground", -20.0f, 0, 1.0, "You crashed into the ground.",
       "The aircraft was sinking at 3940 ft/min when it hit the ground."},
      {"sinking onto the water", -16.0f, 14, 1.0, "You crashed into the water.",
       "The aircraft was sinking at 3150 ft/min when it hit the water."},
      {"centre of gravity below the ground", -1.0f, 0, -0.5, "You flew into the ground.",
       "The aircraft struck the terrain in flight."},
  };
  for (const row& r : rows) {
    crash_fresh();
    set.reset_on_crash = 1;
    wet(r.water);
    flt[0].vy = r.vy;
    flt[0].dob_y = r.cg_y;
    flt[0].pitot_ice = 1.0f;
    flt[0].ENGN_crbice[0] = 0.01f;
    FAILURE_crash();
    mnw.real_time = 54.0f;
    EXPECT_EQ(FAILURE_crash_hold(), 1) << r.what;
    ASSERT_EQ(alerts_shown.size(), 1u) << r.what;
    EXPECT_EQ(alerts_shown[0].type, 16) << r.what;
    EXPECT_EQ(alerts_shown[0].line[0], r.first) << r.what;
    EXPECT_EQ(alerts_shown[0].line[1], r.second) << r.what;
    EXPECT_EQ(init_flt_0_calls, 1) << r.what;
  }
  wet(0);

  // A queued cause speaks for itself: no impact line beside it.
  crash_fresh();
  set.reset_on_crash = 1;
  flt[0].vy = -20.0f;
  flt[0].over_g = 1;
  FAILURE_crash();
  mnw.real_time = 54.0f;
  FAILURE_crash_hold();
  ASSERT_EQ(alerts_shown.size(), 1u);
  EXPECT_EQ(alerts_shown[0].line[0], "You busted the airframe G-limit.");
}

}  // namespace
