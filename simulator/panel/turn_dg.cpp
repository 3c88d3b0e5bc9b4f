// The slip indicators, the turn-and-slip indicator, the turn coordinator and
// the directional gyros with their heading-bug and gyro-sync knobs.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"

namespace {

// The ball runs on a circle of radius R whose centre lies R above its rest
// point (0, L): a positive slip angle moves it left and up the tube.
void ball_position(float R, float L, float* x, float* y) {
  const float s = finite_or_zero(flt[0].slip_ind_deg) * con.degtorad;
  *x = -R * std::sin(s);
  *y = R - R * std::cos(s) + L;
}

}  // namespace

void update_slip() {
  float x, y;
  ball_position(200.0f, 0.0f, &x, &y);
  plot_ins_overlay(x, y, 0, 0, 1, 0, 1, 2);
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

void update_needle() {
  float x, y;
  ball_position(cus_dat_1[102], cus_dat_2[102], &x, &y);
  plot_ins_overlay(x, y, 0, 1, 2, 0, 1, 2);
  plot_ins_overlay(0, 0, finite_or_zero(flt[0].TR_hdng_ind_deg), 0, 2, 0, 1, 2);
}

void update_turn() {
  float x, y;
  ball_position(cus_dat_1[101], cus_dat_2[101], &x, &y);
  plot_ins_overlay(x, y, 0, 1, 2, 0, 1, 2);
  plot_ins_overlay(0, 0, finite_or_zero(flt[0].TR_roll_ind_deg) + 90.0f, 0, 2, 0, 1, 2);
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

void update_DG() {
  const float h = finite_or_zero(flt[0].psi_ind_mag[0]);
  const bool has_hdg = ins_type == 109, has_syn = ins_type == 109 || ins_type == 479;
  const float dx = 49.0f, dy = -54.0f;
  plot_ins_overlay(0, 0, -h, 0, 1, 0, 1, 1);
  if (has_hdg) plot_ins_overlay(0, 0, finite_or_zero(nav.hdg_hold_mag) - h, 0, 1, 0, 1, 2);
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
  if (has_hdg) update_rhe(-dx, dy, 478);
  if (has_syn) update_rhe(dx, dy, 519);
}
