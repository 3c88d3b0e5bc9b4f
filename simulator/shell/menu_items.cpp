// The menu items a peer may name and the taking-over of a situation, apart
// from the menu commands so that the network's receiver can use them.
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/snap.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/menu_commands.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

SHELL_airport_item SHELL_decode_airport_item(int item) {
  // Four ranges of 90,000 items in order (ramp, take-off, 3-nm final,
  // 10-nm final), each beginning at a multiple of 300.
  static constexpr int kinds[4] = {START_RAMP, START_TAKEOFF, START_VFR, START_IFR};
  int range = (item - MENU_AIRPORT_FIRST) / 90000;
  range = range < 0 ? 0 : range > 3 ? 3 : range;
  SHELL_airport_item d;
  d.kind = kinds[range];
  d.lcl = item / 300 - (20 + 300 * range);
  d.k = item % 300;
  return d;
}

bool SHELL_airport_has_entry(const vec_apt_struct& apt, const SHELL_airport_item& d) {
  return d.kind == START_RAMP ? d.k < (int)apt.sta.size() : d.k / 2 < (int)apt.rwy.size();
}

int SHELL_menu_is_held(int item) {
  if (item < MENU_AIRPORT_FIRST || item > MENU_AIRPORT_LAST) return 1;
  const SHELL_airport_item d = SHELL_decode_airport_item(item);
  if (d.lcl < 0 || d.lcl > apt_lcl_max || d.lcl > 299) return 0;
  const int w = apt_lcl_to_wrl[d.lcl];
  return w >= 0 && w < (int)vec_apt.size() && SHELL_airport_has_entry(vec_apt[(size_t)w], d);
}

int SHELL_earliest_snapshot() {
  int best = 0;
  float t = 9.9e9f;
  for (int s = 0; s < PATH_SNAPS; s++)
    if (pat.snap[s].chr_dat[0] && pat.snap[s].lcl_tot_time[1] < t) {
      t = pat.snap[s].lcl_tot_time[1];
      best = s;
    }
  return best;
}

bool SHELL_take_situation(int prf, const char* kept_path) {
  // The stored aircraft path is relative to the program folder; one that
  // would not fit the path buffer leaves the aircraft as it was.
  const std::string rel(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  const std::string full = app_path + rel;
  if (full.size() >= sizeof veh[0].path) {
    std::memcpy(veh[0].path, kept_path, sizeof veh[0].path);
    return false;
  }
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::memcpy(veh[0].path, full.data(), full.size());
  load_plane(0);

  const int s = SHELL_earliest_snapshot();
  snap_recall(pat.snap[s], pat.snap[s], 0.5f);
  check_for_shift(flt[0].dob_lat, flt[0].dob_lon);
  float vx, vy, vz;
  const float G = find_local_y((float)flt[0].dob_x, (float)flt[0].dob_z, &vx, &vy, &vz, &flt[0].i,
                               &flt[0].j, 1);
  const float floor = G + veh[0].h_eqlbm;
  if (!((float)flt[0].dob_y > floor)) flt[0].dob_y = floor;
  APPLICATION_handlemenu(1500);
  if (prf == 3) APPLICATION_handlemenu(1533);
  return true;
}
