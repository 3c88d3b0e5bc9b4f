// The attitude indicators: the round gyro horizons (vacuum and electric,
// with or without an OFF flag and an adjusting knob), the glass horizons and
// the two horizon elements of the glass displays, the all-attitude ball and
// the rotating globe. The card, the symbols and the bank scale are frames of
// the slot's image layers; the ball and the globe are a textured sphere
// drawn in a small perspective of their own inside the instrument's box.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

struct ah_kind {
  int type;
  int vac_ele;  // which gyro's indications: 0 vacuum, 1 electric
  bool has_flag, has_knob, is_glass, is_3d;
  int tape;   // calibration entry of the pitch scale; -1 none
  int slots;  // frames in the symbol strip
};
constexpr ah_kind KINDS[] = {
    {90, 0, true, true, false, false, 8, 6},     {91, 1, false, false, true, false, 13, 6},
    {92, 1, false, false, true, false, 14, 6},   {93, 1, false, false, true, false, 15, 6},
    {166, 1, false, false, true, false, 18, 7},  {448, 1, false, true, false, false, 12, 6},
    {460, 0, true, true, false, false, 10, 6},   {477, 1, false, false, false, true, -1, 6},
    {484, 1, false, false, true, false, 19, 7},  {520, 0, false, false, false, false, 7, 6},
    {521, 0, true, false, false, false, 9, 6},   {522, 1, true, false, false, false, 11, 6},
    {523, 1, false, false, false, false, 16, 6}, {524, 1, false, true, false, false, 17, 6},
    {532, 1, false, false, false, true, 20, 6},
};

const ah_kind* kind_of(int type) {
  for (const ah_kind& k : KINDS)
    if (k.type == type) return &k;
  return nullptr;
}

// Frames of the symbol strip.
enum { AIRCRAFT = 0, AIRCRAFT_SC = 1, COMMAND_BARS = 2, ROLL_BAR = 3, PITCH_BAR = 4, FLAG = 5, SLIP = 6 };

// The lagged flight-director commands and the OFF flags' swing, shared by
// every horizon on the panel and advanced once per horizon drawn.
float phi_fd = 0.0f, the_fd = 0.0f;
float flag_angle[2] = {0.0f, 0.0f};

// Image units per degree of pitch from the type's calibration tape; a tape
// whose two values are (nearly) equal gives no pitch scale at all.
float pitch_scale(int tape) {
  if (tape < 0 || tape >= TAPE_COUNT) return 0.0f;
  const float dv = v_top_tape[tape][0] - v_bot_tape[tape][0];
  if (!(std::fabs(dv) >= 1.0e-6f)) return 0.0f;
  const float ppd = (t_top_tape[tape][0] - t_bot_tape[tape][0]) / dv;
  return std::isfinite(ppd) ? ppd : 0.0f;
}

// The unit sphere of the ball and the globe: 9 bands of 20 degrees of
// latitude from the bottom pole, 19 vertex pairs each, from the
// whole-degree tables. The outside faces wind clockwise on the screen, the
// drawing kit's front faces.
void sphere(float s_frac, float t_frac) {
  for (int lat = 0; lat < 180; lat += 20) {
    glBegin(GL_QUAD_STRIP);
    for (int lon = 0; lon <= 360; lon += 20) {
      for (int l : {lat, lat + 20}) {
        glTexCoord2f((float)lon / 360.0f * s_frac, (float)l / 180.0f * t_frac);
        glVertex3f(lookup_sin[lon] * lookup_sin[l], -lookup_cos[l], lookup_cos[lon] * lookup_sin[l]);
      }
    }
    glEnd();
  }
}

constexpr float NEAR_DIM = 1.0f, CLIP_DIM = 7.0f;

// The ball or the globe seen through a frustum over the instrument's box,
// its far plane through the sphere's centre; then the panel's projection.
void draw_ball(const ah_kind& k, int clip_dx, int clip_dy, float phi, float the) {
  const int t = layer_tex(1);
  if (!tex_loaded(t)) return;
  const float s = ins_size;
  OGL_setstate(1, 1, 3, 4, 9, 11);
  OGL_bind(t, 0);
  slot_colour(1);
  OGL_viewport(3, -1, -1, 1, 1, mnw.win_x - clip_dx * s, mnw.win_y - clip_dy * s, mnw.win_x + clip_dx * s,
               mnw.win_y + clip_dy * s, NEAR_DIM, CLIP_DIM, 10.0f);
  glTranslatef(0.0f, 0.0f, -CLIP_DIM);
  if (k.type == 477) {
    glRotatef((float)finite_or((float)flt[0].dob_lat, 0.0f), 1, 0, 0);
    glRotatef(180.0f - (float)finite_or((float)flt[0].dob_lon, 0.0f), 0, 1, 0);
  } else {
    glRotatef(phi, 0, 0, 1);
    glRotatef(the, 1, 0, 0);
    glRotatef(180.0f - finite_or(flt[0].psi_ind_mag[1], 0.0f), 0, 1, 0);
  }
  sphere(ren.tex_dx_vis[t] / ren.tex_dx_tot[t], ren.tex_dy_vis[t] / ren.tex_dy_tot[t]);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
}

// The aircraft over the globe: texture 180 on a 20-unit square, turned
// clockwise by the heading.
void globe_aircraft(float heading) {
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(180, 0);
  OGL_setcolorINDEX(10, 1.0f);
  const float a = -heading * con.degtorad, ca = std::cos(a), sa = std::sin(a);
  const float px[4] = {-10, -10, 10, 10}, py[4] = {-10, 10, 10, -10};
  const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  glBegin(GL_QUADS);
  for (int c = 0; c < 4; c++) {
    glTexCoord2f(st[c][0], st[c][1]);
    glVertex2f(mnw.win_x + px[c] * ca - py[c] * sa, mnw.win_y + px[c] * sa + py[c] * ca);
  }
  glEnd();
}

// The course and glide-slope bars of the glass element with a deviation
// display, from the receiver the HSI follows.
void deviation_bars(int slots, int clip_dx, int clip_dy) {
  const int src = intlim(nav.HSIsel, 0, 2);  // 0 NAV 1, 1 NAV 2, 2 GPS
  const int rcv = src == 2 ? 4 : src;
  if (src == 2 || nav.type[src] != 0)
    plot_ins_overlay(clip_dx * finite_or(nav.hdef_dot[rcv], 0.0f) / 5.0f, 0, 0, ROLL_BAR, slots, 1, 1, 2);
  if (src != 2 && nav.type[src] == 4)
    plot_ins_overlay(0, -clip_dy * finite_or(nav.vdef_dot[src], 0.0f) / 5.0f, 0, PITCH_BAR, slots, 1, 1, 2);
}

// The flight director's bars glide toward their commands with a 2-second
// time constant; switched off they slide out of sight.
void director(float phi, float the, float ppd, int slots, int lit) {
  const bool live_roll = (nav.mode_fdir > 0 && (nav.mode_hdng != 9 || nav.mode_hnav == 19)) || net.getting_FD;
  const bool live_ptch = (nav.mode_fdir > 0 && (nav.mode_alt_ != 9 || nav.mode_vnav == 21)) || net.getting_FD;
  float roll = live_roll ? fltlim(finite_or(nav.fd_roll, phi) - phi, -45.0f, 45.0f) : 0.0f;
  float ptch = live_ptch ? fltlim(finite_or(nav.fd_ptch, the) - the, -20.0f, 20.0f) : 0.0f;
  if (nav.mode_fdir == 0) {
    roll = veh[0].has_DC_fd ? -30.0f : 0.0f;
    ptch = -30.0f;
  }
  // A frame longer than two seconds reaches the command instead of
  // overshooting it.
  const float g = fltlim(0.5f * finite_or(mnw.prd_FM, 0.0f), 0.0f, 1.0f);
  phi_fd = (1.0f - g) * phi_fd + g * roll;
  the_fd = (1.0f - g) * the_fd + g * ptch;
  if (veh[0].has_SC_fd) plot_ins_overlay(0, the_fd * ppd, phi_fd, COMMAND_BARS, slots, lit, 1, 2);
  if (veh[0].has_DC_fd) {
    plot_ins_overlay(phi_fd * ppd, 0, 0, ROLL_BAR, slots, lit, 1, 2);
    plot_ins_overlay(0, the_fd * ppd, 0, PITCH_BAR, slots, lit, 1, 2);
  }
}

// The OFF flag swings in with a 1-second time constant while the gyro is
// spun down and out again when it is up to speed.
void flag(const ah_kind& k, int clip_dy, int lit) {
  const float force = finite_or(flt[0].gyro_force[k.vac_ele], 0.0f);
  const float target = force < 0.25f ? 45.0f : -45.0f;
  const float g = fltlim(finite_or(mnw.prd_FM, 0.0f), 0.0f, 1.0f);
  float& a = flag_angle[k.vac_ele];
  a = (1.0f - g) * a + g * target;
  plot_ins_overlay(0, -0.5f * clip_dy, a, FLAG, k.slots, lit, 1, 2);
}

}  // namespace

void update_art_horiz() {
  const ah_kind* kp = kind_of(ins_type);
  if (!kp) {
    __MACIBM_alert(0, "Bad AH type!", "", "", slot_path(), ALERT_FATAL, "p_horizon", __LINE__);
    return;
  }
  const ah_kind& k = *kp;
  const int lit = k.is_glass ? 1 : 0;
  if (k.is_glass) {
    // Glass needs the avionics bus (the needle gauges' rule, kept here so
    // the horizons do not pull the gauge family in).
    if (!gauge_bus_live() || flt[0].fail_stat[7] == 6) return;
    if (flt[0].fail_stat[2] == 6) {
      plot_ins_overlay(0, 0, 0, FLAG, k.slots, 1, 0, 2);
      return;
    }
  }
  const float ppd = pitch_scale(k.tape);
  const int bezel = layer_tex(4);
  // Without the bezel image there is no box to show the horizon in.
  if (!tex_loaded(bezel)) return;
  const int clip_dx = (int)(0.5f * ren.tex_dx_vis[bezel] - 1.0f);
  const int clip_dy = (int)(0.5f * ren.tex_dy_vis[bezel] - 1.0f);
  if (clip_dx <= 0 || clip_dy <= 0) return;
  const float s = ins_size;
  OGL_scissors(-clip_dx * s, -clip_dy * s, 2.0f * clip_dx * s, 2.0f * clip_dy * s);

  const float phi = finite_or(flt[0].phi_ind[k.vac_ele], 0.0f);
  const float the = finite_or(flt[0].the_ind[k.vac_ele], 0.0f);
  const float r = phi * con.degtorad;
  if (k.is_3d) {
    draw_ball(k, clip_dx, clip_dy, finite_or(flt[0].phi, 0.0f), finite_or(flt[0].the, 0.0f));
  } else {
    plot_ins_overlay(the * ppd * std::sin(r), -the * ppd * std::cos(r), -phi, 0, 1, lit, 1, 1);
  }
  plot_ins_overlay(0, 0, -phi, 0, 1, lit, 1, 3);

  if (k.type == 477) {
    globe_aircraft(finite_or(flt[0].psi_ind_mag[k.vac_ele], 0.0f));
  } else {
    if (k.slots == 7) {
      const float slip = finite_or(flt[0].slip_ind_deg, 0.0f);
      plot_ins_overlay(-slip * ppd * std::cos(r), -slip * ppd * std::sin(r), -phi, SLIP, k.slots, lit, 1, 2);
    }
    if (k.type == 484) deviation_bars(k.slots, clip_dx, clip_dy);
    else director(phi, the, ppd, k.slots, lit);
    plot_ins_overlay(0, finite_or(nav.ah_adjust, 0.0f), 0, veh[0].has_SC_fd ? AIRCRAFT_SC : AIRCRAFT, k.slots, lit, 0,
                     2);
    if (k.has_flag) flag(k, clip_dy, lit);
  }

  OGL_scissors_end();
  plot_ins_overlay(0, 0, 0, 0, 1, lit, 0, 4);
  if (k.has_knob) {
    if (k.type == 524) update_rhe((float)clip_dx, -1.05f * clip_dy, 517);
    else update_rhe(0.8f * clip_dx, -0.8f * clip_dy, 517);
  }
}
