// Flap levers with their detents, flap indicators and lights; trim wheels
// and trim indicators. The trim routine is also the path of the trim keys
// and the joystick's trim functions, so every source trims at the same
// rates and turns the same wheel.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"

namespace {

// The flap ratio of detent e (0 up .. 1 fully down); all detents equal put
// every detent half way.
float detent_ratio(int e, int last) {
  const veh_struct& v = veh[0];
  const float span = v.flap_dn[last] - v.flap_dn[0];
  return span == 0.0f ? 0.5f : (v.flap_dn[e] - v.flap_dn[0]) / span;
}

int last_detent() { return intlim(veh[0].flap_detents, 0, 7); }

// The request moved to the nearest detent; of two equally near, the lower.
void snap_to_detent() {
  const int last = last_detent();
  float del_min = 9.9f, best = 0.0f;
  for (int e = 0; e <= last; e++) {
    const float r = detent_ratio(e, last);
    const float del = flt_abs(r - flt[0].flap_rqst);
    if (del < del_min) {
      del_min = del;
      best = r;
    }
  }
  flt[0].flap_rqst = best;
}

int flap_light_lit(int t) {
  const flt_struct& f = flt[0];
  switch (t) {
    case 601: return flt_abs(f.flap_rat - f.flap_rqst) > 0.001f;
    case 602: return flt_abs(f.flap_rat) < 0.001f;
    case 603: {
      // The approach position is detent 1 measured as the lever snaps to it,
      // so it holds when detent 0 is not at 0; one detent has none.
      const int last = last_detent();
      return last >= 1 && flt_abs(f.flap_rat - detent_ratio(1, last)) < 0.001f;
    }
    case 604: return flt_abs(f.flap_rat - 1.0f) < 0.001f;
    default: return 0;
  }
}

float flap_needle_angle() {
  const veh_struct& v = veh[0];
  float lo_val = 0.0f, hi_val = 1.0f, lo_ang = cus_dat_1[ins_type], hi_ang = cus_dat_2[ins_type];
  if (v.cus_rnd_use[22]) {
    lo_val = v.cus_rnd_lo_val[22];
    hi_val = v.cus_rnd_hi_val[22];
    lo_ang = v.cus_rnd_lo_ang[22];
    hi_ang = v.cus_rnd_hi_ang[22];
  }
  return interp(lo_val, lo_ang, hi_val, hi_ang, flt[0].flap_rat, 0);
}

// ---- trims ----------------------------------------------------------------------

// The animation of each wheel (elevator, rudder, aileron, rotor), shared by
// every slot of the wheel and by the keys and the joystick.
struct wheel {
  float time_rot = 0.0f, del_rot = 0.0f, phase_rot = 0.0f;
};
wheel g_wheels[4];

// The wheel type and direction of a trim function; false for any other number.
bool trim_function(int f, int& type, int& dir) {
  switch (f) {
    case 24: type = 66, dir = 1; return true;
    case 26: type = 66, dir = -1; return true;
    case 29: type = 68, dir = -1; return true;
    case 31: type = 68, dir = 1; return true;
    case 32: type = 70, dir = -1; return true;
    case 34: type = 70, dir = 1; return true;
    case 27: type = 72, dir = 1; return true;
    case 28: type = 72, dir = -1; return true;
    default: return false;
  }
}

// The click boxes of a wheel: the direction of this frame's press, or 0.
int wheel_press(int type) {
  const int held = mnw.delay_dragging;
  if (type == 66 || type == 72) {
    if (but_mouse_region(-10, 5, 10, 25, held)) return -1;
    if (but_mouse_region(-10, -25, 10, -5, held)) return 1;
  } else {
    if (but_mouse_region(-25, -10, -5, 10, held)) return -1;
    if (but_mouse_region(5, -10, 25, 10, held)) return 1;
  }
  return 0;
}

void trim_step(int type, int dir, int continuous_press) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float del = continuous_press ? mnw.prd_FM * 0.05f : 0.0005f;
  switch (type) {
    case 66: f.elev_trim += (float)dir * del * v.elev_trim_speedrat; break;
    case 68: f.rudd_trim += (float)dir * del * v.rudd_trim_speedrat; break;
    case 70: f.ailn_trim += (float)dir * del * v.ailn_trim_speedrat; break;
    case 72: f.rotr_trim = fltlim(f.rotr_trim + (float)dir * mnw.prd_FM * 0.2f, 0.0f, 1.0f); break;
    default: return;
  }
  wheel& w = g_wheels[(type - 66) / 2];
  w.time_rot = mnw.totl_time + mnw.prd_FM;
  w.del_rot = (dir < 0 ? 1.0f : -1.0f) * mnw.prd_FM * 20.0f;
}

// The wheel turns while trimming and stops one period after the last step.
void turn_wheel(int type) {
  wheel& w = g_wheels[(type - 66) / 2];
  if (!(mnw.totl_time < w.time_rot)) return;
  w.phase_rot += w.del_rot;
  if (w.phase_rot < 0.0f || w.phase_rot > 9.99f) {
    w.phase_rot = std::fmod(w.phase_rot, 9.99f);
    if (w.phase_rot < 0.0f) w.phase_rot += 9.99f;
  }
  if (!std::isfinite(w.phase_rot)) w.phase_rot = 0.0f;
}

// A pointer's offset: the trim over its limit on that side, times the
// travel. A limit of 0 (no trim on that side) leaves the pointer centred.
float trim_offset(float trim, float max_trim, float min_trim, float travel) {
  const float d = trim > 0.0f ? max_trim : min_trim;
  return d == 0.0f ? 0.0f : trim / d * travel;
}

}  // namespace

void update_flaps() {
  const int t = ins_type;
  const float y1 = cus_dat_1[t], y2 = cus_dat_2[t];
  switch (t) {
    case 601: case 602: case 603: case 604: plot_ins_overlay(-29, 0, 0, flap_light_lit(t), 2, 0, 0, 1); break;
    case 65: plot_ins_overlay(0, y2 + flt[0].flap_rat * (y1 - y2), 0, 0, 1, 0, 0, 1); break;
    case 453: plot_ins_overlay(0, 0, flap_needle_angle(), 0, 1, 0, 1, 1); break;
    case 62: case 63: case 64:
      plot_eng_slider(0, 0, 1, y2, y1, 15, 0, &flt[0].flap_rqst, 0, 2);
      // Any request, whoever set it, goes to the nearest detent.
      snap_to_detent();
      break;
    default: break;
  }
}

void update_trims(int joy_button, int continuous_press) {
  int type = ins_type, dir = 0;
  const bool from_panel = !trim_function(joy_button, type, dir);
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  switch (type) {
    case 66: case 68: case 70: case 72:
      if (from_panel) dir = wheel_press(type);
      if (dir != 0) trim_step(type, dir, continuous_press);
      turn_wheel(type);
      if (from_panel) plot_ins_overlay(0, 0, 0, (int)g_wheels[(type - 66) / 2].phase_rot, 10, 0, 0, 1);
      break;
    case 67:
      plot_ins_overlay(0, -trim_offset(f.elev_trim, v.max_trim_elev, v.min_trim_elev, 25), 0, 0, 1, 0, 0, 1);
      break;
    case 69:
      plot_ins_overlay(trim_offset(f.rudd_trim, v.max_trim_rudd, v.min_trim_rudd, 15), 0, 0, 0, 1, 0, 0, 1);
      break;
    case 71:
      plot_ins_overlay(trim_offset(f.ailn_trim, v.max_trim_ailn, v.min_trim_ailn, 15), 0, 0, 0, 1, 0, 0, 1);
      break;
    case 73: plot_ins_overlay(0, 20 - f.rotr_trim * 40, 0, 0, 1, 0, 0, 1); break;
    default: break;
  }
}
