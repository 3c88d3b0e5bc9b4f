// Entry point and frame hooks of the simulator.
#include "frame/hl_app.h"
#include "frame/hl_run.h"

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}

int main(int, char**) { return MACIBM_run(); }
