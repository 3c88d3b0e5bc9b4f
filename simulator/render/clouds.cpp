// The least form of the clouds: nothing is rendered yet, so there is nothing to apply.
#include "simulator/render/clouds.h"

void cloud_update_vars() {}
