// A fixture for the console tests: a pseudo-terminal pair whose slave the
// console opens (named by AVIORA_CONSOLE_PORT) and whose master the test
// writes the console's bytes to and reads the simulator's records from.
// Alerts and the error log are caught.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os_serial.h"
#include "simulator/io/serial.h"
#include "simulator/io/serial_internal.h"
#include "simulator/ui/set_struct.h"

namespace console_test {

using bytes = std::vector<unsigned char>;

inline std::vector<std::string>& alerts() {
  static std::vector<std::string> a;
  return a;
}
inline void catch_alert(const alert_record& r) { alerts().push_back(r.line[0]); }

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    console::reset_for_test();
    mnw.eq_console_yoke = mnw.eq_console_pedals = mnw.eq_console_quadrant = 0;
    mnw.eq_console_centre = mnw.eq_console_switches = mnw.eq_console_brake_toggle = 0;
    mnw.eq_ped_wibrk = mnw.track_net = mnw.top_win = 0;
    mnw.totl_time = mnw.real_time = 100.0f;
    mnw.puff20 = 1;
    mnw.prd_FM = 0.05f;
    nav = nav_struct{};
    console::reset_for_test();
    alerts().clear();
    ALERT_set_sink(catch_alert);
    log_ = std::tmpfile();
    saved_xer_ = xer;
    xer = log_;
    master_ = OS_serial_test_pair(&slave_);
    ASSERT_GE(master_, 0) << "a pseudo-terminal pair";
    setenv("AVIORA_CONSOLE_PORT", slave_.c_str(), 1);
  }
  void TearDown() override {
    console::reset_for_test();
    unsetenv("AVIORA_CONSOLE_PORT");
    if (master_ >= 0) OS_serial_close(master_);
    xer = saved_xer_;
    std::fclose(log_);
    mnw.eq_console_yoke = mnw.eq_console_pedals = mnw.eq_console_quadrant = 0;
    mnw.eq_console_centre = mnw.eq_console_switches = mnw.eq_console_brake_toggle = 0;
  }
  // Opens the link with these parts declared.
  void open_with(int* flag) {
    *flag = 1;
    init_hardware_out();
    ASSERT_EQ(console_link_open(), 1) << "the link opened";
  }
  // The console sends these bytes; they have arrived at the simulator's end
  // when this returns.
  void console_sends(const bytes& b) {
    ASSERT_EQ(OS_serial_write(master_, b.data(), static_cast<int>(b.size()), nullptr), static_cast<int>(b.size()));
    ASSERT_TRUE(OS_serial_wait_for(console::link_descriptor(), static_cast<int>(b.size()), 2000));
  }
  // The console's bytes read and interpreted.
  void read_pass() { UTIL_console_read(); }
  // What the simulator sent: at least `expect` bytes, waited for up to 2 s
  // (0: whatever arrives within a tenth of a second).
  bytes console_receives(int expect = 0) {
    OS_serial_wait_for(master_, expect > 0 ? expect : 1 << 20, expect > 0 ? 2000 : 100);
    bytes b(4096);
    const int n = OS_serial_read(master_, b.data(), static_cast<int>(b.size()), nullptr);
    b.resize(n > 0 ? n : 0);
    return b;
  }
  std::string log_text() {
    std::fflush(log_);
    std::rewind(log_);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, log_)) > 0) s.append(buf, n);
    return s;
  }

  int master_ = -1;
  std::string slave_;
  std::FILE* log_ = nullptr;
  std::FILE* saved_xer_ = nullptr;
};

}  // namespace console_test

namespace console_test {
// The calls the console made into the rest of the simulator, as (kind,
// first argument, second argument): 'k' key, 'm' menu, 'd' panel switch,
// 'f' flight start, 'w' window, 's' sound.
struct call {
  char kind;
  int a, b;
  bool operator==(const call& o) const { return kind == o.kind && a == o.a && b == o.b; }
};
std::vector<call>& calls();
}  // namespace console_test
