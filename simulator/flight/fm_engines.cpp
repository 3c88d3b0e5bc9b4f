// Engines: the state of each engine of the user's aircraft (fuel feed,
// combustion, charge density, manifold pressure, temperatures, spools,
// shaft torque, fuel flow, oil and battery loads), the thrust of jets and
// rockets, and the rocket step of the sub-step.
#include <cmath>
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atmosphere.h"

namespace {

float sgnpow(float x, float p) {
  // std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of
  // the magnitude and the sign put back: x = -0.25 with p = 0.5 gives -0.5.
  const float m = std::pow(std::fabs(x), p);
  return x < 0.0f ? -m : m;
}

// The drop tank that feeds: the fullest one still carried, the lowest
// attach point among equals; -1 for none.
int drop_tank_feeding() {
  const veh_struct& v = veh[0];
  float most_found = 0.0f;
  int drop_draw = -1;
  for (int w = 0; w < 24; w++) {
    const wpn_struct& s = v.wpn[w];
    if (s.type == 0) continue;
    if (s.free_flyer && s.action_mode) continue;
    if (s.type != 23) continue;
    // Starting from zero with a strict comparison means an empty tank is never chosen, so a result
    // of 0 or more always names a tank with fuel in it.
    if (s.fuel_warhead_mass_now > most_found) {
      most_found = s.fuel_warhead_mass_now;
      drop_draw = w;
    }
  }
  return drop_draw;
}

// The tank the fuel selector feeds from; -1 for none or an empty one.
int tank_feeding() {
  const flt_struct& f = flt[0];
  int t = -1;
  switch (set.fuel_tank_sel) {
    case 1: t = 0; break;
    case 2: t = 1; break;
    case 3: t = 2; break;
    case 4:
      // Selector 4 draws from the fullest of the three tanks. The strict comparisons leave ties
      // with the lower index: 40, 60 and 60 kg give tank 1.
      t = 0;
      if (f.m_fuel[1] > f.m_fuel[0]) t = 1;
      if (f.m_fuel[2] > f.m_fuel[0] && f.m_fuel[2] > f.m_fuel[1]) t = 2;
      break;
    default: t = -1; break;
  }
  // Written as a negated comparison so that a NaN fuel mass counts as empty too.
  if (t >= 0 && !(f.m_fuel[t] > 0.0f)) t = -1;
  return t;
}

// The force of a thrust along an engine's canted thrust line, applied at its
// point; the vector is kept for the drawing and the dump.
void apply_thrust_line(int en, float T, float* fx, float* fy, float* fz) {
  flt_struct& f = flt[0];
  // Both cants at zero put the whole thrust on fz as -T, so forward is negative z. The three
  // components always have the magnitude of T, whatever the angles.
  const float s = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float c = f.vert_disc_cant_cyclic[en] * con.degtorad;
  *fx = T * std::sin(s);
  *fy = T * std::cos(s) * std::sin(c);
  *fz = -T * std::cos(s) * std::cos(c);
  f.force_XYZ[en][0][0] = *fx;
  f.force_XYZ[en][0][1] = *fy;
  f.force_XYZ[en][0][2] = *fz;
  const float x = f.POINT_XYZ[en][0], y = f.POINT_XYZ[en][1], z = f.POINT_XYZ[en][2];
  // Each component is passed with the two coordinates across its own direction, the only arms
  // through which it can make a moment.
  addFsprop(0, *fx, y, z);
  addFnprop(0, *fy, x, z);
  addFaprop(0, *fz, x, y);
}

void dump_line(const char* before, int w, int p, float value, const char* after) {
  cyc_txt(before);
  cyc_num(value, w, p);
  cyc_txt(after);
}

void dump_section(const char* title) {
  cyc_txt("\n");
  cyc_rule();
  cyc_title(title);
  cyc_rule();
}

}  // namespace

// Advances one engine by one sub-step. The order of the steps matters, because several read what
// the last call left: step 3 burns the flow found in step 13, and step 4 tests the charge density
// of step 6. do_a_jet and do_rocket then turn the resulting N1, density, burning flag and fuel
// flow into thrust, and electrical_balance adds the generators' current to the loads of step 15.
void init_engine_specs(int en, int burn_fuel) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const int type = v.engn_type[en];
  const float prd = mnw.prd_FM;
  const bool recip = type == 0 || type == 1;
  const bool turbo = type == 2 || type == 8;
  const bool jet = type == 4 || type == 5;
  const bool rocket = type == 6 || type == 7;
  const bool prop = recip || turbo || type == 3;
  const bool starter_on = mnw.totl_time < set.start_time[en];

  // 1. Shaft speed ratio.
  const float redline = v.RSC_redline_ENGN > 1.0f ? v.RSC_redline_ENGN : 1.0f;
  // 1.0 at redline. The floor of 1 on the redline keeps the division finite for a design that
  // gives none.
  const float prop_rpm_rat = f.ENGN_tacrad[en] / redline;

  // 2. The starter switches the ignition on.
  if (starter_on && f.CONT_ignition[en] == 0) f.CONT_ignition[en] = 3;

  // 3. Fuel feed. Fuel is drawn in sub-step 0 for the whole frame's period
  // (both sub-steps), so the tanks empty at the engine's flow whatever the
  // frame rate.
  int got_milk = 0;
  // Type 3 counts as fed without a tank, a mixture setting or a fuel pump, and draws no fuel mass.
  if (type == 3) {
    got_milk = 1;
  } else if (f.CONT_mixt[en] > 0.025f && (f.fail_stat[107 + en] != 6 || set.fuel_pump[en] != 0)) {
    // A drop tank with fuel is emptied before any internal tank, whatever the selector says; the
    // selector is asked only when no drop tank can feed. With the failure in slot 107 + en, fuel
    // arrives only while the pump switch is on.
    const int drop_draw = drop_tank_feeding();
    const int tank_draw = drop_draw >= 0 ? -1 : tank_feeding();
    if (drop_draw >= 0 || tank_draw >= 0) {
      got_milk = 1;
      if (burn_fuel) {
        const float burnt = f.ENGN_FF_kgs[en] * 2.0f * prd;
        if (tank_draw >= 0) {
          f.m_fuel[tank_draw] = fltmax2(f.m_fuel[tank_draw] - burnt, 0.0f);
        } else {
          wpn_struct& s = v.wpn[drop_draw];
          s.fuel_warhead_mass_now = fltmax2(s.fuel_warhead_mass_now - burnt, 0.0f);
          // The weapon's mass is its empty mass plus the fuel left. A 300 kg tank that holds 250
          // kg when full and 100 kg now weighs 300 - 250 + 100 = 150 kg.
          s.total_weapon_mass_now = s.total_weapon_mass_max - s.fuel_warhead_mass_max + s.fuel_warhead_mass_now;
        }
      }
    }
  }

  // 4. Combustion.
  int burning = got_milk;
  // From here on each test can only clear the flag. A stopped piston or turbine engine therefore
  // needs the starter, or the airflow, to bring it past its minimum speed before it lights.
  if (f.fail_stat[51 + en] == 6 || f.fail_stat[59 + en] == 6 || f.CONT_ignition[en] == 0) burning = 0;
  if (recip && f.ENGN_crbice[en] > 0.5f) burning = 0;
  if (recip && f.ENGN_tacrad[en] < 0.25f * v.RSC_idlespeed_ENGN) burning = 0;
  if ((turbo || jet) && f.ENGN_N2_[en] < 1.0f) burning = 0;
  // Too lean to fire: at a density ratio of 1.0 the mixture must be at least 0.5, while at 0.5 or
  // less this test never stops the engine.
  if (recip && f.CONT_mixt[en] < f.ENGN_sigma[en] - 0.5f) burning = 0;
  f.ENGN_burning_fuel[en] = burning;

  // 5. Combustion comes up over the fuel introduction time.
  if (burning) {
    const float T = prop ? v.fuel_intro_time_prop : v.fuel_intro_time_jet;
    // Rises linearly to 1 in T seconds, or at once when T is zero. Going out has no such ramp: the
    // ratio drops straight to 0, so a relight starts the ramp again.
    f.ENGN_burning_rat[en] = T > 0.0f ? fltlim(f.ENGN_burning_rat[en] + prd / T, 0.0f, 1.0f) : 1.0f;
  } else {
    f.ENGN_burning_rat[en] = 0.0f;
  }

  // 6. Charge density.
  float sigma = 1.0f;
  if (jet) {
    const float turbo_boost = v.max_boost_pas_jet / 101325.0f;
    // The boost makes up what the outside air lacks of sea-level density, as far as it can. With a
    // limit of 0.2, a density ratio of 0.9 is filled to 1.0, but 0.7 reaches only 0.9.
    float b = fltlim(1.0f - con.lcl_sig, 0.0f, turbo_boost);
    // Boost fades in very thin air: half of it is left at a density ratio of 0.05 and none at
    // zero, so an engine gets no charge in a vacuum.
    if (con.lcl_sig < 0.1f) b *= fltlim(10.0f * (con.lcl_sig - 0.1f) + 1.0f, 0.0f, 1.0f);
    sigma = con.lcl_sig + b;
    if (type == 5) sigma -= 0.5f * f.Mach * con.lcl_sig * con.lcl_sig;
    if (type == 4) sigma += 0.2f * fltlim(f.Mach, 0.0f, 1.0f) * con.lcl_sig;
    // The density rise across a normal shock for air. It equals 1 at Mach 1, so there is no step
    // there, and 2.67 at Mach 2.
    if (f.Mach > 1.0f) sigma *= 2.4f * f.Mach * f.Mach / (0.4f * f.Mach * f.Mach + 2.0f);
    const float mach_above_inlet = f.Mach - v.max_mach_eff;
    // Past its best Mach number the inlet loses charge quickly: 0.2 above it halves the density.
    if (mach_above_inlet > 0.0f) sigma /= 5.0f * mach_above_inlet + 1.0f;
  } else if (recip || turbo) {
    const float ramair_boost = 0.75f * f.Qstatic / 101325.0f;
    const float turbo_boost = v.max_boost_pas_prop / 101325.0f + ramair_boost;
    // Ram pressure is the lower limit as well as part of the upper one, so it still adds charge at
    // sea level, where there is no density deficit to fill.
    float b = fltlim(1.0f - con.lcl_sig, ramair_boost, turbo_boost);
    if (con.lcl_sig < 0.1f) b *= fltlim(10.0f * (con.lcl_sig - 0.1f) + 1.0f, 0.0f, 1.0f);
    sigma = con.lcl_sig + b;
    if (type == 0) {
      sigma *= 1.0f - 0.1f * f.CONT_heat[en];
      sigma *= 1.0f - f.ENGN_crbice[en];
    }
    if (recip && (f.CONT_ignition[en] == 1 || f.CONT_ignition[en] == 2)) sigma *= 0.85f;
    sigma *= fltlim(1.0f - f.inlet_ice, 0.0f, 1.0f);
  }

  // 7. Manifold pressure: ambient while stopped, the running value from idle up.
  if (recip) {
    const float temp_rat = (con.sl_T_cel + 273.15f) / 288.15f;
    const float engine_pressure_ratio = sigma * temp_rat;
    // Blends ambient pressure at rest into the running pressure at idle speed, so the gauge does
    // not jump as the engine starts or stops.
    const float run_rat = fltlim(f.ENGN_tacrad[en] / v.RSC_idlespeed_ENGN, 0.0f, 1.0f);
    const float mpr_running =
        (1.05f - 0.1f * prop_rpm_rat) * (0.7f * f.CONT_thro_use[en] + 0.3f) * v.MP_max * engine_pressure_ratio;
    const float mpr_shut_down = con.lcl_P_pas * con.pasto_hg;
    const float mpr_term = interp(0.0f, mpr_shut_down, 1.0f, mpr_running, run_rat, 0);
    f.ENGN_MPR[en] = (1.0f - prd) * f.ENGN_MPR[en] + prd * mpr_term;
  }
  // Mach losses can take the ratio below zero, and the negated test also turns NaN into zero. It
  // must come before the ratio is stored, since do_a_jet and the next call's mixture test read it.
  if (!(sigma > 0.0f)) sigma = 0.0f;
  f.ENGN_sigma[en] = sigma;

  // 8. Mixture: fuel flow, power and temperature ratios.
  float fuel_flow_rat = 0.0f, fuel_powr_rat = 0.0f, fuel_temp_rat = 0.0f;
  if (burning) {
    if (type == 3 || rocket) {
      fuel_flow_rat = fuel_powr_rat = fuel_temp_rat = 1.0f;
    } else if (recip) {
      // The best-power mixture follows the charge density, so the pilot has to lean with altitude:
      // at redline it is 0.8 at a density ratio of 1.0 and 0.5 at 0.7.
      const float mix_max_powr = sigma - 0.4f + 0.2f * prop_rpm_rat;
      // With this option on, the mixture control itself is overwritten, so the next call's feed
      // and lean tests see the automatic setting.
      if (v.drive_by_wire_EQ != 0) f.CONT_mixt[en] = mix_max_powr;
      const float d = f.CONT_mixt[en] - mix_max_powr;
      // Lean costs more power than rich: 0.2 below the best mixture loses 2 * 0.04 = 8 percent,
      // 0.2 above it only 2 percent.
      const float off_powr = f.CONT_mixt[en] <= mix_max_powr ? 2.0f * d * d : 0.1f * std::fabs(d);
      const float off_temp = 0.4f * std::fabs(d);
      fuel_flow_rat = fltlim(f.CONT_mixt[en] + 1.0f - mix_max_powr, 0.0f, 2.0f);
      fuel_powr_rat = fltlim(1.0f - off_powr, 0.0f, 2.0f);
      fuel_temp_rat = fltlim((0.85f - off_temp) * std::sqrt(0.5f * f.CONT_thro_use[en] + 0.5f), 0.0f, 2.0f);
    } else if (turbo || jet) {
      fuel_flow_rat = fuel_powr_rat = 1.0f;
      const float min_N2 = type == 8 ? 8.0f : 10.0f;
      // Little air passes at low N2, so a start runs hot: the ratio is 1.0 at 10 percent N2 and
      // 0.2 at 50 for types other than 8. The burning test has already required an N2 of at least
      // 1, which keeps the division finite.
      fuel_temp_rat = fltlim(min_N2 / f.ENGN_N2_[en], 0.0f, 2.0f);
      // The room left below 1.0, so the throttle's share added below cannot take the temperature
      // past its maximum by itself.
      const float m = fltlim(1.0f - fuel_temp_rat, 0.0f, 1.0f);
      const float n2 = f.ENGN_N2_[en] / 100.0f;
      float t = 0.36f * f.CONT_thro_use[en] + 0.12f - 0.15f * n2 * n2;
      if (f.CONT_thro_use[en] > 0.9f) t += 3.4f * (f.CONT_thro_use[en] - 0.9f);
      fuel_temp_rat += fltlim(t, 0.0f, m);
    }
  }

  // 9. Temperatures.
  {
    // How far the outside air is from 15 Celsius, in Fahrenheit degrees: zero on a standard day at
    // sea level, 18 at 25 Celsius.
    const float a = 1.8f * con.lcl_T_cel + 32.0f - 59.0f;
    float term_CHT = (f.ENGN_EGT[en] / v.max_EGT) * v.max_CHT;
    if (prop) term_CHT -= (f.AV_sig_kts + f.POINT_DVinc[en]) - 1.7f * v.est_Vs_msc * con.msctokts;
    term_CHT += con.sl_T_cel - 15.0f;
    term_CHT -= 50.0f * (f.CONT_cowl[en] - 0.5f);
    // Each temperature chases the one before it: EGT drives CHT and CHT drives the oil. Both
    // targets are taken before the updates below, so they use the values of the last call.
    const float term_OIL = v.max_OILT * f.ENGN_CHT[en] / v.max_CHT;
    // First-order lags: each call closes a fraction of the gap. EGT and ITT settle with a time
    // constant of about 1 second, the oil about 50 and the cylinder heads about 100.
    f.ENGN_EGT[en] = (1.0f - prd) * f.ENGN_EGT[en] + prd * (fuel_temp_rat * v.max_EGT + a);
    f.ENGN_ITT[en] = (1.0f - prd) * f.ENGN_ITT[en] + prd * (fuel_temp_rat * v.max_ITT + a);
    f.ENGN_CHT[en] = (1.0f - 0.01f * prd) * f.ENGN_CHT[en] + 0.01f * prd * (term_CHT + a);
    f.ENGN_OILT[en] = (1.0f - 0.02f * prd) * f.ENGN_OILT[en] + 0.02f * prd * (term_OIL + a);
  }

  // 10. Scaled by how far combustion has come up.
  fuel_flow_rat *= f.ENGN_burning_rat[en];
  // The density enters the power here, once for every type. The torque formulas below must not
  // multiply their driving term by sigma again.
  fuel_powr_rat = f.ENGN_burning_rat[en] * sigma * fuel_powr_rat;

  // 11. Idle, starter, effective throttle.
  const int idle_sel = intlim(set.idle_speed[en], 0, 1);
  float idle = 0.0f, starter_torque = 0.0f;
  switch (type) {
    case 0:
    case 1: idle = 0.23f * v.idle_rat[idle_sel]; starter_torque = v.trans_loss + 0.35f; break;
    case 8: idle = 0.19f * v.idle_rat[idle_sel]; starter_torque = v.trans_loss + 0.1f; break;
    case 2: idle = 0.22f * v.idle_rat[idle_sel]; starter_torque = 0.05f; break;
    case 4:
    case 5: idle = 0.27f * v.idle_rat[idle_sel]; starter_torque = 0.1f; break;
    default: break;
  }
  // Maps the lever's 0 to 1 onto idle to 1, so a closed throttle still gives the idle power: with
  // an idle of 0.23, half throttle gives 0.615.
  float eff_throttle = (1.0f - idle) * f.CONT_thro_use[en] + idle;
  if (recip && f.ENGN_tacrad[en] > v.RSC_idlespeed_ENGN) {
    // A piston engine's closed throttle passes a fixed mass of air a
    // second: turning faster than its idle, each stroke draws less, the
    // manifold pressure falls and the pistons pump harder against it, so
    // the torque falls about as the square of the idle's share of the
    // speed, and in a power-off glide the windmilling propeller drives the
    // engine instead of being driven. A throttle opened past a quarter of
    // its travel no longer chokes the flow, and the idle share is whole.
    const float choked = 1.0f - fltlim(f.CONT_thro_use[en] / 0.25f, 0.0f, 1.0f);
    const float share = v.RSC_idlespeed_ENGN / f.ENGN_tacrad[en];
    // At twice the idle speed with the throttle closed, share is 0.5 and an idle of 0.23 loses
    // three quarters of itself, leaving 0.0575.
    eff_throttle -= idle * choked * (1.0f - share * share);
  }
  if (prop && v.drive_by_wire_EQ != 0) {
    // A proportional governor on top of the lever: it adds throttle below idle speed and takes it
    // away above redline, where 10 percent overspeed removes 0.5.
    if (f.ENGN_tacrad[en] < v.RSC_idlespeed_ENGN)
      eff_throttle += 5.0f * (v.RSC_idlespeed_ENGN - f.ENGN_tacrad[en]) / redline;
    if (f.ENGN_tacrad[en] > v.RSC_redline_ENGN)
      eff_throttle += 5.0f * (v.RSC_redline_ENGN - f.ENGN_tacrad[en]) / redline;
  }
  const float volts = tot_volt_avail();
  float star_torque_rat = 0.0f;
  // The starter weakens with this engine's own battery charge, though the bus as a whole must also
  // have voltage.
  if (volts > 0.1f && starter_on) star_torque_rat = starter_torque * f.ENGN_bat_volt[en] * v.starter_rat;

  // 12. Spools and shaft torque.
  if (rocket) {
    f.ENGN_N2_[en] = f.ENGN_N1_[en] = 100.0f * fuel_powr_rat * sgnpow(f.CONT_thro_use[en], 0.5f);
  } else if (jet || type == 2) {
    // The cube root undoes the cubic N1 law below, so that N1 follows the throttle about linearly:
    // 0.5 asks for 79 percent N2, which is 50 percent N1.
    const float fadec_N2 = 100.0f * sgnpow(eff_throttle * f.ENGN_burning_rat[en], 0.3333f);
    const float n2 = f.ENGN_N2_[en] / 100.0f;
    const float Q_engine_rat = sigma * n2 * n2;
    const float gliding_k = type == 2 ? 0.25f : (type == 5 ? 0.15f : 0.05f);
    float gliding_trq = (f.AV_msc * gliding_k - f.ENGN_N1_[en]) * 0.015f * sigma;
    // Airflow may turn a slow spool but never brakes a fast one. This is what windmills a dead
    // engine up in flight.
    if (!(gliding_trq > 0.0f)) gliding_trq = 0.0f;
    // Friction is 0.005 with full lubrication and climbs to 2.0 with none, which is enough to
    // seize the spool.
    const float bearing_trq = fltlim(0.005f - 1.995f * (f.ENGN_oil_lube_rat[en] - 1.0f), 0.005f, 2.0f);
    const float driv_trq_rat_N2 = fltlim(eff_throttle + (fadec_N2 - f.ENGN_N2_[en]) / 10.0f, 0.0f, 2.0f);
    // Speed settles where driving torque equals the air load Q_engine_rat plus friction, so
    // driv_trq_rat_N2 ends just above 1. At an effective throttle of 0.5 that leaves N2 about 5
    // points under fadec_N2, while at 1.0 it comes close to 100.
    f.ENGN_N2_[en] += 75.0f * prd / v.spool_time_jet *
                      (Q_engine_rat * driv_trq_rat_N2 + gliding_trq - Q_engine_rat -
                       bearing_trq * fltlim(f.ENGN_N2_[en], -1.0f, 1.0f) + star_torque_rat);
    if (type == 2) {
      f.ENGN_N1_[en] = f.ENGN_N2_[en];
      // The free turbine's torque drops as the propeller speeds up. With N1 at 100 and the
      // propeller at redline it is 1.51 - 0.5 - 0.01 = 1.0 of the maximum.
      f.ENGN_TRQ_nm[en] = (1.51f * sgnpow(f.ENGN_N1_[en] / 100.0f, 3.0f) - 0.5f * sgnpow(prop_rpm_rat, 3.0f) -
                           0.01f * fltlim(100.0f * prop_rpm_rat, -1.0f, 1.0f)) *
                          v.trq_max_eng * sigma;
    } else {
      f.ENGN_N1_[en] = 100.0f * sgnpow(f.ENGN_N2_[en] / 100.0f, 3.0f);
    }
  } else if (recip || type == 3 || type == 8) {
    // Torque peaks at redline and vanishes at rest and at twice redline: half of redline still
    // gives 0.87.
    const float r = sgnpow(1.0f - std::fabs(prop_rpm_rat - 1.0f), 0.2f);
    float driv_torque_rat, drag_torque_rat;
    // Friction changes sign with the rotation. It is ramped over the last percent of speed rather
    // than switched, so that it does not flip back and forth around a standstill.
    const float stop_sign = fltlim(100.0f * prop_rpm_rat, -1.0f, 1.0f);
    if (recip) {
      // The factors are matched so that full power at redline with a density ratio of 1 nets the
      // rated torque: 1.3 - 0.15 - 0.15 = 1.0 here, and 1.25 - 0.24 - 0.01 and 1.01 - 0.01 for the
      // other two types.
      driv_torque_rat = 1.3f * r * eff_throttle * fuel_powr_rat;
      drag_torque_rat = 0.15f * sigma * prop_rpm_rat * std::fabs(prop_rpm_rat) + 0.15f * stop_sign;
      drag_torque_rat += std::sin(2.0f * con.pi * f.tire_rotation[en] * con.degtorad) *
                         interp(v.RSC_idlespeed_ENGN, 0.0f, 0.0f, 0.2f, f.ENGN_tacrad[en], 0);
    } else if (type == 8) {
      driv_torque_rat = 1.25f * r * eff_throttle * fuel_powr_rat;
      drag_torque_rat = 0.24f * sigma * prop_rpm_rat * std::fabs(prop_rpm_rat) + 0.01f * stop_sign;
    } else {
      driv_torque_rat = 1.01f * eff_throttle * fuel_powr_rat;
      drag_torque_rat = 0.01f * stop_sign;
    }
    // Lost oil soon stops the engine: with lubrication down to 0.9, this drag alone equals the
    // maximum torque from a tenth of redline up.
    drag_torque_rat += (1.0f - f.ENGN_oil_lube_rat[en]) * fltlim(100.0f * prop_rpm_rat, -10.0f, 10.0f);
    f.ENGN_N1_[en] = f.ENGN_N2_[en] = prop_rpm_rat > 0.0f ? 100.0f * prop_rpm_rat : 0.0f;
    f.ENGN_TRQ_nm[en] = (driv_torque_rat - drag_torque_rat + star_torque_rat) * v.trq_max_eng;
  }

  // 13. Fuel flow, lagged over a fifth of a second.
  {
    // Stays zero without a feed, so the flow dies away. Type 7 asks for its thrust afresh; the
    // others use the power or thrust left by the last force pass.
    float target = 0.0f;
    if (got_milk) {
      if (type == 7)
        target = fuelburn_kgpersec(get_rocket_thrust(en), en) * fuel_flow_rat * v.num_blades[en];
      else if (prop)
        target = fuelburn_kgpersec(f.ENGN_power[en], en) * fuel_flow_rat;
      else if (jet || type == 6)
        target = fuelburn_kgpersec(f.POINT_thrust[en], en) * fuel_flow_rat;
    }
    // The weights stay positive only while prd is no more than 0.2 seconds; a longer period would
    // make the flow overshoot.
    const float k = 5.0f * prd;
    f.ENGN_FF_kgs[en] = (1.0f - k) * f.ENGN_FF_kgs[en] + k * target;
  }

  // 14. Oil pressure and lubrication.
  {
    const float pump_rat = prop ? prop_rpm_rat : (rocket ? 1.0f : f.ENGN_N2_[en] / 100.0f);
    if (f.fail_stat[99 + en] == 6) {
      f.ENGN_OILP[en] = (1.0f - prd) * f.ENGN_OILP[en];
      // After the failure the lubrication lasts 240 seconds from full. Clearing the failure
      // restores it at once, while the pressure recovers with its lag.
      f.ENGN_oil_lube_rat[en] = fltlim(f.ENGN_oil_lube_rat[en] - prd / 240.0f, 0.0f, 1.0f);
    } else {
      f.ENGN_OILP[en] = (1.0f - prd) * f.ENGN_OILP[en] + prd * 0.5f * v.max_OILP * sgnpow(pump_rat, 0.5f);
      f.ENGN_oil_lube_rat[en] = 1.0f;
    }
  }

  // 15. Battery loads of the electrical equipment switched on.
  f.ENGN_bat_amp[en] = 0.0f;
  if (volts > 0.1f && f.ENGN_bat_volt[en] > 0.0f) {
    // A bigger battery feels the same load less. The starter outweighs all the others together: at
    // a battery_rat of 2 it draws 0.375, the permanent load 0.0005.
    const float fr = 1.0f / (v.battery_rat > 0.01f ? v.battery_rat : 0.01f);
    const struct {
      int on;
      float c;
    } loads[] = {{1, 0.001f},
                 {set.avionics, 0.001f},
                 {set.ice_pitot_heat, 0.02f},
                 {set.ice_auto_ignite, 0.05f},
                 {set.ice_prop_heat, 0.05f},
                 {set.ice_window_heat, 0.05f},
                 {set.inverter, 0.005f},
                 {f.nav_lite, 0.005f},
                 {f.bea_lite, 0.005f},
                 {f.str_lite, 0.05f},
                 {f.lan_lite, 0.05f},
                 {f.tax_lite, 0.05f},
                 {starter_on ? 1 : 0, 0.75f}};
    for (const auto& l : loads)
      if (l.on) f.ENGN_bat_amp[en] -= fr * l.c;
  }
}

float get_rocket_thrust(int en) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  // Thrust is known at three air densities: sea level, the nozzle's optimum height and vacuum. The
  // comparison picks the leg to interpolate on, and both legs meet at the optimum value.
  const float rho_opt = find_standard_rho(0, v.rock_h_opt);
  const float rho = con.lcl_r_met;
  float F;
  if (rho > rho_opt)
    F = interp(1.225f, v.rock_max_sl, rho_opt, v.rock_max_opt, rho, 1);
  else
    F = interp(0.0f, v.rock_max_vac, rho_opt, v.rock_max_opt, rho, 1);
  // The burning flag makes this zero for an engine that is out, so step 4 of init_engine_specs
  // must have set it for the current sub-step.
  return (float)f.ENGN_burning_fuel[en] * f.CONT_thro_use[en] * F;
}

void do_a_jet(int en) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float N1 = fltlim(f.ENGN_N1_[en], 0.0f, 100.0f * v.throt_max_FWD);
  const float full_thrust = v.thrust_max * f.ENGN_sigma[en];
  const float idle_thrust = -0.3f * v.face_jet * f.Qstatic;
  const float burn_thrust = f.ENGN_burner_on[en] != 0 ? v.burner_inc * f.ENGN_sigma[en] : 0.0f;
  const float n = N1 / 100.0f;
  // The idle thrust is the drag of the intake and is negative in flight. With 10000 N full and
  // -1000 N idle, 50 percent N1 gives -1000 + 0.125 * 11000 = 375 N.
  const float total_thrust = idle_thrust + n * n * n * (full_thrust - idle_thrust);

  float lf = 0.0f;
  const float sv = std::sin(f.vert_disc_cant_vector[en] * con.degtorad);
  // Every lift fan takes its share of the jet only as far as the nozzle is vectored: all of it at
  // 90 degrees, a quarter at 30, none straight aft.
  for (int sen = 0; sen < v.num_thrustpoints && sen < 8; sen++)
    if (v.prop_type[sen] == 6) lf += v.lift_fan_rat * sv * sv;
  const float blow_fla_rat = (f.blown_flap_engage_rat > 0.0f && v.blown_flap_add_speed > 0.0f)
                                 ? v.blown_flap_throt_red * f.blown_flap_engage_rat
                                 : 0.0f;
  const float pre_rot_rat = set.pre_rotating ? 0.75f : 0.0f;
  // The fan, blown-flap and pre-rotation losses apply to the core thrust only; the burner's thrust
  // is added whole.
  f.POINT_thrust[en] = (1.0f - pre_rot_rat) * (1.0f - blow_fla_rat) * (1.0f - lf) * total_thrust + burn_thrust;

  const float rho = con.lcl_r_met > 0.001f ? con.lcl_r_met : 0.001f;
  const float face = v.face_jet;
  const float q = total_thrust / (face * rho);
  // Jet speed from the momentum of the flow, T = rho * A * v * v, with the sign carried past the
  // square root for negative thrust.
  const float vj = q < 0.0f ? -std::sqrt(-q) : std::sqrt(q);
  // Added to a running total, since several jets may feed the same fans.
  f.lift_fan_total_power += total_thrust * lf * vj * 0.75f;
  f.pre_rot_total_power += total_thrust * pre_rot_rat * vj * 0.75f;

  f.ENGN_power[en] = f.POINT_thrust[en] * f.POINT_DVinc[en];
  // The pressure ratio divides by the local pressure, which is never taken
  // below 1 Pa.
  const float p = con.lcl_P_pas > 1.0f ? con.lcl_P_pas : 1.0f;
  f.ENGN_EPR[en] = f.POINT_thrust[en] / face / p + 1.0f;

  // Reverse keeps half the thrust, backwards. Power and pressure ratio are taken before this so
  // that they stay those of the forward-running engine.
  if (f.CONT_prop_mode[en] == 3) f.POINT_thrust[en] *= -0.5f;

  // The speed through the engine includes its own increment, which gives thrust at a standstill a
  // finite result; the floor of 1 m/s covers the first moments of a start.
  float u = std::fabs(f.V_msc + f.POINT_DVinc[en]);
  if (u < 1.0f) u = 1.0f;
  const float prd = mnw.prd_FM;
  f.POINT_DVinc[en] = (1.0f - prd) * f.POINT_DVinc[en] + prd * f.POINT_thrust[en] / (face * rho * u);

  float fx, fy, fz;
  apply_thrust_line(en, f.POINT_thrust[en], &fx, &fy, &fz);

  if (mnw.cyc_out) {
    char title[40];
    std::snprintf(title, sizeof title, "JET ENGINE #%2d", en + 1);
    dump_section(title);
    dump_line("   longitudinal thrust vector=", 7, 2, f.vert_disc_cant_cyclic[en], " deg (0=full aft)\n");
    dump_line("   lateral      thrust vector=", 7, 2, f.side_disc_cant_cyclic[en], " deg (0=full aft)\n");
    dump_line("   veh[0].thrust_max    =", 10, 2, v.thrust_max, "\n");
    dump_line("   flt[0].ENGN_sigma    =", 10, 2, f.ENGN_sigma[en], "\n");
    dump_line("   flt[0].ENGN_N1_      =", 10, 2, f.ENGN_N1_[en], "\n");
    dump_line("   flt[0].Qstatic       =", 10, 2, f.Qstatic, "\n");
    dump_line("   full_thrust          =", 10, 2, full_thrust, "\n");
    dump_line("   idle_thrust          =", 10, 2, idle_thrust, "\n");
    dump_line("   burn_thrust          =", 10, 2, burn_thrust, "\n");
    dump_line("   total_thrust         =", 10, 2, total_thrust, "\n");
    dump_line("   thrust               =", 10, 2, f.POINT_thrust[en], " N.\n");
    dump_line("         x=", 7, 2, v.Xarm[en], " m.\n");
    dump_line("         y=", 7, 2, v.Yarm[en], " m.\n");
    dump_line("         z=", 7, 2, v.Zarm[en], " m.\n");
    dump_line("   f-axil=", 10, 2, fz, " N.\n");
    dump_line("   f-nrml=", 10, 2, fy, " N.\n");
    dump_line("   f-side=", 10, 2, fx, " N.\n");
    prop_forcerep("After jet engine:");
  }
}

void do_rocket(int en) {
  flt_struct& f = flt[0];
  f.POINT_thrust[en] = get_rocket_thrust(en);
  float ff = f.ENGN_FF_kgs[en];
  // Keeps the divisor at least 0.01 kg/s from zero with its sign unchanged. The flow lags the
  // thrust, so at ignition there is thrust with almost no flow yet, and the exhaust speed reads
  // too high until the flow catches up.
  if (ff >= -0.01f && ff < 0.0f) ff = -0.01f;
  if (ff >= 0.0f && ff <= 0.01f) ff = 0.01f;
  f.POINT_DVinc[en] = f.POINT_thrust[en] / ff;
  f.ENGN_power[en] = f.POINT_thrust[en] * f.POINT_DVinc[en];
  float fx, fy, fz;
  apply_thrust_line(en, f.POINT_thrust[en], &fx, &fy, &fz);
  if (mnw.cyc_out) {
    char title[40];
    std::snprintf(title, sizeof title, "ROCKET ENGINE #%2d", en + 1);
    dump_section(title);
    dump_line("   Thrust=", 10, 2, f.POINT_thrust[en], " N.\n");
    dump_line("   Exhaust speed (based on thrust and fuel-flow)=", 7, 2, f.POINT_DVinc[en], " m/s.\n");
    prop_forcerep("After rockets:");
  }
}
