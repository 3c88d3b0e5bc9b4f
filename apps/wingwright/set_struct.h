// The airfoil editor's range switch, modification flag and current file;
// its main preference file is this record written whole (1,008 bytes).
#pragma once

struct set_struct {
  int full_range, airfoil_mod;
  char C_file[500], C_path[500];
};

extern set_struct set;
