// The autopilot's controls on the panel: mode engage buttons, mode lamps,
// the bank-limit ring, the target knobs with their counters and read-outs.
// The buttons change no mode themselves: they run the mode's key command,
// so a button, a key, a joystick button and the serial console agree.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

namespace {

void (*g_slot_command)(int slot) = nullptr;

bool in(int t, int lo, int hi) { return t >= lo && t <= hi; }

// One engage button: the key-map entry whose command it runs (-1: the
// back-course button, which toggles its flag itself) and the frame it shows.
struct engage {
  int entry;
  int frame;  // 0 off, 1 on, 2 captured
};

bool engage_of(int t, bool is_test, engage& b) {
  auto on = [&](bool cond) { return (cond || is_test) ? 1 : 0; };
  switch (t) {
    case 242: case 243: case 244: b = {10, on(nav.mode_thro == 10)}; return true;
    case 245: case 246: case 247: b = {11, on(nav.mode_hdng == 11)}; return true;
    case 399: case 400: case 401: b = {12, on(nav.mode_hdng == 12)}; return true;
    case 441: case 442: case 443: b = {13, on(nav.mode_alt_ == 13)}; return true;
    case 257: case 258: case 259: b = {14, on(nav.mode_alt_ == 14)}; return true;
    case 254: case 255: case 256: b = {15, on(nav.mode_alt_ == 15)}; return true;
    case 266: case 267: case 268: b = {16, on(nav.mode_alt_ == 16)}; return true;
    case 269: case 270: case 271: b = {17, on(nav.mode_alt_ == 17)}; return true;
    case 251: case 252: case 253: b = {18, nav.mode_hnav == 19 ? 2 : on(nav.mode_hnav == 18)}; return true;
    case 260: case 261: case 262: b = {20, nav.mode_vnav == 21 ? 2 : on(nav.mode_vnav == 20)}; return true;
    case 263: case 264: case 265: b = {-1, on(nav.loc_is_back == 1)}; return true;
    default: return false;
  }
}

// A mode lamp: lit while its mode holds.
bool lamp_of(int t, bool& lit) {
  switch (t) {
    case 272: lit = nav.mode_thro == 10; return true;
    case 273: lit = nav.mode_hdng == 11; return true;
    case 402: lit = nav.mode_hdng == 12; return true;
    case 444: lit = nav.mode_alt_ == 13; return true;
    case 277: lit = nav.mode_alt_ == 14; return true;
    case 276: lit = nav.mode_alt_ == 15; return true;
    case 280: lit = nav.mode_alt_ == 16; return true;
    case 281: lit = nav.mode_alt_ == 17; return true;
    case 275: lit = nav.mode_hnav == 18 || nav.mode_hnav == 19; return true;
    case 278: lit = nav.mode_vnav == 20 || nav.mode_vnav == 21; return true;
    case 279: lit = nav.loc_is_back == 1; return true;
    default: return false;
  }
}

// The signed step of a press in box (x1, y1)..(x2, y2), split on the
// diagonal through (cx, cy): the lower-left half lowers, the upper-right
// half raises, the diagonal itself does nothing.
float split_step(float x1, float y1, float x2, float y2, float cx, float cy, float step, int cur_lo, int cur_hi) {
  if (!in_ins_box(x1, y1, x2, y2)) return 0.0f;
  const float dx = mnw.mx - (cx * ins_size + mnw.win_x), dy = mnw.my - (cy * ins_size + mnw.win_y);
  if (dx + dy < 0.0f) {
    mnw.cursor_type = cur_lo;
    return -step;
  }
  if (dx + dy > 0.0f) {
    mnw.cursor_type = cur_hi;
    return step;
  }
  return 0.0f;
}

// The bank-limit ring around the heading knob of type 495.
void bank_ring() {
  const float press = mnw.mouse_clicked ? 1.0f : 0.0f;
  // A press on the knob's centre belongs to the heading.
  if (split_step(-12, -10, 8, 10, -2, 0, press, 2, 3) != 0.0f) return;
  const float step = split_step(-22, -20, 18, 20, -2, 0, press, 4, 5);
  nav.hdg_roll_mode = intlim(nav.hdg_roll_mode + (int)step, 0, 6);
  plot_ins_overlay(0, 0, 0, nav.hdg_roll_mode, 7, 0, 0, 1);
}

void knob(int t) {
  const float cx = in(t, 290, 293) ? 26.0f : 0.0f;
  float click, rate, lo, hi;
  float* target;
  bool heading = false;
  switch (t) {
    case 282: case 494: case 290:
      target = &nav.asi_hold_kts_mac;
      if (nav.km_is_mach) {
        click = 0.01f, rate = 0.1f, lo = 0.0f, hi = 9.99f;
      } else {
        click = 1.0f, rate = 50.0f, lo = 0.0f, hi = 999.0f;
      }
      break;
    case 283: case 495: case 291:
      target = &nav.hdg_hold_mag, click = 1.0f, rate = 30.0f, lo = 0.0f, hi = 360.0f, heading = true;
      break;
    case 284: case 496: case 292:
      target = &nav.alt_hold_ft_dial, click = 100.0f, rate = 2000.0f, lo = 0.0f, hi = 99900.0f;
      break;
    case 285: case 497: case 293:
      target = &nav.vvi_hold_fpm, click = 100.0f, rate = 1000.0f, lo = -9999.0f, hi = 9999.0f;
      break;
    default:
      return;
  }
  float step = mnw.mouse_clicked ? click : 0.0f;
  if (mnw.delay_dragging) step = rate * mnw.prd_FM;
  const float d = split_step(cx - 15, -15, cx + 15, 15, cx, 0, step, 4, 5);
  if (d == 0.0f) return;
  // A knob holds its target within the limits; what others write is left
  // to the snapping below.
  *target = heading ? wrap_heading_360(*target + d) : fltlim(*target + d, lo, hi);
}

// The targets on their quanta while no button is held, halves away from zero.
void snap_targets() {
  if (mnw.now_dragging) return;
  // Hundredths by division: a product with 0.01 (just under a hundredth in
  // binary) would leave Mach 0.05 a hair below, and its read-out at 0.04.
  if (nav.km_is_mach) nav.asi_hold_kts_mac = (float)intround(nav.asi_hold_kts_mac * 100.0f) / 100.0f;
  else nav.asi_hold_kts_mac = fltnear(nav.asi_hold_kts_mac, 1.0f);
  nav.hdg_hold_mag = fltnear(nav.hdg_hold_mag, 1.0f);
  nav.alt_hold_ft_dial = fltnear(nav.alt_hold_ft_dial, 100.0f);
  nav.vvi_hold_fpm = fltnear(nav.vvi_hold_fpm, 100.0f);
}

void read_out(int t) {
  const bool efis = in(t, 592, 595);
  if (!efis && !in(t, 290, 293)) return;
  if (efis) plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
  const float x_os = efis ? 6.0f : 0.0f, y_os = efis ? 0.0f : 1.0f;
  switch (efis ? t - 302 : t) {
    case 290:
      NUM_plot_number(x_os - 10, y_os, nav.asi_hold_kts_mac, 3, nav.km_is_mach ? 2 : 0, 0);
      break;
    case 291: NUM_plot_number(x_os - 10, y_os, nav.hdg_hold_mag, 3, 0, 0); break;
    case 292: NUM_plot_number(x_os - 20, y_os, nav.alt_hold_ft_dial, 5, 0, 0); break;
    case 293: NUM_plot_number(x_os - 15, y_os, nav.vvi_hold_fpm, 4, 0, 0); break;
    default: break;
  }
}

void counter(int t) {
  float val;
  int drums;
  switch (t) {
    case 286:
      val = nav.km_is_mach ? nav.asi_hold_kts_mac * 100.0f : nav.asi_hold_kts_mac, drums = 4;
      break;
    case 287: val = (float)intround(nav.hdg_hold_mag), drums = 3; break;
    case 288: val = nav.alt_hold_ft_dial * 0.01f, drums = 3; break;
    case 289: {
      // Tenths of the magnitude, with a leading 1 for a descent.
      const float tenths = std::fabs(nav.vvi_hold_fpm) * 0.1f;
      val = (float)clamp_to_int(tenths, 999.0f) + (nav.vvi_hold_fpm < 0.0f ? 1000.0f : 0.0f), drums = 4;
      break;
    }
    default: return;
  }
  plot_solid_0_10_vert(0, 0, val, drums, 0, 1, 0);
}

}  // namespace

// Degrees brought into 0..360, 360 itself kept (a heading target of 360
// reads 360, not 0).
float wrap_heading_360(float v) {
  if (v > 360.0f) {
    v = std::fmod(v, 360.0f);
    if (v == 0.0f) v = 360.0f;
  } else if (v < 0.0f) {
    v = std::fmod(v, 360.0f);
    if (v < 0.0f) v += 360.0f;
  }
  return v;
}

void PANEL_set_slot_command(void (*command)(int slot)) { g_slot_command = command; }

void update_otto() {
  const int t = ins_type;
  const bool is_test = mnw.totl_time < nav.auto_test_timeout;
  const bool powered = gauge_bus_live();
  int val = 0, val_max = -1;

  engage b;
  if (engage_of(t, is_test, b)) {
    if (but_mouse_region(-12, -12, 12, 12, 0)) {
      if (b.entry < 0) nav.loc_is_back = nav.loc_is_back ? 0 : 1;
      else if (g_slot_command) g_slot_command(b.entry);
      // The mode changed at once: the lamp of this frame shows the new one.
      engage_of(t, is_test, b);
    }
    val_max = 2;
    val = b.frame;
  }
  bool lit;
  if (lamp_of(t, lit)) {
    val = (lit || is_test) ? 1 : 0;
    val_max = 1;
  }
  if (powered && val >= 0 && val_max >= 0) plot_ins_overlay(0, 0, 0, val, (float)(val_max + 1), val > 0, 0, 1);

  if (t == 495) bank_ring();
  knob(t);
  snap_targets();
  if (powered) read_out(t);
  counter(t);
}
