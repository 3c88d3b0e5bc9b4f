// The legacy panel's round cards, the frame of a vertical lever and the
// needle law of the preset airspeed dials.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"

using namespace legacy_atlas;

float OLD_plot_DG(float angle, int kind, int glass) {
  int tex = lin_tex();
  const texel_rect& card = kind == 2 ? CARD_2 : CARD_1;
  float s1 = card.s1 / TEXELS, s2 = card.s2 / TEXELS, t1 = card.t1 / TEXELS, t2 = card.t2 / TEXELS;
  if (kind == 3 || kind == 4) {
    tex = kind == 3 ? 475 : 476;
    s1 = t1 = 0.0f, s2 = t2 = 1.0f;
  }
  // The radius follows the texture as it was loaded; a width that is no
  // usable number makes the card vanish.
  float r = (s2 - s1) * ren.tex_dx_tot[tex] * 0.5f * legacy_scale();
  if (!std::isfinite(r) || r < 0.0f) r = 0.0f;
  if (!std::isfinite(angle)) angle = 0.0f;
  const float ox = mnw.win_x, oy = mnw.win_y;
  glPushMatrix();
  glTranslatef(ox, oy, 0.0f);
  glRotatef(angle, 0.0f, 0.0f, 1.0f);
  // The drawing kit adds the slot origin to every corner; the frame already
  // stands there.
  OGL_2dquad(tex, glass ? 45 : 0, 1.0f, -r - ox, -r - oy, s1, t1, -r - ox, r - oy, s1, t2, r - ox, r - oy, s2, t2,
             r - ox, -r - oy, s2, t1, 1, 5);
  glPopMatrix();
  return r;
}

int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav, float bot_trav, float w,
                  int graball) {
  const float mid = (top_trav + bot_trav) * 0.5f;
  float place = top_setting == bot_setting ? mid : interp(top_setting, top_trav, bot_setting, bot_trav, *val, 0);
  if (place != place) place = mid;
  OLD_plot_INS_handle(0.0f, place, 0);

  const float s = legacy_scale();
  const float x1 = -w * s, x2 = w * s;
  const float y1 = (bot_trav / s - 10.0f) * s, y2 = (top_trav / s + 10.0f) * s;
  if (msc.show_hotspots) OGL_framerect(54, 0.5f, x1, y1, x2 - x1, y2 - y1);

  const float dx = mnw.mx - mnw.win_x, dy = mnw.my - mnw.win_y;
  const bool inside = mnw.menu_up == -1 && dx >= x1 && dx <= x2 && dy >= y1 && dy <= y2;
  if (inside) mnw.cursor_type = (ins_type >= 47 && ins_type <= 64) ? 11 : 10;
  if (!((inside && mnw.now_dragging) || graball)) return 0;
  *val = top_trav == bot_trav ? (top_setting + bot_setting) * 0.5f
                              : interp(top_trav, top_setting, bot_trav, bot_setting, dy, 0);
  return 1;
}

float OLD_a_of_v(float vel) {
  if (ins_type < 74 || ins_type > 79) {
    APP_alert("Bad OLD_a_of_v ins_type!", "", "", "", ALERT_FATAL);
    // The alert returns while another one is showing: no scale, no angle.
    return 0.0f;
  }
  // The preset dials and the current panel's share one law.
  return asi_to_ang(ins_type, vel);
}
