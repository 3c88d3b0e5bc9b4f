// The world step's own stages: clocks, logbook times and landings, the
// magnetic variation, hook-up release and the visibility governor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"

namespace {

std::vector<int> menu_items;
std::vector<std::string> alerts;

}  // namespace

extern "C" void __wrap__Z22APPLICATION_handlemenui(int item) { menu_items.push_back(item); }
extern "C" void __wrap__Z14__MACIBM_alertiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES6_S6_S6_iPKci(
    int, const std::string& l1, const std::string&, const std::string&, const std::string&, int, const char*,
    int) {
  alerts.push_back(l1);
}

namespace {

void step_fresh() {
  flight_fresh();
  WORLD_reset_world_step();
  vec_nav.clear();
  nav_hash.clear();
  vec_apt.clear();
  vec_fix.clear();
  menu_items.clear();
  alerts.clear();
  msc.log_index = 0;
  std::memset(msc.log_flit_time, 0, sizeof msc.log_flit_time);
  std::memset(msc.log_nigt_time, 0, sizeof msc.log_nigt_time);
  std::memset(msc.log_inst_time, 0, sizeof msc.log_inst_time);
  std::memset(msc.log_xcnt_time, 0, sizeof msc.log_xcnt_time);
  std::memset(msc.log_numb_land, 0, sizeof msc.log_numb_land);
  std::memset(msc.log_dest, 0, sizeof msc.log_dest);
  atm.vis_sky = 40000.0f;
  mnw.locl_time = mnw.zulu_time = 12.0f * 3600.0f;
  mnw.menu_up = -1;
}

void add_airport(const char* id) {
  vec_apt_struct a = zero_apt;
  std::strncpy(a.apt_id, id, sizeof a.apt_id);
  vec_apt.push_back(a);
}

TEST(WorldStep, ClocksWrapAndTheZoneIsTheNearestHour) {
  step_fresh();
  mnw.zulu_time = 86399.99f;
  WORLD_math_in_flight();
  EXPECT_FLOAT_EQ(mnw.zulu_time, 0.015625f);  // 0.01 to within the float spacing at a day
  EXPECT_FLOAT_EQ(mnw.totl_time, 0.02f);
  EXPECT_FLOAT_EQ(mnw.miss_time, 0.02f);

  step_fresh();
  mnw.prd_FM = 0.0f;
  mnw.zulu_time = 86400.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(mnw.zulu_time, 86400.0f);

  struct row {
    double lon;
    float offset_h, want_h;
  } rows[] = {{-7.5, 0.0f, 11.0f}, {7.49, 0.0f, 12.0f}, {7.5, 0.0f, 13.0f}, {-120.0, 0.0f, 4.0f},
              {0.0, 2.0f, 10.0f}, {-170.0, 0.0f, 1.0f}};
  for (const row& r : rows) {
    step_fresh();
    mnw.prd_FM = 0.0f;
    flt[0].dob_lon = r.lon;
    mnw.sys_offset_hours = r.offset_h;
    WORLD_math_in_flight();
    EXPECT_FLOAT_EQ(mnw.locl_time, r.want_h * 3600.0f) << r.lon;
  }

  // The stopwatch runs only while switched on and wraps at the hour.
  step_fresh();
  mnw.timr_time = 3599.99f;
  WORLD_math_in_flight();
  EXPECT_FLOAT_EQ(mnw.timr_time, 3599.99f);
  mnw.timer_running = 1;
  WORLD_math_in_flight();
  EXPECT_NEAR(mnw.timr_time, 0.01f, 0.001f);
}

TEST(WorldStep, LogbookTimesLandingsAndCrossCountry) {
  step_fresh();
  add_airport("KAAA");
  add_airport("KBBB");
  mnw.prd_FM = 0.5f;
  auto run = [](float seconds, int onground) {
    flt[0].onground_any = onground;
    for (int k = 0; k < (int)(seconds / mnw.prd_FM + 0.5f); k++) WORLD_math_in_flight();
  };
  // On the ground at A past the first minute, then 600 s airborne.
  msc.loc_apt_wrl = 0;
  run(70.0f, 1);
  run(600.0f, 0);
  EXPECT_EQ(msc.log_numb_land[0], 0);
  // Touchdown at A (totl 670.5): a landing; the first touchdown gives no
  // cross-country time.
  run(10.0f, 1);
  EXPECT_EQ(msc.log_numb_land[0], 1);
  EXPECT_STREQ(msc.log_dest[0], "KAAA");
  // A bounce 30 s after the counted landing is no landing; 61 s after it
  // one is.
  run(20.0f, 0);
  run(10.0f, 1);
  EXPECT_EQ(msc.log_numb_land[0], 1);
  run(21.0f, 0);
  run(10.0f, 1);
  EXPECT_EQ(msc.log_numb_land[0], 2);
  EXPECT_EQ(msc.log_xcnt_time[0], 0.0f);
  // Down at B after 900 s: every airborne second since the last touchdown
  // at another airport is cross-country time.
  msc.loc_apt_wrl = 1;
  run(900.0f, 0);
  run(5.0f, 1);
  EXPECT_EQ(msc.log_numb_land[0], 3);
  EXPECT_STREQ(msc.log_dest[0], "KBBB");
  const float xc = (600.0f + 20.0f + 21.0f + 900.0f) / 3600.0f;
  EXPECT_NEAR(msc.log_xcnt_time[0], xc, 1e-4f);
  // A circuit back to B: a landing, no more cross-country time.
  run(300.0f, 0);
  run(5.0f, 1);
  EXPECT_EQ(msc.log_numb_land[0], 4);
  EXPECT_NEAR(msc.log_xcnt_time[0], xc, 1e-4f);
  // Every second of the flight counts; day time and good visibility give
  // no night or instrument time.
  EXPECT_NEAR(msc.log_flit_time[0], (70 + 600 + 10 + 20 + 10 + 21 + 10 + 900 + 5 + 300 + 5) / 3600.0f, 1e-4f);
  EXPECT_EQ(msc.log_nigt_time[0], 0.0f);
  EXPECT_EQ(msc.log_inst_time[0], 0.0f);
}

// A touchdown that is a crash marks the flight's entry as a crash and is no
// landing; the landings before it stand.
TEST(LogbookEntries, ACrashIsNoLandingAndMarksTheEntry) {
  step_fresh();
  add_airport("KAAA");
  msc.loc_apt_wrl = 0;
  std::memset(msc.log_crash, 0, sizeof msc.log_crash);
  set.reset_on_crash = 0;
  flt[0].update_type = 0;
  flt[0].terrain_y_cg = 0.0f;
  flt[0].dob_y = 1.0;
  mnw.prd_FM = 0.5f;
  auto run = [](float seconds, int onground, float vy) {
    flt[0].onground_any = onground;
    flt[0].vy = vy;
    for (int k = 0; k < (int)(seconds / mnw.prd_FM + 0.5f); k++) WORLD_math_in_flight();
  };
  run(10.0f, 1, 0.0f);
  run(300.0f, 0, 0.0f);
  run(10.0f, 1, -1.0f);  // a landing
  EXPECT_EQ(msc.log_numb_land[0], 1);
  EXPECT_EQ(msc.log_crash[0], 0);
  run(300.0f, 0, 0.0f);
  run(0.5f, 1, -20.0f);  // a crash
  EXPECT_EQ(msc.log_numb_land[0], 1);
  EXPECT_EQ(msc.log_crash[0], 1);
}

TEST(WorldStep, NightInstrumentAndNoAirportDestination) {
  struct row {
    float local_h, vis_nm;
    bool night, inst;
  } rows[] = {{4.9f, 10.0f, true, false}, {5.0f, 10.0f, false, false}, {19.0f, 2.9f, false, true},
              {19.5f, 3.1f, true, false}};
  for (const row& r : rows) {
    step_fresh();
    // One hundredth of an hour that ends at the row's local time.
    mnw.prd_FM = 36.0f;
    mnw.zulu_time = r.local_h * 3600.0f - 36.0f;
    atm.vis_sky = r.vis_nm * con.nmtomtrs;
    WORLD_math_in_flight();
    EXPECT_NEAR(msc.log_nigt_time[0], r.night ? 0.01f : 0.0f, 1e-6f) << r.local_h;
    EXPECT_NEAR(msc.log_inst_time[0], r.inst ? 0.01f : 0.0f, 1e-6f) << r.vis_nm;
  }
  // No airports loaded: a counted landing names no destination.
  step_fresh();
  mnw.prd_FM = 1.0f;
  std::memcpy(msc.log_dest[0], "XXXX", 5);
  msc.loc_apt_wrl = 3;
  for (int k = 0; k < 70; k++) WORLD_math_in_flight();
  flt[0].onground_any = 1;
  WORLD_math_in_flight();
  EXPECT_EQ(msc.log_numb_land[0], 1);
  EXPECT_STREQ(msc.log_dest[0], "");
  // No logbook entry: nothing is written anywhere.
  step_fresh();
  msc.log_index = -1;
  WORLD_math_in_flight();
  EXPECT_EQ(msc.log_flit_time[0], 0.0f);
}

TEST(WorldStep, HookUpsReleaseWithTheBrake) {
  step_fresh();
  set.cat_waiting = set.tow_waiting = set.win_waiting = 1;
  flt[0].parkbrake = 1.0f;
  mnw.totl_time = 5.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(set.cat_inprog + set.tow_inprog + set.win_inprog, 0);
  flt[0].parkbrake = 0.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(set.cat_waiting, 0);
  EXPECT_EQ(set.cat_inprog, 1);
  EXPECT_FLOAT_EQ(set.cat_start_time, 5.04f);
  EXPECT_EQ(set.tow_inprog, 1);
  EXPECT_EQ(set.win_inprog, 1);
  // Once released by the key, a line does not hook up again.
  set.tow_inprog = set.win_inprog = 0;
  WORLD_math_in_flight();
  EXPECT_EQ(set.tow_waiting + set.tow_inprog + set.win_waiting + set.win_inprog, 0);

  // The arresting wire lets go when nearly stopped or sliding sideways.
  struct row {
    float V, psi, path;
    int wired;
  } rows[] = {{30.0f, 10.0f, 350.0f, 1}, {1.9f, 0.0f, 0.0f, 0}, {30.0f, 0.0f, 61.0f, 0}, {30.0f, 350.0f, 50.0f, 1}};
  for (const row& r : rows) {
    step_fresh();
    set.wired = 1;
    flt[0].V_msc = r.V;
    flt[0].psi = r.psi;
    flt[0].h_path = r.path;
    WORLD_math_in_flight();
    EXPECT_EQ(set.wired, r.wired) << r.V << " " << r.path;
  }
}

TEST(WorldStep, VisibilityGovernorAndOneFrameRateAlert) {
  step_fresh();
  stl.text[408] = "slow";
  set.warn_frame = 1;
  mnw.prd_max = 0.05f;
  atm.vis_frmult = 1.0f;
  mnw.prd_FM = 0.045f;  // slow
  mnw.puff1 = 1;
  for (int k = 0; k < 10; k++) WORLD_math_in_flight();
  EXPECT_NEAR(atm.vis_frmult, std::pow(0.96f, 10.0f), 1e-5f);
  EXPECT_TRUE(alerts.empty());
  WORLD_math_in_flight();  // the eleventh slow second in a row
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "slow");
  for (int k = 0; k < 20; k++) WORLD_math_in_flight();
  EXPECT_EQ(alerts.size(), 1u);  // once a run
  // Fast again: the count restarts and the visibility grows back.
  const float low = atm.vis_frmult;
  mnw.prd_FM = 0.02f;
  WORLD_math_in_flight();
  EXPECT_FLOAT_EQ(atm.vis_frmult, low * 1.02f);
  // Inside an overcast layer nothing changes; a menu open stops it too.
  atm.cld_type[1] = 5;
  atm.base_h_MSL[1] = -100.0f;
  atm.tops_h_MSL[1] = 100.0f;
  WORLD_math_in_flight();
  EXPECT_FLOAT_EQ(atm.vis_frmult, low * 1.02f);
  atm.cld_type[1] = 0;
  mnw.menu_up = 3;
  WORLD_math_in_flight();
  EXPECT_FLOAT_EQ(atm.vis_frmult, low * 1.02f);
  // Serving as a master's outside view keeps the visibility.
  step_fresh();
  mnw.prd_max = 0.05f;
  atm.vis_frmult = 1.0f;
  mnw.prd_FM = 0.045f;
  mnw.puff1 = 1;
  net.use_ip[15] = 1;
  WORLD_math_in_flight();
  EXPECT_EQ(atm.vis_frmult, 1.0f);
}

TEST(WorldStep, AutomaticViewsComeEveryTenToThirtySeconds) {
  step_fresh();
  msc.ai_views = 1;
  ren.view_type_act = 1520;
  mnw.prd_FM = 0.5f;
  WORLD_math_in_flight();  // the first comes at once
  ASSERT_EQ(menu_items.size(), 1u);
  EXPECT_GE(menu_items[0], 1500);
  EXPECT_LE(menu_items[0], 1525);
  for (int k = 0; k < 19; k++) WORLD_math_in_flight();  // 10 s
  EXPECT_EQ(menu_items.size(), 1u);
  for (int k = 0; k < 40; k++) WORLD_math_in_flight();  // 30 s
  EXPECT_EQ(menu_items.size(), 2u);
  // An outside view below 1515 is followed by the cockpit view.
  ren.view_type_act = 1510;
  for (int k = 0; k < 61; k++) WORLD_math_in_flight();
  ASSERT_GE(menu_items.size(), 4u);
  EXPECT_EQ(menu_items.back(), 1500);
}

TEST(MagneticVariation, TableCellsAndInterpolation) {
  // The cells the simulator has always shown, and the repeated column.
  const float equator[13] = {-10.2f, -9.0f, -9.3f, -5.3f, 13.8f, 19.6f, 7.5f, 0.0f, 4.2f, 2.4f, -1.1f, -5.9f, -10.2f};
  const float south[13] = {-152.3f, -122.3f, -92.3f, -62.3f, -32.3f, -2.3f, 27.7f,
                           57.7f,   87.7f,   117.7f, 147.7f, 177.7f, -152.3f};
  const float north[13] = {-152.0f, 178.0f, 148.0f, 118.0f, 88.0f, 58.0f, 28.0f,
                           -2.0f,   -32.0f, -62.0f, -92.0f, -122.0f, -152.0f};
  for (int k = 0; k < 13; k++) {
    EXPECT_EQ(raw_mag_var[18][6 * k], equator[k]) << k;
    EXPECT_EQ(raw_mag_var[0][6 * k], south[k]) << k;
    EXPECT_EQ(raw_mag_var[36][6 * k], north[k]) << k;
  }
  for (int r = 0; r < 37; r++) EXPECT_EQ(raw_mag_var[r][72], raw_mag_var[r][0]) << r;

  flight_fresh();
  // On a grid line the cell is the one above it (45..50 at 45 N, -50..-45
  // at 45 S); at the pole rows 35 and 36.
  EXPECT_FLOAT_EQ(mag_var_at(45.0, 0.0), raw_mag_var[27][36]);
  EXPECT_FLOAT_EQ(mag_var_at(-45.0, 0.0), raw_mag_var[9][36]);
  EXPECT_FLOAT_EQ(mag_var_at(90.0, 0.0), raw_mag_var[36][36]);
  EXPECT_FLOAT_EQ(mag_var_at(87.5, 0.0), 0.5f * (raw_mag_var[35][36] + raw_mag_var[36][36]));
  EXPECT_FLOAT_EQ(mag_var_at(0.0, 180.0), raw_mag_var[18][72]);
  // Bilinear inside a cell.
  const float a = raw_mag_var[24][12], b = raw_mag_var[25][12], c = raw_mag_var[24][13], d = raw_mag_var[25][13];
  const float e = a + 0.2f * (b - a), f = c + 0.2f * (d - c);
  EXPECT_NEAR(mag_var_at(31.0, -116.0), e + 0.8f * (f - e), 1e-4f);
  // The default airport's variation is about 12 degrees east.
  const float ksbd = mag_var_at(34.1, -117.2);
  EXPECT_GT(ksbd, -13.0f);
  EXPECT_LT(ksbd, -10.8f);
  // None on Mars; the step writes it.
  env.planet = 1;
  EXPECT_EQ(mag_var_at(34.1, -117.2), 0.0f);
  step_fresh();
  flt[0].dob_lat = 34.1;
  flt[0].dob_lon = -117.2;
  WORLD_math_in_flight();
  EXPECT_FLOAT_EQ(env.mag_var, ksbd);
}

}  // namespace
