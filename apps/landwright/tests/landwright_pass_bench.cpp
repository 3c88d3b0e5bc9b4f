// The cost of one editor pass on the generated tile at (33, -119), 1024 x
// 768: a pass in the land-use mode at zoom 1 (the whole map with its file
// chooser and readout) beside a pass in the airport mode on the same file,
// measured in the same loop. Counters: the ratio (aim: at most 1.5) and the
// texture uploads in the passes after the first (aim: none).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <filesystem>

#include "apps/common/tests/editor_test_window.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

namespace {
int g_uploads = 0;
}  // namespace

extern "C" void __real_glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                    const void*);
extern "C" void __wrap_glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h,
                                    GLint border, GLenum format, GLenum type, const void* pixels) {
  g_uploads++;
  __real_glTexImage2D(target, level, internal, w, h, border, format, type, pixels);
}

namespace {

double pass_ms(int mode) {
  set.mainW_tab = mode;
  setup_for_mode(mode);
  mnw.map_zoom = 1.0f;
  mnw.map_os_x = env.lon_wes;
  mnw.map_os_z = env.lat_sou;
  const auto t0 = std::chrono::steady_clock::now();
  APPLICATION_update();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_LandUsePassBesideAirportPass(benchmark::State& state) {
  std::filesystem::current_path(AVIORA_RUN_DIR);
  if (!EDITOR_test_window("Landwright.txt")) {
    state.SkipWithError("no window");
    return;
  }
  ear_path = "Resources:Earth nav data:";
  cus_path = "Custom Scenery:";
  env.planet = 0;
  env.lat_sou = 33;
  env.lon_wes = -119;
  set.show_tex = set.show_polynum = set.show_texname = 1;
  mnw.top_win = 0;
  LW_forget_position();
  move_to_right_file(33.5f, -118.5f);
  pass_ms(0);
  pass_ms(3);
  g_uploads = 0;
  double land = 0.0, airport = 0.0;
  for (auto _ : state) {
    land += pass_ms(0);
    airport += pass_ms(3);
  }
  state.counters["land_use_pass_ms"] = land / (double)state.iterations();
  state.counters["airport_pass_ms"] = airport / (double)state.iterations();
  state.counters["ratio"] = airport > 0.0 ? land / airport : 0.0;
  state.counters["uploads_after_first"] = g_uploads;
}
BENCHMARK(BM_LandUsePassBesideAirportPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
