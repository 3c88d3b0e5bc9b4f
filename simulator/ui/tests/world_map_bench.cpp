// A pass of the world map with all 12,000 snapshots of the flight recorder
// filled and a world's worth of airports, beside the same pass with the
// recorder empty, both through the event procedure in the same window,
// alternately.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/records/snap.h"
#include "simulator/ui/windows.h"

namespace ls = list_support;

namespace {

// Enough airports for their drawing to weigh on the full and the empty pass alike.
constexpr int kAirports = 20000;

double seconds_of_pass() {
  const auto t0 = std::chrono::steady_clock::now();
  ls::pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Only chr_dat[0] tells a full slot from an empty one here; the positions are written either way,
// so the two passes differ in that mark alone.
void fill_recorder(bool full) {
  for (int i = 0; i < PATH_SNAPS; i++) {
    snap_struct& s = pat.snap[i];
    s.chr_dat[0] = full ? 1 : 0;
    s.lat_lon_ele[0] = 34.0 + 0.001 * i;
    s.lat_lon_ele[1] = -117.0 + 0.001 * i;
    s.lat_lon_ele[2] = 1000.0;
  }
}

void BM_WorldMapFullRecorderBesideEmpty(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!ls::open()) {
    state.SkipWithError("no X display");
    return;
  }
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  con.planet_rad = 6378145.0f;
  con.radtodeg = 57.29578f;
  ren.plan_zoom = 7.0f;
  vec_apt.assign(kAirports, vec_apt_struct{});
  for (int i = 0; i < kAirports; i++) {
    vec_apt[(size_t)i].rwy.resize(1);
    // The fractional parts of i * 0.618 and i * 0.414 scatter the airports without a random
    // source, so each run draws the same world: airport 1 lies at latitude 0.618 * 160 - 80 =
    // 18.88, longitude 0.414 * 360 - 180 = -30.96.
    vec_apt[(size_t)i].rwy[0].lat = (float)std::fmod(i * 0.618, 1.0) * 160.0f - 80.0f;
    vec_apt[(size_t)i].rwy[0].lon = (float)std::fmod(i * 0.414, 1.0) * 360.0f - 180.0f;
  }
  ls::set_page([] {
    if (mnw.top_win == ls::kWindow) manage_wrl();
  });
  fill_recorder(true);
  seconds_of_pass();  // glyphs and textures warm
  double full = 0.0, empty = 0.0;
  for (auto _ : state) {
    // Refilling 12,000 slots happens outside seconds_of_pass, so its cost enters neither sum.
    fill_recorder(false);
    empty += seconds_of_pass();
    fill_recorder(true);
    const double t = seconds_of_pass();
    full += t;
    // The benchmark's own time is the full pass alone; the empty one shows up only in the
    // counters, which are means over the iterations.
    state.SetIterationTime(t);
  }
  const double n = (double)state.iterations();
  state.counters["full_pass_us"] = full / n * 1e6;
  state.counters["empty_pass_us"] = empty / n * 1e6;
  state.counters["ratio"] = empty > 0.0 ? full / empty : 0.0;
  ls::set_page(nullptr);
}
BENCHMARK(BM_WorldMapFullRecorderBesideEmpty)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
