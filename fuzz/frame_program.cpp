// The frame's readers are linked as the simulator's frame: its settings
// record and the program's hooks, which no reader calls.
#include "frame/hl_app.h"
#include "simulator/ui/set_struct.h"

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
