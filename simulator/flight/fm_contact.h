// One point of the user's aircraft touching the surface under it in one
// flight-model sub-step: a spring and damper along the surface normal,
// friction in the surface plane and, for landing gear (parts 67 to 72), the
// tyre: wheel spin, an adaptive slide slope, skidding, blow-out, puffs and
// touchdown sounds. Adds to the gear force totals and the moments.
#pragma once

// Returns 1 when the point is in contact (or held on a catapult), else 0.
// Positions and velocities as the flight model passes them: the centre of
// gravity in world axes, the point in aircraft axes (m, m/s). tire_steer
// points to the wheel's steering angle (deg), written for a castoring wheel.
int handle_contact_point(int w, int en, float x_glo_ctr, float vx_glo_ctr, float x_veh, float vx_veh,
                         float fco_roll, float y_glo_ctr, float vy_glo_ctr, float y_veh, float vy_veh,
                         float fco_stat, float spr_con, float* tire_steer, float z_glo_ctr,
                         float vz_glo_ctr, float z_veh, float vz_veh, float fco_kine, float spr_dmp);

// Bounds the ground around the user's aircraft for this sub-step: until
// contact_unbound_ground, its points higher than any ground within reach
// skip the ground search (they cannot touch). Nothing is bounded over a
// deck, an object or the network's ground.
void contact_bound_ground();
void contact_unbound_ground();
// Whether every point of the user's aircraft within `reach` (m, |x| + |y| +
// |z| from its centre of gravity) is clear of the bounded ground.
bool contact_out_of_reach(float reach);

// The surface condition factor of the static and kinetic friction for the
// runway condition code, the local temperature (C) and whether the point is
// on an affected patch.
float contact_surface_factor(int rway_fric_code, float lcl_T_cel, bool on_patch);

// The six gears' slide slopes back to 2 and their remembered slide speeds
// to 0, as at program start.
void contact_reset();
