#include "frame/hl_run.h"

#include <cstdio>

#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"

int MACIBM_run(void (*before_init)(), void (*after_init)()) {
  // Left alone, a companion program rests between passes (a scripted run
  // does not: its input installs before the frame starts and says so).
  MNW_set_pacing(MNW_PACE_REST);
  try {
    if (before_init) before_init();
    MACIBM_init();
    if (after_init) after_init();
    while (!g_done) MACIBM_run_pass();
    MACIBM_finishup(1);
  } catch (const XException& e) {
    e.ReportAndQuit();
    return 1;
  } catch (...) {
    if (xer) {
      std::fprintf(xer, "catch anything else\n");
      std::fflush(xer);
    }
    return 1;
  }
  return 0;
}
