// Small shared helpers: clamps, ranges, minima and maxima, wraps, rounding,
// interpolation, random numbers and byte order. Their edge rules are relied
// on throughout (which bound wins, inclusive ranges, halves away from zero),
// so change none of them lightly.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/hl_rand.h"

extern float randrat[10000];

// ---- clamps and range tests ------------------------------------------------

// The lower bound is tested first, so it wins when min > max.
inline int intlim(int in, int min, int max) {
  if (in < min) return min;
  if (in > max) return max;
  return in;
}
// A NaN comes back unchanged (it compares false with both bounds).
inline float fltlim(float in, float min, float max) {
  if (in < min) return min;
  if (in > max) return max;
  return in;
}
inline int intrange(int x, int x1, int x2) { return (x1 <= x && x <= x2) ? 1 : 0; }
inline int fltrange(float x, float x1, float x2) { return (x1 <= x && x <= x2) ? 1 : 0; }
// Corners are not reordered: a box given with x1 > x2 contains nothing.
inline int flt_box(float x, float y, float x1, float y1, float x2, float y2) {
  return (x1 <= x && x <= x2 && y1 <= y && y <= y2) ? 1 : 0;
}
// Pushes a value out of the band lo..hi to the nearer edge; the midpoint goes to hi.
inline float fallout(float in, float lo, float hi) {
  if (in < lo || in > hi) return in;
  return (in < (lo + hi) * 0.5f) ? lo : hi;
}

// ---- minima and maxima -----------------------------------------------------

inline int intmax2(int x1, int x2) { return (x1 < x2) ? x2 : x1; }
inline int intmin2(int x1, int x2) { return (x1 < x2) ? x1 : x2; }
// A tie or a NaN gives the second value.
// A value that went NaN or infinite falls back to `rest`.
inline float finite_or(float v, float rest) { return std::isfinite(v) ? v : rest; }

inline float fltmax2(float x1, float x2) { return (x1 > x2) ? x1 : x2; }
inline float fltmin2(float x1, float x2) { return (x1 < x2) ? x1 : x2; }
inline float fltmax3(float x1, float x2, float x3) {
  float m = fltmax2(x1, x2);
  return (x3 > m) ? x3 : m;
}
inline float fltmin3(float x1, float x2, float x3) {
  float m = fltmin2(x1, x2);
  return (x3 < m) ? x3 : m;
}
inline float fltmax4(float x1, float x2, float x3, float x4) {
  return fltmax2(fltmax2(x1, x2), fltmax2(x3, x4));
}
inline float fltmin4(float x1, float x2, float x3, float x4) {
  return fltmin2(fltmin2(x1, x2), fltmin2(x3, x4));
}
inline float fltmax5(float x1, float x2, float x3, float x4, float x5) {
  return fltmax2(fltmax3(x1, x2, x3), fltmax2(x4, x5));
}
inline float fltmin5(float x1, float x2, float x3, float x4, float x5) {
  return fltmin2(fltmin3(x1, x2, x3), fltmin2(x4, x5));
}

// ---- wrapping ----------------------------------------------------------------

// Period max - min + 1; both min and max are valid results. A period of zero
// or less (max < min) returns the input at once instead of looping forever.
inline int intwrap(int in, int min, int max) {
  int64_t period = (int64_t)max - (int64_t)min + 1;
  if (period <= 0) return in;
  int64_t v = in;
  if (v < min) v += ((min - v + period - 1) / period) * period;
  if (v > max) v -= ((v - max + period - 1) / period) * period;
  return (int)v;
}

namespace hl_detail {
// Shared body of fltwrap and dobwrap: adds the period while below min, then
// subtracts it while above max. Far-out values take one step computed by
// division, so the work is bounded whatever the input.
template <typename T>
inline T wrap_period(T in, T min, T max) {
  T period = max - min;
  if (period == 0) return in;
  if (!(period > 0) || !std::isfinite(in) || !std::isfinite(period)) return in;
  if (in < min) {
    T steps = std::ceil((min - in) / period);
    if (steps > 2) in += (steps - 1) * period;
    for (int n = 0; in < min && n < 4; n++) in += period;
    if (in < min) return min;  // lost to rounding of a huge input
  }
  if (in > max) {
    T steps = std::ceil((in - max) / period);
    if (steps > 2) in -= (steps - 1) * period;
    for (int n = 0; in > max && n < 4; n++) in -= period;
    if (in > max || in < min) return max;
  }
  return in;
}
}  // namespace hl_detail

// Period max - min; min and max both stay as they are (fltwrap(360, 0, 360)
// is 360), a NaN passes through, max == min leaves the input unchanged.
inline float fltwrap(float in, float min, float max) { return hl_detail::wrap_period(in, min, max); }
inline double dobwrap(double in, double min, double max) {
  return hl_detail::wrap_period(in, min, max);
}

// ---- rounding and magnitudes -------------------------------------------------

// Halves go away from zero: 2.5 gives 3, -2.5 gives -3. Values beyond the
// int range give its ends and a NaN gives 0, so no input is undefined.
inline int intround(float in) {
  if (in != in) return 0;
  const float r = (in >= 0.0f) ? in + 0.5f : in - 0.5f;
  if (r >= 2147483648.0f) return INT_MAX;
  if (r <= -2147483648.0f) return INT_MIN;
  return (int)r;
}
inline float fltnear(float in, float nearest) { return (float)intround(in / nearest) * nearest; }
inline int intnear(int in, int nearest) { return (int)fltnear((float)in, (float)nearest); }
inline float flt_abs(float in) { return (in < 0.0f) ? -in : in; }
// The magnitude of INT_MIN does not fit an int; it gives INT_MAX instead of overflowing.
inline int int_abs(int in) {
  if (in == INT_MIN) return INT_MAX;
  return (in < 0) ? -in : in;
}
inline float sign(float in) { return (in < 0.0f) ? -1.0f : 1.0f; }
inline float sqr(float in) { return in * in; }
inline float pythag(float p, float q) { return std::sqrt(p * p + q * q); }
inline float pythag(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
inline void int_switch(int* a, int* b) {
  int t = *a;
  *a = *b;
  *b = t;
}
inline void flt_switch(float* a, float* b) {
  float t = *a;
  *a = *b;
  *b = t;
}

// ---- interpolation ---------------------------------------------------------

// Linear through (x1, y1) and (x2, y2). Without extrap the result stays
// between y1 and y2; with x1 == x2 it is the mean of y1 and y2.
inline float interp(float x1, float y1, float x2, float y2, float x, int extrap) {
  if (x1 == x2) return (y1 + y2) * 0.5f;
  float y = (y2 - y1) / (x2 - x1) * (x - x1) + y1;
  if (extrap) return y;
  return fltlim(y, fltmin2(y1, y2), fltmax2(y1, y2));
}

// ---- random numbers ----------------------------------------------------------

// min + r (max - min) / 32767: both ends can occur.
inline float flt_rand(float min, float max) {
  return min + (float)HL_rand() * (max - min) / 32767.0f;
}
// min to max inclusive, in integer arithmetic.
inline int int_rand(int min, int max) {
  return min + (int)(((int64_t)HL_rand() * ((int64_t)max - min + 1)) / 32768);
}
// Seeded draws index the fixed ratio table, so one seed gives one value for
// the whole run. A negative seed is folded into the table like any other.
inline int randrat_index(int seed) {
  int i = seed % 10000;
  return (i < 0) ? i + 10000 : i;
}
inline float flt_seedrand(float min, float max, int seed) {
  return min + (max - min) * randrat[randrat_index(seed)];
}
inline int int_seedrand(int min, int max, int seed) {
  return min + (int)((float)(max - min + 1) * randrat[randrat_index(seed)]);
}
// Fills randrat from the generator, in index order.
void init_rand_rat();

// ---- byte order --------------------------------------------------------------

inline void rev_byte_order4(void* add) {
  unsigned char* b = (unsigned char*)add;
  unsigned char t0 = b[0], t1 = b[1];
  b[0] = b[3];
  b[1] = b[2];
  b[2] = t1;
  b[3] = t0;
}

// ---- validity of computed values ---------------------------------------------

// 1 for a value no table should hold: not a number, infinite, or at or beyond
// 1e10 in magnitude (a finite value there comes from a division by almost zero).
inline int check_nan(float val) {
  const float min_val = -10000000000.0f;
  const float max_val = 10000000000.0f;
  if (std::isnan(val) || std::isinf(val)) return 1;
  return (val <= min_val || val >= max_val) ? 1 : 0;
}

// Geometry, rotation and aircraft-query helpers.
#include "platform/hl_inline_geo.h"
