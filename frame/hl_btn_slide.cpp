// The horizontal slide scale the settings windows set amounts and ratios
// with, and the vertical scroll slider of the lists.
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

int slider_grabbed = 0;

namespace {

// A text of digits and signs only (or none) reads as a number.
bool reads_as_number(const std::string& s) {
  for (char c : s)
    if ((c < '0' || c > '9') && c != '-' && c != '+') return false;
  return true;
}

}  // namespace

int BTN_slide_scale(float x, float y, float dx_max, int col, float data1, float data2, float* data,
                    int allow_change, std::string label0, std::string overwrite) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  // The limits stay at least 0.01 apart.
  if (data1 < data2 && data2 < data1 + 0.01f) data2 = data1 + 0.01f;
  if (data1 >= data2 && data1 < data2 + 0.01f) data1 = data2 + 0.01f;

  BTN_frame1(7, x + dx_max * 0.5f, y, dx_max + (allow_change ? 18.0f : 0.0f), 0);
  BTN_util_draw_label(x - 9.0f, y, 0, label1);
  BTN_util_draw_label(x + dx_max + 11.0f, y, 2, label2);
  if (flt_box(mnw.mx, mnw.my, x, y - 7.0f, x + dx_max, y + 7.0f)) stl.help_message = help;
  const float text_x = reads_as_number(overwrite)
                           ? x + dx_max - str_dx(overwrite)
                           : x + dx_max * 0.5f - str_dx(overwrite) * 0.5f + 5.0f;
  // Above the thumb's reach when there is a thumb, so it never covers the text.
  OGL_string(39, text_x, y + (allow_change ? 15.0f : 10.0f), overwrite, 9999.0f, 100);

  // The fill and the thumb show the value as it came in; a drag shows from the next pass.
  const float fill = data1 == data2
                         ? dx_max * 0.5f
                         : fltlim((*data - data1) * dx_max / (data2 - data1), 0.0f, dx_max);
  int result = 0;
  if (allow_change) {
    const float catch_dy = slider_grabbed ? 20.0f : 10.0f;
    const float lo = fltmin2(data1, data2), hi = fltmax2(data1, data2);
    const float tx =
        lo == hi ? x + dx_max * 0.5f : fltlim(x + (*data - lo) * dx_max / (hi - lo), x, x + dx_max);
    BTN_util_element(tx, y + 2.0f, 272, 278, 10, 11, 0);
    if (!mnw.now_dragging) {
      slider_grabbed = 0;
    } else if (flt_box(mnw.mx, mnw.my, x - 10.0f, y - catch_dy, x + dx_max + 10.0f, y + catch_dy)) {
      *data = dx_max == 0.0f ? (lo + hi) * 0.5f
                             : fltlim(lo + (mnw.mx - x) * (hi - lo) / dx_max, lo, hi);
      slider_grabbed = 1;
      result = 1;
    }
  }
  if (col != 15 && fill > 0.0f) {
    const float w = fltnear((float)(int)fill, 2.0f);
    if (allow_change)
      BTN_frame1(8, x + w * 0.5f - 5.0f, y + 5.0f, w + 10.0f, col);  // from under the track's end
    else
      BTN_frame1(8, x + w * 0.5f + 1.0f, y + 5.0f, w, col);
  }
  return result;
}

int BTN_vert_slider(float x_center, float lo_y, float hi_y, int lo_ind, int hi_ind,
                    int* center_index) {
  BTN_frame0(6, x_center, (lo_y + hi_y) * 0.5f, hi_y - lo_y);
  if (hi_ind <= lo_ind) return 0;
  // The first index sits at the top.
  const float y_slider =
      interp((float)lo_ind, hi_y - 10.0f, (float)hi_ind, lo_y + 9.0f, (float)*center_index, 0);
  const float x1 = x_center - 11.0f, x2 = x_center + 11.0f;
  if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x1, hi_y, x2, hi_y + 20.0f)) *center_index -= 1;
  if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x1, lo_y - 20.0f, x2, lo_y)) *center_index += 1;
  int result = 0;
  if (mnw.now_dragging && flt_box(mnw.mx, mnw.my, x1, lo_y, x2, hi_y)) {
    const float at = interp(hi_y - 11.0f, (float)lo_ind, lo_y + 11.0f, (float)hi_ind, mnw.my, 0);
    *center_index = (int)fltlim(at, (float)lo_ind, (float)hi_ind);
    result = 1;
  }
  *center_index = intlim(*center_index, lo_ind, hi_ind);
  const int color = result ? 42 : 0;
  BTN_util_element(x_center, hi_y + 8.0f, 92, 277, 9, 11, color);
  BTN_util_element(x_center, y_slider, 92, 252, 9, 13, color);
  BTN_util_element(x_center, lo_y - 10.0f, 92, 227, 9, 11, color);
  return result;
}
