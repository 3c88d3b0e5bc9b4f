// Starting the elements of the wash trail behind the user's engines.
#include "simulator/render/vis_wash.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"

namespace {

float u() { return (float)HL_rand() / 32767.0f; }

// The swirl of engine en's wash, rad/s: a propeller's from the side wash at
// its blade tips and its turning sense; a jet's a fixed rate, left engines
// one way and right engines the other.
float spin_rate(int en) {
  if (en_is_prop(0, en)) {
    const float blade = veh[0].semilen_SEG[en];
    if (!(blade > 0.0f)) return 0.0f;
    const float r = std::fabs(flt[0].POINT_side_wash[en]) / blade;
    return veh[0].prop_dir[en] < 0.0f ? -r : r;
  }
  const float x = veh[0].Xarm[en];
  if (std::fabs(x) > 0.01f) return x > 0.0f ? -1.5f : 1.5f;
  return 0.0f;
}

}  // namespace

void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1, float sizeinc,
                    float agemax, int en) {
  if (en < 0 || en >= VIS_WASH_RINGS) return;
  if (!(size1 >= 0.01f)) return;
  const float rot = spin_rate(en);
  int& index = scn.cont_index[en];
  if (index < 0 || index >= VIS_WASH_SLOTS) index = 0;
  const int i = index;
  const int prev = (i + VIS_WASH_SLOTS - 1) % VIS_WASH_SLOTS, next = (i + 1) % VIS_WASH_SLOTS;
  index = next;
  // the slot after the newest is dead: the tube does not join the newest
  // element to the oldest
  scn.cont_inited[en][i] = 1;
  scn.cont_inited[en][next] = 0;
  scn.cont_age[en][i] = 0;
  scn.cont_agemax[en][i] = agemax;
  float* c = scn.cont_xyz[en][i];
  c[0] = x, c[1] = y, c[2] = z;
  float* v = scn.cont_vxyz[en][i];
  v[0] = vx, v[1] = vy, v[2] = vz;
  float psi = 0, the = 0;
  if (scn.cont_inited[en][prev]) {
    const float* p = scn.cont_xyz[en][prev];
    const float dx = x - p[0], dy = y - p[1], dz = z - p[2];
    psi = std::atan2(-dx, dz);
    // a zero step gives no direction: its NaN pitch drops the element at
    // its first move
    the = std::atan(-dy / std::sqrt(dx * dx + dz * dz));
  }
  scn.cont_sinpsi[en][i] = std::sin(psi), scn.cont_cospsi[en][i] = std::cos(psi);
  scn.cont_sinthe[en][i] = std::sin(the), scn.cont_costhe[en][i] = std::cos(the);
  scn.cont_sizeinc[en][i] = sizeinc * (0.75f + 0.5f * u());
  scn.cont_size[en][i] = size1 * (0.5f + 1.0f * u());
  scn.cont_rot_rate[en][i] = rot;
  scn.cont_phirad[en][i] = -0.1f + 0.2f * u();
}
