// The pan-and-zoom control of the 2-D map windows. Kept apart so that only
// the programs with a map need a pan and zoom handler.
#include <cmath>

#include "frame/hl_btn.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

void BTN_pan_zoom(float x, float y) {
  BTN_util_element(x, y, 206, 189, 28, 28, 0);
  BTN_util_element(x - 15.0f, y - 45.0f, 225, 115, 15, 9, 0);
  BTN_util_element(x + 15.0f, y - 45.0f, 256, 115, 15, 9, 0);
  if (!mnw.mouse_clicked) return;
  // A press on the line between the two buttons lies in both.
  if (flt_box(mnw.mx, mnw.my, x - 30.0f, y - 55.0f, x, y - 35.0f)) handle_pan_zoom(31746);
  if (flt_box(mnw.mx, mnw.my, x, y - 55.0f, x + 30.0f, y - 35.0f)) handle_pan_zoom(31745);
  if (flt_box(mnw.mx, mnw.my, x - 30.0f, y - 30.0f, x + 30.0f, y + 30.0f)) {
    // Toward the pointer, the farther the more: psi from +y toward +x.
    const float dx = mnw.mx - x, dy = mnw.my - y;
    const float psi = std::atan2(dx, dy), r = std::sqrt(dx * dx + dy * dy);
    const float step = (env.hi_z - env.lo_z) * r * 0.004f / mnw.map_zoom;
    mnw.map_os_x += step * std::sin(psi);
    // The scenery editor's map runs its z the other way.
    if (hl_program == PROGRAM_SCENERY_EDITOR)
      mnw.map_os_z += step * std::cos(psi);
    else
      mnw.map_os_z -= step * std::cos(psi);
  }
}
