// The generated airliner's legacy radar altimeter and timer on the screen:
// the height needle measured on the pictures, the stopwatch button clicked
// through the window's events and the face read back by the text reader.
// Pictures are kept when AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <string>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

class LegacySpecialShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    load(aircraft_designs::kJumboLegacyPath, "jumbo legacy");
    ASSERT_EQ(veh[0].old_cus_layers, 1);
  }
};

TEST_F(LegacySpecialShots, RadarAltimeterNeedleAt500Feet) {
  const legacy_shots::slot_point s = legacy_shots::slot_at(334);
  // The bug out of the way at the top of the scale, where the height
  // needle at 0 would cover it.
  nav.radalt_bug_ft = 2500;
  flt[0].y_agl_mtr = 0;
  const frame zero = draw();
  flt[0].y_agl_mtr = 500 / con.mtrstoft;
  const frame five = draw();
  keep(five, "legacy_jumbo_radalt_500");
  // Along the needle's outer part, beyond its tail behind the pivot and
  // short of the rim; the face's "0" that the needle at 0 ft hid gains
  // too, and is left out.
  std::vector<float> deg;
  for_gained(five, zero, s.at[0], s.at[1], 20 * s.size, 46 * s.size, [&](float dx, float dy, float) {
    const float d = (float)(std::atan2(dx, dy) * 180.0 / M_PI);
    if (apart(d, 0) > 10) deg.push_back(d);
  });
  ASSERT_GE(deg.size(), 8u);
  double sx = 0, sy = 0;
  int near = 0;
  for (float d : deg) {
    near += apart(d, 165) <= 4;
    sx += std::sin(d * M_PI / 180);
    sy += std::cos(d * M_PI / 180);
  }
  EXPECT_GT(near, (int)deg.size() * 3 / 4) << deg.size();
  EXPECT_LT(apart((float)(std::atan2(sx, sy) * 180 / M_PI), 165), 4);
}

TEST_F(LegacySpecialShots, TimerStopwatchButtonAndFace) {
  const legacy_shots::slot_point s = legacy_shots::slot_at(346);
  mnw.timr_time = 0;
  mnw.timer_running = 0;
  mnw.locl_time = 3 * 3600 + 4 * 60;
  draw();
  // The display shows the stopwatch or the local time, whichever an
  // earlier case left; the stopwatch button answers only on the stopwatch.
  click(s.x(15), s.y(-25));
  if (mnw.timer_running == 0) click(s.x(-15), s.y(-25)), click(s.x(15), s.y(-25));
  EXPECT_EQ(mnw.timer_running, 1);
  mnw.timer_running = 0;
  mnw.timr_time = 5;
  const frame f = draw();
  keep(f, "legacy_jumbo_timer_5s");
  // The text from 15 units left of the centre whatever the size, at slot
  // height 4: five cells of the read-out font, dim green on the dark
  // window, its green ink made white on black for the reader.
  const int x0 = (int)std::floor(s.at[0] - 15) - 5, y0 = (int)std::floor(s.y(4)) - 1;
  frame inked = f;
  for (int y = y0; y < y0 + 14; y++)
    for (int x = x0; x < x0 + 42; x++) {
      const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
      for (int c = 0; c < 3; c++) inked[((std::size_t)y * W + x) * 3 + c] = p[1] > p[0] + 40 ? 255 : 0;
    }
  EXPECT_EQ(read_box(inked, x0, y0, x0 + 42, y0 + 14, 4, "0123456789:"), "00:05");
}

}  // namespace
