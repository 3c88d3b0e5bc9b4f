// The small gauges on the default aircraft's panels, drawn on the screen
// after the real load: the trainer's fuel gauge, ammeter, suction gauge,
// clock and compass, the airliner's chronograph, radar altimeter and DME
// drums, each set to a value and its needle measured along its angle.
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

// The number of pixels of a box of half-size h around (cx, cy) that differ
// between two frames.
int changed(const frame& a, const frame& b, float cx, float cy, float hw, float hh) {
  int n = 0;
  for (int y = (int)(cy - hh); y <= (int)(cy + hh); y++)
    for (int x = (int)(cx - hw); x <= (int)(cx + hw); x++) n += std::abs(lum(a, x, y) - lum(b, x, y)) > 30;
  return n;
}

}  // namespace

TEST(SmallGaugeShots, TheTrainersFuelAmmeterSuctionClockAndCompass) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  mnw.locl_time = 0;
  flt[0].ENGN_bat_amp[0] = -1;
  const frame rest = draw();
  // Left tank full (45 degrees), right half (-90); 0.5 of the ammeter's
  // range (15); suction 0.8 (0); three o'clock; heading east.
  const float cap0 = veh[0].m_fuel_tot * veh[0].tank_rat[0], cap1 = veh[0].m_fuel_tot * veh[0].tank_rat[1];
  ASSERT_GT(cap0, 0);
  ASSERT_GT(cap1, 0);
  flt[0].m_fuel[0] = cap0;
  flt[0].m_fuel[1] = cap1 * 0.5f;
  flt[0].ENGN_bat_amp[0] = 0.5f;
  flt[0].vacuum = 0.8f;
  mnw.locl_time = 3 * 3600;
  flt[0].com_ind_mag = 90;
  const frame shot = draw();
  keep(shot, "trainer_small_gauges");
  mnw.locl_time = 3 * 3600 + 15 * 60;
  const frame quarter_past = draw();

  const auto fuel = slot_of(349);
  const float px = cus_dat_1[349], py = cus_dat_2[349];
  const float left = gained_direction(shot, rest, fuel[0] + px, fuel[1] + py, 8, 24);
  EXPECT_LT(apart(left, 45.0f), 3.0f) << left;
  const float right = gained_direction(shot, rest, fuel[0] - px, fuel[1] + py, 8, 24);
  EXPECT_LT(apart(right, 270.0f), 3.0f) << right;

  const auto amp = slot_of(328);
  const float amp_dir = gained_direction(shot, rest, amp[0] + cus_dat_1[328], amp[1] + cus_dat_2[328], 12, 30);
  EXPECT_LT(apart(amp_dir, 15.0f), 3.0f) << amp_dir;

  const auto suction = slot_of(338);
  const float suction_dir = gained_direction(shot, rest, suction[0], suction[1], 8, 28);
  EXPECT_LT(apart(suction_dir, 0.0f), 3.0f) << suction_dir;

  // The hour hand at three o'clock; a quarter of an hour later the minute
  // hand there too, beyond the hour hand's reach.
  const auto clock = slot_of(340);
  const float hour = gained_direction(shot, rest, clock[0], clock[1], 6, 18);
  EXPECT_LT(apart(hour, 90.0f), 3.0f) << hour;
  const float minute = gained_direction(quarter_past, shot, clock[0], clock[1], 25, 30);
  EXPECT_LT(apart(minute, 90.0f), 3.0f) << minute;

  // The compass card turns under its window.
  const auto compass = slot_of(106);
  EXPECT_GT(changed(shot, rest, compass[0], compass[1], 36, 12), 40);
}

TEST(SmallGaugeShots, TheAirlinersChronographRadarAltimeterAndDmeDrums) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  nav.radalt_bug_ft = 200;
  mnw.timr_time = 0;
  mnw.locl_time = 10 * 3600 + 45 * 60;
  flt[0].y_agl_mtr = 1250 / con.mtrstoft;
  nav.dme_dist_nm[0] = 0;
  const frame rest = draw();
  // The timer at 45 s (sweep at 270 degrees, away from the screen's edge),
  // 250 ft (82.5), DME 12.3 nm.
  mnw.timr_time = 45;
  flt[0].y_agl_mtr = 250 / con.mtrstoft;
  nav.dme_dist_nm[0] = 12.3f;
  const frame shot = draw();
  keep(shot, "airliner_small_gauges");

  // The sweep hand runs without power, where no digits change beside it.
  set.battery = 0;
  const frame dark_shot = draw();
  mnw.timr_time = 0;
  const frame dark_rest = draw();
  set.battery = 1;
  const auto chrono = slot_of(342);
  const float sweep = gained_direction(dark_shot, dark_rest, chrono[0], chrono[1], 8, 21);
  EXPECT_LT(apart(sweep, 270.0f), 3.0f) << sweep;
  // The lower line shows the timer's seconds: its digits change.
  EXPECT_GT(changed(shot, rest, chrono[0], chrono[1] - 18, 16, 6), 10);

  const auto radalt = slot_of(334);
  const float needle = gained_direction(shot, rest, radalt[0], radalt[1], 14, 36);
  EXPECT_LT(apart(needle, 82.5f), 3.0f) << needle;

  const auto dme = slot_of(548);
  EXPECT_GT(changed(shot, rest, dme[0], dme[1], 30, 10), 30);
}
