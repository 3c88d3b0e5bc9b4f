#include "simulator/flight/fm_wind.h"

#include <cmath>
#include <cstring>

#include "platform/hl_rand.h"
#include "platform/hl_types.h"

namespace {

wind_state s;
constexpr float wave_len = 60.0f;

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Keeps a drift within +-1000 m by whole 2000 m steps; a value that is not
// finite (a broken wind) starts again from 0 rather than looping forever.
inline float wrap_drift(float v) {
  if (!std::isfinite(v)) return 0.0f;
  if (v < -1000.0f || v > 1000.0f) {
    v = std::fmod(v + 1000.0f, 2000.0f);
    if (v < 0.0f) v += 2000.0f;
    v -= 1000.0f;
  }
  return v;
}

inline float rand_target() { return (float)HL_rand() * 50.0f / (float)HL_RAND_MAX - 25.0f; }

void step_state() {
  const float dt = mnw.prd_FM;
  // 1. Drift with the mean wind.
  s.wind_os_x = wrap_drift(s.wind_os_x + atm.wind_X_msc * dt);
  s.wind_os_y = wrap_drift(s.wind_os_y + atm.wind_Y_msc * dt);
  s.wind_os_z = wrap_drift(s.wind_os_z + atm.wind_Z_msc * dt);
  // 2. New wandering targets once a second.
  if (mnw.puff1) {
    s.term_os_x = rand_target();
    s.term_os_y = rand_target();
    s.term_os_z = rand_target();
  }
  // 3.-4. Wandering and the total offset.
  s.crnt_os_x = (1.0f - dt) * s.crnt_os_x + s.term_os_x * dt;
  s.crnt_os_y = (1.0f - dt) * s.crnt_os_y + s.term_os_y * dt;
  s.crnt_os_z = (1.0f - dt) * s.crnt_os_z + s.term_os_z * dt;
  s.totl_os_x = s.crnt_os_x + s.wind_os_x;
  s.totl_os_y = s.crnt_os_y + s.wind_os_y;
  s.totl_os_z = s.crnt_os_z + s.wind_os_z;
  s.totl_os_t += dt;

  const flt_struct& f = flt[0];
  // 5. Turbulence: halved near the ground, fading above the highest layer.
  const float top = atm.set_wind_alt_mtrs[2] > 6000.0f ? atm.set_wind_alt_mtrs[2] : 6000.0f;
  const float agl_fac = clampf(f.y_agl_mtr / 20.0f, 0.5f, 1.0f);
  const float alt_fac = clampf((top + 2000.0f - (float)f.dob_ele) / 1000.0f, 0.1f, 1.0f);
  s.trb_rat = (atm.now_turb_inc * 0.1f + atm.level_rat_amb) * agl_fac * alt_fac;

  // 6. Thermal of the grid cell under the aircraft. The cell is kept on the
  // grid and the table index is never negative.
  const int P = env.planet == 1 ? 1 : 0;
  const long ci = f.i < 0 ? 0 : (f.i >= regn_imax[P] ? regn_imax[P] - 1 : f.i);
  const long cj = f.j < 0 ? 0 : (f.j >= regn_jmax[P] ? regn_jmax[P] - 1 : f.j);
  float therm_rat = 0.0f;
  if (randrat[(ci * cj) % 10000] < atm.therm_prt) therm_rat = randrat[(ci + cj) % 10000] + 0.5f;
  const float T = atm.therm_alt_ft * con.fttomtrs;
  const float hgt_fac = clampf((T + 500.0f - f.y_agl_mtr) / 1000.0f, 0.0f, 1.0f);
  const float gnd_fac = clampf(f.y_agl_mtr / 100.0f, 0.0f, 1.0f);
  s.therm_vy = therm_rat * atm.therm_vvi_fpm * con.fpmtomsc * hgt_fac * gnd_fac;

  // 7. Ridge lift: wind blowing up a slope rises.
  const float rf = clampf(1.0f - 0.001f * f.y_agl_mtr, 0.0f, 1.0f);
  s.slope_vy = (-atm.wind_X_msc * env.terrain_nrm[0] - atm.wind_Z_msc * env.terrain_nrm[2]) * rf;
}

// The three waves of one axis at offset d: sine or cosine of k n d + t for
// the axis's three wave numbers n, kept for the last arguments.
enum wave_kind { sin_cos_sin, cos_sin_cos };
struct waves {
  bool valid;
  float d, t, k;
  float w[3];
};
waves wx_, wy_, wz_;

inline const waves& axis_waves(waves& c, float d, float t, float k, float n0, float n1, float n2, wave_kind kind) {
  if (c.valid && c.d == d && c.t == t && c.k == k) return c;
  const float p0 = k * n0 * d + t, p1 = k * n1 * d + t, p2 = k * n2 * d + t;
  if (kind == sin_cos_sin) {
    c.w[0] = std::sin(p0), c.w[1] = std::cos(p1), c.w[2] = std::sin(p2);
  } else {
    c.w[0] = std::cos(p0), c.w[1] = std::sin(p1), c.w[2] = std::cos(p2);
  }
  c.valid = true;
  c.d = d, c.t = t, c.k = k;
  return c;
}

}  // namespace

const wind_state& wind_state_now() { return s; }

void wind_reset_for_tests() {
  std::memset(&s, 0, sizeof s);
  wx_.valid = wy_.valid = wz_.valid = false;
}

namespace {

// The turbulence's amplitude, m/s: 0 leaves the field the same everywhere.
inline float turbulence_amplitude() { return 10.0f * s.trb_rat; }

// The field at a world point, from its present state.
inline void wind_at(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz) {
  const float a = turbulence_amplitude();
  // Without turbulence the field is the same everywhere: nothing of the
  // waves to work out.
  if (a == 0.0f) {
    *rx = atm.wind_X_msc;
    *ry = atm.wind_Y_msc + s.slope_vy + s.therm_vy;
    *rz = atm.wind_Z_msc;
    return;
  }
  const float dx = x_wrl - s.totl_os_x, dy = y_wrl - s.totl_os_y, dz = z_wrl - s.totl_os_z;
  const float t = s.totl_os_t;
  const float k = con.pim2 / wave_len;
  // Each axis's three waves depend on that axis alone; points of one pass
  // often share a coordinate (the elements of a level wing, the stations
  // of a disc), so the waves of the last value of each axis are kept.
  const waves& X = axis_waves(wx_, dx, t, k, 1.4f, 0.8f, 0.7f, sin_cos_sin);
  const waves& Y = axis_waves(wy_, dy, t, k, 0.9f, 1.3f, 0.6f, cos_sin_cos);
  const waves& Z = axis_waves(wz_, dz, t, k, 0.8f, 1.2f, 0.7f, sin_cos_sin);
  *rx = a * (X.w[0] - Y.w[0] + Z.w[0]) + atm.wind_X_msc;
  *ry = a * (X.w[1] + Y.w[1] - Z.w[1]) + atm.wind_Y_msc + s.slope_vy + s.therm_vy;
  *rz = a * (X.w[2] + Y.w[2] - Z.w[2]) + atm.wind_Z_msc;
}

}  // namespace

bool wind_same_everywhere() { return turbulence_amplitude() == 0.0f; }

void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle) {
  if (init_cycle) step_state();
  wind_at(x_wrl, y_wrl, z_wrl, rx, ry, rz);
}

void ret_wind_spds_acf(float x, float y, float z, float* wind_x_acf, float* wind_y_acf, float* wind_z_acf,
                       int init_cycle) {
  const flt_struct& f = flt[0];
  const float a = x * f.cos_phi + y * f.sin_phi;
  const float b = y * f.cos_phi - x * f.sin_phi;
  const float c = b * f.sin_the + z * f.cos_the;
  const float x_wrl = (float)(a * f.cos_psi - c * f.sin_psi + f.dob_x);
  const float y_wrl = (float)(b * f.cos_the - z * f.sin_the + f.dob_y);
  const float z_wrl = (float)(a * f.sin_psi + c * f.cos_psi + f.dob_z);
  float wx, wy, wz;
  if (init_cycle) step_state();
  wind_at(x_wrl, y_wrl, z_wrl, &wx, &wy, &wz);
  const float dx = wx - f.vx, dy = wy - f.vy, dz = wz - f.vz;
  const float A = dz * f.sin_psi + dx * f.cos_psi;
  const float C = dz * f.cos_psi - dx * f.sin_psi;
  const float B = C * f.sin_the + dy * f.cos_the;
  *wind_x_acf = A * f.cos_phi - B * f.sin_phi;
  *wind_y_acf = A * f.sin_phi + B * f.cos_phi;
  *wind_z_acf = C * f.cos_the - dy * f.sin_the;
}
