// The square engine gauges (a needle clipped to the face under a cover),
// the linear thermometers, and the fuel gauges with the choice of the tank
// or fuel-tank weapon each shows.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"

namespace {

// The tank the current fuel gauge shows: its fuel ratio and override index.
float crt_fuel_rat = 0.0f;
int crt_fuel_en = 18;

constexpr int FUEL_TANK_WEAPON = 23;

struct square_gauge {
  int type;
  float (*value)(int en);
  float lo;
  float (*hi)();
  int cus;  // gauge kind of the aircraft's override, -1 none, -2 the fuel tank shown
};

const flt_struct& F() { return flt[0]; }
float one() { return 1.0f; }

const square_gauge kSquare[] = {
    {324, [](int e) { return F().ENGN_EGT[e]; }, 0, [] { return veh[0].max_EGT; }, 12},
    {606, [](int e) { return F().ENGN_CHT[e]; }, 0, [] { return veh[0].max_CHT; }, 13},
    {325, [](int e) { return F().ENGN_OILQ[e]; }, 0, one, -1},
    {326, [](int e) { return F().ENGN_OILP[e]; }, 0, [] { return veh[0].max_OILP; }, 14},
    {327, [](int e) { return F().ENGN_OILT[e]; }, 0, [] { return veh[0].max_OILT; }, 15},
    {585, [](int e) { return F().ENGN_gen_amp[e]; }, 0, one, 24},
    // The battery ammeter reads volts while its button is held and for two
    // frame periods after.
    {328, [](int e) { return set.amm_is_volt_timeout[e] > mnw.totl_time ? F().ENGN_bat_volt[e] : F().ENGN_bat_amp[e]; },
     -1, one, 24},
    {412, [](int e) { return F().ENGN_bat_volt[e]; }, 0, one, 25},
    {352, [](int) { return con.lcl_T_cel; }, -40, [] { return 80.0f; }, -1},
    {353, [](int) { return con.lcl_T_cel * 1.8f + 32.0f; }, -40, [] { return 80.0f; }, -1},
    {347, [](int) { return crt_fuel_rat; }, 0, one, -2},
};

// Clips drawing to the slot's layer-3 face centred on the slot origin; a
// slot without that face is not clipped.
bool clip_to_face() {
  const int t = layer_tex(3);
  if (!tex_loaded(t)) return false;
  const float w = ren.tex_dx_vis[t] * ins_size, h = ren.tex_dy_vis[t] * ins_size;
  OGL_scissors(-w * 0.5f, -h * 0.5f, w, h);
  return true;
}

void face_cover() { plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3); }

// The tank or fuel-tank weapon the counter names; sets crt_fuel_rat and
// crt_fuel_en and returns the fuel in it, kilograms.
float choose_tank(int* fen) {
  // The design file may claim more tanks than the three it can hold.
  const int tanks = intlim(veh[0].num_tanks, 0, 3);
  if (*fen < 0) *fen = 0;
  float cap = 1.0f, now = 0.0f;
  int weapons = -1;
  if (*fen >= tanks) {
    for (int w = 0; w < 24; w++) {
      const wpn_slot_struct& s = veh[0].wpn[w];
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

// One needle of the twin gauge: tank k from `empty` to `full` degrees, the
// middle of the two when the tank has no capacity.
float twin_angle(int k, float empty, float full) {
  const float cap = veh[0].m_fuel_tot * veh[0].tank_rat[k];
  if (!(cap != 0.0f)) return (empty + full) * 0.5f;
  return interp(0.0f, empty, cap, full, flt[0].m_fuel[k], 0);
}

}  // namespace

void update_sqr_eng(int en) {
  const square_gauge* g = nullptr;
  for (const square_gauge& x : kSquare)
    if (x.type == ins_type) g = &x;
  if (!g) {
    APP_alert("Bad update_sqr_eng type!", "", "", slot_path(), ALERT_FATAL);
    return;
  }
  // An engine beyond the eight, like a dead bus, leaves the needle at rest.
  float val = g->lo;
  if (bus_powered() && en >= 0 && en < 8) val = g->value(en);
  const int cus = g->cus == -2 ? crt_fuel_en : g->cus;
  const float ang = small_needle_angle(cus, g->lo, g->hi(), -30.0f, 30.0f, en, val);
  const bool clipped = clip_to_face();
  plot_ins_overlay(cus_dat_1[ins_type], cus_dat_2[ins_type], ang, 0, 1, 0, 1, 2);
  if (clipped) OGL_scissors_end();
  face_cover();
}

void update_fuel(int* fen) {
  const float now = choose_tank(fen);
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
      plot_ins_overlay(px, py, twin_angle(0, 135, 45), 0, 2, 0, 1, 2);
      plot_ins_overlay(-px, py, twin_angle(1, -135, -45), 1, 2, 0, 1, 2);
      if (clipped) OGL_scissors_end();
      face_cover();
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
