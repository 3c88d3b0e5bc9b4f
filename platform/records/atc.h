// The flight plan and the controllers' state.
#pragma once

#include <string>

struct fpl_struct {
  std::string arr_id_str;  // destination identifier
  std::string dep_id_str;  // departure identifier
  int ifr, mr;             // an instrument plan; the controllers read it back
  int activated, onfile;
};

struct atc_struct {
  int plan_apt_wrl;  // destination airport index
  int vectors_in_progress;
  std::string command_string;  // the request that started the vectors in progress
  int menu_up, menu_level;  // the controllers' menu is up, and its level
  int sel_i, sel_j;         // its selected option
  char callsign_for_us[500];  // the user's callsign: the design's name up to a blank
};
