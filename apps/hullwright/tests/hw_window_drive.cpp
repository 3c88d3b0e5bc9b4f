#include "apps/hullwright/tests/hw_window_drive.h"

#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

namespace hw_drive {

void pass(int win) {
  mnw.top_win = win;
  mnw.mouse_clicked = 0;
  mnw.mx = mnw.my = -100.0f;
  APPLICATION_update();
}

void press(int win, float x, float y) {
  mnw.top_win = win;
  mnw.mx = x;
  mnw.my = y;
  mnw.mouse_clicked = 1;
  APPLICATION_update();
  mnw.mouse_clicked = 0;
  mnw.mx = mnw.my = -100.0f;
}

// A digit column is 10 units wide from the field's x; a press at or above
// the baseline + 3 is on its upper half.
void digit(int win, const hw_spot& s, int k, bool up) {
  press(win, s.x + 10.0f * (float)k + 5.0f, up ? s.y + 10.0f : s.y - 8.0f);
}

void box(int win, const hw_spot& s) { press(win, s.x, s.y + 4.0f); }

bool shows(int win, const hw_spot& s, float* v) {
  const float before = *v;
  digit(win, s, s.dig - 1, *v <= 0.0f);  // away from the nearer limit
  const bool changed = *v != before;
  *v = before;
  return changed;
}

bool shows(int win, const hw_spot& s, int* v) {
  const int before = *v;
  digit(win, s, s.dig - 1, *v <= 0);
  const bool changed = *v != before;
  *v = before;
  return changed;
}

bool box_shows(int win, const hw_spot& s, int* v) {
  const int before = *v;
  box(win, s);
  const bool changed = *v != before;
  *v = before;
  return changed;
}

}  // namespace hw_drive
