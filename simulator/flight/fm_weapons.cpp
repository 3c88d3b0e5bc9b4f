// Carried weapons: fire controls and the drag of the weapons still on the
// aircraft. Until the weapons are built nothing is carried or fired.
#include "simulator/flight/fm_phases.h"

void force_weapons() {}
