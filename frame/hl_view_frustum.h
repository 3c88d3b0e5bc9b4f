// The forward view's frustum, which the 3-D pass sets and the head-up
// display's symbology must match so that it lies on the outside view.
#pragma once

#include <cmath>

// Half the frustum's width at unit distance for a horizontal field of view
// of fov_deg degrees under a zoom (below 1 counts as 1).
inline float view_half_width(float fov_deg, float zoom) {
  const float z = zoom > 1.0f ? zoom : 1.0f;
  return std::tan(fov_deg * 0.5f * (float)M_PI / 180.0f) / z;
}
