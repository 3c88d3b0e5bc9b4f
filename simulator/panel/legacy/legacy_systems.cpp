// The legacy panel's warning lamps with the master caution, master accept
// and lamp-test buttons, the small square engine gauges, the digital engine
// read-outs, the fuel gauges and the outside-air thermometers. The lamps
// only show the codes the flight loop writes; the buttons write the flags
// and the test time it reads.
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"

namespace legacy_systems {

// The digital thermometer's unit for the whole run: 0 Fahrenheit, else Celsius.
int metric_units = 0;

bool powered() { return tot_volt_avail() > 0.1f; }
bool engine_ok(int en) { return en >= 0 && en < 8; }

// The code a lamp type shows, and whether it is one bit per engine.
struct lamp_code {
  int code;
  bool per_engine;
};
bool lamp_code_of(int type, lamp_code& c) {
  switch (type) {
    case 355: c = {0, false}; return true;
    case 356: c = {3, false}; return true;
    case 357: c = {4, false}; return true;
    case 358: c = {5, false}; return true;
    case 359: c = {6, false}; return true;
    case 367: c = {7, false}; return true;
    case 376: c = {2, false}; return true;
    case 386: c = {17, true}; return true;
    default:
      if (type >= 360 && type <= 366) {
        c = {10 + type - 360, true};
        return true;
      }
      return false;
  }
}

// A square gauge's needle from -30 to 30 degrees over lo..hi of `val`, or
// on the aircraft's own scale `cus` (-1 none), which pivots at the slot
// centre unclipped; the default one shows only its tip in the window.
void square_needle(float val, float lo, float hi, int cus, int en) {
  if (cus >= 0 && cus < 50 && veh[0].cus_rnd_use[cus]) {
    OLD_plot_INS_needle(0, 0, small_needle_angle(cus, lo, hi, -30, 30, en, val), 55);
    return;
  }
  const float s = legacy_scale();
  OGL_scissors(-33 * s, -15 * s, 66 * s, 30 * s);
  OLD_plot_INS_needle(0, -40, small_needle_angle(-1, lo, hi, -30, 30, en, val), 55);
  OGL_scissors_end();
}

void square_gauge(int en) {
  const flt_struct& f = flt[0];
  float val = 0, lo = 0, hi = 1;
  int cus = -1;
  switch (ins_type) {
    case 324: val = f.ENGN_EGT[en], hi = veh[0].max_EGT, cus = 12; break;
    case 325: val = f.ENGN_OILQ[en]; break;
    case 326: val = f.ENGN_OILP[en], hi = veh[0].max_OILP, cus = 14; break;
    case 327: val = f.ENGN_OILT[en], hi = veh[0].max_OILT, cus = 15; break;
    case 328:
      val = mnw.totl_time < set.amm_is_volt_timeout[en] ? f.ENGN_bat_volt[en] : f.ENGN_bat_amp[en];
      lo = -1, cus = 24;
      break;
    case 412: val = f.ENGN_bat_volt[en], cus = 25; break;
    case 347: val = crt_fuel_rat, cus = crt_fuel_en; break;
  }
  if (!powered()) val = lo;
  square_needle(val, lo, hi, cus, en);
}

void digital_readout(int en) {
  const flt_struct& f = flt[0];
  const char* label = "";
  float v = 0;
  int dig = 4, dec = 0;
  switch (ins_type) {
    case 404: label = "RPM:", v = f.POINT_tac_rad[en] * con.rsctorpm; break;
    case 465: label = "RPM:", v = f.ENGN_tacrad[en] * con.rsctorpm; break;
    case 405: label = " N1:", v = f.ENGN_N1_[en], dig = 3; break;
    case 406: label = "MPR:", v = f.ENGN_MPR[en], dec = 2; break;
    case 407: label = "EPR:", v = f.ENGN_EPR[en], dig = 3, dec = 2; break;
    case 408: label = "TRQ:", v = finite_or(f.ENGN_TRQ_nm[en] / veh[0].trq_max_eng * 100.0f, 0.0f), dig = 3; break;
    case 409: label = " FF:", v = f.ENGN_FF_kgs[en] * con.kgstolbs * 3600.0f; break;
    case 410: label = "ITT:", v = f.ENGN_ITT[en]; break;
  }
  OLD_OGL_string(46, -24, -4, label, 9999, 110);
  OLD_OGL_number(46, 0, -4, v, dig, dec, 0, 110);
}

// The scale thermometers: -40..80 degrees of their unit over -30..30.
void scale_thermometer() {
  const float c = con.lcl_T_cel;
  const float t = ins_type == 353 ? c * 1.8f + 32.0f : c;
  const float ang = (t + 40.0f) * 0.5f - 30.0f;
  const float s = legacy_scale();
  OGL_scissors(-33 * s, -15 * s, 66 * s, 30 * s);
  OLD_plot_INS_needle(0, -40, ang < -30.0f ? -30.0f : ang > 30.0f ? 30.0f : ang, 55);
  OGL_scissors_end();
}

}  // namespace legacy_systems

using namespace legacy_systems;

void OLD_update_annunciator(int en) {
  if (!powered()) return;
  if (en == -1) {
    if (OLD_but_mouse_region(-10, -10, 10, 10, 1)) set.annunciator_test_timeout = mnw.totl_time + 0.1f;
    return;
  }
  if (ins_type == 355 && OLD_but_mouse_region(-15, -15, 15, 15, 0)) set.master_caution_working = 0;
  if (ins_type == 376 && OLD_but_mouse_region(-15, -15, 15, 15, 0)) set.master_accept__working = 0;
  lamp_code c;
  if (!lamp_code_of(ins_type, c)) return;
  if (c.per_engine) {
    if (engine_ok(en) && get_ann_code_eng(set.ann_code[c.code], en)) OLD_plot_INS_handle(0, 0, 0);
  } else if (set.ann_code[c.code] != 0) {
    OLD_plot_INS_handle(0, 0, 0);
  }
}

void OLD_update_mini_eng(int en) {
  if (!engine_ok(en)) return;
  const int t = ins_type;
  if ((t >= 324 && t <= 328) || t == 412 || t == 347) return square_gauge(en);
  if ((t >= 404 && t <= 410) || t == 465) return digital_readout(en);
  if (t == 352 || t == 353) return scale_thermometer();
}

void OLD_update_fuel(int* fen) {
  const float now = fuel_gauge_tank(fen);
  switch (ins_type) {
    case 347:
      OLD_update_mini_eng(0);
      break;
    case 348:
      OLD_plot_INS_needle(0, 0, small_needle_angle(crt_fuel_en, 0, 1, -135, 135, 0, crt_fuel_rat), 51);
      break;
    case 349: {
      const float s = legacy_scale();
      OGL_scissors(-20 * s, -40 * s, 42 * s, 80 * s);
      OLD_plot_INS_needle(-34, 0, fuel_twin_angle(0, 135, 45), 36);
      OLD_plot_INS_needle(34, 0, fuel_twin_angle(1, -135, -45), 36);
      OGL_scissors_end();
      (*fen)++;
      break;
    }
    case 350:
      if (powered()) OLD_OGL_number(45, -19, 0, now * con.kgstolbs, 6, 0, 0, 112);
      break;
  }
  (*fen)++;
}

void OLD_update_thermo() {
  if (ins_type == 352 || ins_type == 353) return OLD_update_mini_eng(0);
  if (ins_type != 351 || !powered()) return;
  if (OLD_but_mouse_region(17, -8, 33, 8, 0)) metric_units = !metric_units;
  const float c = con.lcl_T_cel;
  OLD_OGL_number(0, -10, -3, metric_units ? c : c * 1.8f + 32.0f, 3, 0, 1, 115);
  OLD_OGL_string(0, 10, -3, metric_units ? "C" : "F", 9999, 115);
}
