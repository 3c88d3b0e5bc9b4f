// The legacy engine and systems display: the page-select buttons and the
// display itself, whose variant (the slot's type) decides the engine gauges
// and whether it carries its own row of page buttons. The page shown is
// nav.mode_ecam, which every display and button of the panel shares; a
// click changes it at once, so a button drawn earlier in the frame follows
// in the next. Page content sits at fixed offsets from the slot origin; the
// click boxes and the engine gauges scale with the slot.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"

namespace {

// The display variants, one per slot type.
constexpr int ECAM_rcplin = 193, ECAM_rcprnd = 194, ECAM_trblin = 195, ECAM_trbrnd = 196;
constexpr int ECAM_n1_lin = 197, ECAM_n1_rnd = 198, ECAM_eprlin = 199, ECAM_eprrnd = 200;
constexpr int ECAM_roclin = 201, ECAM_rocrnd = 202, ECAM_epr_n1_flap = 203, ECAM_rotor = 204;
constexpr int ECAM_custom = 205;
// The first page-select button; type t selects page t - 206.
constexpr int MODE_ENG = 206;

constexpr int WHITE = 45, GREEN = 46, LIGHT_RED = 47, LIGHT_BLUE = 49, LIGHT_GREY = 51, RED = 53, YELLOW = 54,
              BLUE = 55, DARK_GREY = 63;
constexpr int GLYPHS = 110;
constexpr float ONE_LINE = 9999;
constexpr int FAILED = 6;
// The needle kind of the small lit pointer the control and pressure markers use.
constexpr int MARKER = 38;

bool powered() { return tot_volt_avail() > 0.1f; }
int click(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 0); }
bool failed(int i) { return flt[0].fail_stat[i] == FAILED; }
// The engines the records hold, whatever a design or peer says.
int engines() { return std::clamp((int)veh[0].num_engines, 0, 8); }

void text(int colour, float x, float y, const char* s) { OLD_OGL_string(colour, x, y, s, ONE_LINE, GLYPHS); }
void number(int colour, float x, float y, float v, int dig, int dec) {
  OLD_OGL_number(colour, x, y, legacy_finite(v), dig, dec, 0, GLYPHS);
}
// A marker at unscaled slot offsets: the needle routine scales what it is given.
void marker(float x, float y) {
  const float k = legacy_scale();
  OLD_plot_INS_needle(legacy_finite(x) / k, y / k, 0, MARKER);
}

// ---- rotorcraft ------------------------------------------------------------------------

struct row {
  const char* label;  // 18 characters: the number's place follows from its length
  float value;
  int dig, dec;
};

// A label and its number in the rows' layout: the number starts 6 units a
// label character plus one blank further, right-aligned for four digits.
void rotor_row(float y, const row& r) {
  const std::string label = r.label;
  text(WHITE, -70, y, label.c_str());
  const float x = -70 + 6.0f * (float)label.size() + 6 + 6.0f * (float)(4 - r.dig);
  text(WHITE, x, y, ecam_number(r.value, r.dig, r.dec).c_str());
}

void rotor_page(int page) {
  const flt_struct& f = flt[0];
  const auto& v = veh[0];
  float tip = f.POINT_tac_rad[1] * v.semilen_SEG[1];
  if (tip >= -0.1f && tip <= 0.1f) tip = tip < 0 ? -0.1f : 0.1f;
  const float mu = f.V_msc / tip;
  const float flapping = std::sqrt(f.cyclic_elev_blad_alph[1] * f.cyclic_elev_blad_alph[1] +
                                   f.cyclic_ailn_blad_alph[1] * f.cyclic_ailn_blad_alph[1]);
  const float engine_rpm = f.ENGN_tacrad[0] * con.rsctorpm;
  const float rotor_rpm = f.POINT_tac_rad[1] * con.rsctorpm;
  const float rotor_lift = f.POINT_thrust[1] * con.ntntolbs;
  const float anem = f.AV_msc * con.msctokts * con.nm_to_sm;
  const float power_hp = f.ENGN_power[0] * con.watttohp;
  const float fuel_pressure = f.ENGN_OILP[0] * v.max_OILP;

  const row p0[] = {
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Oil Pressure      ", f.ENGN_OILP[0] * 60, 4, 0},
      {"Hi Pressure Fuel  ", fuel_pressure, 4, 0},
      {"Lo Pressure Fuel  ", fuel_pressure * 0.25f, 4, 0},
      {"Alternator L Amps ", f.ENGN_bat_amp[0] * 20, 4, 0},
      {"Alternator R Amps ", f.ENGN_bat_amp[0] * 20, 4, 0},
      {"Charging Amps     ", f.ENGN_bat_amp[0] * 40, 4, 0},
      {"Rotor Lift        ", rotor_lift, 4, 0},
      {"Battery Voltage   ", 14, 4, 0},
  };
  const row p1[] = {
      {"Airspeed Anem     ", anem, 4, 0},
      {"Mu                ", mu, 4, 3},
      {"Rotor Flapping    ", flapping, 4, 1},
      {"Rotor Pitch       ", f.POINT_pitch_deg_use[1], 4, 1},
      {"Rotor RPM         ", rotor_rpm, 4, 0},
      {"Spindle Trim Pos %", f.rotr_trim * 100, 3, 0},
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Rotor Lift        ", rotor_lift, 4, 0},
  };
  const row p2[] = {
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Rotor  RPM        ", rotor_rpm, 4, 0},
      {"Spindle F/A       ", f.cyclic_elev_command[1] + f.vert_disc_cant_vector[1] - 90, 4, 1},
      {"Spindle S/S       ", f.cyclic_ailn_command[1], 4, 1},
      {"Rotor Torque      ", f.ENGN_TRQ_nm[1] * con.nmtoftlb, 4, 0},
      {"Manifold Pressure ", f.ENGN_MPR[0], 4, 1},
      {"Water Temp        ", f.ENGN_OILT[0], 4, 0},
      {"Pitch Hold        ", 0, 4, 0},
  };
  const row p3[] = {
      {"Airspeed Anem     ", anem, 4, 0},
      {"Mu                ", mu, 4, 3},
      {"Airspeed Hold     ", 0, 4, 0},
      {"Prop Eff          ", f.POINT_prop_eff[0], 4, 2},
      {"Prop Pitch        ", f.POINT_pitch_deg_use[0], 4, 0},
      {"Fuse RTA          ", f.alpha, 4, 0},
      {"Pylon Angle       ", f.vert_nace_cant_vector[1] - 90, 3, 0},
      {"Engine Power-Trq  ", power_hp, 4, 0},
  };
  // The fourth row shows the manifold pressure and says so.
  const row p4[] = {
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Engine Trq        ", f.ENGN_TRQ_nm[0] * con.nmtoftlb, 4, 0},
      {"Engine Power-Trq  ", power_hp, 4, 0},
      {"Manifold Pressure ", f.ENGN_MPR[0], 4, 0},
      {"Thrust            ", f.POINT_thrust[0] * con.ntntolbs, 4, 0},
      {"Fuel Flow         ", f.ENGN_FF_kgs[0] * con.kgstolbs * 3600, 4, 0},
  };
  struct rows {
    const row* r;
    int n;
  };
  const rows pages[5] = {{p0, 9}, {p1, 8}, {p2, 8}, {p3, 8}, {p4, 6}};
  const rows& p = pages[page];
  for (int k = 0; k < p.n; k++) rotor_row(40 - 10.0f * k, p.r[k]);
}

// ---- engine page -------------------------------------------------------------------------

// The gauges a variant draws for each engine: a pair of dials one above the
// other, or up to two tapes side by side.
struct engine_gauges {
  int type;
  bool dials;
  int first, second;     // gauge types; 0 none
  float first_x, second_x;  // the tapes' x for engine 0, 6 units further per engine
};
constexpr engine_gauges GAUGES[] = {
    {ECAM_rcplin, false, 463, 0, -40, 0},    {ECAM_rcprnd, true, 461, 296, 0, 0},
    {ECAM_trblin, false, 463, 312, -40, 22}, {ECAM_trbrnd, true, 461, 298, 0, 0},
    {ECAM_n1_lin, false, 309, 313, -40, 22}, {ECAM_n1_rnd, true, 295, 299, 0, 0},
    {ECAM_eprlin, false, 311, 313, -40, 22}, {ECAM_eprrnd, true, 297, 299, 0, 0},
    {ECAM_roclin, false, 309, 313, -40, 22}, {ECAM_rocrnd, true, 295, 299, 0, 0},
    {ECAM_epr_n1_flap, false, 311, 309, -60, 0},
};

void flap_gear_block() {
  const flt_struct& f = flt[0];
  number(LIGHT_GREY, 51, 42, f.flap_def[8], 2, 0);
  const float rat = legacy_finite(f.flap_rat);
  OGL_fillrect(LIGHT_GREY, 1, 54, 38 - 50 * rat, 5, 50 * rat);
  OGL_framerect(LIGHT_GREY, 1, 52, -14, 8, 53);
  text(LIGHT_GREY, 45, -24, "FLAP");
  const float* g = &veh[0].gear_deploy[67];
  if (g[0] > 0.99f && g[1] > 0.99f && g[2] > 0.99f)
    text(GREEN, 45, -44, "DOWN");
  else if (g[0] < 0.01f && g[1] < 0.01f && g[2] < 0.01f)
    text(LIGHT_RED, 45, -44, " UP ");
  text(LIGHT_BLUE, 45, -54, "GEAR");
}

void engine_page() {
  if (ins_type == ECAM_custom) return;  // it brings its own gauges
  const engine_gauges* g = nullptr;
  for (const engine_gauges& e : GAUGES)
    if (e.type == ins_type) g = &e;
  if (!g) return;
  const int n = engines();
  for (int en = 0; en < n; en++) {
    if (g->dials) {
      OLD_update_eng_asi(g->first, 72.0f * en - 36, 30, en, 1);
      OLD_update_eng_asi(g->second, 72.0f * en - 36, -35, en, 1);
      continue;
    }
    // The last engine's tape carries the scale.
    const int ec = en == n - 1 ? 1 : 2;
    OLD_update_eng_asi(g->first, g->first_x + 6.0f * en, -10, en, ec);
    if (g->second) OLD_update_eng_asi(g->second, g->second_x + 6.0f * en, -10, en, ec);
  }
  if (ins_type == ECAM_epr_n1_flap) flap_gear_block();
}

// ---- system pages --------------------------------------------------------------------------

void fuel_page() {
  const flt_struct& f = flt[0];
  const float lb = con.kgstolbs;
  const float tanks = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  float y = 48;
  const auto line = [&](const char* label, float v, int dig, int dec) {
    text(BLUE, -65, y, label);
    number(BLUE, -5, y, v, dig, dec);
    y -= 10;
  };
  line("FUEL 1:          LB", f.m_fuel[0] * lb, 6, 0);
  line("FUEL 2:          LB", f.m_fuel[1] * lb, 6, 0);
  line("FUEL 3:          LB", f.m_fuel[2] * lb, 6, 0);
  line("FUEL TOT:        LB", tanks * lb, 6, 0);
  y -= 10;
  float flow = 0;
  const int n = engines();
  for (int en = 0; en < n; en++) {
    char label[32] = "FF #1:           PPH";
    label[4] = (char)('1' + en);
    line(label, f.ENGN_FF_kgs[en] * lb * 3600, 6, 0);
    flow += f.ENGN_FF_kgs[en];
  }
  if (!(flow >= 0.000001f)) flow = 0.000001f;
  const float endurance = tanks / flow / 3600;
  line("ENDURANCE:       HR", endurance, 3, 1);
  line("RANGE:           NM", endurance * f.V_msc * con.msctokts, 5, 0);
  line("WEIGHT:          LB", f.m_total * lb, 6, 0);
}

void flight_control_page() {
  const flt_struct& f = flt[0];
  const auto& v = veh[0];
  const float outlines[][4] = {{-68, 27, 63, 22}, {-1, 27, 63, 22}, {-65, 43, 57, 6}, {2, 43, 57, 6},
                               {-52, 36, 19, 6},  {27, 36, 19, 6},  {-52, 27, 47, 8}, {-1, 27, 47, 8}};
  for (const auto& r : outlines) OGL_framerect(BLUE, 1, r[0], r[1], r[2], r[3]);
  static const char* const names[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
  for (int i = 0; i < 3; i++) {
    const float y = 15.0f - 22.0f * i;
    OGL_line(BLUE, 1, -70, y, 70, y);
    OGL_line(BLUE, 1, -10, y - 4, 50, y - 4);
    OGL_line(BLUE, 1, -10, y - 6, 50, y - 6);
    for (float x : {-10.0f, 19.0f, 48.0f}) OGL_fillrect(BLUE, 1, x, y - 4, 3, 3);
    OLD_OGL_string(BLUE, -67, y - 10, names[i], 99, GLYPHS);
  }
  if (v.slatEQ && f.slat_rat > 0.01f) {
    const int c = f.slat_rat < 0.99f ? YELLOW : GREEN;
    OGL_fillrect(c, 1, -63, 45, 54, 3);
    OGL_fillrect(c, 1, 4, 45, 54, 3);
  }
  if (v.flapEQ && f.flap_rat > 0.01f) {
    const int c = std::fabs(f.flap_rat - f.flap_rqst) <= 0.01f ? GREEN : YELLOW;
    OGL_fillrect(c, 1, -50, 29, 44, 5);
    OGL_fillrect(c, 1, 1, 29, 44, 5);
  }
  if (v.sbrkEQ && f.sbrk_rat > 0.01f) {
    OGL_fillrect(GREEN, 1, -50, 38, 16, 3);
    OGL_fillrect(GREEN, 1, 29, 38, 16, 3);
  }
  marker(30 * f.FC_roll + 20, 6);
  marker(30 * f.FC_hdng + 20, -16);
  marker(30 * f.FC_ptch + 20, -38);
}

void hydraulics_page() {
  for (int i = 0; i < 2; i++) {
    const float y = 12.0f - 18.0f * i;
    OGL_line(WHITE, 1, -70, y - 2, 70, y - 2);
    OGL_line(WHITE, 1, -70, y, 70, y);
    // Later lines cover earlier ones: the band reads red, yellow, green inward.
    for (float b : {y - 4, y - 6}) {
      OGL_line(RED, 1, 8, b, 68, b);
      OGL_line(YELLOW, 1, 23, b, 63, b);
      OGL_line(GREEN, 1, 38, b, 58, b);
    }
  }
  const int n = engines();
  const float* n1 = flt[0].ENGN_N1_;
  bool pump1 = true, pump2 = true;
  const int kind = veh[0].engn_type[0];
  if (n > 0 && kind != 6 && kind != 7) {
    pump1 = n1[0] > 10;
    pump2 = n == 1 ? pump1 : n1[1] > 10;
  }
  text(pump1 ? DARK_GREY : RED, -68, 40, "HYDRAULIC PUMP 1");
  text(pump2 ? DARK_GREY : RED, -68, 30, "HYDRAULIC PUMP 2");
  text(rel.RAT_on ? YELLOW : DARK_GREY, -68, 20, "RAM AIR TURBINE ON");
  marker(53 * rel.hyd_rat + 9, 0);
  marker(53 * rel.hyd_rat + 9, -18);
}

void failure_page() {
  const auto& v = veh[0];
  const bool wheels = v.is_skid_gear == 0;
  const struct {
    const char* name;
    int a, b;
    bool shown;
  } left[] = {
      {"AILERONS", 17, 18, true},    {"ELEVATORS", 19, 20, true},  {"RUDDERS", 21, 22, true},
      {"L FLAP", 26, 26, true},      {"R FLAP", 27, 27, true},     {"SLATS", 30, 30, true},
      {"NOSE GEAR", 32, 32, wheels}, {"LEFT GEAR", 33, 33, wheels}, {"RIGHT GEAR", 34, 34, wheels},
      {"ANTI-ICE", 42, 42, true},    {"HYD SYSTEM", 45, 45, v.ff_hydraulic != 0}, {"S.A.S.", 46, 46, true},
  };
  float y = 48;
  for (const auto& l : left) {
    if (!l.shown) continue;
    text(failed(l.a) || failed(l.b) ? RED : DARK_GREY, -68, y, l.name);
    y -= 10;
  }
  const int n = std::min(engines(), 4);
  const struct {
    const char* name;
    int first;
  } right[] = {{"ENGINE #", 51}, {"OIL PRES #", 99}, {"REVERSE #", 75}};
  y = 48;
  for (const auto& r : right)
    for (int k = 1; k <= n; k++) {
      const std::string name = r.name + std::to_string(k);
      text(failed(r.first + k - 1) ? RED : DARK_GREY, 2, y, name.c_str());
      y -= 10;
    }
}

}  // namespace

void OLD_update_ECAM_mode() {
  if (!powered()) return;
  const int page = ins_type - MODE_ENG;
  if (click(-10, -10, 10, 10)) nav.mode_ecam = page;
  if (nav.mode_ecam == page) OLD_plot_INS_handle(0, 0, 0);
}

void OLD_update_ECAM_display() {
  if (!powered()) return;
  if (ins_type >= ECAM_rcplin && ins_type <= ECAM_trbrnd) {
    for (int p = 0; p < 5; p++) {
      const float x = -70.0f + 30.0f * p;
      if (click(x, -80, x + 20, -60)) nav.mode_ecam = p;
    }
    // Everything these variants draw sits above their button row; the loop
    // sets the origin afresh for the next slot.
    mnw.win_y += 15;
  }
  const int page = nav.mode_ecam;
  if (page < 0 || page > 4) return;
  if (ins_type == ECAM_rotor) {
    rotor_page(page);
    return;
  }
  switch (page) {
    case 0: engine_page(); break;
    case 1:
      if (veh[0].num_engines > 0) fuel_page();
      break;
    case 2: flight_control_page(); break;
    case 3: hydraulics_page(); break;
    case 4: failure_page(); break;
  }
}
