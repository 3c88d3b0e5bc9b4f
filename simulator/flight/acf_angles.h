// Control actuation: everything on an aircraft that moves, advanced by one
// flight-model period a call and set before the flight model's sub-steps.
#pragma once

// Moves aircraft p's gear legs toward the handle (each at its own pace) and
// sets the leg geometry and doors; cants vectored nacelles and discs;
// spools throttles and afterburners; sets variable sweep, dihedral and
// incidence and the incidence change of every wing element; runs the
// powered actuators (flaps, slats, speed brakes, variable geometry and
// vectoring, only on the user's electrical power); deflects every control
// surface; sets rotor and propeller pitch and the attitude's sines and
// cosines. Two calls in one frame advance the rate-limited values twice.
void update_def_angles(int p);

// The aircraft editor's build takes the wheel centres from the editor, which
// supplies these three: where the wheel of gear part n of aircraft p sits
// before its strut gives.
float ret_gear_xnodef(int p, int n);
float ret_gear_ynodef(int p, int n);
float ret_gear_znodef(int p, int n);
