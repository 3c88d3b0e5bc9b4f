// The navigation instruments of the default aircraft's panels on the
// screen: the trainer's course deviation indicator, the airliner's glass HSI
// and RMI, drawn by the panel walk at set values. A moving part is found as
// the pixels one frame gains over another with the part elsewhere; a
// pointer is told from its tail by drawing it reversed. Pictures are saved
// when AVIORA_SHOT_DIR names a folder.
#include "simulator/panel/tests/panel_shots_support.h"

namespace {

using namespace panel_shots;

// The mean position of the pixels that frame `a` has brighter than frame
// `b` in the box x0..x1, y0..y1; NaN when there are too few.
std::array<float, 2> gained_centre(const frame& a, const frame& b, int x0, int y0, int x1, int y1) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      if (lum(a, x, y) - lum(b, x, y) >= 40) {
        sx += x + 0.5;
        sy += y + 0.5;
        n++;
      }
  if (n < 8) return {NAN, NAN};
  return {(float)(sx / n), (float)(sy / n)};
}

void radios_quiet() {
  for (int r = 0; r < 6; r++) {
    nav.type[r] = 0;
    nav.ntf[r] = 0;
    nav.hdef_dot[r] = nav.vdef_dot[r] = 0;
    nav.power[r] = 0;
    nav.has_dme[r] = 0;
    nav.rel_bearing[r] = 0;
  }
  nav.HSIsel = 0;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 1;
  set.HSI_is_arc = 0;
  set.inverter = 1;
  mnw.prd_FM = 0.02f;
}

TEST(NavInstrumentShots, TheTrainersCourseNeedleSlidesTwelveUnitsADot) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  radios_quiet();
  nav.OBS_mag[0] = 30;
  nav.type[0] = 3;
  nav.ntf[0] = 1;
  nav.hdef_dot[0] = -2.5f;
  nav.vdef_dot[0] = 1.0f;
  const frame away = draw();
  nav.hdef_dot[0] = 2.5f;
  nav.vdef_dot[0] = -1.0f;
  const frame shot = draw();
  keep(shot, "nav_trainer_vor");
  const auto vor = slot_of(131);
  const int cx = (int)vor[0], cy = (int)vor[1];
  // The lateral needle's column lies 30 units right of the centre, the
  // glide-slope needle's row 12 units above it (the path is above).
  const auto lateral = gained_centre(shot, away, cx + 20, cy - 24, cx + 40, cy - 16);
  EXPECT_NEAR(lateral[0], vor[0] + 30.0f, 1.0f) << lateral[0];
  const auto glide = gained_centre(shot, away, cx - 30, cy + 4, cx - 10, cy + 20);
  EXPECT_NEAR(glide[1], vor[1] + 12.0f, 1.0f) << glide[1];
}

TEST(NavInstrumentShots, TheAirlinersHsiAndRmiPointAtCourseAndBearing) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  radios_quiet();
  flt[0].psi_ind_mag[1] = 90;
  nav.type[0] = 3;
  nav.power[0] = 1;
  nav.EFIS_1_sel = 2;
  nav.hdg_hold_mag = 135;
  nav.dme_dist_nm[0] = 12.5f;
  atm.wind_spd_msc = 10;
  auto settle = [](float bearing) {
    nav.rel_bearing[0] = bearing;
    mnw.prd_FM = 1.0f;
    for (int k = 0; k < 6; k++) draw();
    mnw.prd_FM = 0.02f;
    return draw();
  };
  nav.OBS_mag[0] = 300;
  const frame course_reversed = settle(45);
  nav.OBS_mag[0] = 120;
  const frame shot = settle(45);
  const frame bearing_reversed = settle(225);
  keep(shot, "nav_airliner_hsi_rmi");

  // HSI at heading 90, course 120: the course pointer's head 30 degrees
  // right of the top; the bearing pointer on the bearing, 45 relative.
  const auto hsi = slot_of(121);
  const float course = gained_direction(shot, course_reversed, hsi[0], hsi[1], 38, 50);
  EXPECT_LT(apart(course, 30.0f), 4.0f) << course;
  const float bearing = gained_direction(shot, bearing_reversed, hsi[0], hsi[1], 38, 50);
  EXPECT_LT(apart(bearing, 45.0f), 4.0f) << bearing;
  // RMI: the card slaved to the heading, the NAV 1 pointer on the bearing.
  const auto rmi = slot_of(153);
  const float pointer = gained_direction(shot, bearing_reversed, rmi[0], rmi[1], 34, 46);
  EXPECT_LT(apart(pointer, 45.0f), 4.0f) << pointer;
  EXPECT_FLOAT_EQ(nav.card_psi_mag[0], 90.0f);

  // The arc page draws its own needle group on the lower centre.
  set.HSI_is_arc = 1;
  keep(draw(), "nav_airliner_hsi_arc");
}

}  // namespace
