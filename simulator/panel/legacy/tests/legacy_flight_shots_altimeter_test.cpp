// The trainer's legacy altimeter and vertical-speed indicator drawn on the
// screen from the generated design, their hands measured on the pictures
// and the baro-setting knob clicked through the window's events. Pictures
// are kept when AVIORA_SHOT_DIR names a folder.
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

// The direction (degrees clockwise from up) along which most of the pixels
// that frame `a` has brighter than frame `b` lie, between radii r0 and r1
// of (cx, cy): the mean of those within 8 degrees of the densest direction.
// Face marks that a needle uncovers elsewhere do not pull it; NaN when
// fewer than 8 pixels lie there.
float gained_along(const frame& a, const frame& b, float cx, float cy, float r0, float r1) {
  std::vector<float> deg;
  for (int y = (int)(cy - r1); y <= (int)(cy + r1); y++)
    for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      if (r < r0 || r > r1 || lum(a, x, y) - lum(b, x, y) < 40) continue;
      deg.push_back((float)(std::atan2(dx, dy) * 180.0 / M_PI));
    }
  int best = 0;
  float best_c = 0;
  for (int c = 0; c < 360; c++) {
    int n = 0;
    for (float d : deg) n += apart(d, (float)c) <= 8;
    if (n > best) best = n, best_c = (float)c;
  }
  if (best < 8) return NAN;
  double sx = 0, sy = 0;
  for (float d : deg)
    if (apart(d, best_c) <= 8) sx += std::sin(d * M_PI / 180), sy += std::cos(d * M_PI / 180);
  const float out = (float)(std::atan2(sx, sy) * 180.0 / M_PI);
  return out < 0 ? out + 360.0f : out;
}

class LegacyFlightShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    mnw.menu_up = -1;
    msc.show_hotspots = 0;
    load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
    ASSERT_EQ(veh[0].old_cus_layers, 1);
    nav.baro_setting_HG = 29.92f;
  }
};

TEST_F(LegacyFlightShots, AltimeterThousandFootHandAndVsiNeedleOnTheTrainer) {
  // At 1,000 ft the 100-ft hand has come full circle: only the 1,000-ft
  // hand stands apart, a tenth of a turn on. Measured beyond the hands'
  // tails (a third of their length behind the pivot), short of the rim's
  // marks.
  const auto alt = slot_of(94);
  flt[0].h_ind_ft = 0;
  const frame ground = draw();
  flt[0].h_ind_ft = 1000;
  const frame thousand = draw();
  keep(thousand, "legacy_trainer_altimeter_1000");
  const float hand = gained_along(thousand, ground, alt[0], alt[1], 36, 50);
  EXPECT_LT(apart(hand, 36), 4) << hand;
  flt[0].h_ind_ft = 0;

  // +1,500 ft/min on the 2,000 ft/min dial: 120 degrees round from the
  // needle's rest at nine o'clock.
  const auto vsi = slot_of(122);
  flt[0].vvi_ind_fpm = 0;
  const frame level = draw();
  flt[0].vvi_ind_fpm = 1500;
  const frame climb = draw();
  keep(climb, "legacy_trainer_vsi_1500");
  const float needle = gained_along(climb, level, vsi[0], vsi[1], 36, 50);
  EXPECT_LT(apart(needle, 30), 4) << needle;
}

TEST_F(LegacyFlightShots, AltimeterBaroKnobClickedOnItsUpperRightHalf) {
  const auto alt = slot_of(94);
  draw();
  click(alt[0] - 47 + 5, alt[1] - 55 + 5);
  EXPECT_NEAR(nav.baro_setting_HG, 29.93f, 1e-4f);
  click(alt[0] - 47 - 5, alt[1] - 55 - 5);
  click(alt[0] - 47 - 5, alt[1] - 55 - 5);
  EXPECT_NEAR(nav.baro_setting_HG, 29.91f, 1e-4f);
}

}  // namespace
