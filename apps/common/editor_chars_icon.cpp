// Two small widgets of the editors: a row of identifier cells stepped
// character by character with the mouse, and a clickable icon with an off
// and an on picture.
#include <string>

#include "apps/common/hl_editor.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"

namespace {
// Whether mx lies in cell d of `dim` cells from x. Each cell owns its left
// edge and the last its right edge too, so a click on the line between two
// cells steps one character, as the kit's digit fields do.
bool in_cell(float x, int d, int dim) {
  const float x1 = x + 10.0f * (float)d, x2 = x1 + 10.0f;
  return mnw.mx >= x1 && (mnw.mx < x2 || (d == dim - 1 && mnw.mx <= x2));
}
}  // namespace

void BTN_chars(float x, float y, char* chars, int dim, std::string label0) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  BTN_util_draw_boxed_button(x + 5.0f * (float)dim + 1.0f, y + 3.0f, 10.0f * (float)dim + 11.0f, 0.0f, dim);
  BTN_util_draw_label(x - 6.0f, y, 0, label1);
  for (int d = 0; d < dim; d++) {
    OGL_string(40, x + 10.0f * (float)d + 3.0f, y, std::string(1, chars[d]), 9999.0f, 100);
    if (!in_cell(x, d, dim)) continue;
    if (mnw.my >= y - 2.0f && mnw.my <= y + 8.0f) stl.help_message = help;
    if (mnw.mouse_clicked && mnw.my >= y - 18.0f && mnw.my <= y + 24.0f) {
      char c = chars[d];
      xchr_to_upper(&c);
      const int step = mnw.my >= y + 3.0f ? -1 : 1;
      chars[d] = code_to_char(intwrap(char_to_code(c) + step, 0, 37));
    }
  }
}

int BTN_icon(float x_center, float y_center, float sc_off, float tc_off, float sc_on, float tc_on, float sdx,
             float sdy, int color, int var, std::string label0) {
  BTN_util_element(x_center, y_center, var ? sc_on : sc_off, var ? tc_on : tc_off, sdx, sdy, color);
  if (mnw.menu_up != -1 || !flt_box(mnw.mx, mnw.my, x_center - sdx, y_center - sdy, x_center + sdx, y_center + sdy))
    return 0;
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  stl.help_message = help;
  return mnw.mouse_clicked ? 1 : 0;
}
