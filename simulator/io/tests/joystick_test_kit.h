// A fixture for the joystick tests: the records cleared to a known state,
// software joysticks attached before JOY_init and gone after each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/hl_types.h"
#include "platform/linux/os_joystick.h"
#include "simulator/io/joystick.h"
#include "simulator/ui/set_struct.h"

namespace joy_test {

// The joystick fields as a fresh start leaves them, no function assigned.
inline void clear_records() {
  for (int i = 0; i < 15; i++) {
    mnw.joy_AXIS_use[i] = 0;
    mnw.joy_rev_axis[i] = 0;
    mnw.lo_raw_dat[i] = 9.9e9f;
    mnw.hi_raw_dat[i] = -9.9e9f;
    mnw.joy_raw_dat[i] = 0.0f;
  }
  for (int b = 0; b < 96; b++) mnw.joy_BUTN_use[b] = mnw.n_button_pressed[b] = mnw.o_button_pressed[b] = 0;
  for (int k = 0; k < 3; k++) mnw.joy_null_rat[k] = 0.0f, mnw.joy_power_rat[k] = 1.0f, mnw.damp_rat[k] = 0.0f;
  for (int f = 0; f < 27; f++) mnw.axis[f] = 0.0f, mnw.assigned[f] = 0;
  mnw.has_joy = mnw.eq_console_yoke = mnw.mouse_is_joy = mnw.mouse_clicked = 0;
  mnw.first_miss_cycle = mnw.top_win = mnw.fire_key_is_down = 0;
  mnw.eq_collective_box = 0;
  set.joyW_tab = 0;
  ren.mouse_look = 0;
  for (int& u : net.use_ip) u = 0;
  net.getting_rawjoy = net.getting_astab = net.getting_flightcons = 0;
  mnw.prd_FM = 0.01f;
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_records();
    ASSERT_TRUE(OS_joy_start()) << "the joystick subsystem";
    // Whatever the machine has attached stays out of the count.
    ASSERT_EQ(OS_joy_count(), 0) << "a real controller is attached";
  }
  void TearDown() override { stop(); }
  int attach(int axes, int buttons, int hats) {
    const int v = OS_joy_attach_virtual(axes, buttons, hats);
    EXPECT_GE(v, 0) << "a software joystick";
    return v;
  }
  void start() { JOY_init(); }
  void stop() {
    JOY_close();
    OS_joy_stop();
    clear_records();
    OS_joy_start();
  }
};

}  // namespace joy_test
