// What the start-up and whole-frame benchmarks measure of a program they
// start: exec to its end, waited for alone, with its own resource use (every
// thread's CPU time and its peak resident memory) taken from the kernel.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

struct program_run {
  double seconds = 0.0;   // wall time, exec to end
  double cpu_sec = 0.0;   // user and system time of all its threads
  double peak_mib = 0.0;  // peak resident memory
  bool ok = false;        // ended by itself with status 0
};

// Runs exe in cwd with the extra environment entries and arguments.
inline program_run run_program(const std::string& exe, const std::string& cwd, const std::vector<std::string>& env,
                               const std::vector<std::string>& args = {}) {
  program_run o;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return o;
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
    std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage use{};
  if (wait4(pid, &status, 0, &use) != pid) return o;
  o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  auto sec = [](const timeval& t) { return (double)t.tv_sec + 1e-6 * (double)t.tv_usec; };
  o.cpu_sec = sec(use.ru_utime) + sec(use.ru_stime);
  o.peak_mib = (double)use.ru_maxrss / 1024.0;  // kilobytes on Linux
  o.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return o;
}
