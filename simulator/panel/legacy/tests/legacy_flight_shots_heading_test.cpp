// The generated trainer's legacy directional gyro drawn on the screen: its
// card turned by the gyro's heading, measured on the pictures, and its
// heading-bug knob clicked through the window's events. Pictures are kept
// when AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <string>

#include "frame/hl_app.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace legacy_flight_shots_heading {

// Degrees from the vertical axis of the point (dx, dy), 0..90.
double off_axis(double dx, double dy) { return std::atan2(std::fabs(dx), std::fabs(dy)) * 180.0 / M_PI; }

// How far (degrees, counter-clockwise) frame `b` shows the ring r0..r1 of
// (cx, cy) turned against frame `a`: the turn, in whole degrees, under
// which a's pixels best match b's. Points within `axis` degrees of the
// vertical axis in either frame are left out (symbols that stand there
// whatever the card does).
int card_turn(const frame& a, const frame& b, float cx, float cy, float r0, float r1, double axis = 0) {
  long best = -1;
  int turn = 0;
  for (int deg = 0; deg < 360; deg++) {
    const double t = deg * M_PI / 180.0, c = std::cos(t), s = std::sin(t);
    long diff = 0;
    for (int y = (int)(cy - r1); y <= (int)(cy + r1); y++)
      for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::hypot(dx, dy);
        if (r < r0 || r > r1) continue;
        // The point of `a` that a counter-clockwise turn by deg brings here.
        const double adx = c * dx + s * dy, ady = -s * dx + c * dy;
        if (off_axis(dx, dy) < axis || off_axis(adx, ady) < axis) continue;
        const int ax = (int)std::floor(cx + adx), ay = (int)std::floor(cy + ady);
        diff += std::abs(lum(b, x, y) - lum(a, ax, ay));
      }
    if (best < 0 || diff < best) best = diff, turn = deg;
  }
  return turn;
}

// The panel drawn with gyro `gyro` at `heading` and the other gyro held
// still; the bug and the first course kept on the heading and no
// deviation, so that of a heading instrument only its card moves.
frame at_heading(int gyro, float heading) {
  flt[0].psi_ind_mag[gyro] = heading;
  flt[0].psi_ind_mag[1 - gyro] = 137;
  nav.hdg_hold_mag = nav.OBS_mag[0] = heading;
  return draw();
}

class LegacyFlightShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  }
};

TEST_F(LegacyFlightShots, TheTrainersDirectionalGyroCardTurnsWithTheHeading) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const auto dg = slot_of(109);
  // The vacuum gyro turns; the electric one is not this instrument's.
  const frame north = at_heading(0, 0), thirty = at_heading(0, 30), west = at_heading(0, 270);
  keep(thirty, "legacy_trainer_dg_030");
  // Each heading turns the card counter-clockwise by itself: 30 brings
  // the 30 mark to the top.
  EXPECT_EQ(card_turn(north, thirty, dg[0], dg[1], 20, 52), 30);
  EXPECT_EQ(card_turn(north, west, dg[0], dg[1], 20, 52), 270);

  // A click on the upper-right half of the heading-bug knob at (48, -56)
  // raises the bug a degree.
  nav.hdg_hold_mag = 100;
  mnw.prd_FM = 0.05f;
  click(dg[0] + 48 + 4, dg[1] - 56 + 3);
  EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 101);
  // And one on the drift knob's lower-left half at (-48, -56) turns the
  // gyro's drift up a degree.
  flt[0].dg_drift[0] = 10;
  click(dg[0] - 48 - 4, dg[1] - 56 - 3);
  EXPECT_FLOAT_EQ(flt[0].dg_drift[0], 11);
}

TEST_F(LegacyFlightShots, TheAirlinersHsiCardTurnsWithTheElectricGyro) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const auto hsi = slot_of(121);
  // 33 degrees, between the card's marks 5 degrees apart.
  const frame north = at_heading(1, 0), turned = at_heading(1, 33);
  keep(turned, "legacy_airliner_hsi_033");
  nav.type[0] = 4;
  nav.ntf[0] = 1;
  nav.hdef_dot[0] = -2;
  nav.vdef_dot[0] = 1;
  keep(at_heading(1, 40), "legacy_airliner_hsi_ils");
  // The course arrow, bug and lubber stand on the vertical axis; the ring
  // is the card's, at the slot's scale.
  float k = 1;
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == 121) k = veh[0].ins_size[s];
  const int turn = card_turn(north, turned, hsi[0], hsi[1], 24 * k, 54 * k, 10);
  EXPECT_LE(std::abs(turn - 33), 1) << turn;
}

}  // namespace legacy_flight_shots_heading
