// The basic weather panel. Values are shown in feet, nautical miles and the
// user's temperature and pressure units and kept in metres, pascals and
// degrees Celsius. A converted value is written back only when its field or
// the layer rule changed it: a round trip through the display unit in every
// pass would move the stored value by a rounding step each time.
#include "simulator/ui/weather_panel.h"

#include <cmath>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// A layer's base and tops stay this far apart, in feet: the 914.4 m the
// world pass keeps between the boundaries, so a value entered here stays.
constexpr float kLayerGapFt = 3000.0f;

// The selected airport's elevation in feet; 0 while no airport of the list
// is selected.
float field_elevation_ft() {
  const int a = msc.loc_apt_wrl;
  if (a < 0 || a >= (int)vec_apt.size()) return 0.0f;
  return vec_apt[(size_t)a].h * con.mtrstoft;
}

void cloud_layer(int L) {
  const float y = 110.0f * (float)L;
  float tops = atm.tops_h_MSL[L] * con.mtrstoft;
  float base = atm.base_h_MSL[L] * con.mtrstoft;
  const float field = field_elevation_ft();
  float agl = base - field;
  const bool thick = atm.cld_type[L] == 5;  // only the overcast keeps a depth of its own
  bool changed = false;
  if (BTN_flt(125.0f, 550.0f + y, &tops, 5, 0, 0, stl.text[102])) {
    if (tops < base + kLayerGapFt || !thick) base = tops - kLayerGapFt;
    changed = true;
  }
  if (BTN_flt(125.0f, 500.0f + y, &base, 5, 0, 0, stl.text[103])) {
    if (tops - kLayerGapFt < base || !thick) tops = base + kLayerGapFt;
    agl = base - field;
    changed = true;
  }
  if (BTN_flt(235.0f, 500.0f + y, &agl, 5, 0, 1, stl.text[104])) {
    base = agl + field;
    if (tops - kLayerGapFt < base || !thick) tops = base + kLayerGapFt;
    changed = true;
  }
  if (BTN_textlist(262.0f, 550.0f + y, &atm.cld_type[L], stl.text[101], "")) SIM_limit_cloud_typ_rat(1);
  if (changed) {
    atm.tops_h_MSL[L] = tops * con.fttomtrs;
    atm.base_h_MSL[L] = base * con.fttomtrs;
  }
}

void temperature_and_pressure() {
  if (con.metric_temp == 0) {
    float far = con.sl_T_cel * 1.8f + 32.0f;
    if (BTN_flt_range(160.0f, 400.0f, &far, 3, 0, -450.0f, 450.0f, stl.text[105]))
      con.sl_T_cel = (far - 32.0f) / 1.8f;
  } else {
    BTN_flt_range(160.0f, 400.0f, &con.sl_T_cel, 3, 0, -250.0f, 250.0f, stl.text[106]);
  }
  if (con.metric_press == 0) {
    float hg = con.sl_P_pas * con.pasto_hg;
    if (BTN_flt_range(150.0f, 350.0f, &hg, 4, 2, 0.0f, 250.0f, stl.text[107])) con.sl_P_pas = hg * con.hg_topas;
  } else {
    float mb = con.sl_P_pas * 0.01f;
    if (BTN_flt_range(150.0f, 350.0f, &mb, 4, 0, 0.0f, 8000.0f, stl.text[108])) con.sl_P_pas = mb * 100.0f;
  }
  BTN_is_int(230.0f, 410.0f, &con.metric_temp, 0, stl.text[109]);
  BTN_is_int(230.0f, 390.0f, &con.metric_temp, 1, stl.text[110]);
  BTN_is_int(230.0f, 360.0f, &con.metric_press, 0, stl.text[111]);
  BTN_is_int(230.0f, 340.0f, &con.metric_press, 1, stl.text[112]);
}

// The visibility in tenths of a mile with the point before the last digit
// ("12.5", ".4", ".0"), then its word.
std::string visibility_caption(float nm) {
  std::string digits;
  int_to_str((int)std::trunc(nm * 10.0f), digits, 1);
  digits.insert(digits.size() - 1, ".");
  const double limits[] = {0.5, 1.0, 2.0, 3.0, 5.0, 7.0, 10.0};
  int k = 0;
  while (k < 7 && !((double)nm < limits[k])) k++;
  return digits + " " + stl.text[217 + k];
}

// One of the five words from text `first` on for a level (0 .. 1); the
// limits are exact decimals, so a stored 0.8f counts as above 0.8.
const std::string& level_word(float v, int first) {
  const double limits[] = {0.8, 0.6, 0.4, 0.2};
  int k = 0;
  while (k < 4 && !((double)v > limits[k])) k++;
  return stl.text[first + k];
}

const std::string& change_word(float v) {
  const double limits[] = {0.5, 0.1, -0.1, -0.5};
  int k = 0;
  while (k < 4 && !((double)v > limits[k])) k++;
  return stl.text[235 + k];
}

void sliders() {
  const int planet = intlim(env.planet, 0, 1);
  float visnm = atm.vis_rep * con.mtrstonm;
  // the captions show the values this pass started with
  const std::string visi = visibility_caption(visnm);
  const std::string rain = level_word(atm.rain_set, 225), tstm = level_word(atm.tstm_set, 225);
  const std::string turb = level_word(atm.wind_tbl, 225), burst = level_word(atm.burst_prob, 230);
  const std::string chan = change_word(atm.rate_change);
  const int rat_col = atm.rate_change < 0.0f ? 53 : 46;
  const bool vis_moved =
      BTN_slide_scale(100.0f, 290.0f, 220.0f, 46, 0.0f, max_vis_ter_nm[planet], &visnm, 1, stl.text[240], visi);
  if (BTN_slide_scale(100.0f, 240.0f, 220.0f, 46, 0.0f, 1.0f, &atm.rain_set, 1, stl.text[241], rain) &&
      atm.tstm_set > atm.rain_set)
    atm.tstm_set = atm.rain_set;
  if (BTN_slide_scale(100.0f, 190.0f, 220.0f, 46, 0.0f, 1.0f, &atm.tstm_set, 1, stl.text[242], tstm) &&
      atm.tstm_set > atm.rain_set)
    atm.rain_set = atm.tstm_set;
  if (BTN_slide_scale(100.0f, 140.0f, 220.0f, 46, 0.0f, 1.0f, &atm.wind_tbl, 1, stl.text[243], turb))
    assign_wind_tbl(0.5f);
  BTN_slide_scale(100.0f, 90.0f, 220.0f, 46, 0.0f, 1.0f, &atm.burst_prob, 1, stl.text[244], burst);
  BTN_slide_scale(100.0f, 40.0f, 220.0f, rat_col, -1.0f, 1.0f, &atm.rate_change, 1, stl.text[245], chan);
  if (vis_moved) atm.vis_rep = visnm * con.nmtomtrs;
}

}  // namespace

void util_weather_frames(int wind) {
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 13, -1.0f, -1.0f, 325.0f, 310.0f, "", &x2, &y2);
  BTN_subwin(0.0f, 13, -1.0f, 330.0f, 325.0f, 100.0f, "", &x2, &y2);
  BTN_subwin(wind == 4 ? 34.0f : 0.0f, 13, -1.0f, 440.0f, 325.0f, -1.0f, "", &x2, &y2);
}

void util_weather_controls(int) {
  for (int L = 0; L < 2; L++) cloud_layer(L);
  temperature_and_pressure();
  sliders();
}
