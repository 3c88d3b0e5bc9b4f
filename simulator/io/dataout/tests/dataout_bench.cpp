// One data pass with every output busy (112 channels to the file, 77 to the
// network, 5 to the graph) beside formatting the same 896 numbers with
// "%13.5f" alone: the pass should cost at most about 1.5 times the
// formatting. And the graph's worst case, 72,000 segments (5 channels of 8
// values over its 1,800 samples, all on screen), drawn under the display's
// OpenGL beside the same window frame without a graphed channel: at most
// about 4 ms more.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <GL/gl.h>

#include "frame/hl_init.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/io/dataout/dataout.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

namespace {

void BM_DataPassEveryOutput(benchmark::State& state) {
  MACIBM_init_tables();
  veh[0].num_engines = 8;
  veh[0].num_thrustpoints = 8;
  for (int p = 8; p < 73; p++) veh[0].part_eq[p] = 1;
  setenv("AVIORA_NET_PORT", "0", 1);
  NET_re_init();
  const int receiver = OS_udp_open(0);
  net.use_ip[20] = 1;
  std::snprintf(net.their_ip_str[20], 16, "127.0.0.1");
  std::snprintf(net.their_port_str[20], 6, "%d", OS_udp_port(receiver));
  update_ip_with_str(20);
  std::memset(mnw.Binet, 0, sizeof mnw.Binet);
  for (int c = 0; c < DATA_CHANNELS; c++) {
    mnw.Bdisk[c] = 1;
    mnw.Binet[c] = c < 77;
    mnw.Bgraf[c] = c < 5;
  }
  dat = std::fopen("/dev/null", "w");
  mnw.puff10 = mnw.puff20 = 1;
  mnw.paused = mnw.replay_mode = 0;
  mnw.top_win = 0;
  unsigned char drain[4096];
  unsigned addr;
  int port;
  for (auto _ : state) {
    DATA_pass(true);
    state.PauseTiming();
    while (OS_udp_receive(receiver, drain, sizeof drain, &addr, &port) >= 0) {
    }
    state.ResumeTiming();
  }
  std::fclose(dat);
  dat = nullptr;
  OS_udp_close(receiver);
  NET_close();
}
BENCHMARK(BM_DataPassEveryOutput);

void BM_SnprintfTheSameNumbers(benchmark::State& state) {
  char cell[32];
  float v = 1.25f;
  for (auto _ : state) {
    for (int k = 0; k < 896; k++) {
      std::snprintf(cell, sizeof cell, "%13.5f", (double)(v + (float)k));
      benchmark::DoNotOptimize(cell);
    }
  }
}
BENCHMARK(BM_SnprintfTheSameNumbers);

// The data window's graph tab, every sample within its five seconds, or
// with no channel graphed.
void graph_frame(benchmark::State& state, bool traces) {
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no display");
    return;
  }
  std::memset(mnw.Bgraf, 0, sizeof mnw.Bgraf);
  for (int c = 0; c < 5 && traces; c++) mnw.Bgraf[c] = 1;
  for (int k = 0; k < DATA_GRAPH_SAMPLES; k++) {
    grf.time[k] = 5.0f * (float)k / (float)DATA_GRAPH_SAMPLES;
    for (int s = 0; s < DATA_GRAPH_SLOTS; s++)
      for (int v = 0; v < 8; v++)
        grf.value[s][v][k] = traces ? std::sin(0.01f * (float)(k + 37 * v + 101 * s)) : DATA_NO_VALUE;
  }
  mnw.win_dx = 1024.0f;
  mnw.win_dy = 768.0f;
  mnw.mx = mnw.my = 0.0f;
  set.datW_tab = 1;
  // The window's first frame loads its fonts and images: not part of a frame
  // like the others, nor of the graph's cost.
  manage_dat();
  glFinish();
  for (auto _ : state) {
    manage_dat();
    glFinish();
  }
}
void BM_GraphWorstCase(benchmark::State& state) { graph_frame(state, true); }
void BM_GraphTabWithoutTraces(benchmark::State& state) { graph_frame(state, false); }
BENCHMARK(BM_GraphWorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphTabWithoutTraces)->Unit(benchmark::kMillisecond);

}  // namespace
