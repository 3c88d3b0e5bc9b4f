// What the start and whole-frame benchmarks share: Aviora in a program
// folder of its own, built from the data tree as on a new machine and
// started once so that its preferences are written, and the minimal
// window-and-context program beside it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/tests/program_runs.h"

namespace aviora_runs {

// The environment of a run in the test mode (no question waits, alerts go to
// the log), ending after `passes` full passes.
inline std::vector<std::string> env(int passes, const std::string& script = "") {
  std::vector<std::string> e = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                "AVIORA_TEST_PASSES=" + std::to_string(passes)};
  if (!script.empty()) e.push_back("AVIORA_TEST_SCRIPT=" + script);
  return e;
}

inline void remove(const std::string& tree) {
  std::error_code err;
  std::filesystem::remove_all(tree, err);
}

// The folder ("" when it cannot be made or Aviora does not run there): the
// data tree hard-linked (the program saves by replacing a file, which leaves
// a link's original alone), its own empty preferences, and the program and
// the folders it reads only from inside its own folder copied whole.
inline std::string folder() {
  namespace fs = std::filesystem;
  char pattern[] = "/tmp/aviora-bench-XXXXXX";
  if (!mkdtemp(pattern)) return "";
  const fs::path run = AVIORA_RUN_DIR, dir = pattern;
  std::error_code err;
  for (const fs::directory_entry& e : fs::directory_iterator(run, err)) {
    const std::string name = e.path().filename().string();
    const bool whole = name == "Aviora" || name == "Aircraft" || name == "Airfoils";
    fs::copy(e.path(), dir / name,
             fs::copy_options::recursive | (whole ? fs::copy_options::none : fs::copy_options::create_hard_links), err);
  }
  fs::remove_all(dir / "Resources" / "Preferences", err);
  fs::create_directories(dir / "Resources" / "Preferences", err);
  const std::string tree = dir.string() + "/";
  if (!run_program(tree + "Aviora", tree, env(3)).ok) {
    remove(tree);
    return "";
  }
  // A user's tree was laid out long before it is started, and a start keeps
  // a folder's listing for its case-blind lookups only once the folder has
  // stood unchanged for a few seconds: the fresh copy is given that time, or
  // the first runs would list every folder again at each lookup.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  return tree;
}

// The folder for a benchmark, or "" with the benchmark skipped and told why.
inline std::string folder_for(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no X display");
    return "";
  }
  const std::string tree = folder();
  if (tree.empty()) state.SkipWithError("Aviora did not run");
  return tree;
}

}  // namespace aviora_runs
