// Engines: the engine state, jets and rockets. Until the engine model is
// built an engine gives no thrust and burns nothing.
#include "simulator/flight/fm_phases.h"

void init_engine_specs(int, int) {}
void do_a_jet(int) {}
void do_rocket(int) {}
