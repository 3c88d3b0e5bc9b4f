// Generated designs loaded with the program's own airfoil sections, as a
// load from the data tree gives them: the blade and wing tables, and the
// blade masses and inertias the build-up derives from their thickness.
#pragma once

#include "platform/records/veh.h"

// As fm_harness::load_design, with the airfoils each part names filled in
// before the automatic settings and the build-up.
void load_design_with_foils(void (*build)(veh_struct&));
