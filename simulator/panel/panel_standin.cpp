// The glass map and mode displays are not built yet: their
// drawers draw nothing.
#include "simulator/panel/panel_drawers.h"

#define PANEL_STANDIN __attribute__((weak))
PANEL_STANDIN void update_EFIS_map() {}
PANEL_STANDIN void update_EFIS_mode() {}
