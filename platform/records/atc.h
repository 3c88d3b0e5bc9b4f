// The flight plan and the controllers' state.
#pragma once

#include <string>

struct fpl_struct {
  std::string arr_id_str;  // destination identifier
  std::string dep_id_str;  // departure identifier
  int ifr, mr;             // an instrument plan; the controllers read it back
  int activated, onfile;
  int vfr;                 // a visual plan; excludes ifr
  int mrs;                 // addressed as "Madam"; excludes mr
  int init_alt;            // feet: the departure clearance's initial altitude
  int cruise_alt;          // feet: the filed cruise altitude
};

struct atc_struct {
  int plan_apt_wrl;  // destination airport index
  int vectors_in_progress;
  std::string command_string;  // the request that started the vectors in progress
  int menu_up, menu_level;  // the controllers' menu is up, and its level
  int sel_i, sel_j;         // its selected option
  char callsign_for_us[500];  // the user's callsign: the design's name up to a blank
  int plan_rwy_wrl;     // the destination runway picked in the flight-plan window
  int plan_rwy_dir;     // 0 its own end, 1 the reciprocal
  int plan_phase;       // 0..9: the flight-plan phase
  int waiting_new_frq;  // 1 while the pilot is sent to a new frequency and not checked in
  int car_in_groove;    // 1 once the carrier's ball call is made for this pass
  float carr_dxyz[3];   // metres: the view from 17 m above the carrier's reference point
};
