// The weather step of every pass: the wind at the user's aircraft and the
// smoothed wind vector, the cloud-layer and weather limits, and the primary
// cloud layer, the ambient cloud, rain, snow and hail at the aircraft, and
// the drift of the cloud field with its shadow mapping. Gusts and bursts
// are not built yet.
#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/atmosphere.h"
#include "simulator/render/clouds.h"
#include "simulator/render/world_math.h"

void weather_step() {
  const float t = mnw.prd_FM;

  // The wind at the aircraft.
  get_wind((float)flt[0].dob_ele, &atm.now_wind_spd_kts, &atm.now_wind_dir_mag, &atm.now_shear_spd_kts,
           &atm.now_shear_dir_deg, &atm.now_turb_inc);

  // The wind target: the air moves away from where it comes from.
  const float s = atm.now_wind_spd_kts * con.ktstomsc;
  float dir = atm.now_wind_dir_mag - env.mag_var;
  if (!std::isfinite(dir)) dir = 0.0f;
  int d = (int)fltwrap(dir, 0.0f, 360.0f);
  d = ((d % 360) + 360) % 360;
  const float tx = -s * lookup_sin[d];
  const float tz = s * lookup_cos[d];

  // The wind vector follows with a time constant of 0.5 s.
  atm.wind_X_msc = (1.0f - 2.0f * t) * atm.wind_X_msc + 2.0f * t * tx;
  atm.wind_Y_msc = (1.0f - 2.0f * t) * atm.wind_Y_msc;
  atm.wind_Z_msc = (1.0f - 2.0f * t) * atm.wind_Z_msc + 2.0f * t * tz;
  atm.wind_dir_true = fltwrap(con.radtodeg * std::atan2(-atm.wind_X_msc, atm.wind_Z_msc), 0.0f, 360.0f);
  atm.wind_spd_msc = fltlim(std::sqrt(atm.wind_X_msc * atm.wind_X_msc + atm.wind_Z_msc * atm.wind_Z_msc), 0.0f, 999.0f);

  // Cloud layers at least 3000 ft thick and 3000 ft apart, the lower bound first.
  const float H = con.fttomtrs * 99999.0f;
  auto lim = [](float v, float lo, float hi) { return fmaxf(fminf(v, hi), lo); };
  atm.base_h_MSL[0] = lim(atm.base_h_MSL[0], 0.0f, H - 2743.2f);
  atm.tops_h_MSL[0] = lim(atm.tops_h_MSL[0], atm.base_h_MSL[0] + 914.4f, H - 1828.8f);
  atm.base_h_MSL[1] = lim(atm.base_h_MSL[1], atm.tops_h_MSL[0] + 914.4f, H - 914.4f);
  atm.tops_h_MSL[1] = lim(atm.tops_h_MSL[1], atm.base_h_MSL[1] + 914.4f, H);
  for (int l = 0; l < 2; l++) {
    if (atm.cld_type[l] == 3 || atm.cld_type[l] == 4) atm.tops_h_MSL[l] = atm.base_h_MSL[l] + 914.4f;
    if (atm.cld_type[l] == 1 || atm.cld_type[l] == 2) atm.tops_h_MSL[l] = atm.base_h_MSL[l];
  }

  // Weather limits.
  atm.vis_rep = lim(atm.vis_rep, 100.0f, max_vis_ter_mtrs[(env.planet == 1) ? 1 : 0]);
  atm.tstm_set = lim(atm.tstm_set, 0.0f, 1.0f);
  atm.rain_set = lim(atm.rain_set, atm.tstm_set, 1.0f);
  atm.wind_tbl = lim(atm.wind_tbl, 0.0f, 1.0f);
  atm.burst_prob = lim(atm.burst_prob, 0.0f, 1.0f);
  for (int l = 0; l < 3; l++) {
    atm.set_wind_dir_mag[l] = fltwrap(atm.set_wind_dir_mag[l], 0.0f, 360.0f);
    atm.set_shear_dir[l] = lim(atm.set_shear_dir[l], 0.0f, 180.0f);
    atm.set_wind_spd_kts[l] = lim(atm.set_wind_spd_kts[l], 0.0f, 200.0f);
    atm.set_shear_spd_kts[l] = lim(atm.set_shear_spd_kts[l], 0.0f, 50.0f);
    atm.set_turb_inc[l] = lim(atm.set_turb_inc[l], 0.0f, 9.0f);
  }
  atm.rate_change = lim(atm.rate_change, -1.0f, 1.0f);

  // The primary layer: the one of higher type, the upper on a tie.
  atm.prim_layer = (atm.cld_type[0] <= atm.cld_type[1]) ? 1 : 0;
  const int prim = atm.prim_layer;
  const float mid = 0.5f * (atm.base_h_MSL[prim] + atm.tops_h_MSL[prim]);
  const float T_c = find_temp_cel(mid);

  // Ambient cloud and precipitation from the density around the aircraft
  // and in the column above it.
  {
    int i, j, k;
    cloud_cell((float)flt[0].dob_x - ren.cld_buc00_origin_x, (float)flt[0].dob_z - ren.cld_buc00_origin_z,
               (float)flt[0].dob_ele, &i, &j, &k);
    auto rho = [](int a, int b, int c) { return parcel_rho[intlim(a, 0, 255)][intlim(b, 0, 63)][intlim(c, 0, 255)]; };
    float local = 0, column = 0;
    for (int a = i - 1; a <= i + 1; a++)
      for (int c = k - 1; c <= k + 1; c++) {
        for (int b = j - 1; b <= j + 1; b++) local += rho(a, b, c);
        for (int b = j; b <= j + 19; b++) column += rho(a, b, c);
      }
    local /= 27.0f;
    column /= 18.0f;
    const float r = fltlim((column - 0.2f) / 0.8f, 0.0f, 1.0f);
    const float T = con.lcl_T_cel;
    const float rain = fltlim((T + 1.0f) * 0.5f, 0.0f, 1.0f);
    const float snow = fltlim((T - 1.0f) * -0.5f, 0.0f, 1.0f);
    const float hail = fltlim(1.0f - std::fabs(T_c) * 0.1f, 0.0f, 1.0f);
    auto toward = [t](float& v, float target) { v = (1.0f - t) * v + t * target; };
    toward(atm.level_rat_amb, local);
    toward(atm.rain_rat_amb, r * rain);
    toward(atm.snow_rat_amb, r * snow);
    toward(atm.hail_rat_amb, r * hail);
  }

  // The cloud field drifts downwind with the wind at the primary layer;
  // the volume repeats every field width, so the wrap does not show.
  {
    float S, D, sh_s, sh_d, turb;
    get_wind(mid, &S, &D, &sh_s, &sh_d, &turb);
    const float th = (D - env.mag_var) * (float)(M_PI / 180.0);
    const float v = S * con.ktstomsc;
    auto wrap = [](float x, float span) {
      if (!(span > 0) || !std::isfinite(x)) return 0.0f;
      return fltwrap(x, -span / 2, span / 2);
    };
    ren.cld_buc00_origin_x = wrap(ren.cld_buc00_origin_x - v * std::sin(th) * t, ren.all_bucs_dx);
    ren.shad_z1 = wrap(ren.cld_buc00_origin_z + v * std::cos(th) * t, ren.all_bucs_dz);
    ren.shad_x1 = ren.cld_buc00_origin_x;
    const float m = ren.shadow_final_tex == CLOUD_SHEET_SHADOW_TEX ? 8.0f : 1.0f;
    if (ren.cld_buc_dx > 0 && ren.cld_buc_dz > 0) {
      ren.shad_dspm = m / (ren.cld_buc_dx * 8.0f);
      ren.shad_dtpm = -m / (ren.cld_buc_dz * 8.0f);
    }
    ren.cld_buc00_origin_z = ren.shad_z1;
  }
}
