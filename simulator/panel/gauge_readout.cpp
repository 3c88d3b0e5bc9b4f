// What the engine gauges show besides a needle: the drum of the read-out
// forms, the bar, pointer and number of the linear forms; and the gauges
// with more than one needle: the adaptive vertical-speed dials and the
// helicopter and gyroplane tachometers.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

bool has_drum(int t) {
  return (t >= 301 && t <= 307) || t == 462 || (t >= 540 && t <= 542) || (t >= 196 && t <= 205);
}

bool is_fuel_flow(int t) { return t == 299 || t == 306 || t == 313 || t == 203 || t == 580; }

// The factor that turns the value into the whole number the digits show;
// large engines' fuel flow counts in hundreds or thousands.
float readout_scale(const gauge_params& g) {
  float scale = std::pow(10.0f, (float)g.dec);
  if (is_fuel_flow(ins_type)) {
    if (g.hi_val_ned > 99999.0f) scale *= 0.001f;
    else if (g.hi_val_ned > 9999.0f) scale *= 0.01f;
  }
  return scale;
}

// The bar from the bottom of the travel to a: the whole layer-1 image
// squeezed or stretched into it.
void linear_bar(const gauge_params& g, float a) {
  const int tex = layer_tex(1);
  if (!tex_loaded(tex)) return;
  const float s = ins_size;
  const float h = ren.tex_dx_vis[tex] * 0.5f * s;
  const float su = ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex], tv = ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex];
  const float lo = g.lo_ang_ned * s, top = a * s;
  OGL_2dquad(tex, g.lit_all ? 44 : 0, 1.0f, -h, lo, 0, 0, -h, top, 0, tv, h, top, su, tv, h, lo, su, 0, 1, 4);
}

// The linear form's number: dig places with leading zeros, the decimal
// point among them, centred above the gauge.
void linear_number(const gauge_params& g, float shown) {
  const int tex = layer_tex(3);
  if (!tex_loaded(tex) || !std::isfinite(shown)) return;
  const int dig = intlim(g.dig, 1, 4);
  const float top = std::pow(10.0f, (float)dig) - 1.0f;
  const int i = shown > 0.0f ? (int)fltlim(shown, 0.0f, top) : 0;
  const float s = ins_size;
  const float adv = ren.tex_dx_vis[tex] / (float)NUM_DIM * s;
  const float places = (float)(dig + (g.dec != 0 ? 1 : 0));
  float x = (float)intround(mnw.win_x - places * adv * 0.5f);
  const float y = (float)intround(mnw.win_y + 44.0f * s);
  struct glyph {
    bool on;
    int col, row;
  };
  const glyph glyphs[6] = {
      {dig >= 4, (i / 1000) % 10, 3}, {dig >= 3, (i / 100) % 10, 2}, {g.dec == 2, NUM_period, 0},
      {dig >= 2, (i / 10) % 10, 1},   {g.dec == 1, NUM_period, 0},   {true, i % 10, 0},
  };
  slot_draw_state(tex);
  OGL_setcolorINDEX(44, 1.0f);
  glBegin(GL_QUADS);
  for (const glyph& gl : glyphs) {
    if (!gl.on) continue;
    NUM_plot_dig_INLOOP(x, y, gl.col, gl.row, tex);
    x += adv;
  }
  glEnd();
}

// Whether thrust point i turns for the gyroplane's rotor needles.
bool thrust_point_present(int i) {
  const veh_struct& v = veh[0];
  if (flt[0].fail_stat[59 + i] == 6) return false;
  if (v.hide_prop_at_90_vect && flt[0].vert_disc_cant_vector[i] >= 90.0f) return false;
  if (i < v.num_engines) return en_is_prop(0, i) || v.engn_type[i] == 7;
  return true;
}

}  // namespace

void gauge_readout(const gauge_params& g, float a) {
  const float shown = g.value * readout_scale(g);
  if (has_drum(ins_type) && std::isfinite(shown)) plot_solid_0_10_vert(0, -23, shown, g.dig, 0, 1, g.lit_all);
  // Linear forms show only their scale numbers on a dead bus.
  if (g.is_round || !(tot_volt_avail() > 0.1f)) return;
  linear_bar(g, a);
  plot_ins_overlay(0, -8, 0, 0, 1, g.lit_all, 0, 2);
  linear_number(g, shown);
}

void gauge_vsi(const gauge_params& g) {
  if (ins_type == 584) plot_ins_overlay(0, 0, 0, 0, 1, g.lit_all, 0, 3);
  plot_ins_overlay(g.xc, g.yc, gauge_angle(g, flt[0].vvi_ind_fpm), 0, 3, g.lit_all, 1, 2);
  plot_ins_overlay(g.xc, g.yc, gauge_angle(g, nav.vvi_hold_fpm), 2, 3, g.lit_all, 1, 2);
  plot_ins_overlay(g.xc, g.yc, -90.0f, 1, 3, g.lit_all, 1, 2);
}

void gauge_rotor(const gauge_params& g, float a) {
  const veh_struct& v = veh[0];
  plot_ins_overlay(0, 0, a, 0, 1, g.lit_all, 1, 2);
  if (ins_type == 322) {
    // Each engine's speed as seen at the rotor: a split shows apart.
    const float gear = gear_ratio(v.prop_gear_rat[intlim(g.en, 0, 7)]);
    const int n = intlim(v.num_engines, 0, 8);
    for (int i = 0; i < n; i++)
      plot_ins_overlay(0, 0, gauge_angle(g, flt[0].ENGN_tacrad[i] * con.rsctorpm / gear), 0, 1, g.lit_all, 1, 2);
    return;
  }
  // The gyroplane's rotors, each needle showing its own thrust point at a
  // tenth of the dial's scale, mirrored like an engine of its number.
  const int n = intlim(v.num_thrustpoints, 0, 8);
  for (int i = 0; i < n; i++) {
    if ((v.prop_type[i] != 3 && v.prop_type[i] != 7) || !thrust_point_present(i)) continue;
    gauge_params gi = g;
    gi.en = i;
    const float rpm = 10.0f * flt[0].POINT_tac_rad[i] * con.rsctorpm;
    plot_ins_overlay(0, 0, gauge_angle(gi, rpm), 0, 1, g.lit_all, 1, 2);
  }
}
