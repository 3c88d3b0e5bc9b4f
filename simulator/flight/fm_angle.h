// The angle of a vector, for the flight model's inner loops: the same
// angle as std::atan2 within two units in the last place of a float, at a
// fraction of the library's cost (it runs some hundred times a sub-step).
#pragma once

#include <cmath>
#include <limits>

// atan2(y, x) in radians, -pi..pi. Zeros, infinities and NaN take the
// library's answer.
inline float fm_atan2(float y, float x) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  constexpr float inf = std::numeric_limits<float>::infinity();
  if (!(ax < inf && ay < inf) || (ax == 0.0f && ay == 0.0f)) return std::atan2(y, x);
  // The angle from the nearer axis, tan 0..1, then above tan(pi/8) from pi/4.
  const bool steep = ay > ax;
  float t = steep ? ax / ay : ay / ax;
  float base = 0.0f;
  if (t > 0.41421356f) {
    t = (t - 1.0f) / (t + 1.0f);
    base = 0.78539816f;
  }
  const float z = t * t;
  float a = base + (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z - 3.33329491539e-1f) *
                       z * t +
            t;
  if (steep) a = 1.57079633f - a;
  if (x < 0.0f) a = 3.14159265f - a;
  return y < 0.0f ? -a : a;
}
