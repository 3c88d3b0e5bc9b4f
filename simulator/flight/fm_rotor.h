// The rotor disc: cyclic commands and blade angles, the disc's tilt on its
// flapping hinges driven by the hub moments, the flapping stops that pass
// those moments to the airframe, the offset hinge's centrifugal moment, and
// the coning of every rotor. The blade elements (do_a_prop) call these for
// a rotor (disc kinds 3 and 7).
#pragma once

// The steering a rotor disc has: cyclic pitch, direct tilt of the disc.
struct rotor_steering {
  bool cyclic = false;
  bool tilt = false;
  bool steered() const { return cyclic || tilt; }
};
rotor_steering rotor_steering_of(int en);

// The share of the cyclic's authority: 1, or with thrust vectoring the
// signed square root of the sine of the disc's vector angle.
float rotor_cyclic_control_rat(int en);

// The cyclic commands from the flight controls and the cyclic blade angles
// with pitch-flap coupling, from the disc's present tilt.
void rotor_cyclic_commands(int en);

// The moments the blade stations summed, for the steered disc's step.
struct rotor_hub_sums {
  float M_hub = 0.0f, N_hub = 0.0f;  // blade forces about the hub, disc axes
  float L_cog = 0.0f, M_cog = 0.0f, N_cog = 0.0f;  // hub forces about the centre of gravity
};

// A steered disc's moments: gyroscopic damping and hinge stiffness of the
// tilting disc, its flapping by precession (or direct tilt), the hub moments
// passed at the stops, the offset hinge's centrifugal moment and the hub
// forces' moments about the centre of gravity. aft is the disc's axis in
// aircraft axes, sinv and cosv the sine and cosine of its vertical cant.
void rotor_steered_moments(int en, const rotor_steering& st, rotor_hub_sums h, const float aft[3], float sinv,
                           float cosv);

// The coning angle, lagged over a second toward the balance of thrust and
// blade weight against the centrifugal force, within +-8 degrees.
void rotor_coning(int en);
