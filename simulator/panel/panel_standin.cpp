// The panel's switches and tuning steps as far as the keys use them; the
// trims and the GPS selection wait for the panel itself.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

// The drawers of the instrument families not built yet draw nothing; each
// real drawer replaces its stand-in.
#define PANEL_STANDIN __attribute__((weak))
// The glass displays and the legacy panel stay empty here.
PANEL_STANDIN void update_EFIS_element() {}
PANEL_STANDIN void update_EFIS_map() {}
PANEL_STANDIN void update_EFIS_mode() {}
PANEL_STANDIN void update_ECAM_mode() {}
PANEL_STANDIN void update_ECAM_display() {}
PANEL_STANDIN void update_HITS() {}
PANEL_STANDIN void update_orb_prim() {}
PANEL_STANDIN void update_orb_horz() {}
PANEL_STANDIN void update_orb_vert() {}
PANEL_STANDIN void OLD_ins_loop() {}
