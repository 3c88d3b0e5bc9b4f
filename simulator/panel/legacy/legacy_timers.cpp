// The legacy panel's digital timers and chronometers (types 343..346): the
// cockpit stopwatch as minutes and seconds or the local time as hours and
// minutes, a button that switches between them and one that starts, stops
// and resets the stopwatch. The flight step runs the stopwatch; this only
// shows and drives it.
#include <string>

#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"

namespace legacy_timers {

// 0 the stopwatch, 1 the local time: one for every timer face of the
// panel, so switching one switches them all.
int mode = 0;

struct timer_face {
  int type;
  float y_buttons;
  int font, color;
};
constexpr timer_face kFaces[] = {{343, -10, 115, 0}, {344, -10, 113, 45}, {345, -25, 115, 0}, {346, -25, 113, 45}};

// "a:b", each at least two digits.
std::string two_numbers(int a, int b) {
  std::string out, num;
  int_to_str(a, out, 2);
  int_to_str(b, num, 2);
  return out + ":" + num;
}

}  // namespace legacy_timers

using namespace legacy_timers;

void OLD_update_timer() {
  if (!(tot_volt_avail() > 0.1f)) return;
  const timer_face* f = nullptr;
  for (const timer_face& x : kFaces)
    if (x.type == ins_type) f = &x;
  if (!f) return;
  const float y = f->y_buttons;

  if (OLD_but_mouse_region(-23, y - 8, -7, y + 8, 0)) mode = !mode;
  // Start, stop, reset; only while the stopwatch is shown.
  if (OLD_but_mouse_region(7, y - 8, 23, y + 8, 0) && mode == 0) {
    if (mnw.timer_running)
      mnw.timer_running = 0;
    else if (mnw.timr_time == 0.0f)
      mnw.timer_running = 1;
    else
      mnw.timr_time = 0.0f;
  }

  std::string text;
  if (mode == 0) {
    const int t = legacy_int(mnw.timr_time);
    text = two_numbers(t / 60, t % 60);
  } else {
    const int hours = legacy_int(mnw.locl_time / 3600.0f);
    text = two_numbers(hours, legacy_int(mnw.locl_time / 60.0f - hours * 60.0f));
  }
  OLD_OGL_string(f->color, -15, 4 * legacy_scale(), text.c_str(), 9999, f->font);
}
