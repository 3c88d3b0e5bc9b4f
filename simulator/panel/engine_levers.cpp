// The engine levers of the panel: throttles with their reverse gate,
// propeller, mixture, carburettor-heat and cowl-flap levers (each with a
// band that moves every lever of its kind), the speedbrake, sweep, vector,
// collective, displacement and incidence handles, the synchroscope and
// the reaction-control rocket buttons. Levers write request fields only.
#include <algorithm>
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

float band_centre(int t) {
  switch (t) {
    case 47: case 48: return set.thro_x_ctr;
    case 49: case 50: return set.prop_x_ctr;
    case 51: case 52: return set.mixt_x_ctr;
    case 53: case 54: return set.heat_x_ctr;
    case 55: return set.cowl_x_ctr;
    default: return 0.0f;
  }
}

namespace {

int engine_count() { return intlim(veh[0].num_engines, 0, 8); }


// Held inside the band of the slot's lever kind: a band 30 units wide on the
// kind's centre line, 10 units beyond the travel at each end. The centre
// line is a panel position; it is taken into the slot's units so that the
// band keeps its width on a scaled slot.
int grab_all(float y1, float y2) {
  const int centerx = (int)band_centre(ins_type);
  if (centerx <= 0 || ins_size <= 0.0f) return 0;
  const float cx = ((float)centerx - mnw.win_x) / ins_size;
  return but_mouse_region(cx - 15, std::min(y1, y2) - 10, cx + 15, std::max(y1, y2) + 10, 1);
}

void throttle(int en, float y1, float y2, int graball) {
  flt_struct& f = flt[0];
  const int old_mode = f.CONT_prop_mode[en];
  const int dragging = but_mouse_region(-15, std::min(y1, y2), 15, std::max(y1, y2), 1);
  float mouse_ratio = 0.5f;
  if (y1 != y2 && ins_size > 0.0f)
    mouse_ratio = fltlim(((mnw.my - mnw.win_y) / ins_size - y1) / (y2 - y1), 0.0f, 1.0f);
  float handle_ratio = set_thro_prop(mouse_ratio, en, dragging || graball);
  // The reverse gate: a click, or the first quarter second of a drag, cannot
  // take a lever out of forward thrust.
  if (old_mode == 1 && f.CONT_prop_mode[en] != 1 && !mnw.delay_dragging) {
    f.CONT_prop_mode[en] = 1;
    f.CONT_thro_ref[en] = 0.0f;
    handle_ratio = set_thro_prop(0.0f, en, 0);
  }
  const int n = engine_count();
  if (veh[0].vect_EQ)
    for (int e = 0; e < n; e++) f.CONT_thro_ref[e] = f.CONT_thro_ref[en];
  if (graball)
    for (int e = 0; e < n; e++) f.CONT_prop_mode[e] = f.CONT_prop_mode[en];

  int han = 0;
  float num_hans = 1.0f;
  if (ins_type == 48) {
    num_hans = 6.0f;
    han = 1;
    if (n > 1 && en == 0) han = 0;
    if (n > 1 && en == n - 1) han = 2;
  }
  // The handle only shows where the lever stands: a slider box of no width
  // never takes the mouse, so the gate's idle is drawn even under a drag.
  plot_eng_slider(0, 1, 0, y2, y1, -1, 0, &handle_ratio, han, num_hans);
}

// A lever of one engine (propeller, mixture, heat, cowl flaps).
void engine_lever(int en, float y1, float y2, int graball) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  float *val, at_y1, at_y2, hans;
  switch (ins_type) {
    case 49: case 50:
      val = &f.CONT_prop_rsc[en], at_y1 = v.RSC_mingreen_PROP, at_y2 = v.RSC_redline_PROP;
      hans = ins_type == 49 ? 1.0f : 2.0f;
      break;
    case 51: case 52:
      val = &f.CONT_mixt[en], at_y1 = 0.0f, at_y2 = 1.0f, hans = ins_type == 51 ? 1.0f : 2.0f;
      break;
    case 53: case 54:
      val = &f.CONT_heat[en], at_y1 = 1.0f, at_y2 = 0.0f, hans = ins_type == 53 ? 1.0f : 2.0f;
      break;
    case 55: val = &f.CONT_cowl[en], at_y1 = 1.0f, at_y2 = 0.0f, hans = 2.0f; break;
    default: return;
  }
  // Held in the band, every lever of the kind follows the mouse's height,
  // not only the one under it.
  if (graball && ins_size > 0.0f) *val = interp(y2, at_y2, y1, at_y1, (mnw.my - mnw.win_y) / ins_size, 0);
  plot_eng_slider(0, at_y2, at_y1, y2, y1, 15, graball, val, 0, hans);
}

// The sweep, vector and incidence handles show the actual ratio beside the request.
void indicator(float y3, float y4) {
  const float r = ins_type == 59 ? flt[0].vect_rat : flt[0].swdi_rat;
  const float xi = ins_type == 458 ? 11.0f : 19.0f;
  plot_ins_overlay(xi, y4 + r * (y3 - y4), 0, 2, 3, 0, 0, 1);
}

void single_handle(float y1, float y2) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int t = ins_type;
  const float y3 = cus_dat_3[t], y4 = cus_dat_4[t];
  switch (t) {
    case 56: case 57:
      plot_eng_slider(0, -0.5f, 1.0f, y2, y1, 15, 0, &f.sbrk_rqst, 0, 2);
      // Detents at every half, whatever set the request; an aircraft
      // without engines keeps a continuous speedbrake.
      if (v.num_engines >= 1) f.sbrk_rqst = fltnear(f.sbrk_rqst, 0.5f);
      f.sbrk_rqst = fltlim(f.sbrk_rqst, v.sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
      break;
    case 58:
      indicator(y3, y4);
      plot_eng_slider(-1, 0, 1, y2, y1, 15, 0, &f.swdi_rqst, 0, 3);
      break;
    case 59:
      NUM_plot_number(-22, y4, v.vect_min_disc, 3, 0, 0);
      NUM_plot_number(-22, y3, v.vect_max_disc, 3, 0, 0);
      indicator(y3, y4);
      plot_eng_slider(-1, 0, 1, y2, y1, 15, 0, &f.vect_rqst, 0, 3);
      break;
    case 60: {
      // One handle for every collective-pitch rotor, all in one place.
      const int points = intlim(v.num_thrustpoints, 0, 8);
      for (int p = 0; p < points; p++)
        if (v.prop_type[p] == 3)
          plot_eng_slider(0, v.min_pitch[p], v.max_pitch[p], y2, y1, 15, 0, &f.POINT_pitch_deg_ref[p], 0, 2);
      break;
    }
    case 61: plot_eng_slider(0, 1, 0, y2, y1, 15, 0, &f.disp_rat, 0, 2); break;
    case 458:
      indicator(y3, y4);
      plot_eng_slider(-10, 0, 1, y2, y1, 15, 0, &f.swdi_rqst, 0, 3);
      break;
    default: break;
  }
}

}  // namespace

void update_econs(int en) {
  // The per-engine arrays hold eight engines; a slot beyond them has none.
  if (en < 0 || en > 7) return;
  const int t = ins_type;
  const float y1 = cus_dat_1[t], y2 = cus_dat_2[t];
  if (t >= 47 && t <= 55) {
    const int graball = grab_all(y1, y2);
    if (t <= 48) throttle(en, y1, y2, graball);
    else engine_lever(en, y1, y2, graball);
    return;
  }
  single_handle(y1, y2);
}

void update_engine_sync() {
  // The disc turns by the two first propellers' speed difference, as
  // degrees a frame: still when they match.
  static float ang = 0.0f;
  ang += flt[0].POINT_tac_rad[1] - flt[0].POINT_tac_rad[0];
  if (!std::isfinite(ang)) ang = 0.0f;
  if (ang > 360.0f) {
    ang = std::fmod(ang, 360.0f);
    if (ang == 0.0f) ang = 360.0f;
  } else if (ang < 0.0f) {
    ang = std::fmod(ang, 360.0f);
    if (ang < 0.0f) ang += 360.0f;
  }
  plot_ins_overlay(0, 0, ang, 0, 1, 0, 1, 2);
}

void update_rocket(int p, int joy_sel, float dt) {
  if (p < 0 || p >= ACF_COUNT) return;
  const bool panel = joy_sel <= 0;
  const int type = panel ? ins_type : joy_sel;
  const int pressed = panel ? but_mouse_region(-12, -12, 12, 12, 1) : 0;
  if (pressed || !panel) {
    flt[p].rocket_mode = type;
    flt[p].rocket_timeout = mnw.totl_time + dt;
  }
  if (panel) plot_ins_overlay(0, 0, 0, pressed, 2, 0, 0, 1);
}
