// The joysticks through the real platform path: software joysticks attached
// before JOY_init, moved through SDL, read by JOY_get.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/os_joystick.h"
#include "simulator/io/joystick.h"
#include "simulator/io/tests/joystick_test_kit.h"
#include "simulator/ui/set_struct.h"

namespace {

// Exercises JOY_get through software joysticks: a test attaches devices, starts the input, moves
// axes, hats or buttons, runs a pass and reads the shared records. Devices are attached before the
// start, because that is when they are opened. Calibration limits, the previous pass's buttons and
// the has_joy flag carry over from pass to pass, so the number and order of JOY_get calls are part
// of each case. The trigger and curve tests call their functions directly.
class JoystickInput : public joy_test::Fixture {};

TEST_F(JoystickInput, AxesHatAndButtonsFillTheirSlots) {
  const int j = attach(3, 21, 1);
  start();
  OS_joy_set_virtual_axis(j, 0, 32767);
  OS_joy_set_virtual_axis(j, 1, -32768);
  OS_joy_set_virtual_hat(j, 0, OS_HAT_UP | OS_HAT_RIGHT);
  // A hat takes eight slots, so button n of the first device sits in slot 7 + n, here 12.
  OS_joy_set_virtual_button(j, 4, 1);  // button 5
  JOY_get();
  EXPECT_FLOAT_EQ(mnw.joy_raw_dat[0], 100.0f);
  EXPECT_FLOAT_EQ(mnw.joy_raw_dat[1], -100.0f);
  EXPECT_FLOAT_EQ(mnw.joy_raw_dat[2], 0.0f);
  // A diagonal has a slot of its own: up with right fills slot 1 and leaves the other seven empty.
  for (int s = 0; s < 8; s++) EXPECT_EQ(mnw.n_button_pressed[s] != 0, s == 1) << "hat slot " << s;
  for (int s = 8; s < 96; s++) EXPECT_EQ(mnw.n_button_pressed[s], s == 12 ? 128 : 0) << "slot " << s;
  OS_joy_set_virtual_hat(j, 0, 0);
  JOY_get();
  for (int s = 0; s < 8; s++) EXPECT_EQ(mnw.n_button_pressed[s], 0) << "centred, slot " << s;
  EXPECT_NE(mnw.o_button_pressed[1], 0) << "the previous pass kept";
}

TEST_F(JoystickInput, AnAxisCalibratesItselfAsItSweeps) {
  const int j = attach(3, 21, 1);
  start();
  mnw.joy_AXIS_use[0] = 2;  // roll
  mnw.joy_AXIS_use[1] = 1;  // pitch, reversed
  mnw.joy_rev_axis[1] = 1;
  // After a single reading the lowest and highest values are the same, so the axis is taken as
  // centred.
  OS_joy_set_virtual_axis(j, 0, 16384);
  JOY_get();
  EXPECT_EQ(mnw.assigned[2], 1);
  EXPECT_FLOAT_EQ(mnw.axis[2], 0.0f) << "one reading: ratio 0.5";
  // The sweep sets the limits to -100 and 100. The last value, raw 50, then gives (50 + 100) / 200
  // = 0.75, which is half deflection to one side, and 0.5 to the power 1.5 is 0.354.
  for (int v : {-32768, 32767, 16384}) {
    OS_joy_set_virtual_axis(j, 0, v);
    OS_joy_set_virtual_axis(j, 1, -v);
    JOY_get();
  }
  EXPECT_NEAR(mnw.axis[2], 0.354f, 0.002f) << "raw 50 is ratio 0.75";
  OS_joy_set_virtual_axis(j, 1, -32768);
  JOY_get();
  EXPECT_FLOAT_EQ(mnw.axis[1], 1.0f) << "reversed at its lowest";
}

TEST_F(JoystickInput, AFunctionIsAssignedOnlyInThePassItsAxisMoved) {
  const int j = attach(3, 21, 1);
  start();
  mnw.joy_AXIS_use[0] = 2;
  // When two slots share a function, the higher one decides whether it counts as assigned, even if
  // the lower one has just moved.
  mnw.joy_AXIS_use[2] = 2;  // a second slot on roll
  mnw.joy_BUTN_use[12] = 100;
  OS_joy_set_virtual_button(j, 4, 1);
  JOY_get();
  EXPECT_EQ(mnw.has_joy, 0);
  EXPECT_EQ(mnw.fire_key_is_down, 0) << "no button acts before a stick has moved";
  OS_joy_set_virtual_axis(j, 0, 20000);
  JOY_get();
  EXPECT_EQ(mnw.has_joy, 1);
  EXPECT_EQ(mnw.assigned[2], 0) << "the higher slot, at rest, stands";
  mnw.axis[2] = 0.25f;
  OS_joy_set_virtual_axis(j, 2, 20000);
  JOY_get();
  EXPECT_EQ(mnw.assigned[2], 1);
  JOY_get();
  EXPECT_EQ(mnw.assigned[2], 0);
  // A value written from elsewhere, to show that a resting axis does not overwrite it.
  mnw.axis[2] = 0.25f;
  JOY_get();
  EXPECT_FLOAT_EQ(mnw.axis[2], 0.25f) << "the value is kept while the axis rests";
  EXPECT_EQ(mnw.has_joy, 1);
  EXPECT_EQ(mnw.fire_key_is_down, 0) << "held from before: not a new press";
  OS_joy_set_virtual_button(j, 4, 0);
  // The release needs a pass of its own; without it the button would look held throughout and give
  // no new press.
  JOY_get();
  OS_joy_set_virtual_button(j, 4, 1);
  JOY_get();
  EXPECT_EQ(mnw.fire_key_is_down, 1);
}

TEST_F(JoystickInput, NothingIsProcessedOnTheFirstPassOfAFlight) {
  const int j = attach(3, 21, 1);
  start();
  mnw.joy_AXIS_use[0] = 2;
  mnw.first_miss_cycle = 1;
  OS_joy_set_virtual_axis(j, 0, 20000);
  JOY_get();
  EXPECT_EQ(mnw.assigned[2], 0);
  EXPECT_EQ(mnw.has_joy, 0);
  // Still at its starting value, so the skipped pass has not fed the calibration either.
  EXPECT_EQ(mnw.lo_raw_dat[0], 9.9e9f);
}

TEST_F(JoystickInput, WithoutADeviceEveryRawSlotIsZero) {
  start();
  for (int i = 0; i < 15; i++) mnw.joy_AXIS_use[i] = 2;
  // The second pass has an earlier one to differ from, and still no movement is seen.
  JOY_get();
  JOY_get();
  for (float r : mnw.joy_raw_dat) EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(mnw.has_joy, 0);
}

TEST_F(JoystickInput, DevicesFillTheSlotsInOneRunningCount) {
  // A second device starts at raw slot 3 and button slot 29.
  {
    attach(3, 21, 1);
    const int b = attach(3, 21, 1);
    start();
    OS_joy_set_virtual_axis(b, 0, 32767);
    OS_joy_set_virtual_hat(b, 0, OS_HAT_UP);
    JOY_get();
    EXPECT_FLOAT_EQ(mnw.joy_raw_dat[3], 100.0f);
    // The first device uses 8 hat slots and 21 button slots, so slot 29 is the second device's hat
    // pointing up.
    EXPECT_NE(mnw.n_button_pressed[29], 0);
    // Closes this set of devices, so that the next block counts its slots from zero again.
    stop();
  }
  // Four devices: the last slot holds the fourth.
  {
    int d[4];
    for (int k = 0; k < 4; k++) d[k] = attach(3, 21, 1);
    start();
    for (int k = 0; k < 4; k++) OS_joy_set_virtual_axis(d[k], 0, 3277 * (k + 1));
    JOY_get();
    EXPECT_NEAR(mnw.joy_raw_dat[0], 10.0f, 0.01f);
    EXPECT_NEAR(mnw.joy_raw_dat[3], 20.0f, 0.01f);
    // The fourth device's 40 has replaced the third one's 30 in these slots, and the slots after
    // them stay at zero.
    EXPECT_NEAR(mnw.joy_raw_dat[6], 40.0f, 0.01f);
    for (int i = 9; i < 15; i++) EXPECT_EQ(mnw.joy_raw_dat[i], 0.0f);
    stop();
  }
  // Two devices of eight axes: the sixteenth value lands in slot 14.
  {
    attach(8, 21, 0);
    const int b = attach(8, 21, 0);
    start();
    // Axis 6 of the second device is value 8 + 6 = 14 and would read 10 in the last slot; axis 7
    // then overwrites it with -100.
    OS_joy_set_virtual_axis(b, 6, 3277);
    OS_joy_set_virtual_axis(b, 7, -32768);
    JOY_get();
    EXPECT_FLOAT_EQ(mnw.joy_raw_dat[14], -100.0f);
  }
}

TEST_F(JoystickInput, AnUnpluggedDeviceStopsOnlyItself) {
  const int a = attach(3, 21, 1);
  const int b = attach(3, 21, 1);
  start();
  mnw.has_joy = 1;
  // Slots 29 to 36 are the second device's hat, so its first button is slot 37.
  mnw.joy_BUTN_use[8 + 29] = 100;  // the second device's first button
  OS_joy_set_virtual_axis(b, 0, 32767);
  OS_joy_set_virtual_button(b, 0, 1);
  JOY_get();
  ASSERT_EQ(mnw.fire_key_is_down, 1);
  ASSERT_TRUE(OS_joy_detach_virtual(a));
  mnw.mouse_is_joy = 1;
  JOY_get();
  EXPECT_FLOAT_EQ(mnw.joy_raw_dat[3], 100.0f) << "the other device keeps its slots";
  EXPECT_NE(mnw.n_button_pressed[37], 0);
  EXPECT_EQ(mnw.fire_key_is_down, 1) << "a held button is not pressed or let go again";
  EXPECT_EQ(mnw.assigned[1], 0) << "the mouse is cleared by the controller";
  OS_joy_set_virtual_button(b, 0, 0);
  JOY_get();
  EXPECT_EQ(mnw.fire_key_is_down, 0);
}

TEST_F(JoystickInput, TheCollectiveSwitchesStepOncePerPress) {
  attach(3, 21, 1);
  // With neither axes nor a hat, this device's buttons follow straight after the first device's 29
  // slots.
  const int b = attach(0, 21, 0);  // its buttons 1, 2, 3 are slots 29, 30, 31
  start();
  veh[0].has_collective = 1;
  veh[0].throt_max_FWD = 1.0f;
  flt[0].CONT_prop_mode[0] = 1;
  flt[0].CONT_thro_ref[0] = 0.5f;
  mnw.eq_collective_box = 1;
  OS_joy_set_virtual_button(b, 0, 1);
  // The step of 0.1 is taken on the press, so holding the switch for more passes adds nothing.
  for (int pass = 0; pass < 3; pass++) JOY_get();
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.6f, 1e-6f) << "held three passes: one step";
  OS_joy_set_virtual_button(b, 0, 0);
  OS_joy_set_virtual_button(b, 1, 1);
  JOY_get();
  JOY_get();
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.5f, 1e-6f);
  OS_joy_set_virtual_button(b, 2, 1);
  JOY_get();
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f) << "31 with 30: idle";
  OS_joy_set_virtual_button(b, 1, 0);
  OS_joy_set_virtual_button(b, 0, 1);
  JOY_get();
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 1.0f) << "31 with 29: full";
  // Switches 29 and 31 are still down, but the collective takes them out of the button record, so
  // functions assigned to those slots do not see them.
  for (int s = 29; s <= 31; s++) EXPECT_EQ(mnw.n_button_pressed[s], 0);
  veh[0].has_collective = 0;
}

TEST_F(JoystickInput, TheFireTriggerFiresOncePerPress) {
  start();
  std::vector<int> got;
  for (int down : {0, 1, 1, 0, 1}) {
    // The single-fire function remembers the key's state from its previous call, so it is called
    // once per pass; the continuous one returns the current state.
    mnw.fire_key_is_down = down;
    got.push_back(in_single_fire());
    EXPECT_EQ(in_contin_fire(), down);
  }
  EXPECT_EQ(got, (std::vector<int>{0, 1, 0, 0, 1}));
}

TEST_F(JoystickInput, TheCurveCutsTheNullZoneAndShapes) {
  struct row {
    float in, null_zone, power;
    int has_joy, win, tab;
    float want;
  };
  // The null zone is subtracted and the rest is not stretched back to full range: 1.0 with a zone
  // of 0.2 leaves 0.8, and 0.8 to the power 1.5 is 0.7155. At power setting 0 the exponent is 4.5,
  // so 0.5 gives 0.0442.
  const row rows[] = {
      {0.0f, 0.2f, 0.5f, 1, 0, 0, 0.0f},       {-1.0f, 0.0f, 1.0f, 1, 0, 0, -1.0f},
      {0.15f, 0.2f, 1.0f, 1, 0, 0, 0.0f},      {-1.0f, 0.2f, 1.0f, 1, 0, 0, -0.7155f},
      {0.5f, 0.0f, 0.0f, 1, 0, 0, 0.0442f},    {1.0f, 0.1f, 1.0f, 1, 0, 0, 0.8538f},
      {1.0f, 0.1f, 1.0f, 1, 14, 1, 1.0f},      // the calibration tab shows
      {1.0f, 0.1f, 1.0f, 1, 14, 0, 0.8538f},   // another tab of the window
      {1.0f, 0.1f, 1.0f, 0, 0, 0, 1.0f},       // no stick has moved yet
  };
  for (const row& r : rows) {
    for (int k = 0; k < 3; k++) mnw.joy_null_rat[k] = r.null_zone, mnw.joy_power_rat[k] = r.power;
    mnw.has_joy = r.has_joy;
    mnw.top_win = r.win;
    set.joyW_tab = r.tab;
    for (int axis = 0; axis < 3; axis++)
      EXPECT_NEAR(JOY_curve(r.in, axis), r.want, 5e-4f) << r.in << " null " << r.null_zone << " power " << r.power
                                                        << " win " << r.win << " tab " << r.tab;
  }
  // The last row's null zone of 0.1 and power of 1 are still in force, so the curve gives 0.9 to
  // the power 1.5, 0.8538.
  mnw.top_win = 0;
  mnw.has_joy = 0;
  mnw.eq_console_yoke = 1;
  EXPECT_NEAR(JOY_curve(1.0f, 0), 0.8538f, 5e-4f) << "the console yoke counts as a stick";
}

TEST_F(JoystickInput, SettingsFromOutsideAreHeldToTheirRanges) {
  start();
  mnw.joy_null_rat[0] = 5.0f;
  mnw.joy_power_rat[1] = NAN;
  mnw.damp_rat[2] = -3.0f;
  // One limit that is not finite resets the pair: the valid upper limit of 3 is dropped too, and
  // both then take this pass's reading.
  mnw.lo_raw_dat[4] = INFINITY;
  mnw.hi_raw_dat[4] = 3.0f;
  JOY_get();
  EXPECT_FLOAT_EQ(mnw.joy_null_rat[0], 0.2f);
  EXPECT_FLOAT_EQ(mnw.joy_power_rat[1], 1.0f);
  EXPECT_FLOAT_EQ(mnw.damp_rat[2], 0.0f);
  EXPECT_FLOAT_EQ(mnw.lo_raw_dat[4], 0.0f) << "reset, then the pass's raw 0";
  EXPECT_FLOAT_EQ(mnw.hi_raw_dat[4], 0.0f);
}

}  // namespace
