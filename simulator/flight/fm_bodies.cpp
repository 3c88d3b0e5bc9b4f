// Bodies, gear drag, fuselage speedbrakes and the drag chute. Until the
// body model is built they give no force.
#include "simulator/flight/fm_phases.h"

void body_drag_forces() {}
