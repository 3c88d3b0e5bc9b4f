// The nominal entry profile, its energy column and the scales the vertical
// situation display plots it on.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/panel/glass/entry.h"

const float nomin_dis[8] = {5053.0f, 1100.0f, 591.0f, 378.0f, 166.0f, 60.0f, 16.0f, 4.0f};
const float nomin_vel[8] = {25725.0f, 19000.0f, 14000.0f, 10500.0f, 6000.0f, 2500.0f, 701.0f, 470.0f};
const float nomin_alt[8] = {400000.0f, 199450.0f, 167270.0f, 152000.0f, 124500.0f, 83000.0f, 30000.0f, 5800.0f};

namespace {

// The square and the quotient in double: a float square of 25,725 would
// lose the last feet of the table's energies.
float row_energy(int i) {
  const double v = nomin_vel[i];
  return (float)((double)nomin_alt[i] + v * v / 64.23);
}

// Distance exponent of each page: speed pages 0..2, energy 3..4, altitude 5..6.
constexpr float page_k[7] = {0.5f, 0.5f, 0.5f, 0.67f, 0.67f, 0.75f, 0.75f};

bool page_ok(int p) { return p >= 0 && p <= 6; }

}  // namespace

// Made once, while the program starts.
extern const float nomin_enr[8] = {row_energy(0), row_energy(1), row_energy(2), row_energy(3),
                                   row_energy(4), row_energy(5), row_energy(6), row_energy(7)};

entry_state orb;

const char* const entry_page_titles[7] = {
    "Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
    "Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
    "  Entry Trajectory 5: Total Energy   ", "   Vertical Situation 1: Altitude    ",
    "   Vertical Situation 2: Altitude    ",
};
const char* const entry_page_tabs[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};

int entry_page(float dis) {
  int mode = 0;
  for (int i = 1; i <= 6; i++)
    if (dis < nomin_dis[i]) mode = i;
  return mode;
}

float entry_disX_on(int p, float dis, bool* defined) {
  if (defined) *defined = true;
  if (!page_ok(p)) return 0.0f;
  const float lo = nomin_dis[p + 1], hi = nomin_dis[p];
  float u = hi == lo ? 0.5f : (dis - lo) * (1.0f / (hi - lo));
  // Inside the near end (on the last page within 4 nm, or before the
  // horizontal display has given a distance) the power has no real value:
  // the vehicle is held at the near end.
  if (!(u >= 0.0f)) {
    if (defined) *defined = false;
    u = 0.0f;
  }
  const float w = (float)std::pow((double)u, (double)page_k[p]);
  return (float)((double)w * 138.0 - 47.0);
}

float TAEM_disX(float dis, bool* defined) { return entry_disX_on(orb.EFIS_mode, dis, defined); }

float entry_value_y_on(int p, const float* T, float v) {
  if (!page_ok(p)) return 0.0f;
  const float lo = T[p + 1], hi = T[p];
  const float f = lo == hi ? 0.5f : (v - lo) * (1.0f / (hi - lo));
  return f * 156.0f - 78.0f;
}

float entry_value_y(const float* T, float v) { return entry_value_y_on(orb.EFIS_mode, T, v); }

entry_reference entry_reference_on(int p, float x_orbiter, float vel_fs, float enr_ft) {
  entry_reference r{};
  if (!page_ok(p)) return r;
  // The vehicle's own table for the plot, the speed or energy table for the
  // value the line stands for (energy also on the altitude pages).
  const float* plot = p <= 2 ? nomin_vel : p <= 4 ? nomin_enr : nomin_alt;
  const float* R = p <= 2 ? nomin_vel : nomin_enr;
  const float x_lo = entry_disX_on(p, nomin_dis[p + 1]), x_hi = entry_disX_on(p, nomin_dis[p]);
  const float y_lo = entry_value_y_on(p, plot, plot[p + 1]), y_hi = entry_value_y_on(p, plot, plot[p]);
  r.energy_ref_pix =
      x_lo == x_hi ? (y_lo + y_hi) * 0.5f : y_lo + (x_orbiter - x_lo) * (y_hi - y_lo) / (x_hi - x_lo);
  const float ry_lo = entry_value_y_on(p, R, R[p + 1]), ry_hi = entry_value_y_on(p, R, R[p]);
  r.energy_ref = ry_lo == ry_hi ? (R[p + 1] + R[p]) * 0.5f
                                : R[p + 1] + (r.energy_ref_pix - ry_lo) * (R[p] - R[p + 1]) / (ry_hi - ry_lo);
  // A reference of 1 or less, or one that is not a number, divides as 1.
  const float d = r.energy_ref > 1.0f ? r.energy_ref : 1.0f;
  r.energy_rat = (p <= 2 ? vel_fs : enr_ft) / d;
  return r;
}

entry_reference entry_reference_at(float x_orbiter) {
  return entry_reference_on(orb.EFIS_mode, x_orbiter, orb.vel_fs, orb.enr_ft);
}

bool entry_state_update() {
  // The destination's elevation is an airport's: with a navaid or fix as
  // the GPS target, or an index outside the airports, there is nothing to
  // measure against.
  if (nav.gps_type != 1 || (size_t)(unsigned)nav.gps_use_index >= vec_apt.size()) return false;
  orb.alt_ft = (flt[0].dob_y - vec_apt[(size_t)(unsigned)nav.gps_use_index].h) * con.mtrstoft;
  orb.vel_fs = flt[0].V_msc * con.mtrstoft;
  orb.enr_ft = orb.vel_fs * orb.vel_fs / 64.34f + orb.alt_ft;
  orb.EFIS_mode = entry_page(orb.dis_nm);
  return true;
}
