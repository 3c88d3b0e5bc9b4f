// A generated design as a load makes it ready to fly: the automatic
// settings, the airfoils it names (from the sections the build writes), the
// build-up and the surface angles; tanks empty. Alerts of the build-up are
// ignored.
#pragma once

#include "platform/records/veh.h"

namespace design_fixture {

// The airfoils a design names, into the sets of every part that names them:
// what a load reads from files.
void load_airfoils(veh_struct& v);

// fm_harness::init, then the design built into aircraft 0 and made ready.
void load(void (*build)(veh_struct&));

}  // namespace design_fixture
