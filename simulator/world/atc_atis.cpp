// The active runway and the terminal information broadcast.
#include <cmath>
#include <string>

#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/world/atc.h"
#include "simulator/world/atc_util.h"
#include "simulator/world/metar.h"

using namespace atc_util;

// Chooses the runway in use from nearby localizers or the wind, and composes the airport's spoken
// weather broadcast. get_ATIS starts from the simulator's own weather, lets a real report replace
// it, and builds the whole text before speaking it. Its runway comes from app_current_rway_string,
// which calls get_active_rway. The search loops there count with nav_wrl and rwy_wrl, which aren't
// locals, so a caller can't rely on their earlier values afterwards.
void get_active_rway(int apt_wrl_use, int* rwy_wrl_use, int* direction, int* ils_loc_found,
                     int* ILS_to_use, int check_lwf) {
  *rwy_wrl_use = 0;
  *direction = 1;
  *ils_loc_found = 0;
  // Without a runway there is no reference position to search from.
  if (apt_wrl_use < 0 || apt_wrl_use >= (int)vec_apt.size() || vec_apt[apt_wrl_use].rwy.empty())
    return;
  const vec_apt_struct& apt = vec_apt[apt_wrl_use];
  const float ref_lat = apt.rwy[0].lat, ref_lon = apt.rwy[0].lon;

  float wind_dir = atm.set_wind_dir_mag[0], wind_spd = atm.set_wind_spd_kts[0];
  if (check_lwf && atm.use_lwf) {
    float t, base[2], tops[2], vis, temp, dewp, gus, baro;
    int cld[2], obs_vis, obs_den;
    get_METAR(ref_lat, ref_lon, &t, cld, base, tops, &vis, &obs_vis, &obs_den, &temp, &dewp,
              &wind_dir, &wind_spd, &gus, &baro);
  }

  float mindelwind = 999.0f;
  for (nav_wrl = 0; nav_wrl < (int)vec_nav.size(); nav_wrl++) {
    const vec_nav_struct& n = vec_nav[nav_wrl];
    if (n.type != 4 && n.type != 5) continue;
    const float dlat = n.lat - ref_lat, dlon = n.lon - ref_lon;
    // Written as a negation so that a NaN distance is skipped too.
    if (!(std::sqrt(dlat * dlat + dlon * dlon) * 60.0f < 5.0f)) continue;
    const float delwind = std::fabs(wrap180(wind_dir - env.mag_var - n.psi_true));
    if (delwind < mindelwind) {
      *ILS_to_use = nav_wrl;
      *ils_loc_found = 1;
      mindelwind = delwind;
    }
  }
  if (!*ils_loc_found && !(wind_spd > 5.0f)) return;

  const float ref = *ils_loc_found ? vec_nav[*ILS_to_use].psi_true : wind_dir - env.mag_var;
  int best_del = 1310065408;
  for (rwy_wrl = 0; rwy_wrl < (int)apt.rwy.size(); rwy_wrl++) {
    const vec_rwy_struct& r = apt.rwy[rwy_wrl];
    if (r.num_str[0] == 'x') continue;
    // Each end scores its degrees off ref less one for every 100 of len, and the lowest score
    // wins: 20 degrees off with len 3000 gives -10 and beats 5 off with len 1000, at -5. Fractions
    // are cut, and on a tie the end tried first stays.
    const int del1 = cut(std::fabs(wrap180(ref - r.psi_true)) - r.len / 100.0f);
    // Adding 180 measures from the other end: ref 90 against psi_true 270 gives 0 here but 180 for
    // del1.
    const int del2 = cut(std::fabs(wrap180(ref - r.psi_true + 180.0f)) - r.len / 100.0f);
    if (del1 < best_del) {
      *rwy_wrl_use = rwy_wrl;
      *direction = 1;
      best_del = del1;
    }
    if (del2 < best_del) {
      *rwy_wrl_use = rwy_wrl;
      *direction = -1;
      best_del = del2;
    }
  }
}

namespace {

// A cloud base above the field in feet, as a controller rounds it.
int spoken_height(float ft_exact) {
  const int ft = round_away(ft_exact);
  // The height picks the step: 1234 ft becomes 1200 and 12340 ft becomes 12500.
  const int step = ft <= 1000 ? 50 : ft <= 10000 ? 100 : 500;
  return step * round_away((double)ft / step);
}

}  // namespace

void get_ATIS(int apt_wrl_use) {
  if (apt_wrl_use < 0 || apt_wrl_use >= (int)vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl_use];
  const float h_report = apt.h;
  float wxr_time = mnw.zulu_time;
  int cld_typ[2] = {atm.cld_type[0], atm.cld_type[1]};
  float base[2] = {atm.base_h_MSL[0], atm.base_h_MSL[1]};
  float tops[2] = {atm.tops_h_MSL[0], atm.tops_h_MSL[1]};
  float vis = atm.vis_rep;
  int obsvis = 0, obsden = 0;
  float temp_SL = con.sl_T_cel, dewp_SL = atm.dewp_sea_C;
  float wnd_dir = atm.set_wind_dir_mag[0], wnd_spd = atm.set_wind_spd_kts[0];
  float shr_spd = atm.set_shear_spd_kts[0];
  float baro = con.sl_P_pas * con.pasto_hg;
  // An airport without runways has no reference position for a report.
  if (atm.use_lwf && !apt.rwy.empty())
    get_METAR(apt.rwy[0].lat, apt.rwy[0].lon, &wxr_time, cld_typ, base, tops, &vis, &obsvis,
              &obsden, &temp_SL, &dewp_SL, &wnd_dir, &wnd_spd, &shr_spd, &baro);
  // Takes off 2 degrees per 1000 ft of field elevation: 15 at sea level is 5 at 5000 ft. The
  // result also decides between snow and rain below.
  const float temp_AF = temp_SL - h_report * 2.0f * con.mtrstoft * 0.001f;

  std::string phon;
  get_phonetic(code_to_char(11 + draw(26)), &phon);

  std::string s = apt.apt_name + " information " + phon + ". ";
  // Whole hours only: 52200 s gives 14.
  s += int_text(cut(wxr_time) / 3600) + " hundred zooloo weather. ";
  if (cld_typ[0] == 0 && cld_typ[1] == 0) {
    s += "Sky clear ";
  } else {
    s += "Sky conditions ";
    for (int k = 0; k < 2; k++) {
      const int t = cld_typ[k];
      if (t == 0) continue;
      s += int_text(spoken_height((base[k] - h_report) * con.mtrstoft));
      if (t >= 1 && t <= 3) s += " scattered ";
      if (t == 4) s += " broken ";
      if (t == 5) s += " overcast ";
    }
  }
  // At 0.9 nm or less the range is given in feet to the nearest hundred: 800 m is 2625 ft and is
  // read as 2600. Above that, rounding to whole miles can't give less than 1.
  if (vis * con.mtrstonm <= 0.9f) {
    s += "R V R " + int_text(100 * round_away(round_away(vis * con.mtrstoft) / 100.0));
  } else {
    s += "visibility " + int_text(round_away(vis * con.mtrstonm));
  }
  if (obsvis >= 1) {
    s += temp_AF <= 0.0f ? ", snow. " : ", rain. ";
  } else {
    s += ". ";
  }
  s += "Temperature " + int_text(cut(temp_AF)) + " dewpoint " + int_text(cut(dewp_SL)) + ". ";
  app_wind_string(&s, cut(wnd_dir), cut(wnd_spd), 0, cut(shr_spd));
  s += ", ";
  app_altimeter_string(&s, baro);
  s += ". Arriving and departing ";
  // Passing 1 for check_lwf lets the reported wind, when real weather is in use, enter the runway
  // choice in place of the set wind.
  app_current_rway_string(&s, apt_wrl_use, 1);
  s += ". Advise on initial contact you have " + phon + ".";
  SPEECH_speakstring(s, 1);
}
