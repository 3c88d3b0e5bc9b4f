// The engine controls every source of engine commands shares (keys, joystick
// axes, panel levers, the serial console, the autopilot, the flight start):
// the FADEC tests, the four per-engine requests of the user's aircraft with
// their limits, the combined throttle and prop-mode lever, and fuel flow.
// Engine indices are the caller's to keep within 0 to 7.
#pragma once

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

// The FADEC tests and the blade-pitch request are defined here, inline: the
// engine automation asks them of every engine in every call.

// 1 when engine e of aircraft p has a FADEC: fitted (collective without
// pre-rotation, or the FADEC switch option), the engine present, and of a
// propeller-driving kind or kind 7.
inline int eng_has_fadec(int p, int e) {
  const veh_struct& v = veh[p];
  int fitted = v.has_collective != 0;
  if (v.has_prerotate) fitted = 0;
  if (v.has_FADECswitch) fitted = 1;
  if (!fitted || !have_this_part(p, e, 0)) return 0;
  const int k = v.engn_type[e];
  return (k == 0 || k == 1 || k == 2 || k == 3 || k == 7 || k == 8) ? 1 : 0;
}
// 1 when the FADEC switch of engine e is on and its FADEC has not failed.
inline int fadec_is_running(int p, int e) {
  return (set.fadec_on[e] && flt[p].fail_stat[123 + e] != 6) ? 1 : 0;
}
// The user's throttle, prop speed, mixture and blade-pitch requests, each
// held within its band.
void set_thro(int en, float val);
void set_prop(int en, float val);
void set_mixt(int en, float val);
// The blade pitch of the user's aircraft: within the limits of the present
// propeller mode and, on governed propellers, moved at the pitch-change rate.
inline void set_ptch(int en, float val) {
  const veh_struct& v = veh[0];
  float lo = 0.0f, hi = 0.0f;
  switch (flt[0].CONT_prop_mode[en]) {
    case 0:
      lo = hi = v.feathered_pitch;
      break;
    case 1:
      lo = v.min_pitch[en];
      hi = v.max_pitch[en];
      break;
    case 3:
      lo = -90.0f;
      hi = v.min_pitch[en];
      break;
    default:
      break;
  }
  const float target = val < lo ? lo : (val > hi ? hi : val);
  float& ref = flt[0].POINT_pitch_deg_ref[en];
  const int k = v.prop_type[en];
  if (k == 1 || k == 4 || k == 7 || k == 8) {
    // Pitch-change mechanisms move the blades at 45 degrees a second.
    const float step = mnw.prd_FM * 45.0f;
    ref = fltlim(target, ref - step, ref + step);
  } else {
    ref = target;
  }
}
// The combined lever from full reverse (0) to full forward (1): when
// dragging, the position sets the prop mode and the throttle; always returns
// the position that matches the present mode and throttle.
float set_thro_prop(float flt_dat, int en, int dragging);
// Fuel flow (kg/s) of engine en of the user's aircraft at this power (W) or thrust (N).
float fuelburn_kgpersec(float pow_thr, int en);
