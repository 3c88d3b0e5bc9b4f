// How the menus, the map and the flight plan name a runway end.
#pragma once

#include <string>

// Appends "RWY " or, for a designator beginning with 'H', "PAD ", then the
// designator with a trailing 'x' (no side letter) turned into a blank, to
// *c_output. An empty designator appends nothing.
void rway_to_cs(std::string c_input, std::string* c_output);
