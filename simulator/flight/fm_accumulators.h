// The force and moment accumulators of the flight model. Each member takes
// one force component (N) and the point it acts at (m from the centre of
// gravity, aircraft axes: x right, y up, z aft) and adds the force to a
// running total and its moment to the roll, pitch and yaw totals L, M, N.
// Axial forces act along z (thrust negative), side along x, normal along y.
// A force of (side, normal, axial) at (X, Y, Z) adds
//   L += side*Y - normal*X;  M += axial*Y - normal*Z;  N += axial*X - side*Z.
#pragma once

#include "platform/hl_types.h"

// Gear (and float) totals of aircraft w.
void addFagear(int w, float faxil, float X, float Y);
void addFsgear(int w, float fside, float Y, float Z);
void addFngear(int w, float fnrml, float X, float Z);

// Propulsive totals of aircraft w.
void addFaprop(int w, float faxil, float X, float Y);
void addFsprop(int w, float fside, float Y, float Z);
void addFnprop(int w, float fnrml, float X, float Z);

// Only the moment of a force, into the caller's two totals.
// Inline: a propeller disc adds seven of them a blade station.
inline void addFaprop_MOMENT_ONLY(float faxil, float X, float Y, float* M, float* N) {
  *M += faxil * Y;
  *N += faxil * X;
}
inline void addFsprop_MOMENT_ONLY(float fside, float Y, float Z, float* L, float* N) {
  *L += fside * Y;
  *N -= fside * Z;
}
inline void addFnprop_MOMENT_ONLY(float fnrml, float X, float Z, float* L, float* M) {
  *L -= fnrml * X;
  *M -= fnrml * Z;
}

// An aerodynamic force of the user's aircraft given in flight-path axes,
// turned to aircraft axes by its angle of attack, then sideslip (the sines
// and cosines in flt[0]). The side term of the sideslip turn takes the
// unrotated axial force, as the model has always done; with both angles
// non-zero the turned force is therefore not of the same size. Part en and
// element el (both >= 0) record the path-axes force for the force display.
// Inline: every wing element and body adds one a sub-step.
inline void addFaero(float faxil_path, float fside_path, float fnrml_path, float X, float Y, float Z, int en,
                     int el) {
  flt_struct& f = flt[0];
  if (en >= 0 && el >= 0) {
    f.force_XYZ[en][el][0] = fside_path;
    f.force_XYZ[en][el][1] = fnrml_path;
    f.force_XYZ[en][el][2] = faxil_path;
  }
  const float sa = f.sin_alph, ca = f.cos_alph, sb = f.sin_beta, cb = f.cos_beta;
  const float faxil_alph = faxil_path * ca - fnrml_path * sa;
  const float fnrml_alph = fnrml_path * ca + faxil_path * sa;
  const float fside_alph = fside_path;
  const float faxil_beta = faxil_alph * cb - fside_alph * sb;
  const float fside_beta = fside_alph * cb + faxil_path * sb;  // the unrotated axial force
  const float fnrml_beta = fnrml_alph;
  f.fside_aero_acf += fside_beta;
  f.L += fside_beta * Y - fnrml_beta * X;
  f.fnrml_aero_acf += fnrml_beta;
  f.M += faxil_beta * Y - fnrml_beta * Z;
  f.faxil_aero_acf += faxil_beta;
  f.N += faxil_beta * X - fside_beta * Z;
}

// The same turn with a weapon's own angles, into the caller's totals: the
// forces stay in path axes, the moments are summed in aircraft axes.
void addFaero_BOMB(float sin_alph, float cos_alph, float sin_beta, float cos_beta, float faxil_path,
                   float X, float fside_path, float Y, float fnrml_path, float Z, float* faxil_aero,
                   float* L, float* fside_aero, float* M, float* fnrml_aero, float* N);
