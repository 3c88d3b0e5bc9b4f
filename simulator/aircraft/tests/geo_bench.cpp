// The cost of building the airliner's drawable geometry with its textures
// (four 1024 x 1024 paint sheets beside the design), timed in the same loop
// as a plain decode of the same four bitmaps (counter "x_decode", aim at
// most 2); and the 512 x 512 shadow smoothing beside one copy pass over the
// same image (counter "x_copy", aim at most 10).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/ui/set_struct.h"
#include "tools/bmp_image.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr const char* kSheets[4] = {"_paint.bmp", "_paint_LIT.bmp", "_paint2.bmp", "_paint2_LIT.bmp"};

void ignore_alert(const alert_record&) {}

struct setup {
  std::string dir, stem;
  bool ok = false;
  setup() {
    ALERT_set_sink(ignore_alert);
    const char* d = std::getenv("DISPLAY");
    if (!(d && *d && OS_create_window("Solvanes", 64, 64, 32) && OS_make_gl_current())) return;
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    con.pi = 3.1415927f;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    mnw.tex_res = 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The data tree the benchmark runs in, and a copy of the airliner with
    // its four sheets in a folder of its own.
    const std::string tree = std::filesystem::current_path().string() + "/";
    afl_path = tree + "Airfoils:";
    acf_path = tree + "Aircraft:";
    bmp_path = tree + "Resources:bitmaps:";
    wav_path = tree + "Resources:sounds:";
    std::string from = tree + aircraft_designs::kDefaultPath;
    for (char& c : from)
      if (c == ':') c = '/';
    // The program folder is the copy's, so the data tree stays as it is.
    dir = (std::filesystem::temp_directory_path() / "acf_geo_bench").string() + "/";
    app_path = dir;
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(from, dir + "Bench.acf", std::filesystem::copy_options::overwrite_existing);
    stem = dir + "Bench";
    bmp_image::Image im(1024, 1024);
    for (int j = 0; j < 1024; j++)
      for (int i = 0; i < 1024; i++) im.raw(i, j, (unsigned char)(i ^ j), (unsigned char)(i * 3), (unsigned char)j);
    for (const char* s : kSheets) bmp_image::write_bmp(stem + s, im);
    std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", aircraft_designs::kDefaultPath);
    std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Jumbo-400.acf");
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (stem + ".acf").c_str());
    set.numacf = 1;
    ok = load_plane(0) == 1;
  }
};

setup& world() {
  static setup s;
  return s;
}

void LoadPlaneGeoBesideDecode(benchmark::State& state) {
  setup& s = world();
  if (!s.ok) {
    state.SkipWithError("no OpenGL context or no airliner");
    return;
  }
  double build = 0.0, decode = 0.0;
  for (auto _ : state) {
    const double t0 = OS_clock_sec();
    load_plane_geo(1, 0, 0, 0);
    glFinish();
    const double t1 = OS_clock_sec();
    for (const char* sheet : kSheets) OGL_texbmp(tex_plain, 500, filt_linear, s.stem + sheet);
    const double t2 = OS_clock_sec();
    build += t1 - t0;
    decode += t2 - t1;
  }
  const double n = (double)state.iterations();
  state.counters["build_ms"] = build / n * 1e3;
  state.counters["decode_ms"] = decode / n * 1e3;
  state.counters["x_decode"] = decode > 0.0 ? build / decode : 0.0;
}
BENCHMARK(LoadPlaneGeoBesideDecode)->Unit(benchmark::kMillisecond);

void SmoothingBesideCopy(benchmark::State& state) {
  const int dim = 512;
  std::vector<unsigned char> img((std::size_t)dim * dim * 4), copy(img.size());
  for (std::size_t k = 0; k < img.size(); k++) img[k] = (unsigned char)(k * 37 % 251);
  double smooth = 0.0, plain = 0.0;
  // Thread CPU time: both sides are plain computation on this thread, and a
  // busy machine would otherwise weigh on whichever runs when it is busiest.
  // Reading that clock costs some microseconds, as much as a good part of
  // one copy: the copy is timed kCopies times a reading.
  constexpr int kCopies = 8;
  for (auto _ : state) {
    const double t0 = OS_thread_cpu_sec();
    geo_smooth_alpha(img.data(), dim);
    const double t1 = OS_thread_cpu_sec();
    for (int k = 0; k < kCopies; k++) {
      std::memcpy(copy.data(), img.data(), img.size());
      benchmark::DoNotOptimize(copy.data());
      benchmark::ClobberMemory();
    }
    const double t2 = OS_thread_cpu_sec();
    smooth += t1 - t0;
    plain += (t2 - t1) / kCopies;
  }
  const double n = (double)state.iterations();
  state.counters["smooth_us"] = smooth / n * 1e6;
  state.counters["copy_us"] = plain / n * 1e6;
  state.counters["x_copy"] = plain > 0.0 ? smooth / plain : 0.0;
}
BENCHMARK(SmoothingBesideCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
