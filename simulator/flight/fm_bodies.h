// The aerodynamic forces of the bodies, the extended gear, the fuselage
// speedbrakes and the drag chute, and the cross-flow body model that
// dropped stores use too.
#pragma once

// Lift, side force and drag (N) of a body below the speed of sound, from its
// front, side and top areas (m²), its zero-lift drag coefficient, the air
// speed on it (m/s) and its angle of attack, sideslip and total angle to
// the flow (rad), in the local air (con.lcl_a, con.lcl_r_met).
void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc, float alph_rad,
                     float* sublift, float beta_rad, float* subside, float angl_rad, float* subdrag);

// The air velocity at the chute's attachment, aircraft axes (m/s): the air
// at the centre of gravity plus the part the rotation adds there.
void chute_air_velocity(float* vx, float* vy, float* vz);
