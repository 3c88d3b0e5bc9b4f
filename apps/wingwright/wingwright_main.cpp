// Wingwright, the airfoil editor: the program's entry. The frame starts, the
// editor brings back the last airfoil, and passes run until the user quits.
#include "apps/common/editor_test_input.h"
#include "apps/wingwright/afl_commands.h"
#include "frame/hl_run.h"

int main(int, char**) { return MACIBM_run(EDITOR_test_input_install, AFL_start); }
