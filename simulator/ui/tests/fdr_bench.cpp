// Reading a recorder file of 12,000 samples beside scanning the same file's
// numbers with strtof; a pass of the recorder window with 32 record rows
// (33 restores, 2,976 numbers) beside drawing the same numbers alone. Each
// pair runs alternately in one process, so the ratio is the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "simulator/ui/fdr.h"
#include "simulator/ui/windows.h"

namespace ls = list_support;

// The aircraft load is left out of the reading's figure: it reads a design
// file, not the recorder file.
extern "C" void __wrap__Z19SIM_load_user_planev() {}
// So is the scenery region a restored record may ask for: the program loads
// it once when a replay crosses into another region.
extern "C" int __wrap__Z23check_for_shift_checkeddd(double, double) { return 0; }

namespace {

std::string folder() {
  static std::string f;
  if (f.empty()) {
    f = std::filesystem::temp_directory_path().string() + "/fdr_bench_" + std::to_string(::getpid()) + "/";
    const std::string cmd =
        std::string("PYTHONDONTWRITEBYTECODE=1 python3 '") + FDR_FILES_PY + "' '" + f + "' bench.FDR hundred.FDR";
    if (std::system(cmd.c_str()) != 0) f.clear();
  }
  return f;
}

template <class F>
double seconds(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The reference: every number of the file taken with strtof, separators
// skipped, from the file as read from disk.
float scan_with_strtof(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  float sum = 0.0f;
  const char* c = s.c_str();
  while (*c) {
    while (*c == ',' || *c == ' ' || *c == '\n' || *c == '\r' || *c == '\t') c++;
    if (!*c) break;
    char* end = nullptr;
    sum += std::strtof(c, &end);
    if (end == c)
      while (*c && *c != ',' && *c != ' ' && *c != '\n') c++;
    else
      c = end;
  }
  return sum;
}

void BM_FdrReadBesideStrtof(benchmark::State& state) {
  if (folder().empty()) {
    state.SkipWithError("the recorder files could not be written");
    return;
  }
  MACIBM_init_tables();
  fdr.fdr_path = folder() + "bench.FDR";
  double ours = 0.0, ref = 0.0;
  for (auto _ : state) {
    ref += seconds([] { benchmark::DoNotOptimize(scan_with_strtof(fdr.fdr_path)); });
    const double t = seconds([] { fdr_read(); });
    ours += t;
    state.SetIterationTime(t);
  }
  if (fdr.f_max != 11999) state.SkipWithError("the file did not read whole");
  state.counters["read_ms"] = ours / (double)state.iterations() * 1e3;
  state.counters["strtof_ms"] = ref / (double)state.iterations() * 1e3;
  state.counters["ratio"] = ref > 0.0 ? ours / ref : 0.0;
}
BENCHMARK(BM_FdrReadBesideStrtof)->UseManualTime()->Unit(benchmark::kMillisecond);

int g_page = 0;  // 0 the window, 1 the numbers alone, 2 the window's background and panels alone

void BM_FdrWindowBesideNumbers(benchmark::State& state) {
  if (folder().empty() || !ls::open()) {
    state.SkipWithError("no X display or no recorder file");
    return;
  }
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  MACIBM_init_tables();
  app_path = std::string(AVIORA_RUN_DIR) + "/";
  fdr.fdr_path = folder() + "hundred.FDR";
  fdr_read();
  ls::set_page([] {
    if (g_page == 0) {
      manage_fdr();
      return;
    }
    if (g_page == 2) {
      float x2 = 0.0f, y2 = 0.0f;
      BTN_fillwin(1, 19);
      BTN_subwin(0.0f, 15, -1.0f, -1.0f, 980.0f, 505.0f, "", &x2, &y2);
      BTN_subwin(0.0f, 13, -1.0f, y2 + 20.0f, 980.0f, -1.0f, "", &x2, &y2);
      return;
    }
    // The same 2,976 numbers at the same places, nothing else.
    float y = 402.0f;
    for (int r = 0; r < 32; r++) {
      y -= 12.0f;
      float x = 20.0f;
      for (int col = 0; col < FDR_COLUMNS; col++, x += 40.0f) OGL_number(42, x, y, fdr_column_value(col), 4, 1, 101);
    }
  });
  ls::pass();  // glyphs warm
  double ours = 0.0, ref = 0.0, frame = 0.0;
  for (auto _ : state) {
    g_page = 1;
    ref += seconds([] { ls::pass(); });
    g_page = 2;
    frame += seconds([] { ls::pass(); });
    g_page = 0;
    const double t = seconds([] { ls::pass(); });
    ours += t;
    state.SetIterationTime(t);
  }
  state.counters["window_pass_us"] = ours / (double)state.iterations() * 1e6;
  state.counters["background_pass_us"] = frame / (double)state.iterations() * 1e6;
  state.counters["numbers_pass_us"] = ref / (double)state.iterations() * 1e6;
  state.counters["ratio"] = ref > 0.0 ? ours / ref : 0.0;
  ls::set_page(nullptr);
}
BENCHMARK(BM_FdrWindowBesideNumbers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
