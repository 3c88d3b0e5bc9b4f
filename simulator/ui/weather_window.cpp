// The weather window: the basic weather panel, the three wind layers with
// their shear and turbulence, the real-weather settings, the runway surface,
// the thermals and the radar picture on the first tab; the water waves on
// the second; the aurora and the meteor showers on the third. Every control
// writes the weather record in the pass of the edit; the world pass turns it
// into the weather of the next frames.
#include <cmath>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/weather_panel.h"
#include "simulator/ui/windows.h"

namespace {

// the radar box
constexpr float sx1 = 666.0f, sy1 = 46.0f, sx2 = 982.0f, sy2 = 316.0f;

// The rain of the previous pass, which the runway condition follows; taken
// from the record the first time the tab runs.
bool g_have_old_rain = false;
float g_old_rain = 0.0f;

std::string whole(float v) {
  std::string s;
  int_to_str((int)std::trunc(v), s, 1);
  return s;
}

void real_weather() {
  if (BTN_bool(670.0f, 440.0f, &atm.download_lwf, stl.text[96], 0)) {
    if (atm.download_lwf) atm.use_lwf = 1;
    atm.lwf_next_check_time = 0.0f;  // fetch or read at once
  }
  if (BTN_bool(670.0f, 410.0f, &atm.use_lwf, stl.text[99], 0) && !atm.use_lwf) atm.download_lwf = 0;
  BTN_flt_range(780.0f, 365.0f, &atm.lwf_check_minutes, 2, 0, 5.0f, 60.0f, stl.text[97]);
  BTN_flt_range(930.0f, 365.0f, &atm.lwf_max_vis_nm, 2, 0, 5.0f, 25.0f, stl.text[98]);
  BTN_display_number(940.0f, 440.0f, atm.lwf_percent_downloaded, 3, 0,
                     "download|% { This is what percentage of the file is downloaded from the net right now. "
                     "Of course this resets to 0 every time the file is re-downloaded.");
}

// The heights of the three wind layers in feet: the lowest at least 1,000
// ft up, each at least 1,000 ft above the one below.
void wind_altitudes() {
  float ft[3];
  for (int i = 0; i < 3; i++) ft[i] = atm.set_wind_alt_mtrs[i] * con.mtrstoft;
  float was[3] = {ft[0], ft[1], ft[2]};
  BTN_flt(490.0f, 675.0f, &ft[2], 5, 0, 0, stl.text[172]);
  BTN_flt(490.0f, 625.0f, &ft[1], 5, 0, 0, stl.text[173]);
  BTN_flt(490.0f, 575.0f, &ft[0], 5, 0, 0, stl.text[174]);
  if (ft[0] < 1000.0f) ft[0] = 1000.0f;
  if (ft[0] + 1000.0f > ft[1]) ft[1] = ft[0] + 1000.0f;
  if (ft[1] + 1000.0f > ft[2]) ft[2] = ft[1] + 1000.0f;
  for (int i = 0; i < 3; i++)
    if (ft[i] != was[i]) atm.set_wind_alt_mtrs[i] = ft[i] * con.fttomtrs;
}

void wind_sliders() {
  const int colour[3] = {46, 49, 61};
  struct kind {
    float hi;
    float* var;
    int text;
  };
  for (int i = 0; i < 3; i++) {
    const kind kinds[5] = {{200.0f, &atm.set_wind_spd_kts[i], 175}, {360.0f, &atm.set_wind_dir_mag[i], 176},
                           {50.0f, &atm.set_shear_spd_kts[i], 177}, {180.0f, &atm.set_shear_dir[i], 178},
                           {9.0f, &atm.set_turb_inc[i], 179}};
    float y = 582.0f + 30.0f * (float)i;
    for (const kind& k : kinds) {
      y -= 104.0f;
      BTN_slide_scale(440.0f, y, 160.0f, colour[i], 0.0f, k.hi, k.var, 1, i == 1 ? stl.text[k.text] : "",
                      whole(*k.var));
    }
  }
}

void thermals() {
  BTN_flt(770.0f, 675.0f, &atm.therm_alt_ft, 5, 0, 0, stl.text[180]);
  BTN_slide_scale(745.0f, 632.0f, 200.0f, 46, 0.0f, 0.5f, &atm.therm_prt, 1, stl.text[181],
                  whole(atm.therm_prt * 100.0f));
  BTN_slide_scale(745.0f, 592.0f, 200.0f, 46, 0.0f, 1500.0f, &atm.therm_vvi_fpm, 1, stl.text[182],
                  whole(atm.therm_vvi_fpm));
}

// Rain rising past 0.4 and 0.8 wets the runway and floods it, falling back
// past them dries it again; the user may still choose any condition after.
void runway_follows_rain() {
  if (!g_have_old_rain) {
    g_old_rain = atm.rain_set;
    g_have_old_rain = true;
  }
  const float r = atm.rain_set, o = g_old_rain;
  int& code = atm.rway_fric_code;
  if (r >= 0.4 && o <= 0.4 && code < 1) code = 1;
  if (r >= 0.8 && o <= 0.8 && code < 2) code = 2;
  if (r <= 0.8 && o >= 0.8 && code > 1) code = 1;
  if (r <= 0.4 && o >= 0.4 && code > 0) code = 0;
  g_old_rain = r;
}

// A whole new sky from the generator: winds and clouds of one strength each,
// then the window closes.
void random_weather() {
  auto r = [] { return (float)HL_rand() / (float)HL_RAND_MAX; };
  float wind_strength = r();
  wind_strength *= wind_strength;
  const float cloud_strength = 0.99f * r() + 0.01f;
  const float s = 2.0f * r() - 1.0f;
  atm.rate_change = s < 0.0f ? -s * s : s * s;
  // Turbulence and bursts may come out above 1 and keep it; rain and
  // thunderstorms are held to the layers below.
  atm.rain_set = cloud_strength * (r() + 0.5f);
  atm.tstm_set = cloud_strength * (r() + 0.5f);
  atm.burst_prob = wind_strength * (r() + 0.5f);
  atm.wind_tbl = wind_strength * (r() + 0.5f);
  assign_wind_tbl(1.0f);
  // The heights as drawn fall from the lower base to the upper tops; the
  // world pass stacks them again from the next pass.
  const float H = 30000.0f * con.fttomtrs, G = flt[0].terrain_y_cg + 50.0f * con.fttomtrs;
  float* height[4] = {&atm.base_h_MSL[0], &atm.tops_h_MSL[0], &atm.base_h_MSL[1], &atm.tops_h_MSL[1]};
  const float factor[4] = {0.5f, 0.75f, 1.0f, 1.25f};
  for (int k = 0; k < 4; k++) {
    const float t = cloud_strength * (0.25f * r() + factor[k]);
    *height[k] = fltlim(G + (1.0f - t) * (H - G), G, fltmax2(G, H));
  }
  for (int L = 0; L < 2; L++)
    atm.cld_type[L] = intlim((int)((cloud_strength * (1.5f * r() + 0.5f) - 1.0f) * 5.0f + 5.0f), 0, 5);
  const float vis_max = max_vis_ter_mtrs[intlim(env.planet, 0, 1)];
  const float t = cloud_strength * (0.5f * r() + 0.5f);
  atm.vis_rep = fltlim(100.0f + (1.0f - t) * (vis_max - 100.0f), 100.0f, vis_max);
  con.sl_T_cel = 40.0f * r() - 10.0f;
  con.sl_P_pas = con.hg_topas * (29.8f + 0.40000153f * r());
  SIM_limit_cloud_typ_rat(1);
  MACIBM_startwind(0, "from randomize weather");
}

void weather_tab() {
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(34.0f, 13, 346.0f, -1.0f, 300.0f, -1.0f, "", &x2, &y2);
  BTN_subwin(34.0f, 13, 656.0f, -1.0f, -1.0f, 316.0f, "", &x2, &y2);
  BTN_subwin(34.0f, 13, 656.0f, 336.0f, -1.0f, 130.0f, "", &x2, &y2);
  BTN_subwin(34.0f, 13, 656.0f, 476.0f, -1.0f, 80.0f, "", &x2, &y2);
  BTN_subwin(34.0f, 13, 656.0f, 566.0f, -1.0f, -1.0f, "", &x2, &y2);
  util_weather_frames(4);
  util_weather_controls(4);
  real_weather();
  wind_altitudes();
  wind_sliders();
  thermals();
  runway_follows_rain();
  BTN_textlist(800.0f, 520.0f, &atm.rway_fric_code, stl.text[con.lcl_T_cel > 0.0f ? 184 : 185], stl.text[186]);
  if (atm.rway_fric_code != 0) BTN_textlist(885.0f, 520.0f, &atm.rway_patchy, stl.text[525], stl.text[183]);
  BTN_frame2(15, sx1, sy1, sx2 - sx1, sy2 - sy1, stl.text[347]);
  SIM_radar_plot(sx1 + 5.0f, sy1 + 5.0f, sx2 - 5.0f, sy2 - 5.0f, 45, 1.0f, 0.0f);
  if (BTN_action((sx1 + sx2) / 2.0f, 28.0f, 0, 1, stl.text[348]))
    atm.weather_seed = (signed char)((long)HL_rand() * 128 / 32768);
  if (BTN_action(mnw.win_dx / 2.0f, 28.0f, 0, 1, stl.text[349])) random_weather();
  if (env.planet == 1) {  // Mars has no clouds, rain or weather reports
    atm.cld_type[0] = atm.cld_type[1] = 0;
    atm.rain_set = atm.tstm_set = 0.0f;
    atm.use_lwf = 0;
  }
}

void waves_tab() {
  float amp_ft = atm.wave_amp * con.mtrstoft;
  BTN_flt_range(130.0f, 215.0f, &amp_ft, 3, 1, 0.0f, 20.0f, stl.text[187]);
  atm.wave_amp = amp_ft * con.fttomtrs;
  BTN_display_number(132.0f, 165.0f, atm.wave_length * con.mtrstoft, 3, 0, stl.text[4]);
  BTN_display_number(132.0f, 115.0f, atm.wave_speed * con.msctokts, 3, 0, stl.text[5]);
  float dir = (float)atm.wave_dir;
  BTN_flt_range(130.0f, 65.0f, &dir, 3, 0, 0.0f, 360.0f, stl.text[188]);
  atm.wave_dir = (int)dir;
}

void sky_tab() {
  BTN_bool(100.0f, 615.0f, &atm.plot_aurora,
           "|Aurora Borealis visible { Check this to see the Aurora Borealis at night in the Northerly direction",
           0);
  BTN_textlist(100.0f, 565.0f, &atm.meteorite_code, stl.text[170], stl.text[171]);
}

}  // namespace

void manage_wxr() {
  BTN_fillwin(1, 1);
  BTN_tab(0, 0, &set.wxrW_tab, stl.text[397]);
  BTN_tab(1, 0, &set.wxrW_tab, stl.text[398]);
  BTN_tab(2, 0, &set.wxrW_tab, stl.text[526]);
  switch (set.wxrW_tab) {
    case 0: weather_tab(); break;
    case 1: waves_tab(); break;
    case 2: sky_tab(); break;
    default: break;
  }
}
