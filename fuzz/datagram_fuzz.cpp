// Bursts of peer datagrams through the receive ring and the dispatch. The
// input is a run of datagrams, each preceded by its length as two
// big-endian bytes; the ring is applied after every 100 of them, as a pass
// would. A fatal alert raised by the network itself, or by what a datagram
// reaches (the sounds it loads, the region it moves, the string checks),
// is a finding: a bad datagram is only ever dropped.
#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

namespace {

bool g_network_fatal = false;

void sink(const alert_record& a) {
  if (a.type == ALERT_FATAL) {
    for (const char* reached : {"io/net/", "io/sound", "io/dataout/", "INITNAV", "hl_string"})
      if (a.file.find(reached) != std::string::npos) g_network_fatal = true;
    throw XException();
  }
}

}  // namespace

// The shell's own messages (typed keys, menu commands, situations) are that
// reader's business; here they only have to arrive.
int SHELL_peer_message(const char*, const char*, int) { return 1; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ALERT_set_sink(sink);
  // The sounds folder as long as the program's usually is.
  static const bool ready = [] {
    app_path = fuzz::work_folder();
    wav_path = app_path + "Resources:sounds:";
    return true;
  }();
  (void)ready;
  NET_reset_for_tests();
  set.numacf = 1;
  net.auto_set_mp = 1;
  const unsigned from = 0x0100007fu;  // 127.0.0.1 in network order
  size_t at = 0;
  int in_ring = 0;
  while (at + 2 <= size) {
    const int len = data[at] << 8 | data[at + 1];
    at += 2;
    const int n = (int)std::min<size_t>((size_t)len, size - at);
    NET_ring_put(data + at, n, from);
    at += (size_t)n;
    if (++in_ring == NET_RING) {
      fuzz::guarded([] { NET_listen(); });
      in_ring = 0;
    }
  }
  fuzz::guarded([] { NET_listen(); });
  if (g_network_fatal) __builtin_trap();
  return 0;
}
