// The legacy panel's radio heads: NAV, COM and NAV-COM heads with or
// without standby, the ADF heads and the all-in-one heads that tune six
// radios through one row of digits. Only the digits, the ADF marker and the
// lit selector buttons are drawn; the face is the panel art under the slot.
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_services.h"

float OLD_but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going) {
  return but_scroll(but_typ, x, y, s, rate1, rate2, keep_going);
}
int OLD_dual_knob(float x, float y) { return but_dual_knob(x, y); }
int OLD_push_button(float x, float y, float h) { return OLD_but_mouse_region(x - h, y - h, x + h, y + h, 0); }

namespace {

constexpr int DIGITS = 45;

// The radio shown by the all-in-one heads (0 NAV 1, 1 NAV 2, 2 COM 1,
// 3 COM 2, 4 ADF 1, 5 ADF 2), one for every slot of them.
int mode = 0;
// The standby ADF digit under the marker (1 hundreds .. 3 units): one for
// the ADF heads, one for the all-in-one heads.
int adf_digit = 1;
int aio_adf_digit = 1;

// Positions are panel units from the slot origin, scaled here.
void draw_mhz(float x, float y, int freq, int charset) {
  const float k = legacy_scale();
  OLD_OGL_number(DIGITS, x * k, y * k, freq / 100.0f, 5, 2, 0, charset);
}
void draw_khz(float x, float y, int freq, int charset) {
  const float k = legacy_scale();
  OLD_OGL_number(DIGITS, x * k, y * k, (float)freq, 3, 0, 0, charset);
}
void draw_marker(float x, float y, int charset) {
  const float k = legacy_scale();
  OLD_OGL_string(DIGITS, x * k, y * k, "_", 9999, charset);
}

void swap(int& a, int& b) {
  const int t = a;
  a = b;
  b = t;
}

// A ring step (+-1) moves the marker one place, wrapping within 1..3.
void move_marker(int& digit, int step) {
  digit += step;
  if (digit > 3) digit = 1;
  if (digit < 1) digit = 3;
}

struct head_layout {
  float nav_kx, nav_ky, com_kx, com_ky;  // knob centres
  float nav_dx, nav_dy, com_dx, com_dy;  // active digits (standby 10 lower)
  float nav_fx, com_fx, ff_y;            // flip-flop centres
};
// Index: NAV-COM (0) or single radio (1), standby (1) or not (0).
const head_layout SINGLE[2] = {{10, -15, 10, -15, -16, 8, -16, 8, 0, 0, 0}, {15, -22, 15, -22, -31, 23, -31, 23, 24, 24, 20}};
const head_layout BOTH[2] = {{51, -15, -31, -15, 25, 8, -57, 8, 0, 0, 0}, {56, -22, -24, -22, 10, 23, -70, 23, 65, -15, 20}};

void navcom_head(int w, int is_nav, int is_com, int is_ff) {
  const int cs = is_ff ? 113 : 112;
  const head_layout& g = (is_nav && is_com) ? BOTH[is_ff ? 1 : 0] : SINGLE[is_ff ? 1 : 0];
  if (is_nav) {
    const int step = OLD_dual_knob(g.nav_kx, g.nav_ky);
    if (step) NAVinc(is_ff ? &nav.NfreqSTDBY[w] : &nav.Nfreq[w], step, step < 0 ? -step : step);
  }
  if (is_com) {
    const int step = OLD_dual_knob(g.com_kx, g.com_ky);
    if (step) COMinc(is_ff ? &nav.CfreqSTDBY[w] : &nav.Cfreq[w], step, step < 0 ? -step : step);
  }
  if (is_nav) {
    draw_mhz(g.nav_dx, g.nav_dy, nav.Nfreq[w], cs);
    if (is_ff) draw_mhz(g.nav_dx, g.nav_dy - 10, nav.NfreqSTDBY[w], cs);
  }
  if (is_com) {
    draw_mhz(g.com_dx, g.com_dy, nav.Cfreq[w], cs);
    if (is_ff) draw_mhz(g.com_dx, g.com_dy - 10, nav.CfreqSTDBY[w], cs);
  }
  if (!is_ff) return;
  // Tested after the digits: a swap shows from the next pass.
  if (is_com && OLD_push_button(g.com_fx, g.ff_y, 6)) swap(nav.Cfreq[w], nav.CfreqSTDBY[w]);
  if (is_nav && OLD_push_button(g.nav_fx, g.ff_y, 6)) swap(nav.Nfreq[w], nav.NfreqSTDBY[w]);
}

void adf_head(int w, int is_ff) {
  const int cs = is_ff ? 113 : 112;
  if (!is_ff) {
    // Every digit is stepped every pass, a step of 0 included, so a value
    // of four digits loses its thousands on the first powered pass.
    const float kx[3] = {-18, 0, 18};
    for (int part = 1; part <= 3; part++)
      ADFinc(&nav.Nfreq[w], (int)OLD_but_scroll(0, kx[part - 1], -10, 8, 1, 0, 0), part);
    draw_khz(-10, 2, nav.Nfreq[w], cs);
    return;
  }
  const int step = OLD_dual_knob(16, -21);
  if (step == 1 || step == -1) move_marker(adf_digit, step);
  if (step == 2 || step == -2) ADFinc(&nav.NfreqSTDBY[w], step / 2, adf_digit);
  draw_khz(-15, 23, nav.Nfreq[w], cs);
  draw_khz(-15, 13, nav.NfreqSTDBY[w], cs);
  draw_marker(6.0f * adf_digit - 21, 10, cs);
  if (OLD_but_mouse_region(20, 13, 30, 23, 0)) swap(nav.Nfreq[w], nav.NfreqSTDBY[w]);
}

struct all_in_one_layout {
  float half, col[3], row[2], kx, ky, digit_y, active_x, standby_x, ff_x, ff_y, ff_half;
};
const all_in_one_layout AIO_231 = {10, {-45, -18, 9}, {-7, -27}, 54, -18, 15, -64, 20, 0, 18, 8};
const all_in_one_layout AIO_474 = {7, {-37, -14, 9}, {0, -10}, 37, 0, 8, -40, 15, 0, 14, 6};

void all_in_one_head() {
  const bool big = ins_type == 231;
  const all_in_one_layout& g = big ? AIO_231 : AIO_474;
  const int cs = 114;
  if (mode < 0 || mode > 5) mode = 0;
  for (int radio = 0; radio < 6; radio++) {
    const float x = g.col[radio / 2], y = g.row[radio % 2];
    if (OLD_push_button(x, y, g.half)) mode = radio;
    if (radio != mode) continue;
    OLD_plot_INS_handle(x * legacy_scale(), y * legacy_scale(), radio);
    if (big) OLD_plot_INS_handle(x * legacy_scale(), (y + 9) * legacy_scale(), 10 + radio);
  }
  const int step = OLD_dual_knob(g.kx, g.ky);
  const int part = step < 0 ? -step : step;
  if (mode <= 1) {
    if (step) NAVinc(&nav.NfreqSTDBY[mode], step, part);
    draw_mhz(g.active_x, g.digit_y, nav.Nfreq[mode], cs);
    draw_mhz(g.standby_x, g.digit_y, nav.NfreqSTDBY[mode], cs);
  } else if (mode <= 3) {
    if (step) COMinc(&nav.CfreqSTDBY[mode - 2], step, part);
    draw_mhz(g.active_x, g.digit_y, nav.Cfreq[mode - 2], cs);
    draw_mhz(g.standby_x, g.digit_y, nav.CfreqSTDBY[mode - 2], cs);
  } else {
    if (part == 1) move_marker(aio_adf_digit, step);
    if (part == 2) ADFinc(&nav.NfreqSTDBY[mode - 2], step / 2, aio_adf_digit);
    draw_khz(g.active_x, g.digit_y, nav.Nfreq[mode - 2], cs);
    draw_khz(g.standby_x, g.digit_y, nav.NfreqSTDBY[mode - 2], cs);
    draw_marker(g.standby_x + 6.0f * (aio_adf_digit - 1), g.digit_y - 2, cs);
  }
  if (!OLD_push_button(g.ff_x, g.ff_y, g.ff_half)) return;
  if (mode == 2 || mode == 3)
    swap(nav.Cfreq[mode - 2], nav.CfreqSTDBY[mode - 2]);
  else {
    const int r = mode <= 1 ? mode : mode - 2;
    swap(nav.Nfreq[r], nav.NfreqSTDBY[r]);
  }
}

}  // namespace

void OLD_update_navcomadf(int w, int is_nav, int is_com, int is_adf, int is_ff) {
  if (!gauge_bus_live()) return;
  if (is_nav && is_com && is_adf) return all_in_one_head();
  // The loop hands a fixed radio; anything else is held to a real one.
  if (is_adf && !is_nav && !is_com) return adf_head(w == 3 ? 3 : 2, is_ff);
  navcom_head(w == 1 ? 1 : 0, is_nav, is_com, is_ff);
}
