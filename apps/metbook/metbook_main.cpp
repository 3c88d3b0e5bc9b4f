// Entry point of the program.
#include "apps/common/editor_test_input.h"
#include "apps/metbook/metbook.h"
#include "frame/hl_run.h"

int main(int, char**) { return MACIBM_run(EDITOR_test_input_install, MB_start); }
