// The console's panel commands: debounce, switches, simulator buttons,
// knobs, radio heads, transponder and the autopilot panel.
#include <gtest/gtest.h>

#include "simulator/io/tests/console_test_kit.h"
#include "simulator/panel/panel_services.h"

namespace {

using console_test::bytes;
using console_test::call;
using console_test::calls;

// Drives the console's panel commands from end to end: a test writes byte pairs into the
// pseudo-terminal, a read pass interprets them, and the test checks the simulator's global records
// or the list of recorded calls. The switches flag is set before the link is prepared and opened,
// and the call list is emptied because it outlives a single test. Two clocks matter: real time
// runs the debounce and moves on with every press, while total time runs the brake hold and the
// autopilot test and is moved by hand.
class ConsolePanel : public console_test::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    calls().clear();
    mnw.eq_console_switches = 1;
    init_hardware_out();
    ASSERT_EQ(console_link_open(), 1);
  }
  // One press: the byte pair, then real time moves past the debounce.
  void press(unsigned char c, unsigned char v) {
    console_sends({c, v});
    read_pass();
    mnw.real_time += 0.2f;
  }
};

TEST_F(ConsolePanel, ASecondButtonWithinTheDebounceIsDropped) {
  nav.power[0] = 1;
  // Both pairs are read in one pass at the same real time, so the second falls inside the
  // debounce.
  console_sends({0xF0, 0, 0xF1, 1});  // COM 1 power, then NAV 1 swap at once
  nav.Nfreq[0] = 11030, nav.NfreqSTDBY[0] = 11170;
  read_pass();
  EXPECT_EQ(nav.power[0], 0);
  EXPECT_EQ(nav.Nfreq[0], 11030) << "the swap dropped";
  mnw.real_time += 0.2f;
  press(0xF1, 1);
  EXPECT_EQ(nav.Nfreq[0], 11170);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11030);
}

TEST_F(ConsolePanel, SwitchesLightsFuelAndBrake) {
  press(0x9A, 0x0F);
  EXPECT_TRUE(flt[0].nav_lite && flt[0].bea_lite && flt[0].str_lite && flt[0].lan_lite && flt[0].tax_lite);
  press(0x93, 2);  // left selector to both
  press(0x97, 0);
  EXPECT_EQ(set.fuel_tank_sel, 4);
  console_sends({0x97, 17, 0x40});
  // Called directly, so that the transfer can be checked between one pair and the next; the bytes
  // sent above stay queued until the read pass below.
  UTIL_console_bytes(0x97, 17);
  EXPECT_EQ(set.fuel_tank_xfr, 1);
  UTIL_console_bytes(0x40, 0x40);
  EXPECT_EQ(set.fuel_tank_xfr, 0) << "only until the next byte";
  read_pass();

  press(0xD5, 0x40);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  // A press leaves total time alone: 0.9 s after the brake pair the brake still holds, at 1.1 s it
  // lets go.
  mnw.totl_time += 0.9f;
  press(0x40, 0x40);
  EXPECT_EQ(flt[0].parkbrake, 1.0f) << "held a second after the last";
  mnw.totl_time += 0.2f;
  press(0x40, 0x40);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);

  flt[0].gear_handle = 1.0f;
  press(0xC2, 0x40);
  EXPECT_TRUE(calls().empty()) << "the handle is already down";
  press(0xD2, 0x40);
  EXPECT_EQ(calls(), (std::vector<call>{{'d', 20, 0}}));
}

TEST_F(ConsolePanel, AvionicsSwitchSendsTheStartUpRecordsAgain) {
  // Two updates are sent and drained first, so the first byte read after the switch belongs to the
  // records it caused.
  update_hardware_out();
  console_receives(10);
  update_hardware_out();
  console_receives(12);
  press(0xDC, 0x40);
  EXPECT_EQ(set.avionics, 1);
  update_hardware_out();
  const bytes b = console_receives(9);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0], 0x78);
}

TEST_F(ConsolePanel, SimulatorButtons) {
  press(0xB0, 0x40);
  press(0xB3, 0x40);
  press(0xB3, 0x40);
  EXPECT_EQ(calls(), (std::vector<call>{{'f', 608, 601}, {'w', 16, 1}, {'w', 0, 1}}));
}

TEST_F(ConsolePanel, KnobsRadiosAndTransponder) {
  veh[0].has_radalt = 1;
  nav.radalt_bug_ft = 2495.0f;
  press(0xE8, 16);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500.0f);
  nav.radalt_bug_ft = 200.0f;
  press(0xE8, 16);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 210.0f);

  nav.CfreqSTDBY[0] = 12150;
  press(0xE0, 4);
  int expect = 12150;
  COMinc(&expect, 5, 2);
  EXPECT_EQ(nav.CfreqSTDBY[0], expect);
  // The step wraps below zero: 10 ends at 990, not at a negative number.
  nav.NfreqSTDBY[2] = 10;
  press(0xF5, 3);
  EXPECT_EQ(nav.NfreqSTDBY[2], 990);

  nav.transponder = 0;
  press(0xF7, 5);
  EXPECT_EQ(nav.transponder, 7000);
  press(0x94, 3);
  EXPECT_EQ(set.tran_mode, 3);

  // The knob lands on whole hundreds: 1234 goes to 1300 or 1100, not to 1334 or 1134.
  nav.alt_hold_ft_dial = 1234.0f;
  press(0xE9, 15);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 1300.0f);
  nav.alt_hold_ft_dial = 1234.0f;
  press(0xF9, 15);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 1100.0f);
}

TEST_F(ConsolePanel, HsiSourceOrFullThrottleByTheCentreConsole) {
  veh[0].num_engines = 1;
  veh[0].throt_max_FWD = 1.0f;
  flt[0].CONT_prop_mode[0] = 1;
  flt[0].CONT_thro_ref[0] = 0.2f;
  nav.HSIsel = 0;
  press(0xF9, 1);
  EXPECT_EQ(nav.HSIsel, 1);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.2f);
  // The same byte pair now moves the throttle to its maximum, because the centre console is
  // declared.
  mnw.eq_console_centre = 1;
  press(0xF9, 1);
  EXPECT_EQ(nav.HSIsel, 1);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
}

TEST_F(ConsolePanel, AutopilotPanelButtons) {
  nav.mode_thro = 9;
  press(0x9C, 9);
  EXPECT_EQ(nav.mode_thro, 10) << "code 23, not 21";
  EXPECT_EQ(net.last_console_ap_button % 100, 23);
  // The value is the press count times 100 plus the button's code: 950 is count 9, and the next
  // press gives count 0 with code 1.
  net.last_console_ap_button = 950;
  press(0xF6, 0);
  EXPECT_EQ(net.last_console_ap_button, 1) << "the press count wraps past 999";
  press(0xF6, 0);
  EXPECT_EQ(net.last_console_ap_button, 101);

  press(0xF6, 9);  // test pressed
  mnw.totl_time += 5.0f;
  press(0x40, 0x40);
  EXPECT_FLOAT_EQ(nav.auto_test_timeout, mnw.totl_time + 1.0f);
  press(0xE6, 9);
  const float held = nav.auto_test_timeout;
  mnw.totl_time += 5.0f;
  press(0x40, 0x40);
  EXPECT_FLOAT_EQ(nav.auto_test_timeout, held) << "released";
}

}  // namespace
