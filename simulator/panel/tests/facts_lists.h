// The world vectors filled from the facts table of Earth, as the tests of
// the GPS, the flight-plan unit and the moving map place their airports,
// navaids and fixes: each airport with its type, runways and name, each
// identifier within its field.
#pragma once

#include <cstring>

#include "platform/hl_types.h"
#include "tools/world_facts.h"

namespace facts_lists {

inline void earth_world_lists() {
  namespace wf = world_facts;
  vec_apt.clear();
  vec_nav.clear();
  vec_fix.clear();
  for (const wf::airport& f : wf::earth_airports) {
    vec_apt_struct a{};
    a.apt_type = f.type;
    std::memcpy(a.apt_id, f.id, strnlen(f.id, sizeof a.apt_id));
    a.apt_name = f.name;
    for (const wf::runway& r : f.rwys) {
      vec_rwy_struct w{};
      w.lat = (float)r.lat;
      w.lon = (float)r.lon;
      a.rwy.push_back(w);
    }
    vec_apt.push_back(a);
  }
  for (const wf::navaid& f : wf::earth_navaids) {
    vec_nav_struct n{};
    n.type = f.type;
    n.lat = (float)f.lat;
    n.lon = (float)f.lon;
    std::memcpy(n.nav_id, f.id, strnlen(f.id, sizeof n.nav_id - 1));
    n.nav_name = f.name;
    vec_nav.push_back(n);
  }
  for (const wf::fix& f : wf::earth_fixes) {
    vec_fix_struct x{};
    x.lat = (float)f.lat;
    x.lon = (float)f.lon;
    std::memcpy(x.fix_name, f.name, strnlen(f.name, sizeof x.fix_name - 1));
    vec_fix.push_back(x);
  }
}

// The default region's local lists, as the region loader fills them: every
// airport with runways, NDB, VOR and fix of the world lists inside
// 33..35 N, 119..116 W, each list held to its length.
inline void default_region_local_lists() {
  auto in_region = [](double lat, double lon) { return lat >= 33 && lat <= 35 && lon >= -119 && lon <= -116; };
  apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
  for (int i = 0; i < (int)vec_apt.size(); i++) {
    const auto& a = vec_apt[(size_t)i];
    if (!a.rwy.empty() && in_region(a.rwy[0].lat, a.rwy[0].lon) && apt_lcl_max < 299) apt_lcl_to_wrl[++apt_lcl_max] = i;
  }
  for (int i = 0; i < (int)vec_nav.size(); i++) {
    const auto& n = vec_nav[(size_t)i];
    if (!in_region(n.lat, n.lon)) continue;
    if (n.type == 2 && ndb_lcl_max < 299) ndb_lcl_to_wrl[++ndb_lcl_max] = i;
    if (n.type == 3 && vor_lcl_max < 299) vor_lcl_to_wrl[++vor_lcl_max] = i;
  }
  for (int i = 0; i < (int)vec_fix.size(); i++)
    if (in_region(vec_fix[(size_t)i].lat, vec_fix[(size_t)i].lon) && fix_lcl_max < 1199) fix_lcl_to_wrl[++fix_lcl_max] = i;
}

// A navaid of `type` (2 NDB, 3 VOR, ...) or, for type 11, a fix added to
// its world list and, for NDBs, VORs and fixes, to the local list; its
// world index.
inline int add_local_nav(int type, double lat, double lon, const char* id) {
  if (type == 11) {
    vec_fix_struct f{};
    f.lat = (float)lat, f.lon = (float)lon;
    std::memcpy(f.fix_name, id, strnlen(id, sizeof f.fix_name));
    vec_fix.push_back(f);
    fix_lcl_to_wrl[++fix_lcl_max] = (int)vec_fix.size() - 1;
    return (int)vec_fix.size() - 1;
  }
  vec_nav_struct n{};
  n.type = type;
  n.lat = (float)lat, n.lon = (float)lon;
  std::memcpy(n.nav_id, id, strnlen(id, sizeof n.nav_id));
  vec_nav.push_back(n);
  const int w = (int)vec_nav.size() - 1;
  if (type == 2) ndb_lcl_to_wrl[++ndb_lcl_max] = w;
  if (type == 3) vor_lcl_to_wrl[++vor_lcl_max] = w;
  return w;
}

}  // namespace facts_lists
