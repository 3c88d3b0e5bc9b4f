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
// `as_written`: derived as the aircraft editor derives it, which is the
// design the data tree holds and the flight cards fly; otherwise as its
// build enters it, with the automatic settings alone.
void load(void (*build)(veh_struct&), bool as_written = false);

// Engine `en` of the loaded design running at speed w (rad/s) on both wing
// tanks (60 kg each), battery on, clutch in, mixture rich, throttle as given.
void run_engine(int en, float throttle, float w);

}  // namespace design_fixture
