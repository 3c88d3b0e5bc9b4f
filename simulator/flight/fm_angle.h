// The angle of a vector, for the flight model's inner loops: the same
// angle as std::atan2 to the float's rounding, at a fraction of the
// library's cost (it runs some hundred times a sub-step).
#pragma once

#include <cmath>
#include <limits>

// atan2(y, x) in radians, -pi..pi, worked out in double precision and
// rounded once. Zeros, infinities and NaN take the library's answer.
inline float fm_atan2(float y, float x) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  constexpr float inf = std::numeric_limits<float>::infinity();
  if (!(ax < inf && ay < inf) || (ax == 0.0f && ay == 0.0f)) return std::atan2(y, x);
  // The angle from the nearer axis, tan 0..1, then above tan(pi/8) from
  // pi/4; the series of the rest converges to a double's rounding.
  const bool steep = ay > ax;
  double t = steep ? (double)ax / ay : (double)ay / ax;
  double base = 0.0;
  if (t > 0.41421356237309503) {
    t = (t - 1.0) / (t + 1.0);
    base = 0.78539816339744831;
  }
  const double z = t * t;
  const double s =
      1.0 - z * (1.0 / 3 - z * (1.0 / 5 - z * (1.0 / 7 - z * (1.0 / 9 - z * (1.0 / 11 - z * (1.0 / 13 - z * (1.0 / 15 -
      z * (1.0 / 17 - z * (1.0 / 19 - z * (1.0 / 21))))))))));
  double a = base + t * s;
  if (steep) a = 1.5707963267948966 - a;
  if (x < 0.0f) a = 3.1415926535897931 - a;
  return (float)(std::signbit(y) ? -a : a);
}
