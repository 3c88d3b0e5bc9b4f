/*
 * Turns slot coordinates and gauge values into screen positions, needle angles and a clipping box
 * for the gauge drawers. The colon and the clip both depend on a loaded layer texture and are
 * skipped without it. When clip_to_face returns true, the caller must end the scissoring once its
 * needle is drawn.
 */
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/small_gauges.h"

#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/ui/set_struct.h"

bool bus_powered() { return tot_volt_avail() > 0.1f; }

void NUM_plot_colon(float x, float y) {
  const int t = layer_tex(4);
  if (!tex_loaded(t)) return;
  slot_draw_state(t);
  OGL_setcolorINDEX(44, 1.0f);
  glBegin(GL_QUADS);
  NUM_plot_dig_INLOOP((float)intround(x * ins_size + mnw.win_x), (float)intround(y * ins_size + mnw.win_y),
                      NUM_colon, 0, t);
  glEnd();
}

void plot_two_numbers(float x_first, float x_colon, float x_second, float y, int first, int second) {
  NUM_plot_number(x_first, y, (float)first, 2, 0, 0);
  NUM_plot_colon(x_colon, y);
  NUM_plot_number(x_second, y, (float)second, 2, 0, 0);
}

float small_needle_angle(int cus, float lo_val, float hi_val, float lo_ang, float hi_ang, int en, float val) {
  // The range test comes first, so -1 keeps the caller's scale and never indexes the override
  // arrays.
  if (cus >= 0 && cus < 50 && veh[0].cus_rnd_use[cus]) {
    lo_val = veh[0].cus_rnd_lo_val[cus];
    hi_val = veh[0].cus_rnd_hi_val[cus];
    lo_ang = veh[0].cus_rnd_lo_ang[cus];
    hi_ang = veh[0].cus_rnd_hi_ang[cus];
    // Mirroring reverses the swing: 210 to 330 degrees becomes 150 to 30.
    if (veh[0].cus_rnd_mirror[cus] && (en % 2) != 0) {
      lo_ang = 360.0f - lo_ang;
      hi_ang = 360.0f - hi_ang;
    }
  }
  // interp holds the result between the two angles and gives their mean
  // for a scale of no width.
  return interp(lo_val, lo_ang, hi_val, hi_ang, val, 0);
}

bool clip_to_face() {
  const int t = layer_tex(3);
  if (!tex_loaded(t)) return false;
  const float w = ren.tex_dx_vis[t] * ins_size, h = ren.tex_dy_vis[t] * ins_size;
  OGL_scissors(-w * 0.5f, -h * 0.5f, w, h);
  return true;
}
