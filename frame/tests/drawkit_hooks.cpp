// The program's settings and hooks for test programs that draw without
// running passes: the hooks are never reached.
#include "simulator/ui/set_struct.h"

set_struct set;

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
