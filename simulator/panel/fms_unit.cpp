// The flight-plan control unit: a text screen of five lines, line keys
// beside it, two rows of function keys, a sign key and a keyboard of 40 keys.
// It edits the plan one entry at a time, runs the plan's once-a-second pass
// and shows the displayed entry with the distance and time to go.
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/fms_plan_file.h"

int entry_chr = 0, entry_alt = 0;

namespace {

struct fms_layout {
  float txt_y_os, sel_y_os, big_btn_size, sma_btn_size, y_top_big_row, y_bot_big_row, but_dx, but_dy,
      bus_osx, bus_osy;
};
constexpr fms_layout kLarge = {0, -2, 9, 7, 12, -6, 17, 15, -5, 0};
constexpr fms_layout kSmall = {-19, -15, 6, 5, 2, -10, 17, 10, -4, 1};

// The keyboard, row by row from the top; '\b' back, '\0' end, 'l' load, 's' save.
constexpr char kKeys[5][8] = {
    {'1', '2', '3', 'A', 'B', 'C', 'D', 'E'}, {'4', '5', '6', 'F', 'G', 'H', 'I', 'J'},
    {'7', '8', '9', 'K', 'L', 'M', 'N', 'O'}, {'\b', '0', '\0', 'P', 'Q', 'R', 'S', 'T'},
    {'l', 's', 'U', 'V', 'W', 'X', 'Y', 'Z'},
};
constexpr float kFunX[5] = {-56, -33, -10, 13, 36};

int displayed() { return intlim(nav.fms_disp_index, 0, FMS_ENTRIES - 1); }

// The last cursor position of the active field of the displayed entry.
int entry_len() {
  const int kind = nav.fms_type[displayed()];
  if (entry_alt) return 4;
  if (kind == 13) return 13;
  if (kind == 11) return 4;
  return 3;
}

bool box(float cx, float cy, float hx, float hy) {
  return but_mouse_region(cx - hx, cy - hy, cx + hx, cy + hy, 0) != 0;
}

void reset_cursor(int field) {
  entry_alt = field;
  entry_chr = 0;
}

void clear_plan() {
  clear_fms_plan();
  nav.fms_disp_index = 0;
}

// The cursor moved on by one in the active field; in a position text it
// leaps over the point and the blank.
void cursor_on() {
  const int len = entry_len();
  entry_chr++;
  if (entry_chr > len || entry_chr < 0) entry_chr = 0;
  if (!entry_alt && nav.fms_type[displayed()] == 13 && (entry_chr == 3 || entry_chr == 6 || entry_chr == 11))
    entry_chr++;
}

void type_key(char k, int* tickled) {
  const int e = displayed();
  *tickled = e;
  const bool is_digit = k >= '0' && k <= '9', is_letter = k >= 'A' && k <= 'Z';
  if (k == '\b') {
    entry_chr = intlim(entry_chr - 1, 0, entry_len());
    return;
  }
  if (entry_alt) {
    // Only digits, and only within the five characters before the terminator.
    if (is_digit && entry_chr >= 0 && entry_chr <= 4) nav.fms_altstr[e][entry_chr] = k;
    nav.fms_altstr[e][5] = 0;
  } else if ((is_digit || is_letter || k == '\0') && entry_chr >= 0 && entry_chr < 149) {
    nav.fms_idstr[e][entry_chr] = k;
  }
  cursor_on();
  if (k == 'l') {
    save_load_fms_plan(998);
    *tickled = 0;
  } else if (k == 's') {
    save_load_fms_plan(999);
  }
}

std::string two_digits(int v) { return std::string(1, int_to_chr(v / 10 % 10)) + int_to_chr(v % 10); }

std::string name_line(int e) {
  const int kind = nav.fms_type[e];
  std::string name;
  if (kind == 13) return "    ---lat ----lon";
  if (kind == 11) {
    name.assign(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], sizeof nav.fms_idstr[e]));
  } else {
    const int n = kind == 1 ? (int)vec_apt.size() : (int)vec_nav.size();
    // With an empty list there is nothing to name.
    if (n > 0) {
      nav.fms_index[e] = intlim(nav.fms_index[e], 0, n - 1);
      name = kind == 1 ? vec_apt[nav.fms_index[e]].apt_name : vec_nav[nav.fms_index[e]].nav_name;
    }
  }
  return name.substr(0, 19);
}

void draw_screen(const fms_layout& L) {
  const float cdx = ren.tex_dx_vis[layer_tex(4)] / (float)TXT_DIM;
  const float x0 = -60.0f, y0 = L.txt_y_os;
  const int e = displayed();
  TEXT_plot_string(x0, y0 + 65, "Plan Segment", 0);
  TEXT_plot_string(x0 + 13 * cdx, y0 + 65, two_digits(e + 1), 0);
  if (entry_alt == 0)
    TEXT_plot_string(x0 + (float)(entry_chr + 4) * cdx, y0 + 53, "_", 0);
  else
    TEXT_plot_string(x0 + (float)(entry_chr + 7) * cdx, y0 + 33, "_", 0);

  const int kind = nav.fms_type[e];
  if (kind == 0) return;
  const char* label = kind == 1 ? "APT" : kind == 3 ? "VOR" : kind == 2 ? "NDB" : kind == 11 ? "FIX" : kind == 13 ? "L/L" : "";
  TEXT_plot_string(x0, y0 + 55, label, 0);
  TEXT_plot_string(x0 + 4 * cdx, y0 + 55, std::string(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], 150)), 0);
  TEXT_plot_string(x0, y0 + 45, name_line(e), 0);
  TEXT_plot_string(x0, y0 + 35, "fly at", 0);
  TEXT_plot_string(x0 + 7 * cdx, y0 + 35, std::string(nav.fms_altstr[e], strnlen(nav.fms_altstr[e], 6)), 0);
  TEXT_plot_string(x0 + 13 * cdx, y0 + 35, "ft", 0);

  TEXT_plot_string(x0, y0 + 25, "dis", 0);
  float d = dis_to_go_nm * 10.0f;
  d = d == d ? fltlim(d, 0.0f, 999999.0f) : 0.0f;
  const int n = (int)d;
  std::string dis;
  for (int p = 100000; p >= 10; p /= 10) dis += int_to_chr(n / p % 10);
  dis += '.';
  dis += int_to_chr(n % 10);
  TEXT_plot_string(x0 + 4 * cdx, y0 + 25, dis, 0);
  TEXT_plot_string(x0 + 12 * cdx, y0 + 25, "nm ete", 0);
  TEXT_plot_string(x0 + 19 * cdx, y0 + 25, two_digits(ete_hrs), 0);
  TEXT_plot_string(x0 + 21 * cdx, y0 + 25, ":", 0);
  TEXT_plot_string(x0 + 22 * cdx, y0 + 25, two_digits(ete_min), 0);
}

}  // namespace

void update_FMS() {
  if (!gauge_bus_live()) return;
  const fms_layout& L = ins_type == 390 ? kSmall : kLarge;
  int tickled_index = -1;

  // Line keys: two rows for the identifier, one for the altitude, on both sides.
  for (int row = 0; row < 3; row++)
    for (float cx : {-76.0f, 76.0f})
      if (box(cx, L.sel_y_os + 61 - 10.0f * (float)row, 5, 5)) reset_cursor(row == 2 ? 1 : 0);

  // Function keys.
  const float bs = L.big_btn_size;
  if (box(kFunX[0], L.y_top_big_row, bs, bs)) {
    clear_plan();
    reset_cursor(0);
    tickled_index = 0;
  }
  if (box(kFunX[1], L.y_top_big_row, bs, bs)) {
    tickled_index = displayed();
    nav.fms_disp_index = intlim(displayed() - 1, 0, FMS_ENTRIES - 1);
    reset_cursor(0);
  }
  if (box(kFunX[2], L.y_top_big_row, bs, bs)) {
    tickled_index = displayed();
    nav.fms_disp_index = intlim(displayed() + 1, 0, FMS_ENTRIES - 1);
    reset_cursor(0);
  }
  if (box(kFunX[3], L.y_top_big_row, bs, bs)) {
    clear_fms_entry(displayed());
    reset_cursor(0);
  }
  if (box(kFunX[4], L.y_top_big_row, bs, bs)) {
    const int e = displayed();
    nav.fms_next_index = e;
    nav.gps_type = nav.fms_type[e];
    nav.gps_use_index = nav.fms_index[e];
  }
  static const int kinds[5] = {1, 3, 2, 11, 13};
  for (int k = 0; k < 5; k++)
    if (box(kFunX[k], L.y_bot_big_row, bs, bs)) {
      nav.fms_type[displayed()] = kinds[k];
      tickled_index = displayed();
    }

  // The sign key flips the identifier character at the cursor. In the
  // identifier field the cursor then moves on by the position-text rule; in
  // the altitude field it stays, so it never leaves the altitude's five
  // characters.
  const float ss = L.sma_btn_size;
  if (box(7 * L.but_dx - 55 + L.bus_osx, L.but_dy - 22 + L.bus_osy, ss, ss)) {
    const int e = displayed();
    if (entry_chr >= 0 && entry_chr < 149) {
      char& c = nav.fms_idstr[e][entry_chr];
      c = c == '-' ? '+' : '-';
    }
    if (entry_alt == 0) {
      entry_chr++;
      if (entry_chr > 13 || entry_chr < 0) entry_chr = 0;
      if (entry_chr == 3 || entry_chr == 6 || entry_chr == 11) entry_chr++;
    }
  }

  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 5; j++)
      if (box((float)i * L.but_dx - 55 + L.bus_osx, -26 - (float)j * L.but_dy + L.bus_osy, ss, ss))
        type_key(kKeys[j][i], &tickled_index);

  if (tickled_index >= 0) resolve_fms_entry(tickled_index, entry_alt);
  if (mnw.puff1) sequence_fms_plan();
  draw_screen(L);
}
