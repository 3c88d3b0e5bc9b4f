// Landwright, the scenery editor: the program's entry. The frame starts, the
// editor loads its databases and the scenery file of its preferences, and
// passes run until the user quits.
#include "apps/common/editor_test_input.h"
#include "apps/landwright/lw_shell.h"
#include "frame/hl_run.h"

int main(int, char**) { return MACIBM_run(EDITOR_test_input_install, LW_start); }
