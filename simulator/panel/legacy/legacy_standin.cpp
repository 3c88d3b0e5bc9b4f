// The drawers of the legacy panel that are not built yet: the slot loop
// reaches them, and they draw nothing (or only the part already built)
// until their own pieces arrive.
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"

#define LEGACY_STANDIN __attribute__((weak))

LEGACY_STANDIN void OLD_update_lightning_detector() {}
LEGACY_STANDIN void OLD_update_radalt() {}
LEGACY_STANDIN void OLD_update_totenergy() {}
LEGACY_STANDIN void OLD_update_timer() {}
