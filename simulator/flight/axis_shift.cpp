// The rotation between the region frame and the local horizon of a point
// away from the region's reference point.
#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/flight/axis_shift.h"

namespace {

// The position's latitude and longitude move once a frame, after the
// sub-steps, and the sub-steps, the gyros and the sky all ask for the same
// point, some from the reference point's side and some from the aircraft's:
// the last two answers are kept, each with the exact bits it was asked with.
struct shift_key {
  double ref_lat;
  float dlat, dlon;
};
struct shift_answer {
  bool valid;
  shift_key key;
  float q[4];
};
shift_answer kept[2];
int kept_next = 0;

void work_out(const shift_key& k, float* q) {
  const double L = k.ref_lat * HL_DEGTORAD;
  const double a = 0.5 * (double)k.dlat * HL_DEGTORAD;
  const double b = 0.5 * (double)k.dlon * HL_DEGTORAD;
  q[0] = (float)(std::cos(b) * std::cos(a));
  q[1] = (float)(-std::sin(b) * std::cos(L - a));
  q[2] = (float)(std::cos(b) * std::sin(a));
  q[3] = (float)(std::sin(b) * std::sin(L - a));
}

}  // namespace

void axis_shift_to_quat(float dlat, float dlon, float* q) {
  shift_key key;
  std::memset(&key, 0, sizeof key);  // the padding too: keys are compared as bytes
  key.ref_lat = hl_ref_lat();
  key.dlat = dlat;
  key.dlon = dlon;
  for (shift_answer& s : kept)
    if (s.valid && std::memcmp(&s.key, &key, sizeof key) == 0) {
      std::memcpy(q, s.q, sizeof s.q);
      return;
    }
  shift_answer& s = kept[kept_next];
  kept_next ^= 1;
  work_out(key, s.q);
  s.key = key;
  s.valid = true;
  std::memcpy(q, s.q, sizeof s.q);
}
