// The serial console's link: opening and closing the port, reading the
// bytes that arrived and handing them on as command-value pairs, and writing
// the output records that changed.
//
// A console is a cable away from the simulator: a port that is missing,
// busy, refuses its settings or fails mid-flight (an adapter pulled out)
// closes the link with one line in the error log and the flight goes on;
// the equipment tab opens it again once a second.
#include "simulator/io/serial.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_types.h"
#include "platform/linux/os_serial.h"
#include "simulator/io/serial_internal.h"

namespace console {

int panel_inited = 0;
unsigned char ser_new[kOutputBytes], ser_old[kOutputBytes], ser_res[kOutputBytes];

bool any_part() {
  return mnw.eq_console_yoke || mnw.eq_console_pedals || mnw.eq_console_quadrant || mnw.eq_console_centre ||
         mnw.eq_console_switches;
}

}  // namespace console

namespace {

using namespace console;

int port_fd = -1;
// A failure was logged; cleared when the link works again. The first open
// after it sends every record again, since the console may have been off.
bool failed = false;
// A command that needs a value and came as the last byte of a pass: it
// waits for the next pass's first byte.
int held_command = -1;

void trace(const char* text) {
  if (mnw.track_net && xer) {
    std::fprintf(xer, "%s\n", text);
    std::fflush(xer);
  }
}

// The link's failure: one line until the link works again, the link closed.
void link_failed(const std::string& port, const std::string& why) {
  if (!failed && xer) {
    std::fprintf(xer, "Serial console on %s: %s; the link is closed until the port answers again.\n",
                 port.c_str(), why.c_str());
    std::fflush(xer);
  }
  failed = true;
  if (port_fd >= 0) OS_serial_close(port_fd);
  port_fd = -1;
  held_command = -1;
}

// The commands whose action reads the value byte.
bool takes_value(int c) {
  return (c >= 0x80 && c <= 0x8A) || (c >= 0x90 && c <= 0x94) || (c >= 0x96 && c <= 0x9C) ||
         (c >= 0xE0 && c <= 0xE9) || (c >= 0xF0 && c <= 0xF9);
}

}  // namespace

std::string console_port_name() {
  const char* over = std::getenv("AVIORA_CONSOLE_PORT");
  if (over && *over) return over;
  return net.ser_com == 0 ? "/dev/ttyS0" : "/dev/ttyS1";
}

int console_link_open() { return port_fd >= 0 ? 1 : 0; }

void init_hardware_out() {
  if (!any_part() || port_fd >= 0) return;
  trace("init_hardware_out!");
  const std::string port = console_port_name();
  std::string why;
  const int fd = OS_serial_open(port, &why);
  if (fd < 0) {
    link_failed(port, why);
    return;
  }
  port_fd = fd;
  held_command = -1;
  if (failed) {
    panel_inited = 0;
    std::memset(ser_old, 0, sizeof ser_old);
    failed = false;
  }
}

void close_hardware_out(int) {
  if (port_fd < 0) return;
  trace("close_hardware_out!");
  OS_serial_close(port_fd);
  port_fd = -1;
  held_command = -1;
}

void UTIL_console_read() {
  if (port_fd < 0) return;
  unsigned char in[kInputBytes];
  std::string why;
  const int n = OS_serial_read(port_fd, in, kInputBytes, &why);
  if (mnw.track_net && xer) {
    std::fprintf(xer, "UTIL_console_read: bytes_to_read=%d, bytes_we_read=%d\n", 1, n < 0 ? 0 : n);
    std::fflush(xer);
  }
  if (n < 0) {
    link_failed(console_port_name(), why);
    return;
  }
  if (n == kInputBytes && OS_serial_waiting(port_fd) > 0) {
    int held = 0;
    if (xer && LOG_once_a_second("console flood", mnw.real_time, &held)) {
      std::fprintf(xer, "Serial console: more than %d bytes in a pass; the rest waits for the next (%d held back)\n",
                   kInputBytes, held);
      std::fflush(xer);
    }
  }
  if (n == 0) return;
  if (held_command >= 0) {
    const int c = held_command;
    held_command = -1;
    UTIL_console_bytes(static_cast<unsigned char>(c), in[0]);
  }
  for (int j = 0; j < n; j++) {
    if (j + 1 < n)
      UTIL_console_bytes(in[j], in[j + 1]);
    else if (takes_value(in[j]))
      held_command = in[j];
    else
      UTIL_console_bytes(in[j], 0);
  }
}

void UTIL_console_build(int* num, unsigned char data1, unsigned char data2, unsigned char data3,
                        unsigned char data4) {
  if (*num >= kOutputBytes - 4) {
    APP_alert("UTIL_console_build overflow!", "", "", "", ALERT_FATAL);
    return;
  }
  ser_new[*num] = data1;
  ser_new[*num + 1] = data2;
  ser_new[*num + 2] = data3;
  ser_new[*num + 3] = data4;
  *num += 4;
}

void UTIL_console_send(int num) {
  if (port_fd < 0) return;
  if (num > kOutputBytes) num = kOutputBytes;
  int n = 0;
  for (int g = 0; g + 4 <= num; g += 4) {
    if (std::memcmp(ser_new + g, ser_old + g, 4) == 0) continue;
    for (int b = g; b < g + 4; b++)
      if (ser_new[b] != 255) ser_res[n++] = ser_new[b];
  }
  std::memcpy(ser_old, ser_new, static_cast<size_t>(num));
  if (n == 0) return;
  std::string why;
  const int sent = OS_serial_write(port_fd, ser_res, n, &why);
  if (mnw.track_net && xer) {
    std::fprintf(xer, "UTIL_console_send: bytes_to_send=%d, bytes_we_sent=%d\n", n, sent < 0 ? 0 : sent);
    std::fflush(xer);
  }
  if (sent != n) link_failed(console_port_name(), why);
}

int console::link_descriptor() { return port_fd; }

void console::reset_for_test() {
  close_hardware_out(0);
  failed = false;
  held_command = -1;
  panel_inited = 0;
  std::memset(ser_new, 0, sizeof ser_new);
  std::memset(ser_old, 0, sizeof ser_old);
  reset_panel_for_test();
  reset_input_for_test();
}
