// The legacy panel's rotary knobs (rheostats) and the vertical levers of the
// throttle quadrant and their relatives. Both read the mouse and write the
// cockpit state in the same pass; out-of-range values are brought back
// every pass, touched or not, as long as the control is on the panel.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace legacy_levers {

struct knob {
  float* field;
  float click, rate;  // per click, per second held
  float lo, hi;
  bool wraps;  // 0..360, else clamped to lo..hi
};

// The HSI's source as an index into the course array: NAV 1, NAV 2 or the
// GPS (entry 4). The source is written by peers, plug-ins and situation
// files too, so anything else reads NAV 1 rather than indexing past the array.
int hsi_course_entry() {
  const int sel = nav.HSIsel;
  return sel == 0 || sel == 1 ? sel : sel == 2 ? 4 : 0;
}

bool knob_of(int type, knob& k) {
  switch (type) {
    case 39: k = {&ren.pan_brt, 0.05f, 0.3f, 0.1f, 1.0f, false}; return true;
    case 40: k = {&ren.hud_brt, 100.0f, 100.0f, 0.1f, 1.0f, false}; return true;
    case 41: k = {&nav.baro_setting_HG, 0.01f, 0.1f, 0.0f, 35.0f, false}; return true;
    case 42: k = {&nav.OBS_mag[0], 1.0f, 30.0f, 0.0f, 360.0f, true}; return true;
    case 43: k = {&nav.OBS_mag[1], 1.0f, 30.0f, 0.0f, 360.0f, true}; return true;
    // The ADF cards turn the other way.
    case 44: k = {&nav.card_psi_mag[2], -1.0f, -30.0f, 0.0f, 360.0f, true}; return true;
    case 45: k = {&nav.card_psi_mag[3], -1.0f, -30.0f, 0.0f, 360.0f, true}; return true;
    case 46:
      // Fine below 500 ft, fast above.
      k = {&nav.radalt_bug_ft, 10.0f, nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f, 0.0f, 2500.0f, false};
      return true;
    case 375: k = {&nav.OBS_mag[hsi_course_entry()], 1.0f, 30.0f, 0.0f, 360.0f, true}; return true;
    default: return false;
  }
}

int engines() { return intlim(veh[0].num_engines, 0, 8); }

// The family's group box: the column at the family's mean slot x, the
// slot's travel extended by 10 at each end.
int group_grab(float centre, float w, float bottom, float top) {
  const float centerx = std::trunc(centre);
  if (!(centerx > 0.0f)) return 0;
  const float s = ins_size;
  const float cx = (centerx - mnw.win_x) / s;
  return OLD_but_mouse_region(cx - w, bottom / s - 10, cx + w, top / s + 10, 1);
}

void throttle(int en, float w, float bottom, float top, int graball) {
  flt_struct& f = flt[0];
  const float s = ins_size;
  const int old_mode = f.CONT_prop_mode[en];
  const int own = OLD_but_mouse_region(-w, bottom / s - 10, w, top / s + 10, 1);
  const int dragging = own || graball;
  const float mouse_ratio = interp(bottom, 0.0f, top, 1.0f, mnw.my - mnw.win_y, 0);
  float handle_ratio = set_thro_prop(mouse_ratio, en, dragging);
  // A drag leaves forward for beta or reverse only once the button has
  // been held a while; before that the lever stops at forward idle.
  if (old_mode == 1 && f.CONT_prop_mode[en] != 1 && mnw.delay_dragging == 0) {
    f.CONT_prop_mode[en] = 1;
    f.CONT_thro_ref[en] = 0.0f;
    handle_ratio = set_thro_prop(0.0f, en, 0);
  }
  OLD_plot_INS_handle(0, interp(0.0f, bottom, 1.0f, top, handle_ratio, 0), 0);
  if (veh[0].vect_EQ)
    for (int e = 0; e < engines(); e++) f.CONT_thro_ref[e] = f.CONT_thro_ref[en];
  if (graball)
    for (int e = 0; e < engines(); e++) f.CONT_prop_mode[e] = f.CONT_prop_mode[en];
}

void speedbrake_detents() {
  float& r = flt[0].sbrk_rqst;
  if (!std::isfinite(r)) r = 0.0f;
  if (veh[0].num_engines > 0) {
    const float twice = 2.0f * r;
    r = std::trunc(twice + (twice >= 0.0f ? 0.5f : -0.5f)) * 0.5f;
  }
  r = fltlim(r, veh[0].sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
}

}  // namespace legacy_levers

using namespace legacy_levers;

void OLD_update_rhe() {
  knob k;
  if (!knob_of(ins_type, k)) return;
  float step = 0.0f;
  if (OLD_in_ins_box(-10, -10, 10, 10)) {
    if (mnw.mouse_clicked) step = k.click;
    if (mnw.delay_dragging) step = k.rate * mnw.prd_FM;
    const float dx = mnw.mx - mnw.win_x, dy = mnw.my - mnw.win_y;
    if (dx < -dy) {
      step = -step;
      mnw.cursor_type = 2;
    } else if (dx > -dy) {
      mnw.cursor_type = 3;
    } else {
      step = 0.0f;
    }
  }
  float& v = *k.field;
  // A value a peer or plug-in wrote that is no number restarts at the low end.
  if (!std::isfinite(v)) v = k.lo;
  v += step;
  v = k.wraps ? fltwrap(v, 0.0f, 360.0f) : fltlim(v, k.lo, k.hi);
}

void OLD_update_econs(int en, float ins_dely) {
  const int t = ins_type;
  const bool engine_lever = t >= 47 && t <= 55;
  if (engine_lever && (en < 0 || en > 7)) return;
  const float s = ins_size;
  float sdim = ins_dely * s * 0.5f - 5.0f;
  flt_struct& f = flt[0];
  if (t == 58 || t == 59 || t == 458) {
    const float r = t == 59 ? f.vect_rat : f.swdi_rat;
    OLD_plot_INS_handle(t == 458 ? 11 : 19, (sdim - 2) + r * (14 - 2 * sdim), 1);
  }
  float w = 10, yos = 0;
  if (t == 47 || t == 49 || t == 51 || t == 53) {
    sdim = sdim * 0.5f - 2.5f;
    yos = -ins_dely * s / 4;
    w = 16;
  }
  const float bottom = -sdim + yos, top = sdim + yos;
  const int graball = engine_lever ? group_grab(band_centre(t), w, bottom, top) : 0;
  switch (t) {
    case 47: case 48: return throttle(en, w, bottom, top, graball);
    case 49: case 50:
      OLD_plot_econ(veh[0].RSC_redline_PROP, veh[0].RSC_mingreen_PROP, &f.CONT_prop_rsc[en], top, bottom, w, graball);
      return;
    case 51: case 52: OLD_plot_econ(1, 0, &f.CONT_mixt[en], top, bottom, w, graball); return;
    case 53: case 54: OLD_plot_econ(0, 1, &f.CONT_heat[en], top, bottom, w, graball); return;
    case 55: OLD_plot_econ(0, 1, &f.CONT_cowl[en], top, bottom, w, graball); return;
    case 56: case 57:
      OLD_plot_econ(-0.5f, 1, &f.sbrk_rqst, sdim - 8, 28 - sdim, w, 0);
      return speedbrake_detents();
    case 58: case 458: OLD_plot_econ(0, 1, &f.swdi_rqst, sdim - 2, 12 - sdim, w, 0); return;
    case 59: OLD_plot_econ(0, 1, &f.vect_rqst, sdim - 2, 12 - sdim, w, 0); return;
    case 60: {
      // One drag sets every collective rotor, each within its own pitch range.
      const int points = intlim(veh[0].num_thrustpoints, 0, 8);
      for (int i = 0; i < points; i++)
        if (veh[0].prop_type[i] == 3)
          OLD_plot_econ(veh[0].min_pitch[i], veh[0].max_pitch[i], &f.POINT_pitch_deg_ref[i], sdim, -sdim, w, 0);
      return;
    }
    case 61: OLD_plot_econ(1, 0, &f.disp_rat, sdim, -sdim, w, 0); return;
    default: return;
  }
}
