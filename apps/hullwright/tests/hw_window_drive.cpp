/*
 * Runs single editor passes with a chosen pointer state and records what those passes draw or
 * load. Presses are made by setting the global mnw and calling APPLICATION_update, and the
 * visibility checks are built on them by watching whether a variable changes. The wrapped label,
 * string and airfoil calls are noted in static lists and then passed on to the real functions.
 * Those lists grow from pass to pass, so a test clears them before the pass it wants to read.
 */
#include "apps/hullwright/tests/hw_window_drive.h"

#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

namespace hw_drive {

void pass(int win) {
  mnw.top_win = win;
  mnw.mouse_clicked = 0;
  // Parks the pointer off the window's fields, so the pass finds nothing under it.
  mnw.mx = mnw.my = -100.0f;
  APPLICATION_update();
}

void press(int win, float x, float y) {
  mnw.top_win = win;
  mnw.mx = x;
  mnw.my = y;
  mnw.mouse_clicked = 1;
  APPLICATION_update();
  // The click lasts for one update. Without this reset, a later direct update would press the same
  // spot again.
  mnw.mouse_clicked = 0;
  mnw.mx = mnw.my = -100.0f;
}

// A digit column is 10 units wide from the field's x; a press at or above
// the baseline + 3 is on its upper half.
void digit(int win, const hw_spot& s, int k, bool up) {
  // The press lands mid-column: for s.x = 50 and k = 2, x is 75, within 70 to 80. The y offsets of
  // +10 and -8 fall on either side of the +3 dividing line.
  press(win, s.x + 10.0f * (float)k + 5.0f, up ? s.y + 10.0f : s.y - 8.0f);
}

void box(int win, const hw_spot& s) { press(win, s.x, s.y + 4.0f); }

// A press up, and down when up met a limit.
template <typename T>
bool takes_press(int win, const hw_spot& s, T* v) {
  const T before = *v;
  for (bool up : {true, false}) {
    // The last digit gives the smallest step. A value at its upper limit ignores the press up, so
    // the press down decides. Only *v is restored; whatever else the pass changed stays changed.
    digit(win, s, s.dig - 1, up);
    const bool changed = *v != before;
    *v = before;
    if (changed) return true;
  }
  return false;
}

bool shows(int win, const hw_spot& s, float* v) { return takes_press(win, s, v); }
bool shows(int win, const hw_spot& s, int* v) { return takes_press(win, s, v); }

bool box_shows(int win, const hw_spot& s, int* v) {
  const int before = *v;
  box(win, s);
  // Noted before the flag is put back. Other flags that the same press cleared are not restored.
  const bool changed = *v != before;
  *v = before;
  return changed;
}

}  // namespace hw_drive

namespace hw_drive {

void pick(int win, float x, float y, int item) {
  // The list is identified by its position packed into one number: x = 30, y = 200 gives 200 *
  // 1024 + 30 = 204830. The coordinates must therefore be the list's own.
  select_popup_code = (int)std::lround(y * 1024.0f + x);
  popup_menu_select = item;
  pass(win);
}

std::vector<drawn_label>& labels() {
  static std::vector<drawn_label> all;
  return all;
}

std::vector<std::string> units_of(float x, float y, int dig) {
  std::vector<std::string> out;
  // Matches exact floats, so x and y must be the field's own: x = 100 with 5 digits looks for
  // labels at 162. Uncleared passes give repeated entries.
  for (const drawn_label& l : labels())
    if (l.side == 2 && l.y == y && l.x == x + 10.0f * (float)dig + 12.0f) {
      // What a person sees: blanks round the text are nothing.
      const size_t a = l.text.find_first_not_of(' '), b = l.text.find_last_not_of(' ');
      if (a != std::string::npos) out.push_back(l.text.substr(a, b - a + 1));
    }
  return out;
}

}  // namespace hw_drive

// The linker sends the widgets' label calls here (--wrap) and the real
// drawing on from here.
void hw_real_label(float x, float y, int side, std::string label) __asm__(
    "__real__Z19BTN_util_draw_labelffiNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
// The mangled name spells out the parameter types, so a change to the signature of
// BTN_util_draw_label must be carried into both names and the --wrap option.
void hw_drawn_label(float x, float y, int side, std::string label) __asm__(
    "__wrap__Z19BTN_util_draw_labelffiNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
void hw_drawn_label(float x, float y, int side, std::string label) {
  auto& all = hw_drive::labels();
  // Bounds memory by dropping the whole record, so early labels can vanish in a very long run
  // without a clear.
  if (all.size() > 100000) all.clear();
  if (!label.empty()) all.push_back({x, y, side, label});
  hw_real_label(x, y, side, label);
}

namespace hw_drive {
std::vector<std::string>& strings() {
  static std::vector<std::string> all;
  return all;
}
std::vector<drawn_text>& texts() {
  static std::vector<drawn_text> all;
  return all;
}
// Matches a whole recorded string, not a part of one.
bool drew(const std::string& text) {
  for (const std::string& s : strings())
    if (s == text) return true;
  return false;
}
}  // namespace hw_drive

void hw_real_string(int color, float x, float y, const std::string& input, float dx, int charset) __asm__(
    "__real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi");
void hw_drawn_string(int color, float x, float y, const std::string& input, float dx, int charset) __asm__(
    "__wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi");
void hw_drawn_string(int color, float x, float y, const std::string& input, float dx, int charset) {
  auto& all = hw_drive::strings();
  if (all.size() > 100000) all.clear();  // a test reads what the passes since its clear drew
  if (!input.empty()) all.push_back(input);
  auto& placed = hw_drive::texts();
  if (placed.size() > 100000) placed.clear();
  // Goes into the second list under the same condition as the first, adding place and character
  // set. Clearing one list leaves the other as it was.
  if (!input.empty()) placed.push_back({x, y, input, charset});
  hw_real_string(color, x, y, input, dx, charset);
}

namespace hw_drive {
std::vector<foil_load>& foil_loads() {
  static std::vector<foil_load> all;
  return all;
}
}  // namespace hw_drive

int hw_real_foil(const std::string& name, int p, int en, int rt, int re) __asm__(
    "__real__Z18load_foil_for_partRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiiii");
int hw_recorded_foil(const std::string& name, int p, int en, int rt, int re) __asm__(
    "__wrap__Z18load_foil_for_partRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiiii");
int hw_recorded_foil(const std::string& name, int p, int en, int rt, int re) {
  // Recorded before the load runs, so the request is kept whatever the load returns. Its result
  // goes back to the caller unchanged.
  hw_drive::foil_loads().push_back({name, p, en, rt, re});
  return hw_real_foil(name, p, en, rt, re);
}
