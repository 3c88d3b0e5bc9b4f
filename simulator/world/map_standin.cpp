// Until the map and the controllers' menu are built, they draw and do nothing.
#include "simulator/world/map_window.h"

void manage_map() {}
void plot_atc_options(int) {}
