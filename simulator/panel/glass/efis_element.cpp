// The glass flight display's elements: one drawer behind the avionics bus
// that hands each element type to its block, the speed and altitude tapes,
// the speed trend vector and the vertical-speed read-outs.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/glass/glass.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/sim_hooks.h"

float glass_vis_w(int layer) {
  const int t = layer_tex(layer);
  return tex_loaded(t) ? ren.tex_dx_vis[t] : 0.0f;
}

float glass_vis_h(int layer) {
  const int t = layer_tex(layer);
  return tex_loaded(t) ? ren.tex_dy_vis[t] : 0.0f;
}

void glass_frame(int layer, int frame, int n, float x, float y) {
  plot_ins_overlay(finite_or_zero(x), finite_or_zero(y), 0.0f, frame, (float)n, 1, 0, layer);
}

namespace {

// The tapes: w is a digit cell of the layer-4 font, h3 the half-height of
// the window, which the art sets by the width of the layer-3 texture.
void speed_tape() {
  const float w = glass_vis_w(4) / 16.0f;
  const float h3 = ren.tex_dx_tot[layer_tex(3)];
  float speed = finite_or_zero(flt[0].v_ind_kts);
  if (veh[0].asi_is_kts == 0) speed *= con.nm_to_sm;
  glass_frame(3, 0, 1);
  plot_clear_tape(1.0f - 3.0f * w, 1.0f + w, 0.0f, h3, speed, 4, sma_tic_scroll[11], big_tic_scroll[11],
                  num_mod_scroll[11], scale_scroll[11], 1);
  glass_frame(2, 0, 5);
  plot_solid_0_10_vert(-9.0f, 0.0f, speed, 3, -1, -1, 1);
  glass_frame(2, 1, 5);
}

void altitude_tape() {
  const float w = glass_vis_w(4) / 16.0f;
  const float h3 = ren.tex_dx_tot[layer_tex(3)];
  const float h = finite_or_zero(flt[0].h_ind_ft);
  glass_frame(3, 0, 1);
  plot_clear_tape(1.0f - 3.0f * w, 1.0f - 5.0f * w, 0.0f, h3, h, 6, sma_tic_scroll[10], big_tic_scroll[10],
                  num_mod_scroll[10], scale_scroll[10], 2);
  glass_frame(2, 0, 6);
  plot_solid_0_10_vert(6.0f, 0.0f, h * 0.1f, 4, -1, -1, 1);
  glass_frame(2, 1, 6);
}

// 181 every 10 fpm; 590 and 591 every 100 fpm and only outside the band
// the aircraft sets for them.
void vertical_speed_readout() {
  const float v = finite_or_zero(flt[0].vvi_ind_fpm);
  glass_frame(1, 0, 1);
  if (ins_type == 181) {
    NUM_plot_number(-10.0f, 0.0f, std::round(v / 10.0f) * 10.0f, 5, 0, 0);
    return;
  }
  if (v < veh[0].cus_rnd_lo_val[2] || v > veh[0].cus_rnd_hi_val[2])
    NUM_plot_number(-10.0f, 0.0f, std::round(v / 100.0f) * 100.0f, 5, 0, 0);
}

}  // namespace

void update_glass_ASI_trend() {
  // One filter for every trend slot: a second slot in the same frame sees
  // no time pass and steps the acceleration once more.
  static float v_o = 0.0f, t_o = 0.0f, del = 0.0f, accel = 0.0f;
  const float v = finite_or_zero(flt[0].v_ind_kts);
  const float dt = mnw.totl_time - t_o;
  if (std::fabs(dt) > 0.001f) del = (v - v_o) / dt;
  v_o = v;
  t_o = mnw.totl_time;
  const float f = fltlim(finite_or_zero(flt[0].V_msc), 0.0f, 1.0f);
  const float k = 2.0f * mnw.prd_FM;
  accel = finite_or_zero((1.0f - k) * accel + k * del * f);

  const float L = fltlim(5.0f * accel, -60.0f, 60.0f);
  const float s = ins_size * L;
  if (std::fabs(s) <= 5.0f) return;
  glass_frame(1, 0, 4);
  if (s < -1.0f) glass_frame(1, 2, 4, 0.0f, L);
  if (s > 1.0f) glass_frame(1, 3, 4, 0.0f, L);
  const int t = layer_tex(1);
  // The stem is cut from the middle of the stem frame; a layer that was not
  // loaded has no width to cut it by.
  if (!tex_loaded(t) || ren.tex_dx_tot[t] <= 0.0f) return;
  const float e = ren.tex_dx_vis[t] * 0.125f * ins_size;
  const float r = ren.tex_dx_vis[t] / ren.tex_dx_tot[t];
  const float s1 = 0.25f * r, s2 = 0.5f * r;
  glDisable(GL_CULL_FACE);
  OGL_2dquad(t, 44, 1.0f, -e, 0.0f, s1, 0.49f, -e, s, s1, 0.51f, e, s, s2, 0.51f, e, 0.0f, s2, 0.49f, 1, 5);
  glEnable(GL_CULL_FACE);
}

namespace {

// The instrument light for the element, and the cockpit's light back after
// it on every way out, an alert that unwinds included.
struct lit_element {
  lit_element() { SIM_set_lit_ins(1); }
  ~lit_element() { SIM_set_lit_ins(0); }
  lit_element(const lit_element&) = delete;
  lit_element& operator=(const lit_element&) = delete;
};

}  // namespace

void update_EFIS_element() {
  if (!gauge_bus_live() || flt[0].fail_stat[7] == 6) return;
  const lit_element lit;
  switch (ins_type) {
    case 166: case 484: update_art_horiz(); break;
    case 170: speed_tape(); break;
    case 171: altitude_tape(); break;
    case 445: update_glass_ASI_trend(); break;
    case 172: update_VVI(); break;
    case 181: case 590: case 591: vertical_speed_readout(); break;
    case 167 ... 169: update_glass_HSI(); break;
    case 173 ... 180: case 182 ... 184: case 451: case 452: case 586 ... 588: case 596: update_EFIS_supplement(); break;
    default: __MACIBM_alert(0, "Bad efis type!", "", "", "", ALERT_FATAL, "p_EFIS", 446); break;
  }
}
