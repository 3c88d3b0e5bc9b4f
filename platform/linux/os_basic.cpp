/*
 * Answers small questions about time, the running program and the machine straight from POSIX and
 * Linux, keeping nothing here between calls, and turns to SDL only to show an alert box.
 */
#include "platform/linux/os.h"

#include "platform/linux/os_sdl.h"
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

double OS_clock_sec() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

int64_t OS_clock_usec() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (int64_t)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

double OS_thread_cpu_sec() {
  timespec ts;
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0) return 0.0;
  return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

void OS_sleep_sec(double sec) {
  // Written as a negated test so that a NaN returns here too, along with zero and negative times.
  if (!(sec > 0.0)) return;
  timespec ts;
  ts.tv_sec = (time_t)sec;
  // The fraction left after the whole seconds: 1.25 gives 1 s and 250000000 ns.
  ts.tv_nsec = (long)((sec - (double)ts.tv_sec) * 1e9);
  nanosleep(&ts, nullptr);
}

std::string OS_exe_path() {
  char buf[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return std::string();
  // readlink adds no terminating zero; the buffer has one byte more than the call may fill.
  buf[n] = 0;
  return std::string(buf);
}

void OS_message_box(const char* title, const char* text, bool fatal) {
  std::fprintf(stderr, "%s: %s\n", title, text);
  // Only try a box where a display exists; a box with no display would fail
  // anyway, and under a test there is never anyone to press its button.
  const char* disp = std::getenv("DISPLAY");
  const char* way = std::getenv("WAYLAND_DISPLAY");
  if ((!disp || !*disp) && (!way || !*way)) return;
  if (std::getenv("AVIORA_NO_MESSAGE_BOX")) return;
  OS_sdl().SDL_ShowSimpleMessageBox(fatal ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, title, text,
                                    nullptr);
}

int OS_processor_count() {
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n < 1 ? 1 : (int)n;
}
