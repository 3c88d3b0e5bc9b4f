// The peer socket, the receive ring, the slot table and sending.
#include "simulator/io/net/network.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/io/net/net_internal.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/test_mode.h"
#include "simulator/ui/set_struct.h"

net_state g_net;

namespace {

unsigned char data_send[NET_DGRAM_MAX];
int g_NET_inited_once = 0;  // the network objects are emptied at the first set-up only

int wanted_port() {
  const char* env = std::getenv("AVIORA_NET_PORT");
  if (env && *env) {
    char* end = nullptr;
    const long v = std::strtol(env, &end, 10);
    if (end && *end == 0 && v >= 0 && v <= 65535) return (int)v;
  }
  return NET_PORT;
}

// The datagram's label up to four characters, for the log.
std::string label_text(const char* label) { return std::string(label, strnlen(label, 4)); }

}  // namespace

void net_log(const char* label, const char* reason) {
  if (!xer) return;
  std::string text;
  for (int k = 0; k < 4 && label[k]; k++) text += (label[k] >= 32 && label[k] < 127) ? label[k] : '?';
  int held = 0;
  if (!LOG_once_a_second("net " + text + " " + reason, mnw.real_time, &held)) return;
  if (held > 0)
    std::fprintf(xer, "Network message %s dropped: %s (%d more like it since)\n", text.c_str(),
                 reason, held);
  else
    std::fprintf(xer, "Network message %s dropped: %s\n", text.c_str(), reason);
  std::fflush(xer);
}


namespace {
// The count of aircraft peers have asked for, and how many designs may
// still be loaded in this pass: each design read holds the pass, so a
// message that raises the count to ten brings one aircraft into use a pass.
int g_asked_count = 0;
int g_loads_left = 1;
// Aircraft waiting to come into use whose design a peer has named.
bool g_named[10] = {};
}  // namespace

void NET_reset_for_tests() {
  for (auto& slot : g_net.data_read) slot[0] = 0;
  g_net.buffer_filled = 0;
  g_asked_count = 0;
  g_loads_left = 1;
  for (bool& named : g_named) named = false;
  for (int p = 0; p < 10; p++) flt[p].ip_from_int = 0;
}

int NET_slot_is_sender(int s) {
  if (s < 0 || s >= 40 || !net.use_ip[s] || !net.got_ip[s]) return 0;
  const int b = g_net.applying_slot;
  if (b < 0 || b >= NET_RING) return 0;
  return g_net.their_address[s] == g_net.data_ip[b] && g_net.their_port[s] == g_net.data_port[b];
}

int NET_bound_port() { return g_net.sock >= 0 ? OS_udp_port(g_net.sock) : 0; }

void net_interrupt(long event) {
  if (event != 1 || g_net.sock < 0) return;
  const int b = (g_net.buffer_filled + 1) % NET_RING;
  unsigned addr = 0;
  int port = 0;
  unsigned char* slot = g_net.data_read[b];
  const int n = OS_udp_take(g_net.sock, slot, NET_DGRAM_MAX, &addr, &port);
  if (n == -2) return;  // nothing waited: the ring does not move
  g_net.buffer_filled = b;
  g_net.data_size[b] = n;
  g_net.data_ip[b] = addr;
  g_net.data_port[b] = port;
  if (n < 0 || n >= NET_DGRAM_MAX) {
    slot[0] = 0;
    return;
  }
  // A datagram shorter than its frame must not show an older one's bytes.
  for (int k = n; k < 5; k++) slot[k] = 0;
}

int NET_waiting() { return g_net.sock >= 0 ? OS_udp_waiting(g_net.sock) : 0; }

void NET_close() {
  OS_udp_close(g_net.sock);
  g_net.sock = -1;
  g_NET_inited = 0;
}

int NET_is_open() { return g_net.sock >= 0; }

void NET_re_init() {
  if (g_net.sock < 0 && !g_net.port_refused) {
    std::memset(&net_iset, 0, sizeof net_iset);
    if (!g_NET_inited_once) {
      g_NET_inited_once = 1;
      for (obj7_struct& o : arr_obj7) o = obj7_struct{};
    }
    unsigned host = 0;
    if (!OS_host_address(&host)) {
      OS_ip_aton("127.0.0.1", &host);
      if (xer) {
        std::fprintf(xer, "This machine's address is unknown; 127.0.0.1 stands for it.\n");
        std::fflush(xer);
      }
    }
    net.our_ip_int = (int)host;
    const int port = wanted_port();
    const int s = OS_udp_bind(port, NET_SOCK_BUFFER);
    if (s >= 0) {
      g_net.sock = s;
      g_NET_inited = 1;
    } else if (!g_net.port_notice_given) {
      g_net.port_notice_given = 1;
      // The port stays refused for the run only when another program holds it.
      g_net.port_refused = s == -2;
      if (xer) {
        std::fprintf(xer,
                     "The network stays off: UDP port %d could not be opened%s.\n", port,
                     s == -2 ? " (another program holds it)" : "");
        std::fflush(xer);
      }
    }
  }
  for (int i = 0; i < 40; i++)
    if (net.use_ip[i]) update_ip_with_str(i);
}

void ip_str_to_int(int* i, const char* str) {
  unsigned addr = 0xffffffffu;
  if (!str || !OS_ip_aton(str, &addr)) addr = 0xffffffffu;
  *i = (int)addr;
}

void ip_int_to_str(int i, char* str) {
  const std::string t = OS_ip_text((unsigned)i);
  std::snprintf(str, 16, "%s", t.c_str());
}

void update_ip_with_str(int i) {
  if (i < 0 || i >= 40) return;
  net.their_ip_str[i][sizeof net.their_ip_str[i] - 1] = 0;
  net.their_port_str[i][sizeof net.their_port_str[i] - 1] = 0;
  int addr = -1;
  ip_str_to_int(&addr, net.their_ip_str[i]);
  // A port outside 1 to 65535 leaves the slot unresolved rather than sending
  // to some other port.
  char* end = nullptr;
  const long port = std::strtol(net.their_port_str[i], &end, 10);
  const bool port_ok = end != net.their_port_str[i] && *end == 0 && port >= 1 && port <= 65535;
  net.got_ip[i] = (net.their_ip_str[i][0] && addr != -1 && port_ok) ? 1 : 0;
  g_net.their_address[i] = net.got_ip[i] ? (unsigned)addr : 0xffffffffu;
  g_net.their_port[i] = net.got_ip[i] ? (int)port : 0;
  if (net.got_ip[i] && mnw.top_win == 0) ip_int_to_str(addr, net.their_ip_str[i]);
}

void NET_send(const char* label, const char* data, int data_len, int ip_index_to) {
  if (ip_index_to < 0 || ip_index_to >= 40) {
    APP_alert("Trying to send on too high an IP index!", label_text(label), "", "", ALERT_FATAL);
    return;
  }
  if (mnw.track_net && xer) {
    std::fprintf(xer,
                 "SEND: time=%g, wanting to send label %s to IP %s. The length is %d and "
                 "net.use_ip=%d, net.got_ip=%d.\n",
                 (double)mnw.totl_time, label_text(label).c_str(), net.their_ip_str[ip_index_to],
                 data_len, net.use_ip[ip_index_to], net.got_ip[ip_index_to]);
  }
  if (!net.use_ip[ip_index_to] || !net.got_ip[ip_index_to]) return;
  if (data_len < 0 || data_len + 5 >= NET_DGRAM_MAX) {
    APP_alert("Trying to send too LARGE a buffer!", label_text(label), "", "", ALERT_FATAL);
    return;
  }
  // Without a socket (the port was refused) nothing goes out.
  if (g_net.sock < 0) return;
  const unsigned to = g_net.their_address[ip_index_to];
  // The test mode never sends beyond this machine.
  if (SIM_test_mode() && !OS_ip_is_loopback(to)) {
    if (xer) {
      std::fprintf(xer, "Not sent outside the loopback network in the test mode (peer slot %d)\n",
                   ip_index_to);
      std::fflush(xer);
    }
    return;
  }
  std::memset(data_send, 0, 5);
  std::memcpy(data_send, label, strnlen(label, 4));
  data_send[4] = (unsigned char)ip_index_to;
  if (data_len > 0 && data) std::memcpy(data_send + 5, data, (size_t)data_len);
  mnw.bps_snd += data_len + 5;
  const bool ok = OS_udp_send(g_net.sock, to, g_net.their_port[ip_index_to], data_send, data_len + 5);
  if (mnw.track_net && xer) {
    std::fprintf(xer, "SEND %s: data_len=%d, send failed=%d (0=not failed, 1=failed).\n\n",
                 label_text(label).c_str(), data_len + 5, ok ? 0 : 1);
    std::fflush(xer);
  }
}

int p_them_to_p_us(int seltype_from, int ip_add_from_int, int p_them, int* waiting) {
  if (waiting) *waiting = -1;
  int p_us = -1;
  if (seltype_from >= 0 && seltype_from <= 8) {
    for (int p = 1; p <= 9 && p_us < 0; p++)
      if (flt[p].ip_from_int == ip_add_from_int && ip_add_from_int != 0) p_us = p;
    for (int p = 1; p <= 9 && p_us < 0; p++)
      if (flt[p].ip_from_int == 0) {
        flt[p].ip_from_int = ip_add_from_int;
        p_us = p;
      }
    if (p_us >= 0) flt[p_us].last_time_rcvd = mnw.real_time;
  } else {
    p_us = (p_them >= 0 && p_them <= 9) ? p_them : -1;
  }
  if (p_us < 0) return -1;
  net_raise_aircraft_count(p_us + 1);
  // An aircraft still waiting for its design takes no message yet.
  if (p_us >= set.numacf) {
    if (waiting) *waiting = p_us;
    return -1;
  }
  if (seltype_from <= 13 || seltype_from == 18)
    flt[p_us].update_type = 2;
  else if (seltype_from == 17)
    flt[p_us].update_type = p_us == 0 ? 0 : 1;
  return p_us;
}

void net_raise_aircraft_count(int count) {
  if (count > 10) count = 10;
  if (count > g_asked_count) g_asked_count = count;
  // Every aircraft newly in use flies as traffic until a peer takes it over:
  // only the user's aircraft may be flown by the full flight model.
  while (set.numacf < g_asked_count) {
    const int p = set.numacf;
    if (p < 1) {  // the user's own aircraft is always in use
      set.numacf = 1;
      continue;
    }
    if (veh[p].name[0] == 0 || g_named[p]) {
      if (g_loads_left <= 0) break;
      if (g_named[p])
        load_plane(p);
      else
        get_random_plane(p);
      g_named[p] = false;
      g_loads_left--;
    }
    set.numacf = p + 1;
    init_flt_p_other_ai(p);
  }
  if (set.numacf >= g_asked_count) g_asked_count = 0;
}

void net_design_named_for_waiting(int p) {
  if (p >= 1 && p < 10) g_named[p] = true;
}

void net_next_aircraft_pass() {
  g_loads_left = 1;
  net_raise_aircraft_count(0);
}

int has_multiplayer() {
  bool slot = false;
  for (int k = 0; k <= 8; k++) slot = slot || (net.use_ip[k] && net.got_ip[k]);
  if (!slot) return 0;
  for (int p = 1; p <= 9; p++)
    if (flt[p].ip_from_int != 0 && mnw.real_time - flt[p].last_time_rcvd <= 30.0f) return 1;
  return 0;
}

void NET_ring_put(const unsigned char* datagram, int len, unsigned addr, int port) {
  const int b = (g_net.buffer_filled + 1) % NET_RING;
  unsigned char* slot = g_net.data_read[b];
  g_net.buffer_filled = b;
  g_net.data_size[b] = len;
  g_net.data_ip[b] = addr;
  g_net.data_port[b] = port;
  if (len < 0 || len >= NET_DGRAM_MAX) {
    slot[0] = 0;
    return;
  }
  std::memcpy(slot, datagram, (size_t)len);
  for (int k = len; k < 5; k++) slot[k] = 0;
}
