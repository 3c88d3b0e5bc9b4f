// Until the controllers' menu is built, it draws and does nothing.
#include "simulator/world/map_window.h"

void plot_atc_options(int) {}
