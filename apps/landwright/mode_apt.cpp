// Mode 3: airports. Adds and deletes airports, runways and start positions,
// edits the selected airport and runway, and keeps the runways ordered:
// runways before taxiways, the longest and widest first.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "apps/common/hl_editor.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/world/nav_db.h"

namespace {

// The first runway row shown and the airport it belongs to. -1 matches no airport, so the first
// pass starts the list at its top.
int os_index = 0, apt_index_old = -1;

// The selected index can be out of range after a deletion or with an empty database, so the add
// and delete commands test it before they index vec_apt.
bool has_apt() { return set.apt_index >= 0 && set.apt_index < (int)vec_apt.size(); }

// The designator character a cell step lands on, folded onto the cells'
// codes 0..9, C, L, R, x.
char fold_designator(char c) {
  // Upper case is used only to compare. A cell holding D becomes L, one holding K becomes C, and a
  // code itself comes back unchanged, so folding again in each pass does no harm. The cast is
  // needed because toupper is undefined for negative values.
  const char u = (char)std::toupper((unsigned char)c);
  switch (u) {
    case ' ': case '\0': return '0';
    case 'A': case 'K': return 'C';
    case 'B': return '9';
    case 'D': case 'Q': return 'L';
    case 'M': case 'W': return 'R';
    case 'S': case 'Y': return 'x';
    default: return c;
  }
}

// The first character alone decides, so a new runway, named xxx by adddel_rwy, begins as a
// taxiway.
bool is_taxiway(const vec_rwy_struct& r) { return r.num_str[0] == 'x' || r.num_str[0] == 'X'; }

// Runways before taxiways, then the larger length + width first.
bool before(const vec_rwy_struct& a, const vec_rwy_struct& b) {
  if (is_taxiway(a) != is_taxiway(b)) return !is_taxiway(a);
  // 8000 x 150 comes before 7000 x 200, as 8150 is more than 7200. Equal sums give false both
  // ways, so sort_runways does not swap them back and forth from pass to pass.
  return a.len + a.width > b.len + b.width;
}

void sort_runways(vec_apt_struct& a) {
  const int n = (int)a.rwy.size();
  for (int i = 0; i < n; i++)
    for (int j = i + 1; j < n; j++)
      if (before(a.rwy[(size_t)j], a.rwy[(size_t)i])) {
        std::swap(a.rwy[(size_t)i], a.rwy[(size_t)j]);
        // The selection moves with its runway: if 0 is selected and changes places with 1, the
        // index becomes 1. The airport passed in therefore has to be the selected one.
        if (set.rwy_index == i) set.rwy_index = j;
        else if (set.rwy_index == j) set.rwy_index = i;
      }
}

// Packs the two ends' values into one number, the first before the decimal point and the second as
// four digits after it: 500 and 250 give 500.025. The second has to stay below 10000, or it would
// add to the first.
float pack_ends(float end1, float end2) { return std::trunc(end1) + end2 / 10000.0f; }

}  // namespace

void adddel_rwy(int add) {
  if (!has_apt()) return;
  vec_apt_struct& a = vec_apt[(size_t)set.apt_index];
  if (add) {
    vec_rwy_struct r = zero_rwy;
    // A new runway starts where the first one is, so it appears at the airport. Without a first
    // runway it keeps the position in zero_rwy.
    if (!a.rwy.empty()) r.lat = a.rwy[0].lat, r.lon = a.rwy[0].lon;
    std::memcpy(r.num_str, "xxx", 3);
    r.len = 2000.0f;
    r.width = 100.0f;
    const int one[2] = {1, 1};
    r.code = lgts_to_code(one, one, one);
    r.surf_tex = 162;
    r.shoulder = 0;
    r.markings = 0;
    r.roughness = 0.25f;
    r.dis_left = 0;
    a.rwy.push_back(r);
    // The new runway is selected at the end of the list; sort_runways later moves it to its place
    // and takes the selection along.
    set.rwy_index = (int)a.rwy.size() - 1;
    return;
  }
  if (set.rwy_index < 0 || set.rwy_index >= (int)a.rwy.size()) return;
  // Every airport keeps a first runway: the map and the loaders place it there.
  if (a.rwy.size() == 1) {
    APP_alert("An airport needs at least one runway: add another before deleting this one.", "",
              "", "", ALERT_MESSAGE);
    return;
  }
  // The index is left alone and may now be one past the end; handle_apt limits it before using it.
  a.rwy.erase(a.rwy.begin() + set.rwy_index);
}

void adddel_sta(int add) {
  if (!has_apt()) return;
  vec_apt_struct& a = vec_apt[(size_t)set.apt_index];
  if (add) {
    vec_sta_struct s = zero_sta;
    if (!a.rwy.empty()) s.lat = a.rwy[0].lat, s.lon = a.rwy[0].lon;
    a.sta.push_back(s);
    set.sta_index = (int)a.sta.size() - 1;
    return;
  }
  // As with runways, the index may be left past the end, and handle_apt limits it before the next
  // use.
  if (set.sta_index >= 0 && set.sta_index < (int)a.sta.size()) a.sta.erase(a.sta.begin() + set.sta_index);
}

void adddel_apt(int add) {
  if (add) {
    vec_apt_struct a = zero_apt;
    std::memcpy(a.apt_id, "0000", 5);
    a.apt_name = "Untitled";
    a.apt_type = 1;
    vec_apt.push_back(a);
    // Has to be set before adddel_rwy, which adds to the selected airport.
    set.apt_index = (int)vec_apt.size() - 1;
    adddel_rwy(1);
    return;
  }
  if (has_apt()) vec_apt.erase(vec_apt.begin() + set.apt_index);
}

void handle_apt() {
  const bool click = mnw.mouse_clicked && mnw.menu_up < 0 && mnw.win_y < 750.0f;
  // The add button shows also with an empty database: the first airport
  // must be made somewhere.
  if (vec_apt.empty()) {
    if (BTN_action(60.0f, 689.0f, 0, 0, stl.text[333])) {
      adddel_apt(1);
      // Set here because the return below comes before the click test that marks the database
      // changed in other passes.
      set.apt_dirty = 1;
    }
    return;
  }
  set.apt_index = intlim(set.apt_index, 0, (int)vec_apt.size() - 1);
  set.rwy_index = intlim(set.rwy_index, 0, intmax2((int)vec_apt[(size_t)set.apt_index].rwy.size() - 1, 0));
  // Any click below the top strip counts as a change; the fields do not report their edits one by
  // one.
  if (click) set.apt_dirty = 1;
  // The edited file follows the selected airport's first runway, but not during a drag, so no file
  // is loaded in the middle of one.
  if (!mnw.now_dragging && !vec_apt[(size_t)set.apt_index].rwy.empty())
    move_to_right_file(vec_apt[(size_t)set.apt_index].rwy[0].lat, vec_apt[(size_t)set.apt_index].rwy[0].lon);
  mnw.search_type = 1;
  if (BTN_action(60.0f, 689.0f, 0, 0, stl.text[333])) adddel_apt(1);
  if (BTN_action(60.0f, 664.0f, 0, 0, stl.text[334])) adddel_apt(0);
  if (BTN_action(150.0f, 689.0f, 0, 0, stl.text[335])) adddel_rwy(1);
  if (BTN_action(150.0f, 664.0f, 0, 0, stl.text[336])) adddel_rwy(0);
  if (BTN_action(250.0f, 689.0f, 0, 0, stl.text[45])) adddel_sta(1);
  if (BTN_action(250.0f, 664.0f, 0, 0, stl.text[46])) adddel_sta(0);
  // The delete button may have removed the last airport, or left the index past the end, so both
  // are checked again before the list.
  if (vec_apt.empty()) return;
  set.apt_index = intlim(set.apt_index, 0, (int)vec_apt.size() - 1);
  // Entry fields from 2 up are the name, the id and the start position names. While one is in use
  // the list shows only the selected airport and writes to a copy, so typing cannot change the
  // selection.
  if (mnw.entry_field > 1) {
    int only = set.apt_index;
    BTN_big_name_list(NAME_LIST_AIRPORTS, 20.0f, 536.0f, &only, set.apt_index, set.apt_index,
                      (char*)g_cs_input);
  } else {
    BTN_big_name_list(NAME_LIST_AIRPORTS, 20.0f, 536.0f, &set.apt_index, 0, (int)vec_apt.size() - 1,
                      (char*)g_cs_input);
  }
  // This reference and those to its runways would dangle if airports or runways were added or
  // deleted, so those buttons stay above it.
  vec_apt_struct& a = vec_apt[(size_t)set.apt_index];
  if (a.rwy.empty()) return;  // the reader never keeps one; nothing to edit
  set.rwy_index = intlim(set.rwy_index, 0, (int)a.rwy.size() - 1);
  vec_rwy_struct& r = a.rwy[(size_t)set.rwy_index];

  BTN_enterstring(27.0f, 380.0f, &a.apt_name, 37, 2, "");
  BTN_enterstring(267.0f, 380.0f, a.apt_id, 5, 3, "");
  OGL_string(39, 170.0f, 360.0f, stl.text[81], 9999.0f, 100);
  OGL_string(39, 170.0f, 350.0f, stl.text[85], 9999.0f, 100);
  BTN_flt(80.0f, 305.0f, &a.h, 5, 0, 1, stl.text[30]);
  BTN_flt(100.0f, 255.0f, &a.twr_hgt, 3, 0, 0, stl.text[64]);
  BTN_xchr(180.0f, 325.0f, (char*)&a.atc_twr, stl.text[31]);
  BTN_xchr(180.0f, 305.0f, (char*)&a.def_bld, stl.text[32]);
  // One stored value stands behind two boxes: 0 for neither, 1 for asphalt, 2 for concrete.
  // Ticking one clears the other.
  int asphalt = r.shoulder == 1, concrete = r.shoulder == 2;
  if (BTN_bool(180.0f, 285.0f, &asphalt, stl.text[56], 0)) concrete = 0;
  if (BTN_bool(180.0f, 265.0f, &concrete, stl.text[66], 0)) asphalt = 0;
  r.shoulder = 0;
  if (asphalt) r.shoulder = 1;
  if (concrete) r.shoulder = 2;
  BTN_xchr(180.0f, 245.0f, (char*)&r.dis_left, stl.text[87]);
  if (a.atc_twr) BTN_xchr(180.0f, 225.0f, (char*)&a.twr_vis, "|-default tower is visible");
  // Types 16 and 17 are list items 1 and 2. Any other type shows as item 0 and is written back as
  // 1.
  int type_item = a.apt_type == 16 ? 1 : a.apt_type == 17 ? 2 : 0;
  BTN_textlist(47.0f, 355.0f, &type_item, stl.text[67], stl.text[90]);
  a.apt_type = type_item == 1 ? 16 : type_item == 2 ? 17 : 1;
  if (!a.sta.empty()) {
    set.sta_index = intlim(set.sta_index, 0, (int)a.sta.size() - 1);
    vec_sta_struct& s = a.sta[(size_t)set.sta_index];
    BTN_flt_range(270.0f, 195.0f, &s.psi, 3, 0, 0.0f, 360.0f, stl.text[65]);
    BTN_enterstring(370.0f, 195.0f, &s.sta_name, 40, 4 + set.sta_index, stl.text[86]);
  }
  // List items count from 0 and surface codes from 1, so one is taken off here and added again
  // before tex_with_code.
  int surface = code_with_tex(r.surf_tex) - 1;
  BTN_textlist(790.0f, 195.0f, &surface, stl.text[33], stl.text[34]);
  BTN_textlist(959.0f, 195.0f, &r.markings, stl.text[88], stl.text[89]);
  r.surf_tex = tex_with_code(surface + 1);

  // The runway list.
  if (set.apt_index != apt_index_old) os_index = 0;
  apt_index_old = set.apt_index;
  BTN_frame2(16, 20.0f, 23.0f, 69.0f, 180.0f, "");
  BTN_vert_slider(105.0f, 23.0f, 207.0f, 0, (int)a.rwy.size() - 1, &os_index);
  for (int row = 0; row < 17 && os_index + row < (int)a.rwy.size(); row++) {
    const int k = os_index + row;
    const float y = 188.0f - 10.0f * row;
    std::string e1, e2;
    get_rway_strings(set.apt_index, k, &e1, &e2);
    OGL_string(40, 28.0f, y, e1.substr(0, 3) + " / " + e2.substr(0, 3), 9999.0f, 100);
    if (k == set.rwy_index) OGL_framerect(40, 1.0f, 25.0f, y - 2.0f, 58.0f, 10.0f);
    if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, 26.0f, y - 2.0f, 86.0f, y + 8.0f)) set.rwy_index = k;
  }
  set.rwy_index = intlim(set.rwy_index, 0, (int)a.rwy.size() - 1);
  // Taken anew because a click in the list may have changed the selection since `r` was set.
  vec_rwy_struct& w = a.rwy[(size_t)set.rwy_index];

  // A tower within 0.01 degree of 0, 0 counts as not placed and is put 0.001 degree north of the
  // first runway.
  if (std::fabs(a.twr_lat) < 0.01f && std::fabs(a.twr_lon) < 0.01f) {
    a.twr_lat = a.rwy[0].lat + 0.001f;
    a.twr_lon = a.rwy[0].lon;
  }
  int gls[2], rwy[2], app[2];
  // The fields below edit unpacked copies, one value for each end, which are packed into the
  // runway again at the end of the pass.
  code_to_lgts(gls, rwy, app, w.code);
  int disp1, disp2, blast1, blast2;
  unpack_rwy_feet(w.disp, &disp1, &disp2);
  unpack_rwy_feet(w.blast, &blast1, &blast2);
  float f_disp[2] = {(float)disp1, (float)disp2}, f_blast[2] = {(float)blast1, (float)blast2};

  // The designator's three character cells, stepped by clicks; a step is
  // folded onto the designator codes below.
  BTN_chars(270.0f, 145.0f, w.num_str, 3, stl.text[37]);
  BTN_flt(210.0f, 95.0f, &w.lon, 9, 6, 1, stl.text[36]);
  BTN_flt(220.0f, 45.0f, &w.lat, 8, 6, 1, stl.text[35]);
  BTN_flt_range(360.0f, 145.0f, &w.psi_true, 5, 2, 0.0f, 360.0f, stl.text[38]);
  BTN_flt_range(360.0f, 95.0f, &w.len, 5, 0, 1.0f, 99999.0f, stl.text[39]);
  BTN_flt(370.0f, 45.0f, &w.width, 4, 0, 0, stl.text[40]);
  BTN_flt(510.0f, 145.0f, &f_disp[0], 4, 0, 0, stl.text[41]);
  BTN_flt(510.0f, 95.0f, &f_disp[1], 4, 0, 0, stl.text[42]);
  BTN_flt(660.0f, 145.0f, &f_blast[0], 4, 0, 0, stl.text[43]);
  BTN_flt(660.0f, 95.0f, &f_blast[1], 4, 0, 0, stl.text[44]);
  BTN_flt(530.0f, 45.0f, &w.roughness, 3, 2, 0, "runway roughness ratio");
  BTN_textlist(760.0f, 145.0f, &gls[0], stl.text[82], "");
  BTN_textlist(760.0f, 95.0f, &gls[1], stl.text[82], "");
  BTN_textlist(840.0f, 145.0f, &rwy[0], stl.text[83], "");
  BTN_textlist(840.0f, 95.0f, &rwy[1], stl.text[83], "");
  BTN_textlist(947.0f, 145.0f, &app[0], stl.text[84], "");
  BTN_textlist(947.0f, 95.0f, &app[1], stl.text[84], "");

  // A taxiway has no settings for each end: two of the groups are cleared and the third takes the
  // first end's value for both.
  if (is_taxiway(w)) {
    gls[0] = gls[1] = app[0] = app[1] = 0;
    rwy[1] = rwy[0];
  }
  for (int k = 0; k < 3; k++) w.num_str[k] = fold_designator(w.num_str[k]);
  w.disp = pack_ends(f_disp[0], f_disp[1]);
  w.blast = pack_ends(f_blast[0], f_blast[1]);
  w.code = lgts_to_code(gls, rwy, app);
  // Sorting comes last because it swaps runways in place, after which `r` and `w` may refer to
  // other ones.
  sort_runways(a);
}
