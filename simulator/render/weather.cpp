// The weather step of every pass: the drift of changing weather, the wind
// at the user's aircraft with its gusts and the bursts of wind near the
// ground, the smoothed wind vector, the cloud-layer and weather limits, and
// the primary cloud layer, the ambient cloud, rain, snow and hail at the
// aircraft, and the drift of the cloud field with its shadow mapping.
#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/world/atmosphere.h"
#include "simulator/render/clouds.h"
#include "simulator/render/weather.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"

namespace {

// The gust terms and the burst live for the whole run.
struct weather_state {
  float shr_term_spd_msc = 0, shr_term_dir_true = 0;
  float shr_crnt_spd_msc = 0, shr_crnt_dir_true = 0;
  weather_burst burst;
};
weather_state ws;

// a + (b - a) * r / 32767 for a fresh draw r
float u(float a, float b) { return a + (b - a) * (float)HL_rand() / (float)HL_RAND_MAX; }

// Changing weather: better (positive rate) or worse, but weather that is
// already bad only wanders.
void weather_drift(float t) {
  if (!(std::fabs(atm.rate_change) > 0.01f)) return;
  float c = atm.rate_change * t;
  const bool bad[] = {atm.rain_set > 0.8f, atm.tstm_set > 0.8f, atm.wind_tbl > 0.8f, atm.burst_prob > 0.8f,
                      atm.vis_rep < 3000.0f};
  for (bool b : bad)
    if (b && c < 0.0f) c = t * u(-1.0f, 1.0f);
  if (!std::isfinite(c)) return;
  atm.tops_h_MSL[0] *= 1.0f - 0.001f * c;
  atm.base_h_MSL[0] *= 1.0f + 0.001f * c;
  atm.vis_rep *= 1.0f + 0.001f * c;
  atm.rain_set = fltlim(atm.rain_set - 0.001f * c, 0.0f, 1.0f);
  atm.tstm_set = fltlim(atm.tstm_set - 0.0005f * c, 0.0f, 1.0f);
  atm.wind_tbl = fltlim(atm.wind_tbl - 0.0005f * c, 0.0f, 1.0f);
  atm.burst_prob = fltlim(atm.burst_prob - 0.0005f * c, 0.0f, 1.0f);
  assign_wind_tbl(t);
}

// The burst's wind this pass, added to the wind target (m/s, world axes).
void burst_wind(float t, float* bx, float* by, float* bz) {
  *bx = *by = *bz = 0.0f;
  const float now = mnw.totl_time;
  weather_burst& b = ws.burst;
  if (b.type == 0) {
    const float p = 600.0f - 540.0f * atm.burst_prob;
    if (atm.burst_prob > 0.01f && flt[0].y_agl_mtr < 300.0f && u(0.0f, p) < t) {
      b.type = (int)((long)HL_rand() * 4 / (HL_RAND_MAX + 1L)) + 1;
      b.on_top = u(0.0f, 1.0f) < 0.5f ? 1 : 0;
      b.strt_time = now;
      b.stop_time = now + 10.0f + u(0.0f, 10.0f);
      b.speed = u(30.0f, 90.0f) * con.ktstomsc;
      b.vertv = u(-2000.0f, -8000.0f) * con.fpmtomsc;
      if ((veh[0].warn1_EQ || veh[0].warn2_EQ) && set.warn_bb) SOUND_play_buffer(50, 1.0f, 1.0f);
    }
    return;
  }
  const float span = b.stop_time - b.strt_time;
  const float f = span != 0.0f ? (now - b.strt_time) / span : 0.5f;
  const float g = finite_or(std::sin((float)M_PI * f), 0.0f);
  const float speed = finite_or(b.speed, 0.0f);
  switch (b.type) {
    case 1: *bz = speed * g; break;
    case 2: *bz = -speed * g; break;
    case 3: *bx = speed * g; break;
    case 4: *bx = -speed * g; break;
    default: break;
  }
  if (b.on_top) *by = finite_or(b.vertv, 0.0f) * g;
  // A time that is no number would keep the burst forever.
  if (now > b.stop_time || !std::isfinite(now) || !std::isfinite(b.stop_time)) b.type = 0;
}

}  // namespace

void weather_reset() { ws = weather_state(); }
weather_burst& weather_burst_state() { return ws.burst; }

void limit_cloud_typ_rat(int hard_clouds) {
  const int m = intmax2(atm.cld_type[0], atm.cld_type[1]);
  const float carry = (m >= 3 && m <= 5) ? 1.0f : 0.0f;
  if (hard_clouds) {
    atm.rain_set = fltmin2(atm.rain_set, carry);
    atm.tstm_set = fltmin2(atm.tstm_set, carry);
    return;
  }
  int raise = 0;
  if (atm.rain_set > carry) raise++;
  if (atm.tstm_set > carry) raise++;
  atm.cld_type[0] = intlim(atm.cld_type[0] + raise, 0, 5);
}

void weather_step() {
  const float t = mnw.prd_FM;

  weather_drift(t);

  // The wind at the aircraft.
  get_wind((float)flt[0].dob_ele, &atm.now_wind_spd_kts, &atm.now_wind_dir_mag, &atm.now_shear_spd_kts,
           &atm.now_shear_dir_deg, &atm.now_turb_inc);

  // Gusts: new targets once a second, approached with a time constant of 0.5 s.
  if (mnw.puff1) {
    ws.shr_term_spd_msc = atm.now_shear_spd_kts * u(-1.0f, 1.0f) * con.ktstomsc;
    ws.shr_term_dir_true = atm.now_shear_dir_deg * u(-1.0f, 1.0f);
  }
  ws.shr_crnt_spd_msc =
      finite_or((1.0f - 2.0f * t) * ws.shr_crnt_spd_msc + 2.0f * t * ws.shr_term_spd_msc, 0.0f);
  ws.shr_crnt_dir_true =
      finite_or((1.0f - 2.0f * t) * ws.shr_crnt_dir_true + 2.0f * t * ws.shr_term_dir_true, 0.0f);

  // The wind target: the air moves away from where it comes from.
  const float s = finite_or(atm.now_wind_spd_kts * con.ktstomsc + ws.shr_crnt_spd_msc, 0.0f);
  float dir = atm.now_wind_dir_mag - env.mag_var + ws.shr_crnt_dir_true;
  if (!std::isfinite(dir)) dir = 0.0f;
  int d = (int)fltwrap(dir, 0.0f, 360.0f);
  d = ((d % 360) + 360) % 360;
  const float tx = -s * lookup_sin[d];
  const float tz = s * lookup_cos[d];

  float bx, by, bz;
  burst_wind(t, &bx, &by, &bz);

  // The wind vector follows with a time constant of 0.5 s.
  atm.wind_X_msc = finite_or((1.0f - 2.0f * t) * atm.wind_X_msc + 2.0f * t * (tx + bx), 0.0f);
  atm.wind_Y_msc = finite_or((1.0f - 2.0f * t) * atm.wind_Y_msc + 2.0f * t * by, 0.0f);
  atm.wind_Z_msc = finite_or((1.0f - 2.0f * t) * atm.wind_Z_msc + 2.0f * t * (tz + bz), 0.0f);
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
  limit_cloud_typ_rat(0);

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
