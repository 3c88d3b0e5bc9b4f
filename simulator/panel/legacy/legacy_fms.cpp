// The legacy flight-plan unit: one plan entry on its screen, line keys
// beside it, two rows of function keys, a sign key and a keyboard of 40
// keys. It edits the 100-entry plan in nav, runs the plan's once-a-second
// pass (gps_fms.h) and loads and saves plan files.
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/world/fms_plan_file.h"

namespace legacy_fms {

// The cursor's place in the field being edited, and the field: 0 the
// identifier, 1 the altitude. Shared by every flight-plan slot.
int entry_char = 0, entry_alt = 0;

}  // namespace legacy_fms

namespace {

using legacy_fms::entry_alt;
using legacy_fms::entry_char;

constexpr int WHITE = 45, GREY = 57, CHARSET = 114;
constexpr int LAST_ENTRY = FMS_ENTRIES - 1;

// Key centres and half sizes of one face.
struct face {
  float line_y[3], line_h;
  float top_y, bottom_y, fun_h;
  float sign_x, sign_y;
  float key_x0, key_y0, key_dy, key_h;
  float text_dy;
};
constexpr face LARGE = {{59, 49, 39}, 5, 12, -6, 9, 59, -7, -60, -26, 15, 7, 0};
constexpr face SMALL = {{46, 36, 26}, 5, 2, -10, 6, 60, -11, -59, -25, 10, 5, -19};
constexpr float FUN_X[5] = {-56, -33, -10, 13, 36};
constexpr int KINDS[5] = {1, 3, 2, 11, 13};

// The keyboard, row 0 at the top: '\b' back, '\0' end, 'l' load, 's' save.
constexpr char KEYS[5][8] = {
    {'1', '2', '3', 'A', 'B', 'C', 'D', 'E'}, {'4', '5', '6', 'F', 'G', 'H', 'I', 'J'},
    {'7', '8', '9', 'K', 'L', 'M', 'N', 'O'}, {'\b', '0', '\0', 'P', 'Q', 'R', 'S', 'T'},
    {'l', 's', 'U', 'V', 'W', 'X', 'Y', 'Z'},
};

// The entry shown: peers, plug-ins and situation files set the index too.
int shown() { return intlim(nav.fms_disp_index, 0, LAST_ENTRY); }

bool key(float cx, float cy, float h) { return OLD_but_mouse_region(cx - h, cy - h, cx + h, cy + h, 0) != 0; }

void edit(int field) {
  entry_char = 0;
  entry_alt = field;
}

// The last place of the field being edited: a typed position has 14, a
// fix identifier and an altitude 5, other identifiers 4.
int last_place() {
  if (entry_alt) return 4;
  const int kind = nav.fms_type[shown()];
  return kind == 13 ? 13 : kind == 11 ? 4 : 3;
}

bool lands_on_separator(int c) { return c == 3 || c == 6 || c == 11; }

// The sign key works on the identifier only: it flips the character at the
// cursor between '-' and '+' and moves on the way a typed position's
// cursor does.
void sign_key() {
  if (entry_alt) return;
  entry_char = intlim(entry_char, 0, 13);
  char& c = nav.fms_idstr[shown()][entry_char];
  c = c == '-' ? '+' : '-';
  if (++entry_char > 13) entry_char = 0;
  if (lands_on_separator(entry_char)) entry_char++;
}

// One keyboard key. Every write lands within the field (the cursor is held
// to its last place first), so neither the altitude's terminator nor the
// next entry is ever written.
void keyboard_key(char k, int* tickled) {
  const int e = shown();
  *tickled = e;
  const int last = last_place();
  const bool digit = k >= '0' && k <= '9', letter = k >= 'A' && k <= 'Z';
  entry_char = intlim(entry_char, 0, last);
  if (!entry_alt && (digit || letter || k == '\0')) nav.fms_idstr[e][entry_char] = k;
  if (entry_alt && digit) nav.fms_altstr[e][entry_char] = k;
  nav.fms_altstr[e][5] = 0;

  if (k == '\b') {
    entry_char = intlim(entry_char - 1, 0, last);
  } else {
    if (++entry_char > last) entry_char = 0;
    if (!entry_alt && nav.fms_type[e] == 13 && lands_on_separator(entry_char)) entry_char++;
  }

  if (k == 'l') {
    save_load_fms_plan(998);
    *tickled = 0;
  } else if (k == 's') {
    save_load_fms_plan(999);
  }
}

void keys(const face& f) {
  int tickled = -1;
  for (int row = 0; row < 3; row++)
    for (float x : {-76.0f, 76.0f})
      if (key(x, f.line_y[row], f.line_h)) edit(row == 2 ? 1 : 0);

  if (key(FUN_X[0], f.top_y, f.fun_h)) {
    clear_fms_plan();
    edit(0);
    tickled = 0;
  }
  for (int d : {-1, 1})
    if (key(FUN_X[d < 0 ? 1 : 2], f.top_y, f.fun_h)) {
      tickled = shown();
      nav.fms_disp_index = intlim(shown() + d, 0, LAST_ENTRY);
      edit(0);
    }
  if (key(FUN_X[3], f.top_y, f.fun_h)) {
    clear_fms_entry(shown());
    edit(0);
  }
  if (key(FUN_X[4], f.top_y, f.fun_h)) {
    const int e = shown();
    nav.fms_next_index = e;
    nav.gps_type = nav.fms_type[e];
    nav.gps_use_index = nav.fms_index[e];
  }
  for (int k = 0; k < 5; k++)
    if (key(FUN_X[k], f.bottom_y, f.fun_h)) {
      nav.fms_type[shown()] = KINDS[k];
      tickled = shown();
    }
  if (key(f.sign_x, f.sign_y, f.key_h)) sign_key();

  for (int c = 0; c < 8; c++)
    for (int r = 0; r < 5; r++)
      if (key(17.0f * (float)c + f.key_x0, f.key_y0 - f.key_dy * (float)r, f.key_h)) keyboard_key(KEYS[r][c], &tickled);

  if (tickled >= 0) resolve_fms_entry(tickled, entry_alt);
}

// Bounded copies: a plan from a file or a peer need not end its texts.
std::string identifier(int e) { return std::string(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], sizeof nav.fms_idstr[e])); }
std::string altitude(int e) { return std::string(nav.fms_altstr[e], strnlen(nav.fms_altstr[e], sizeof nav.fms_altstr[e])); }

std::string name_line(int e) {
  const int kind = nav.fms_type[e], i = nav.fms_index[e];
  std::string name;
  if (kind == 13) {
    name = "    ---lat ----lon";
  } else if (kind == 11) {
    name = identifier(e);
  } else if (kind == 1) {
    if (i >= 0 && i < (int)vec_apt.size()) name = vec_apt[i].apt_name;
  } else if (kind == 2 || kind == 3) {
    if (i >= 0 && i < (int)vec_nav.size()) name = vec_nav[i].nav_name;
  }
  return name.substr(0, 19);
}

const char* kind_label(int kind) {
  switch (kind) {
    case 1: return "APT";
    case 2: return "NDB";
    case 3: return "VOR";
    case 11: return "FIX";
    case 13: return "L/L";
    default: return "???";
  }
}

void draw(const face& f) {
  const float dy = f.text_dy;
  const int e = shown(), kind = nav.fms_type[e];
  const auto text = [&](int color, float x, float y, const std::string& s) {
    OLD_OGL_string(color, x, y + dy, s.c_str(), 9999, CHARSET);
  };
  const auto number = [&](float x, float y, float v, int dig, int dec) {
    OLD_OGL_number(GREY, x, y + dy, v, dig, dec, 0, CHARSET);
  };
  text(GREY, -45, 68, "Plan Segment:");
  number(39, 68, (float)(e + 1), 2, 0);
  text(WHITE, -60, 38, "Fly at       ft");
  text(GREY, -60, 28, "DIS        ETE   :");
  if (kind != 0) {
    number(-36, 28, dis_to_go_nm, 6, 1);
    number(30, 28, (float)ete_hrs, 2, 0);
    number(48, 28, (float)ete_min, 2, 0);
  }
  text(WHITE, -60, 58, kind_label(kind));
  text(WHITE, -36, 58, identifier(e));
  if (entry_alt == 0) text(WHITE, 6.0f * (float)entry_char - 36, 56, "_");
  text(WHITE, -18, 38, altitude(e));
  if (entry_alt == 1) text(WHITE, 6.0f * (float)entry_char - 18, 36, "_");
  if (kind != 0) text(GREY, -60, 48, name_line(e));
}

}  // namespace

void OLD_update_FMS() {
  if (!gauge_bus_live()) return;
  const face& f = ins_type == 390 ? SMALL : LARGE;
  if (mnw.puff1) sequence_fms_plan();
  draw(f);
  keys(f);
}
