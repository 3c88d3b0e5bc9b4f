// Wingwright, the airfoil editor: the program's entry. The frame starts, the
// editor brings back the last airfoil, and passes run until the user quits.
#include <cstdio>

#include "apps/common/editor_test_input.h"
#include "apps/wingwright/afl_commands.h"
#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"

int main(int, char**) {
  try {
    EDITOR_test_input_install();
    MACIBM_init();
    AFL_start();
    while (!g_done) MACIBM_event_proc();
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
