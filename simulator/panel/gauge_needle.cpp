// The generic needle gauge: which gauge a panel type is, its value, range
// and sweep, the aircraft's overrides, the lighting and power rules, and the
// order in which scale, needles and read-outs are drawn.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

enum gauge_kind {
  K_PROP_RPM,
  K_ENGN_RPM,
  K_N1,
  K_N2,
  K_MP,
  K_EPR,
  K_TRQ,
  K_FF,
  K_ITT,
  K_EGT,
  K_CHT,
  K_OILP,
  K_OILT,
  K_COUNT
};

// The panel types of each engine-gauge kind in its forms: round, round with
// read-out, tape, engine-page round, engine-page linear (0 where none).
const int ENGINE_TYPES[K_COUNT][5] = {
    {294, 301, 308, 196, 573}, {461, 462, 463, 197, 574}, {295, 302, 309, 198, 575},
    {539, 541, 543, 199, 576}, {296, 303, 0, 200, 577},   {297, 304, 311, 201, 578},
    {298, 305, 312, 202, 579}, {299, 306, 313, 203, 580}, {300, 307, 314, 204, 581},
    {538, 540, 0, 205, 582},   {310, 542, 0, 0, 0},       {598, 0, 0, 0, 0},
    {599, 0, 0, 0, 0},
};

int engine_kind(int type) {
  for (int k = 0; k < K_COUNT; k++)
    for (int f = 0; f < 5; f++)
      if (ENGINE_TYPES[k][f] != 0 && ENGINE_TYPES[k][f] == type) return k;
  return -1;
}

bool in(int t, int lo, int hi) { return t >= lo && t <= hi; }

bool is_linear_type(int t) {
  switch (t) {
    case 87: case 88: case 308: case 309: case 311: case 312: case 313: case 314: case 463: case 543:
      return true;
    default:
      return in(t, 573, 582);
  }
}

// A scale top on whole tenths above a limit: the limit plus 0.1 is held as
// a float and divided by the double 0.1, so 1.55 tops at 1.6 (all in
// float it would come to exactly 16.5 and round up to 1.7).
float tenths_top(float limit) {
  const float sum = limit + 0.1f;
  const double tenths = (double)sum / 0.1;
  if (!std::isfinite(tenths)) return sum;
  return (float)(std::floor(std::fabs(tenths) + 0.5) * (tenths < 0 ? -1.0 : 1.0) * 0.1);
}

// The fuel flow at full power of engine en, in kg/s: by the engine's class.
float fuel_flow_top(int en) {
  const veh_struct& v = veh[0];
  const float sfc = (en >= 0 && en < 8) ? v.SFC[en] : 0.0f;
  if (en_is_roc(0, en)) return sfc * v.rock_max_opt;
  if (en_is_jet(0, en)) return sfc * v.thrust_max * (v.burner_inc > 1.0f ? 3.0f : 1.0f);
  if (en_is_prop(0, en)) return sfc * v.power_max;
  return 0.001f;
}

// The adaptive airspeed dial's ends: tens of knots (or miles per hour)
// around the stall and never-exceed speeds.
void airspeed_range(gauge_params& g) {
  const veh_struct& v = veh[0];
  const float u = v.asi_is_kts ? 1.0f : con.nm_to_sm;
  // Whole tens, held to 0..9999 (in float: a speed from a damaged design
  // file may be far beyond what an int holds).
  auto tens = [](float x) { return fltlim((float)intround(x / 10.0f) * 10.0f, 0.0f, 9999.0f); };
  g.lo_val_ned = v.vect_EQ ? 0.0f : tens(v.Vso_kts * u - 20.0f);
  g.hi_val_ned = tens(v.Vne_kts * u + 20.0f);
}

void engine_defaults(gauge_params& g, int kind, int en) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const int e = intlim(en, 0, 7);
  struct row {
    int cus_sel, dig, dec;
  };
  static const row ROWS[K_COUNT] = {{4, 4, 0},  {4, 4, 0},  {5, 3, 0},  {6, 3, 0},  {7, 3, 1},
                                    {8, 3, 2},  {9, 3, 0},  {10, 4, 0}, {11, 4, 0}, {12, 4, 0},
                                    {13, 4, 0}, {14, 3, 0}, {15, 3, 0}};
  g.cus_sel = ROWS[kind].cus_sel;
  g.dig = ROWS[kind].dig;
  g.dec = ROWS[kind].dec;
  g.lo_val_ned = 0.0f;
  switch (kind) {
    case K_PROP_RPM:
      g.value = f.POINT_tac_rad[e] * con.rsctorpm;
      g.hi_val_ned = 1.2f * v.RSC_redline_PROP * con.rsctorpm;
      if (v.prop_type[e] == 5) g.hi_val_ned *= gear_ratio(v.prop_gear_rat[0]) / gear_ratio(v.prop_gear_rat[e]);
      break;
    case K_ENGN_RPM:
      g.value = f.ENGN_tacrad[e] * con.rsctorpm;
      g.hi_val_ned = 1.2f * v.RSC_redline_ENGN * con.rsctorpm;
      break;
    case K_N1: g.value = f.ENGN_N1_[e]; g.hi_val_ned = 100.0f; break;
    case K_N2: g.value = f.ENGN_N2_[e]; g.hi_val_ned = 100.0f; break;
    case K_MP: g.value = f.ENGN_MPR[e]; g.hi_val_ned = (float)intround(v.MP_max + 1.0f); break;
    case K_EPR: g.value = f.ENGN_EPR[e]; g.lo_val_ned = 1.0f; g.hi_val_ned = tenths_top(v.EPR_max); break;
    case K_TRQ: {
      const float m = v.trq_max_eng > 1.0f ? v.trq_max_eng : 1.0f;
      g.value = f.ENGN_TRQ_nm[e] / m * 100.0f;
      g.hi_val_ned = 100.0f;
      break;
    }
    case K_FF:
      g.value = f.ENGN_FF_kgs[e] * con.kgstolbs * 3600.0f;
      g.hi_val_ned = con.kgstolbs * 3600.0f * fuel_flow_top(e);
      break;
    case K_ITT: g.value = f.ENGN_ITT[e]; g.hi_val_ned = v.max_ITT; break;
    case K_EGT: g.value = f.ENGN_EGT[e]; g.hi_val_ned = v.max_EGT; break;
    case K_CHT: g.value = f.ENGN_CHT[e]; g.hi_val_ned = v.max_CHT; break;
    case K_OILP: g.value = f.ENGN_OILP[e]; g.hi_val_ned = v.max_OILP; break;
    case K_OILT: g.value = f.ENGN_OILT[e]; g.hi_val_ned = v.max_OILT; break;
    default: break;
  }
}

// The dual gauges' halves: left rises clockwise from lower left, right
// counter-clockwise from lower right.
void dual_defaults(gauge_params& g, int side, int en) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const int e = intlim(en, 0, 7);
  const bool oil = ins_type == 607;
  g.cus_sel = -1;
  g.lo_val_ned = 0.0f;
  if (side == 0) {
    g.value = oil ? f.ENGN_OILT[e] : f.ENGN_CHT[e];
    g.hi_val_ned = oil ? v.max_OILT : v.max_CHT;
    g.lo_ang_ned = 200.0f;
    g.hi_ang_ned = 320.0f;
    g.dig = 3;
  } else {
    g.value = oil ? f.ENGN_OILP[e] : f.ENGN_EGT[e];
    g.hi_val_ned = oil ? v.max_OILP : v.max_EGT;
    g.lo_ang_ned = 160.0f;
    g.hi_ang_ned = 40.0f;
    g.dig = oil ? 3 : 4;
  }
}

}  // namespace


gauge_params gauge_setup(int en, int side) {
  gauge_params g;
  const int t = ins_type;
  g.en = en;
  g.is_ecam = in(t, 196, 205) || in(t, 573, 582);
  g.is_asi = in(t, 74, 86) || t == 527;
  g.is_vvi = t == 440 || t == 584;
  g.is_mach = t == 86 || t == 88;
  g.is_round = !is_linear_type(t);
  g.lit_all = g.is_ecam || t == 584;
  g.lit_scale = g.lit_all || (!g.is_asi && !g.is_vvi && gauge_bus_live());
  g.draw_scale = g.is_asi ? in(t, 80, 86) : true;
  if (!g.is_ecam && ren.view_bmp_avail[0]) g.draw_scale = false;

  // Round forms sweep 270 degrees about the top; linear forms run from 50
  // units below the slot point to 34 above it.
  g.lo_ang_ned = g.is_round ? -135.0f : -50.0f;
  g.hi_ang_ned = g.is_round ? 135.0f : 34.0f;

  const int kind = engine_kind(t);
  if (kind >= 0) {
    engine_defaults(g, kind, en);
  } else if (in(t, 80, 85)) {
    g.cus_sel = 0;
    airspeed_range(g);
    g.lo_ang_ned = 0.0f;
    g.hi_ang_ned = 330.0f;
  } else if (t == 86) {
    g.cus_sel = 1;
    g.lo_val_ned = 0.0f;
    g.hi_val_ned = tenths_top(veh[0].Mmo);
    g.lo_ang_ned = 0.0f;
    g.hi_ang_ned = 330.0f;
  } else if (g.is_vvi) {
    g.cus_sel = 2;
    g.lo_val_ned = -2000.0f;
    g.hi_val_ned = 2000.0f;
    g.lo_ang_ned = 110.0f;
    g.hi_ang_ned = 430.0f;
  } else if (t == 322 || t == 323) {
    const int e = intlim(en, 0, 7);
    g.cus_sel = 4;
    g.value = (t == 322 ? flt[0].POINT_tac_rad[e] : flt[0].ENGN_tacrad[e]) * con.rsctorpm;
    g.lo_val_ned = 0.0f;
    g.hi_val_ned = 1.2f * veh[0].RSC_redline_ENGN * con.rsctorpm;
    g.dig = 4;
  } else if (t == 607 || t == 608) {
    dual_defaults(g, side, en);
  }

  // The aircraft's own range and sweep for the kind. A linear form's
  // positions stay in unscaled slot units, like its defaults: every length
  // of a linear gauge is scaled alike where it is drawn.
  if (g.cus_sel >= 0 && g.cus_sel < 50 && veh[0].cus_rnd_use[g.cus_sel]) {
    g.lo_val_ned = veh[0].cus_rnd_lo_val[g.cus_sel];
    g.hi_val_ned = veh[0].cus_rnd_hi_val[g.cus_sel];
    g.lo_ang_ned = veh[0].cus_rnd_lo_ang[g.cus_sel];
    g.hi_ang_ned = veh[0].cus_rnd_hi_ang[g.cus_sel];
  }

  if (t >= 0 && t < 611) {
    g.xc = cus_dat_1[t];
    g.yc = cus_dat_2[t];
    if (g.is_round && (!(cus_dat_3[t] >= 1.0f) || !(cus_dat_4[t] >= 1.0f))) g.draw_scale = false;
  }
  return g;
}

float gauge_angle(const gauge_params& g, float val) {
  if (!std::isfinite(val)) val = g.lo_val_ned;
  const float a = val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, g.en, val);
  // A range that is no number leaves the needle at the low end as well.
  if (std::isfinite(a)) return a;
  return std::isfinite(g.lo_ang_ned) ? g.lo_ang_ned : 0.0f;
}

void update_eng_asi(int en, int side) {
  if (ins_type == 87) {
    plot_solid_tape_vert(0, 0, flt[0].v_ind_kts * (veh[0].asi_is_kts ? 1.0f : con.nm_to_sm), 0, 1);
    return;
  }
  if (ins_type == 88) {
    plot_solid_tape_vert(0, 0, flt[0].Mach, 0, 1);
    return;
  }
  const bool is_ecam = in(ins_type, 196, 205) || in(ins_type, 573, 582);
  if (is_ecam && nav.mode_ecam != 0) return;
  // Glass gauges go blank on a dead bus.
  if ((is_ecam || ins_type == 584) && !gauge_bus_live()) return;

  const gauge_params g = gauge_setup(en, side);
  if (g.draw_scale) gauge_scale(g);
  if (g.is_asi) {
    gauge_airspeed(g);
    return;
  }
  if (g.is_vvi) {
    gauge_vsi(g);
    return;
  }
  const float a = gauge_angle(g, g.value);
  gauge_readout(g, a);
  if (g.is_round) plot_ins_overlay(g.xc, g.yc, a, 0, 1.0f, g.lit_all, 1, 2);
  if (ins_type == 322 || ins_type == 323) gauge_rotor(g, a);
}
