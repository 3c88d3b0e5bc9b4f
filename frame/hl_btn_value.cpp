// Check boxes, radio buttons and the digit fields with which the settings
// windows and editor screens edit a program value in place.
#include <cmath>
#include <utility>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// Pointer tests wait while a menu or a pop-up list is open.
bool no_menu() { return mnw.menu_up == -1; }

// The labels of a digit field `dig` columns wide. In the airfoil editor the
// five-digit fields stand in a row with their labels above them.
void field_labels(float x, float y, int dig, const std::string& label1, const std::string& label2,
                  bool airfoil_row) {
  if (airfoil_row) {
    BTN_util_draw_label(x + 25.0f + str_dx(label1) * 0.5f, y + 27.0f, 0, label1);
    BTN_util_draw_label(x + 62.0f, y + 27.0f, 2, label2);
    return;
  }
  BTN_util_draw_label(x - 12.0f, y, 0, label1);
  BTN_util_draw_label(x + 10.0f * (float)dig + 12.0f, y, 2, label2);
}

// The field's box, centred under the digits.
void field_box(float x, float y, int dig, float box_os, int boxes) {
  BTN_util_draw_boxed_button(x + 5.0f * (float)dig - 1.0f, y + 3.0f, 10.0f * (float)dig + 15.0f,
                             box_os, boxes);
}

}  // namespace

int BTN_bool(float x, float y, int* var, std::string label0, int is_radio) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  const float s = is_radio ? 92.0f : 148.0f;
  const float t_off = is_radio ? 132.0f : 187.0f, t_on = is_radio ? 151.0f : 206.0f;
  BTN_util_element(x, y + 4.0f, s, t_off, 9, 9, 0);
  if (*var) BTN_util_element(x, y + 4.0f, s, t_on, 9, 9, 45);
  BTN_util_draw_label(x - 12.0f, y, 0, label1);
  BTN_util_draw_label(x + 12.0f, y, 2, label2);
  if (no_menu() && flt_box(mnw.mx, mnw.my, x - 8.0f, y - 4.0f, x + 8.0f, y + 12.0f)) {
    stl.help_message = help;
    if (mnw.mouse_clicked) {
      *var = *var == 0 ? 1 : 0;
      return 1;
    }
  }
  return 0;
}

int BTN_is_int(float x, float y, int* var, int target, std::string label0) {
  int chosen = *var == target ? 1 : 0;
  const int result = BTN_bool(x, y, &chosen, label0, 1);
  // A press on the chosen button clears only the local flag: it stays chosen.
  if (chosen) *var = target;
  return result;
}

int BTN_flt_range(float x, float y, float* var, int dig, int dec, float lo, float hi,
                  std::string label0) {
  return BTN_flt_range_stepped(x, y, var, dig, dec, lo, hi, std::move(label0), nullptr, nullptr);
}

int BTN_flt_range_stepped(float x, float y, float* var, int dig, int dec, float lo, float hi,
                          std::string label0, void (*before_step)(const char*), const char* arg) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  const float right = x + 10.0f * (float)dig;
  int changed = 0;
  if (no_menu() && flt_box(mnw.mx, mnw.my, x, y - 18.0f, right, y + 24.0f)) {
    if (fltrange(mnw.my, y - 2.0f, y + 8.0f)) stl.help_message = help;
    if (mnw.mouse_clicked) {
      float step = std::pow(10.0f, (float)(dig - 1)) / std::pow(10.0f, (float)dec);
      const int columns = intmin2(dig, 10);
      for (int i = 0; i < columns; i++, step /= 10.0f) {
        // Each column owns its left edge; the last one its right edge too, so
        // a press on the line between two columns steps one digit only.
        const float x1 = x + 10.0f * (float)i, x2 = x1 + 10.0f;
        const bool in = mnw.mx >= x1 && (mnw.mx < x2 || (i == dig - 1 && mnw.mx <= x2));
        if (!in) continue;
        if (before_step) before_step(arg);
        *var += mnw.my >= y + 3.0f ? step : -step;
        changed = 1;
      }
    }
  }
  if (*var < lo) *var = lo;
  if (*var > hi) *var = hi;
  field_box(x, y, dig, 2.0f, dig);
  field_labels(x, y, dig, label1, label2, hl_program == PROGRAM_AIRFOIL_EDITOR && dig == 5);
  OGL_number(40, x + 4.0f, y, *var, dig, dec, 102);
  return changed;
}

bool BTN_flt_limits(int dig, int dec, int sign, const std::string& label0, float* lo, float* hi) {
  // The largest number of 1 to 10 digits, as a multiple of the first digit's step.
  static const float most[10] = {9.0f,     9.9f,      9.99f,      9.999f,      9.9999f,
                                 9.99999f, 9.999999f, 9.9999999f, 9.99999999f, 9.999999999f};
  if (dig < 1 || dig > 10) {
    __MACIBM_alert(0, "Bad BTN_flt call!", "A digit field holds 1 to 10 digits.", "", label0,
                   ALERT_FATAL, "HL_BTN", __LINE__);
    return false;
  }
  *hi = std::pow(10.0f, (float)(dig - 1)) / std::pow(10.0f, (float)dec) * most[dig - 1];
  *lo = sign ? -*hi : 0.0f;
  return true;
}

int BTN_flt(float x, float y, float* var, int dig, int dec, int sign, std::string label0) {
  float lo = 0, hi = 0;
  if (!BTN_flt_limits(dig, dec, sign, label0, &lo, &hi)) return 0;
  return BTN_flt_range(x, y, var, dig, dec, lo, hi, label0);
}

int BTN_int_range(float x, float y, int* var, int dig, float lo, float hi, std::string label0) {
  float value = (float)*var;
  const int result = BTN_flt_range(x, y, &value, dig, 0, lo, hi, label0);
  *var = (int)value;
  return result;
}

void BTN_display_number(float x, float y, float var, int dig, int dec, std::string label0) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  field_box(x, y, dig, 0.0f, 0);
  field_labels(x, y, dig, label1, label2, false);
  OGL_number(40, x + 4.0f, y, var, dig, dec, 101);
}
