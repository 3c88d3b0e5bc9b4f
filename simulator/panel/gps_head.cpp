// The GPS head: the pilot picks the destination (airport, VOR, NDB or fix)
// by stepping through its list or by spelling its identifier, and reads its
// bearing, distance, time and the speed. Three faces share one routine.
#include <cmath>
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

int scroll_mode = 0;

namespace {

constexpr int KIND_APT = 1, KIND_NDB = 2, KIND_VOR = 3, KIND_FIX = 11;
constexpr int ID_CHARS = 5;  // the identifier characters that are edited

// A database identifier into the GPS identifier: at most five characters
// (an airport's five bytes carry no terminator when all are used).
template <std::size_t N>
void copy_id(const char (&id)[N]) {
  const std::size_t n = strnlen(id, N < ID_CHARS ? N : ID_CHARS);
  std::memcpy(nav.nav_id[4], id, n);
  nav.nav_id[4][n] = 0;
}

}  // namespace

int* gps_remembered_index(int kind) {
  switch (kind) {
    case KIND_APT: return &nav.gps_apt_index;
    case KIND_VOR: return &nav.gps_vor_index;
    case KIND_NDB: return &nav.gps_ndb_index;
    case KIND_FIX: return &nav.gps_fix_index;
    default: return nullptr;
  }
}

// The record at the index of a kind, copied when there is one; false else.
bool gps_copy_record_id(int kind, int i) {
  if (kind == KIND_APT && i >= 0 && i < (int)vec_apt.size()) {
    copy_id(vec_apt[i].apt_id);
    return true;
  }
  if (kind == KIND_FIX && i >= 0 && i < (int)vec_fix.size()) {
    copy_id(vec_fix[i].fix_name);
    return true;
  }
  if (kind != KIND_APT && kind != KIND_FIX && i >= 0 && i < (int)vec_nav.size()) {
    copy_id(vec_nav[i].nav_id);
    return true;
  }
  return false;
}

// Character k (1..5) of the identifier stepped by `step` through the 37
// identifier codes. Stepping past the end of a shorter identifier pads it
// with blanks up to the cursor and ends it right after, so characters left
// over from a longer one stay out of it.
void gps_step_id_char(int k, int step) {
  char* id = nav.nav_id[4];
  const int p = k - 1;
  const int len = (int)strnlen(id, ID_CHARS + 1);
  const bool past_end = p >= len;
  for (int q = len; q < p; q++) id[q] = ' ';
  if (past_end) id[p] = 0;  // whatever lies beyond the end is not the identifier's
  int code = char_to_code(id[p]) + step;
  code %= 37;
  if (code < 0) code += 37;
  id[p] = code_to_char(code);
  if (past_end) id[p + 1] = 0;
  id[ID_CHARS] = 0;
}

namespace {

// One face: the buttons' centres in the order airport, VOR, NDB, fix, step
// back, step on, cursor left, cursor right; the text origin.
struct face {
  float bx[8], by[8];
  float osx, osy;
};
constexpr face kFaces[3] = {
    {{64, 64, 64, 64, 63, 63, 53, 73}, {12, -3, -18, -33, 40, 20, 30, 30}, -7, -4},
    {{-65, -65, -65, -65, -25, -5, 15, 35}, {25, 10, -5, -20, -45, -45, -45, -45}, 17, -6},
    {{-50, -25, -50, -25, 25, 25, 0, 50}, {-16, -16, -33, -33, -16, -33, -16, -16}, 10, -4},
};
constexpr int kCodes[8] = {10, 11, 12, 13, 1, -1, -2, 2};
constexpr int kKinds[4] = {KIND_APT, KIND_VOR, KIND_NDB, KIND_FIX};

int list_size(int kind) {
  if (kind == KIND_APT) return (int)vec_apt.size();
  if (kind == KIND_FIX) return (int)vec_fix.size();
  return (int)vec_nav.size();
}

void list_step(int step) {
  const int kind = nav.gps_type;
  if (kind == KIND_APT || kind == KIND_FIX) {
    const int n = list_size(kind);
    int i = nav.gps_use_index + step;
    if (n > 0) {
      i %= n;
      if (i < 0) i += n;
    }
    nav.gps_use_index = i;
    return;
  }
  // Other kinds go to the first record of the kind, however far they step.
  int i = 0;
  const int n = (int)vec_nav.size();
  while (i < n && vec_nav[i].type != kind) i++;
  nav.gps_use_index = i;
}

void refresh_identifier() {
  if (scroll_mode == 0) {
    const int kind = nav.gps_type, i = nav.gps_use_index;
    if (!gps_copy_record_id(kind, i) && i >= 0 && i < (int)vec_nav.size()) copy_id(vec_nav[i].nav_id);
  } else if (mnw.puff1) {
    get_index_from_id(std::string(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4])), nav.gps_type,
                      &nav.gps_use_index, (float)flt[0].dob_lat, (float)flt[0].dob_lon);
  }
}

std::string digits(long v, int n) {
  std::string s;
  for (int k = n - 1; k >= 0; k--) {
    long p = 1;
    for (int j = 0; j < k; j++) p *= 10;
    s += int_to_chr((int)((v / p) % 10));
  }
  return s;
}

std::string name_of_destination() {
  const int kind = nav.gps_type, i = nav.gps_use_index;
  std::string name;
  if (kind == KIND_APT) {
    if (i >= 0 && i < (int)vec_apt.size()) name = vec_apt[i].apt_name;
  } else if (i >= 0 && i < (int)vec_nav.size()) {
    name = vec_nav[i].nav_name;
  }
  return name.substr(0, 20 - ID_CHARS - 1);  // beside the identifier
}

void draw(const face& f, int face_no) {
  const float osx = f.osx, osy = f.osy;
  const int t4 = layer_tex(4);
  const float cdx = ren.tex_dx_vis[t4] / (float)TXT_DIM;

  if (face_no < 2) {
    for (int b = 0; b < 4; b++)
      plot_ins_overlay(f.bx[b], f.by[b], 0, nav.gps_type == kKinds[b] ? 1 : 0, 2, 1, 0, 1);
  } else {
    for (int b = 0; b < 4; b++)
      if (nav.gps_type == kKinds[b]) plot_ins_overlay(osx - 54, osy + 33, 0, b, 4, 1, 0, 1);
  }

  // Three rows of 20 characters in the screen, laid out in whole character
  // cells so that no field runs into the next: the identifier and the
  // name; the bearing and the distance; the speed and the time.
  const float x0 = osx - 65, row_a = osy + 20, row_b = osy + 10, row_c = osy;
  const auto col = [&](int k) { return x0 + (float)k * cdx; };
  TEXT_plot_string(col(0), row_a, std::string(nav.nav_id[4], strnlen(nav.nav_id[4], 500)), 0);
  if (nav.gps_type != KIND_FIX) TEXT_plot_string(col(ID_CHARS + 1), row_a, name_of_destination(), 0);
  // The cursor: on the list (the name) or under the identifier's letter.
  if (scroll_mode == 0)
    TEXT_plot_string(col(ID_CHARS + 1) - 1, row_a, "_", 0);
  else
    TEXT_plot_string(col(scroll_mode - 1) - 1, row_a - 1, "_", 0);

  float brg = nav.gps_crnt_course_true + env.mag_var;
  brg = brg == brg ? fltwrap(brg, 0.0f, 360.0f) : 0.0f;
  TEXT_plot_string(col(0), row_b, digits((long)brg, 3), 0);
  TEXT_plot_string(col(4), row_b, "mag", 0);

  float dist = nav.dme_dist_nm[4];
  dist = dist == dist ? fltlim(dist, 0.0f, 9999.0f) : 0.0f;
  const long tenths = (long)(dist * 10.0f);
  TEXT_plot_string(col(8), row_b, digits(tenths / 10, 4) + "." + digits(tenths % 10, 1), 0);
  TEXT_plot_string(col(15), row_b, "nm", 0);

  const float kts = flt[0].V_msc * con.msctokts;
  const float kts_shown = kts == kts ? fltlim(kts, 0.0f, 9999.0f) : 0.0f;
  TEXT_plot_string(col(0), row_c, digits((long)kts_shown, 4), 0);
  TEXT_plot_string(col(5), row_c, "kt", 0);

  float minutes = nav.dme_dist_nm[4] / (kts > 1.0f ? kts : 1.0f) * 60.0f;
  minutes = minutes == minutes ? fltlim(minutes, 0.0f, 999.0f) : 0.0f;
  TEXT_plot_string(col(8), row_c, digits((long)minutes, 3), 0);
  TEXT_plot_string(col(12), row_c, "min", 0);

  if (face_no < 2) {
    for (float x : {osx - 25, osx, osx + 25}) TEXT_plot_string(x, osy - 9, "|", 0);
    const float dev = nav.hdef_dot[4] == nav.hdef_dot[4] ? fltlim(5.0f * nav.hdef_dot[4], -25.0f, 25.0f) : 0.0f;
    TEXT_plot_string(osx + dev, osy - 9, "o", 0);
  }
}

}  // namespace

void update_GPS(int input) {
  if (!gauge_bus_live() || nav.power[4] == 0) return;
  const int face_no = ins_type == 232 ? 0 : (ins_type == 233 ? 1 : 2);
  const face& f = kFaces[face_no];

  // Every button's state from the state at entry; then the actions.
  bool pressed[8];
  for (int b = 0; b < 8; b++) {
    const float s = b < 4 ? 8.0f : 6.0f;
    const int drag = b < 4 ? 0 : mnw.delay_dragging;
    pressed[b] = (input == 0 && but_bool(f.bx[b], f.by[b], s, drag)) || input == kCodes[b];
  }
  if (input == 3) {
    // The ring airport, fix, NDB, VOR, airport.
    switch (nav.gps_type) {
      case KIND_VOR: pressed[0] = true; break;
      case KIND_APT: pressed[3] = true; break;
      case KIND_FIX: pressed[2] = true; break;
      case KIND_NDB: pressed[1] = true; break;
      default: break;
    }
  }

  for (int b = 0; b < 4; b++) {
    if (!pressed[b]) continue;
    nav.gps_type = kKinds[b];
    nav.gps_use_index = *gps_remembered_index(kKinds[b]);
    gps_copy_record_id(kKinds[b], nav.gps_use_index);
  }

  if (pressed[6] || pressed[7]) {
    const bool fix = nav.gps_type == KIND_FIX;
    const int lo = fix ? 1 : 0, hi = fix ? 5 : 4;
    if (pressed[6]) scroll_mode--;
    if (pressed[7]) scroll_mode++;
    while (scroll_mode < lo) scroll_mode += 5;
    while (scroll_mode > hi) scroll_mode -= 5;
  }

  const int n = mnw.delay_dragging ? intlim((int)(mnw.prd_FM * 200.0f), 1, 200) : 1;
  int step = 0;
  if (pressed[5]) step = n;
  if (pressed[4]) step = -n;
  if (step != 0) {
    if (scroll_mode == 0)
      list_step(step);
    else if (scroll_mode >= 1 && scroll_mode <= ID_CHARS)
      gps_step_id_char(scroll_mode, step);
  }

  if (input != 0) return;

  refresh_identifier();
  if (int* keep = gps_remembered_index(nav.gps_type)) *keep = nav.gps_use_index;
  draw(f, face_no);
}
