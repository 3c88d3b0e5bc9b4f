#include "simulator/flight/fm_wind.h"

#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"

namespace {

wind_state s;
constexpr float wave_len = 60.0f;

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
  const float agl_fac = fltlim(f.y_agl_mtr / 20.0f, 0.5f, 1.0f);
  const float alt_fac = fltlim((top + 2000.0f - (float)f.dob_ele) / 1000.0f, 0.1f, 1.0f);
  s.trb_rat = (atm.now_turb_inc * 0.1f + atm.level_rat_amb) * agl_fac * alt_fac;

  // 6. Thermal of the grid cell under the aircraft. The cell is kept on the
  // grid and the table index is never negative.
  const int P = env.planet == 1 ? 1 : 0;
  const long ci = f.i < 0 ? 0 : (f.i >= regn_imax[P] ? regn_imax[P] - 1 : f.i);
  const long cj = f.j < 0 ? 0 : (f.j >= regn_jmax[P] ? regn_jmax[P] - 1 : f.j);
  float therm_rat = 0.0f;
  if (randrat[(ci * cj) % 10000] < atm.therm_prt) therm_rat = randrat[(ci + cj) % 10000] + 0.5f;
  const float T = atm.therm_alt_ft * con.fttomtrs;
  const float hgt_fac = fltlim((T + 500.0f - f.y_agl_mtr) / 1000.0f, 0.0f, 1.0f);
  const float gnd_fac = fltlim(f.y_agl_mtr / 100.0f, 0.0f, 1.0f);
  s.therm_vy = therm_rat * atm.therm_vvi_fpm * con.fpmtomsc * hgt_fac * gnd_fac;

  // 7. Ridge lift: wind blowing up a slope rises.
  const float rf = fltlim(1.0f - 0.001f * f.y_agl_mtr, 0.0f, 1.0f);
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

namespace {

// The waves of the field along each world axis: their wave numbers (times
// k = 2 pi / wave_len), their kind, and the sign each adds with to the
// wind's three world components (as wind_from_waves adds them).
struct axis_def {
  float n[3];
  wave_kind kind;
  float sign[3];
  float n_max;  // the largest of n: the shortest wave
};
constexpr axis_def kAxes[3] = {{{1.4f, 0.8f, 0.7f}, sin_cos_sin, {1.0f, 1.0f, 1.0f}, 1.4f},
                               {{0.9f, 1.3f, 0.6f}, cos_sin_cos, {-1.0f, 1.0f, 1.0f}, 1.3f},
                               {{0.8f, 1.2f, 0.7f}, sin_cos_sin, {1.0f, -1.0f, -1.0f}, 0.8f}};

// The field's series about the aircraft and what it was worked out for.
wind_over_acf over_;
struct over_key {
  double dob[3];
  float v[18];
};
over_key over_key_;
bool over_valid_ = false;

}  // namespace

void wind_reset() {
  std::memset(&s, 0, sizeof s);
  wx_.valid = wy_.valid = wz_.valid = false;
  over_valid_ = false;
}

namespace {

// The turbulence's amplitude, m/s: 0 leaves the field the same everywhere.
inline float turbulence_amplitude() { return 10.0f * s.trb_rat; }

// The wind from the waves of the three axes at a point, m/s in world axes.
inline void wind_from_waves(float a, const waves& X, const waves& Y, const waves& Z, float* rx, float* ry,
                            float* rz) {
  *rx = a * (X.w[0] - Y.w[0] + Z.w[0]) + atm.wind_X_msc;
  *ry = a * (X.w[1] + Y.w[1] - Z.w[1]) + atm.wind_Y_msc + s.slope_vy + s.therm_vy;
  *rz = a * (X.w[2] + Y.w[2] - Z.w[2]) + atm.wind_Z_msc;
}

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
  const float* n = kAxes[0].n;
  const waves& X = axis_waves(wx_, dx, t, k, n[0], n[1], n[2], kAxes[0].kind);
  n = kAxes[1].n;
  const waves& Y = axis_waves(wy_, dy, t, k, n[0], n[1], n[2], kAxes[1].kind);
  n = kAxes[2].n;
  const waves& Z = axis_waves(wz_, dz, t, k, n[0], n[1], n[2], kAxes[2].kind);
  wind_from_waves(a, X, Y, Z, rx, ry, rz);
}

// A vector in the user's aircraft's axes turned into world axes.
inline void acf_dir_to_wrl(const flt_struct& f, float x, float y, float z, float* x_wrl, float* y_wrl,
                           float* z_wrl) {
  const float a = x * f.cos_phi + y * f.sin_phi;
  const float b = y * f.cos_phi - x * f.sin_phi;
  const float c = b * f.sin_the + z * f.cos_the;
  *x_wrl = a * f.cos_psi - c * f.sin_psi;
  *y_wrl = b * f.cos_the - z * f.sin_the;
  *z_wrl = a * f.sin_psi + c * f.cos_psi;
}

// A point in the user's aircraft's axes (from its centre of gravity) in
// world axes.
inline void acf_to_wrl(const flt_struct& f, float x, float y, float z, float* x_wrl, float* y_wrl, float* z_wrl) {
  float dx, dy, dz;
  acf_dir_to_wrl(f, x, y, z, &dx, &dy, &dz);
  *x_wrl = (float)(dx + f.dob_x);
  *y_wrl = (float)(dy + f.dob_y);
  *z_wrl = (float)(dz + f.dob_z);
}

// A world-axis vector into the user's aircraft's axes.
inline void wrl_to_acf(const flt_struct& f, float dx, float dy, float dz, float* x, float* y, float* z) {
  const float A = dz * f.sin_psi + dx * f.cos_psi;
  const float C = dz * f.cos_psi - dx * f.sin_psi;
  const float B = C * f.sin_the + dy * f.cos_the;
  *x = A * f.cos_phi - B * f.sin_phi;
  *y = A * f.sin_phi + B * f.cos_phi;
  *z = C * f.cos_the - dy * f.sin_the;
}

// The air relative to the user's aircraft at a world point, in its axes.
inline void air_on_acf_at(const flt_struct& f, float x_wrl, float y_wrl, float z_wrl, float* x, float* y, float* z) {
  float wx, wy, wz;
  wind_at(x_wrl, y_wrl, z_wrl, &wx, &wy, &wz);
  wrl_to_acf(f, wx - f.vx, wy - f.vy, wz - f.vz, x, y, z);
}

over_key key_now() {
  const flt_struct& f = flt[0];
  return {{f.dob_x, f.dob_y, f.dob_z},
          {s.totl_os_x, s.totl_os_y, s.totl_os_z, s.totl_os_t, turbulence_amplitude(), s.slope_vy + s.therm_vy,
           atm.wind_X_msc, atm.wind_Y_msc, atm.wind_Z_msc, f.vx, f.vy, f.vz, f.sin_phi, f.cos_phi, f.sin_the,
           f.cos_the, f.sin_psi, f.cos_psi}};
}

// The series of every wave about the centre of gravity, gathered per world
// axis and power and turned into the aircraft's axes; the air at the centre
// of gravity itself as ret_wind_spds_acf gives it.
void build_over(wind_over_acf& o) {
  const flt_struct& f = flt[0];
  const float a = turbulence_amplitude();
  const float k = con.pim2 / wave_len;
  // The aircraft's turn: e[i][c] is world axis i's part of aircraft axis c,
  // so a world axis's offset of a point from the centre of gravity is a row
  // of it, and a world vector's aircraft component c a column.
  float e[3][3];
  acf_dir_to_wrl(f, 1.0f, 0.0f, 0.0f, &e[0][0], &e[1][0], &e[2][0]);
  acf_dir_to_wrl(f, 0.0f, 1.0f, 0.0f, &e[0][1], &e[1][1], &e[2][1]);
  acf_dir_to_wrl(f, 0.0f, 0.0f, 1.0f, &e[0][2], &e[1][2], &e[2][2]);
  auto to_acf = [&](const float* w, float* out) {
    out[0] = e[0][0] * w[0] + e[1][0] * w[1] + e[2][0] * w[2];
    out[1] = e[0][1] * w[0] + e[1][1] * w[1] + e[2][1] * w[2];
    out[2] = e[0][2] * w[0] + e[1][2] * w[1] + e[2][2] * w[2];
    out[3] = 0.0f;
  };
  for (int c = 0; c < 3; c++) o.axes[c][3] = 0.0f;
  float cg_wrl[3];
  acf_to_wrl(f, 0.0f, 0.0f, 0.0f, &cg_wrl[0], &cg_wrl[1], &cg_wrl[2]);
  const float os[3] = {s.totl_os_x, s.totl_os_y, s.totl_os_z};
  waves at_cg[3];
  for (int i = 0; i < 3; i++) {
    const axis_def& ax = kAxes[i];
    for (int c = 0; c < 3; c++) o.axes[c][i] = e[i][c];
    o.reach[i] = wind_over_acf::kPhaseReach / (k * ax.n_max);
    const float d = cg_wrl[i] - os[i];
    // Per power of the offset, what the axis's waves add to the wind in
    // world axes: wave j to component j.
    float w[4][3];
    for (int j = 0; j < 3; j++) {
      // The wave, the sine or cosine of k n (d + delta) + t, as a series in
      // delta: its derivatives go round sin, cos, -sin, -cos (or cos, -sin,
      // -cos, sin), each with another factor k n.
      const float kn = k * ax.n[j];
      const float ph = kn * d + s.totl_os_t;
      const float sn = std::sin(ph), cs = std::cos(ph);
      const bool is_sin = (ax.kind == sin_cos_sin) == (j != 1);
      const float f0 = is_sin ? sn : cs, f1 = is_sin ? cs : -sn;
      at_cg[i].w[j] = f0;
      const float g1 = a * ax.sign[j] * kn, g2 = g1 * kn * 0.5f, g3 = g2 * kn * (1.0f / 3.0f), g4 = g3 * kn * 0.25f;
      w[0][j] = f1 * g1, w[1][j] = -f0 * g2, w[2][j] = -f1 * g3, w[3][j] = f0 * g4;
    }
    to_acf(w[0], o.coef[i][0]);
    to_acf(w[1], o.coef[i][1]);
    to_acf(w[2], o.coef[i][2]);
    to_acf(w[3], o.coef[i][3]);
  }
  float wx, wy, wz;
  wind_from_waves(a, at_cg[0], at_cg[1], at_cg[2], &wx, &wy, &wz);
  wrl_to_acf(f, wx - f.vx, wy - f.vy, wz - f.vz, &o.cg[0], &o.cg[1], &o.cg[2]);
}

}  // namespace

bool wind_same_everywhere() { return turbulence_amplitude() == 0.0f; }

const wind_over_acf& wind_over_aircraft() {
  const over_key k = key_now();
  if (!over_valid_ || std::memcmp(&k, &over_key_, sizeof k) != 0) {
    build_over(over_);
    over_key_ = k;
    over_valid_ = true;
  }
  return over_;
}

void wind_over_acf::change_far(float x, float y, float z, float* dx, float* dy, float* dz) const {
  const flt_struct& f = flt[0];
  float x_wrl, y_wrl, z_wrl, ax, ay, az;
  acf_to_wrl(f, x, y, z, &x_wrl, &y_wrl, &z_wrl);
  air_on_acf_at(f, x_wrl, y_wrl, z_wrl, &ax, &ay, &az);
  *dx = ax - cg[0];
  *dy = ay - cg[1];
  *dz = az - cg[2];
}

float wind_along_acf::at(float x, float y, float z) const {
  const wind_over_acf& o = *over;
  float d[4];
  o.offsets(x, y, z, d);
  if (!o.within(d)) {
    float wx, wy, wz;
    o.air_at(x, y, z, &wx, &wy, &wz);
    return dir[0] * wx + dir[1] * wy + dir[2] * wz;
  }
  float v[4];
  for (int i = 0; i < 4; i++)
    v[i] = (((coef[3][i] * d[i] + coef[2][i]) * d[i] + coef[1][i]) * d[i] + coef[0][i]) * d[i];
  return cg + (v[0] + v[1] + v[2]);
}

void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle) {
  if (init_cycle) step_state();
  wind_at(x_wrl, y_wrl, z_wrl, rx, ry, rz);
}

void ret_wind_spds_acf(float x, float y, float z, float* wind_x_acf, float* wind_y_acf, float* wind_z_acf,
                       int init_cycle) {
  const flt_struct& f = flt[0];
  float x_wrl, y_wrl, z_wrl;
  acf_to_wrl(f, x, y, z, &x_wrl, &y_wrl, &z_wrl);
  if (init_cycle) step_state();
  air_on_acf_at(f, x_wrl, y_wrl, z_wrl, wind_x_acf, wind_y_acf, wind_z_acf);
}
