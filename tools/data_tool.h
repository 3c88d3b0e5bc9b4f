// The start every data-making tool shares: its one argument is the program
// folder it fills, alerts go to the tool's own printer instead of a window,
// and the angle constants the readers and writers use are set.
#pragma once

#include <cstdio>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"

// False, with the usage printed, when the arguments are not one folder.
inline bool data_tool_start(int argc, char** argv, const char* name, void (*sink)(const alert_record&)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", name);
    return false;
  }
  ALERT_set_sink(sink);
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  app_path = std::string(argv[1]) + "/";
  return true;
}
