// Rain and snow around the camera, and what lies on the windshield.
//
// The rain is one fixed set of 2,000 offsets tiled over the 20 m cells
// around the camera; the view sees at most 3 × 3 × 3 of them. Light and
// heavy rain look alike: only the kind (rain or snow) changes colour and
// fall speed.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/io/sound.h"
#include "simulator/render/overlay.h"
#include "simulator/render/world_rendering.h"

namespace {

constexpr int kDrops = 2000;
constexpr float kCell = 20.0f;  // metres
constexpr float kNear = 0.04f, kFar = 40.0f;

struct rain_field {
  bool inited = false;
  float xyz[kDrops][3];
  float os[3] = {0, 0, 0};  // the scroll offset, -10..10 on each axis
};
rain_field rain;

constexpr int kMaxMarks = 50;
struct windshield_marks_state {
  int n = 0;
  float x[kMaxMarks], y[kMaxMarks], siz[kMaxMarks], phi[kMaxMarks];
};
windshield_marks_state marks;

float frac() { return (float)HL_rand() / (float)HL_RAND_MAX; }

// Back into -10..10 by whole cells; a value that is no number restarts at 0.
float wrap_cell(float v) {
  if (!std::isfinite(v)) return 0.0f;
  while (v > kCell * 0.5f) v -= kCell;
  while (v < -kCell * 0.5f) v += kCell;
  return v;
}

float light_pow(float f) { return f > 0.0f ? std::pow(f, 0.4f) : 0.0f; }

}  // namespace

float rain_drop_alpha(const float p[3]) {
  const float d = (p[2] * ren.cos_final_psi - p[0] * ren.sin_final_psi) * ren.cos_final_the - p[1] * ren.sin_final_the;
  if (!(d > -kCell && d < 0.0f)) return 0.0f;
  return 1.0f + d / kCell;
}

int windshield_marks() { return marks.n; }

void OGL_rain() {
  if (!rain.inited) {
    for (auto& p : rain.xyz)
      for (float& c : p) c = -10.0f + 20.0f * frac();
    rain.inited = true;
  }

  // The world's field of view around the camera, clipped close in.
  const float zoom = fltmax2(ren.zoom_act, 1.0f);
  const float s = std::tan(ren.FOV * 0.5f * (float)(M_PI / 180.0)) / zoom * kNear;
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  const float aspect = (vp[2] > 0) ? (float)vp[3] / (float)vp[2] : 0.75f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-s, s, -s * aspect, s * aspect, kNear, kFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(ren.cock_the, -1, 0, 0);
  glRotatef(ren.cock_psi, 0, 1, 0);
  if (ren.vert1) glRotatef(-90, 0, 0, 1);
  if (ren.vert2) glRotatef(90, 0, 0, 1);
  glRotatef(ren.basic_phi, 0, 0, 1);
  glRotatef(ren.basic_the, -1, 0, 0);
  glRotatef(ren.basic_psi, 0, 1, 0);

  const bool snow = atm.rain_rat_amb <= atm.snow_rat_amb;
  float r = snow ? 1.0f : 0.75f, g = r, b = r;
  const float fall = (snow ? 3.0f : 20.0f) * con.ktstomsc;
  if (!flt[0].lite_map && !flt[0].str_inflash) {
    r *= light_pow(r_manual_lighting);
    g *= light_pow(g_manual_lighting);
    b *= light_pow(b_manual_lighting);
  }
  r = fltlim(r + flt[0].bea_alpha, 0.0f, 1.0f);
  if (ren.night_vision_on) r = 0.0f, g = 1.0f, b = 0.0f;

  if (!(atm.rain_rat_amb + atm.snow_rat_amb > 0.01f)) return;

  // The cells the view can reach: the side beyond the sky box is not seen.
  int lo[3], hi[3];
  for (int a = 0; a < 3; a++) {
    lo[a] = ren.view_xyz[a] <= ren.xyz_lo_cone_sky[a] ? 0 : -1;
    hi[a] = ren.view_xyz[a] >= ren.xyz_hi_cone_sky[a] ? 0 : 1;
  }

  const float dt = mnw.prd_FM;
  rain.os[0] = wrap_cell(rain.os[0] + (flt[0].vx - atm.wind_X_msc) * dt);
  rain.os[1] = wrap_cell(rain.os[1] + (flt[0].vy + fall - atm.wind_Y_msc) * dt);
  rain.os[2] = wrap_cell(rain.os[2] + (flt[0].vz - atm.wind_Z_msc) * dt);

  OGL_setstate(1, 0, 3, 5, 9, 11);
  glBegin(GL_POINTS);
  for (int i = lo[0]; i <= hi[0]; i++)
    for (int j = lo[1]; j <= hi[1]; j++)
      for (int k = lo[2]; k <= hi[2]; k++)
        for (const auto& d : rain.xyz) {
          const float p[3] = {kCell * (float)i - rain.os[0] + d[0], kCell * (float)j - rain.os[1] + d[1],
                              kCell * (float)k - rain.os[2] + d[2]};
          const float alpha = rain_drop_alpha(p);
          if (alpha <= 0.0f) continue;
          glColor4f(r, g, b, alpha);
          glVertex3f(p[0], p[1], p[2]);
        }
  glEnd();
}

void OGL_windshield_effects(int is_frontview, float hail_rat, float ice_rat) {
  if (mnw.first_miss_cycle) marks.n = 0;
  if (!is_frontview) return;
  const float x1 = mnw.x1_pix, y1 = mnw.y1_pix, x2 = mnw.x2_pix, y2 = mnw.y2_pix;

  if (hail_rat > 0.5f && frac() < mnw.prd_FM * hail_rat && marks.n < kMaxMarks) {
    SOUND_play_buffer(44, 1.0f, 1.0f);
    const int n = marks.n++;
    marks.x[n] = x1 + (x2 - x1) * frac();
    marks.y[n] = y1 + (y2 - y1) * frac();
    marks.siz[n] = 10.0f + 30.0f * frac();
    marks.phi[n] = 360.0f * frac();
  }
  for (int n = 0; n < marks.n; n++) {
    const float sz = marks.siz[n];
    glPushMatrix();
    glTranslatef(marks.x[n], marks.y[n], 0.0f);
    glRotatef(marks.phi[n], 0, 0, 1);
    need_texture(222);
    OGL_2dquad(222, 8, 1.0f, -sz, -sz, 0, 0, -sz, sz, 0, 1, sz, sz, 1, 1, sz, -sz, 1, 0, 1, 1);
    glPopMatrix();
  }

  if (ren.glare_rat > 0.01f) {
    need_texture(219);
    OGL_assigncolor(92, ren.lgt_dir[0], ren.lgt_dir[1], ren.lgt_dir[2]);
    OGL_2dquad(219, 92, ren.glare_rat, x1, y1, 0, 0, x1, y2, 0, 10, x2, y2, 15, 10, x2, y1, 15, 0, 1, 1);
  }

  if (ice_rat > 0.0f) {
    // The frost keeps its crystals square: as many repeats down as the
    // view's shape asks for, worked out from the rectangle of this call.
    const float v = (x2 > x1) ? 3.0f * (y2 - y1) / (x2 - x1) : 3.0f;
    need_texture(217);
    OGL_2dquad(217, 0, fltlim(std::sqrt(ice_rat), 0.0f, 1.0f), x1, y1, 0, 0, x1, y2, 0, v, x2, y2, 3, v, x2, y1, 3,
               0, 1, 1);
  }

  if (ren.view_type_act == 1500 && flt[0].V_msc > 1.0f && veh[0].yawstring_x > 0.0f && veh[0].yawstring_y > 0.0f) {
    const int k = (ren.cockpit_lite_on && ren.view_bmp_avail[8]) ? 8 : 0;
    const float x = veh[0].yawstring_x;
    const float y = veh[0].yawstring_y - mnw.look_up + (veh[0].HUD_ctr_y[k] - veh[0].HUD_ctr_y[0]);
    OGL_line(8, 1.0f, x, y, x + 50.0f * flt[0].sin_beta, y + 50.0f * flt[0].cos_beta);
  }
}
