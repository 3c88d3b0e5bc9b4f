// Invented places for the legacy GPS and flight-plan tests, around 10 N
// 20 E: twelve airports QA00..QA11 with one runway each, navaids sharing
// the identifier "ABC" at different distances, and three five-character
// fixes; and what the heads drew at a place.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

namespace legacy_places {

// The string or number drawn at slot point (x, y) since the last pass; "?"
// and NaN when none was.
inline std::string text_at(float x, float y) {
  for (const legacy_avionics::text_call& t : legacy_avionics::strings)
    if (std::fabs(t.x - x) < 0.01f && std::fabs(t.y - y) < 0.01f) return t.text;
  return "?";
}
inline float number_at(float x, float y) {
  for (const legacy_avionics::drawn& d : legacy_avionics::numbers)
    if (std::fabs(d.x - x) < 0.01f && std::fabs(d.y - y) < 0.01f) return d.value;
  return NAN;
}

constexpr int AIRPORTS = 12;

inline vec_nav_struct navaid(int type, const char* id, const char* name, float lat, float lon) {
  vec_nav_struct n{};
  n.type = type;
  std::snprintf(n.nav_id, sizeof n.nav_id, "%s", id);
  n.nav_name = name;
  n.lat = lat;
  n.lon = lon;
  return n;
}

inline vec_fix_struct fix(const char* id, float lat, float lon) {
  vec_fix_struct f{};
  std::snprintf(f.fix_name, sizeof f.fix_name, "%s", id);
  f.lat = lat;
  f.lon = lon;
  return f;
}

// Navaids: 0 a far VOR "ABC", 1 a near NDB "ABC", 2 a near VOR "ABC", 3 the
// NDB "QN2", 4 the VOR "QV2".
inline void fill_lists() {
  vec_apt.clear();
  for (int i = 0; i < AIRPORTS; i++) {
    vec_apt_struct a{};
    char id[8];
    std::snprintf(id, sizeof id, "QA%02d", i);
    std::memcpy(a.apt_id, id, 4);
    a.apt_name = std::string("Field Number ") + id;
    vec_rwy_struct r{};
    r.lat = 10.0f + 0.1f * (float)i;
    r.lon = 21.0f;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
  }
  vec_nav = {navaid(3, "ABC", "Far Abbey VOR", -30.0f, -60.0f), navaid(2, "ABC", "Abbey Beacon", 10.1f, 20.1f),
             navaid(3, "ABC", "Near Abbey VOR", 10.5f, 20.5f), navaid(2, "QN2", "Second Beacon", 9.0f, 19.0f),
             navaid(3, "QV2", "Quiet Valley VOR", 10.8f, 20.8f)};
  vec_fix = {fix("QFX01", 10.1f, 20.1f), fix("QFX02", 10.3f, 20.3f), fix("QFX03", 10.4f, 20.4f)};
}

}  // namespace legacy_places
