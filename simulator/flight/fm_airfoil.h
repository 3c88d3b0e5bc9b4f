// Airfoil coefficients of one blade element of the user's aircraft (a wing
// element or a propeller or rotor blade station), and the force they make.
//
// Indices: en the part (0-7 propellers and rotors, 8-43 wing-type parts),
// el the element from the root, bld the blade station (0 for wing elements,
// 0-3 for the azimuth stations of a disc), RT the section (0 root, 1 tip),
// Re the Reynolds set (0 or 1). Angles in degrees.
//
// The caller stores the element's local air speed flt.v_el, angle of attack
// flt.alpha_el and flow turn flt.del_dir before F_el_force; the lookups read
// the part's airfoil tables veh.afl and its finite-wing ratios from the
// build-up.
#pragma once

// While fixed, the design's airfoil names and the sideslip do not change:
// what they give a part is worked out once a part, not once an element.
// The sub-step holds them fixed while it runs its phases.
void airfoil_names_fixed(bool fixed);

// One table set (RT, Re) of part en at angle alpha, after reducing the angle
// for the slat, the part's three-dimensional lift slope and its spanwise
// dynamic-pressure centroid. Sets flt.stalled[en] (only a positive stall).
void subsonic_co_lookup(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re, int el, int bld);

// The element's coefficients below Mach 1: the four sets blended by Reynolds
// number and span position, the control increments added, then ground
// effect, compressibility, induced drag, three-dimensional scaling, drag
// divergence, the moment shift and icing. The first argument is unused.
void Fco_subsonic(float, float drag_div, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd,
                  float* cm, int en, int el, int bld);

// The element's coefficients at Mach 1 and above: a thin double wedge of
// thickness ratio trat by linear supersonic theory (Mach taken 1.1 to 3).
// Propeller and rotor stations (en < 8) take no control increments.
void Fco_supersonic(float trat, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd, float* cm,
                    int en, int el, int bld);

// The element's lift and drag (N, normal and parallel to its reference flow,
// that is its local flow turned back by del_dir) and pitching moment (N m).
// Returns the element's lift coefficient in its local flow.
float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt, int en, int el,
                 int bld);
// The same with the sine and cosine of the flow turn given, for a caller
// that has them from the flow's vector.
float F_el_force_turned(float sin_del_dir, float cos_del_dir, float modcl, float modcd, float modcm, float* lift,
                        float* drag, float* momt, int en, int el, int bld);
