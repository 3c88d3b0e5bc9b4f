// The drawing services of the entry displays, recorded while a test asks
// for it and then passed on.
#include "simulator/panel/glass/tests/entry_support.h"

#include "frame/hl_graph.h"
#include "simulator/panel/panel.h"

namespace entry_support {
// Stands between the displays and the drawing services: each wrapper notes its arguments in one
// shared record while rec().on is set, then passes the call on unchanged, so drawing is the same
// with recording on or off. The record is created at the first rec() call and lives until the
// program ends, so a test must clear it between draws. The entries of each list stay in call
// order, which the tests rely on when they index them.
record& rec() {
  static record r;
  return r;
}
}  // namespace entry_support

using entry_support::rec;

extern "C" {
// With the linker's wrap option, calls to a symbol go to __wrap_ plus its name, and __real_ plus
// its name reaches the original. The names are mangled C++ ones, so they spell out the parameter
// types (ifffff is an int and five floats). If a service's signature changes, its names here and
// the link options must change too.
void __real__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(float, float,
                                                                                         const std::string&, float);
void __real__Z16plot_ins_overlayfffifiii(float, float, float, int, float, int, int, int);
void __real__Z15plot_clear_tapefffffifiifi(float, float, float, float, float, int, float, int, int, float, int);
void __real__Z8OGL_lineifffff(int, float, float, float, float, float);
void __real__Z12OGL_fillrectifffff(int, float, float, float, float, float);
void __real__Z13OGL_framerectifffff(int, float, float, float, float, float);
void __real__Z15OGL_framecircleifff(int, float, float, float);
void __real__Z12OGL_scissorsffff(float, float, float, float);
void __real__Z16OGL_scissors_endv();

void __wrap__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(float x, float y,
                                                                                         const std::string& s,
                                                                                         float row) {
  // Coordinates are relative to the slot origin, so the origin at the time of the call is stored
  // with them.
  if (rec().on) rec().texts.push_back({x, y, s, mnw.win_x, mnw.win_y, (int)row});
  __real__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(x, y, s, row);
}
void __wrap__Z16plot_ins_overlayfffifiii(float x, float y, float ang, int val, float n, int lit, int rotated,
                                          int layer) {
  if (rec().on) rec().sprites.push_back({x, y, ang, val, (int)n, lit, rotated, layer});
  __real__Z16plot_ins_overlayfffifiii(x, y, ang, val, n, lit, rotated, layer);
}
void __wrap__Z15plot_clear_tapefffffifiifi(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig,
                                            float sma, int big, int num, float ppu, int dir) {
  if (rec().on)
    rec().tapes.push_back({x_num, x_tic, y_ctr, y_siz, input, dig, sma, big, num, ppu, dir, mnw.win_x, mnw.win_y});
  __real__Z15plot_clear_tapefffffifiifi(x_num, x_tic, y_ctr, y_siz, input, dig, sma, big, num, ppu, dir);
}
void __wrap__Z8OGL_lineifffff(int c, float a, float x1, float y1, float x2, float y2) {
  if (rec().on) rec().lines.push_back({c, x1, y1, x2, y2});
  __real__Z8OGL_lineifffff(c, a, x1, y1, x2, y2);
}
void __wrap__Z12OGL_fillrectifffff(int c, float a, float x, float y, float dx, float dy) {
  // Filled and framed rectangles share one list, which keeps their order: on the vertical display
  // the frame at index 7 follows seven filled tabs.
  if (rec().on) rec().rects.push_back({c, true, x, y, dx, dy, mnw.win_x, mnw.win_y});
  __real__Z12OGL_fillrectifffff(c, a, x, y, dx, dy);
}
void __wrap__Z13OGL_framerectifffff(int c, float a, float x, float y, float dx, float dy) {
  if (rec().on) rec().rects.push_back({c, false, x, y, dx, dy, mnw.win_x, mnw.win_y});
  __real__Z13OGL_framerectifffff(c, a, x, y, dx, dy);
}
void __wrap__Z15OGL_framecircleifff(int c, float x, float y, float r) {
  if (rec().on) rec().circles.push_back({c, x, y, r});
  __real__Z15OGL_framecircleifff(c, x, y, r);
}
void __wrap__Z12OGL_scissorsffff(float x, float y, float dx, float dy) {
  if (rec().on) rec().clips.push_back({x, y, dx, dy});
  __real__Z12OGL_scissorsffff(x, y, dx, dy);
}
void __wrap__Z16OGL_scissors_endv() {
  // Only counted, as the call has no arguments; record::empty() looks at neither this count nor
  // the clips.
  if (rec().on) rec().clip_ends++;
  __real__Z16OGL_scissors_endv();
}
}
