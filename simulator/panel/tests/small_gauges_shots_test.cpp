// The small gauges on the default aircraft's panels, drawn on the screen
// after the real load: the trainer's fuel gauge, ammeter, suction gauge,
// clock and compass, the airliner's chronograph, radar altimeter and DME
// drums, each set to a value and its needle measured along its angle.
#include "simulator/aircraft/acf_panel.h"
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

// Every small-gauge type on one panel with its generated images, set to
// values, for looking at; each slot must show more than the bare panel.
TEST(SmallGaugeShots, AGalleryOfEveryType) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  static const int kTypes[] = {315, 316, 317, 318, 319, 320, 321, 536, 597, 404, 405, 537, 406, 407, 408, 409, 410,
                               534, 600, 464, 324, 606, 325, 326, 327, 585, 328, 412, 352, 353, 347, 348, 349, 350,
                               340, 341, 342, 343, 344, 345, 346, 106, 107, 108, 329, 378, 437, 339, 337, 397, 334,
                               336, 141, 351, 338, 418, 419, 420, 421, 499, 449, 546, 547, 548, 549, 332, 89, 330, 335};
  constexpr int kCount = (int)(sizeof kTypes / sizeof kTypes[0]);
  for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1;
  for (int k = 0; k < kCount; k++) {
    veh[0].ins_type[k] = kTypes[k];
    veh[0].ins_x[k] = 60.0f + (float)(k % 10) * 100.0f;
    veh[0].ins_y[k] = 700.0f - (float)(k / 10) * 100.0f;
    veh[0].ins_size[k] = k < 20 ? 1.2f : 1.0f;
  }
  load_panel_images();
  init_tapes_specs();
  MACIBM_update_back_texes();
  veh[0].num_engines = 1;
  veh[0].trq_max_eng = 1000;
  veh[0].max_EGT = veh[0].max_CHT = veh[0].max_OILP = veh[0].max_OILT = 100;
  veh[0].stall_warn_aoa = 15;
  veh[0].Vso_kts = 50;
  veh[0].m_jettison = 1000;
  veh[0].max_press_diff = 59295;
  flt[0].POINT_tac_rad[0] = flt[0].ENGN_tacrad[0] = 2400 * con.rpmtorsc;
  flt[0].ENGN_N1_[0] = 85.5f;
  flt[0].ENGN_N2_[0] = 92;
  flt[0].ENGN_MPR[0] = 24.5f;
  flt[0].ENGN_EPR[0] = 1.42f;
  flt[0].ENGN_TRQ_nm[0] = 640;
  flt[0].ENGN_FF_kgs[0] = 0.05f;
  flt[0].ENGN_ITT[0] = flt[0].ENGN_EGT[0] = 720;
  flt[0].ENGN_CHT[0] = 60;
  flt[0].ENGN_OILQ[0] = 0.7f;
  flt[0].ENGN_OILP[0] = flt[0].ENGN_OILT[0] = 60;
  flt[0].ENGN_gen_amp[0] = 0.4f;
  flt[0].ENGN_bat_amp[0] = 0.3f;
  flt[0].m_fuel[0] = veh[0].m_fuel_tot * veh[0].tank_rat[0] * 0.75f;
  flt[0].m_fuel[1] = veh[0].m_fuel_tot * veh[0].tank_rat[1] * 0.25f;
  con.lcl_T_cel = -5.4f;
  mnw.locl_time = 13 * 3600 + 45 * 60 + 30;
  mnw.zulu_time = mnw.locl_time;
  mnw.timr_time = 125.7f;
  flt[0].com_ind_mag = 90;
  flt[0].g_nrml = 2;
  flt[0].alpha = 9;
  flt[0].V_msc = 50;
  flt[0].v_ind_kts = 60;
  flt[0].stall_warning = 1;
  flt[0].y_agl_mtr = 812 / con.mtrstoft;
  nav.radalt_bug_ft = 200;
  nav.baro_setting_HG = 29.92f;
  flt[0].vacuum = 0.8f;
  set.cabin_alt_set_ft = 8000;
  set.cabin_vvi_set_fpm = 1000;
  set.cabin_alt_act_ft = 6500;
  set.cabin_vvi_act_fpm = -1000;
  flt[0].m_jettison = 460;
  nav.dme_dist_nm[0] = 12.34f;
  nav.dme_dist_nm[1] = 7.5f;
  mnw.totl_time = 1000;
  atm.strike_stop_time = 1001;
  atm.strike_xyz[0][0][0] = (float)flt[0].dob_x + 15 * 1852.0f;
  atm.strike_xyz[0][0][2] = (float)flt[0].dob_z - 20 * 1852.0f;
  std::vector<int> saved(kTypes, kTypes + kCount);
  const frame shot = draw();
  keep(shot, "small_gauges_gallery");
  for (int s = 0; s < kCount; s++) veh[0].ins_type[s] = -1;
  const frame bare = draw();
  for (int k = 0; k < kCount; k++)
    EXPECT_GT(changed(shot, bare, veh[0].ins_x[k], veh[0].ins_y[k], 30, 30), 0) << "type " << saved[k];
}
