// One sub-step of the full flight model of the user's aircraft (aircraft 0):
// every force and moment gathered into the accumulators of flt[0], turned
// into accelerations, and the velocities and body rates advanced by one
// explicit Euler step over mnw.prd_FM. The flight loop runs it twice a frame
// (i = 0, then 1) with the period halved, and advances attitude and position
// after each.
#pragma once

#include "platform/hl_types.h"

void set_vel_flight(int i);

// Adds to an air velocity (aircraft axes) the part the aircraft's rotation
// causes at the point (x, y, z). Inline: every wing and blade element asks.
inline void inc_v(float* vx, float* vy, float* vz, float x, float y, float z) {
  const flt_struct& f = flt[0];
  *vx += f.Rrad * z - f.Prad * y;
  *vy += f.Qrad * z + f.Prad * x;
  *vz += -f.Qrad * y - f.Rrad * x;
}

// A world-axis vector into the axes of a body with the given heading, pitch
// and roll: the inverse of any_to_wrl.
void wrl_to_any(float x, float y, float z, float* xo, float* yo, float* zo, float sin_psi, float cos_psi,
                float sin_the, float cos_the, float sin_phi, float cos_phi);

// The sub-step's remembered values (the previous angles and rates of the
// prediction, the buffet phases) back to zero, as at program start.
void fm_substep_reset();
