// The region's forest fire: a line of ten spots across the wind, each a
// flickering flame billboard facing the camera, with smoke rising from them.
#include "simulator/render/fires.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/airports.h"
#include "simulator/render/frame.h"
#include "simulator/render/puffs.h"
#include "simulator/render/scenery.h"
#include "simulator/world/terrain_height.h"

namespace {

// The line's shape and each spot's animation phase, drawn once for the
// whole run so that the fire keeps its look.
bool fire_shaped = false;
float d_len[10], d_off[10];
int d_tex[10];
int fire_i, fire_j;

// The fire draws its shape and its smoke spots from a sequence of its own,
// 0..32767 like the program's: whether a fire burns in view then leaves the
// program's sequence, which the weather and the instruments draw from, as it
// was, so a flight does not change with the fire drawn or not.
unsigned fire_seed = 12345u;
int fire_rand() {
  fire_seed = fire_seed * 1103515245u + 12345u;
  return (int)((fire_seed >> 16) & 0x7fff);
}

float scatter() { return -40.0f + 80.0f * (float)fire_rand() / 32767.0f; }

void shape_fire() {
  static const float along[10] = {0, 50, 150, 200, 250, 300, 350, 400, 450, 0};
  d_len[0] = d_len[9] = 0;
  for (int i = 1; i <= 8; i++) d_len[i] = along[i] + scatter();
  for (int i = 0; i <= 8; i++) d_off[i] = scatter();
  d_off[9] = 0;
  for (int i = 0; i < 10; i++) d_tex[i] = (int)(((int64_t)fire_rand() * 12) / 32768);
  fire_shaped = true;
}

}  // namespace

void plot_fires() {
  constexpr float SIZE = 35.0f;  // half-width of a flame; it stands 1.5 times that high
  if (!fire_shaped) shape_fire();
  const float psi_line = (atm.set_wind_dir_mag[0] + 90.0f) * (float)(M_PI / 180.0);
  const float sp = std::sin(psi_line), cp = std::cos(psi_line);
  for (int i = 1; i < 10; i++) {
    scn.firexyz[i][0] = scn.firexyz[0][0] + d_len[i] * sp - d_off[i] * cp;
    scn.firexyz[i][2] = scn.firexyz[0][2] - d_len[i] * cp + d_off[i] * sp;
  }
  float vx, vy, vz;
  for (int i = 0; i < 10; i++)
    scn.firexyz[i][1] = find_local_y(scn.firexyz[i][0], scn.firexyz[i][2], &vx, &vy, &vz, &fire_i, &fire_j, 0);

  OGL_setstate(0, 1, 3, 5, 8, 11);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(207, 0);
  const int phase_offset = (int)((int64_t)std::floor(mnw.totl_time * 10.0f) % 12);
  // Flames give light: the cards add their colour to what lies behind them
  // (black adds nothing), and fade into the haze as they add less, not by
  // painting the haze's colour over the ground.
  float fog_rgba[4];
  glGetFloatv(GL_FOG_COLOR, fog_rgba);
  static const float kNoLight[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  glFogfv(GL_FOG_COLOR, kNoLight);
  glBlendFunc(GL_ONE, GL_ONE);
  for (int i = 0; i < 10; i++) {
    // the view test runs for every spot so that the cone box is written
    // even when the whole fire is out
    const bool seen = in_ground_cone(scn.firexyz[i][0], scn.firexyz[i][2], 100.0f);
    if (!scn.fire_on[i] || !seen) continue;
    const int phase = ((phase_offset + d_tex[i]) % 12 + 12) % 12;
    const float t_os = (float)phase / 12.0f;
    glPushMatrix();
    glTranslatef(scn.firexyz[i][0], scn.firexyz[i][1], scn.firexyz[i][2]);
    glRotatef(-ren.final_psi, 0, 1, 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, t_os);
    glVertex3f(-SIZE, 0, 0);
    glTexCoord2f(0, t_os + 0.0833f);
    glVertex3f(-SIZE, 1.5f * SIZE, 0);
    glTexCoord2f(1, t_os + 0.0833f);
    glVertex3f(SIZE, 1.5f * SIZE, 0);
    glTexCoord2f(1, t_os);
    glVertex3f(SIZE, 0, 0);
    glEnd();
    glPopMatrix();
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glFogfv(GL_FOG_COLOR, fog_rgba);
  // smoke from one spot, burning or not; once a pulse, not once per render
  if (mnw.puff10 && frame_render_index == 0) {
    const int k = (int)(((int64_t)fire_rand() * 10) / 32768);
    spawn_puff(scn.firexyz[k][0], scn.firexyz[k][1] + 20.0f, scn.firexyz[k][2], 0, 30, 0, 10, 11, 2.0f);
  }
}

void fires_reset_for_tests() {
  fire_shaped = false;
  fire_seed = 12345u;
}
