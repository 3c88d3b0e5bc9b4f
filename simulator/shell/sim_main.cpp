// Entry point and frame hooks of the simulator.
#include <cstdio>

#include "simulator/ui/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"

set_struct set;

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}

int main(int, char**) {
  try {
    MACIBM_init();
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
