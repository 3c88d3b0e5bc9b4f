// The trainer's legacy altimeter and vertical-speed indicator drawn on the
// screen from the generated design, their hands measured on the pictures
// and the baro-setting knob clicked through the window's events. Pictures
// are kept when AVIORA_SHOT_DIR names a folder.
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

// The direction (degrees clockwise from up) along which most of the pixels
// that frame `a` has brighter than frame `b` lie, between radii r0 and r1
// of (cx, cy): the mean of those within 8 degrees of the densest direction.
// Face marks that a needle uncovers elsewhere do not pull it; NaN when
// fewer than 8 pixels lie there.
float gained_along(const frame& a, const frame& b, float cx, float cy, float r0, float r1) {
  std::vector<float> deg;
  for_gained(a, b, cx, cy, r0, r1,
             [&](float dx, float dy, float) { deg.push_back((float)(std::atan2(dx, dy) * 180.0 / M_PI)); });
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
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
    ASSERT_EQ(veh[0].old_cus_layers, 1);
    nav.baro_setting_HG = 29.92f;
  }
};

TEST_F(LegacyFlightShots, AltimeterThousandFootHandAndVsiNeedleOnTheTrainer) {
  struct row {
    int type;
    float* reading;
    float value, along;
    const char* shot;
  };
  // At 1,000 ft the 100-ft hand has come full circle: only the 1,000-ft
  // hand stands apart, a tenth of a turn on. +1,500 ft/min on the 2,000
  // ft/min dial: 120 degrees round from the needle's rest at nine o'clock.
  const row rows[] = {{94, &flt[0].h_ind_ft, 1000, 36, "legacy_trainer_altimeter_1000"},
                      {122, &flt[0].vvi_ind_fpm, 1500, 30, "legacy_trainer_vsi_1500"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    const auto c = slot_of(r.type);
    *r.reading = 0;
    const frame zero = draw();
    *r.reading = r.value;
    const frame moved = draw();
    keep(moved, r.shot);
    *r.reading = 0;
    // Measured beyond the needles' tails (a third of their length behind
    // the pivot), short of the rim's marks.
    const float along = gained_along(moved, zero, c[0], c[1], 36, 50);
    EXPECT_LT(apart(along, r.along), 4) << along;
  }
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
