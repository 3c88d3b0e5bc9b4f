// Hullwright, the aircraft editor: the program's entry. The frame starts,
// the editor checks its instrument images and brings back the design of the
// last run, and passes run until the user quits.
#include "apps/hullwright/hullwright.h"
#include "frame/hl_run.h"

int main(int, char**) { return MACIBM_run(HW_before_init, HW_start); }
