// The panel pass of a frame: every slot of the user's aircraft made current
// in turn and handed to the one drawer of its instrument type. Successive
// instruments of one family bind to successive engines through per-pass
// counters, so the binding depends only on slot order and engine kinds.
#include <cmath>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/render/scenery.h"

namespace {

// The engine count the counters wrap by: an aircraft without engines still
// keeps every counter on engine 0.
int engine_period() { return std::max(1, (int)veh[0].num_engines); }

// Uses a by-value counter and steps it to the next engine.
int step(int& k) {
  const int used = k;
  // Wraps at the engine count: with two engines successive calls return 0, 1, 0, 1, and with one
  // or none they stay at 0.
  k = intwrap(k + 1, 0, engine_period() - 1);
  return used;
}

// Gear lamps run through 67 to 72, so a seventh lamp starts again at 67.
int step_gear(int& k) {
  const int used = k;
  k = intwrap(k + 1, 67, 72);
  return used;
}

// One pass's place in each instrument family. Counters for step start at the first value to use
// and move on afterwards; those for get_next_eng start at -1, because it moves first and then
// reads. Mixing the two would shift a family by one engine.
struct pass_counters {
  int thro = 0, prop = 0, mixt = 0, heat = 0, cowl = 0, generator = 0, inverter = 0, fuel_pump = 0,
      ignition = 0, igniter = 0, fadec = 0, idle = 0, showvolt = 0;
  int min_EGT = 0, min_CHT = 0, min_oil_quan = 0, min_oil_press = 0, min_oil_temp = 0, min_batt_amps = 0,
      min_gen_amps = 0, min_batt_volt = 0;
  int ann_fuel_press = 0, ann_oil_press = 0, ann_oil_temp = 0, ann_inverter = 0, ann_generator = 0,
      ann_chip_detect = 0, ann_engine_fire = 0, ann_auto_ignite = 0;
  int gear = 67;
  int eng_PRP = -1, eng_ENG = -1, eng_n1 = -1, eng_n2 = -1, eng_mpr = -1, eng_epr = -1, eng_trq = -1,
      eng_ff = -1, eng_itt = -1, eng_egt = -1, eng_cht = -1, eng_oilP = -1, eng_oilT = -1;
  int num_eng_PRP = -1, num_eng_ENG = -1, num_eng_n1 = -1, num_eng_n2 = -1, num_eng_mpr = -1,
      num_eng_epr = -1, num_eng_trq = -1, num_eng_ff = -1, num_eng_itt = -1, num_eng_egt = -1,
      num_eng_cht = -1;
  int min_fuel = 0;
};

// The hobbs meter's reading: a start that depends only on the length of the
// aircraft's path, then one unit per 360 s of simulated time, to 0.1.
float hobbs_reading() {
  // Bounded by the array, so a path that fills it without a terminator is not read past its end.
  const int len = (int)strnlen(veh[0].path, sizeof veh[0].path);
  // The path's length picks the start, so an aircraft keeps it between frames; a totl_time of 900
  // adds 2.5.
  const float h = 1000.0f * randrat[len % 10000] + mnw.totl_time / 360.0f;
  return (float)intround(h / 0.1f) * 0.1f;
}

void bad_type(int type) {
  __MACIBM_alert(0, "Bad instrument type!", "", "", "type " + std::to_string(type), ALERT_FATAL, "p_update",
                 1579);
}

// The radio heads: unit, NAV, COM, ADF, DME and flip-flop of each type.
void radio_head(int t) {
  // In most pairs the second type is the one with the flip-flop, hence the comparison in the last
  // argument; 231 and 474 both have it.
  switch (t) {
    case 215: case 216: update_NAV_COM_ADF(0, 1, 0, 0, 0, t == 216); break;
    case 217: case 218: update_NAV_COM_ADF(1, 1, 0, 0, 0, t == 218); break;
    case 219: case 220: update_NAV_COM_ADF(0, 0, 1, 0, 0, t == 220); break;
    case 221: case 222: update_NAV_COM_ADF(1, 0, 1, 0, 0, t == 222); break;
    case 223: case 224: update_NAV_COM_ADF(0, 1, 1, 0, 0, t == 224); break;
    case 225: case 226: update_NAV_COM_ADF(1, 1, 1, 0, 0, t == 226); break;
    case 227: case 228: update_NAV_COM_ADF(2, 0, 0, 1, 0, t == 228); break;
    case 229: case 230: update_NAV_COM_ADF(3, 0, 0, 1, 0, t == 230); break;
    case 231: case 474: update_NAV_COM_ADF(0, 1, 1, 1, 0, 1); break;
    case 235: case 236: update_NAV_COM_ADF(5, 0, 0, 0, 1, t == 236); break;
    // The unit follows the DME selection at draw time.
    case 237: case 238: update_NAV_COM_ADF(nav.DME_01, 0, 0, 0, 1, t == 238); break;
    case 454: update_NAV_COM_ADF(nav.DME_mode == 1 ? 5 : nav.DME_01, 0, 0, 0, 1, 0); break;
    default: break;
  }
}

// Each type belongs to one case; the ranges are inclusive. A new gauge type routed through
// get_next_eng must also be listed in family_of, or it shows engine 0.
void dispatch(int t, pass_counters& c) {
  switch (t) {
    // The tail number is measured within its array, as it may lack a terminator.
    case 0: TEXT_plot_string(-18, -7, std::string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum)), 0); break;
    case 1 ... 8: case 10 ... 21: case 24 ... 30: case 37 ... 38: case 140: case 369 ... 370: case 377:
    case 379: case 387 ... 389: case 393 ... 396: case 398: case 403: case 414 ... 417: case 422 ... 433:
    case 436: case 438 ... 439: case 446: case 450: case 455 ... 457: case 459: case 466 ... 473:
    case 476: case 486: case 488: case 492 ... 493: case 533:
      update_dashbool(-1, 0);
      break;
    // Each family steps its own counter, so the second switch of a kind gets engine 1 whatever
    // other instruments lie between the two.
    case 9: update_dashbool(-1, step(c.fadec)); break;
    case 22 ... 23: case 487: case 530 ... 531: update_dashbool(-1, step_gear(c.gear)); break;
    case 31: update_dashbool(-1, step(c.generator)); break;
    case 32: update_dashbool(-1, step(c.inverter)); break;
    case 33: update_dashbool(-1, step(c.fuel_pump)); break;
    // The three ignition types share one counter: a 34 followed by a 36 serve engines 0 and 1.
    case 34 ... 36: update_dashbool(-1, step(c.ignition)); break;
    case 411: update_dashbool(-1, step(c.idle)); break;
    case 413: update_dashbool(-1, step(c.showvolt)); break;
    case 447: update_dashbool(-1, step(c.igniter)); break;
    case 39 ... 46: case 248 ... 250: case 274: case 375: case 478: case 500 ... 519:
      // The knob sits on the slot's own origin.
      update_rhe(0, 0, t);
      break;
    case 47 ... 48: update_econs(step(c.thro)); break;
    case 49 ... 50: update_econs(step(c.prop)); break;
    case 51 ... 52: update_econs(step(c.mixt)); break;
    case 53 ... 54: update_econs(step(c.heat)); break;
    case 55: update_econs(step(c.cowl)); break;
    case 56 ... 61: case 458: update_econs(0); break;
    case 62 ... 65: case 453: case 601 ... 604: update_flaps(); break;
    case 66 ... 73: update_trims(-1, mnw.delay_dragging); break;
    // These are bound to engine 0 and move no counter.
    case 74 ... 88: case 322 ... 323: case 440: case 527: case 584: update_eng_asi(0, 0); break;
    // The types in one of these cases are styles of the same gauge and share its counter, so a
    // panel that mixes 196 and 294 still counts on through the engines.
    case 196: case 294: case 301: case 308: case 573: update_eng_asi(get_next_eng(&c.eng_PRP), 0); break;
    case 197: case 461 ... 463: case 574: update_eng_asi(get_next_eng(&c.eng_ENG), 0); break;
    case 198: case 295: case 302: case 309: case 575: update_eng_asi(get_next_eng(&c.eng_n1), 0); break;
    case 199: case 539: case 541: case 543: case 576: update_eng_asi(get_next_eng(&c.eng_n2), 0); break;
    case 200: case 296: case 303: case 577: update_eng_asi(get_next_eng(&c.eng_mpr), 0); break;
    case 201: case 297: case 304: case 311: case 578: update_eng_asi(get_next_eng(&c.eng_epr), 0); break;
    case 202: case 298: case 305: case 312: case 579: update_eng_asi(get_next_eng(&c.eng_trq), 0); break;
    case 203: case 299: case 306: case 313: case 580: update_eng_asi(get_next_eng(&c.eng_ff), 0); break;
    case 204: case 300: case 307: case 314: case 581: update_eng_asi(get_next_eng(&c.eng_itt), 0); break;
    case 205: case 538: case 540: case 582: update_eng_asi(get_next_eng(&c.eng_egt), 0); break;
    case 310: case 542: update_eng_asi(get_next_eng(&c.eng_cht), 0); break;
    case 598: update_eng_asi(get_next_eng(&c.eng_oilP), 0); break;
    case 599: update_eng_asi(get_next_eng(&c.eng_oilT), 0); break;
    // Two readings in one instrument, drawn with the counters of 599 and 598. A 598 earlier in
    // slot order therefore moves the oil pressure here on to the next engine.
    case 607:
      update_eng_asi(get_next_eng(&c.eng_oilT), 0);
      update_eng_asi(get_next_eng(&c.eng_oilP), 1);
      break;
    // get_next_eng judges by ins_type, which is 608 for both calls, so the EGT half also skips
    // engines without cylinder heads, unlike the EGT gauges above.
    case 608:
      update_eng_asi(get_next_eng(&c.eng_cht), 0);
      update_eng_asi(get_next_eng(&c.eng_egt), 1);
      break;
    case 89: case 378: case 437: update_AOA(); break;
    case 90 ... 93: case 448: case 460: case 477: case 520 ... 524: case 532: update_art_horiz(); break;
    case 94 ... 100: case 137: case 525 ... 526: update_altitude(); break;
    case 101: update_turn(); break;
    case 102: update_needle(); break;
    case 103 ... 105: update_slip(); break;
    case 106 ... 108: update_compass(); break;
    case 109: case 479: case 528: update_DG(); break;
    case 110 ... 121: case 583: update_HSI(); break;
    case 122 ... 130: case 529: update_VVI(); break;
    case 131: case 480: case 482: case 544: update_VOR(0); break;
    case 132: case 481: case 483: case 545: update_VOR(1); break;
    case 133: case 136: case 139: case 142 ... 156: case 550 ... 552: update_RMI_ADF(); break;
    // Mach is shown in hundredths: 0.82 is passed as 82.
    case 134 ... 135: plot_solid_0_10_vert(0, 0, flt[0].Mach * 100.0f, 3, 0, 1, 0); break;
    case 354: plot_solid_0_10_vert(0, 0, hobbs_reading(), 4, 1, 1, 0); break;
    case 485: {
      // Without metric units the setting is passed in hundredths of an inch: 29.92 becomes 2992.
      const float b = con.metric_press ? nav.baro_setting_HG * con.hg_tomil : nav.baro_setting_HG * 100.0f;
      plot_solid_0_10_vert(0, 0, b, 4, 0, 1, 0);
      break;
    }
    case 138: case 355 ... 359: case 367 ... 368: case 376: case 609 ... 610: update_annunciator(0); break;
    // The per-engine lamps step through all engines without looking at their kind.
    case 360: update_annunciator(step(c.ann_fuel_press)); break;
    case 361: update_annunciator(step(c.ann_oil_press)); break;
    case 362: update_annunciator(step(c.ann_oil_temp)); break;
    case 363: update_annunciator(step(c.ann_inverter)); break;
    case 364: update_annunciator(step(c.ann_generator)); break;
    case 365: update_annunciator(step(c.ann_chip_detect)); break;
    case 366: update_annunciator(step(c.ann_engine_fire)); break;
    case 386: update_annunciator(step(c.ann_auto_ignite)); break;
    case 141: update_baro_pressdig(); break;
    case 166 ... 184: case 445: case 451 ... 452: case 484: case 586 ... 588: case 590 ... 591: case 596:
      update_EFIS_element();
      break;
    case 185 ... 187: case 331: case 333: case 371 ... 373: update_EFIS_map(); break;
    case 188: update_orb_prim(); break;
    case 189: update_orb_horz(); break;
    case 190: update_orb_vert(); break;
    case 191: case 435: case 589: update_HITS(); break;
    case 192: update_EFIS_mode(); break;
    case 193 ... 195: update_ECAM_display(); break;
    case 206 ... 210: update_ECAM_mode(); break;
    case 211 ... 212: update_audiopanel(); break;
    case 213 ... 214: update_markers(); break;
    case 215 ... 231: case 235 ... 238: case 454: case 474: radio_head(t); break;
    case 232 ... 234: update_GPS(0); break;
    case 239 ... 241: case 475: update_XPNDR(0); break;
    case 374: case 390: update_FMS(); break;
    case 242 ... 247: case 251 ... 273: case 275 ... 293: case 399 ... 402: case 441 ... 444: case 494 ... 497:
    case 592 ... 595:
      update_otto();
      break;
    // The digital gauges have counters apart from the round ones, so a panel with both starts each
    // set at the first suitable engine.
    case 315: case 404: update_num_eng(get_next_eng(&c.num_eng_PRP)); break;
    case 316: case 405: update_num_eng(get_next_eng(&c.num_eng_n1)); break;
    case 317: case 406: update_num_eng(get_next_eng(&c.num_eng_mpr)); break;
    case 318: case 407: update_num_eng(get_next_eng(&c.num_eng_epr)); break;
    case 319: case 408: update_num_eng(get_next_eng(&c.num_eng_trq)); break;
    case 320: case 409: update_num_eng(get_next_eng(&c.num_eng_ff)); break;
    case 321: case 410: update_num_eng(get_next_eng(&c.num_eng_itt)); break;
    case 464 ... 465: update_num_eng(get_next_eng(&c.num_eng_ENG)); break;
    case 534: case 536: update_num_eng(get_next_eng(&c.num_eng_egt)); break;
    case 535: case 537: update_num_eng(get_next_eng(&c.num_eng_n2)); break;
    case 597: case 600: update_num_eng(get_next_eng(&c.num_eng_cht)); break;
    // These use step, not get_next_eng, so an engine of any kind takes its turn.
    case 324: update_sqr_eng(step(c.min_EGT)); break;
    case 325: update_sqr_eng(step(c.min_oil_quan)); break;
    case 326: update_sqr_eng(step(c.min_oil_press)); break;
    case 327: update_sqr_eng(step(c.min_oil_temp)); break;
    case 328: update_sqr_eng(step(c.min_batt_amps)); break;
    case 412: update_sqr_eng(step(c.min_batt_volt)); break;
    case 585: update_sqr_eng(step(c.min_gen_amps)); break;
    case 606: update_sqr_eng(step(c.min_CHT)); break;
    // The counter itself is passed, which lets the drawer move it on.
    case 347 ... 350: update_fuel(&c.min_fuel); break;
    case 329 ... 330: update_Gmeter(); break;
    case 332: update_lightning_detector(); break;
    case 334 ... 336: update_radalt(); break;
    case 337: case 397: update_totenergy(); break;
    case 338: update_suction(); break;
    case 339: update_stall(); break;
    case 340 ... 341: update_clock(); break;
    case 342: update_HM_chrono(); break;
    case 343 ... 346: update_timer(); break;
    case 351 ... 353: update_thermo(); break;
    case 380 ... 385: update_rocket(0, -1, mnw.prd_FM * 2.0f); break;
    case 418 ... 421: case 499: update_cabin_press(); break;
    case 449: update_water_quan(); break;
    case 546 ... 549: update_dme_dig_disp(); break;
    case 605: update_engine_sync(); break;
    // Blank panels, console frames and the ends of the lever quadrant have
    // no moving part; the HUD elements are drawn by the 2-D overlay pass.
    case 157 ... 165: case 391 ... 392: case 434: case 489 ... 491: case 498: case 553 ... 572: break;
    // A type listed nowhere above raises the alert, which is why types with nothing to draw need
    // the empty case before this one.
    default: bad_type(t); break;
  }
}

}  // namespace

// The sets of engine kinds a gauge family can show.
namespace {
bool en_prop(int k) { return k == 0 || k == 1 || k == 2 || k == 3 || k == 8; }
bool en_recip(int k) { return k == 0 || k == 1; }
bool en_jet(int k) { return k == 4 || k == 5; }
bool en_any(int) { return true; }
bool en_none(int) { return false; }

using suits_fn = bool (*)(int);

// Chooses the test an engine must pass to be shown by gauge type t. Digital and round styles of
// one quantity are listed together, though they count separately in dispatch.
suits_fn family_of(int t) {
  switch (t) {
    case 294: case 301: case 308: case 315: case 404: case 196: case 573: return en_prop;   // propeller RPM
    case 461: case 462: case 463: case 464: case 465: case 197: case 574: return en_prop;   // engine RPM
    case 295: case 302: case 309: case 316: case 405: case 198: case 575: return en_any;    // N1
    case 539: case 541: case 543: case 537: case 535: case 199: case 576: return en_any;    // N2
    case 296: case 303: case 317: case 406: case 200: case 577: return en_recip;            // manifold pressure
    case 297: case 304: case 311: case 318: case 407: case 201: case 578: return en_jet;    // EPR
    case 298: case 305: case 312: case 319: case 408: case 202: case 579: return en_prop;   // torque
    case 299: case 306: case 313: case 320: case 409: case 203: case 580: return en_any;    // fuel flow
    case 300: case 307: case 314: case 321: case 410: case 204: case 581: return en_any;    // ITT
    case 538: case 540: case 536: case 534: case 205: case 582: return en_any;              // EGT
    // Cylinder heads exist only on piston engines; oil on every kind.
    case 310: case 542: case 597: case 600: case 608: return en_recip;
    case 598: case 599: case 607: return en_any;
    // A type without a family suits no engine, so get_next_eng falls back to engine 0.
    default: return en_none;
  }
}
}  // namespace

// Moves the family's counter on to the next engine whose kind the current ins_type can show,
// wrapping past the last. For kinds 0, 4, 0 a propeller gauge family gets engines 0, 2, 0, while
// an EPR family gets 1 each time. The caller must have set ins_type.
int get_next_eng(int* current) {
  const suits_fn suits = family_of(ins_type);
  const int n = engine_period();
  // Eight tries go once round up to eight engines, and the bound ends the search when none suits.
  for (int tries = 0; tries < 8; tries++) {
    const int candidate = intwrap(*current + 1, 0, n - 1);
    *current = candidate;
    // The index is tested before engn_type is read, so a count above eight does not reach past the
    // entries used here.
    if (candidate >= 0 && candidate < 8 && suits(veh[0].engn_type[candidate])) return candidate;
  }
  // No engine fits, yet the gauge is still drawn, with engine 0. The counter has moved all the
  // same.
  return 0;
}

// Reads an engine's bit from a mask: code 5 gives 1 for engines 0 and 2 and 0 for engine 1. The
// range test also avoids shifting by a negative count, which is undefined.
int get_ann_code_eng(int code_to_mod, int en) {
  if (en < 0 || en > 7) return 0;
  return (code_to_mod >> en) & 1;
}

void APPLICATION_update_panel() {
  // The window origin is kept because the loop overwrites win_x and win_y with each slot's origin,
  // which the drawers and mouse tests read as their zero point.
  const float x0 = mnw.win_x, y0 = mnw.win_y;
  // Made anew for each pass; counters kept between frames would start where the last pass ended,
  // and gauges could change engines from frame to frame.
  pass_counters c;
  set_lit_ins(0);
  // An aircraft with old layers is drawn wholly by the other loop; the restore at the end serves
  // both paths.
  if (veh[0].old_cus_layers) {
    OLD_ins_loop();
  } else {
    for (int n = 0; n < 300; n++) {
      const int t = veh[0].ins_type[n];
      // An empty slot is passed over without moving a counter, so gaps in the slot list do not
      // disturb the engine order.
      if (t == -1) continue;
      // The slot globals must be complete before dispatch: layer_tex reads ins_index, the drawers
      // branch on ins_type, and ins_size scales both drawing and hit tests.
      ins_index = n;
      ins_type = t;
      ins_size = veh[0].ins_size[n];
      // Taken from the saved origin, not from the current win_x, or each slot's offset would add
      // to the last. Whole units keep the art sharp.
      mnw.win_x = (float)intround(x0 + veh[0].ins_x[n]);
      // look_up shifts the slots vertically only, and the mouse areas move with them.
      mnw.win_y = (float)intround(y0 + veh[0].ins_y[n] - mnw.look_up);
      dispatch(t, c);
    }
  }
  // Puts back the origin for whatever draws next, and a size of 1 so that scaled drawing is at its
  // natural size again. ins_index and ins_type keep the last slot's values.
  mnw.win_x = x0;
  mnw.win_y = y0;
  ins_size = 1.0f;
}
