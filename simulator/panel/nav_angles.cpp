// The directions the heading displays blend as the aircraft gathers speed.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/nav_instruments.h"

float blend_angle(float from, float to, float k) { return from + fltlim(k, 0.0f, 1.0f) * fltwrap(to - from, -180.0f, 180.0f); }

float blended_track(float psi) {
  const flt_struct& f = flt[0];
  const float trk = finite_or(f.h_path, 0.0f) + finite_or(env.mag_var, 0.0f);
  return blend_angle(psi, trk, finite_or(f.V_msc, 0.0f));
}
