// Pieces of the contact phase the tests reach directly.
#pragma once

// Friction coefficients on the surface under the aircraft: rolling and
// braking of the wheels, and of the wing tips and bodies.
struct surface_friction {
  float rco, bco, mco;
};
surface_friction ground_friction();

// How much a blown tyre of gear part p adds to its friction and lowers its
// axle (0 while the tyre is sound; the sixth gear part has no tyre failure).
float blown_tire_factor(int p);

// What a blown tyre of that factor adds to the wheel's friction
// coefficients and how far it lowers the axle (in tyre radii), with the
// wheel turned turn_deg.
void blown_tire_wobble(float blown, float turn_deg, float* fric_add, float* axle_drop);

// What steers the nose or tail wheel, the water rudder and the brakes of a
// castoring nose wheel, -1 (left) to 1: the rudder axis where pedals are
// fitted or a peer supplies the controls; otherwise the roll axis with the
// rudder added, so that a stick without pedals steers by its roll and the
// keyboard's rudder keys steer the wheel as pedals would.
float steering_input();

// The time a catapult stroke takes, s.
float catapult_stroke_time();

// The remembered touchdowns, the automatic-brake reduction, the blown wheels'
// turn and the catapult's last offsets back to zero.
void gear_reset();
