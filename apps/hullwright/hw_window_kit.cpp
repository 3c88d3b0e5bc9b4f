// What the design windows share: their texts and their titled panels.
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "platform/hl_types.h"

std::string HW_text(int n) { return (n >= 0 && n < 1200) ? stl.text[n] : std::string(); }

void HW_panel(float x, float y, float dx, float dy, const std::string& title, float* x2, float* y2) {
  float nx = 0.0f, ny = 0.0f;
  BTN_subwin(HW_tab_dy(), 13, x, y, dx, dy, title, &nx, &ny);
  if (x2) *x2 = nx;
  if (y2) *y2 = ny;
}
