// Wing elements. Until the element model is built the wings give no force.
#include "simulator/flight/fm_phases.h"

void wing_element_forces() {}
