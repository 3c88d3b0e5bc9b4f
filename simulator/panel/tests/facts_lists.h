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

}  // namespace facts_lists
