// The legacy panel's sprites: needles turned about their pivot, upright
// handle and lamp sprites, and the mouse's hot spots.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/panel/panel.h"

using namespace legacy_atlas;

namespace {
float panel_alpha() { return ren.trans_panel ? 0.4f : 1.0f; }
}  // namespace

void OLD_plot_INS_needle(float x, float y, float angle, int kind) {
  if (kind < 0 || kind >= NEEDLE_KINDS) return;
  const needle_kind& n = NEEDLES[kind];
  const float k = legacy_scale();
  const float w = (n.s2 - n.s1) * 0.5f * k;
  const float len = n.t2 - n.t1;
  const float l1 = -n.rat * len * k, l2 = (1.0f - n.rat) * len * k;
  const float ox = mnw.win_x, oy = mnw.win_y;
  glPushMatrix();
  glTranslatef(ox + x * k, oy + y * k, 0.0f);
  glRotatef(-angle, 0.0f, 0.0f, 1.0f);
  // The drawing kit adds the slot origin to every corner; the frame is
  // already at the pivot.
  OGL_2dquad(lin_tex(), n.glass ? 45 : 0, panel_alpha(), -w - ox, l1 - oy, n.s1 / TEXELS, n.t1 / TEXELS, -w - ox,
             l2 - oy, n.s1 / TEXELS, n.t2 / TEXELS, w - ox, l2 - oy, n.s2 / TEXELS, n.t2 / TEXELS, w - ox, l1 - oy,
             n.s2 / TEXELS, n.t1 / TEXELS, 1, 5);
  glPopMatrix();
}

void OLD_plot_INS_handle(float x, float y, int state) {
  const sprite p = sprite_of(ins_type, state);
  if (p.empty()) return;
  const float k = p.fixed ? 1.0f : legacy_scale();
  const float yc = y + p.shift;
  const float s1 = (p.s - p.ds) / TEXELS, s2 = (p.s + p.ds) / TEXELS;
  const float t1 = (p.t - p.dt) / TEXELS, t2 = (p.t + p.dt) / TEXELS;
  const float hx = p.ds * k, hy = p.dt * k;
  OGL_2dquad(p.linear ? lin_tex() : near_tex(), p.colour, panel_alpha(), x - hx, yc - hy, s1, t1, x - hx, yc + hy, s1,
             t2, x + hx, yc + hy, s2, t2, x + hx, yc - hy, s2, t1, 1, 5);
}

// The legacy hot spots follow the current panel's rules to the letter.
int OLD_in_ins_box(float x1, float y1, float x2, float y2) { return in_ins_box(x1, y1, x2, y2); }
int OLD_but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag) {
  return but_mouse_region(x1, y1, x2, y2, constant_drag);
}
