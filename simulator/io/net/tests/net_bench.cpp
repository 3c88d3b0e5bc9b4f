// The cost of applying a full ring beside moving the ring's bytes once, and
// a flood of 330 datagrams a pass (20,000 a second) through the real socket:
// how many are applied a pass and the longest pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/io/net/network.h"

namespace {

// The dispatch has no handler for the label ZZZZ, so what is timed is the ring and the
// bookkeeping. 2799 bytes is the largest size the receive path accepts, and byte 4 is the slot,
// here 30.
std::vector<unsigned char> unknown_datagram() {
  std::vector<unsigned char> d(2799, 0x41);
  std::memcpy(d.data(), "ZZZZ", 4);
  d[4] = 30;
  return d;
}

void BM_ListenFullRing(benchmark::State& state) {
  const auto d = unknown_datagram();
  for (auto _ : state) {
    state.PauseTiming();
    // Filling stays outside the timing. NET_listen empties the ring, so it has to be filled again
    // before each timed call.
    for (int k = 0; k < NET_RING; k++) NET_ring_put(d.data(), (int)d.size(), 0x0100007fu);
    state.ResumeTiming();
    NET_listen();
  }
}
BENCHMARK(BM_ListenFullRing);

void BM_MemmoveRingBytes(benchmark::State& state) {
  std::vector<unsigned char> a(280000, 1), b(280000, 2);
  for (auto _ : state) {
    std::memmove(b.data(), a.data(), a.size());
    // Nothing reads b afterwards, so without these two calls the optimiser could drop the copy.
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemmoveRingBytes);

void BM_Flood330APass(benchmark::State& state) {
  // Port 0 lets the system choose a free port, which NET_bound_port then reports to the sending
  // loop.
  setenv("AVIORA_NET_PORT", "0", 1);
  NET_re_init();
  const int sender = OS_udp_open(0);
  unsigned to = 0;
  OS_ip_aton("127.0.0.1", &to);
  std::vector<unsigned char> d(200, 0x41);
  std::memcpy(d.data(), "ZZZZ", 4);
  double longest = 0.0, applied = 0.0;
  long passes = 0;
  for (auto _ : state) {
    for (int k = 0; k < 330; k++) OS_udp_send(sender, to, NET_bound_port(), d.data(), (int)d.size());
    // The clock starts after the sends, so longest_pass_ms covers the poll and the dispatch but
    // not the cost of sending.
    const auto t0 = std::chrono::steady_clock::now();
    for (int n = 0; n < 200 && NET_waiting(); n++) net_interrupt(1);
    NET_listen();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    longest = std::max(longest, ms);
    applied += NET_applied_last_pass();
    passes++;
  }
  state.counters["applied_a_pass"] = passes ? applied / (double)passes : 0.0;
  state.counters["longest_pass_ms"] = longest;
  OS_udp_close(sender);
  NET_close();
}
BENCHMARK(BM_Flood330APass)->Iterations(200);

}  // namespace
