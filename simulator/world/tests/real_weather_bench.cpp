// The worst world-update pass while the report file downloads from a server
// that answers slowly (it holds the answer for seconds after the request),
// beside the worst pass with real weather off, both in this run. The
// download's line carries its worst pass in ms and the difference from the
// reference's ("extra_ms"; the aim is 2 ms or less), the pass that worst
// came from (0 the pass that started the transfer) and the difference for
// the polling passes after it alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/io/http/tests/test_servers.h"
#include "simulator/render/render_services.h"
#include "simulator/shell/world_pass.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/real_weather.h"

extern "C" void __wrap__Z17SOUND_play_bufferiff(int, float, float) {}

namespace {

double g_reference_worst_ms = 0;

void fresh() {
  real_weather_reset();
  flight_fresh();
  atm.lwf_check_minutes = 30.0f;
  atm.lwf_max_vis_nm = 15.0f;
  atm.vis_rep = 20000.0f;
  flt[0].dob_lat = 34.1;
  flt[0].dob_lon = -117.2;
  // the world's first passes set up what the later ones reuse
  for (int k = 0; k < 20; k++) WORLD_math_all_cases();
}

// One pass on the 20-a-second tick; its time in ms.
double timed_pass() {
  mnw.prd_FM = 0.05f;
  mnw.real_time += 0.05f;
  mnw.puff20 = 1;
  const auto t0 = std::chrono::steady_clock::now();
  WORLD_math_all_cases();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_WorldPassRealWeatherOff(benchmark::State& state) {
  fresh();
  double worst = 0;
  for (auto _ : state) {
    worst = std::max(worst, timed_pass());
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  g_reference_worst_ms = worst;
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_WorldPassRealWeatherOff)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_WorldPassDuringSlowDownload(benchmark::State& state) {
  fresh();
  const std::string dir = OS_make_temp_dir() + "/";
  app_path = dir;
  http_test::server srv;
  const std::string body(20000, 'x');
  if (!http_test::write_file(dir + "reply",
                             "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body) ||
      !srv.start({"--lifetime", "60", "reply", dir + "reply", "--wait", "30", "--then", "hold", "--hold", "5"})) {
    state.SkipWithError("no local server");
    return;
  }
  std::snprintf(set.lwf_server, sizeof set.lwf_server, "127.0.0.1:%d", srv.port());
  atm.use_lwf = atm.download_lwf = 1;
  double worst = 0, worst_polling = 0;
  int at = 0, n = 0;
  bool transferring = true;
  for (auto _ : state) {
    const double ms = timed_pass();
    if (ms > worst) worst = ms, at = n;
    if (n > 0) worst_polling = std::max(worst_polling, ms);
    n++;
    transferring = transferring && atm.lwf_download_object != nullptr;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (!transferring) state.SkipWithError("the transfer ended before the passes did");
  state.counters["worst_ms"] = worst;
  state.counters["extra_ms"] = worst - g_reference_worst_ms;
  state.counters["worst_at"] = at;  // 0: the pass that started the transfer
  state.counters["polling_extra_ms"] = worst_polling - g_reference_worst_ms;
  real_weather_reset();
  OS_remove_tree(dir);
}
BENCHMARK(BM_WorldPassDuringSlowDownload)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
