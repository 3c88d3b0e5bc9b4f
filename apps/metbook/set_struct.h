// The briefing tool's route; no preference file carries it.
#pragma once

struct set_struct {
  int dep, arr;  // departure and arrival airport indices
  float alt, Vcruise;
  char apt_id_str[5];
};

extern set_struct set;
