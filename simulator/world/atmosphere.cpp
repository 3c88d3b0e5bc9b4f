#include "simulator/world/atmosphere.h"

#include "platform/hl_types.h"

namespace {

// Earth's levels as they were tabulated: feet and slugs per cubic foot,
// converted at every call with the program's unit factors.
constexpr int EARTH_LEVELS = 31;
constexpr float earth_ft[EARTH_LEVELS] = {
    0,      10000,  20000,  30000,  40000,  50000,  60000,  70000,  80000,  90000,  100000,
    110000, 120000, 130000, 140000, 150000, 160000, 170000, 180000, 190000, 200000, 206000,
    212000, 221000, 232500, 253000, 259000, 268000, 280000, 300000, 395000};
constexpr float earth_slug[EARTH_LEVELS] = {
    0.0023769f,   0.001756f,    0.001267f,   0.0008907f,  0.0005873f,  0.0003639f,
    0.0002256f,   0.0001399f,   0.00008594f, 0.00005253f, 0.00003211f, 0.00002001f,
    0.0000127f,   0.00000819f,  0.000005364f, 0.000003564f, 0.000002433f, 0.000001693f,
    0.0000012f,   0.0000008589f, 0.0000006061f, 0.0000005f,  0.0000004f,  0.0000003f,
    0.0000002f,   0.0000001f,   0.00000008f, 0.00000006f, 0.00000004f, 0.00000002f,
    0.0f};

constexpr int MARS_LEVELS = 13;
constexpr float mars_m[MARS_LEVELS] = {-25000, 0,     5000,  10000, 15000, 20000, 25000,
                                       30000,  35000, 40000, 45000, 50000, 55000};
constexpr float mars_rho[MARS_LEVELS] = {0.074f,     0.01505f,   0.009861f,  0.006319f, 0.004034f,
                                         0.002588f,  0.001603f,  0.0009217f, 0.0005215f,
                                         0.0002699f, 0.0001001f, 0.0000402f, 0.0f};

// Standard temperature profiles: corner heights (m) and temperatures (deg C).
constexpr float earth_th[6] = {0, 11019, 25100, 47350, 53445, 80772};
constexpr float earth_tt[6] = {15, -56.5f, -56.5f, -2.5f, -2.5f, -92.5f};
constexpr float mars_th[3] = {0, 5000, 40000};
constexpr float mars_tt[3] = {-60.15f, -60.15f, -131.15f};

constexpr float EARTH_SL_P = 101325.0f, EARTH_SL_K = 288.15f;
constexpr float MARS_SL_P = 920.0f, MARS_SL_K = 213.15f;

float interp_levels(const float* hgt, const float* rho, int levels, float h) {
  for (int i = 0; i < levels - 1; i++) {
    if (hgt[i] <= h && h <= hgt[i + 1]) {
      if (hgt[i + 1] == hgt[i]) return 0.5f * (rho[i] + rho[i + 1]);
      return rho[i] + (h - hgt[i]) * (rho[i + 1] - rho[i]) / (hgt[i + 1] - hgt[i]);
    }
  }
  // No extrapolation: the lowest level's density below it, the top's above.
  return (h < hgt[0]) ? rho[0] : rho[levels - 1];
}

// The profile's first corner above h decides the segment; below the first
// corner the first segment continues, at and above the last corner the top
// temperature holds.
float profile_temp(const float* th, const float* tt, int corners, float h) {
  for (int k = 0; k < corners - 1; k++) {
    if (h < th[k + 1]) {
      if (th[k + 1] == th[k]) return 0.5f * (tt[k] + tt[k + 1]);
      return tt[k] + (h - th[k]) * (tt[k + 1] - tt[k]) / (th[k + 1] - th[k]);
    }
  }
  return tt[corners - 1];
}

}  // namespace

float find_standard_rho(int planet, float h) {
  if (planet == 1) return interp_levels(mars_m, mars_rho, MARS_LEVELS, h);
  // Built afresh in local storage at each call: the unit factors may change.
  float hgt[EARTH_LEVELS], rho[EARTH_LEVELS];
  for (int i = 0; i < EARTH_LEVELS; i++) {
    hgt[i] = earth_ft[i] * con.fttomtrs;
    rho[i] = earth_slug[i] * con.endtomed;
  }
  return interp_levels(hgt, rho, EARTH_LEVELS, h);
}

float find_standard_press(int planet, float h) {
  const float t = planet == 1 ? profile_temp(mars_th, mars_tt, 3, h) : profile_temp(earth_th, earth_tt, 6, h);
  return find_standard_rho(planet, h) * con.R * (t + 273.15f);
}

float find_temp_cel(float h) {
  if (env.planet == 0) return con.sl_T_cel - earth_tt[0] + profile_temp(earth_th, earth_tt, 6, h);
  if (env.planet == 1) return con.sl_T_cel - mars_tt[0] + profile_temp(mars_th, mars_tt, 3, h);
  return 0.0f;
}

float find_current_rho_rat() {
  float p0, t0;
  if (env.planet == 0) {
    p0 = EARTH_SL_P;
    t0 = EARTH_SL_K;
  } else if (env.planet == 1) {
    p0 = MARS_SL_P;
    t0 = MARS_SL_K;
  } else {
    return 1.0f;
  }
  const float p_rat = con.sl_P_pas / p0;
  const float t_rat = (con.sl_T_cel + 273.15f) / t0;
  return p_rat / t_rat;
}
