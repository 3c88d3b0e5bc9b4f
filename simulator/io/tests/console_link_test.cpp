// The console's link: the port's settings, its name, pairs split across
// passes, floods, sending only what changed, and a cable pulled and put back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "simulator/io/tests/console_test_kit.h"

// Drives the link through a pseudo-terminal pair: the tests act as the console at the master's end
// while the link holds the slave, and they check the port, the pairing of bytes, the records sent
// and the log. The wrapped functions below append to calls() instead of acting, and the console's
// input and output tests read the same list. It is a function-local static that lasts as long as
// the program, so a test that counts calls clears it first.
std::vector<console_test::call>& console_test::calls() {
  static std::vector<call> c;
  return c;
}
// The linker's --wrap option sends calls of a symbol to __wrap_ plus its name; extern "C" keeps
// that name from being mangled again. The mangled part spells out the parameter types, so a
// changed signature needs a new name here and in the link options, or the real function is called.
extern "C" void __wrap__Z21APPLICATION_handlekeyii(int kind, int code) { console_test::calls().push_back({'k', kind, code}); }
extern "C" void __wrap__Z22APPLICATION_handlemenui(int item) { console_test::calls().push_back({'m', item, 0}); }
extern "C" void __wrap__Z15update_dashboolii(int type, int en) { console_test::calls().push_back({'d', type, en}); }
extern "C" void __wrap__Z10init_flt_0ii(int a, int b) { console_test::calls().push_back({'f', a, b}); }
// This name contains libstdc++'s C++11 string type, so it matches only a build with that string
// ABI. Besides recording the call it sets mnw.top_win, so code that looks at the top window
// afterwards sees the new one.
extern "C" void __wrap__Z16MACIBM_startwindiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    int win, const std::string& from) {
  console_test::calls().push_back({'w', win, from == "console" ? 1 : 0});
  mnw.top_win = win;
}
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { console_test::calls().push_back({'s', slot, 0}); }

namespace {

using console_test::bytes;

class ConsoleLink : public console_test::Fixture {};

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
  return n;
}

TEST_F(ConsoleLink, PortIsRawNineThousandSixHundredWithoutFlowControl) {
  open_with(&mnw.eq_console_yoke);
  std::string out;
  if (std::FILE* p = popen(("stty -a -F " + slave_ + " 2>&1").c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  // stty prints a minus before a setting that is off. With ixon on, the terminal would swallow a
  // value byte of 0x11 or 0x13 from the console as flow control.
  for (const char* s : {"speed 9600", " cs8", "-parenb", "-cstopb", "-crtscts", "-ixon", "-ixoff"})
    EXPECT_NE(out.find(s), std::string::npos) << s << " in\n" << out;
}

TEST_F(ConsoleLink, OpensOnlyForADeclaredPartAndOnlyOnce) {
  mnw.track_net = 1;
  init_hardware_out();
  EXPECT_EQ(console_link_open(), 0) << "no console part";
  close_hardware_out(0);
  EXPECT_EQ(log_text(), "") << "a close while closed does nothing";
  open_with(&mnw.eq_console_yoke);
  // A real open or close leaves its line in the log, so counting the lines shows that the repeated
  // call did nothing.
  init_hardware_out();
  EXPECT_EQ(count(log_text(), "init_hardware_out!"), 1) << "a second open does nothing";
  close_hardware_out(1);
  EXPECT_EQ(console_link_open(), 0);
  EXPECT_EQ(count(log_text(), "close_hardware_out!"), 1);
}

TEST_F(ConsoleLink, PortNamedByChoiceOrOverride) {
  unsetenv("AVIORA_CONSOLE_PORT");
  const struct { int choice; const char* port; } rows[] = {{0, "/dev/ttyS0"}, {1, "/dev/ttyS1"}, {7, "/dev/ttyS1"}};
  for (const auto& r : rows) {
    net.ser_com = r.choice;
    EXPECT_EQ(console_port_name(), r.port) << "choice " << r.choice;
  }
  // ser_com is still 7 here, so this also shows that the override wins over the choice.
  setenv("AVIORA_CONSOLE_PORT", "/dev/ttyUSB0", 1);
  EXPECT_EQ(console_port_name(), "/dev/ttyUSB0");
  net.ser_com = 0;
}

TEST_F(ConsoleLink, EveryByteIsACommandAndASplitPairWaitsForItsValue) {
  mnw.eq_console_pedals = 1;
  mnw.eq_console_quadrant = 1;
  veh[0].throt_max_FWD = 1.0f;
  mnw.console_cal_min[0] = 0.0f, mnw.console_cal_max[0] = 255.0f;
  open_with(&mnw.eq_console_pedals);
  flt[0].l_brake_add = 0.3f;
  // 0x85 pairs with 0x40 and sets the lever to 191 / 255 * 1.1 - 0.05, about 0.77. 0x86 comes last
  // and is held, so the next batch's 90 becomes its value: (110 - 90) / 40 = 0.5.
  console_sends({0x85, 0x40, 0x86});
  read_pass();
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], (64.0f - 255.0f) * 1.0999999f / -255.0f - 0.05f, 1e-5f);
  EXPECT_FLOAT_EQ(flt[0].l_brake_add, 0.3f) << "the toe brake waits for its value";
  console_sends({90, 0x40, 0x85, 0x20});
  read_pass();
  EXPECT_FLOAT_EQ(flt[0].l_brake_add, 0.5f) << "the held command with this pass's first byte";
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], (32.0f - 255.0f) * 1.0999999f / -255.0f - 0.05f, 1e-5f)
      << "a value byte 0x85 is lever 1 with the byte after it";
}

TEST_F(ConsoleLink, AFullPassIsProcessedAndAFloodWaitsWithOneLine) {
  mnw.eq_console_pedals = 1;
  open_with(&mnw.eq_console_pedals);
  bytes b;
  // 99 pairs and the one after them make exactly 200 bytes, the most a pass takes, with the pair
  // that matters at the very end.
  for (int i = 0; i < 99; i++) b.insert(b.end(), {0x86, 110});
  b.insert(b.end(), {0x8A, 70});
  console_sends(b);
  read_pass();
  EXPECT_FLOAT_EQ(flt[0].r_brake_add, 1.0f) << "the 200th byte processed";
  EXPECT_EQ(log_text(), "");

  // The first pass takes 200 of the 300 bytes; the right brake's pair, at 298 and 299, is among
  // the 100 left for the second.
  bytes flood(300, 0x40);
  flood[298] = 0x8A, flood[299] = 110;
  console_sends(flood);
  read_pass();
  EXPECT_FLOAT_EQ(flt[0].r_brake_add, 1.0f) << "the tail waits";
  read_pass();
  EXPECT_FLOAT_EQ(flt[0].r_brake_add, 0.0f) << "and comes in the next pass";
  EXPECT_EQ(count(log_text(), "more than 200 bytes"), 1);
  EXPECT_EQ(console_link_open(), 1);
}

TEST_F(ConsoleLink, OnlyChangedRecordsGoOutLessTheirAbsentBytes) {
  open_with(&mnw.eq_console_centre);
  // A record has four places and 255 marks an absent byte. n carries the write position from one
  // build to the next, and a record is compared with the one in the same place last pass, so the
  // order must stay the same.
  auto pass = [](unsigned char data, unsigned char lamp) {
    int n = 0;
    UTIL_console_build(&n, 0xC1, 0x11, data, 0x04);
    UTIL_console_build(&n, lamp, 255, 255, 255);
    UTIL_console_build(&n, 0xA9, 0x25, 255, 255);
    UTIL_console_send(n);
  };
  pass(0x03, 0xA0);
  EXPECT_EQ(console_receives(9), (bytes{0xC1, 0x11, 0x03, 0x04, 0xA0, 0xA9, 0x25}));
  pass(0x03, 0xA0);
  EXPECT_EQ(console_receives(), bytes{}) << "nothing changed";
  // One changed byte sends its whole record again, but not its neighbours.
  pass(0x13, 0xA0);
  EXPECT_EQ(console_receives(4), (bytes{0xC1, 0x11, 0x13, 0x04}));
  pass(0x13, 0xB6);
  EXPECT_EQ(console_receives(1), (bytes{0xB6}));
}

TEST_F(ConsoleLink, TheTwentyFifthRecordOfAPassIsAnOverflow) {
  int n = 0;
  // 24 records of 4 bytes fill the 96; the next one raises the alert and leaves n where it was.
  for (int r = 0; r < 24; r++) UTIL_console_build(&n, 0xA0, 255, 255, 255);
  EXPECT_TRUE(console_test::alerts().empty());
  UTIL_console_build(&n, 0xA0, 255, 255, 255);
  ASSERT_EQ(console_test::alerts().size(), 1u);
  EXPECT_EQ(console_test::alerts()[0], "UTIL_console_build overflow!");
  EXPECT_EQ(n, 96);
}

TEST_F(ConsoleLink, APulledCableClosesTheLinkWithOneLineAndTheTabOpensItAgain) {
  mnw.eq_console_switches = 1;
  open_with(&mnw.eq_console_centre);
  update_hardware_out();
  EXPECT_EQ(console_receives(10).size(), 10u) << "the start-up records";
  update_hardware_out();
  EXPECT_EQ(console_receives(12).size(), 12u) << "the regular records";

  OS_serial_close(master_);  // the adapter pulled out
  master_ = -1;
  // Several passes, because a link that stayed open would log the loss on each of them.
  for (int p = 0; p < 3; p++) update_hardware_out();
  EXPECT_EQ(console_link_open(), 0);
  EXPECT_EQ(count(log_text(), "Serial console on " + slave_), 1) << log_text();
  EXPECT_TRUE(console_test::alerts().empty());
  init_hardware_out();  // the tab's once-a-second reopen, the port still gone
  EXPECT_EQ(count(log_text(), "Serial console on"), 1) << "once until the link works again";

  master_ = OS_serial_test_pair(&slave_);
  ASSERT_GE(master_, 0);
  // The new pair may get another name, so the override has to follow it.
  setenv("AVIORA_CONSOLE_PORT", slave_.c_str(), 1);
  init_hardware_out();
  ASSERT_EQ(console_link_open(), 1);
  update_hardware_out();
  const bytes startup = console_receives(10);
  ASSERT_EQ(startup.size(), 10u);
  EXPECT_EQ(startup[0], 0x78);
  EXPECT_EQ(startup[9], 0xB7);
  update_hardware_out();
  EXPECT_EQ(console_receives(12).size(), 12u) << "every record again";

  // After a lost cable everything was sent again, as the console may have lost its state; here the
  // last records are still remembered, so an unchanged pass sends nothing.
  close_hardware_out(0);  // a plain close and reopen keeps what was sent
  init_hardware_out();
  update_hardware_out();
  EXPECT_EQ(console_receives(), bytes{});
}

}  // namespace
