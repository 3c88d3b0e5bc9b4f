// What a deflected control surface does to one wing element: increments of
// its angle of attack and of its lift, drag and moment coefficients.
#pragma once

// Surface kinds (con_type): 0 aileron 1, 1 aileron 2, 2 spoiler 1,
// 3 spoiler 2, 4 drag rudder, 5 elevator, 6 rudder, 7 flap, 8 speed brake
// (drag only on the vertical stabilisers, parts 18 and 19).
//
// Adds the increments of surface con_type deflected by def degrees on
// element el of part en (8-43) to the four totals. For the speed brake def
// is its extension ratio times its full deflection. is_end marks a surface
// treated as a tip surface (ailerons, drag rudder): the part's angle ratio
// counts twice. A deflection of 0, or one that is not a number, adds nothing.
void set_con_eff(int en, int el, int con_type, float def, float* al_inc_tot, float* cl_inc_tot, float* cd_inc_tot,
                 float* cm_inc_tot, int is_end);

// Flap effectiveness by deflection (deg): 0 at 0, 0.7 at 20, 0.8 at 45, 1 at
// 90 and beyond; below 20 degrees it extends linearly to negative values.
float flap_cl_rat(float def_deg);
