// Preference files.
#pragma once

#include <string>

// Operation 6 reads, 7 writes preference set `prf` at `stl_path`; non-zero
// when the file could be opened (for reading: it exists with the right header
// and version). Set 0 is the resolution file.
int handle_prefs(int prf, int opr, const std::string& stl_path);
