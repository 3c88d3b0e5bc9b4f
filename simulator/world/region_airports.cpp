// The region's airports, navaids and fixes: database flags, local lists,
// runway geometry and the start menus.
#include <string>

#include "frame/hl_menu.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"
#include "simulator/world/runway_callsign.h"

namespace {

// Menu texts longer than this stop the program in the menu code.
constexpr size_t MENU_TEXT_MAX = 39;

// Cuts instead of rejecting: a 45-character ramp name keeps its first 39 characters, and shorter
// text passes unchanged.
std::string menu_text(const std::string& s) {
  return (s.size() > MENU_TEXT_MAX) ? s.substr(0, MENU_TEXT_MAX) : s;
}

// A runway end as a menu item: "RWY 0 6 " or "PAD H 1 to North".
std::string runway_menu_text(const std::string& label) {
  std::string text;
  rway_to_cs(label, &text);
  return menu_text(text);
}

}  // namespace

// The database flags come first because every later step picks its entries by inreg. The local
// airport list must be complete before MP_finish_planet walks it to queue hangars and towers.
int MP_make_airports_and_menus(int) {
  if (region_step_probe) region_step_probe(1);
  // With no margin and no strict test, an entry exactly on the region's edge counts as inside.
  auto inside = [](float lat, float lon) { return region_holds(lat, lon, 0.0f); };

  // 1. Database flags.
  for (vec_awy_struct& a : vec_awy)
    a.inreg = (inside(a.lat[0], a.lon[0]) || inside(a.lat[1], a.lon[1])) ? 1 : 0;
  for (vec_fix_struct& f : vec_fix) f.inreg = inside(f.lat, f.lon) ? 1 : 0;
  // An airport is placed by its first runway's position alone, so one without runways is never
  // local.
  for (vec_apt_struct& a : vec_apt)
    a.inreg = (!a.rwy.empty() && inside(a.rwy[0].lat, a.rwy[0].lon)) ? 1 : 0;
  for (vec_nav_struct& n : vec_nav) n.inreg = inside(n.lat, n.lon) ? 1 : 0;

  // 2. Reset the airport menus.
  for (int i = 0; i < 300; i++) {
    // Four blocks of 300 submenus, one of each per local airport: airport 5 owns menus 25, 325,
    // 625 and 925.
    for (int m : {20 + i, 320 + i, 620 + i, 920 + i}) {
      stl.menu_name[m].clear();
      mnw.menu_prnt[m] = -1;
      mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = MENU_NO_BOX;
      for (int k = 0; k < MENU_ITEMS; k++) stl.item_name[m][k].clear();
    }
    // Here i is an item rather than an airport: menus 7 to 11 list airports, 12 and 13 beacons.
    for (int m = 7; m <= 13; m++) stl.item_name[m][i].clear();
  }

  // 3.-4. Local airports with their runway geometry.
  apt_lcl_max = -1;
  vec_rwy_geo.clear();
  for (int a = 0; a < (int)vec_apt.size(); a++) {
    apt_wrl = a;
    if (!vec_apt[a].inreg) continue;
    // The lists and menu blocks hold 300 airports; later ones in database order keep their flag
    // but get no local entry.
    if (apt_lcl_max >= 299) break;
    apt_lcl_max++;
    msc.radio_busy_fac += 1.0f;
    apt_lcl_to_wrl[apt_lcl_max] = a;
    const int n_rwy = (int)vec_apt[a].rwy.size();
    for (int r = 0; r < n_rwy; r++) {
      // Taken before the strip is appended, so the size is the index the new entry will get.
      vec_apt[a].rwy[r].geo_ind = (int)vec_rwy_geo.size();
      set_up_runway_geo(a, r, vec_apt[a].rwy[r].geo_ind);
    }
    for (int r = 0; r < n_rwy; r++) set_up_runway_lit(a, r, vec_apt[a].rwy[r].geo_ind);
    std::string text = vec_apt[a].apt_name;
    if (text.size() > 25) text.resize(25);
    const int i = apt_lcl_max;
    // Item ids are menu * 300 + item, so airport 5 in menu 8 has id 2405, which its submenu 25 is
    // later attached to.
    MACIBM_append_menu(8, i, 2400 + i, text, 1);
    MACIBM_append_menu(9, i, 2700 + i, text, 1);
    MACIBM_append_menu(10, i, 3000 + i, text, 1);
    MACIBM_append_menu(11, i, 3300 + i, text, 1);
    MACIBM_append_menu(7, i, 2100 + i, text, 1);
  }

  // 5.-6. Per local airport: ramp-start and runway-end submenus.
  apt_lcl_max = intlim(apt_lcl_max, -1, 299);
  for (int i = 0; i <= apt_lcl_max; i++) {
    apt_lcl = i;
    const int a = apt_lcl_to_wrl[i];
    MACIBM_create_menu(20 + i, 2400 + i, "");
    MACIBM_create_menu(320 + i, 2700 + i, "");
    MACIBM_create_menu(620 + i, 3000 + i, "");
    MACIBM_create_menu(920 + i, 3300 + i, "");
    const vec_apt_struct& apt = vec_apt[a];
    for (int s = 0; s < (int)apt.sta.size() && s < MENU_ITEMS; s++)
      MACIBM_append_menu(20 + i, s, (20 + i) * 300 + s, menu_text(apt.sta[s].sta_name), 1);
    for (int r = 0; r < (int)apt.rwy.size(); r++) {
      rwy_wrl = r;
      // A skipped runway leaves its two items empty, so item / 2 still gives the runway index.
      if (apt.rwy[r].num_str[0] == 'x') continue;
      // Both ends must fit in the menu, or the runway is left out.
      if (2 * r + 1 >= MENU_ITEMS) break;
      msc.radio_busy_fac += apt.rwy[r].len;
      std::string end1, end2;
      get_rway_strings(a, r, &end1, &end2);
      const std::string t1 = runway_menu_text(end1), t2 = runway_menu_text(end2);
      for (int m : {320 + i, 620 + i, 920 + i}) {
        // For airport 5, runway 3, menu 325 gets items 6 and 7 with ids 97506 and 97507.
        MACIBM_append_menu(m, 2 * r, m * 300 + 2 * r, t1, 1);
        MACIBM_append_menu(m, 2 * r + 1, m * 300 + 2 * r + 1, t2, 1);
      }
    }
  }

  // 7. How busy the radio is.
  msc.radio_busy_fac = fltlim(msc.radio_busy_fac / 200000.0f, 0.0f, 1.0f);

  // 8. Local beacons.
  vor_lcl_max = ndb_lcl_max = -1;
  for (int n = 0; n < (int)vec_nav.size(); n++) {
    nav_wrl = n;
    const vec_nav_struct& v = vec_nav[n];
    if (!v.inreg) continue;
    if (v.type == 3 && vor_lcl_max < 299) {
      // The raised count serves as both list slot and menu item, keeping the two in step. Navaids
      // of other types keep only their flag.
      vor_lcl_to_wrl[++vor_lcl_max] = n;
      MACIBM_append_menu(12, vor_lcl_max, 3600 + vor_lcl_max, menu_text(v.nav_name), 1);
    } else if (v.type == 2 && ndb_lcl_max < 299) {
      ndb_lcl_to_wrl[++ndb_lcl_max] = n;
      MACIBM_append_menu(13, ndb_lcl_max, 3900 + ndb_lcl_max, menu_text(v.nav_name), 1);
    }
  }

  // 9. Local fixes.
  fix_lcl_max = -1;
  for (int f = 0; f < (int)vec_fix.size(); f++)
    if (vec_fix[f].inreg && fix_lcl_max < 1199) fix_lcl_to_wrl[++fix_lcl_max] = f;
  return 1;
}
