// Plain stand-ins for the widget frames: flat panels and bars in the
// interface colours, until the frames are drawn from the interface sheet.
#include "frame/hl_btn.h"

#include "frame/hl_graph.h"

void BTN_frame1(int type, float x, float y, float dx, int vertical) {
  const float thick = 10.0f;
  int color = type == 5 ? 36 : 33;
  if (vertical)
    OGL_fillrect(color, 1.0f, x - thick * 0.5f, y - dx * 0.5f, thick, dx);
  else
    OGL_fillrect(color, 1.0f, x - dx * 0.5f, y - thick * 0.5f, dx, thick);
}

void BTN_frame2(int, float x, float y, float dx, float dy, const std::string&) {
  OGL_fillrect(31, 1.0f, x, y, dx, dy);
}
