// A pass of the serial console beside one sub-step of the trainer's flight
// model (aim: within 0.05 times): 48 bytes read from the port and
// interpreted (24 lever, yoke and pedal commands with their values), and the
// 16 records of the displays and lamps built and compared with the last
// pass's, none changed, so nothing is written. The pass's one
// non-blocking read from the port is a system call; BM_ConsoleInterpret
// shows the same bytes interpreted without it. The time of the bytes'
// writing into the port between passes is left out of the pass (Google
// Benchmark's pause adds its own fixed cost, some microseconds in a virtual
// machine, to each timed pass).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os_serial.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/io/serial.h"
#include "simulator/io/serial_internal.h"
#include "simulator/ui/set_struct.h"

namespace {

void BM_ConsolePass(benchmark::State& state) {
  ALERT_set_sink(climb_bench::ignore_alert);
  std::string slave;
  const int master = OS_serial_test_pair(&slave);
  if (master < 0) return state.SkipWithError("no pseudo-terminal pair");
  setenv("AVIORA_CONSOLE_PORT", slave.c_str(), 1);
  console::reset_for_test();
  nav = nav_struct{};
  nav.power[0] = nav.power[1] = nav.power[2] = nav.power[5] = 1;
  nav.Nfreq[0] = 11170, nav.Cfreq[0] = 12150, nav.transponder = 1200;
  mnw.eq_console_yoke = mnw.eq_console_pedals = mnw.eq_console_quadrant = 1;
  mnw.eq_console_centre = mnw.eq_console_switches = 1;
  mnw.eq_ped_wibrk = 1;
  mnw.puff20 = 1;
  mnw.prd_FM = 0.05f;
  mnw.totl_time = mnw.real_time = 100.0f;
  init_hardware_out();
  if (!console_link_open()) return state.SkipWithError("the link did not open");
  // The start-up records, then every record once: from here on none changes.
  update_hardware_out();
  update_hardware_out();
  std::vector<unsigned char> sink(4096);
  OS_serial_wait_for(master, 1 << 20, 100);
  while (OS_serial_read(master, sink.data(), (int)sink.size(), nullptr) > 0) {
  }
  static const unsigned char kCommands[] = {0x80, 0x81, 0x82, 0x85, 0x89, 0x84, 0x88, 0x83, 0x87, 0x86, 0x8A, 0x80};
  std::vector<unsigned char> input;
  for (int k = 0; k < 24; k++) {
    input.push_back(kCommands[k % 12]);
    input.push_back((unsigned char)(0x20 + 3 * k));
  }
  const int fd = console::link_descriptor();
  for (auto _ : state) {
    state.PauseTiming();
    OS_serial_write(master, input.data(), (int)input.size(), nullptr);
    OS_serial_wait_for(fd, (int)input.size(), 2000);
    state.ResumeTiming();
    update_hardware_out();
  }
  state.counters["bytes_out"] = (double)OS_serial_read(master, sink.data(), (int)sink.size(), nullptr);
  console::reset_for_test();
  OS_serial_close(master);
  unsetenv("AVIORA_CONSOLE_PORT");
}
BENCHMARK(BM_ConsolePass);

// The same 48 bytes interpreted without the port: what the pass costs
// beside its one read from the port.
void BM_ConsoleInterpret(benchmark::State& state) {
  ALERT_set_sink(climb_bench::ignore_alert);
  console::reset_for_test();
  mnw.eq_console_yoke = mnw.eq_console_pedals = mnw.eq_console_quadrant = 1;
  mnw.eq_console_centre = mnw.eq_console_switches = 1;
  mnw.eq_ped_wibrk = 1;
  mnw.totl_time = mnw.real_time = 100.0f;
  static const unsigned char kCommands[] = {0x80, 0x81, 0x82, 0x85, 0x89, 0x84, 0x88, 0x83, 0x87, 0x86, 0x8A, 0x80};
  std::vector<unsigned char> input;
  for (int k = 0; k < 24; k++) {
    input.push_back(kCommands[k % 12]);
    input.push_back((unsigned char)(0x20 + 3 * k));
  }
  for (auto _ : state)
    for (size_t j = 0; j + 1 < input.size(); j++) UTIL_console_bytes(input[j], input[j + 1]);
  console::reset_for_test();
}
BENCHMARK(BM_ConsoleInterpret);

void BM_FlightModelSubStep(benchmark::State& state) { climb_bench::trainer_sub_steps(state); }
BENCHMARK(BM_FlightModelSubStep);

}  // namespace
