// Each of the five programs started in a scratch data tree and left alone:
// after 10 s, its CPU time (all of its threads) and its passes over the next
// 10 s, beside the same program's CPU time per pass. The aims: a companion
// program at rest runs 5 passes a second; Aviora parked on the runway runs at
// most its frame-rate target's passes a second (the display's refresh, 60
// where the display does not say).
//
// The programs run as a user starts them, not in a test mode (which runs
// unthrottled); the frame writes its pass count once a second to the file
// AVIORA_PASS_LOG names. What the X server spends showing their frames is
// its own CPU time, not counted here.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "simulator/shell/tests/aviora_runs.h"

namespace {

const char* const kPrograms[] = {"Aviora", "Hullwright", "Landwright", "Metbook", "Wingwright"};

// One folder for every program: made by a short run of Aviora in its test
// mode, which writes the resolution, language and terms preferences the
// others read too, so that no first-start question is up.
struct shared_tree {
  std::string path;
  bool made = false;
  ~shared_tree() {
    if (!path.empty()) aviora_runs::remove(path);
  }
};
shared_tree g_tree;

// CPU time of every thread of a running process, from the kernel.
double cpu_sec(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream in(text.substr(close + 2));
  std::string field;
  double utime = 0.0, stime = 0.0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int k = 3; k <= 15 && in >> field; k++) {
    if (k == 14) utime = std::atof(field.c_str());
    if (k == 15) stime = std::atof(field.c_str());
  }
  return (utime + stime) / (double)sysconf(_SC_CLK_TCK);
}

struct pass_count {
  double passes = 0.0, clock = 0.0, target_hz = 0.0;
  bool ok = false;
};

pass_count read_passes(const std::string& file) {
  pass_count c;
  std::ifstream f(file);
  c.ok = (bool)(f >> c.passes >> c.clock);
  f >> c.target_hz;
  return c;
}

double wall() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_LeftAlone(benchmark::State& state) {
  const std::string name = kPrograms[state.range(0)];
  if (!g_tree.made) {
    g_tree.made = true;
    g_tree.path = aviora_runs::folder_for(state);
  }
  if (g_tree.path.empty()) {
    state.SkipWithError("no scratch tree");
    return;
  }
  const std::string tree = g_tree.path, log = tree + "passes-" + name + ".txt";
  const std::string exe = tree + name;
  const std::vector<std::string> env = {"AVIORA_PASS_LOG=" + log, "AVIORA_NO_MESSAGE_BOX=1",
                                        "SDL_AUDIODRIVER=dummy"};
  double cpu = 0.0, passes = 0.0, clock = 0.0, seconds = 0.0, hz = 0.0;
  for (auto _ : state) {
    std::remove(log.c_str());
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(tree.c_str()) != 0) _exit(127);
      for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
      execl(exe.c_str(), exe.c_str(), (char*)nullptr);
      _exit(127);
    }
    if (pid < 0) {
      state.SkipWithError("no process");
      break;
    }
    // Left alone for 10 s from its first pass (a loaded machine may take
    // a while to start it).
    for (int k = 0; k < 600 && !read_passes(log).ok; k++)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double c0 = cpu_sec(pid), w0 = wall();
    const pass_count p0 = read_passes(log);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double c1 = cpu_sec(pid), w1 = wall();
    const pass_count p1 = read_passes(log);
    // Closed as the window system closes it; killed if it does not end.
    kill(pid, SIGTERM);
    int status = 0;
    for (int k = 0; k < 150 && waitpid(pid, &status, WNOHANG) == 0; k++)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (waitpid(pid, &status, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    if (c0 < 0.0 || c1 < 0.0 || !p0.ok || !p1.ok || p1.clock <= p0.clock) {
      state.SkipWithError("the program did not run its passes");
      break;
    }
    cpu += c1 - c0;
    seconds += w1 - w0;
    passes += p1.passes - p0.passes;
    clock += p1.clock - p0.clock;
    hz = p1.target_hz;
    state.SetIterationTime(c1 - c0);
  }
  if (seconds <= 0.0 || clock <= 0.0) return;
  state.counters["cpu_percent"] = 100.0 * cpu / seconds;
  state.counters["passes_per_sec"] = passes / clock;
  state.counters["cpu_ms_per_pass"] = passes > 0.0 ? cpu / passes * 1e3 : 0.0;
  state.counters["aim_passes_per_sec"] = name == "Aviora" ? (hz > 0.0 ? hz : 60.0) : 5.0;
  state.SetLabel(name + ": CPU time over 10 s left alone");
}
BENCHMARK(BM_LeftAlone)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
