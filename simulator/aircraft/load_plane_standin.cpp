// Until the aircraft files are read, a load keeps the slot's name and path
// and derives nothing.
#include "simulator/aircraft/load_plane.h"

void load_plane(int) {}
