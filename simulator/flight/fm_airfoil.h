// Airfoil coefficients of one blade element of the user's aircraft and the
// force they make.
#pragma once

// The element's lift and drag (N, normal and parallel to its reference flow,
// that is its local flow turned back by del_dir) and pitching moment (N m),
// from flt.v_el, flt.alpha_el and flt.del_dir of part en, element el, blade
// station bld. Returns the element's lift coefficient in its local flow.
float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt, int en, int el,
                 int bld);
