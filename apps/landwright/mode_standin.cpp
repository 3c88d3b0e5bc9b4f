// Until the remaining edit modes are built, each draws nothing and changes
// nothing.
#include "apps/landwright/lw_modes.h"

void handle_apt() {}
