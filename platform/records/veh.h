// The aircraft design as read from the aircraft file, plus geometry derived
// from it at load time. Index 0 is the user's aircraft.
#pragma once

#include "platform/records/airfoil.h"

struct wpn_slot_struct {
  int type;  // 0: no weapon
};

struct veh_struct {
  char name[500];
  char path[500];

  // per panel slot: image size factor and centre on the 1024 x 1024 panel
  float ins_size[300], ins_x[300], ins_y[300];

  int engn_type[8];  // 0,1 reciprocating; 2,8 turbine; 3 electric; 4,5 jet; 6,7 rocket
  int num_engines, num_thrustpoints;
  int part_eq[73];
  int hide_prop_at_90_vect;
  wpn_slot_struct wpn[25];
  float Xarm[73], Yarm[73], Zarm[73], element_len[73], lat_sign[73];
  int els[73];
  float bladesweep[8][10];

  // Derived at load time, never stored in the design file.
  airfoil_struct afl[44];  // the airfoils of parts 0 to 43 (propellers and lifting parts)

  // Design values the engine controls and key commands read; the aircraft
  // file's own layout defines them under the same names.
  int prop_type[8];
  float throt_max_FWD, throt_max_REV;
  int beta_prop_EQ, rev_thrust_EQ;
  float RSC_mingreen_PROP, RSC_redline_PROP;
  float feathered_pitch, min_pitch[8], max_pitch[8];
  float power_max, thrust_max, burner_inc, SFC[8];
  int has_collective, has_prerotate, has_FADECswitch;
  int flap_detents;
  float flap_dn[8];
  int sbrk_on_td_EQ;
};
