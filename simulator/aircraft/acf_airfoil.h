// Parametric airfoils: the lift, drag and moment tables of one airfoil set
// generated from the record's shape parameters. Shared by the simulator (for
// airfoil files that carry only parameters), the aircraft editor and the
// airfoil editor.
#pragma once

#include "platform/records/airfoil.h"

// Fills rows 0 to 720 of cl, cd and cm of set [RT][Re] from that set's clM,
// clB, almin, almax and the record's shape parameters; touches nothing else.
// Parameters that divide by zero leave invalid rows in the tables and raise
// one alert: fatal in the simulator, a message in the editors.
void gen_cl_cd_cm(airfoil_struct* afl, int RT, int Re);

// The angle of attack of table row i, degrees.
float ret_alpha(int i);

// The parametric curves, meaningful from -20 to +20 degrees.
float ret_cl(float al, const airfoil_struct* afl, int RT, int Re);
float ret_cd(float al, const airfoil_struct* afl, int RT, int Re);
float ret_cm(float al, const airfoil_struct* afl);

// The airfoil a new airfoil starts as: the parameters of set [0][0] and the
// shape parameters. Llinrange is not among them and keeps its value; the
// tables are not generated.
void afl_set_default(airfoil_struct* afl);
