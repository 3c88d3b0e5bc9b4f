// The clocks: an analogue clock, the chronograph with its four buttons and
// the clock-timers with a mode button and a start/stop/reset button. All
// share the one flight timer in mnw.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"

namespace {

int time_is_GMT = 0;        // the chronograph shows universal time
float date_timeout = 0.0f;  // the chronograph shows the date until then
int mode = 1;               // the clock-timer shows 0 UTC, 1 local, 2 date, 3 timer

struct two_numbers {
  int first, second;
};

// Month and day of a day of the year (0 on 1 January) in a common year:
// the records keep no year to tell a leap year by.
two_numbers month_day(int day_of_year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int d = intwrap(day_of_year, 0, 364);
  int m = 0;
  while (d >= kDays[m]) d -= kDays[m++];
  return {m + 1, d + 1};
}

two_numbers hours_minutes(float t) {
  const int h = (int)(t / 3600.0f);
  return {h, (int)(t / 60.0f - (float)h * 60.0f)};
}

two_numbers timer_minutes_seconds() {
  const int t = (int)mnw.timr_time;
  return {t / 60, t - 60 * (t / 60)};
}

void hand(float ang, int frame) { plot_ins_overlay(0, 0, ang, frame, 3, 0, 1, 2); }

// The clock-timers' faces: buttons at (-dx, y) and (dx, y), digits on y_text.
struct timer_face {
  int type;
  float y_buttons, dx_buttons, y_text;
};
constexpr timer_face kTimerFaces[] = {{343, -15, 16, 6}, {344, -11, 13, 6}, {345, -22, 15, 9}, {346, -22, 12, 5}};

}  // namespace

void update_clock() {
  const float t = mnw.locl_time;
  const float H = t / 3600.0f;
  const int h = (int)H;
  const float M = t / 60.0f - (float)h * 60.0f;
  const int m = (int)M;
  const float S = t - (float)h * 3600.0f - (float)m * 60.0f;
  hand(H * 30.0f, 2);
  hand(M * 6.0f, 1);
  hand(S * 6.0f, 0);
}

void update_HM_chrono() {
  const bool reset = but_bool(-37, 34, 12, 1) != 0;
  if (reset) mnw.timr_time = 0.0f;
  plot_ins_overlay(-37, 34, 0, reset ? 5 : 4, 8, 0, 0, 1);
  const bool date = but_bool(37, 34, 12, 1) != 0;
  if (date) date_timeout = mnw.totl_time + 3.0f;
  plot_ins_overlay(37, 34, 0, date ? 7 : 6, 8, 0, 0, 1);
  if (but_bool(-34, -40, 12, 0)) mnw.timer_running = mnw.timer_running == 0 ? 1 : 0;
  plot_ins_overlay(-34, -40, 0, mnw.timer_running ? 1 : 0, 8, 0, 0, 1);
  if (but_bool(34, -40, 12, 0)) time_is_GMT = !time_is_GMT;
  plot_ins_overlay(34, -40, 0, 2 + time_is_GMT, 8, 0, 0, 1);

  if (bus_powered()) {
    const two_numbers up = mnw.totl_time < date_timeout ? month_day(mnw.locl_date_jan1)
                                                        : hours_minutes(time_is_GMT ? mnw.zulu_time : mnw.locl_time);
    const two_numbers lo = timer_minutes_seconds();
    plot_two_numbers(-11, -1, 3, 15, up.first, up.second);
    plot_two_numbers(-11, -1, 3, -18, lo.first, lo.second);
  }
  hand(mnw.timr_time / 60.0f * 360.0f, 0);
}

void update_timer() {
  const timer_face* f = nullptr;
  for (const timer_face& x : kTimerFaces)
    if (x.type == ins_type) f = &x;
  if (!f) return;
  const float y = f->y_buttons, dx = f->dx_buttons;
  const bool lft_pressed = but_bool(-dx, y, 8, 0) != 0;
  const bool rgt_pressed = but_bool(dx, y, 8, 0) != 0;
  plot_ins_overlay(-dx, y, 0, but_bool(-dx, y, 8, 1) ? 1 : 0, 4, 0, 0, 1);
  plot_ins_overlay(dx, y, 0, but_bool(dx, y, 8, 1) ? 3 : 2, 4, 0, 0, 1);

  if (lft_pressed) {
    mode = intwrap(mode + 1, 0, 3);
    // Only type 346 shows universal time.
    if (mode == 0 && ins_type != 346) mode = 1;
  }
  if (rgt_pressed) {
    mode = 3;
    // Start, stop, zero, start ...
    if (mnw.timer_running) mnw.timer_running = 0;
    else if (mnw.timr_time == 0.0f) mnw.timer_running = 1;
    else mnw.timr_time = 0.0f;
  }

  if (!bus_powered()) return;
  two_numbers v{};
  switch (mode) {
    case 0: v = hours_minutes(mnw.zulu_time); break;
    case 1: v = hours_minutes(mnw.locl_time); break;
    case 2: v = month_day(mnw.locl_date_jan1); break;
    default: v = timer_minutes_seconds(); break;
  }
  // Type 345 has no legend for universal time, which a type-346 slot may
  // have left: it shows local time's.
  if (ins_type == 345) plot_ins_overlay(0, 2, 0, mode > 0 ? mode - 1 : 0, 3, 0, 0, 3);
  if (ins_type == 346) plot_ins_overlay(0, -5, 0, mode, 4, 0, 0, 3);
  plot_two_numbers(-14, -2, 3, f->y_text, v.first, v.second);
}
