// The aircraft load: a slot's design read from its file and built up.
#pragma once

// Loads the design file named by veh[p].path into aircraft slot p and
// derives everything the flight model and the drawing need from it.
void load_plane(int p);
