// JOY_get with one software joystick (3 axes, a hat, 21 buttons) and all 96
// button slots assigned, beside reading the same device's values alone: the
// update and its 25 getters. Both alternate in one run, so the ratio holds
// whatever the machine is doing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/hl_types.h"
#include "platform/linux/os_joystick.h"
#include "simulator/io/joystick.h"
#include "simulator/io/tests/joystick_test_kit.h"

namespace {

volatile int g_sink = 0;

void BM_JoyGetBesideReadingTheDevice(benchmark::State& state) {
  joy_test::clear_records();
  if (!OS_joy_start()) {
    state.SkipWithError("no joystick subsystem");
    return;
  }
  const int v = OS_joy_attach_virtual(3, 21, 1);
  JOY_init();
  for (int b = 0; b < 96; b++) mnw.joy_BUTN_use[b] = 36;  // rudder centre: a cheap function on every slot
  for (int i = 0; i < 3; i++) mnw.joy_AXIS_use[i] = i + 1;
  mnw.has_joy = 1;
  const int h = 0;  // the first device JOY_init opened is the platform's first handle
  double joy = 0.0, plain = 0.0;
  int k = 0;
  for (auto _ : state) {
    OS_joy_set_virtual_axis(v, k % 3, (k * 977) % 65536 - 32768);
    OS_joy_set_virtual_button(v, k % 21, k & 1);
    k++;
    auto t0 = std::chrono::steady_clock::now();
    JOY_get();
    auto t1 = std::chrono::steady_clock::now();
    OS_joy_update();
    int sum = 0;
    for (int a = 0; a < 3; a++) sum += OS_joy_axis(h, a);
    sum += OS_joy_hat(h, 0);
    for (int b = 0; b < 21; b++) sum += OS_joy_button(h, b);
    g_sink = sum;
    auto t2 = std::chrono::steady_clock::now();
    const double j = std::chrono::duration<double>(t1 - t0).count();
    joy += j;
    plain += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(j);
  }
  const double n = (double)state.iterations();
  state.counters["joy_get_us"] = joy / n * 1e6;
  state.counters["device_read_us"] = plain / n * 1e6;
  state.counters["ratio"] = plain > 0.0 ? joy / plain : 0.0;
  JOY_close();
  OS_joy_stop();
}
BENCHMARK(BM_JoyGetBesideReadingTheDevice)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
