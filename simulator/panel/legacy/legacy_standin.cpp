// The drawers of the legacy panel that are not built yet: the slot loop
// reaches them, and they draw nothing (or only the part already built)
// until their own pieces arrive.
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"

#define LEGACY_STANDIN __attribute__((weak))

LEGACY_STANDIN void OLD_update_HITS(int) {}
LEGACY_STANDIN void OLD_update_orb_prim() {}
LEGACY_STANDIN void OLD_update_orb_horz() {}
LEGACY_STANDIN void OLD_update_orb_vert() {}
LEGACY_STANDIN void OLD_update_AOA() {}
LEGACY_STANDIN void OLD_update_rocket(int, int, float) {}
LEGACY_STANDIN void OLD_update_cabin_press() {}
LEGACY_STANDIN void OLD_update_water_quan() {}
LEGACY_STANDIN void OLD_update_but_knots_mach(int) {}
LEGACY_STANDIN void OLD_update_planet() {}
