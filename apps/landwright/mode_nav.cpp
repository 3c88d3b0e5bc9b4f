// Mode 4: navaids. The navaids of one type in a list, the selected one's
// fields, adding and deleting, and the map click that selects the nearest
// navaid of the square.
#include <cmath>
#include <cstring>
#include <string>

#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// The range a new navaid of a type starts with, in the database's nautical
// miles: what a navaid of that kind usually reaches.
float default_range(int type) {
  switch (type) {
    case 2: return 50.0f;
    case 3: case 12: return 130.0f;
    case 4: case 5: case 6: return 18.0f;
    default: return 0.0f;
  }
}

void add_navaid(int type, int last_of_type) {
  // A type without navaids yet goes before the first navaid of a higher
  // type, so the database stays sorted by type.
  int at = last_of_type + 1;
  if (last_of_type < 0) {
    at = (int)vec_nav.size();
    for (int k = 0; k < (int)vec_nav.size(); k++)
      if (vec_nav[(size_t)k].type > type) {
        at = k;
        break;
      }
  }
  vec_nav_struct n = zero_nav;
  n.type = type;
  n.sqr_range_deg = default_range(type);
  std::strcpy(n.nav_id, "    ");
  n.nav_name = "Untitled";
  vec_nav.insert(vec_nav.begin() + at, n);
  set.nav_index = at;
  set.nav_dirty = 1;
  // The name field takes the keyboard with the new name as its text.
  mnw.entry_field = 2;
  std::strcpy((char*)g_cs_input, "Untitled");
}

void select_on_map() {
  const float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
  float best = 9999.0f;
  for (int k = 0; k < (int)vec_nav.size(); k++) {
    const vec_nav_struct& n = vec_nav[(size_t)k];
    if (n.lat < env.lat_sou || n.lat > env.lat_sou + 1.0f || n.lon < env.lon_wes ||
        n.lon > env.lon_wes + 1.0f)
      continue;
    const float d = std::sqrt((n.lat - lat) * (n.lat - lat) + (n.lon - lon) * (n.lon - lon));
    if (d < best) {
      best = d;
      set.nav_index = k;
      mnw.search_type = n.type;
    }
  }
}

}  // namespace

void handle_nav() {
  const int count = (int)vec_nav.size();
  if (mnw.search_type < 2) mnw.search_type = 2;
  static const struct { int type; float y; int label; } kTypes[] = {
      {2, 340, 47}, {3, 320, 48}, {4, 300, 49}, {5, 280, 50}, {6, 260, 51},
      {7, 240, 52}, {8, 220, 53}, {9, 200, 54}, {12, 180, 55}};
  for (const auto& t : kTypes) BTN_is_int(26.0f, t.y, &mnw.search_type, t.type, "|-" + stl.text[t.label]);
  const int type = mnw.search_type;
  int lo = -1, hi = -1;
  for (int k = 0; k < count; k++)
    if (vec_nav[(size_t)k].type == type) {
      if (lo < 0) lo = k;
      hi = k;
    }
  // Add shows also with an empty database: the first navaid must be made.
  if (BTN_action(70.0f, 664.0f, 0, 0, stl.text[337])) {
    add_navaid(type, hi);
    return;
  }
  if (count == 0) return;
  set.nav_index = intlim(set.nav_index, 0, count - 1);
  if (mnw.mouse_clicked && mnw.menu_up < 0 && mnw.win_y < 750.0f) set.nav_dirty = 1;
  if (!mnw.now_dragging) {
    const vec_nav_struct& s = vec_nav[(size_t)set.nav_index];
    move_to_right_file(s.lat, s.lon);
  }
  if (lo >= 0) {
    if (mnw.entry_field > 1) {
      int only = set.nav_index;
      BTN_big_name_list(NAME_LIST_NAVAIDS, 20.0f, 536.0f, &only, set.nav_index, set.nav_index,
                        (char*)g_cs_input);
    } else {
      BTN_big_name_list(NAME_LIST_NAVAIDS, 20.0f, 536.0f, &set.nav_index, lo, hi, (char*)g_cs_input);
    }
    vec_nav_struct& s = vec_nav[(size_t)set.nav_index];
    BTN_enterstring(27.0f, 380.0f, &s.nav_name, 37, 2, "");
    BTN_enterstring(267.0f, 380.0f, s.nav_id, 5, 3, "");
    OGL_string(39, 152.0f, 360.0f, stl.text[81], 9999.0f, 100);
    OGL_string(39, 152.0f, 350.0f, stl.text[85], 9999.0f, 100);
  }
  vec_nav_struct& s = vec_nav[(size_t)set.nav_index];
  s.nav_id[4] = 0;
  float heading = s.psi_true, frq = (float)s.frq, angle = 0.0f;
  if (type == 6) {
    const float r = s.psi_true >= 0.0f ? std::floor(s.psi_true + 0.5f) : -std::floor(-s.psi_true + 0.5f);
    const long v = (long)r;
    heading = (float)(v % 1000);
    angle = (float)(v / 1000) * 0.01f;
  }
  BTN_flt(244.0f, 285.0f, &s.lat, 7, 5, 1, stl.text[57]);
  BTN_flt(234.0f, 235.0f, &s.lon, 8, 5, 1, stl.text[58]);
  BTN_flt(264.0f, 185.0f, &s.h, 5, 0, 1, stl.text[59]);
  if (type == 3)
    BTN_flt(264.0f, 135.0f, &heading, 5, 2, 1, stl.text[61]);
  else if (type != 2)
    BTN_flt(264.0f, 135.0f, &heading, 5, 2, 1, stl.text[60]);
  if (type == 6) BTN_flt(274.0f, 85.0f, &angle, 4, 2, 1, stl.text[62]);
  BTN_flt(264.0f, 35.0f, &frq, 5, 0, 0, stl.text[63]);
  s.psi_true = heading;
  s.frq = (int)frq;
  if (type == 6) s.psi_true = (float)std::lround(angle * 100.0f) * 1000.0f + heading;
  if (BTN_action(240.0f, 664.0f, 0, 0, stl.text[338])) {
    vec_nav.erase(vec_nav.begin() + set.nav_index);
    mnw.entry_field = 0;
    set.nav_dirty = 1;
    return;
  }
  if (mnw.mouse_clicked && mnw.menu_up < 0 && map_has_mouse()) select_on_map();
}
