// Contact points of wing tips, bodies and gear, water contact, tyre sound
// and catapult. Until this phase is built the aircraft touches nothing; the
// single contact point itself is handle_contact_point.
#include "simulator/flight/fm_phases.h"

void gear_contact_forces() {}
