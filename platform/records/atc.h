// The flight plan and the controllers' state.
#pragma once

#include <string>

struct fpl_struct {
  std::string arr_id_str;  // destination identifier
  int activated, onfile;
};

struct atc_struct {
  int plan_apt_wrl;  // destination airport index
  int vectors_in_progress;
};
