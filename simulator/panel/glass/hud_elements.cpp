// The head-up display's tapes, deviation scales, read-outs, marker lamps and
// source annunciator, and the slots it hands to the glass display's heading
// and trend drawers.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/calibration_files.h"
#include "simulator/panel/glass/glass.h"
#include "simulator/panel/glass/hud.h"
#include "simulator/panel/panel.h"

namespace {

// Entry 13 of the scroll calibration is the speed tape's, entry 12 the
// altitude tape's.
constexpr int SPEED_SCROLL = 13, ALTITUDE_SCROLL = 12;

// A layer drawn whole (or frame f of a strip of n), at the origin, unturned.
void layer(int l, int f = 0, int n = 1) { plot_ins_overlay(0.0f, 0.0f, 0.0f, f, (float)n, 1, 0, l); }

// A moving tape in the window of layer 3 with its drum in a band around the
// middle: the band is a 28th of the layer-1 image's height each way.
void tape(float value, int scroll, float x_num, float x_tic, int dig, int dir, float drum_x, float drum_val,
          int drums) {
  const float s = ins_size;
  layer(3);
  plot_clear_tape(x_num, x_tic, 0.0f, ren.tex_dx_tot[layer_tex(3)], value, dig, sma_tic_scroll[scroll],
                  big_tic_scroll[scroll], num_mod_scroll[scroll], scale_scroll[scroll], dir);
  const float b = ren.tex_dy_vis[layer_tex(1)] / 28.0f;
  OGL_scissors(-1024.0f * s, -b * s, 2048.0f * s, 2.0f * b * s);
  plot_solid_0_10_vert(drum_x, 0.0f, drum_val, drums, -1, -1, 1);
  OGL_scissors_end();
}

// Its layer-1 image, then the number in the slot's digit font from row 0.
void readout(float value, float x, float y, int cells, int decimals, int frame = 0, int frames = 1) {
  layer(1, frame, frames);
  NUM_plot_number(x, y, finite_or_zero(value), cells, decimals, 0);
}

}  // namespace

void hud_element() {
  const int sel = glass_hsi_sel(), rcv = glass_hsi_receiver();
  switch (ins_type) {
    case 555: {
      float v = finite_or_zero(flt[0].v_ind_kts);
      if (veh[0].asi_is_kts == 0) v *= con.nm_to_sm;
      tape(v, SPEED_SCROLL, -7.0f, 5.0f, 4, 1, 24.0f, v, 3);
      return;
    }
    case 556: {
      const float h = finite_or_zero(flt[0].h_ind_ft);
      tape(h, ALTITUDE_SCROLL, -12.0f, -19.0f, 6, 2, -40.0f, h * 0.1f, 4);
      return;
    }
    case 557:
    case 558: update_glass_HSI(); return;
    case 561: update_glass_ASI_trend(); return;
    case 559:
      if (sel == 2 || nav.type[sel] != 0) {
        layer(1);
        const float x = finite_or_zero(nav.hdef_dot[rcv]) * glass_vis_w(1) * 0.52f / 2.5f;
        plot_ins_overlay(x, 0.0f, 0.0f, 0, 1.0f, 1, 1, 2);
      }
      return;
    case 560:
      if (sel != 2 && nav.type[sel] == 4) {
        layer(1);
        const float y = -finite_or_zero(nav.vdef_dot[sel]) * glass_vis_h(1) * 0.52f / 2.5f;
        plot_ins_overlay(0.0f, y, 0.0f, 0, 1.0f, 1, 1, 2);
      }
      return;
    case 562:
      readout(std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * con.msctokts, -10.0f, -4.0f, 4, 0);
      return;
    case 563: readout(flt[0].Mach, -20.0f, 1.0f, 5, 3); return;
    case 564: {
      const bool mb = con.metric_press != 0;
      readout(nav.baro_setting_HG * (mb ? con.hg_tomil : 100.0f), -16.0f, -1.0f, 4, 0, mb ? 1 : 0, 2);
      return;
    }
    case 565: {
      const float ft = finite_or_zero(flt[0].y_agl_mtr * con.mtrstoft);
      layer(1);
      if (ft < 2500.0f) NUM_plot_number(-16.0f, 0.0f, ft, 4, 0, 0);
      return;
    }
    case 566: readout(flt[0].vvi_ind_fpm, -14.0f, -1.0f, 4, 0); return;
    case 567: {
      readout(atm.wind_spd_msc * con.msctokts, -5.0f, -8.0f, 2, 0);
      // The arrow turns with the wind's direction off the heading, faded in
      // over the first metre a second of airspeed.
      const float ang = finite_or_zero((atm.wind_dir_true - flt[0].psi) *
                                       fltlim(finite_or_zero(flt[0].AV_msc), 0.0f, 1.0f));
      plot_ins_overlay(0.0f, 8.0f, ang, 0, 1.0f, 1, 1, 2);
      return;
    }
    case 568: readout(nav.radalt_bug_ft, -12.0f, -4.0f, 4, 0); return;
    case 569:
      if (nav.OM_lit) layer(1);
      return;
    case 570:
      if (nav.MM_lit) layer(1);
      return;
    case 571:
      if (nav.IM_lit) layer(1);
      return;
    case 572: {
      const int hs = nav.HSIsel;
      if (hs == 0 && nav.type[0] != 4) layer(1, 0, 5);
      if (hs == 1 && nav.type[1] != 4) layer(1, 1, 5);
      if (hs == 0 && nav.type[0] == 4) layer(1, 2, 5);
      if (hs == 1 && nav.type[1] == 4) layer(1, 3, 5);
      if (hs == 2) layer(1, 4, 5);
      return;
    }
    default: return;
  }
}
