// What recording costs: a pass that adds a frame at 320 x 240 beside the
// conversion and JPEG encoding of the same picture alone, and a recording
// pass that adds no frame beside the same pass without a take. Each pair is
// measured alternately in the same run, so the ratio holds whatever the
// machine is doing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "frame/hl_movie.h"
#include "frame/tests/list_support.h"
#include "frame/tests/movie_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_movie.h"

namespace ls = list_support;

namespace {

using clock_type = std::chrono::steady_clock;
double since(clock_type::time_point t0) {
  return std::chrono::duration<double>(clock_type::now() - t0).count();
}

std::string g_dir;

bool start_take(float real_time) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!ls::open()) return false;
  if (g_dir.empty()) g_dir = OS_make_temp_dir();
  movie_support::first_start_settings(g_dir + "/");
  stl.movie_entered_path = "bench";
  MOV_init();
  if (!mnw.has_QT_movie) return false;
  mnw.real_time = real_time;
  MOV_toggle();
  return mnw.movie_in_prog == 1;
}

void BM_AddFrameBesideEncodingAlone(benchmark::State& state) {
  if (!start_take(0.0f)) {
    state.SkipWithError("no X display or no movie writer");
    return;
  }
  std::string err;
  os_movie* alone = OS_movie_open(g_dir + "/alone.mov", 320, 240, &err);
  double add = 0.0, encode = 0.0;
  for (auto _ : state) {
    mnw.real_time += 0.05f;
    auto t0 = clock_type::now();
    MOV_addframe();
    const double a = since(t0);
    add += a;
    t0 = clock_type::now();
    OS_movie_add(alone, scratch_array, 30, &err);
    encode += since(t0);
    state.SetIterationTime(a);
  }
  MOV_toggle();
  OS_movie_close(alone, &err);
  const double n = (double)state.iterations();
  state.counters["add_frame_us"] = add / n * 1e6;
  state.counters["encode_alone_us"] = encode / n * 1e6;
  state.counters["ratio"] = encode > 0.0 ? add / encode : 0.0;
}
BENCHMARK(BM_AddFrameBesideEncodingAlone)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RecordingPassWithoutFrameBesidePlainPass(benchmark::State& state) {
  // The take's first frame lies in the future of the passes' clock: no pass
  // adds another.
  if (!start_take(1e6f)) {
    state.SkipWithError("no X display or no movie writer");
    return;
  }
  MOV_addframe();
  double recording = 0.0, plain = 0.0;
  for (auto _ : state) {
    mnw.movie_in_prog = 0;
    auto t0 = clock_type::now();
    ls::pass();
    plain += since(t0);
    mnw.movie_in_prog = 1;
    t0 = clock_type::now();
    ls::pass();
    const double r = since(t0);
    recording += r;
    state.SetIterationTime(r);
  }
  MOV_toggle();
  const double n = (double)state.iterations();
  state.counters["recording_pass_us"] = recording / n * 1e6;
  state.counters["plain_pass_us"] = plain / n * 1e6;
  state.counters["ratio"] = plain > 0.0 ? recording / plain : 0.0;
}
BENCHMARK(BM_RecordingPassWithoutFrameBesidePlainPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
