// The console's displays: the records as they reach the console's end.
#include <gtest/gtest.h>

#include "simulator/io/tests/console_test_kit.h"

namespace {

using console_test::bytes;
using console_test::calls;

// Sets the simulator's globals, runs an output pass and compares the bytes that reach the
// console's end. Since a pass sends just the records that changed, SetUp first drains the start-up
// records and one full pass; what a test then receives comes from its own changes. The sounds are
// counted through calls().
class ConsoleOutput : public console_test::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    calls().clear();
    // The part has to be declared before init_hardware_out, which opens the link only for a
    // declared one.
    mnw.eq_console_centre = 1;
    init_hardware_out();
    ASSERT_EQ(console_link_open(), 1);
    update_hardware_out();
    EXPECT_EQ(console_receives(10), (bytes{0x78, 0xFA, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7}))
        << "the nine start-up records first";
    update_hardware_out();
    console_receives(12);
  }
  // The record that starts with `command` in what one pass sends.
  bytes record_after_pass(unsigned char command, int size) {
    // An empty result means the pass did not send the record, which is also what an unchanged
    // record gives.
    update_hardware_out();
    const bytes b = console_receives();
    for (size_t i = 0; i < b.size(); i++)
      if (b[i] == command && i + size <= b.size()) return bytes(b.begin() + i, b.begin() + i + size);
    return {};
  }
};

TEST_F(ConsoleOutput, WindowsAndLamps) {
  struct row {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing and write to globals.
    // Their settings add up from row to row, so each row looks for its own command byte.
    void (*set_up)();
    bytes record;
  };
  // Frequencies go out as five digits, two to a byte, high half first: 11030 gives 0x11, 0x03 and
  // the 0 of 0x04. The timer's 75.4 s goes out as whole seconds, 00075, not as minutes.
  const row rows[] = {
      {"NAV 1 at 110.30", [] { nav.power[0] = 1, nav.Nfreq[0] = 11030; }, {0xC1, 0x11, 0x03, 0x04}},
      {"COM 2 standby 121.50", [] { nav.power[1] = 1, nav.CfreqSTDBY[1] = 12150; }, {0xD2, 0x12, 0x15, 0x04}},
      {"ADF 350", [] { nav.power[2] = 1, nav.Nfreq[2] = 350, console::panel.adf_ant = 0; }, {0xC5, 0x35, 0x0F, 0xFC}},
      {"ADF timer 75 s", [] { nav.power[2] = 1, console::panel.adf_timer_showing = 1, console::panel.adf_timer_sec = 75.4f; },
       {0xD5, 0x00, 0x07, 0x50}},
      {"DME 12.3 nm", [] { nav.power[5] = 1, nav.DME_mode = 1, nav.dme_dist_nm[5] = 12.3f, nav.Nfreq[5] = 11030; },
       {0xC4, 0x12, 0x32, 0x22}},
      {"transponder 7700", [] { nav.transponder = 7700, set.tran_alpha = 0.8f; }, {0xC7, 0x77, 0x00, 0xE0}},
      {"gear", [] { veh[0].gear_deploy[67] = veh[0].gear_deploy[68] = 1.0f, veh[0].gear_deploy[69] = 0.5f; }, {0xA9, 0x25}},
      {"engaged, no mode", [] { nav.mode_fdir = 2, nav.mode_alt_ = nav.mode_hdng = nav.mode_hnav = nav.mode_vnav = 9; },
       {0xA8, 0x00}},
  };
  for (const row& r : rows) {
    r.set_up();
    EXPECT_EQ(record_after_pass(r.record[0], static_cast<int>(r.record.size())), r.record) << r.what;
  }
  veh[0].gear_deploy[67] = veh[0].gear_deploy[68] = veh[0].gear_deploy[69] = 0.0f;
  set.tran_alpha = 0.0f;
}

TEST_F(ConsoleOutput, AnUnpoweredHeadKeepsItsPlace) {
  nav.power[0] = nav.power[1] = 1;
  update_hardware_out();
  console_receives(40);
  // NAV 2's dark record still fills its place. Without it the records behind would move up, differ
  // from those last sent there and all go out again.
  nav.power[1] = 0;
  nav.Cfreq[0] = 11800;  // a record after NAV 2's
  update_hardware_out();
  const bytes b = console_receives(5);
  ASSERT_GE(b.size(), 5u);
  EXPECT_EQ(bytes(b.begin(), b.begin() + 5), (bytes{0xB3, 0xC0, 0x11, 0x80, 0x04}))
      << "NAV 1 unchanged, NAV 2 dark in one group, COM 1 in the place after it";
}

TEST_F(ConsoleOutput, TheTestLightsEveryModeAndFlashes) {
  veh[0].has_SC_fd = veh[0].has_DC_fd = 0;
  nav.mode_fdir = 0;
  nav.auto_test_timeout = mnw.totl_time + 1.0f;
  EXPECT_EQ(record_after_pass(0xA8, 2), (bytes{0xA8, 0x7F})) << "first toggle: lit";
  int sounds = 0, toggles = 0;
  // The timeout is 1 s ahead, so the lamps go dark after 1 + 8 = 9 s, or 18 passes, and the sound
  // stops after 5 s, or 10 passes. The limits of 20 and 11 leave room for the first toggle; the 50
  // s run goes well past both.
  for (int step = 1; step <= 100; step++) {
    mnw.totl_time += 0.5f;  // half a second a pass
    update_hardware_out();
    if (!console_receives().empty()) toggles++;
  }
  for (const auto& c : calls()) sounds += c.kind == 's';
  // From the timeout + 8 on the lamps stay dark; the sound stops at + 4.
  EXPECT_GE(toggles, 10);
  EXPECT_LE(toggles, 20);
  EXPECT_GE(sounds, 5);
  EXPECT_LE(sounds, 11);
  EXPECT_EQ(record_after_pass(0xB6, 1), bytes{}) << "dark and unchanged";
}

TEST_F(ConsoleOutput, ABuildingPassComesAtMostTwentyTimesASecond) {
  nav.power[0] = 1;
  nav.Nfreq[0] = 11030;
  // With puff20 at 0 the new frequency is not built into a record, but it is not lost: the next
  // building pass sends it.
  mnw.puff20 = 0;
  update_hardware_out();
  EXPECT_EQ(console_receives(), bytes{}) << "no building pass";
  mnw.puff20 = 1;
  update_hardware_out();
  EXPECT_FALSE(console_receives(4).empty());
}

}  // namespace
