// Driving a design window as the user does: one pass of the editor's update
// with the pointer on a digit cell, a box or a list item, the cell found from
// the window's own position table and the widgets' cell rule.
#pragma once

#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"

namespace hw_drive {

// One pass of window `win` with nothing pressed.
void pass(int win);
// One pass of window `win` with a press at (x, y).
void press(int win, float x, float y);
// A press on digit column k (0 = first) of the field at `s`: its upper half
// steps the digit up, its lower half down.
void digit(int win, const hw_spot& s, int k, bool up);
// A press on the check box at `s`.
void box(int win, const hw_spot& s);
// Whether the field at `s` is drawn this pass: a press on the upper half of
// its last digit changes *v (which is then put back).
bool shows(int win, const hw_spot& s, float* v);
bool shows(int win, const hw_spot& s, int* v);
// Whether the check box at `s` takes a press (the flag is then put back).
bool box_shows(int win, const hw_spot& s, int* v);

}  // namespace hw_drive

namespace hw_drive {
// A pick of item `item` from the choice list at (x, y), as the pop-up hands
// it to the list's next pass; then that pass.
void pick(int win, float x, float y, int item);

// The labels the widgets drew, recorded on their way to the screen since
// the last clear: where, which side (0 left, 2 right) and what.
struct drawn_label {
  float x, y;
  int side;
  std::string text;
};
std::vector<drawn_label>& labels();
// The right-hand labels (units) drawn beside a field whose first digit is at
// (x, y) of `dig` digits.
std::vector<std::string> units_of(float x, float y, int dig);
}  // namespace hw_drive

namespace hw_drive {
// The texts drawn since the last clear (titles, descriptions, labels, numbers).
std::vector<std::string>& strings();
bool drew(const std::string& text);
// The same with where each was drawn (its first glyph's baseline point in
// window units) and in which character set.
struct drawn_text {
  float x, y;
  std::string text;
  int charset;
};
std::vector<drawn_text>& texts();
}  // namespace hw_drive

namespace hw_drive {
// The airfoil loads the windows asked for (recorded, then done).
struct foil_load {
  std::string name;
  int p, en, root_tip, re;
  bool operator==(const foil_load&) const = default;
};
std::vector<foil_load>& foil_loads();
}  // namespace hw_drive
