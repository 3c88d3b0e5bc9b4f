// The rotation between the region frame and the local horizon of a point
// away from the region's reference point.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/flight/axis_shift.h"

void axis_shift_to_quat(float dlat, float dlon, float* q) {
  const double L = hl_ref_lat() * HL_DEGTORAD;
  const double a = 0.5 * (double)dlat * HL_DEGTORAD;
  const double b = 0.5 * (double)dlon * HL_DEGTORAD;
  q[0] = (float)(std::cos(b) * std::cos(a));
  q[1] = (float)(-std::sin(b) * std::cos(L - a));
  q[2] = (float)(std::cos(b) * std::sin(a));
  q[3] = (float)(std::sin(b) * std::sin(L - a));
}
