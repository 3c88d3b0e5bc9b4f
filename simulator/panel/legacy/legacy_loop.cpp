// The legacy panel's pass: slots 0..199 of the user's aircraft in slot
// order, each made current and handed to the drawer of its type. Families
// of instruments bind to successive engines (gear legs, displays) through
// counters that start afresh every pass, so the binding follows the slot
// order the aircraft's designer chose.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

using namespace legacy_atlas;

namespace {

constexpr int LEGACY_SLOTS = 200;

// The indicated airspeed the speed-trend arrow saw on its last drawing.
bool have_old_v_ind = false;
float old_v_ind = 0.0f;

// The family counters of one pass.
struct counters {
  int fadec = 0, generator = 0, inverter = 0, fuel_pump = 0, ignition = 0, igniter = 0, idle = 0, showvolt = 0;
  int thro = 0, prop = 0, mixt = 0, heat = 0, cowl = 0;
  int gear = 67;
  int hits = 0;
  int sqr[6] = {};       // EGT, oil quantity, oil pressure, oil temperature, battery amps, battery volts
  int ann[8] = {};       // fuel press, oil press, oil temp, inverter, generator, chip, fire, auto ignition
  int eng[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // PRP, ENG, N1, MPR, EPR, TRQ, FF, ITT
  int dig[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // the same for the digital read-outs
  int fuel = 0;
};

// After a slot: one step on, wrapped into lo..hi.
int wrapped_step(int v, int lo, int hi) { return intwrap(v + 1, lo, hi); }
int engine_step(int v) {
  const int n = veh[0].num_engines;
  return n > 0 ? wrapped_step(v, 0, n - 1) : v + 1;
}
// An engine index a drawer may use to index its 8-entry arrays.
bool engine_ok(int en) { return en >= 0 && en < 8; }

// A direct engine counter: the drawer gets its value when it is a real
// engine; the counter steps on either way.
template <typename F>
void direct(int& counter, F draw) {
  if (engine_ok(counter)) draw(counter);
  counter = engine_step(counter);
}

// ---- the loop's own instruments ----------------------------------------------------

void tail_number() {
  // The design's field is 40 bytes and need not end in a zero.
  char text[sizeof veh[0].tailnum + 1];
  const size_t n = strnlen(veh[0].tailnum, sizeof veh[0].tailnum);
  std::memcpy(text, veh[0].tailnum, n);
  text[n] = 0;
  OLD_OGL_string(6, -16, -4, text, 9999, 100);
}

void hold_to_start(int& ignition) {
  if (engine_ok(ignition) && OLD_but_mouse_region(-10, -10, 10, 10, 1))
    set.start_time[ignition] = mnw.totl_time + 2.0f * mnw.prd_FM;
  ignition = engine_step(ignition);
}

void compass(float x, float y) {
  const float s = legacy_scale();
  OLD_plot_solid_tape(1, x, y, flt[0].com_ind_mag);
  const float s1 = COMPASS_MASK_S1 / TEXELS, s2 = COMPASS_MASK_S2 / TEXELS;
  const float t1 = COMPASS_MASK_T1 / TEXELS, t2 = COMPASS_MASK_T2 / TEXELS;
  OGL_2dquad(BLEND_TEX, 15, 1.0f, (x - 21) * s, (y - 6) * s, s1, t1, (x - 21) * s, (y + 6) * s, s1, t2, (x + 21) * s,
             (y + 6) * s, s2, t2, (x + 21) * s, (y - 6) * s, s2, t1, 1, 5);
  // The card's numbers every 30 degrees (N, E, S, W at the points) in the
  // panel's font, where the strip puts them (0.4 units a degree, higher
  // headings to the left, as on a compass card seen from behind), each
  // whole inside the window's 29 clear units, over the mask's edge.
  const float psi = std::isfinite(flt[0].com_ind_mag) ? flt[0].com_ind_mag : 0.0f;
  const int first = (int)std::floor((psi - 45.0f) / 30.0f) * 30;
  for (int h = first; h <= first + 120; h += 30) {
    const int shown = ((h % 360) + 360) % 360;
    const std::string label = shown % 90 == 0 ? std::string(1, "NESW"[shown / 90]) : std::to_string(shown / 10);
    const float half = 3.0f * (float)label.size();
    const float cx = (x - 0.4f * ((float)h - psi)) * s;
    if (std::fabs(cx - x * s) + half > 14.5f * s) continue;
    OLD_OGL_string(45, cx - half, y * s - 3.0f, label.c_str(), 9999, 110);
  }
}

void marker_lamps() {
  const float s = legacy_scale();
  if (nav.OM_lit) OLD_plot_INS_handle(-11 * s, 0, 0);
  if (nav.MM_lit) OLD_plot_INS_handle(0, 0, 1);
  if (nav.IM_lit) OLD_plot_INS_handle(11 * s, 0, 2);
}

void clock_hands(bool chronometer) {
  const float t = mnw.locl_time;
  const float h = t / 3600.0f;
  const float H = std::trunc(h);
  const float m = t / 60.0f - 60.0f * H;
  const float M = std::trunc(m);
  const float sec = t - 3600.0f * H - 60.0f * M;
  if (chronometer) {
    // Months of 30 days; the half taken off lets the read-out's rounding
    // show whole days, hours and minutes.
    const int D = mnw.locl_date_jan1;
    OLD_OGL_number(45, -12, 11, (float)(D / 30 + 1), 2, 0, 0, 114);
    OLD_OGL_number(45, 2, 11, (float)(D % 30) + 1.0f - 0.5f, 2, 0, 0, 114);
    OLD_OGL_number(45, -12, -22, h - 0.5f, 2, 0, 0, 114);
    OLD_OGL_number(45, 2, -22, m - 0.5f, 2, 0, 0, 114);
  }
  OLD_plot_INS_needle(0, 0, 30 * h, 35);
  OLD_plot_INS_needle(0, 0, 6 * m, 36);
  OLD_plot_INS_needle(0, 0, 6 * sec, 37);
}

void hour_meter() {
  // Tenths of hours from a per-aircraft start below 1000.
  const size_t len = strnlen(veh[0].path, sizeof veh[0].path);
  const float v = mnw.totl_time / 360.0f + 1000.0f * randrat[len % 10000];
  OLD_plot_solid_tape_group(-15, -6, v, 4);
}

void mute_button(int& working) {
  if (OLD_but_mouse_region(-10, -10, 10, 10, 0)) working = 0;
}

void speed_trend() {
  const float s = legacy_scale();
  const float v = flt[0].v_ind_kts;
  if (!have_old_v_ind) {
    have_old_v_ind = true;
    old_v_ind = v;
  }
  // A rate that is not a number (no time step yet) shows no trend.
  const float rate = finite_or((v - old_v_ind) / mnw.prd_FM, 0.0f);
  old_v_ind = v;
  const float len = std::clamp(4.0f * rate * s, -62.0f * s, 62.0f * s);
  OGL_line(54, 1.0f, 0, 0, 0, len);
  OGL_line(54, 1.0f, -4, len, 4, len);
}

// ---- dispatch ------------------------------------------------------------------------------

// Types 1..8, 10..21, 24..30, 37, 38 and the other plain switches and lamps.
bool plain_switch(int t) {
  return (t >= 1 && t <= 8) || (t >= 10 && t <= 21) || (t >= 24 && t <= 30) || t == 37 || t == 38 || t == 369 ||
         t == 370 || (t >= 387 && t <= 389) || (t >= 393 && t <= 396) || t == 398 || t == 403 ||
         (t >= 414 && t <= 417) || (t >= 422 && t <= 433) || t == 436 || t == 438 || t == 439 || t == 446 ||
         t == 450 || (t >= 455 && t <= 457) || t == 459 || (t >= 466 && t <= 473);
}

// The engine-gauge family of a type: index into the search counters, or -1.
int gauge_family(int t) {
  switch (t) {
    case 294: case 301: case 308: case 315: return 0;
    case 461: case 462: case 463: case 464: return 1;
    case 295: case 302: case 309: case 316: return 2;
    case 296: case 303: case 317: return 3;
    case 297: case 304: case 311: case 318: return 4;
    case 298: case 305: case 312: case 319: return 5;
    case 299: case 306: case 313: case 320: return 6;
    case 300: case 307: case 314: case 321: return 7;
    default: return -1;
  }
}
int digital_family(int t) {
  switch (t) {
    case 404: return 0;
    case 465: return 1;
    case 405: return 2;
    case 406: return 3;
    case 407: return 4;
    case 408: return 5;
    case 409: return 6;
    case 410: return 7;
    default: return -1;
  }
}
int square_family(int t) {
  switch (t) {
    case 324: case 325: case 326: case 327: case 328: return t - 324;
    case 412: return 5;
    default: return -1;
  }
}
int annunciator_family(int t) {
  if (t >= 360 && t <= 366) return t - 360;
  return t == 386 ? 7 : -1;
}

void dispatch(int t, counters& c) {
  if (plain_switch(t)) return OLD_update_dashbool(-1, 0);
  if ((t >= 39 && t <= 46) || t == 375) return OLD_update_rhe();
  if ((t >= 56 && t <= 61) || t == 458) return OLD_update_econs(0, 76);
  if ((t >= 62 && t <= 65) || t == 453) return OLD_update_flaps();
  if (t >= 66 && t <= 73) return OLD_update_trims(-1, mnw.delay_dragging);
  if (t >= 74 && t <= 88) return OLD_update_airspeed();
  if ((t >= 90 && t <= 93) || t == 448 || t == 460) return OLD_update_arthoriz();
  if (t >= 94 && t <= 100) return OLD_update_altitude();
  if ((t >= 109 && t <= 121) || t == 479) return OLD_update_DG_HSI();
  if ((t >= 122 && t <= 130) || t == 440) return OLD_update_VVI();
  if (t >= 133 && t <= 156) return OLD_update_RMI_ADF();
  if ((t >= 166 && t <= 184) || t == 451 || t == 452 || t == 484) return OLD_update_EFIS_element();
  if ((t >= 185 && t <= 187) || t == 331 || t == 333 || (t >= 371 && t <= 373)) return OLD_update_EFIS_map();
  if (t >= 193 && t <= 205) return OLD_update_ECAM_display();
  if (t >= 206 && t <= 210) return OLD_update_ECAM_mode();
  if (t >= 215 && t <= 230) {
    // Pairs of heads: the second of each pair has the flip-flop.
    static constexpr int w[8] = {0, 1, 0, 1, 0, 1, 2, 3};
    static constexpr int is_nav[8] = {1, 1, 0, 0, 1, 1, 0, 0};
    static constexpr int is_com[8] = {0, 0, 1, 1, 1, 1, 0, 0};
    const int pair = (t - 215) / 2;
    return OLD_update_navcomadf(w[pair], is_nav[pair], is_com[pair], pair >= 6 ? 1 : 0, (t - 215) % 2);
  }
  if (t >= 232 && t <= 234) return OLD_update_GPS(0);
  if ((t >= 235 && t <= 238) || t == 454) return OLD_update_DME();
  if ((t >= 239 && t <= 241) || t == 475) return OLD_update_xpndr(0);
  if ((t >= 242 && t <= 293) || (t >= 399 && t <= 402) || (t >= 441 && t <= 444)) return OLD_update_otto();
  if (const int f = gauge_family(t); f >= 0) {
    const int en = get_next_eng(&c.eng[f]);
    if (engine_ok(en)) OLD_update_eng_asi(t, 0, 0, en, 0);
    return;
  }
  if (const int f = digital_family(t); f >= 0) {
    const int en = get_next_eng(&c.dig[f]);
    if (engine_ok(en)) OLD_update_mini_eng(en);
    return;
  }
  if (const int f = square_family(t); f >= 0) return direct(c.sqr[f], [](int en) { OLD_update_mini_eng(en); });
  if (const int f = annunciator_family(t); f >= 0)
    return direct(c.ann[f], [](int en) { OLD_update_annunciator(en); });
  if ((t >= 334 && t <= 336)) return OLD_update_radalt();
  if ((t >= 343 && t <= 346)) return OLD_update_timer();
  if ((t >= 347 && t <= 350)) return OLD_update_fuel(&c.fuel);
  if ((t >= 351 && t <= 353)) return OLD_update_thermo();
  if ((t >= 355 && t <= 359) || t == 367 || t == 376) return OLD_update_annunciator(0);
  if (t >= 380 && t <= 385) return OLD_update_rocket(0, -1, 2.0f * mnw.prd_FM);
  if (t >= 418 && t <= 421) return OLD_update_cabin_press();
  const float s = legacy_scale();
  switch (t) {
    case 0: return tail_number();
    case 9: return direct(c.fadec, [](int en) { OLD_update_dashbool(-1, en); });
    case 22: case 23:
      OLD_update_dashbool(-1, c.gear);
      c.gear = wrapped_step(c.gear, 67, 72);
      return;
    case 31: return direct(c.generator, [](int en) { OLD_update_dashbool(-1, en); });
    case 32: return direct(c.inverter, [](int en) { OLD_update_dashbool(-1, en); });
    case 33: return direct(c.fuel_pump, [](int en) { OLD_update_dashbool(-1, en); });
    case 34: case 35: return direct(c.ignition, [](int en) { OLD_update_dashbool(-1, en); });
    case 36: return hold_to_start(c.ignition);
    case 47: case 48: return direct(c.thro, [](int en) { OLD_update_econs(en, 76); });
    case 49: case 50: return direct(c.prop, [](int en) { OLD_update_econs(en, 76); });
    case 51: case 52: return direct(c.mixt, [](int en) { OLD_update_econs(en, 76); });
    case 53: case 54: return direct(c.heat, [](int en) { OLD_update_econs(en, 76); });
    case 55: return direct(c.cowl, [](int en) { OLD_update_econs(en, 49); });
    case 89: case 378: case 437: return OLD_update_AOA();
    case 101: return OLD_plot_INS_needle(0, 0, flt[0].TR_roll_ind_deg + 90, 9);
    case 102: return OLD_plot_INS_needle(0, 0, flt[0].TR_hdng_ind_deg, 10);
    case 103: case 104: case 105: return OLD_plot_INS_handle(-flt[0].slip_ind_deg * s, 0, 0);
    case 106: return compass(-3, 2);
    case 107: return compass(-1, 7);
    case 108: return compass(8, 4);
    case 131: case 480: case 482: return OLD_update_VOR_GS(0);
    case 132: case 481: case 483: return OLD_update_VOR_GS(1);
    case 188: return OLD_update_orb_prim();
    case 189: return OLD_update_orb_horz();
    case 190: return OLD_update_orb_vert();
    case 191:
      OLD_update_HITS(c.hits);
      c.hits = wrapped_step(c.hits, 0, 1);
      return;
    case 192: return OLD_update_EFIS_mode();
    case 211: case 212: return OLD_update_rad_audiopanel();
    case 213: case 214: return marker_lamps();
    case 231: case 474: return OLD_update_navcomadf(0, 1, 1, 1, 1);
    case 322: case 323: return OLD_update_eng_asi(t, 0, 0, 0, 0);
    case 329: return OLD_plot_INS_needle(0, 0, 17 * flt[0].g_nrml - 90, 59);
    case 330: return OLD_plot_clear_tape(0, 1, -13, 9, 0, 57, -999, flt[0].g_nrml, 0.5f, 1, 20, 2, 0, 110);
    case 332: return OLD_update_lightning_detector();
    case 337: case 397: return OLD_update_totenergy();
    case 338: return OLD_plot_INS_needle(0, 0, 225 * flt[0].vacuum - 180, 52);
    case 339:
      if (tot_volt_avail() > 0.1f && flt[0].stall_warning) OLD_plot_INS_handle(0, 0, 0);
      return;
    case 340: case 341: return clock_hands(false);
    case 342: return clock_hands(true);
    case 354: return hour_meter();
    case 368: return OLD_update_annunciator(-1);
    case 374: case 390: return OLD_update_FMS();
    case 377: return mute_button(nav.marker_audio_working);
    case 379: return mute_button(nav.gear_audio_working);
    case 411: return direct(c.idle, [](int en) { OLD_update_dashbool(-1, en); });
    case 413: return direct(c.showvolt, [](int en) { OLD_update_dashbool(-1, en); });
    case 435: return OLD_update_HITS(0);
    case 445: return speed_trend();
    case 447: return direct(c.igniter, [](int en) { OLD_update_dashbool(-1, en); });
    case 449: return OLD_update_water_quan();
    case 476: return OLD_update_but_knots_mach(0);
    case 477: return OLD_update_planet();
    case 478: return OLD_update_heading_bug();
    default: return;  // no legacy instrument of this type: nothing, silently
  }
}

}  // namespace

void OLD_ins_loop() {
  legacy_sheets_are_the_aircraft_s();
  counters c;
  for (int n = 0; n < LEGACY_SLOTS; n++) {
    const int t = veh[0].ins_type[n];
    if (t == -1) continue;
    const float x0 = mnw.win_x, y0 = mnw.win_y;
    ins_index = n;
    ins_type = t;
    ins_size = veh[0].ins_size[n];
    ins_size = legacy_scale();
    mnw.win_x = x0 + veh[0].ins_x[n];
    mnw.win_y = y0 + veh[0].ins_y[n] - mnw.look_up;
    dispatch(t, c);
    mnw.win_x = x0;
    mnw.win_y = y0;
  }
  ins_size = 1.0f;
  legacy_map_frame_done();
}
