// The square engine gauges and the linear thermometers: a needle about the
// type's pivot, clipped to the face, under a cover.
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"

namespace {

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
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

