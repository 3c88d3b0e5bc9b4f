// The records a key command reads and writes, cleared for a test that
// presses keys from a known start.
#pragma once

#include <cstring>

#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

inline void clear_key_records() {
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  std::memset((void*)&flt[0], 0, sizeof flt[0]);
  std::memset((void*)&set, 0, sizeof set);
  std::memset((void*)&nav, 0, sizeof nav);
  std::memset((void*)&mnw, 0, sizeof mnw);
  atc = atc_struct();
}
