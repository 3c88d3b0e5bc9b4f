// What the transponders, audio panels and marker lamps cost: a pass over one
// slot of each of their eight faces, powered, with every lamp lit, beside an
// empty pass over the same panel, in the same run.
#include "frame/hl_graph.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

constexpr int FACES = 8;
constexpr int kTypes[FACES] = {239, 240, 241, 475, 211, 212, 213, 214};

// The eight faces in two rows, or none.
void radio_stack(bool on) {
  clear_slots();
  if (!on) return;
  for (int n = 0; n < FACES; n++) place(n, kTypes[n], 4, 100.0f, 200.0f, 200.0f, 120.0f);
}

void BM_RadioStackBesideEmptyPass(benchmark::State& state) {
  if (!open_window(state)) return;
  powered_aircraft(1);
  set.tran_mode = 3;
  set.tran_alpha = 1;
  nav.transponder = 4671;
  nav.audio_sel = 1;
  nav.marker_aud = 1;
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
  mnw.menu_up = -1;
  for (int n = 0; n < FACES; n++)
    for (int layer = 1; layer <= 4; layer++)
      book_blank_layer(n, layer, layer == 4 ? 128.0f : 160.0f, layer == 4 ? 72.0f : 20.0f, 256, 128);
  OGL_state_changed();
  double heads = 0.0, empty = 0.0;
  for (auto _ : state) {
    radio_stack(false);
    empty += panel_pass_seconds();
    radio_stack(true);
    heads += panel_pass_seconds();
    glFinish();
  }
  report_beside(state, "radio_stack_pass_ms", heads, "empty_pass_ms", empty);
}
BENCHMARK(BM_RadioStackBesideEmptyPass)->Unit(benchmark::kMillisecond);

}  // namespace
