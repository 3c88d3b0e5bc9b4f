// The flight plan window: the plan's rules, how the controller addresses the
// pilot, departure, cruise altitude, arrival and its runway, and the words
// the pilot will say to flight service. The plan is filed when the window
// is left (the window switch does that).
#include <cmath>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/windows.h"

namespace {

std::string num(int n) {
  std::string s;
  int_to_str(n, s, 0);
  return s;
}

// Identifiers are kept in capitals and at most four characters.
void identifier_fixup(std::string* id) {
  if (id->size() > 4) id->resize(4);
  for (char& ch : *id) xchr_to_upper(&ch);
}

// A check box of an exclusive pair: turning it on turns the other off; a
// click on a ticked box leaves both off.
void pair_box(float x, float y, int* var, int* other, int text) {
  if (BTN_bool(x, y, var, stl.text[text], 0) && *var) *other = 0;
}

// What the pilot says to flight service, composed from the plan as it stands.
std::string flight_plan_text(float cruise_alt) {
  // Cruise at two thirds of the never-exceed speed, more for turbines and jets.
  float vc = veh[0].Vne_kts * 0.67f;
  const int type = veh[0].engn_type[0];
  if (type == 0 || type == 1) vc *= 1.1f;
  if (type == 2 || type == 8) vc *= 1.5f;
  if (type == 4 || type == 5) vc *= 2.0f;
  const int s = (int)mnw.zulu_time;
  const int hours = s / 3600, minutes = s / 60 - 60 * hours;

  const float hour = mnw.locl_time / 3600.0f;
  std::string t = hour < 12.0f   ? "Good morning flight service! "
                  : hour < 18.0f ? "Good afternoon flight service! "
                                 : "Good evening flight service! ";
  if (fpl.ifr) t += "I would like to file an IFR plan please. ";
  if (fpl.vfr) t += "I would like to file an VFR plan please. ";
  t += std::string("This is ") + veh[0].tailnum + ", a " + veh[0].name;
  t.erase(t.size() >= 4 ? t.size() - 4 : 0);  // the file's extension
  t += ". True airspeed " + num((int)vc) + " knots, departing " + fpl.dep_id_str +
       ". Proposed departure time is " + num(hours) + " " + num(minutes) + " Zulu, cruising at " +
       num((int)cruise_alt) + " feet, flying direct to " + fpl.arr_id_str + ", no remarks. We have ";
  const float f = util_hours_fuel() + 0.5f;
  t += num(f >= 0.0f ? (int)(f + 0.5f) : (int)(f - 0.5f));
  t += " hours fuel on board, no alternate airport filed.";
  return t;
}

}  // namespace

void manage_pln() {
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 15, -1.0f, -1.0f, -1.0f, 90.0f, "", &x2, &y2);
  float cruise_alt = (float)fpl.cruise_alt;

  pair_box(100.0f, 315.0f, &fpl.ifr, &fpl.vfr, 207);
  pair_box(100.0f, 295.0f, &fpl.vfr, &fpl.ifr, 208);
  pair_box(200.0f, 315.0f, &fpl.mr, &fpl.mrs, 209);
  pair_box(200.0f, 295.0f, &fpl.mrs, &fpl.mr, 210);
  BTN_enterstring(60.0f, 255.0f, &fpl.dep_id_str, 5, 0, stl.text[211]);
  identifier_fixup(&fpl.dep_id_str);
  BTN_flt(260.0f, 255.0f, &cruise_alt, 5, 0, 0, stl.text[212]);
  BTN_enterstring(460.0f, 255.0f, &fpl.arr_id_str, 5, 1, stl.text[213]);
  identifier_fixup(&fpl.arr_id_str);

  // The arrival's runway ends, three runways to a column.
  if (get_index_from_id(fpl.arr_id_str, 1, &atc.plan_apt_wrl, (float)flt[0].dob_lat, (float)flt[0].dob_lon)) {
    float x = 100.0f, y = 240.0f;
    const vec_apt_struct& apt = vec_apt[(size_t)atc.plan_apt_wrl];
    for (int r = 0; r < (int)apt.rwy.size(); r++) {
      if (apt.rwy[(size_t)r].num_str[0] == 'x') continue;
      int c = 2 * atc.plan_rwy_wrl + atc.plan_rwy_dir;
      std::string end1, end2;
      get_rway_strings(atc.plan_apt_wrl, r, &end1, &end2);
      y -= 20.0f;
      BTN_is_int(x, y, &c, 2 * r, SIM_runway_callsign(end1) + stl.text[149]);
      y -= 20.0f;
      BTN_is_int(x, y, &c, 2 * r + 1, SIM_runway_callsign(end2) + stl.text[149]);
      atc.plan_rwy_wrl = c / 2;
      atc.plan_rwy_dir = c % 2;
      if (y < 150.0f) {
        y = 240.0f;
        x += 100.0f;
      }
    }
  }

  OGL_string(42, 20.0f, 80.0f, flight_plan_text(cruise_alt), mnw.win_dx - 96.0f, 100);
  fpl.cruise_alt = (int)cruise_alt;
}
