// The world update of every pass: clock and date, sound, the local
// atmosphere, waves, the replay ring, the data outputs and the weather.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/render_services.h"
#include "simulator/shell/world_pass.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/ui/set_struct.h"

namespace {

// Values that fake_clock hands to the world update. A test sets all five before a pass, because
// they keep what the test before left in them.
int c_hour, c_min, c_sec, c_mon, c_day;
void fake_clock(int* h, int* m, int* s, int* mon, int* day) {
  *h = c_hour;
  *m = c_min;
  *s = c_sec;
  *mon = c_mon;
  *day = c_day;
}

// The record counter is set to zero here so that the replay ring test can count slots from a known
// start.
void world_fresh() {
  flight_fresh();
  WORLD_set_clock_source(fake_clock);
  pat.cntr_record = 0;
}

TEST(WorldMath, ClockDateAndZulu) {
  world_fresh();
  mnw.use_sys_time = 1;
  // The month counts from 0 and the day from 1. Both expected dates fit months of 30 days: 2 * 30
  // + 5 - 1 = 64, while 31 December gives 11 * 30 + 31 - 1 = 360 and is held at 359.
  c_hour = 14, c_min = 30, c_sec = 15, c_mon = 2, c_day = 5;
  WORLD_math_all_cases();
  // 14 * 3600 + 30 * 60 + 15 = 52215 seconds since midnight.
  EXPECT_EQ(mnw.locl_time, 52215.0f);
  EXPECT_EQ(mnw.locl_date_jan1, 64);
  c_mon = 11, c_day = 31;  // 31 December stays on the year's last day
  WORLD_math_all_cases();
  EXPECT_EQ(mnw.locl_date_jan1, 359);

  // The zone is a whole number of hours, the longitude over 15 rounded. 100 degrees gives 6.67, so
  // 7 hours: 1000 - 25200 is negative and wraps by 86400 to 62200. -7.5 degrees rounds to -1 hour:
  // 1000 + 3600 = 4600.
  struct row {
    double lon;
    int secs;
    float zulu;
  } rows[] = {{100.0, 1000, 62200.0f}, {-7.5, 1000, 4600.0f}, {0.0, 0, 0.0f}};
  for (const row& r : rows) {
    world_fresh();
    mnw.use_sys_time = 1;
    // Seconds may run past 59 here, so this one field sets the whole local time.
    c_hour = 0, c_min = 0, c_sec = r.secs, c_mon = 0, c_day = 1;
    flt[0].dob_lon = r.lon;
    WORLD_math_all_cases();
    EXPECT_EQ(mnw.zulu_time, r.zulu) << r.lon;
  }
}

TEST(WorldMath, DateRollsOverMidnight) {
  // The date moves only when the time jumps by nearly a whole day. From 86399.5 to 0.3 is a jump
  // of 86399.2 s and rolls the date, backwards too; from 86399.0 to 0.5 is 86398.5 s and does not.
  // Day 359 rolls to 0.
  struct row {
    float from, to;
    int date, expect;
  } rows[] = {
      {86399.5f, 0.3f, 359, 0}, {0.3f, 86399.5f, 0, 359}, {86399.0f, 0.5f, 10, 10}, {86399.5f, 0.3f, 10, 11},
  };
  for (const row& r : rows) {
    world_fresh();
    mnw.locl_time = r.from;
    WORLD_math_all_cases();
    // The first pass makes r.from the previous time. The date is set after it, so that only the
    // second pass can change it.
    mnw.locl_date_jan1 = r.date;
    mnw.locl_time = r.to;
    WORLD_math_all_cases();
    EXPECT_EQ(mnw.locl_date_jan1, r.expect) << r.from << " -> " << r.to;
  }
}

TEST(WorldMath, SoundStartsOnceThenOnlyOnChange) {
  world_fresh();
  mnw.sound_on = 1;
  for (int k = 0; k < 5; k++) WORLD_math_all_cases();
  ASSERT_EQ(sound_start_stop_calls, std::vector<int>({1}));
  // Two paused passes give one stop call. Leaving the pause with a window up keeps the sound off,
  // so no further call comes until the window closes.
  mnw.paused = 1;
  WORLD_math_all_cases();
  WORLD_math_all_cases();
  mnw.paused = 0;
  mnw.top_win = 4;
  WORLD_math_all_cases();
  EXPECT_EQ(sound_start_stop_calls, std::vector<int>({1, 0}));
  mnw.top_win = 0;
  WORLD_math_all_cases();
  EXPECT_EQ(sound_start_stop_calls, std::vector<int>({1, 0, 1}));
}

TEST(WorldMath, LocalAtmosphereAndWaves) {
  world_fresh();
  con.sl_T_cel = 15.0f;
  WORLD_math_all_cases();
  EXPECT_NEAR(con.lcl_a, 340.3f, 0.1f);
  EXPECT_NEAR(con.lcl_r_met, 1.225f, 0.002f);
  EXPECT_NEAR(con.lcl_P_pas, 101325.0f, 150.0f);
  EXPECT_NEAR(con.lcl_g, 9.80f, 0.01f);

  // Total air temperature at Mach 0.8 in -56.5 C air.
  world_fresh();
  flt[0].dob_ele = flt[0].dob_y = 11000.0;
  WORLD_math_all_cases();
  EXPECT_NEAR(con.lcl_T_cel, -56.5f, 0.2f);
  // The speed of sound comes from the pass before, so that pass must run first. Total temperature
  // is 216.65 K * (1 + 0.2 * 0.8 * 0.8) = 244.4 K, or -28.8 C.
  flt[0].AV_msc = 0.8f * con.lcl_a;
  WORLD_math_all_cases();
  EXPECT_NEAR(con.lcl_T_cel_total, -28.8f, 0.2f);

  // Colder than 1 K counts as 1 K: no NaN.
  world_fresh();
  con.sl_T_cel = -400.0f;
  WORLD_math_all_cases();
  EXPECT_TRUE(std::isfinite(con.lcl_a));
  EXPECT_TRUE(std::isfinite(con.lcl_T_cel_total));

  // 4-ft waves; a negative amplitude is none.
  world_fresh();
  atm.wave_amp = 4.0f * con.fttomtrs;
  WORLD_math_all_cases();
  // The length is 12 times the amplitude: 4 ft is 1.2192 m, giving 14.63 m. The speed then follows
  // the deep-water relation, the root of g * length / (2 * pi).
  EXPECT_NEAR(atm.wave_length, 14.63f, 0.01f);
  EXPECT_NEAR(atm.wave_speed, 4.776f, 0.005f);
  EXPECT_NEAR(atm.wave_speed, std::sqrt(9.80665f * atm.wave_length / 6.2831853f), 0.01f);
  // The wave values are non-zero from the pass before, so this also shows that they are cleared.
  atm.wave_amp = -1.0f;
  WORLD_math_all_cases();
  EXPECT_EQ(atm.wave_length, 0.0f);
  EXPECT_EQ(atm.wave_speed, 0.0f);
}

TEST(WorldMath, ReplayRingWrapsAndMarksItsEnd) {
  world_fresh();
  mnw.puff10 = 1;
  // The slot after the one to be written is marked beforehand, so that its clearing can be seen.
  // That cleared slot is the end mark of the ring.
  pat.snap[2].chr_dat[0] = 1;
  WORLD_math_all_cases();
  EXPECT_EQ(pat.cntr_record, 1);
  EXPECT_EQ(pat.snap[1].chr_dat[0], 1);
  EXPECT_EQ(pat.snap[2].chr_dat[0], 0);
  // With the first pass this makes 12000 records, which brings the counter back to 0. Slot 1,
  // filled by the first pass, is now the cleared end mark.
  for (int k = 1; k < 12000; k++) WORLD_math_all_cases();
  EXPECT_EQ(pat.cntr_record, 0);
  EXPECT_EQ(pat.snap[0].chr_dat[0], 1);
  EXPECT_EQ(pat.snap[1].chr_dat[0], 0);
  // Nothing is recorded in a replay, while paused, or under a window.
  for (int state = 0; state < 3; state++) {
    world_fresh();
    mnw.puff10 = 1;
    if (state == 0) mnw.replay_mode = 1;
    if (state == 1) mnw.paused = 1;
    if (state == 2) mnw.top_win = 5;
    WORLD_math_all_cases();
    EXPECT_EQ(pat.cntr_record, 0) << state;
  }
}

TEST(WorldMath, NetworkDataMessages) {
  world_fresh();
  net.use_ip[20] = net.got_ip[20] = 1;
  for (int i : {0, 3, 17, 18, 199}) mnw.Binet[i] = 1;
  mnw.paused = 1;  // pause does not stop the data
  mnw.real_time = 1.0f;
  WORLD_math_all_cases();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].label, "DATA");
  // Selection 199 names no channel: four records.
  EXPECT_EQ(sent[0].data.size(), 144u);
  EXPECT_EQ(sent[0].slot, 20);
  // A record is 36 bytes, so the fourth starts at byte 108 and its channel number is read from
  // byte 111.
  EXPECT_EQ(sent[0].data[36 * 3 + 3], 18);  // the fourth record's channel

  // The rate: 20 a second at 0.025-s passes goes out every second pass.
  struct row {
    float rate, period;
    int passes, sends;
  } rows[] = {{20.0f, 0.025f, 40, 20}, {100.0f, 0.02f, 50, 50}, {1.0f, 1.0f / 60.0f, 180, 3},
              {0.0f, 0.02f, 50, 0}, {-5.0f, 0.02f, 50, 0}};
  // The sends expected are time times rate: 40 passes of 0.025 s make one second, so 20. A rate of
  // 100 cannot beat the 50 passes in its second, and a zero or negative rate sends nothing.
  for (const row& r : rows) {
    world_fresh();
    net.use_ip[20] = 1;
    mnw.Binet[4] = 1;
    net.data_rate = r.rate;
    mnw.prd_FM = r.period;
    for (int k = 1; k <= r.passes; k++) {
      mnw.real_time = 10.0f + k * r.period;
      WORLD_math_all_cases();
    }
    // One message either way is allowed for the phase of the first send and for rounding.
    EXPECT_NEAR((int)sent.size(), r.sends, 1) << r.rate;
  }
  // No channel on: nothing.
  world_fresh();
  net.use_ip[20] = 1;
  mnw.real_time = 5.0f;
  WORLD_math_all_cases();
  EXPECT_TRUE(sent.empty());
}

TEST(WorldMath, DataFileRowsFollowTheTenASecondPulse) {
  // One row (ended by a newline) on each 10-a-second pulse with a channel
  // on; none while paused or in a replay.
  const std::string folder = OS_make_temp_dir();
  ASSERT_FALSE(folder.empty());
  const std::string path = folder + "/Data.out";
  struct row {
    int paused, replay, rows;
  } rows[] = {{0, 0, 10}, {1, 0, 0}, {0, 1, 0}};
  for (const row& r : rows) {
    world_fresh();
    dat = std::fopen(path.c_str(), "w");
    ASSERT_NE(dat, nullptr);
    // Two channels are on, yet each pulse must add one line, not two.
    mnw.Bdisk[3] = mnw.Bdisk[40] = 1;
    mnw.paused = r.paused;
    mnw.replay_mode = r.replay;
    // One second at 100 passes a second: the pulse on every tenth pass.
    for (int k = 0; k < 100; k++) {
      mnw.puff10 = k % 10 == 0;
      WORLD_math_all_cases();
    }
    // Closing writes out the buffered rows before the file is read back. The shared pointer is
    // then cleared so that no later pass writes to a closed file.
    std::fclose(dat);
    dat = nullptr;
    std::FILE* in = std::fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    int lines = 0;
    for (int c; (c = std::fgetc(in)) != EOF;) lines += c == '\n';
    std::fclose(in);
    EXPECT_EQ(lines, r.rows) << r.paused << r.replay;
  }
  OS_remove_tree(folder);
}

TEST(Weather, StartUpWeatherAfterTheLimits) {
  world_fresh();
  atm.vis_rep = 10.0f * con.nmtomtrs;
  atm.cld_type[0] = 1;
  atm.cld_type[1] = 0;
  // The first layer keeps its base of 8500 ft, 2590.8 m, and its zero thickness. The second is
  // lifted from 12000 to 14500 ft, 6000 ft above the first base, and gets tops 3000 ft higher, at
  // 5334 m.
  atm.base_h_MSL[0] = atm.tops_h_MSL[0] = 8500.0f * con.fttomtrs;
  atm.base_h_MSL[1] = atm.tops_h_MSL[1] = 12000.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[0] = 5000.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[1] = 7500.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[2] = 25000.0f * con.fttomtrs;
  WORLD_math_all_cases();
  EXPECT_NEAR(atm.base_h_MSL[0], 2590.8f, 0.01f);
  EXPECT_NEAR(atm.tops_h_MSL[0], 2590.8f, 0.01f);
  EXPECT_NEAR(atm.base_h_MSL[1], 4419.6f, 0.01f);
  EXPECT_NEAR(atm.tops_h_MSL[1], 5334.0f, 0.01f);
  EXPECT_NEAR(atm.vis_rep, 18520.0f, 1.0f);
  EXPECT_EQ(atm.prim_layer, 0);

  // A wind from 270 settles to air moving east.
  world_fresh();
  // The same wind at all three heights makes the result independent of the aircraft's altitude.
  for (int l = 0; l < 3; l++) {
    atm.set_wind_alt_mtrs[l] = 1000.0f * (l + 1);
    atm.set_wind_spd_kts[l] = 20.0f;
    atm.set_wind_dir_mag[l] = 270.0f;
  }
  // The wind approaches its setting gradually, so one pass would not be enough.
  for (int k = 0; k < 500; k++) WORLD_math_all_cases();
  EXPECT_NEAR(atm.wind_X_msc, 20.0f * con.ktstomsc, 0.01f);
  EXPECT_NEAR(atm.wind_Z_msc, 0.0f, 0.01f);
  EXPECT_NEAR(atm.wind_dir_true, 270.0f, 0.1f);

  // Limits.
  world_fresh();
  atm.vis_rep = 50.0f;
  atm.cld_type[0] = 4;
  atm.base_h_MSL[0] = 1000.0f;
  atm.cld_type[1] = 5;
  // This base lies below the first layer and must be raised to 1000 + 1828.8 m. The first layer's
  // tops become 1000 + 914.4 m.
  atm.base_h_MSL[1] = 500.0f;
  atm.rain_set = 0.1f;
  atm.tstm_set = 0.6f;
  WORLD_math_all_cases();
  EXPECT_EQ(atm.vis_rep, 100.0f);
  EXPECT_NEAR(atm.tops_h_MSL[0], 1914.4f, 0.01f);
  EXPECT_GE(atm.base_h_MSL[1], 2828.8f - 0.01f);
  // The rain is raised to at least the thunderstorm setting, here from 0.1 to 0.6.
  EXPECT_FLOAT_EQ(atm.rain_set, 0.6f);
  atm.vis_rep = 200000.0f;
  WORLD_math_all_cases();
  // The upper limit is 25 nautical miles, 25 * 1852 m.
  EXPECT_EQ(atm.vis_rep, 46300.0f);
}

}  // namespace
