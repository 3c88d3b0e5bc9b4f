// Entry point and frame hooks of the simulator.
#include "frame/hl_app.h"
#include "simulator/ui/set_struct.h"

set_struct set;

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}

int main(int, char**) { return 0; }
