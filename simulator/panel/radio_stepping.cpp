// Tuning steps of the radios: one part of a frequency or transponder code,
// held as an integer, changed with the wrap-around and raster of its radio.
#include "simulator/panel/panel_services.h"

namespace {

// v brought into lo..hi by whole periods of hi - lo + 1, as repeated
// adding or subtracting would, without looping on a large step.
int wrap_into(long long v, int lo, int hi) {
  const long long n = hi - lo + 1;
  return (int)(lo + (((v - lo) % n) + n) % n);
}

// The fraction one 25 kHz channel up (inc >= 0) or down: two hundredths,
// then the last digit pulled onto the raster .x0, .x2, .x5, .x7, wrapping
// within the megahertz.
int raster_step(int hundredths, int inc) {
  int h = hundredths + (inc >= 0 ? 2 : -2);
  if (h < 0) h += 100;
  if (h % 10 == 1) h -= 1;
  if (h % 10 == 3) h -= 1;
  if (h % 10 == 4) h += 1;
  if (h % 10 == 6) h -= 1;
  if (h % 10 == 8) h -= 1;
  if (h % 10 == 9) h += 1;
  if (h > 99) h -= 100;
  return h;
}

void mhz_step(int* in, int inc, int part, int lo, int hi) {
  int mhz = *in / 100, hundredths = *in % 100;
  if (part == 1) mhz = wrap_into((long long)mhz + inc, lo, hi);
  if (part == 2) hundredths = raster_step(hundredths, inc);
  *in = mhz * 100 + hundredths;
}

}  // namespace

void NAVinc(int* in, int inc, int part) { mhz_step(in, inc, part, 108, 117); }
void COMinc(int* in, int inc, int part) { mhz_step(in, inc, part, 118, 136); }

void ADFinc(int* in, int inc, int part) {
  int d[3] = {(*in / 100) % 10, (*in / 10) % 10, *in % 10};
  if (part >= 1 && part <= 3) d[part - 1] = wrap_into((long long)d[part - 1] + inc, 0, 9);
  *in = d[0] * 100 + d[1] * 10 + d[2];
}

void XPNinc(int* in, int inc, int part) {
  int d[4] = {(*in / 1000) % 10, (*in / 100) % 10, (*in / 10) % 10, *in % 10};
  if (part >= 1 && part <= 4) d[part - 1] = wrap_into((long long)d[part - 1] + inc, 0, 7);
  *in = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
}
