// The barometric altimeters: three pointers, the altitude and pressure
// counters, the pressure tapes of the round general-aviation dial, the
// airspeed strip of the combined altimeter and airspeed indicator, and the
// pressure-setting knobs.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"

namespace {

// Where each altimeter has its counters, windows and knobs (slot units; a
// zero knob x has no knob, a counter y of 5 or less no counter, a window y
// of -5 or more no windows).
struct alt_layout {
  int type;
  float adj_lft, adj_rgt, adj_vrt;
  float x0_dig_disp, y0_dig_disp;
  float y0_bar_disp, x1_bar_disp, x2_bar_disp;
  float y_offset;
  int num_alt_dig, num_masks;
};
constexpr alt_layout LAYOUTS[] = {
    {94, -50, 0, -55, 0, 0, 0, 0, 0, 0, 3, 2},
    {95, 0, 50, -53, 0, 0, -27, 0, 0, 0, 3, 1},
    {96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0},
    {97, 0, 50, -55, 1, 19, -21, -18, 19, 0, 3, 3},
    {98, -50, 50, -53, 2, 20, -23, -20, 20, 0, 3, 3},
    // The airliner's small dial: its counter and one pressure window (in the
    // unit chosen) inside the ring of numbers.
    {99, -50, 48, -56, 0, 10, -12, 0, 0, 0, 4, 3},
    {137, -32, 0, -38, -1, 19, -6, -26, 26, 13, 3, 4},
    {525, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0},
    {526, -35, 35, -42, 0, 12, -15, -15, 12, 0, 3, 3},
};

const alt_layout* layout_of(int type) {
  for (const alt_layout& l : LAYOUTS)
    if (l.type == type) return &l;
  return nullptr;
}

// The airspeed strip of the combined instrument: layer 1 holds the speed
// scale along its texel rows and shows as a horizontal strip under a window.
void airspeed_strip() {
  const int tape = layer_tex(1), frame = layer_tex(3);
  if (!tex_loaded(tape) || !tex_loaded(frame)) return;
  const float s = ins_size, yc = -22.0f;
  const float sdx_pix = (float)(int)(ren.tex_dx_vis[frame] / 4.0f * 0.5f);
  const float col_bot = s_rgt_scroll[5][12], col_top = s_lft_scroll[5][12];
  const float sdy_pix = (float)(int)(0.5f * (col_bot - col_top));
  float v = finite_or_zero(flt[0].v_ind_kts);
  if (!veh[0].asi_is_kts) v *= con.nm_to_sm;
  const float tc_pix = fltlim(24.0f + 0.4f * v, 24.0f, 244.0f);
  const float W = ren.tex_dx_tot[tape], H = ren.tex_dy_tot[tape];
  const float t1 = (tc_pix - sdx_pix) / H, t2 = (tc_pix + sdx_pix) / H;
  const float s_bot = col_bot / W, s_top = col_top / W;
  const float x1 = -sdx_pix * s, x2 = sdx_pix * s;
  const float y1 = (yc - sdy_pix) * s, y2 = (yc + sdy_pix) * s;
  OGL_2dquad(tape, 0, 1.0f, x1, y1, s_bot, t1, x1, y2, s_top, t1, x2, y2, s_top, t2, x2, y1, s_bot, t2, 1, 5);
  plot_ins_overlay(0, yc, 0, 3, 4, 0, 0, 3);
}

// Pointer angles for an indicated altitude: one turn per 1,000, 10,000 and
// 100,000 ft, or the aircraft's own law for the altimeter kind.
void altimeter_angles(float feet, float n_ang[3]) {
  const float n = finite_or_zero(feet);
  const float f[3] = {1.0f, 0.1f, 0.01f};
  const veh_struct& v = veh[0];
  const float range = v.cus_rnd_hi_val[3] - v.cus_rnd_lo_val[3];
  // A custom range of no width has no slope: the dial keeps the standard law.
  const bool custom = v.cus_rnd_use[3] && std::isfinite(range) && range != 0.0f;
  for (int i = 0; i < 3; i++) {
    if (custom) {
      const float lo = v.cus_rnd_lo_ang[3], hi = v.cus_rnd_hi_ang[3];
      n_ang[i] = lo + (hi - lo) * n * f[i] / range;
    } else {
      n_ang[i] = 0.36f * n * f[i];
    }
  }
}

}  // namespace

void update_altitude() {
  const float h = finite_or_zero(flt[0].h_ind_ft);
  if (ins_type == 100) {
    plot_solid_0_10_vert(0, 0, 0.01f * h, 3, 0, 1, 0);
    return;
  }
  const alt_layout* L = layout_of(ins_type);
  if (!L) {
    __MACIBM_alert(0, "Bad altimeter type!", "", "", "", ALERT_FATAL, "p_alt", __LINE__);
    return;
  }
  float n_ang[3];
  altimeter_angles(h, n_ang);

  const float hg = finite_or_zero(nav.baro_setting_HG);
  if (L->y0_dig_disp > 5.0f)
    plot_solid_0_10_vert(L->x0_dig_disp, L->y0_dig_disp, (L->num_alt_dig == 4 ? 0.1f : 0.01f) * h, L->num_alt_dig,
                         0, L->num_masks, 0);
  if (L->y0_bar_disp < -5.0f) {
    if (std::fabs(L->x1_bar_disp) < 5.0f)
      plot_solid_0_10_vert(L->x1_bar_disp, L->y0_bar_disp, con.metric_press ? hg * con.hg_tomil : hg * 100.0f, 4, 0,
                           L->num_masks, 0);
    if (L->x1_bar_disp < -5.0f)
      plot_solid_0_10_vert(L->x1_bar_disp, L->y0_bar_disp, hg * con.hg_tomil, 4, 1, L->num_masks, 0);
    if (L->x2_bar_disp > 5.0f) plot_solid_0_10_vert(L->x2_bar_disp, L->y0_bar_disp, hg * 100.0f, 4, 2, L->num_masks, 0);
  }
  if (ins_type == 94) {
    plot_solid_tape_vert(misc1_tape[6][0], 0, hg * con.hg_tomil, 0, 2);
    plot_solid_tape_vert(misc1_tape[6][1], 0, hg, 1, 2);
  }
  if (ins_type == 137) airspeed_strip();

  for (int k = 2; k >= 0; k--) plot_ins_overlay(0, L->y_offset, n_ang[k], k, 4, 0, 1, 2);

  // Both knobs of a two-knob dial set the same value; the held rate wins
  // over the click.
  const float knob_x[2] = {L->adj_lft, L->adj_rgt};
  for (float x : knob_x) {
    if (std::fabs(x) <= 0.0f) continue;
    nav.baro_setting_HG += but_scroll(0, x, L->adj_vrt, 10.0f, 0.005f, 0.05f, 1);
    nav.baro_setting_HG = fltlim(nav.baro_setting_HG, 0.0f, 35.0f);
  }
}
