// The least form of the region shift: no scenery is loaded yet, so there is
// nothing to move.
#include "simulator/world/region.h"

void check_for_shift(double, double) {}
