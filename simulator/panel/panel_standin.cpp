// The glass systems displays are not built yet: their
// drawers draw nothing.
#include "simulator/panel/panel_drawers.h"

#define PANEL_STANDIN __attribute__((weak))
PANEL_STANDIN void update_ECAM_mode() {}
PANEL_STANDIN void update_ECAM_display() {}
PANEL_STANDIN void update_HITS() {}
