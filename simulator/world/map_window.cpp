// The map windows: the plain map (16), the instructor's map (19) and an
// airport's chart (23). Each shows the region from above in the chosen chart
// style, with the settings of the next placement beside it; a click on the
// map places an aircraft there.
#include "simulator/world/map_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/atmosphere.h"
#include "simulator/world/runway_callsign.h"

namespace {

map_window_hooks hooks{};
int old_win = -999;
int reset_to_acf = 0;
char ref_apt_str[500] = "";
int ref_apt_wrl = 0;

// The instructor's panel left of the map: the reference airport, a take-off
// and two final-approach starts for each end of its runways, and the
// commands an instructor needs at hand.
void instructor_panel() {
  float y = mnw.map_y2_pix - 6.0f;
  BTN_enterstring(17.0f, y, ref_apt_str, 6, 0, "reference field");
  OGL_string(39, 12.0f, y - 21.0f, "TAKEOFF   FINAL APPROACH", 9999.0f, 100);
  y -= 31.0f;
  for (int k = 0; k < 4 && ref_apt_str[k]; k++)
    if (ref_apt_str[k] >= 'a' && ref_apt_str[k] <= 'z') ref_apt_str[k] = (char)(ref_apt_str[k] - 'a' + 'A');
  if (mnw.puff1) get_index_from_id(ref_apt_str, 1, &ref_apt_wrl, (float)flt[0].dob_lat, (float)flt[0].dob_lon);
  const bool in_region = ref_apt_wrl >= 0 && ref_apt_wrl < (int)vec_apt.size() && vec_apt[ref_apt_wrl].inreg;
  for (int l = 0; in_region && l <= apt_lcl_max && l < 300; l++) {
    if (apt_lcl_to_wrl[l] != ref_apt_wrl) continue;
    msc.plt_apt_wrl = ref_apt_wrl;
    const vec_apt_struct& A = vec_apt[ref_apt_wrl];
    for (int ref_rwy = 0; ref_rwy < (int)A.rwy.size(); ref_rwy++) {
      if (A.rwy[ref_rwy].num_str[0] == 'x') continue;
      std::string raw[2], tak[2];
      get_rway_strings(ref_apt_wrl, ref_rwy, &raw[0], &raw[1]);
      for (int row = 0; row < 2; row++) {
        rway_to_cs(raw[row], &tak[row]);
        const struct { float x; int start; std::string label; } buttons[3] = {
            {36.0f, 601, tak[row]}, {91.0f, 602, "short"}, {136.0f, 603, "long"}};
        for (const auto& b : buttons) {
          if (!BTN_action(b.x, y, 0, 1, b.label) || !vec_apt[ref_apt_wrl].inreg) continue;
          msc.loc_apt_wrl = ref_apt_wrl;
          msc.lcl_rwy_ram = ref_rwy;
          msc.backwards = row;
          if (net.use_ip[17] && net.got_ip[17] && hooks.send_papt) {
            net_papt = papt_struct{};
            std::memcpy(net_papt.apt_ID, A.apt_id, sizeof net_papt.apt_ID);
            net_papt.apt_ID[4] = 0;
            net_papt.type_start = b.start;
            net_papt.lcl_rwy_ram = ref_rwy;
            net_papt.backwards = row;
            hooks.send_papt();
          }
          if (hooks.start_user) hooks.start_user(608, b.start);
        }
        y -= 25.0f;
      }
    }
  }
  static const struct { int text, menu; } commands[8] = {{573, 900}, {574, 300}, {575, 303}, {576, 608},
                                                          {577, 903}, {578, 902}, {580, 905}, {581, 906}};
  float by = 258.0f;
  for (const auto& c : commands) {
    by -= 20.0f;
    if (BTN_action(79.0f, by, 0, 1, stl.text[c.text])) APPLICATION_handlemenu(c.menu);
  }
  by -= 20.0f;
  if (BTN_action(79.0f, by, mnw.paused, 0, stl.text[585])) APPLICATION_handlekey(2, mnw.key[0]);
  by -= 20.0f;
  if (BTN_action(79.0f, by, 0, 0, stl.text[586])) APPLICATION_handlemenu(1536);
  by -= 20.0f;
  if (BTN_action(79.0f, by, 0, 0, stl.text[587])) {
    if (net.use_ip[17] && net.got_ip[17]) NET_send("QUIT", "", 0, 17);
    APPLICATION_handlemenu(308);
  }
}

int nearest(float v) { return (int)(v < 0.0f ? v - 0.5f : v + 0.5f); }

// Digits of v with leading zeros to width w.
std::string digits(int v, int w) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*d", w, v);
  return b;
}

void frequency_panel() {
  const vec_apt_struct& A = vec_apt[msc.plt_apt_wrl];
  const float x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
  OGL_grayrect(x2 - 141.0f, y2 - 75.0f, x2, y2, 0.5f);
  const std::pair<int, const std::string*> rows[7] = {
      {A.int_AWOS, &A.str_AWOS},         {A.int_unicom, &A.str_unicom},   {A.int_clearance, &A.str_clearance},
      {A.int_ground, &A.str_ground},     {A.int_tower, &A.str_tower},     {A.int_approach, &A.str_approach},
      {A.int_departure, &A.str_departure}};
  for (int k = 1; k <= 7; k++) {
    const float y = y2 - 10.0f * (float)k;
    if (rows[k - 1].first > 0) OGL_number(42, x2 - 136.0f, y, (float)rows[k - 1].first * 0.01f, 5, 2, 101);
    OGL_string(42, x2 - 100.0f, y, *rows[k - 1].second, 9999.0f, 100);
  }
}

// Returns true when the click placed the user's aircraft and closed the window.
bool map_click() {
  if (!mnw.mouse_clicked) return false;
  const float mx = mnw.mx, my = mnw.my;
  if (mx < mnw.map_x1_pix || mx > mnw.map_x2_pix || my < mnw.map_y1_pix || my > mnw.map_y2_pix) return false;
  auto px = [](float x) { return (x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix; };
  auto py = [](float z) { return mnw.map_y1_pix - (z - mnw.map_os_z) * mnw.map_pix_per_meter; };
  const float pxl = px(env.lo_x), pxh = px(env.hi_x), pyh = py(env.hi_z), pyl = py(env.lo_z);
  const float x_sel = pxh != pxl ? env.lo_x + (mx - pxl) * (env.hi_x - env.lo_x) / (pxh - pxl)
                                 : (env.lo_x + env.hi_x) * 0.5f;
  const float z_sel = pyl != pyh ? env.hi_z + (my - pyh) * (env.lo_z - env.hi_z) / (pyl - pyh)
                                 : (env.lo_z + env.hi_z) * 0.5f;
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x_sel, 0.0, z_sel);
  set.cus_lat = (float)lat;
  set.cus_lon = (float)lon;
  if (net.use_ip[17]) {
    const std::string t = map_pmap_text(set.cus_lon, set.cus_lat, set.cus_psi, set.cus_alt, set.cus_v,
                                        set.cus_acf_to_place);
    NET_send("PMAP", t.c_str(), (int)t.size(), 17);
  }
  if (set.cus_acf_to_place == 0) {
    if (hooks.start_user) hooks.start_user(1200, 0);
    mnw.top_win = 16;
    MACIBM_startwind(0, "from map-click");
    return true;
  }
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, set.cus_lat, set.cus_lon, set.cus_alt);
  if (hooks.place_aircraft)
    hooks.place_aircraft(set.cus_acf_to_place, 0.0f, set.cus_psi, 0.0f, (float)x, (float)y, (float)z, set.cus_v, 0);
  return false;
}

}  // namespace

void MAP_set_hooks(const map_window_hooks& h) { hooks = h; }

std::string map_aircraft_label(const std::string& text, int n) {
  // The text comes from a language file: it is never a printf format.
  const size_t at = text.find('%');
  if (at == std::string::npos) return text;
  size_t end = at + 1;
  while (end < text.size() && std::string("-+ #0123456789.lhLqjzt").find(text[end]) != std::string::npos) end++;
  if (end < text.size() && std::string("diouxXeEfFgGaAc").find(text[end]) != std::string::npos)
    return text.substr(0, at) + std::to_string(n) + text.substr(end + 1);
  return text;
}

std::string map_pmap_text(float lon, float lat, float psi, float alt, float v, int acf) {
  const int lon_code = std::clamp(nearest((lon + 500.0f) * 10000.0f), 0, 9999999);
  const int lat_code = std::clamp(nearest((lat + 500.0f) * 10000.0f), 0, 9999999);
  const int alt_i = std::clamp(nearest(alt), -99999, 999999);
  std::string t = digits(lon_code, 7) + digits(lat_code, 7) + digits(std::clamp(nearest(psi), 0, 999), 3);
  t += alt_i < 0 ? "-" + digits(-alt_i, 5) : digits(alt_i, 6);
  t += digits(std::clamp(nearest(v), 0, 99999), 5) + digits(std::clamp(acf, 0, 99), 2);
  return t;
}

void manage_map() {
  // 1. Which window, and where its map lies.
  const int win = mnw.top_win;
  const bool has_gs = win == 19 || win == 23;
  const bool is_ios = win == 19;
  const float os_x = is_ios ? 148.0f : 0.0f;
  const float os_y = has_gs ? profile_wind_y + 10.0f : 0.0f;
  const bool apt_ok = msc.plt_apt_wrl >= 0 && msc.plt_apt_wrl < (int)vec_apt.size();
  mnw.map_x1_pix = os_x + map_border_left;
  mnw.map_y1_pix = os_y + map_border_bott;
  mnw.map_x2_pix = mnw.win_dx - map_border_rigt;
  mnw.map_y2_pix = mnw.win_dy - map_border_top;
  // 2.-4. Background, frames, chart tabs.
  BTN_fillwin(1, 1);
  const float fx = map_border_left - 5.0f + os_x, fdx = mnw.win_dx - map_border_dx + 10.0f - os_x;
  BTN_frame2(15, fx, map_border_bott - 5.0f + os_y, fdx, mnw.win_dy - map_border_dy + 10.0f - os_y, "");
  if (has_gs) BTN_frame2(15, fx, map_border_bott - 5.0f, fdx, profile_wind_y, "");
  for (int t = 0; t < 6; t++) BTN_tab(t, 0, &set.mapW_tab, stl.text[800 + t]);
  // 5. The placement settings; the speed stays below an orbit and below
  // one and a half times the never-exceed speed at that density.
  const float lo_v_kts = 0.0f;
  float hi_v_kts = con.msctokts * std::sqrt(con.planet_mu / (set.cus_alt + con.planet_rad));
  const float sigma = std::clamp(find_standard_rho(env.planet, set.cus_alt) / 1.225f, 0.01f, 1.0f);
  if (sigma > 0.01f) hi_v_kts = std::min(hi_v_kts, veh[0].Vne_kts * 1.5f / std::sqrt(sigma));
  // They sit in the column right of the map, which is too narrow for a
  // label beside a field: each field's label is above its arrows, and each
  // aircraft's to the right of its button.
  const float col_x = mnw.win_dx - map_border_rigt * 0.5f;
  const auto field_label = [&](float y, const std::string& label0) {
    const std::string text = label0.substr(0, label0.find('{'));
    if (!text.empty()) OGL_string(42, col_x - str_dx(text) * 0.5f, y + 28.0f, text, 9999.0f, 100);
  };
  BTN_flt_range(mnw.win_dx - 47.0f, mnw.win_dy - 90.0f, &set.cus_psi, 3, 0, 0.0f, 360.0f, "");
  field_label(mnw.win_dy - 90.0f, stl.text[0]);
  float y = set.cus_alt * con.mtrstoft;
  BTN_flt(mnw.win_dx - 77.0f, mnw.win_dy - 150.0f, &y, 6, 0, 1, "");
  field_label(mnw.win_dy - 150.0f, stl.text[1]);
  set.cus_alt = y * con.fttomtrs;
  float v = set.cus_v * con.msctokts;
  BTN_flt_range(mnw.win_dx - 67.0f, mnw.win_dy - 210.0f, &v, 5, 0, lo_v_kts, hi_v_kts, "");
  field_label(mnw.win_dy - 210.0f, stl.text[2]);
  set.cus_v = v * con.ktstomsc;
  for (int n = 0; n < set.numacf; n++)
    BTN_is_int(mnw.win_dx - map_border_rigt + 12.0f, mnw.win_dy - 250.0f - 20.0f * (float)n, &set.cus_acf_to_place,
               n, "|-" + (n == 0 ? stl.text[530] : map_aircraft_label(stl.text[626], n)));
  // 6. The instructor's panel.
  if (is_ios) instructor_panel();
  // 7. The view rules.
  if (!net.use_ip[17]) reset_to_acf = 0;
  const int new_win = win + (win == 23 ? msc.plt_apt_wrl : 0);
  int reset_to_apt = 0;
  if (new_win != old_win) {
    old_win = new_win;
    if (win == 23) {
      reset_to_apt = 1;
      reset_to_acf = 0;
    } else {
      reset_to_acf = 1;
    }
  }
  // An airport without runways has no place to centre on: the view stays.
  if (reset_to_apt && (!apt_ok || vec_apt[msc.plt_apt_wrl].rwy.empty())) reset_to_apt = 0;
  BTN_pan_zoom(mnw.win_dx - 58.0f, os_y + 85.0f);
  if (BTN_action(mnw.win_dx - 60.0f, os_y + 18.0f, reset_to_acf, 0, stl.text[588])) reset_to_acf = !reset_to_acf;
  if (mnw.map_zoom <= 1.0f) reset_to_acf = 0;
  if (reset_to_apt) mnw.map_zoom = 5.0f;
  // 8. The map.
  if (hooks.draw_map) hooks.draw_map(0);
  // 9. Centring takes effect in the next frame's drawing.
  if (reset_to_apt) {
    const vec_apt_struct& A = vec_apt[msc.plt_apt_wrl];
    double x, yy, z;
    xdob_xyz_with_latlonel(&x, &yy, &z, A.rwy[0].lat, A.rwy[0].lon, A.h);
    mnw.map_os_x = (float)x;
    mnw.map_os_z = (float)z;
  }
  if (reset_to_acf) {
    mnw.map_os_x = (float)flt[0].dob_x;
    mnw.map_os_z = (float)flt[0].dob_z;
  }
  if ((reset_to_apt || reset_to_acf) && mnw.map_pix_per_meter > 0.0f) {
    mnw.map_os_x -= (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5f / mnw.map_pix_per_meter;
    mnw.map_os_z += (mnw.map_y2_pix - mnw.map_y1_pix) * 0.5f / mnw.map_pix_per_meter;
  }
  // 10. The chart's frequencies.
  if (win == 23 && apt_ok) frequency_panel();
  // 11. A click on the map; 12. the approach profile.
  if (map_click()) return;
  if (has_gs && apt_ok && hooks.draw_profile) hooks.draw_profile();
}
