// The network as far as it is built: the socket, the peer addresses and
// sending. Receiving is still the least form: nothing waits, arrives or is
// applied. The data output has no graph or file columns yet: only its
// switches are taken in.
#include "simulator/io/network.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/shell/test_mode.h"

namespace {

int g_sock = -1;
unsigned g_addr[40];
int g_port[40];

void log_line(const char* what, int slot) {
  if (!xer) return;
  std::fprintf(xer, "%s (peer slot %d)\n", what, slot);
  std::fflush(xer);
}

}  // namespace

void net_interrupt(long) {}
int NET_waiting() { return 0; }
void NET_listen() {}

void NET_close() {
  OS_udp_close(g_sock);
  g_sock = -1;
}

int NET_is_open() { return g_sock >= 0; }

void NET_re_init() {
  NET_close();
  g_sock = OS_udp_open(0);
  if (g_sock < 0 && xer) {
    std::fprintf(xer, "The network socket could not be opened.\n");
    std::fflush(xer);
  }
  for (int i = 0; i < 40; i++)
    if (net.use_ip[i]) update_ip_with_str(i);
}

void update_ip_with_str(int i) {
  if (i < 0 || i >= 40) return;
  net.their_ip_str[i][sizeof net.their_ip_str[i] - 1] = 0;
  net.their_port_str[i][sizeof net.their_port_str[i] - 1] = 0;
  unsigned addr = 0;
  const int port = std::atoi(net.their_port_str[i]);
  net.got_ip[i] = (OS_ip_parse(net.their_ip_str[i], &addr) && port > 0 && port < 65536) ? 1 : 0;
  g_addr[i] = net.got_ip[i] ? addr : 0;
  g_port[i] = net.got_ip[i] ? port : 0;
  if (net.got_ip[i] && mnw.top_win == 0) {
    const std::string normal = OS_ip_text(addr);
    std::snprintf(net.their_ip_str[i], sizeof net.their_ip_str[i], "%s", normal.c_str());
  }
}

void ip_str_to_int(int* i, const char* str) {
  unsigned addr = 0;
  *i = OS_ip_parse(str, &addr) ? (int)addr : 0;
}

void NET_send(const char* label, const char* data, int data_len, int ip_index_to) {
  if (ip_index_to < 0 || ip_index_to >= 40 || data_len < 0 || data_len + 5 >= 2800) {
    APP_alert("A network message could not be sent:", label, "Its peer slot or length is wrong.",
              "", ALERT_FATAL);
    return;
  }
  if (!net.use_ip[ip_index_to] || !net.got_ip[ip_index_to] || g_sock < 0) return;
  // The test mode never sends beyond this machine.
  if (SIM_test_mode() && !OS_ip_is_loopback(g_addr[ip_index_to])) {
    log_line("Not sent outside the loopback network in the test mode", ip_index_to);
    return;
  }
  unsigned char out[2800];
  std::memcpy(out, label, 4);
  out[4] = (unsigned char)ip_index_to;
  if (data_len > 0) std::memcpy(out + 5, data, (size_t)data_len);
  OS_udp_send(g_sock, g_addr[ip_index_to], g_port[ip_index_to], out, data_len + 5);
}

int has_multiplayer() {
  for (int k = 0; k < 9; k++)
    if (net.use_ip[k] && flt[k].last_time_rcvd < 30.0f) return 1;
  return 0;
}

void set_dataoutput_params() {
  mnw.disk_out = 0;
  for (int channel : mnw.Bdisk)
    if (channel) mnw.disk_out = 1;
  mnw.dis_travelled = 0.0f;
}

// Until the data window is built, it shows its background only.
void manage_dat() {}
