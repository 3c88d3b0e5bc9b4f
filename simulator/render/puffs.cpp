// The puff array and the spawning of puffs.
#include "simulator/render/puffs.h"

#include <cmath>
#include <functional>
#include <queue>

#include "platform/hl_rand.h"
#include "simulator/world/terrain_height.h"

namespace {

// Free slots, lowest first, so a spawn needs no search of the array.
std::priority_queue<int, std::vector<int>, std::greater<int>> free_slots;

// Gives 0 to 1, both included, for draws of 0 to 32767; the spreads in spawn_puff rest on that
// range.
float u() { return (float)HL_rand() / 32767.0f; }

}  // namespace

// A slot already released is ignored, so releasing it twice does not queue it twice.
void puff_release(int i) {
  if (i < 0 || i >= (int)vec_puf.size() || !vec_puf[i].in_play) return;
  vec_puf[i].in_play = 0;
  free_slots.push(i);
}

void puff_clear() {
  vec_puf.clear();
  free_slots = {};
}

void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size1, int color1, float alpha1) {
  for (float v : {x, y, z, vx, vy, vz, size1, alpha1})
    if (!std::isfinite(v)) return;
  if (size1 <= 0) return;
  int slot;
  // slots freed before the array was emptied are gone
  while (!free_slots.empty() && (free_slots.top() >= (int)vec_puf.size() || vec_puf[free_slots.top()].in_play))
    free_slots.pop();
  if (!free_slots.empty()) {
    slot = free_slots.top();
    free_slots.pop();
  } else if ((int)vec_puf.size() < PUFF_SLOTS) {
    slot = (int)vec_puf.size();
    vec_puf.push_back(zero_puf);
  } else {
    return;
  }
  const float delv = color1 == 3 ? 0.01f : 0.1f, lo = 1 - delv, hi = 1 + delv;
  // One factor shared by the three axes varies the speed, and a further one per axis varies the
  // direction. Together they span 0.81 to 1.21, or about 0.98 to 1.02 for colour 3.
  const float vrat = lo + (hi - lo) * u();
  float nx, ny, nz;
  int ci = 0, cj = 0;
  // The ground is measured once, at the spawn point; plot_puffs uses this height as the floor
  // however far the puff drifts.
  const float miny = find_local_y(x, z, &nx, &ny, &nz, &ci, &cj, 1);
  vec_puf_struct& p = vec_puf[slot];
  p.in_play = 1;
  p.s_x = x;
  p.s_y = y;
  p.s_z = z;
  p.s_vx = vx * vrat * (lo + (hi - lo) * u());
  p.s_vy = vy * vrat * (lo + (hi - lo) * u());
  p.s_vz = vz * vrat * (lo + (hi - lo) * u());
  p.s_miny = miny;
  p.s_size = size1 * (0.5f + u());
  p.s_dsize = size1 * (0.04f + 0.04f * u());
  p.s_color = color1;
  // May exceed 1, as 0.8 can become 1.6; drawing clamps it, so such a puff stays opaque for a
  // while before it visibly fades.
  p.s_alpha = alpha1 * (0.5f + 1.5f * u());
  p.s_rot = 360.0f * u();
}
