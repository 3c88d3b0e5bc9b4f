// The fuel gauges with the choice of the tank or fuel-tank weapon each
// shows; the linear one is a square gauge.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"

float crt_fuel_rat = 0.0f;
int crt_fuel_en = 18;

namespace {
constexpr int FUEL_TANK_WEAPON = 23;
}  // namespace

float fuel_gauge_tank(int* fen) {
  // The design file may claim more tanks than the three it can hold.
  const int tanks = intlim(veh[0].num_tanks, 0, 3);
  if (*fen < 0) *fen = 0;
  float cap = 1.0f, now = 0.0f;
  int weapons = -1;
  if (*fen >= tanks) {
    for (int w = 0; w < 24; w++) {
      const wpn_struct& s = veh[0].wpn[w];
      if (s.type != FUEL_TANK_WEAPON) continue;
      weapons++;
      if (weapons != *fen - tanks) continue;
      cap = s.fuel_warhead_mass_max;
      now = (s.free_flyer && s.action_mode) ? 0.0f : s.fuel_warhead_mass_now;
    }
    // No fuel-tank weapon at all: the gauges start again at tank 0.
    if (weapons == -1) *fen = 0;
  }
  if (weapons == -1) {
    if (*fen < tanks) {
      cap = veh[0].m_fuel_tot * veh[0].tank_rat[*fen];
      now = flt[0].m_fuel[*fen];
    }
    if (*fen <= 2) crt_fuel_en = 18 + *fen;
  } else {
    crt_fuel_en = 21;
  }
  // A tank of no capacity reads empty rather than no number.
  const float rat = cap > 0.0f ? now / cap : 0.0f;
  crt_fuel_rat = std::isfinite(rat) ? rat : 0.0f;
  return now;
}

float fuel_twin_angle(int k, float empty, float full) {
  const float cap = veh[0].m_fuel_tot * veh[0].tank_rat[k];
  if (!(cap != 0.0f)) return (empty + full) * 0.5f;
  return interp(0.0f, empty, cap, full, flt[0].m_fuel[k], 0);
}

void update_fuel(int* fen) {
  const float now = fuel_gauge_tank(fen);
  switch (ins_type) {
    case 347:
      update_sqr_eng(0);
      break;
    case 348:
      plot_ins_overlay(0, 0, small_needle_angle(crt_fuel_en, 0, 1, -135, 135, 0, crt_fuel_rat), 0, 1, 0, 1, 2);
      break;
    case 349: {
      const bool clipped = clip_to_face();
      const float px = cus_dat_1[349], py = cus_dat_2[349];
      plot_ins_overlay(px, py, fuel_twin_angle(0, 135, 45), 0, 2, 0, 1, 2);
      plot_ins_overlay(-px, py, fuel_twin_angle(1, -135, -45), 1, 2, 0, 1, 2);
      if (clipped) OGL_scissors_end();
      plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
      (*fen)++;
      break;
    }
    case 350:
      if (bus_powered()) NUM_plot_number(-20, 3, now * con.kgstolbs, 6, 0, 0);
      break;
    default:
      break;
  }
  (*fen)++;
}
