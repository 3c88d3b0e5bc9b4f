// What the simulator's update adds to a pass of the frame: an idle pass with
// the flight view on top (the update runs, no aircraft is drawn) beside the
// same pass with the frame's alert window on top, in which the frame skips
// the program's update. No window, so neither draws nor swaps: the figure is
// the shell's own work beside the frame's own work. The program's folders
// are the build's data tree, as when Aviora starts there.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/shell/update.h"
#include "simulator/ui/set_struct.h"

namespace {

float g_now = 0.0f;
float bench_clock() { return g_now; }

void start(int top_win) {
  OS_events_start();
  MACIBM_init_paths(std::string(AVIORA_RUN_DIR) + "/Aviora");
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  MNW_reset_pass_state();
  SHELL_reset_update_state();
  MNW_set_clock(bench_clock);
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  MACIBM_virtual_screen(1);
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  set.numacf = 1;
  g_done = 0;
  g_now = 0.0f;
  mnw.top_win = -1;
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  mnw.top_win = top_win;
}

void run(benchmark::State& state, int top_win) {
  start(top_win);
  for (auto _ : state) {
    MACIBM_event_proc();
    g_now += 0.01f;
  }
}

void BM_FramePass(benchmark::State& state) { run(state, 996); }
void BM_SimulatorPass(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_FramePass);
BENCHMARK(BM_SimulatorPass);

}  // namespace
