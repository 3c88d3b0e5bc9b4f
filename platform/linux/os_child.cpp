// Child programs whose standard output the caller reads through a pipe (the
// tests' local servers announce their port that way).
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/linux/os.h"

int OS_start_child(const std::vector<std::string>& argv, int* out_fd) {
  if (argv.empty() || !out_fd) return -1;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return -1;
  }
  if (pid == 0) {
    if (dup2(fds[1], 1) < 0) _exit(127);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  *out_fd = fds[0];
  return pid;
}

bool OS_read_child(int out_fd, std::string* text, double timeout_sec) {
  if (out_fd < 0) return false;
  pollfd p{out_fd, POLLIN, 0};
  const int wait_ms = timeout_sec <= 0 ? 0 : (int)(timeout_sec * 1000.0 + 0.5);
  const int n = poll(&p, 1, wait_ms);
  if (n < 0) return errno == EINTR;
  if (n == 0) return true;
  char buf[4096];
  const ssize_t got = read(out_fd, buf, sizeof buf);
  if (got <= 0) return got < 0 && errno == EINTR;
  if (text) text->append(buf, (size_t)got);
  return true;
}

namespace {
// The child's exit code once it has ended within `timeout_sec`; -1 when it
// was ended by a signal; -2 while it still runs.
int reap(pid_t pid, double timeout_sec) {
  const timespec step{0, 5 * 1000 * 1000};
  for (double waited = 0.0;; waited += 0.005) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0) return -1;
    if (waited >= timeout_sec) return -2;
    nanosleep(&step, nullptr);
  }
}
}  // namespace

int OS_wait_child(int pid, int out_fd, double timeout_sec) {
  if (out_fd >= 0) close(out_fd);
  if (pid <= 0) return -1;
  const int code = reap(pid, timeout_sec);
  if (code != -2) return code;
  kill(pid, SIGKILL);
  reap(pid, 5.0);
  return -1;
}

void OS_stop_child(int pid, int out_fd) {
  if (out_fd >= 0) close(out_fd);
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (reap(pid, 1.0) != -2) return;
  kill(pid, SIGKILL);
  reap(pid, 5.0);
}
