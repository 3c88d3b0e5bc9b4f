// The DME heads: distance, ground speed and time to the station of a
// receiver, some with the DME's own frequency, and the switches that pick
// what they show and which NAV receiver the slaved heads follow.
#include <cstdlib>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/radio_heads.h"

namespace {

// Draws the DME heads and handles their clicks, with ins_type choosing the variant. The switches
// store their state in nav.DME_mode and nav.DME_01. dme_readouts hands the mode to positions,
// which says where each value sits on this head, and draws only the values that were given a
// place. nav.DME_01 does not steer the readouts here: their receiver index comes from the caller.
// The knobs step entries of nav.Nfreq, the array the frequency readout shows.
constexpr float NOT_SHOWN = -9999.9f;

struct spot {
  float x = NOT_SHOWN, y = NOT_SHOWN;
  // Only x is tested, against a limit just above the sentinel, so a real position must keep x
  // greater than -9999.
  bool shown() const { return x > -9999.0f; }
};

struct readouts {
  spot frq, dis, spd, tim;
};

// Values left unset stay hidden, so an unlisted type, or type 235 or 236 in a mode other than 1 or
// 2, yields an empty head.
readouts positions(int type, int mode) {
  readouts r;
  switch (type) {
    case 237:
      r.dis = {-76, 4};
      r.spd = {-28, 4};
      r.tim = {2, 4};
      break;
    case 235:
      if (mode == 1) {
        r.frq = {-76, 4};
        r.dis = {-22, 4};
      } else if (mode == 2) {
        r.spd = {-76, 4};
        r.tim = {-22, 4};
      }
      break;
    case 454:
      if (mode == 1) {
        r.frq = {-76, 10};
        r.dis = {-76, -4};
        r.tim = {-22, 10};
      } else {
        // Modes 0 and 2 share this layout; mode 1 gives the speed's place to the frequency.
        r.dis = {-76, -4};
        r.spd = {-76, 10};
        r.tim = {-22, 10};
      }
      break;
    case 238:
      r.dis = {-32, 24};
      r.tim = {-32, 12};
      break;
    case 236:
      if (mode == 1) {
        r.frq = {-32, 24};
        r.dis = {-32, 12};
      } else if (mode == 2) {
        r.spd = {-32, 24};
        r.tim = {-32, 12};
      }
      break;
    default:
      break;
  }
  return r;
}

void label(spot at, float dx, int frame) { plot_ins_overlay(at.x + dx, at.y - 1, 0, frame, 6, 1, 0, 2); }

}  // namespace

void ga_dme_controls(bool power) {
  const int type = ins_type;
  // Power gates only the tuning knob; the switches below still respond and draw without it.
  if (power && (type == 235 || type == 454)) {
    const int delta = but_dual_knob(64, type == 235 ? -7 : -5);
    if (delta) NAVinc(&nav.Nfreq[5], delta, std::abs(delta));
  }
  switch (type) {
    case 237:
      if (but_mouse_region(46, -8, 62, 8, 0)) nav.DME_01 = 0;
      if (but_mouse_region(62, -8, 78, 8, 0)) nav.DME_01 = 1;
      plot_ins_overlay(62, 0, 0, intlim(nav.DME_01, 0, 1), 2, 0, 0, 1);
      break;
    case 235:
      if (but_mouse_region(26, -7, 38, 5, 0)) nav.DME_mode = 1;
      if (but_mouse_region(38, -7, 50, 5, 0)) nav.DME_mode = 2;
      plot_ins_overlay(38, 1, 0, nav.DME_mode - 1, 2, 0, 0, 1);
      break;
    case 454:
      if (but_mouse_region(12, -2, 24, 10, 0)) nav.DME_mode = 0;
      if (but_mouse_region(24, -2, 36, 10, 0)) nav.DME_mode = 1;
      if (but_mouse_region(36, -2, 48, 10, 0)) nav.DME_mode = 2;
      plot_ins_overlay(30, 8, 0, intlim(nav.DME_mode, 0, 2), 5, 0, 0, 1);
      if (but_mouse_region(18, -12, 30, 0, 0)) nav.DME_01 = 0;
      if (but_mouse_region(30, -12, 42, 0, 0)) nav.DME_01 = 1;
      // Both switches share one five-frame strip: the mode uses frames 0 to 2, so this one adds 3
      // and uses 3 or 4.
      plot_ins_overlay(30, -3, 0, intlim(nav.DME_01, 0, 1) + 3, 5, 0, 0, 1);
      break;
    default:
      break;
  }
}

void bc_dme_knob(int w) {
  const int delta = but_dual_knob(15, -22);
  if (delta) NAVinc(&nav.Nfreq[w], delta, std::abs(delta));
}

// The switch is drawn before the click is applied, so its picture changes on the next call.
void bc_dme_switch() {
  const bool clicked = but_mouse_region(20, 13, 32, 25, 0) != 0;
  if (ins_type == 236) {
    plot_ins_overlay(26, 19, 0, nav.DME_mode == 2 ? 3 : 4, 7, 0, 0, 1);
    if (clicked) nav.DME_mode = nav.DME_mode == 1 ? 2 : 1;
  } else {
    plot_ins_overlay(26, 19, 0, nav.DME_01 != 0 ? 3 : 4, 7, 0, 0, 1);
    if (clicked) nav.DME_01 = nav.DME_01 == 0 ? 1 : 0;
  }
}

void dme_readouts(int w) {
  const readouts r = positions(ins_type, nav.DME_mode);
  // Without reception the numbers are left out, but the labels and the tuned frequency still show.
  const bool received = nav.has_dme[w] != 0;
  if (r.frq.shown()) {
    plot_mhz(r.frq.x, r.frq.y, nav.Nfreq[w]);
    label(r.frq, 42, 5);
  }
  if (r.dis.shown()) {
    if (received) NUM_plot_number(r.dis.x, r.dis.y, nav.dme_dist_nm[w], 5, 1, 0);
    label(r.dis, 40, 3);
  }
  if (r.spd.shown()) {
    if (received) NUM_plot_number(r.spd.x, r.spd.y, nav.dme_sped[w], 3, 0, 0);
    label(r.spd, 22, 2);
  }
  if (r.tim.shown()) {
    if (received) NUM_plot_number(r.tim.x, r.tim.y, nav.dme_time[w], 3, 0, 0);
    label(r.tim, 24, 4);
  }
}
