// The simulator's general initialisation, run once during start-up: the
// display lists of the balloon and the vehicles, the key map, and the
// factory values of settings, weather, time, radios and start options
// (which the main preference file, read later, replaces where it holds them).
#pragma once

#include <string>

void init_gen();

// The steps of init_gen that stand on their own.
// Compiles the balloon into ren.DL_balloon.
void GEN_balloon_list();
// Reads the key map at `path` (a text file of version 2, one slot letter per
// line) into mnw.key; a missing file leaves the key map as it is.
void GEN_read_key_map(const std::string& path);
// The factory values.
void GEN_defaults();
