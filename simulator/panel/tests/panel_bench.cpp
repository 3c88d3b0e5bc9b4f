// What the panel costs: a walk over 300 slots whose drawers draw overlay
// frames beside a walk over an empty panel, and the load of the calibration
// files beside a plain read of the same files, each pair in the same run.
#include <chrono>
#include <fstream>
#include <sstream>

#include "simulator/panel/tests/panel_bench_support.h"

namespace {
int binds = 0;
}

extern "C" void __real_glBindTexture(GLenum target, GLuint tex);
extern "C" void __wrap_glBindTexture(GLenum target, GLuint tex) {
  binds++;
  __real_glBindTexture(target, tex);
}

// A needle gauge as a drawer draws it: its card, two needles turned on the
// same layer, and a glare frame.
void update_HSI() {
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1);
  plot_ins_overlay(0, 0, 37, 0, 2, 1, 1, 2);
  plot_ins_overlay(0, 0, 122, 1, 2, 1, 1, 2);
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

namespace {

using namespace panel_bench;

void fill_panel(int type) {
  for (int n = 0; n < 300; n++) {
    place(n, type, 20, 0.0f, 50.0f, 0.0f, 50.0f, 0.5f);
    for (int layer = 1; layer <= 3; layer++) book_layer(n, layer, 100, 100, 128, 128);
  }
}

void BM_PanelPassBesideEmptyPass(benchmark::State& state) {
  if (!open_window(state)) return;
  veh[0].old_cus_layers = 0;
  double full = 0.0, empty = 0.0;
  int full_binds = 0;
  for (auto _ : state) {
    fill_panel(-1);
    empty += panel_pass_seconds();
    fill_panel(110);
    binds = 0;
    full += panel_pass_seconds();
    glFinish();
    full_binds += binds;
  }
  report_beside(state, "panel_pass_ms", full, "empty_pass_ms", empty);
  // Three textures a slot: the needles' layer is bound once for both.
  state.counters["binds_per_slot"] = full_binds / (double)state.iterations() / 300.0;
}
BENCHMARK(BM_PanelPassBesideEmptyPass)->Unit(benchmark::kMillisecond);

void BM_CalibrationLoadBesidePlainRead(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  app_path = std::filesystem::current_path().string() + "/";
  std::strncpy(veh[0].path, (app_path + "Aircraft:none:plane.acf").c_str(), sizeof veh[0].path - 1);
  std::vector<std::string> files;
  auto add = [&](const char* rel) {
    std::string p = "Resources/bitmaps/" + std::string(rel);
    for (char& c : p)
      if (c == ':') c = '/';
    files.push_back(p);
  };
  for (const tape_file& f : TAPE_FILES) add(f.file);
  for (const counter_file& f : COUNTER_FILES) add(f.file);
  for (const cus_file& f : CUS_FILES) add(f.file);
  double load = 0.0, plain = 0.0;
  size_t bytes = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& p : files) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream all;
      all << in.rdbuf();
      bytes += all.str().size();
    }
    plain += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    t0 = std::chrono::steady_clock::now();
    init_tapes_specs();
    load += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  benchmark::DoNotOptimize(bytes);
  report_beside(state, "load_ms", load, "plain_read_ms", plain);
}
BENCHMARK(BM_CalibrationLoadBesidePlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
