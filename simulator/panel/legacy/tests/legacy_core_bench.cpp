// What the legacy panel core costs: a pass of the slot loop over 200 slots
// of the loop's own instruments, text and numbers beside the same pass with
// every slot empty, with the allocations of the pass counted; and a string
// of 40 characters through the legacy text beside the frame's own text.
#include <atomic>
#include <cstdlib>
#include <new>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"

// Every allocation through operator new, which takes its memory from malloc
// (so the matching deletes free it).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
  g_allocations++;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations++;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace panel_bench;

constexpr int SLOTS = 200;

// Twenty rows of ten: the tail number, needles, the ball, the compass
// window, lamps, clocks, the hold-to-start and mute buttons and the speed
// trend.
void legacy_panel(bool empty) {
  static const int types[16] = {0, 101, 102, 103, 106, 213, 329, 338, 339, 340, 342, 36, 377, 379, 445, 105};
  clear_slots();
  if (empty) return;
  for (int n = 0; n < SLOTS; n++) place(n, types[n % 16], 20, 30.0f, 50.0f, 40.0f, 70.0f, 0.6f);
}

double loop_seconds() { return cpu_seconds_of([] { OLD_ins_loop(); }); }

void BM_LegacyLoopBesideAnEmptyLoop(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(4);
  veh[0].old_cus_layers = 1;
  std::snprintf(veh[0].tailnum, sizeof veh[0].tailnum, "N401TF");
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
  flt[0].stall_warning = 1;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  mnw.mx = mnw.my = -100;  // the mouse off the panel
  mnw.prd_FM = 0.02f;
  mnw.locl_time = 47250;
  double full = 0.0, empty = 0.0;
  long allocations = 0;
  for (auto _ : state) {
    legacy_panel(true);
    empty += loop_seconds();
    legacy_panel(false);
    OGL_state_changed();
    const long before = g_allocations.load();
    full += loop_seconds();
    allocations += g_allocations.load() - before;
    glFinish();
  }
  report_beside(state, "legacy_pass_ms", full, "empty_pass_ms", empty);
  state.counters["allocations_per_pass"] = (double)allocations / (double)state.iterations();
}
BENCHMARK(BM_LegacyLoopBesideAnEmptyLoop)->Unit(benchmark::kMillisecond);

void BM_LegacyTextBesideTheFramesText(benchmark::State& state) {
  if (!open_window(state)) return;
  mnw.win_x = mnw.win_y = 0;
  ins_size = 1;
  legacy_default_sheets_for_text();
  static const char text[] = "HEADING 270 ALTITUDE 12500 SPEED 250 KT";  // 40 characters with the end
  const std::string same = text;
  double legacy = 0.0, frame = 0.0;
  for (auto _ : state) {
    legacy += cpu_seconds_of([] {
      for (int k = 0; k < 100; k++) OLD_OGL_string(45, 10, 300, text, 9999, 110);
    });
    frame += cpu_seconds_of([&] {
      for (int k = 0; k < 100; k++) OGL_string(45, 10, 300, same, 9999, 101);
    });
    glFinish();
  }
  report_beside(state, "legacy_string_ms_per_100", legacy, "frame_string_ms_per_100", frame);
}
BENCHMARK(BM_LegacyTextBesideTheFramesText)->Unit(benchmark::kMillisecond);

}  // namespace
