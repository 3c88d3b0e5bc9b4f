// Tow, winch and sling lines. Until the line model is built no line pulls.
#include "simulator/flight/fm_phases.h"

void tow_line_forces() {}
