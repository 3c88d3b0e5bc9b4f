// The ECAM system pages: fuel, flight controls, hydraulics and failures.
// They only read the aircraft's state. Text and markers go through the
// slot services, which scale by the slot's size themselves; lines, frames
// and fills are handed over in screen units, so every position and size is
// multiplied by ins_size first.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/ecam.h"
#include "simulator/panel/panel.h"

namespace {

constexpr int kLight = 44, kGreen = 46, kRed = 53, kYellow = 54, kBlue = 55;
constexpr int kRowText = 0, kRowInOrder = 1, kRowAlarm = 2;

// The records hold three tanks and eight engines whatever a design says.
int engines_shown(int most) { return std::clamp(veh[0].num_engines, 0, most); }

void line(int colour, float x1, float y1, float x2, float y2) {
  const float s = ins_size;
  OGL_line(colour, 1.0f, x1 * s, y1 * s, x2 * s, y2 * s);
}
void fill(int colour, float x, float y, float dx, float dy) {
  const float s = ins_size;
  OGL_fillrect(colour, 1.0f, x * s, y * s, dx * s, dy * s);
}
void frame(int colour, float x, float y, float dx, float dy) {
  const float s = ins_size;
  OGL_framerect(colour, 1.0f, x * s, y * s, dx * s, dy * s);
}

// A marker of the two-frame layer-1 image, lit and unsnapped.
void marker(int which, float x, float y) { plot_ins_overlay(finite_or_zero(x), y, 0.0f, which, 2.0f, 1, 1, 1); }

struct fuel_line {
  std::string caption;
  float value;
  int dig, dec;
  float drop;  // how far y is lowered before the line
};

}  // namespace

void ecam_fuel_page() {
  const flt_struct& f = flt[0];
  const int tanks = veh[0].num_tanks;
  const int engines = engines_shown(8);
  const float lb = con.kgstolbs;
  const float all_tanks = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];

  std::vector<fuel_line> lines;
  static const char* const tank_captions[3] = {"FUEL 1:            LB", "FUEL 2:            LB",
                                               "FUEL 3:            LB"};
  for (int t = 0; t < 3; t++)
    if (tanks >= t + 1) lines.push_back({tank_captions[t], f.m_fuel[t] * lb, 6, 0, 10.0f});
  if (tanks >= 2) lines.push_back({"FUEL TOT:          LB", all_tanks * lb, 6, 0, 10.0f});
  float ff_kgs = 0.0f;
  for (int e = 0; e < engines; e++) {
    const std::string caption = "FF #" + std::to_string(e + 1) + ":             PPH";
    lines.push_back({caption, f.ENGN_FF_kgs[e] * lb * 3600.0f, 6, 0, e == 0 ? 20.0f : 10.0f});
    ff_kgs += f.ENGN_FF_kgs[e];
  }
  // Engines stopped: a floor keeps the endurance a (very large) number.
  if (ff_kgs < 0.00001f) ff_kgs = 0.00001f;
  // All three tanks count, whatever the design's tank count says.
  const float endur = all_tanks / (ff_kgs * 3600.0f);
  const float range = endur * f.V_msc * con.msctokts;
  lines.push_back({"ENDURANCE:         HR", endur, 3, 1, 10.0f});
  lines.push_back({"RANGE:             NM", range, 5, 0, 10.0f});
  lines.push_back({"WEIGHT:            LB", f.m_total * lb, 6, 0, 10.0f});

  float y = 58.0f;
  for (const fuel_line& l : lines) {
    y -= l.drop;
    TEXT_plot_string(-65.0f, y, l.caption, kRowText);
  }
  y = 58.0f;
  for (const fuel_line& l : lines) {
    y -= l.drop;
    TEXT_plot_string(-5.0f, y, ecam_number(l.value, l.dig, l.dec), kRowText);
  }
}

void ecam_fcon_page() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  // The wing outline, left and right.
  frame(kBlue, -68, 27, 63, 22);
  frame(kBlue, -1, 27, 63, 22);
  frame(kBlue, -65, 43, 57, 6);
  frame(kBlue, 2, 43, 57, 6);
  frame(kBlue, -52, 36, 19, 6);
  frame(kBlue, 27, 36, 19, 6);
  frame(kBlue, -52, 27, 47, 8);
  frame(kBlue, -1, 27, 47, 8);

  static const char* const captions[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
  for (int r = 0; r < 3; r++) {
    const float yr = 15.0f - 22.0f * (float)r;
    line(kBlue, -70, yr, 70, yr);
    line(kBlue, -10, yr - 4, 50, yr - 4);
    line(kBlue, -10, yr - 6, 50, yr - 6);
    for (float x : {-10.0f, 19.0f, 48.0f}) fill(kBlue, x, yr - 4, 3, 3);
    TEXT_plot_string(-67.0f, yr - 10.0f, captions[r], kRowText);
  }

  if (v.slatEQ && f.slat_rat > 0.01f) {
    const int slat_col = f.slat_rat < 0.99f ? kYellow : kGreen;
    fill(slat_col, -63, 45, 54, 3);
    fill(slat_col, 4, 45, 54, 3);
  }
  if (v.flapEQ && f.flap_rat > 0.01f) {
    // Yellow while the flaps travel to their request.
    const int flap_col = std::fabs(f.flap_rat - f.flap_rqst) > 0.01f ? kYellow : kGreen;
    fill(flap_col, -50, 29, 44, 5);
    fill(flap_col, 1, 29, 44, 5);
  }
  if (v.sbrkEQ && f.sbrk_rat > 0.01f) {
    fill(kGreen, -50, 38, 16, 3);
    fill(kGreen, 29, 38, 16, 3);
  }

  // An input of -1, 0 or 1 stands over the left, middle or right tick.
  marker(0, 20.0f + 30.0f * f.FC_roll, 4.0f);
  marker(0, 20.0f + 30.0f * f.FC_hdng, -18.0f);
  marker(0, 20.0f + 30.0f * f.FC_ptch, -40.0f);
}

void ecam_hyd_page() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  for (int r = 0; r < 2; r++) {
    const float yr = 12.0f - 18.0f * (float)r;
    line(kLight, -70, yr - 2, 70, yr - 2);
    line(kLight, -70, yr, 70, yr);
    for (float yb : {yr - 4.0f, yr - 6.0f}) {
      line(kRed, 8, yb, 68, yb);
      line(kYellow, 23, yb, 63, yb);
      line(kGreen, 38, yb, 58, yb);
    }
  }

  // Each pump runs off its engine; a single engine drives both, and with
  // no engine or a rocket both are taken as running.
  bool pump1 = true, pump2 = true;
  const bool rocket = v.engn_type[0] == 6 || v.engn_type[0] == 7;
  if (v.num_engines > 0 && !rocket) {
    pump1 = f.ENGN_N1_[0] > 10.0f;
    pump2 = v.num_engines == 1 ? pump1 : f.ENGN_N1_[1] > 10.0f;
  }
  TEXT_plot_string(-68.0f, 40.0f, "HYDRAULIC PUMP 1", pump1 ? kRowInOrder : kRowAlarm);
  TEXT_plot_string(-68.0f, 30.0f, "HYDRAULIC PUMP 2", pump2 ? kRowInOrder : kRowAlarm);
  TEXT_plot_string(-68.0f, 20.0f, "RAM AIR TURBINE ON", rel.RAT_on ? kRowAlarm : kRowInOrder);

  // Both systems show the one pressure ratio.
  const float x = 9.0f + 53.0f * rel.hyd_rat;
  marker(1, x, 0.0f);
  marker(1, x, -18.0f);
}

void ecam_fail_page() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  auto failed = [&f](int a, int b) { return f.fail_stat[a] == 6 || f.fail_stat[b] == 6; };
  struct fail_line {
    const char* caption;
    int a, b;
    bool shown;
  };
  const bool wheels = v.is_skid_gear == 0;
  const fail_line left[] = {
      {"AILERONS", 17, 18, true},   {"ELEVATORS", 19, 20, true},  {"RUDDERS", 21, 22, true},
      {"L FLAP", 26, 26, true},     {"R FLAP", 27, 27, true},     {"SLATS", 30, 30, true},
      {"NOSE GEAR", 32, 32, wheels}, {"LEFT GEAR", 33, 33, wheels}, {"RIGHT GEAR", 34, 34, wheels},
      {"ANTI-ICE", 42, 42, true},   {"HYD SYSTEM", 45, 45, v.ff_hydraulic != 0}, {"S.A.S.", 46, 46, true},
  };
  float y = 58.0f;
  for (const fail_line& l : left) {
    if (!l.shown) continue;
    y -= 10.0f;
    TEXT_plot_string(-68.0f, y, l.caption, failed(l.a, l.b) ? kRowAlarm : kRowInOrder);
  }

  // Engines, oil pressures, then reversers, for at most four engines.
  const int engines = engines_shown(4);
  struct group {
    const char* name;
    int first_entry;
  };
  static const group groups[3] = {{"ENGINE #", 51}, {"OIL PRES #", 99}, {"REVERSE #", 75}};
  y = 58.0f;
  for (const group& g : groups)
    for (int e = 0; e < engines; e++) {
      y -= 10.0f;
      const int entry = g.first_entry + e;
      TEXT_plot_string(2.0f, y, g.name + std::to_string(e + 1), failed(entry, entry) ? kRowAlarm : kRowInOrder);
    }
}
