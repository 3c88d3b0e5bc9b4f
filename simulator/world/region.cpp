// The least form of the region shift and load: no scenery is loaded yet, so
// there is nothing to move or read.
#include "simulator/world/region.h"

void check_for_shift(double, double) {}
void load_region(int) {}
