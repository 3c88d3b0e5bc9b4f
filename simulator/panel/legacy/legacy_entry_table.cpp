// The nominal entry profile the legacy orbiter displays compare the vehicle
// with. The profile is one table for the whole program: the glass entry
// displays own it (glass/entry_profile.cpp, where the energy column is made
// in double precision and rounded once while the program starts), and the
// legacy displays read the same rows under their own names, so the two kinds
// of display can never disagree about the nominal energy.
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/legacy/legacy.h"

const float (&OLD_nomin_dis)[8] = nomin_dis;
const float (&OLD_nomin_vel)[8] = nomin_vel;
const float (&OLD_nomin_alt)[8] = nomin_alt;
const float (&OLD_nomin_enr)[8] = nomin_enr;
