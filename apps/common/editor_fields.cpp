// Field shorthands of the editors.
#include "apps/common/hl_editor.h"
#include "frame/hl_btn.h"

int BTN_fltij(float i, float j, float* var, int dig, int dec, int sign, std::string label0) {
  return BTN_flt(BTN_grid_x(i, dig), BTN_grid_y(j), var, dig, dec, sign, label0);
}

int BTN_xchr(float x, float y, char* var, std::string label0) {
  // BTN_bool works on an int, so the flag goes through a copy, whose low byte is stored back
  // clicked or not.
  int copy = (int)*var;
  const int clicked = BTN_bool(x, y, &copy, label0, 0);
  *var = (char)(copy & 0xFF);
  return clicked;
}
