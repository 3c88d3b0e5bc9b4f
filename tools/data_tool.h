// The start every data-making tool shares: its one argument is the program
// folder it fills, alerts go to the tool's own printer instead of a window,
// and the unit constants the programs start with are set.
#pragma once

#include <cstdio>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/hl_units.h"

// False, with the usage printed, when the arguments are not one folder.
inline bool data_tool_start(int argc, char** argv, const char* name, void (*sink)(const alert_record&)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", name);
    return false;
  }
  ALERT_set_sink(sink);
  set_unit_constants();
  app_path = std::string(argv[1]) + "/";
  return true;
}
