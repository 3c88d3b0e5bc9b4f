/*
 * Adds gear and propeller forces, one component at a time, to the running totals of aircraft
 * flt[w]. Gear and propellers keep separate force totals, but their moments go through the inline
 * moment-only helpers into the same L, M and N. Every call adds and none clears, so the totals
 * must be reset before a new round of forces. The weapon variant touches no aircraft and adds only
 * to the totals its caller passes in.
 */
#include "simulator/flight/fm_accumulators.h"

#include "platform/hl_types.h"

// The moments of a force on each axis, shared by the gear's and the
// propellers' accumulators and used alone by the callers that keep their
// own totals.
void addFagear(int w, float faxil, float X, float Y) {
  flt_struct& f = flt[w];
  f.faxil_gear_acf += faxil;
  // An axial force has no moment about its own axis, so L stays out: -1000 N at X = 2, Y = -0.5
  // adds 500 to M and -2000 to N.
  addFaprop_MOMENT_ONLY(faxil, X, Y, &f.M, &f.N);
}

void addFsgear(int w, float fside, float Y, float Z) {
  flt_struct& f = flt[w];
  f.fside_gear_acf += fside;
  addFsprop_MOMENT_ONLY(fside, Y, Z, &f.L, &f.N);
}

void addFngear(int w, float fnrml, float X, float Z) {
  flt_struct& f = flt[w];
  f.fnrml_gear_acf += fnrml;
  addFnprop_MOMENT_ONLY(fnrml, X, Z, &f.L, &f.M);
}

void addFaprop(int w, float faxil, float X, float Y) {
  flt_struct& f = flt[w];
  f.faxil_prop_acf += faxil;
  addFaprop_MOMENT_ONLY(faxil, X, Y, &f.M, &f.N);
}

void addFsprop(int w, float fside, float Y, float Z) {
  flt_struct& f = flt[w];
  f.fside_prop_acf += fside;
  addFsprop_MOMENT_ONLY(fside, Y, Z, &f.L, &f.N);
}

void addFnprop(int w, float fnrml, float X, float Z) {
  flt_struct& f = flt[w];
  f.fnrml_prop_acf += fnrml;
  addFnprop_MOMENT_ONLY(fnrml, X, Z, &f.L, &f.M);
}

void addFaero_BOMB(float sin_alph, float cos_alph, float sin_beta, float cos_beta, float faxil_path,
                   float X, float fside_path, float Y, float fnrml_path, float Z, float* faxil_aero,
                   float* L, float* fside_aero, float* M, float* fnrml_aero, float* N) {
  const float faxil_alph = faxil_path * cos_alph - fnrml_path * sin_alph;
  const float fnrml_alph = fnrml_path * cos_alph + faxil_path * sin_alph;
  const float faxil_beta = faxil_alph * cos_beta - fside_path * sin_beta;
  // Takes the axial force from before the angle-of-attack turn, as addFaero does, so both give the
  // same moments for the same angles.
  const float fside_beta = fside_path * cos_beta + faxil_path * sin_beta;
  const float fnrml_beta = fnrml_alph;
  *faxil_aero += faxil_path;
  *fside_aero += fside_path;
  *fnrml_aero += fnrml_path;
  *L += fside_beta * Y - fnrml_beta * X;
  *M += faxil_beta * Y - fnrml_beta * Z;
  *N += faxil_beta * X - fside_beta * Z;
}
