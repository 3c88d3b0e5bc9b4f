// Field shorthands of the editors.
#include "apps/common/hl_editor.h"
#include "frame/hl_btn.h"

#if !EDITOR_FRAME_HAS_VALUE_FIELDS
// Until the frame has its own value fields: a digit field that steps like
// the frame's (a click over a digit column adds or takes off its place
// value, the upper half adds), drawn in the frame's field box and labelled
// the airfoil editor's way, and a check box that draws nothing.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

int BTN_flt_range(float x, float y, float* var, int dig, int dec, float lo, float hi,
                  std::string label0) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  int stepped = 0;
  if (mnw.menu_up == -1 && flt_box(mnw.mx, mnw.my, x, y - 18.0f, x + 10.0f * dig, y + 24.0f)) {
    if (flt_box(mnw.mx, mnw.my, x, y - 2.0f, x + 10.0f * dig, y + 8.0f)) stl.help_message = help;
    if (mnw.mouse_clicked) {
      float step = std::pow(10.0f, (float)(dig - 1)) / std::pow(10.0f, (float)dec);
      for (int i = 0; i < dig && i < 10; i++, step /= 10.0f) {
        if (!fltrange(mnw.mx, x + 10.0f * i, x + 10.0f * (i + 1))) continue;
        *var += (mnw.my >= y + 3.0f) ? step : -step;
        stepped = 1;
      }
    }
  }
  if (*var < lo) *var = lo;
  if (*var > hi) *var = hi;
  BTN_util_draw_boxed_button(x + 5.0f * dig - 1.0f, y + 3.0f, 10.0f * dig + 15.0f, 2.0f, dig);
  if (dig == 5) {
    BTN_util_draw_label(x + 25.0f + str_dx(label1) * 0.5f, y + 27.0f, 0, label1);
    BTN_util_draw_label(x + 62.0f, y + 27.0f, 2, label2);
  } else {
    BTN_util_draw_label(x - 12.0f, y, 0, label1);
    BTN_util_draw_label(x + 10.0f * dig + 12.0f, y, 2, label2);
  }
  OGL_number(40, x + 4.0f, y, *var, dig, dec, 102);
  return stepped;
}

int BTN_flt(float x, float y, float* var, int dig, int dec, int sign, std::string label0) {
  static const float m[10] = {9.0f,       9.9f,        9.99f,        9.999f,        9.9999f,
                              9.99999f,   9.999999f,   9.9999999f,   9.99999999f,   9.999999999f};
  const float hi = std::pow(10.0f, (float)(dig - 1)) / std::pow(10.0f, (float)dec) * m[dig - 1];
  return BTN_flt_range(x, y, var, dig, dec, sign ? -hi : 0.0f, hi, label0);
}

int BTN_bool(float, float, int*, std::string, int) { return 0; }
#endif

int BTN_fltij(float i, float j, float* var, int dig, int dec, int sign, std::string label0) {
  return BTN_flt(BTN_grid_x(i, dig), BTN_grid_y(j), var, dig, dec, sign, label0);
}

int BTN_xchr(float x, float y, char* var, std::string label0) {
  int copy = (int)*var;
  const int clicked = BTN_bool(x, y, &copy, label0, 0);
  *var = (char)(copy & 0xFF);
  return clicked;
}
