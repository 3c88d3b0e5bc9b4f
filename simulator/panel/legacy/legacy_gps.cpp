// The legacy GPS units: four kind buttons and four knob buttons choose the
// GPS destination from the airport, navaid and fix lists, by stepping
// through them or by spelling the identifier, and the screen shows the
// destination with course, distance, speed, time and the deviation bar.
// The destination and the cursor are the GPS heads' own (gps_fms.h), so a
// plan stepping on moves every head.
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/legacy/legacy.h"

namespace {

constexpr int KIND_APT = 1, KIND_NDB = 2, KIND_VOR = 3, KIND_FIX = 11, KIND_USER = 13;
constexpr int WHITE = 45, GREY = 57;

// One face: the hot-spot centres in the order airport, VOR, NDB, fix, mode
// left, mode right, select down, select up; the text origin; the charset.
struct face {
  float x[8], y[8];
  float ox, oy;
  int charset;
};
constexpr face FACES[3] = {
    {{64, 64, 64, 64, 53, 73, 63, 63}, {11, -4, -19, -34, 30, 30, 20, 40}, -7, -4, 111},
    {{-64, -64, -64, -64, 15, 35, -5, -25}, {25, 10, -5, -20, -45, -45, -45, -45}, 17, -6, 111},
    {{-50, -25, -50, -25, 0, 50, 25, 25}, {-16, -16, -33, -33, -16, -16, -33, -16}, 10, -3, 114},
};
constexpr int KINDS[4] = {KIND_APT, KIND_VOR, KIND_NDB, KIND_FIX};
enum { MODE_LEFT = 4, MODE_RIGHT = 5, SELECT_DOWN = 6, SELECT_UP = 7 };

void select_kind(int b) {
  nav.gps_type = KINDS[b];
  nav.gps_use_index = *gps_remembered_index(KINDS[b]);
  gps_copy_record_id(nav.gps_type, nav.gps_use_index);
}

void move_cursor(int d) {
  const bool fix = nav.gps_type == KIND_FIX;
  const int lo = fix ? 1 : 0, hi = lo + 4;
  scroll_mode += d;
  if (scroll_mode < lo || scroll_mode > hi) scroll_mode = intwrap(scroll_mode, lo, hi);
}

// A VOR or NDB step moves |step| navaids of that kind in the step's
// direction, wrapping among them; from an index that is no navaid of the
// kind the first one in the direction counts as the first record. Without
// any navaid of the kind the index is the navaid count.
void navaid_step(int kind, int step) {
  const int n = (int)vec_nav.size();
  int of_kind = 0;
  for (int i = 0; i < n; i++) of_kind += vec_nav[i].type == kind;
  if (of_kind == 0) {
    nav.gps_use_index = n;
    return;
  }
  const int dir = step > 0 ? 1 : -1;
  int i = nav.gps_use_index;
  int left = (step > 0 ? step : -step) % of_kind;
  if (i < 0 || i >= n || vec_nav[i].type != kind) {
    if (i < 0 || i >= n) i = dir > 0 ? -1 : n;
    do i = intwrap(i + dir, 0, n - 1);
    while (vec_nav[i].type != kind);
    left = left > 0 ? left - 1 : of_kind - 1;
  }
  while (left-- > 0) {
    do i = intwrap(i + dir, 0, n - 1);
    while (vec_nav[i].type != kind);
  }
  nav.gps_use_index = i;
}

void apply_step(int step) {
  if (step == 0) return;
  if (scroll_mode >= 1 && scroll_mode <= 5) {
    gps_step_id_char(scroll_mode, step);
    return;
  }
  if (scroll_mode != 0) return;
  const int kind = nav.gps_type;
  if (kind == KIND_APT || kind == KIND_FIX) {
    const int n = kind == KIND_APT ? (int)vec_apt.size() : (int)vec_fix.size();
    nav.gps_use_index = intlim(nav.gps_use_index, -1000000000, 1000000000);  // set by peers too
    nav.gps_use_index = n > 0 ? intwrap(nav.gps_use_index + step, 0, n - 1) : nav.gps_use_index + step;
  } else {
    navaid_step(kind, step);
  }
}

// One action without the mouse: 10..13 a kind, 3 the next kind of the ring
// airport, fix, NDB, VOR; -2/2 the cursor; -1/1 select down and up.
void manual_action(int input) {
  if (input >= 10 && input <= 13) {
    select_kind(input - 10);
  } else if (input == 3) {
    switch (nav.gps_type) {
      case KIND_APT: select_kind(3); break;
      case KIND_FIX: select_kind(2); break;
      case KIND_NDB: select_kind(1); break;
      case KIND_VOR: select_kind(0); break;
      default: break;
    }
  } else if (input == -2 || input == 2) {
    move_cursor(input / 2);
  } else if (input == -1 || input == 1) {
    apply_step(-input);
  }
}

// The destination's name, at most 19 characters; empty outside the list.
std::string name_line() {
  const int kind = nav.gps_type, i = nav.gps_use_index;
  if (kind == KIND_USER) return "User-Defined Fix";
  std::string name;
  if (kind == KIND_APT) {
    if (i >= 0 && i < (int)vec_apt.size()) name = vec_apt[i].apt_name;
  } else if (i >= 0 && i < (int)vec_nav.size()) {
    name = vec_nav[i].nav_name;
  }
  return name.substr(0, 19);
}

float held(float v, float lo, float hi) { return v == v ? fltlim(v, lo, hi) : lo; }

void draw(const face& f, int face_no) {
  const float ox = f.ox, oy = f.oy, k = legacy_scale();
  const int cs = f.charset;
  for (int b = 0; b < 4; b++) {
    if (nav.gps_type != KINDS[b]) continue;
    if (face_no < 2)
      OLD_plot_INS_handle(f.x[b] * k, f.y[b] * k, b);
    else
      OLD_plot_INS_handle(-40, 28, b);
  }

  if (nav.gps_type != KIND_FIX) OLD_OGL_string(WHITE, ox - 66, oy + 20, name_line().c_str(), 9999, cs);
  OLD_OGL_string(WHITE, ox - 66, oy + 10, nav.nav_id[4], 9999, cs);
  if (scroll_mode == 0)
    OLD_OGL_string(WHITE, ox - 65, oy + 18, "_", 9999, cs);
  else
    OLD_OGL_string(WHITE, ox - 65 + 6.0f * (float)(scroll_mode - 1), oy + 8, "_", 9999, cs);

  float course = held(nav.gps_crnt_course_true + env.mag_var, -1.0e6f, 1.0e6f);
  while (course < 0.0f) course += 360.0f;
  while (course > 360.0f) course -= 360.0f;
  const float dist = held(nav.dme_dist_nm[4], 0.0f, 9999.0f);
  const float kts = held(flt[0].V_msc * con.msctokts, 0.0f, 9999.0f);
  const float minutes = held(60.0f * dist / (kts < 1.0f ? 1.0f : kts), 0.0f, 999.0f);
  OLD_OGL_number(GREY, ox - 36, oy + 10, course, 3, 0, 0, cs);
  OLD_OGL_number(GREY, ox + 6, oy + 10, dist, 5, 1, 0, cs);
  OLD_OGL_number(GREY, ox - 66, oy, kts, 4, 0, 0, cs);
  OLD_OGL_number(GREY, ox + 6, oy, minutes, 3, 0, 0, cs);
  OLD_OGL_string(GREY, ox - 18, oy + 10, "mag", 9999, cs);
  OLD_OGL_string(GREY, ox + 36, oy + 10, "nm", 9999, cs);
  OLD_OGL_string(GREY, ox - 42, oy, "kt", 9999, cs);
  OLD_OGL_string(GREY, ox + 24, oy, "min", 9999, cs);

  if (face_no < 2) {
    for (float dx : {-25.0f, 0.0f, 25.0f}) OLD_OGL_string(WHITE, ox + dx, oy - 10, "|", 9999, cs);
    OLD_OGL_string(WHITE, ox + held(10.0f * nav.hdef_dot[4], -25.0f, 25.0f), oy - 10, "o", 9999, cs);
  }
}

}  // namespace

void OLD_update_GPS(int input) {
  if (!gauge_bus_live()) return;
  if (input != 0) {
    manual_action(input);
    return;
  }
  const int face_no = ins_type == 233 ? 1 : ins_type == 234 ? 2 : 0;
  const face& f = FACES[face_no];

  // Every hot spot is read before any acts.
  bool hit[8];
  for (int b = 0; b < 8; b++) {
    const float s = b < 4 ? 8.0f : 6.0f;
    hit[b] = OLD_but_mouse_region(f.x[b] - s, f.y[b] - s, f.x[b] + s, f.y[b] + s, b < 4 ? 0 : mnw.delay_dragging) != 0;
  }
  for (int b = 0; b < 4; b++)
    if (hit[b]) select_kind(b);
  if (hit[MODE_LEFT]) move_cursor(-1);
  if (hit[MODE_RIGHT]) move_cursor(1);
  const int n = mnw.delay_dragging ? intlim(legacy_int(200.0f * mnw.prd_FM), 1, 200) : 1;
  if (hit[SELECT_DOWN]) apply_step(n);
  if (hit[SELECT_UP]) apply_step(-n);

  // The identifier follows the list in list mode; a destination of no list
  // (none yet, or a plan's typed position) keeps its text.
  const int kind = nav.gps_type;
  if (scroll_mode == 0) {
    if (kind != 0 && kind != KIND_USER) gps_copy_record_id(kind, nav.gps_use_index);
  } else if (mnw.puff1) {
    get_index_from_id(std::string(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4])), kind,
                      &nav.gps_use_index, (float)flt[0].dob_lat, (float)flt[0].dob_lon);
  }
  if (int* keep = gps_remembered_index(kind)) *keep = nav.gps_use_index;

  draw(f, face_no);
}
