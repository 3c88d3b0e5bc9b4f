// Moving and drawing the wash trail: each element drifts with its own
// decaying speed and the wind, grows, spins, stays above the ground and
// fades in and out; the trail is a tube of squares joined corner to corner.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/scenery.h"
#include "simulator/render/vis_wash.h"

namespace {

float u() { return (float)HL_rand() / 32767.0f; }

// The square's corners: spun by its angle, pitched and turned to the
// trail's heading, about its centre.
void place_corners(int en, int i) {
  const float s = scn.cont_size[en][i], phi = scn.cont_phirad[en][i];
  const float sphi = std::sin(phi), cphi = std::cos(phi);
  const float sthe = scn.cont_sinthe[en][i], cthe = scn.cont_costhe[en][i];
  const float spsi = scn.cont_sinpsi[en][i], cpsi = scn.cont_cospsi[en][i];
  const float* c = scn.cont_xyz[en][i];
  static const float sign[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int k = 0; k < 4; k++) {
    const float a = sign[k][0] * s, b = sign[k][1] * s;
    const float uu = a * cphi - b * sphi, w = b * cphi + a * sphi;
    const float y = uu * cthe, d = uu * sthe;
    float* v = scn.cont_xyz_vertex[en][i][k];
    v[0] = c[0] + w * cpsi - d * spsi;
    v[1] = c[1] + y;
    v[2] = c[2] + d * cpsi + w * spsi;
  }
}

// Inside the region; a corner that is not a number fails too, so an
// element without a direction cannot live for ever.
bool in_region(const float* v) {
  return v[0] >= env.lo_x && v[0] <= env.hi_x && v[2] >= env.lo_z && v[2] <= env.hi_z;
}

void step(int en, int i, float dt, float inertia) {
  float& age = scn.cont_age[en][i];
  age += dt;
  if (age > scn.cont_agemax[en][i]) scn.cont_inited[en][i] = 0;
  float* c = scn.cont_xyz[en][i];
  float* v = scn.cont_vxyz[en][i];
  c[0] += (v[0] + atm.wind_X_msc) * dt;
  c[1] += (v[1] + atm.wind_Y_msc) * dt;
  c[2] += (v[2] + atm.wind_Z_msc) * dt;
  for (int a = 0; a < 3; a++) v[a] *= inertia;
  scn.cont_size[en][i] += scn.cont_sizeinc[en][i] * (0.75f + 0.5f * u()) * dt;
  float& phi = scn.cont_phirad[en][i];
  phi += scn.cont_rot_rate[en][i] * (0.75f + 0.5f * u()) * dt;
  constexpr float TWO_PI = (float)(2.0 * M_PI);
  phi = std::fmod(phi, TWO_PI);
  if (phi < 0.0f) phi += TWO_PI;
  const float floor_y = flt[0].terrain_y_cg + scn.cont_size[en][i];
  if (c[1] < floor_y) c[1] = floor_y;
  place_corners(en, i);
  for (int k = 0; k < 4; k++)
    if (!in_region(scn.cont_xyz_vertex[en][i][k])) scn.cont_inited[en][i] = 0;
}

}  // namespace

void plot_vis_wash() {
  const float dt = mnw.prd_FM, inertia = 1.0f - 3.0f * dt;
  const int rings = std::clamp((int)veh[0].num_engines, 0, VIS_WASH_RINGS);
  // every render of the frame draws the trail; only the first moves it
  if (!mnw.paused && frame_render_index == 0)
    for (int en = 0; en < rings; en++)
      for (int i = 0; i < VIS_WASH_SLOTS; i++)
        if (scn.cont_inited[en][i]) step(en, i, dt, inertia);

  OGL_setstate(1, 0, 3, 5, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  for (int en = 0; en < rings; en++)
    for (int i = 0; i < VIS_WASH_SLOTS; i++) {
      const int next = (i + 1) % VIS_WASH_SLOTS;
      if (!scn.cont_inited[en][i] || !scn.cont_inited[en][next]) continue;
      const float age_rat = scn.cont_age[en][i] / (scn.cont_agemax[en][i] + 0.01f);
      const float fade = age_rat < 0.04f ? 25.0f * age_rat : 1.04f - age_rat;
      OGL_setcolorRGBA(1.0f, 1.0f - age_rat, 0.0f, fade * 0.25f, 1);
      const float(*p)[3] = scn.cont_xyz_vertex[en][i];
      const float(*q)[3] = scn.cont_xyz_vertex[en][next];
      glBegin(GL_LINE_STRIP);
      for (int k = 0; k <= 4; k++) glVertex3fv(p[k % 4]);
      glEnd();
      glBegin(GL_LINES);
      for (int k = 0; k < 4; k++) {
        glVertex3fv(p[k]);
        glVertex3fv(q[k]);
      }
      glEnd();
    }
}
