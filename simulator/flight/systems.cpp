// The user's aircraft's systems, run by the world step: airframe and
// carburettor icing, fuel dump, transfer and total, the engine speed ratios
// the systems share, hydraulic pressure with the ram-air turbine, the
// vacuum that spins the gyros, cabin pressurisation, and the annunciator
// panel with its master caution, warning and accept lights.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr int kFailed = 6;

struct systems_state {
  float rpm_rat[8] = {};          // engine speed ratio; 0 for engines the aircraft lacks
  float hyd_fail_time = 0.0f;     // total time at which the hydraulics last were sound
  int o_otto_running = 0;         // the autopilot was engaged at the last annunciator pass
  float otto_discon_timeout = -9999.9f;  // the disconnect light is lit until this total time
};
systems_state s;

bool failed(int slot) { return flt[0].fail_stat[slot] == kFailed; }

int engines() { return intlim(veh[0].num_engines, 0, 8); }

// a / b, or 0 when b is 0: a design that leaves a redline or speed limit
// empty gives no ratio rather than a division by zero.
float ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// How much of the full carburettor-ice build-up the air allows: ice forms
// from the water the venturi's cooling condenses, so dry air makes none.
// The spread between the air's temperature and its dew point at the
// aircraft (the weather's sea-level dew point falling 2 C a kilometre)
// gives it: the full rate within 2 C of saturation, none from 8 C apart.
float carb_ice_humidity() {
  const float dew = atm.dewp_sea_C - 0.002f * (float)flt[0].dob_y;
  const float spread = fltmax2(con.lcl_T_cel - dew, 0.0f);
  return fltlim((8.0f - spread) / 6.0f, 0.0f, 1.0f);
}

void icing() {
  flt_struct& f = flt[0];
  const float T = con.lcl_T_cel_total;
  float d = 0.0f;
  // Ice grows fastest at 0 C and not at all at -15 C, with the square root
  // of the cloud's density.
  if (T >= -15.0f && T <= 0.0f)
    d = std::sqrt(fltmax2(atm.level_rat_amb, 0.0f)) * 0.004f * fltlim(T / 15.0f + 1.0f, 0.0f, 1.0f);
  d -= (T > 0.0f) ? 0.0001f * T : 0.0001f;

  const bool heat_works = !failed(42);
  const auto surface = [&](float& ice, bool heated) {
    ice = fltmax2(ice + d - ((heated && heat_works) ? 0.01f : 0.0f), 0.0f);
  };
  surface(f.pitot_ice, set.ice_all || set.ice_pitot_heat);
  surface(f.frame_ice, set.ice_all || set.ice_surf_heat || set.ice_surf_boot);
  surface(f.prop_ice, set.ice_all || set.ice_prop_heat);
  surface(f.window_ice, set.ice_all || set.ice_window_heat);
  surface(f.inlet_ice, set.ice_all || set.ice_inlet_heat);

  if (T < -5.0f || T > 25.0f || f.onground_all) return;
  const veh_struct& v = veh[0];
  const float build_up = 0.005f * carb_ice_humidity();
  for (int e = 0; e < engines(); e++) {
    if (v.engn_type[e] != 0) continue;
    float& ice = f.ENGN_crbice[e];
    const float w = f.ENGN_tacrad[e];
    if (f.CONT_heat[e] < 0.5f) {
      if (w >= v.RSC_idlespeed_ENGN && w <= v.RSC_mingreen_ENGN) ice += build_up;
      if (w > v.RSC_mingreen_ENGN) ice -= 0.01f;
    } else if (f.CONT_heat[e] > 0.5f) {
      ice -= 0.2f;
    }
    ice = fltlim(ice, 0.0f, 1.0f);
  }
}

void fuel() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (set.dumping_fuel && v.num_tanks > 0)
    for (float& m : f.m_fuel) m -= v.m_fuel_tot / (float)v.num_tanks * mnw.prd_FM / 300.0f;
  for (int t = 0; t < 3; t++) f.m_fuel[t] = fltlim(f.m_fuel[t], 0.0f, v.m_fuel_tot * v.tank_rat[t]);

  const int tanks = intlim(v.num_tanks, 0, 3);
  const int t = set.fuel_tank_xfr - 1;
  if (t >= 0 && t < 3 && tot_volt_avail() > 0.1f && t < tanks &&
      f.m_fuel[t] < v.m_fuel_tot * v.tank_rat[t]) {
    int n = 0;
    for (int u = 0; u < tanks; u++) n += (u != t && f.m_fuel[u] > 0.0f);
    if (n > 0) {
      // 0.1 % of the full load a second, shared by the tanks that hold fuel.
      const float k = v.m_fuel_tot * 0.001f * mnw.prd_FM;
      for (int u = 0; u < tanks; u++)
        if (u != t && f.m_fuel[u] > 0.0f) f.m_fuel[u] -= k / (float)n;
      f.m_fuel[t] += k;
    }
  }
  f.m_fuel_total = 0.0f;
  for (int u = 0; u < tanks; u++) f.m_fuel_total += f.m_fuel[u];
}

void engine_ratios() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  for (int e = 0; e < 8; e++) s.rpm_rat[e] = 0.0f;
  for (int e = 0; e < engines(); e++) {
    if (v.has_collective)
      s.rpm_rat[e] = ratio(f.POINT_tac_rad[intlim(v.collective_en, 0, 7)], v.RSC_redline_PROP);
    else if (en_is_prop(0, e))
      s.rpm_rat[e] = ratio(f.ENGN_tacrad[e], v.RSC_redline_ENGN);
    else if (en_is_jet(0, e))
      s.rpm_rat[e] = f.ENGN_N1_[e] / 100.0f;
    else if (en_is_roc(0, e))
      s.rpm_rat[e] = 1.0f;
  }
}

void hydraulics() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  rel.hyd_rat = 0.75f;
  if (!v.ff_hydraulic || v.num_engines <= 0 || !(f.dob_y < 20000.0)) return;
  float h = 0.0f;
  for (int e = 0; e < engines(); e++) h = fltmax2(h, 3.0f * s.rpm_rat[e]);
  rel.RAT_on = 0;
  if (h < 0.5f) {
    // The ram-air turbine gives pressure in proportion to the airspeed.
    rel.RAT_on = 1;
    h = fltmax2(h, ratio(f.AV_sig_kts, v.Vne_kts));
  }
  if (!failed(45)) s.hyd_fail_time = mnw.totl_time;
  const float bleed = fltlim(1.0f - (mnw.totl_time - s.hyd_fail_time) / 180.0f, 0.0f, 1.0f);
  rel.hyd_rat = fltlim(h * bleed, 0.0f, 0.9f);
}

// The strongest propeller engine's pump gives the vacuum, thinner with the
// air: the density factor is applied once, to that engine's value.
void vacuum() {
  flt_struct& f = flt[0];
  f.vacuum = 1.0f;
  if (en_is_prop(0, 0)) {
    float pump = 0.0f;
    for (int e = 0; e < engines(); e++)
      if (en_is_prop(0, e)) pump = fltmax2(pump, std::sqrt(fltmax2(2.0f * s.rpm_rat[e], 0.0f)));
    f.vacuum = fltlim(pump * std::sqrt(fltmax2(con.lcl_sig, 0.0f)), 0.0f, 1.0f);
  }
  if (failed(0)) f.vacuum = 0.0f;
}

void cabin() {
  const flt_struct& f = flt[0];
  const float field_ft = con.mtrstoft * (float)f.dob_ele;
  const float pressure_alt_ft = field_ft + (29.92f - con.sl_P_pas * con.pasto_hg) * 1000.0f;
  if (veh[0].max_press_diff <= 0.01f) {
    set.cabin_vvi_act_fpm = f.Vh_fpm;
    set.cabin_alt_act_ft = pressure_alt_ft;
    return;
  }
  float alt_des_ft = set.cabin_alt_set_ft;
  int override = 0;
  if (set.cabin_alt_set_ft > pressure_alt_ft) {
    alt_des_ft = pressure_alt_ft;
    override = 1;
  }
  if (pressure_alt_ft > set.max_allowable_alt_ft) {
    // Beyond its ceiling the cabin climbs foot for foot with the aircraft.
    alt_des_ft = set.cabin_alt_set_ft + pressure_alt_ft - set.max_allowable_alt_ft;
    override = 1;
  }
  if (mnw.totl_time < set.press_test_timeout) {
    alt_des_ft = field_ft - 100.0f;
    override = 1;
  }
  if (!set.bleed_air_on) {
    alt_des_ft = pressure_alt_ft;
    override = 1;
  }
  const float up = override ? 9.9e9f : set.cabin_vvi_set_fpm;
  set.cabin_vvi_act_fpm = fltlim((alt_des_ft - set.cabin_alt_act_ft) * 6.0f, -set.cabin_vvi_set_fpm, up);
  set.cabin_alt_act_ft += set.cabin_vvi_act_fpm / 60.0f * mnw.prd_FM;
}

// Codes 10 to 17: one bit per engine.
void engine_bits() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float fuel = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  int* code = set.ann_code;
  for (int e = 0; e < engines(); e++) {
    const int bit = 1 << e;
    const bool running = s.rpm_rat[e] >= 0.1f;
    if (!set.fuel_pump[e] && (!running || fuel < 0.001f)) code[10] |= bit;
    if (failed(99 + e) || f.ENGN_OILP[e] < 0.2f * v.max_OILP) code[11] |= bit;
    if (failed(99 + e)) code[12] |= bit;
    if (!set.inverter || !running) code[13] |= bit;
    if (failed(115 + e) || !set.generator[e] || !running) code[14] |= bit;
    if (failed(51 + e)) code[15] |= bit;
    if (failed(51 + e) && f.CONT_mixt[e] > 0.5f) code[16] |= bit;
    if (f.ENGN_N1_[e] < 10.0f && en_is_turbo(0, e)) code[17] |= bit;
  }
}

}  // namespace

int otto_running() {
  if (nav.mode_fdir != 2) return 0;
  const int modes[] = {nav.mode_thro, nav.mode_hdng, nav.mode_alt_, nav.mode_hnav, nav.mode_vnav};
  for (int m : modes)
    if (m != 9) return 1;
  return 0;
}

void SYSTEMS_icing() { icing(); }

void SYSTEMS_fuel_engines_hydraulics_cabin() {
  fuel();
  engine_ratios();
  hydraulics();
  vacuum();
  cabin();
}

void SYSTEMS_annunciators() {
  if (net.getting_annuns) return;
  const flt_struct& f = flt[0];
  const float now = mnw.totl_time;
  const int running = otto_running();
  if (s.o_otto_running && !running) s.otto_discon_timeout = now + 3.0f;
  s.o_otto_running = running;

  int* code = set.ann_code;
  for (int c = 0; c < 18; c++) code[c] = 0;
  code[0] = now < set.master_caution_timeout && set.master_caution_working;
  code[1] = now < set.master_warning_timeout && set.master_warning_working;
  code[2] = now < set.master_accept__timeout && set.master_accept__working;
  code[3] = now < s.otto_discon_timeout;
  code[4] = f.vacuum < 0.5f;
  for (int e = 0; e < engines(); e++) code[5] |= f.ENGN_gen_amp[e] == 0.0f;
  const float tot = veh[0].m_fuel_tot;
  const float fraction =
      tot == 0.0f ? 0.5f : fltlim((f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2]) / tot, 0.0f, 1.0f);
  code[6] = fraction < 0.1f;
  code[7] = rel.hyd_rat < 0.5f;
  code[8] = f.sbrk_rat > 0.01f;
  code[9] = set.BB_pullup;
  engine_bits();

  if (now < set.annunciator_test_timeout)
    for (int c = 0; c < 18; c++) code[c] = 511;

  // A master light stays lit two steps beyond its last cause.
  const float until = now + 2.0f * mnw.prd_FM;
  for (int c = 0; c < 18; c++) {
    if (code[c] <= 0) continue;
    if (c == 3 || c == 17) {
      set.master_warning_timeout = set.master_accept__timeout = until;
    } else if ((c >= 4 && c <= 7) || (c >= 10 && c <= 16)) {
      set.master_caution_timeout = set.master_accept__timeout = until;
    }
  }
  // Silenced lights are armed again once all their causes have gone.
  if (set.master_caution_timeout < now) set.master_caution_working = 1;
  if (set.master_warning_timeout < now) set.master_warning_working = 1;
  if (set.master_accept__timeout < now) set.master_accept__working = 1;
}

void SYSTEMS_reset() { s = systems_state(); }
