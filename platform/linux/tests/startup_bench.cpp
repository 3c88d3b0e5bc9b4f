// Start-up of the airfoil editor, from exec to its first frame shown (its
// script ends it after that frame), beside the minimal window-and-context
// program run alternately in the same benchmark: the times, the ratio, and
// the peak memory of each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/tests/program_runs.h"

namespace fs = std::filesystem;

namespace {

void BM_StartUpBesideMinimalProgram(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no X display");
    return;
  }
  // The editor in a folder of its own with a copy of the data tree, so its
  // preferences and logs stay out of the build.
  char pattern[] = "/tmp/aviora-startup-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  std::error_code err;
  fs::copy(fs::path(AVIORA_RUN_DIR) / "Resources", dir / "Resources", fs::copy_options::recursive,
           err);
  fs::copy_file(fs::path(AVIORA_RUN_DIR) / "Wingwright", dir / "Wingwright", err);
  fs::create_directories(dir / "Airfoils", err);
  std::ofstream(dir / "script.txt") << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_SCRIPT=" + (dir / "script.txt").string(),
                                        "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"};
  const std::string editor = (dir / "Wingwright").string(), minimal = MINIMAL_GL_PROGRAM;

  // The first start writes the preferences; neither run is counted.
  if (!run_program(editor, dir.string(), env).ok || !run_program(minimal, dir.string(), env).ok) {
    fs::remove_all(dir, err);
    state.SkipWithError("a program did not run");
    return;
  }
  double t_editor = 0.0, t_minimal = 0.0, m_editor = 0.0, m_minimal = 0.0;
  for (auto _ : state) {
    const program_run a = run_program(minimal, dir.string(), env);
    const program_run b = run_program(editor, dir.string(), env);
    if (!a.ok || !b.ok) {
      state.SkipWithError("a program failed");
      break;
    }
    t_minimal += a.seconds;
    t_editor += b.seconds;
    m_minimal = a.peak_mib > m_minimal ? a.peak_mib : m_minimal;
    m_editor = b.peak_mib > m_editor ? b.peak_mib : m_editor;
    state.SetIterationTime(b.seconds);
  }
  fs::remove_all(dir, err);
  const double n = (double)state.iterations();
  if (n <= 0.0) return;
  state.counters["editor_ms"] = t_editor / n * 1e3;
  state.counters["minimal_ms"] = t_minimal / n * 1e3;
  state.counters["time_ratio"] = t_minimal > 0.0 ? t_editor / t_minimal : 0.0;
  state.counters["editor_peak_MiB"] = m_editor;
  state.counters["minimal_peak_MiB"] = m_minimal;
  state.counters["peak_ratio"] = m_minimal > 0.0 ? m_editor / m_minimal : 0.0;
}
BENCHMARK(BM_StartUpBesideMinimalProgram)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
