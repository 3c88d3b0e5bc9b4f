// The terrain window around a point, ahead along a heading.
#include "simulator/panel/glass/hud_view_dims.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// 0 north, 1 east, 2 south, 3 west; a heading that is no number looks north.
int quadrant(float psi) {
  if (!std::isfinite(psi)) return 0;
  float p = std::fmod(psi, 360.0f);
  if (p < 0.0f) p += 360.0f;
  if (p < 45.0f || p >= 315.0f) return 0;
  if (p < 135.0f) return 1;
  if (p < 225.0f) return 2;
  return 3;
}

// Cells a reach covers, plus two; a reach past any grid stays a whole number.
int cells(int imax, float dis, float width) { return (int)fltmin2((float)imax * dis / width + 2.0f, 1.0e6f); }

}  // namespace

void HUD_view_dims(int ir, int jr, int xr, int zr, int* i1, int* j1, int* i2, int* j2, float* x1, float* z1,
                   float* x2, float* z2, float psi, float dis) {
  const int P = env.planet == 1 ? 1 : 0;
  const int imax = regn_imax[P], jmax = regn_jmax[P];
  if (!(dis >= 0.0f) || !std::isfinite(dis)) dis = 0.0f;
  const float w = env.hi_x - env.lo_x, h = env.hi_z - env.lo_z;
  const float x = (float)xr, z = (float)zr;
  if (!(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h)) {
    *i1 = *i2 = intlim(ir, 0, imax);
    *j1 = *j2 = intlim(jr, 0, jmax);
    *x1 = *x2 = x;
    *z1 = *z2 = z;
    return;
  }
  const int di = cells(imax, dis, w), dj = cells(jmax, dis, h);
  const int q = quadrant(psi);
  *i1 = intlim(q == 1 ? ir - 2 : ir - di, 0, imax);
  *i2 = intlim(q == 3 ? ir + 2 : ir + di, 0, imax);
  *j1 = intlim(q == 0 ? jr - 2 : jr - dj, 0, jmax);
  *j2 = intlim(q == 2 ? jr + 2 : jr + dj, 0, jmax);
  *x1 = q == 1 ? x : x - dis;
  *x2 = q == 3 ? x : x + dis;
  *z1 = q == 2 ? z : z - dis;
  *z2 = q == 0 ? z : z + dis;
}
