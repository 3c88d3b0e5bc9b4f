// What the panel benchmarks share: the window opened from the data tree,
// the program's folders, a zeroed and powered aircraft, slots laid out in a
// grid with their layers booked (and cleared images under them), a pass
// timed in this thread's CPU time, and a pass's cost reported beside a
// reference pass's as a ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace panel_bench {

// This thread's CPU time: the pass itself, without the rasteriser's threads.
inline double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// The CPU seconds this thread spends in f().
template <typename F>
double cpu_seconds_of(F&& f) {
  const double t0 = cpu_seconds();
  f();
  return cpu_seconds() - t0;
}

// The CPU seconds this thread spends in one panel pass.
inline double panel_pass_seconds() { return cpu_seconds_of([] { APPLICATION_update_panel(); }); }

// Sets the counters of a pass timed beside a reference pass over the
// benchmark's iterations: each one's mean in milliseconds and their ratio.
inline void report_beside(benchmark::State& state, const char* pass, double pass_seconds, const char* reference,
                          double reference_seconds, const char* ratio = "ratio") {
  const double n = (double)state.iterations();
  state.counters[pass] = pass_seconds / n * 1e3;
  state.counters[reference] = reference_seconds / n * 1e3;
  state.counters[ratio] = reference_seconds > 0.0 ? pass_seconds / reference_seconds : 0.0;
}

// Works from the data tree; false (the benchmark skipped) when no window
// can be opened.
inline bool open_window(benchmark::State& state) {
  std::error_code err;
  std::filesystem::current_path(AVIORA_RUN_DIR, err);
  if (!drawkit_support::open_window()) {
    state.SkipWithError("no X display");
    return false;
  }
  return true;
}

// The program's folders, from the data tree it works in.
inline void program_paths() {
  app_path = std::filesystem::current_path().string() + "/";
  afl_path = app_path + "Airfoils:";
  acf_path = app_path + "Aircraft:";
  bmp_path = app_path + "Resources:bitmaps:";
  wav_path = app_path + "Resources:sounds:";
}

// The program's folders, with the default airliner as the aircraft to start with.
inline void program_paths_with_airliner() {
  program_paths();
  std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", aircraft_designs::kDefaultPath);
  std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Jumbo-400.acf");
  set.numacf = 1;
}

// The twin jet loaded as the program loads it, in a window over the data
// tree; false (the benchmark skipped) when either fails.
inline bool load_twin_jet(benchmark::State& state) {
  if (!open_window(state)) return false;
  program_paths_with_airliner();
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + aircraft_designs::kTwinJetPath).c_str());
  if (load_plane(0) != 1) {
    state.SkipWithError("the twin jet did not load");
    return false;
  }
  return true;
}

// A zeroed aircraft of `engines` engines with its battery and avionics on.
inline void powered_aircraft(int engines) {
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::memset(&flt[0], 0, sizeof flt[0]);
  veh[0].num_engines = engines;
  flt[0].ENGN_bat_volt[0] = 1;
  set.avionics = set.battery = 1;
}

// Slot s of the user's aircraft made current as the panel walk makes it.
inline void make_current(int s) {
  ins_index = s;
  ins_type = veh[0].ins_type[s];
  ins_size = veh[0].ins_size[s];
  mnw.win_x = (float)intround(veh[0].ins_x[s]);
  mnw.win_y = (float)intround(veh[0].ins_y[s]);
}

// Every slot empty.
inline void clear_slots() {
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
}

// Slot n of `type` at its place in a grid of `per_row` columns from (x0, y0),
// dx by dy apart.
inline void place(int n, int type, int per_row, float x0, float dx, float y0, float dy, float size = 1.0f) {
  veh[0].ins_type[n] = type;
  veh[0].ins_x[n] = x0 + (float)(n % per_row) * dx;
  veh[0].ins_y[n] = y0 + (float)(n / per_row) * dy;
  veh[0].ins_size[n] = size;
}

// Books layer `layer` of slot n as the loader would for an image of
// vis_w x vis_h in a tot_w x tot_h texture; its texture number.
inline int book_layer(int n, int layer, float vis_w, float vis_h, float tot_w, float tot_h) {
  const int t = PANEL_LAYER_TEX[layer] + n;
  ren.tex_dx_vis[t] = vis_w;
  ren.tex_dy_vis[t] = vis_h;
  ren.tex_dx_tot[t] = tot_w;
  ren.tex_dy_tot[t] = tot_h;
  return t;
}

// A clear w x h image under texture number t, as the loader would leave it.
inline void blank_texture(int t, int w, int h) {
  static std::vector<unsigned char> clear;
  if (clear.size() < (size_t)w * h * 4) clear.assign((size_t)w * h * 4, 0);
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

// Books the layer and puts a clear image of its whole texture under it.
inline void book_blank_layer(int n, int layer, float vis_w, float vis_h, int tot_w, int tot_h) {
  blank_texture(book_layer(n, layer, vis_w, vis_h, (float)tot_w, (float)tot_h), tot_w, tot_h);
}

}  // namespace panel_bench
