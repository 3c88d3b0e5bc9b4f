// The mouse as the stick, and mouse look, with no controller attached.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/io/joystick.h"
#include "simulator/io/tests/joystick_test_kit.h"

namespace {

// Drives the mouse input with no controller attached, on a 1024 by 768 screen at scale 1. The
// helpers end in JOY_get, so a test can read the resulting axes and flags straight after a call.
class MouseFlight : public joy_test::Fixture {
 protected:
  void SetUp() override {
    joy_test::Fixture::SetUp();
    start();
    mnw.y_res_now = 768;
    mnw.x_res_now = 1024;
    mnw.xy_scale = 1.0f;
    mnw.look_up = 0.0f;
    ren.view_type_act = 1518;  // centre (512, 384)
    mnw.mx = 512.0f;
    mnw.my = 384.0f;
    JOY_get();  // the centre's height taken
  }
  // The click flag is up for a single JOY_get and then dropped, so a later move_to is not taken as
  // another click.
  void click_at(float x, float y) {
    mnw.mx = x;
    mnw.my = y;
    mnw.mouse_clicked = 1;
    JOY_get();
    mnw.mouse_clicked = 0;
  }
  void move_to(float x, float y) {
    mnw.mx = x;
    mnw.my = y;
    JOY_get();
  }
};

// The limit is 100 units on each axis taken separately: the first click lies about 141 units away
// diagonally and still counts.
TEST_F(MouseFlight, AClickNearTheCentreTogglesIt) {
  click_at(612.0f, 284.0f);  // 100 units off in both: inside
  EXPECT_EQ(mnw.mouse_is_joy, 1);
  click_at(613.0f, 384.0f);
  EXPECT_EQ(mnw.mouse_is_joy, 1) << "101 units off";
  click_at(512.0f, 484.0f);
  EXPECT_EQ(mnw.mouse_is_joy, 0);
  EXPECT_EQ(ren.mouse_look, 0);
}

TEST_F(MouseFlight, TheMouseGivesPitchAndRollStraight) {
  mnw.joy_power_rat[0] = mnw.joy_power_rat[1] = 0.0f;  // a curve would change every value below
  click_at(512.0f, 384.0f);
  struct row {
    float dx, dy, roll, pitch;
  };
  // 100 units are full deflection, so 50 gives 0.5 and 150 stops at 1. Pitch has the opposite sign
  // to dy: -30 gives 0.3.
  for (const row& r : {row{50, 0, 0.5f, 0}, row{150, 0, 1, 0}, row{0, 50, 0, -0.5f}, row{-300, -30, -1, 0.3f}}) {
    move_to(512.0f + r.dx, 384.0f + r.dy);
    EXPECT_FLOAT_EQ(mnw.axis[2], r.roll) << r.dx << "," << r.dy;
    EXPECT_FLOAT_EQ(mnw.axis[1], r.pitch) << r.dx << "," << r.dy;
    EXPECT_EQ(mnw.assigned[1] + mnw.assigned[2], 2);
  }
  mnw.top_win = 5;
  move_to(562.0f, 384.0f);
  EXPECT_EQ(mnw.assigned[1] + mnw.assigned[2], 0) << "a window is open";
}

TEST_F(MouseFlight, TheCentreFollowsTheView) {
  veh[0].HUD_ctr_x = 400.0f;
  for (int k = 0; k < 9; k++) veh[0].HUD_ctr_y[k] = 200.0f + 20.0f * (float)k;
  mnw.look_up = 10.0f;
  ren.cockpit_lite_on = 1;
  ren.view_bmp_avail[8] = 1;
  struct row {
    int view;
    float cx, cy;
  };
  // The expected heights are an entry of HUD_ctr_y less look_up: 360 - 10 = 350 for view 1500, 220
  // - 10 = 210 for 1506 and 260 - 10 = 250 for 1510. The last two views ignore the HUD and use the
  // middle of the screen.
  const row rows[] = {{1500, 400, 350}, {1506, 400, 210}, {1513, 400, 210}, {1510, 400, 250},
                      {1520, 400, 350}, {1518, 512, 384}, {1531, 512, 384}};
  for (const row& r : rows) {
    ren.view_type_act = r.view;
    move_to(0.0f, 0.0f);  // the new centre's height taken
    // Set only after the pass above, because a pass that finds the centre moved switches mouse
    // flying off.
    mnw.mouse_is_joy = 1;
    move_to(r.cx + 50.0f, r.cy - 20.0f);
    EXPECT_FLOAT_EQ(mnw.axis[2], 0.5f) << "view " << r.view;
    EXPECT_FLOAT_EQ(mnw.axis[1], 0.2f) << "view " << r.view;
  }
  ren.view_bmp_avail[8] = 0;  // the lit cockpit without its image
  ren.view_type_act = 1500;
  move_to(0.0f, 0.0f);
  mnw.mouse_is_joy = 1;
  // The centre falls back to entry 0, 200 - 10 = 190, so this height gives no pitch.
  move_to(450.0f, 190.0f);
  EXPECT_FLOAT_EQ(mnw.axis[2], 0.5f);
  EXPECT_FLOAT_EQ(mnw.axis[1], 0.0f);
}

TEST_F(MouseFlight, AnotherInputMakesAClickToggleMouseLook) {
  for (int other = 0; other < 3; other++) {
    // Also puts mouse_look back to 0 and drops the previous input, so each of the three is tried
    // alone.
    joy_test::clear_records();
    if (other == 0) mnw.has_joy = 1;
    if (other == 1) net.use_ip[16] = 1;
    if (other == 2) net.getting_flightcons = 1;
    mnw.mouse_is_joy = 1;
    click_at(520.0f, 390.0f);
    EXPECT_EQ(mnw.mouse_is_joy, 0) << other;
    EXPECT_EQ(ren.mouse_look, 1) << other;
    EXPECT_EQ(mnw.assigned[1], 0) << other;
  }
}

TEST_F(MouseFlight, MovingTheCentreSwitchesBothOff) {
  click_at(512.0f, 384.0f);
  ren.mouse_look = 1;
  mnw.y_res_now = 770;  // the centre 1 unit up: kept
  move_to(512.0f, 384.0f);
  EXPECT_EQ(mnw.mouse_is_joy, 1);
  // Half of 774 puts the centre at 387, beyond the small shift that is tolerated.
  mnw.y_res_now = 774;
  move_to(512.0f, 384.0f);
  EXPECT_EQ(mnw.mouse_is_joy, 0);
  EXPECT_EQ(ren.mouse_look, 0);
}

TEST_F(MouseFlight, MouseLookTurnsTheOrbitOrTheHead) {
  ren.mouse_look = 1;
  mnw.has_joy = 1;
  move_to(512.0f + 256.0f, 384.0f + 96.0f);  // a quarter of the width, an eighth of the height
  EXPECT_FLOAT_EQ(ren.mouse_look_os_psi, 90.0f);
  EXPECT_FLOAT_EQ(ren.mouse_look_os_the, 45.0f);
  // Unlimited, these offsets would be about -391 and -602 degrees; they stop at -180 and -90.
  move_to(-600.0f, -900.0f);
  EXPECT_FLOAT_EQ(ren.mouse_look_os_psi, -180.0f);
  EXPECT_FLOAT_EQ(ren.mouse_look_os_the, -90.0f);
  // In this view the same mouse travel goes to the orbit angles, in radians. A quarter width to
  // the right gives minus a quarter turn, the opposite sign to the head's heading.
  ren.view_type_act = 1519;
  move_to(512.0f + 256.0f, 384.0f - 96.0f);
  EXPECT_NEAR(ren.circ_psi_rad, -M_PI / 2.0, 1e-5);
  EXPECT_NEAR(ren.circ_the_rad, -M_PI / 4.0, 1e-5);
  EXPECT_FLOAT_EQ(ren.mouse_look_os_psi, -180.0f) << "the head stays where it was";
}

}  // namespace
