// A frame of the panel editor with 300 instruments, one of them dragged with
// the guides on, its palette in a folder of 1,000 images, beside the same
// frame with no instruments in a folder of 10, run alternately in the
// editor's window: the times, their ratio x_full (aim: at most 3) and the
// share of the full frame the palette listing takes (aim: under 0.2).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"

namespace {

std::string g_big, g_small;

// A folder of n image files (their names are all a listing reads).
std::string image_folder(const std::string& name, int n) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (int i = 0; i < n; i++) {
    char file[32];
    std::snprintf(file, sizeof file, "gauge_%04d.png", i);
    std::ofstream(dir / file) << "";
  }
  return dir.string() + "/";
}

bool ready() {
  static const bool ok = [] {
    std::error_code ec;
    std::filesystem::current_path(AVIORA_RUN_DIR, ec);
    if (!EDITOR_test_window("Hullwright.txt")) {
      std::fprintf(stderr, "no window\n");
      return false;
    }
    g_big = image_folder("panel_editor_bench_1000", 1000);
    g_small = image_folder("panel_editor_bench_10", 10);
    // A user's palette folder has long been as it is: the system keeps the
    // listing of a folder only once it has settled for a few seconds.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    mnw.top_win = 602;
    mnw.menu_up = -1;
    set.show_editor = set.show_panel = 1;
    set.interface_x = 692;
    set.interface_y = 456;
    ren.tex_dy_vis[HW_PANEL_TEX] = ren.tex_dy_tot[HW_PANEL_TEX] = 768;
    for (int t = 0; t < INS_TYPES; t++) {
      ren.tex_dx_vis[HW_INS_TEX + t] = ren.tex_dx_tot[HW_INS_TEX + t] = 60;
      ren.tex_dy_vis[HW_INS_TEX + t] = ren.tex_dy_tot[HW_INS_TEX + t] = 60;
    }
    return true;
  }();
  return ok;
}

void full_panel() {
  for (int n = 0; n < 300; n++) {
    veh[0].ins_type[n] = n % 600;
    veh[0].ins_size[n] = 1;
    veh[0].ins_x[n] = 30.0f + 33.0f * (n % 30);
    veh[0].ins_y[n] = 30.0f + 45.0f * (n / 30);
  }
  glo_ins_sel = {150};
  sel_dragging = 1;
  mnw.now_dragging = 1;
  ins_ref_path = ins_wrk_path = g_big;
}

void empty_panel() {
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  glo_ins_sel.clear();
  sel_dragging = 0;
  mnw.now_dragging = 0;
  ins_ref_path = ins_wrk_path = g_small;
}

double frame_seconds(bool full, int i) {
  if (full) full_panel(); else empty_panel();
  mnw.mx = 300.0f + (float)(i % 50);
  mnw.my = 300.0f;
  mnw.mouse_clicked = mnw.mouse_lifted = 0;
  const auto t0 = std::chrono::steady_clock::now();
  PANEL_update();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double listing_seconds() {
  const auto t0 = std::chrono::steady_clock::now();
  wrk_path = g_big;
  opensave_getitems(19);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PanelEditorFrame(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no window");
    return;
  }
  double full = 0, empty = 0, listing = 0;
  int i = 0;
  for (auto _ : state) {
    full += frame_seconds(true, i);
    empty += frame_seconds(false, i);
    listing += listing_seconds();
    i++;
  }
  const double n = (double)state.iterations();
  state.counters["full_ms"] = 1e3 * full / n;
  state.counters["empty_ms"] = 1e3 * empty / n;
  state.counters["listing_ms"] = 1e3 * listing / n;
  state.counters["x_full"] = empty > 0 ? full / empty : 0;
  state.counters["listing_share"] = full > 0 ? listing / full : 0;
}
BENCHMARK(BM_PanelEditorFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

