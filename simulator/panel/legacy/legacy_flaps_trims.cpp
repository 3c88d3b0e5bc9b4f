// The legacy panel's flap lever with its detents, the flap indicators, the
// four trim wheels with their spinning animation and the trim indicators.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/small_gauges.h"

namespace legacy_flaps_trims {

// One trim wheel's animation: phase 0..3 (frames 0 and 1 drawn, 2..3 the
// blank part of the turn), its change per pass and the time it spins until.
struct wheel_spin {
  float phase_rot = 0, del_rot = 0, time_rot = 0;
};
// Elevator, rotor, rudder, aileron.
wheel_spin spins[4];

struct box {
  float x1, y1, x2, y2;
};
struct wheel {
  int spin;
  float* field;
  const float* speedrat;  // null: the rotor's fixed rate, held to 0..1
  box minus, plus;
  float x, y;
  float rot_minus, rot_plus;  // phase change per second
};

bool wheel_of(int type, wheel& w) {
  static const box upper{-10, 5, 10, 25}, lower{-10, -25, 10, -5};
  static const box left{-25, -10, -5, 10}, right{5, -10, 25, 10};
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  switch (type) {
    case 66: w = {0, &f.elev_trim, &v.elev_trim_speedrat, upper, lower, -2, 0, 5, -5}; return true;
    case 72: w = {1, &f.rotr_trim, nullptr, upper, lower, -2, 0, 5, -5}; return true;
    case 68: w = {2, &f.rudd_trim, &v.rudd_trim_speedrat, left, right, 0, 2, -5, 5}; return true;
    case 70: w = {3, &f.ailn_trim, &v.ailn_trim_speedrat, left, right, 0, 2, -5, 5}; return true;
    default: return false;
  }
}

// The trim's own limit on its side; at least 0.001, as the loader leaves it,
// so an indicator never divides by 0.
float side_limit(float trim, float lo, float hi) {
  const float l = trim <= 0.0f ? lo : hi;
  return l >= 0.001f ? l : 0.001f;
}

void flap_lever() {
  const float s = ins_size;
  const float sdim = 28.0f * s;
  float& rqst = flt[0].flap_rqst;
  if (OLD_but_mouse_region(-12, -28, 12, 28, 1)) rqst = interp(sdim, 0.0f, -sdim, 1.0f, mnw.my - mnw.win_y, 0);
  // The design file's detent count bounds a loop over the eight deflections.
  const int n = intlim(veh[0].flap_detents, 0, 7);
  const float* dn = veh[0].flap_dn;
  float flp_req = 0.0f, del_min = 9.9f;
  for (int e = 0; e <= n; e++) {
    const float rat = dn[n] == dn[0] ? 0.5f : (dn[e] - dn[0]) / (dn[n] - dn[0]);
    const float del = std::fabs(rat - rqst);
    if (del < del_min) {  // ties keep the lower detent
      flp_req = rat;
      del_min = del;
    }
  }
  rqst = flp_req;
  OLD_plot_INS_handle(0, interp(0.0f, sdim, 1.0f, -sdim, flp_req, 0), 0);
}

void trim_wheel(const wheel& w, int continuous_press) {
  wheel_spin& sp = spins[w.spin];
  const float del = continuous_press == 0 ? 0.0005f : 0.05f * mnw.prd_FM;
  if (mnw.totl_time < sp.time_rot) sp.phase_rot = fltwrap(sp.phase_rot + sp.del_rot, 0.0f, 3.0f);
  int dir = 0;
  if (OLD_but_mouse_region(w.minus.x1, w.minus.y1, w.minus.x2, w.minus.y2, mnw.delay_dragging))
    dir = -1;
  else if (OLD_but_mouse_region(w.plus.x1, w.plus.y1, w.plus.x2, w.plus.y2, mnw.delay_dragging))
    dir = 1;
  const float step = w.speedrat ? del * *w.speedrat : 0.2f * mnw.prd_FM;
  auto turn = [&](int sign, float rot) {
    *w.field += sign * step;
    if (!w.speedrat) *w.field = fltlim(*w.field, 0.0f, 1.0f);
    sp.time_rot = mnw.totl_time + 0.5f;
    sp.del_rot = rot * mnw.prd_FM;
  };
  if (dir == -1) turn(-1, w.rot_minus);
  if (sp.phase_rot < 2.0f) OLD_plot_INS_handle(w.x, w.y, (int)sp.phase_rot);
  if (dir == 1) turn(1, w.rot_plus);
  if (sp.phase_rot < 2.0f) OLD_plot_INS_handle(w.x, w.y, (int)sp.phase_rot);
}

}  // namespace legacy_flaps_trims

using namespace legacy_flaps_trims;

void OLD_update_flaps() {
  const float s = ins_size;
  switch (ins_type) {
    case 62: case 63: case 64: return flap_lever();
    case 65: return OLD_plot_INS_handle(0, 30 * s - 56 * s * flt[0].flap_rat, 0);
    case 453: return OLD_plot_INS_needle(0, 0, small_needle_angle(22, 0, 1, 0, 135, 0, flt[0].flap_rat), 51);
    default: return;
  }
}

void OLD_update_trims(int, int continuous_press) {
  const float s = ins_size;
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  wheel w;
  if (wheel_of(ins_type, w)) return trim_wheel(w, continuous_press);
  switch (ins_type) {
    case 67:
      return OLD_plot_INS_handle(7, -(f.elev_trim / side_limit(f.elev_trim, v.min_trim_elev, v.max_trim_elev)) * 25 * s, 0);
    case 69:
      return OLD_plot_INS_handle((f.rudd_trim / side_limit(f.rudd_trim, v.min_trim_rudd, v.max_trim_rudd)) * 15 * s, -6, 0);
    case 71:
      return OLD_plot_INS_handle((f.ailn_trim / side_limit(f.ailn_trim, v.min_trim_ailn, v.max_trim_ailn)) * 15 * s, -6, 0);
    case 73: return OLD_plot_INS_handle(6, 20 - 40 * s * f.rotr_trim, 0);
    default: return;
  }
}
