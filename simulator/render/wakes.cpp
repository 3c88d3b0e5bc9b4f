// Wakes: a ring of 30 points per vessel, each with three sub-points (the
// starboard, centre and port strips). The side strips drift across the
// track and apart, so that the trail opens into a V behind the vessel, and
// every point fades with its age.
#include "simulator/render/wakes.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/render/airports.h"
#include "simulator/render/frame.h"

namespace {

constexpr int POINTS = 30;
enum { STARBOARD, CENTRE, PORT };
enum { X, Z, DRIFT_X, DRIFT_Z, HALF_Z, HALF_X, AGE };

struct wake_kind {
  float seglen, side_w, cntr_w;
};
// carrier, frigate, the user's aircraft
constexpr wake_kind kinds[3] = {{75, 30, 40}, {50, 20, 25}, {4, 2, 3}};

bool is_water(int code) { return code == 14 || code == 15; }

// Whether the user's aircraft rolls on water: one corner of its cell is
// water. A cell on the grid's last row or column has no far corners and
// counts as dry.
bool aircraft_on_water() {
  if (!flt[0].onground_any) return false;
  const int i = flt[0].i, j = flt[0].j;
  if (i < 0 || j < 0 || i >= GRID_NI - 1 || j >= GRID_NJ - 1) return false;
  return is_water(landuse[i][j]) || is_water(landuse[i][j + 1]) || is_water(landuse[i + 1][j + 1]) ||
         is_water(landuse[i + 1][j]);
}

void lay_point(int s, const wake_kind& k, float x, float z, float v, float psi) {
  scn.xlast[s] = x;
  scn.zlast[s] = z;
  const int e = (scn.e_base[s] + 1) % POINTS;
  scn.e_base[s] = e;
  const float sp = std::sin(psi * con.degtorad), cp = std::cos(psi * con.degtorad);
  const float offset = 0.3f * k.seglen, delpos = 0.25f * v;
  float(*p)[7] = scn.cp[s][e];
  // the starboard strip drifts towards port and the port one to starboard
  p[STARBOARD][X] = x + offset * cp;
  p[STARBOARD][Z] = z + offset * sp;
  p[STARBOARD][DRIFT_X] = -delpos * cp;
  p[STARBOARD][DRIFT_Z] = -delpos * sp;
  p[CENTRE][X] = x;
  p[CENTRE][Z] = z;
  p[PORT][X] = x - offset * cp;
  p[PORT][Z] = z - offset * sp;
  p[PORT][DRIFT_X] = delpos * cp;
  p[PORT][DRIFT_Z] = delpos * sp;
  for (int b = 0; b < 3; b++) {
    const float w = b == CENTRE ? k.cntr_w : k.side_w;
    p[b][HALF_X] = w * cp;
    p[b][HALF_Z] = w * sp;
    p[b][AGE] = 0;
  }
  scn.connect[s][e] = 1;
}

void drift_and_age(int s) {
  const float dt = mnw.prd_FM;
  for (int e = 0; e < POINTS; e++) {
    float(*p)[7] = scn.cp[s][e];
    for (int b : {STARBOARD, PORT}) {
      p[b][X] += p[b][DRIFT_X] * dt;
      p[b][Z] += p[b][DRIFT_Z] * dt;
    }
    for (int b = 0; b < 3; b++) p[b][AGE] += dt;
  }
}

void draw_strips(int s, float y, float duration) {
  static const float s1[3] = {1.0f, 0.0f, 0.5f}, s2[3] = {0.5f, 0.5f, 1.0f};
  for (int b = 0; b < 3; b++)
    for (int e = 0; e < POINTS; e++) {
      if (e == scn.e_base[s] || !scn.connect[s][e]) continue;
      const float* p = scn.cp[s][e][b];
      const float* q = scn.cp[s][(e + 1) % POINTS][b];
      float alpha = 1.0f - std::sqrt(std::fmax(p[AGE], 0.0f) / duration);
      alpha = std::fmin(std::fmax(alpha, 0.0f), 1.0f);
      OGL_setcolorINDEX(0, alpha);
      glTexCoord2f(s1[b], 0);
      glVertex3f(p[X] - p[HALF_X], y, p[Z] - p[HALF_Z]);
      glTexCoord2f(s1[b], 1);
      glVertex3f(q[X] - q[HALF_X], y, q[Z] - q[HALF_Z]);
      glTexCoord2f(s2[b], 1);
      glVertex3f(q[X] + q[HALF_X], y, q[Z] + q[HALF_Z]);
      glTexCoord2f(s2[b], 0);
      glVertex3f(p[X] + p[HALF_X], y, p[Z] + p[HALF_Z]);
    }
}

}  // namespace

void plot_wake(int s, float x, float y, float z, float v, float psi) {
  if (s < 0 || s > 2 || !(v > 0.0f)) return;
  OGL_setstate(0, 1, 3, 5, 9, 11);
  OGL_setcolorINDEX(45, 1.0f);
  const wake_kind& k = kinds[s];
  const float dist = std::hypot(x - scn.xlast[s], z - scn.zlast[s]);
  const float duration = 30.0f * k.seglen / v;
  // a jump (a new start, a vessel placed elsewhere, the aircraft gone from
  // the water) leaves the old trail unjoined
  if (!(dist <= 10.0f * k.seglen))
    for (int e = 0; e < POINTS; e++) scn.connect[s][e] = 0;
  // the trail moves once a frame, however many renders draw it
  const bool advance = frame_render_index == 0;
  if (advance && (s != 2 || aircraft_on_water()) && dist > k.seglen) lay_point(s, k, x, z, v, psi);
  if (s == 2 && !flt[0].onground_any) scn.connect[2][scn.e_base[2]] = 0;
  if (advance && !mnw.paused) drift_and_age(s);

  OGL_bind(221, 0);
  glBegin(GL_QUADS);
  if (in_ground_cone(x, z, 2000.0f)) draw_strips(s, y, duration);
  glEnd();
}
