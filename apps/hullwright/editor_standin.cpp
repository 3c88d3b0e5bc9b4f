// What the weapon file will supply, in its simplest form until it is built:
// nothing happens. It goes from here when its real form lands.
#include <string>

#include "apps/hullwright/hullwright.h"
#include "platform/hl_types.h"

// No weapon file is read or written yet: a read leaves an empty slot.
void IO_wpn(int IO_type, int p, int en, std::string, std::string, int) {
  if (IO_type == 0 && p >= 0 && p < ACF_COUNT && en >= 0 && en < 25) veh[p].wpn[en].type = 0;
}
