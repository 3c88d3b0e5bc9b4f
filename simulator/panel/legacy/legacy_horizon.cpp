// The legacy panel's attitude indicators: the round horizons with their
// adjust knob and (460) power flag, the glass horizons with the slip ball or
// (484) the ILS cross-pointers, and the flight director drawn over both.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/ui/set_struct.h"

using namespace legacy_atlas;

float OLD_phi_fd = 0.0f, OLD_the_fd = 0.0f;

namespace {

// The power flag of type 460, degrees; shared by every such horizon.
float flag_angle = 0.0f;

// One step of a first-order lag of rate k a second. The step never passes
// the target, however long the pass.
float lag(float x, float target, float k) {
  float g = k * mnw.prd_FM;
  if (!(g > 0.0f)) g = 0.0f;
  if (g > 1.0f) g = 1.0f;
  return (1.0f - g) * x + g * target;
}

bool failed(int entry) { return flt[0].fail_stat[entry] == 6; }

// A quad of the current frame from (x1, y1) to (x2, y2) showing texels
// (s1, t1)..(s2, t2); the caller has set the state, colour and sheet.
void quad(float x1, float y1, float x2, float y2, float s1, float t1, float s2, float t2) {
  glBegin(GL_QUADS);
  glTexCoord2f(s1 / TEXELS, t1 / TEXELS);
  glVertex2f(x1, y1);
  glTexCoord2f(s1 / TEXELS, t2 / TEXELS);
  glVertex2f(x1, y2);
  glTexCoord2f(s2 / TEXELS, t2 / TEXELS);
  glVertex2f(x2, y2);
  glTexCoord2f(s2 / TEXELS, t1 / TEXELS);
  glVertex2f(x2, y1);
  glEnd();
}
// The same about the texel centre (sc, tc), one texel a unit: half extents
// hx, hy units on screen (times s) and in texels.
void centred_quad(float s, float hx, float hy, float sc, float tc) {
  quad(-hx * s, -hy * s, hx * s, hy * s, sc - hx, tc - hy, sc + hx, tc + hy);
}

void textured_state(int blend) { OGL_setstate(1, 1, 3, blend ? 5 : 4, 9, 11); }

void push_at_origin() {
  glPushMatrix();
  glTranslatef(mnw.win_x, mnw.win_y, 0.0f);
}

// A flight-director sprite: columns s1..s2, rows t1..t2, its centre row on
// the slot origin; drawn in slot coordinates through the drawing kit.
struct fd_sprite {
  float s1, s2, t1, t2, centre;
};
void draw_sprite(const fd_sprite& p, float s, int colour, float lift) {
  const float hx = (p.s2 - p.s1) * 0.5f * s;
  const float y1 = -(p.centre - p.t1) * s + lift, y2 = (p.t2 - p.centre) * s + lift;
  OGL_2dquad(lin_tex(), colour, 1.0f, -hx, y1, p.s1 / TEXELS, p.t1 / TEXELS, -hx, y2, p.s1 / TEXELS, p.t2 / TEXELS, hx,
             y2, p.s2 / TEXELS, p.t2 / TEXELS, hx, y1, p.s2 / TEXELS, p.t1 / TEXELS, 1, 5);
}
// Reference symbols and single-cue command bars of the round and glass horizons.
constexpr fd_sprite ROUND_SYMBOL = {0, 77, 193, 224, 222};
constexpr fd_sprite ROUND_SC_SYMBOL = {80, 156, 200, 211, 210};
constexpr fd_sprite ROUND_SC_BARS = {80, 156, 212, 223, 222};
constexpr fd_sprite GLASS_SYMBOL = {0, 77, 169, 185, 180};
constexpr fd_sprite GLASS_SC_SYMBOL = {80, 156, 169, 180, 179};
constexpr fd_sprite GLASS_SC_BARS = {80, 156, 181, 191, 190};

// The round horizon's adjust knob, with the origin already moved: a square
// of 20 units about (50, -50) x s split along its diagonal, a whole unit a
// click and 10 a second held.
void adjust_knob() {
  const float r = OLD_but_scroll(0, 50, -50, 10, 1, 10, 1);
  nav.ah_adjust = fltlim(legacy_finite(nav.ah_adjust) + r, -5.0f, 5.0f);
}

// Where type 460's flag swings: into view (20) without the electric gyro's
// spin or its supply, out of view (-45) otherwise.
float flag_target() {
  if (!(flt[0].gyro_force[1] >= 0.25f)) return 20.0f;
  if (!(tot_volt_avail() > 0.1f) || set.inverter == 0 || failed(50)) return 20.0f;
  return -45.0f;
}

void round_horizon(int gyro) {
  const float s = legacy_scale();
  // The round faces stand 2 units left of and 2 above their slot.
  mnw.win_x -= 2.0f;
  mnw.win_y += 2.0f;
  const float theta = legacy_finite(flt[0].the_ind[gyro]), phi = legacy_finite(flt[0].phi_ind[gyro]);

  push_at_origin();
  glRotatef(phi, 0.0f, 0.0f, 1.0f);
  textured_state(1);
  OGL_setcolorINDEX(0, 1.0f);
  OGL_bind(lin_tex(), 0);
  // The pitch card: an octagon, so the card's corners never show.
  static constexpr float OCTAGON[8][2] = {{32, 64},   {64, 32},   {64, -32}, {32, -64},
                                          {-32, -64}, {-64, -32}, {-64, 32}, {-32, 64}};
  const float tc = 384.0f + 0.9f * theta;
  glBegin(GL_POLYGON);
  for (const auto& v : OCTAGON) {
    glTexCoord2f((320.0f + v[0]) / TEXELS, (tc + v[1]) / TEXELS);
    glVertex2f(v[0] * s, v[1] * s);
  }
  glEnd();
  centred_quad(s, 64, 64, 64, 448);
  glRotatef(-phi, 0.0f, 0.0f, 1.0f);

  OGL_setcolorINDEX(15, 1.0f);
  OGL_bind(BLEND_TEX, 0);
  quad(-64 * s, -54 * s, 64 * s, 64 * s, 0, 0.078125f * TEXELS, TEXELS, TEXELS);

  if (ins_type == 460) {
    flag_angle = lag(flag_angle, flag_target(), 1.0f);
    glPopMatrix();
    OGL_scissors(-84 * s + 5, -81 * s + 5, 168 * s - 10, 162 * s - 10);
    OLD_plot_INS_needle(-60, -40, flag_angle, 60);
    OGL_scissors_end();
    push_at_origin();
  }

  OLD_update_flite_dir(0, gyro, 0.9f, nav.ah_adjust);

  textured_state(1);
  OGL_setcolorINDEX(0, 1.0f);
  OGL_bind(near_tex(), 0);
  centred_quad(s, 84, 81, 254, 430);
  glPopMatrix();
  adjust_knob();
}

void glass_horizon() {
  if (!legacy_glass_live()) return;
  const float s = legacy_scale();
  const float theta = legacy_finite(flt[0].the_ind[1]), phi = legacy_finite(flt[0].phi_ind[1]);

  push_at_origin();
  OGL_scissors(-64 * s, -64 * s, 128 * s, 128 * s);
  textured_state(1);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(lin_tex(), 0);
  glRotatef(phi, 0.0f, 0.0f, 1.0f);
  centred_quad(s, 64, 64, 448, 384.0f + 1.6f * theta);
  centred_quad(s, 64, 64, 192, 448);
  glRotatef(-phi, 0.0f, 0.0f, 1.0f);

  if (ins_type == 484) {
    const int r = legacy_receiver_of(nav.HSIsel);
    const float h = 10.2f * legacy_finite(nav.hdef_dot[r]), v = -10.2f * legacy_finite(nav.vdef_dot[r]);
    OGL_setstate(1, 0, 3, 4, 9, 11);
    OGL_setcolorINDEX(62, 1.0f);
    glBegin(GL_LINES);
    glVertex2f(h, -35.0f);
    glVertex2f(h, 35.0f);
    glVertex2f(-35.0f, v);
    glVertex2f(35.0f, v);
    glEnd();
    textured_state(0);
  } else {
    OLD_update_flite_dir(1, 1, 1.6f, 0.0f);
  }

  textured_state(1);
  OGL_bind(near_tex(), 0);
  OGL_setcolorINDEX(45, 1.0f);
  centred_quad(s, 64, 64, 406, 449);
  OGL_scissors_end();
  glPopMatrix();
  // The slip ball in slot coordinates: the drawing kit adds the origin.
  if (ins_type >= 91 && ins_type <= 93)
    OLD_plot_INS_handle(-legacy_finite(flt[0].slip_ind_deg) * s, -75.0f * s, 0);
}

}  // namespace

void OLD_update_arthoriz() {
  switch (ins_type) {
    case 90: round_horizon(0); break;
    case 448:
    case 460: round_horizon(1); break;
    case 91:
    case 92:
    case 93:
    case 166:
    case 484:
    case 188: glass_horizon(); break;
    default: break;
  }
}

void OLD_update_flite_dir(int glass, int vac_ele, float pitch_k, float ah_adjust) {
  const int g = vac_ele == 0 ? 0 : 1;
  const float s = legacy_scale();
  const bool fd_on = nav.mode_fdir > 0;
  float bank = 0.0f, pitch = 0.0f;
  if ((fd_on && (nav.mode_hdng != 9 || nav.mode_hnav == 19)) || net.getting_FD != 0)
    bank = fltlim(legacy_finite(nav.fd_roll) - legacy_finite(flt[0].phi_ind[g]), -45.0f, 45.0f);
  if ((fd_on && (nav.mode_alt_ != 9 || nav.mode_vnav == 21)) || net.getting_FD != 0)
    pitch = fltlim(legacy_finite(nav.fd_ptch) - legacy_finite(flt[0].the_ind[g]), -20.0f, 20.0f);
  // A single-cue director that is off parks its bars above the symbol.
  if (nav.mode_fdir == 0 && veh[0].has_SC_fd != 0) pitch += 44.0f * s;
  OLD_phi_fd = lag(legacy_finite(OLD_phi_fd), bank, 2.0f);
  OLD_the_fd = lag(legacy_finite(OLD_the_fd), pitch, 2.0f);

  glPopMatrix();
  const int colour = glass ? 45 : 0;
  if (veh[0].has_SC_fd != 0) {
    const float ox = mnw.win_x, oy = mnw.win_y;
    glPushMatrix();
    glTranslatef(ox, oy, 0.0f);
    glRotatef(-OLD_phi_fd, 0.0f, 0.0f, 1.0f);
    glTranslatef(-ox, OLD_the_fd * pitch_k - oy, 0.0f);
    draw_sprite(glass ? GLASS_SC_BARS : ROUND_SC_BARS, s, colour, 0.0f);
    glPopMatrix();
  }
  if (veh[0].has_DC_fd != 0) {
    OLD_plot_INS_needle(OLD_phi_fd, -34, 0, 48);
    OLD_plot_INS_needle(-34, OLD_the_fd, 90, 48);
  }
  const fd_sprite& symbol = glass ? (veh[0].has_SC_fd ? GLASS_SC_SYMBOL : GLASS_SYMBOL)
                                  : (veh[0].has_SC_fd ? ROUND_SC_SYMBOL : ROUND_SYMBOL);
  draw_sprite(symbol, s, colour, legacy_finite(ah_adjust));
  push_at_origin();
}
