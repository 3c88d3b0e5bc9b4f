// Propellers and rotors. Until the blade-element model is built a disc
// gives no force.
#include "simulator/flight/fm_phases.h"

void do_all_props() {}
