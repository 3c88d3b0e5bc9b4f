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
  // pi/4. atan(t) / t of the rest is a polynomial in t^2 fitted over that
  // range (Chebyshev nodes): within 2.2e-11 of it, relative, a few
  // ten-thousandths of a float's last bit.
  const bool steep = ay > ax;
  double t = steep ? (double)ax / ay : (double)ay / ax;
  double base = 0.0;
  if (t > 0.41421356237309503) {
    t = (t - 1.0) / (t + 1.0);
    base = 0.78539816339744831;
  }
  const double z = t * t;
  const double s =
      0.9999999999783985 +
      z * (-0.3333333209761088 +
           z * (0.19999883856651002 +
                z * (-0.14281588774449108 + z * (0.11040489244858262 + z * (-0.08456192984759267 +
                                                                          z * 0.04707348365432759)))));
  double a = base + t * s;
  if (steep) a = 1.5707963267948966 - a;
  if (x < 0.0f) a = 3.1415926535897931 - a;
  return (float)(std::signbit(y) ? -a : a);
}
