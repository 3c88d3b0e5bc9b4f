// Hullwright's start, from exec to its first frame shown (its script ends
// it after that frame), beside decoding the same 611 default instrument
// images with libpng in this process, run alternately: the times and their
// ratio (aim: within 1.5 times).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/tests/program_runs.h"
#include "tools/png_file.h"

namespace fs = std::filesystem;

namespace {

// Times two jobs on one temporary copy of the program and its resources: decoding the instrument
// images here, and a full run of the editor ended by its script. One uncounted round of both comes
// first, then each iteration does the decoding and the run back to back and adds to two totals,
// from which the averages and the ratio are taken. The decoding gives -1 as soon as one image
// cannot be read, which callers test as a negative time.
double decode_all(const fs::path& bitmaps) {
  std::vector<unsigned char> px;
  const auto t0 = std::chrono::steady_clock::now();
  for (int t = 0; t < INS_TYPES; t++) {
    std::string rel = ins_path[t];
    for (char& c : rel)
      if (c == ':') c = '/';
    int w = 0, h = 0;
    if (!read_rgba_png_file((bitmaps / rel).string(), &w, &h, &px)) return -1.0;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StartUpBesideDecodingTheInstrumentImages(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no X display");
    return;
  }
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/aviora-hw-startup-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  std::error_code err;
  // With an error_code a failed copy does not throw; the trial round below stops the benchmark if
  // the program or an image is unusable.
  fs::copy(fs::path(AVIORA_RUN_DIR) / "Resources", dir / "Resources", fs::copy_options::recursive,
           err);
  fs::copy_file(fs::path(AVIORA_RUN_DIR) / "Hullwright", dir / "Hullwright", err);
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(dir / "script.txt") << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_SCRIPT=" + (dir / "script.txt").string(),
                                        "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"};
  const std::string editor = (dir / "Hullwright").string();
  // The first start writes the preferences and warms the file cache; not counted.
  if (!run_program(editor, dir.string(), env).ok || decode_all(dir / "Resources/bitmaps") < 0) {
    fs::remove_all(dir, err);
    state.SkipWithError("the program or an image did not run or read");
    return;
  }
  double t_editor = 0.0, t_decode = 0.0;
  for (auto _ : state) {
    const double d = decode_all(dir / "Resources/bitmaps");
    const program_run r = run_program(editor, dir.string(), env);
    if (!r.ok || d < 0) {
      state.SkipWithError("a run failed");
      // Leaving by break, not return, still reaches the removal of the temporary folder.
      break;
    }
    t_decode += d;
    t_editor += r.seconds;
    // Only the editor's run counts as the benchmark's time; the decoding shows up in the counters.
    state.SetIterationTime(r.seconds);
  }
  fs::remove_all(dir, err);
  const double n = (double)state.iterations();
  if (n <= 0.0) return;
  state.counters["editor_ms"] = t_editor / n * 1e3;
  state.counters["decode_ms"] = t_decode / n * 1e3;
  // Both totals cover the same rounds, so they divide directly: 3.0 s against 2.5 s gives 1.2.
  state.counters["time_ratio"] = t_decode > 0.0 ? t_editor / t_decode : 0.0;
}
// UseManualTime makes the benchmark report the times set in the loop.
BENCHMARK(BM_StartUpBesideDecodingTheInstrumentImages)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
