// The radio heads' drawer: which head is powered, the order of its work, and
// the all-in-one heads that put six radios behind one pair of read-outs.
#include <cstdlib>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/radio_heads.h"
#include "simulator/ui/set_struct.h"

int radio_mode = 0;
int radio_adf_digit = 1;
int ff_adf_digit = 1;

void plot_mhz(float x, float y, int freq) { NUM_plot_number_int(x, y, freq, 5, 2); }
void plot_khz(float x, float y, int freq) { NUM_plot_number_int(x, y, freq, 3, 0); }

// Digits stand 6 units apart, so digit 3 puts the underscore 12 units right of x.
void plot_adf_cursor(float x, float y, int digit) {
  NUM_plot_string(x + (float)(intlim(digit, 1, 3) - 1) * 6.0f, y, "_");
}

// A step of 1 or -1 moves the cursor and 2 or -2 turns the digit under it; 0 only writes the
// clamped digit back. ADFinc wraps the digit without a carry, so 399 with digit 3 stepped up
// becomes 390.
void adf_dual_knob(int delta, int* freq, int* digit) {
  int d = intlim(*digit, 1, 3);
  if (delta == 1) d = d == 3 ? 1 : d + 1;
  if (delta == -1) d = d == 1 ? 3 : d - 1;
  if (delta == 2) ADFinc(freq, 1, d);
  if (delta == -2) ADFinc(freq, -1, d);
  *digit = d;
}

void all_in_one_head(bool power) {
  const bool big = ins_type == 231;
  const float s = big ? 10 : 7;
  const float sx[3] = {big ? -45.0f : -35.0f, big ? -18.0f : -13.0f, 9.0f};
  const float sy1 = big ? -6 : 1, sy2 = big ? -26 : -11;
  const float fy = big ? 19 : 13, fx1 = big ? -54 : -46, fx2 = big ? 24 : 10;
  const float tog_x = 0, tog_y = big ? 18 : 14, tog_s = big ? 8 : 6;
  const float knob_x = big ? 54 : 37, knob_y = big ? -18 : 0;

  // Two radios share a column: k = 3 stands in column 1, lower row. The buttons come before the
  // power test, so a radio can be chosen on a dead head.
  for (int k = 0; k < 6; k++) {
    const float x = sx[k / 2], y = (k % 2) ? sy2 : sy1;
    if (but_mouse_region(x - s, y - s, x + s, y + s, 0)) radio_mode = k;
    // Each radio has a pair of frames, so radio 4 shows 9 when chosen and 8 otherwise; 12 and 13
    // belong to the flip-flop.
    if (big) plot_ins_overlay(x, y, 0, 2 * k + (radio_mode == k ? 1 : 0), 14, 0, 0, 1);
    if (radio_mode == k && power) plot_ins_overlay(x, y, 0, 0, 1, 1, 0, 2);
  }
  if (big) plot_ins_overlay(tog_x, tog_y, 0, but_bool(tog_x, tog_y, tog_s, 1) ? 13 : 12, 14, 0, 0, 1);
  if (!power) return;

  const int delta = but_dual_knob(knob_x, knob_y);
  // Clamped because the mode is a shared global and indexes the arrays below.
  const int mode = intlim(radio_mode, 0, 5);
  int *active, *standby;
  if (mode <= 1) {
    active = &nav.Nfreq[mode];
    standby = &nav.NfreqSTDBY[mode];
    // The size of the step picks the part and its sign the direction: -2 on 11030 takes the
    // fraction one channel down, to 11027.
    if (delta) NAVinc(standby, delta, std::abs(delta));
    plot_mhz(fx1, fy, *active);
    plot_mhz(fx2, fy, *standby);
  } else if (mode <= 3) {
    active = &nav.Cfreq[mode - 2];
    standby = &nav.CfreqSTDBY[mode - 2];
    if (delta) COMinc(standby, delta, std::abs(delta));
    plot_mhz(fx1, fy, *active);
    plot_mhz(fx2, fy, *standby);
  } else {
    // Modes 4 and 5 land on entries 2 and 3, behind the two NAV radios in the same arrays.
    active = &nav.Nfreq[mode - 2];
    standby = &nav.NfreqSTDBY[mode - 2];
    adf_dual_knob(delta, standby, &radio_adf_digit);
    plot_khz(fx1, fy, *active);
    plot_khz(fx2, fy, *standby);
    plot_adf_cursor(fx2, fy - 2, radio_adf_digit);
  }
  // The swap shows from the next frame: this frame's read-outs are drawn.
  if (but_mouse_region(tog_x - tog_s, tog_y - tog_s, tog_x + tog_s, tog_y + tog_s, 0)) {
    const int f = *active;
    *active = *standby;
    *standby = f;
  }
}

void update_NAV_COM_ADF(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff) {
  // The receiver arrays have six entries; the slaved DME heads follow NAV1
  // or NAV2 only, whatever DME_01 holds.
  w = intlim(w, 0, 5);
  // Type 454 may keep entry 5, the DME's own receiver; otherwise these types turn a w of 3 into 1.
  if (ins_type == 237 || ins_type == 238 || (ins_type == 454 && w != 5)) w = intlim(w, 0, 1);
  // Such a head needs only a live bus; the others also need their own power entry, which is 5 for
  // a DME.
  const bool all_in_one = is_nav && is_com && is_adf;
  // A bus ratio of exactly 0.1 is off.
  const bool power = gauge_bus_live() && (all_in_one || nav.power[is_dme ? 5 : w] != 0);

  if (all_in_one) {
    all_in_one_head(power);
    return;
  }
  if (ins_type == 235 || ins_type == 237 || ins_type == 454) ga_dme_controls(power);
  else single_head(w, is_nav, is_com, is_adf, is_dme, is_ff, power);
  if (is_dme && power) dme_readouts(w);
}
