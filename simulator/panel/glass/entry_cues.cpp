// The guidance cues over the vertical situation display: a bank command
// from how far the vehicle's speed or energy lies above the profile, the
// energy deviation near the runway, and the schedules of angle of attack
// and deceleration. They only show; they command nothing.
#include <cmath>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

void line(float x1, float y1, float x2, float y2) {
  const float s = ins_size;
  OGL_line(52, 1.0f, x1 * s, y1 * s, x2 * s, y2 * s);
}
void text(float x, float y, const std::string& t) { TEXT_plot_string(x, y, t, 0.0f); }

void bank_command(const entry_reference& ref) {
  const float roll_amp = entry_lim((ref.energy_rat - 0.97f) * 1000.0f, 0.0f, 80.0f);
  // The side of the bank turns towards the destination, with 4 degrees of
  // hysteresis about due east.
  const float c = nav.gps_crnt_course_true;
  if (orb.roll_dir == 0 && c > 92.0f) orb.roll_dir = 2;
  if (orb.roll_dir == 2 && c < 88.0f) orb.roll_dir = 0;

  line(-60.0f, 80.0f, 20.0f, 80.0f);
  for (float x : {-62.0f, -22.0f, 18.0f}) text(x, 72.0f, "|");
  text(-48.0f, 65.0f, "delta roll");
  text(-48.0f, 55.0f, "Q:");
  // Tenths of a pound per square foot in four digits, a point and a tenth.
  const int n = clamp_to_int(flt[0].Qstatic * con.meptoenp * 10.0f, 2.0e9f);
  const char q[7] = {int_to_chr((n / 10000) % 10), int_to_chr((n / 1000) % 10), int_to_chr((n / 100) % 10),
                     int_to_chr((n / 10) % 10), '.', int_to_chr(n % 10), 0};
  text(-36.0f, 55.0f, q);
  text(-48.0f, 45.0f, "dest:");
  const int m = clamp_to_int(std::fabs(c - 90.0f), 90.0f);
  const char off[3] = {int_to_chr((m / 10) % 10), int_to_chr(m % 10), 0};
  text(-18.0f, 45.0f, off);
  text(0.0f, 45.0f, std::fabs(c) > 90.0f ? "right" : "left");

  const float roll_ang = orb.roll_dir == 2 ? roll_amp : -roll_amp;
  const float del_roll = entry_lim(roll_ang - flt[0].phi, -60.0f, 60.0f);
  text(del_roll * 40.0f / 60.0f - 20.0f - 3.0f, 80.0f, "v");
}

void energy_deviation(const entry_reference& ref) {
  line(80.0f, -90.0f, 80.0f, -10.0f);
  text(81.0f, -16.0f, "-hi");
  text(46.0f, -56.0f, "energy -nom");
  text(81.0f, -96.0f, "-lo");
  // 4,000 ft low and 8,000 ft high both reach 40 units.
  float enr_pix = entry_lim(orb.enr_ft - ref.energy_ref, -4000.0f, 8000.0f);
  enr_pix *= enr_pix < 0.0f ? 0.01f : 0.005f;
  text(76.0f, enr_pix - 50.0f - 6.0f, ">");
}

// One scale serves both: degrees of angle of attack left of the line, ft/s^2
// of deceleration right of it.
float schedule_y(float v) { return 3.5f * entry_lim(v, 0.0f, 50.0f) - 95.0f - 3.0f; }

void schedules() {
  text(-108.0f, 88.0f, "alp dec");
  line(-92.0f, -95.0f, -92.0f, 80.0f);
  for (int a = 0; a <= 50; a += 5) {
    const std::string label = std::to_string(a);
    text(a < 10 ? -103.0f : -109.0f, 3.5f * (float)a - 95.0f - 6.0f, label + " - " + label);
  }
  text(-98.0f, schedule_y(entry_alpha_des(orb.vel_fs)), ">");
  text(-98.0f, schedule_y(flt[0].alpha), ">");
  text(-89.0f, schedule_y(entry_decel_des(orb.vel_fs)), "<");
  text(-89.0f, schedule_y(-flt[0].g_axil * con.g * con.mtrstoft), "<");
}

}  // namespace

float entry_alpha_des(float vel_fs) {
  if (vel_fs >= 14000.0f) return 40.0f;
  const double v = vel_fs;
  return (float)(-1.0907e-07 * v * v + 0.0041 * v + 4.177);
}

float entry_decel_des(float v) {
  if (v < 2500.0f) return 20.5f;
  if (v < 10500.0f) return 20.5f + (v - 2500.0f) * 0.0015625f;
  if (v < 15000.0f) return 33.0f;
  if (v < 22000.0f) return 33.0f + (v - 15000.0f) * -0.003142857f;
  if (v < 25000.0f) return 11.0f + (v - 22000.0f) * -0.0018333333f;
  if (v < 26000.0f) return 5.5f + (v - 25000.0f) * -0.0005f;
  return 5.0f;
}

void entry_guidance_cues(const entry_reference& ref) {
  const int p = orb.EFIS_mode;
  if (p <= 4) bank_command(ref);
  if (p == 5 || p == 6) energy_deviation(ref);
  if (p <= 4) schedules();
}
