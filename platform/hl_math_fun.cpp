// The clock counts from the program's start, so a float keeps sub-millisecond
// steps for days, whatever the system's uptime.
#include "platform/hl_math_fun.h"

#include <cstdio>

#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace {
const int64_t g_start_usec = OS_clock_usec();
}

float time_sec() { return (float)((double)(OS_clock_usec() - g_start_usec) * 1e-6); }

void profile_chart(const std::string& loc, int is_last) {
  static int64_t last = OS_clock_usec();
  static int64_t last_total = last;
  int64_t now = OS_clock_usec();
  if (mnw.top_win == 0 && xer) {
    std::fprintf(xer, "%s %f\n", loc.c_str(), (double)(now - last) * 1e-6);
    if (is_last) std::fprintf(xer, "TOT: %f\n", (double)(now - last_total) * 1e-6);
  }
  if (is_last) last_total = now;
  last = now;
}
