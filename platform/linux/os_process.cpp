// Processes and temporary folders: what the end-to-end tests and the build's
// tools need to start a program in a folder of its own and clean up after it.
#include <ftw.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/linux/os.h"

int OS_process_id() { return (int)getpid(); }

// Returns the program's exit code, or -1 if it could not be forked, died by a signal or ran out of
// time. 127 also stands for a folder that could not be entered or a program that could not be
// started.
int OS_run_program(const std::string& exe, const std::string& cwd,
                   const std::vector<std::string>& env, double timeout_sec) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // _exit skips the exit handlers and the buffered output that the child copied from its parent.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    for (const std::string& kv : env) {
      // Splits at the first '=', so "A=b=c" sets A to "b=c". The entries add to the inherited
      // environment or replace parts of it.
      size_t eq = kv.find('=');
      if (eq == std::string::npos) continue;
      setenv(kv.substr(0, eq).c_str(), kv.substr(eq + 1).c_str(), 1);
    }
    char* argv[2] = {const_cast<char*>(exe.c_str()), nullptr};
    // execv does not search PATH, and a relative `exe` is resolved from `cwd`, which is already
    // the current folder.
    execv(exe.c_str(), argv);
    _exit(127);
  }
  double waited = 0.0;
  const timespec step{0, 10 * 1000 * 1000};
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0) return -1;
    if (waited >= timeout_sec) {
      kill(pid, SIGKILL);
      // Waits for the killed child so that it does not remain as a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    nanosleep(&step, nullptr);
    waited += 0.01;
  }
}

std::string OS_make_temp_dir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/aviora-XXXXXX";
  // mkdtemp writes the chosen name over the six X's, so it needs a writable copy that ends in
  // zero.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back(0);
  if (!mkdtemp(buf.data())) return std::string();
  return std::string(buf.data());
}

namespace {
// Returns 0 even if the removal fails, because any other value would stop the walk and leave the
// rest in place.
int remove_one(const char* path, const struct stat*, int, struct FTW*) {
  std::remove(path);
  return 0;
}
}  // namespace

void OS_remove_tree(const std::string& path) {
  if (path.empty() || path == "/") return;
  // FTW_DEPTH visits a folder after its contents, as only an empty one can be removed. FTW_PHYS
  // keeps the walk from following symbolic links, so a link goes and its target stays.
  nftw(path.c_str(), remove_one, 16, FTW_DEPTH | FTW_PHYS);
}

bool OS_link(const std::string& existing, const std::string& new_name, bool symbolic) {
  if (symbolic) return symlink(existing.c_str(), new_name.c_str()) == 0;
  return link(existing.c_str(), new_name.c_str()) == 0;
}

bool OS_overlay_folder(const std::string& lower, const std::string& upper,
                       const std::string& work, const std::string& at) {
  // These characters separate options and layers in the mount's option string or escape them, so
  // such a path would be misread.
  for (const std::string* p : {&lower, &upper, &work})
    if (p->empty() || p->find_first_of(",:\\") != std::string::npos) return false;
  // Gives this process a mount namespace of its own, which children started later share. It stays
  // in force even if a later step fails.
  if (unshare(CLONE_NEWNS) != 0) return false;
  // Nothing mounted here may reach the namespace the process came from.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string options = "lowerdir=" + lower + ",upperdir=" + upper + ",workdir=" + work;
  return mount("overlay", at.c_str(), "overlay", 0, options.c_str()) == 0;
}

// MNT_DETACH takes the mount out of the tree at once, even while files on it are open; the rest is
// released when they close.
void OS_remove_overlay(const std::string& at) { umount2(at.c_str(), MNT_DETACH); }
