// Joysticks and the mouse as the simulator's control inputs. Up to three
// controllers, opened at start-up in the order they are attached, fill 15
// raw axis slots and 96 button slots in one running count each pass; every
// raw axis calibrates itself from the range it has been seen to cover and
// drives the control function the user assigned to it.
#include "simulator/io/joystick.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os_joystick.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/io/serial.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr int kSlots = 3;       // device slots
constexpr int kMaxAxes = 8;     // X, Y, Z, three rotations, two sliders
constexpr int kMaxHats = 4;
constexpr int kButtons = 21;    // buttons 1 to 21 of every device
constexpr int kRawSlots = 15;
constexpr int kButtonSlots = 96;

int g_inited = 0;
int g_dev[kSlots] = {-1, -1, -1};
int g_axes[kSlots], g_hats[kSlots];
int o_fire_key_down = 0;
float o_cntr_y_now = 0.0f;
bool o_cntr_y_set = false;
int g_collective_before[3];  // slots 29 to 31 of the previous pass

// A hat's position in hundredths of a degree clockwise from forward; -1 centred.
int hat_angle(int bits) {
  static const int angle[16] = {-1,   0,    9000, 4500, 18000, -1, 13500, -1,
                                27000, 31500, -1, -1,  22500, -1, -1,    -1};
  return angle[bits & 15];
}

bool finite_in(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// Settings that came from the preferences or a plug-in held to their ranges,
// so that a damaged value cannot make the curve or the ratio misbehave.
void hold_settings() {
  for (int k = 0; k < 3; k++) {
    float& n = mnw.joy_null_rat[k];
    n = std::isfinite(n) ? fltlim(n, 0.0f, 0.2f) : 0.0f;
    float& p = mnw.joy_power_rat[k];
    p = std::isfinite(p) ? fltlim(p, 0.0f, 1.0f) : 1.0f;
    float& d = mnw.damp_rat[k];
    d = std::isfinite(d) ? fltlim(d, 0.0f, 1.0f) : 0.0f;
  }
  for (int i = 0; i < kRawSlots; i++) {
    if (!finite_in(mnw.lo_raw_dat[i], -9.9e9f, 9.9e9f) || !finite_in(mnw.hi_raw_dat[i], -9.9e9f, 9.9e9f)) {
      mnw.lo_raw_dat[i] = 9.9e9f;
      mnw.hi_raw_dat[i] = -9.9e9f;
    }
    mnw.joy_AXIS_use[i] = intlim(mnw.joy_AXIS_use[i], 0, 26);
  }
}

// The devices' values into the raw axis and button slots.
void read_devices() {
  OS_joy_update();
  int raw = 0, butn = 0;
  auto next_button = [&butn](int v) {
    mnw.n_button_pressed[butn] = v;
    butn = intmin2(butn + 1, kButtonSlots - 1);
  };
  for (int s = 0; s < kSlots; s++) {
    const int h = g_dev[s];
    if (h < 0) continue;
    // An unplugged device is passed over, its slots kept so that the other
    // devices' axes and buttons stay where they are assigned; the mouse,
    // the console and the buttons still run.
    if (!OS_joy_attached(h)) {
      raw = intmin2(raw + g_axes[s], kRawSlots - 1);
      butn = intmin2(butn + 8 * g_hats[s] + kButtons, kButtonSlots - 1);
      continue;
    }
    for (int a = 0; a < g_axes[s]; a++) {
      mnw.joy_raw_dat[raw] = fltlim((float)OS_joy_axis(h, a) * 100.0f / 32767.0f, -100.0f, 100.0f);
      raw = intmin2(raw + 1, kRawSlots - 1);
    }
    for (int k = 0; k < g_hats[s]; k++) {
      const int angle = hat_angle(OS_joy_hat(h, k));
      for (int p = 0; p < 8; p++) next_button(angle == p * 4500 ? 1 : 0);
    }
    for (int b = 0; b < kButtons; b++) next_button(OS_joy_button(h, b) ? 128 : 0);
  }
}

// Each raw slot widens its calibration and, when it moved, sets its function.
void process_axes(const float* raw_before) {
  for (int i = 0; i < kRawSlots; i++) {
    const float raw = mnw.joy_raw_dat[i];
    float& lo = mnw.lo_raw_dat[i];
    float& hi = mnw.hi_raw_dat[i];
    lo = fltmin2(lo, raw);
    hi = fltmax2(hi, raw);
    const int f = mnw.joy_AXIS_use[i];
    if (f <= 0 || f > 26) continue;
    mnw.assigned[f] = raw != raw_before[i] ? 1 : 0;
    if (!mnw.assigned[f]) continue;
    mnw.has_joy = 1;
    float r = 0.5f;
    if (lo != hi) {
      r = (raw - lo) / (hi - lo);
      if (mnw.joy_rev_axis[i]) r = 1.0f - r;
    }
    r = fltlim(r, 0.0f, 1.0f);
    mnw.axis[f] = f <= 3 ? JOY_curve(2.0f * r - 1.0f, f - 1) : r;
  }
}

// The centre the mouse flies about: the panel's view centre in the cockpit
// views, the middle of the screen elsewhere.
void flight_centre(float* cx, float* cy) {
  const int v = ren.view_type_act;
  if ((v >= 1500 && v <= 1513) || v == 1520) {
    const int lit = ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 1 : 0;
    int k = 0;
    switch (v) {
      case 1500: case 1520: k = 8 * lit; break;
      case 1506: case 1513: k = 1; break;
      case 1508: k = 2; break;
      case 1510: k = 3; break;
      case 1511: k = 4; break;
      case 1509: k = 5; break;
      case 1507: k = 6; break;
      case 1505: case 1512: k = 7; break;
      default: k = 0;
    }
    *cx = veh[0].HUD_ctr_x;
    *cy = veh[0].HUD_ctr_y[k] - mnw.look_up;
  } else {
    *cx = 512.0f;
    *cy = (float)mnw.y_res_now * 0.5f / (mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f);
  }
}

void mouse_flight() {
  float cx = 0.0f, cy = 0.0f;
  flight_centre(&cx, &cy);
  const bool click = mnw.mouse_clicked && std::fabs(mnw.mx - cx) <= 100.0f && std::fabs(mnw.my - cy) <= 100.0f;
  bool other_input = mnw.has_joy || mnw.eq_console_yoke || net.getting_rawjoy || net.getting_astab ||
                     net.getting_flightcons;
  for (int c = 14; c <= 17; c++) other_input = other_input || net.use_ip[c];
  if (other_input) {
    mnw.mouse_is_joy = 0;
    if (click) ren.mouse_look = !ren.mouse_look;
  } else if (click) {
    mnw.mouse_is_joy = !mnw.mouse_is_joy;
  }
  if (!o_cntr_y_set) o_cntr_y_now = cy, o_cntr_y_set = true;
  if (std::fabs(cy - o_cntr_y_now) > 1.0f) ren.mouse_look = mnw.mouse_is_joy = 0;
  o_cntr_y_now = cy;

  if (mnw.mouse_is_joy) {
    mnw.axis[2] = fltlim((mnw.mx - cx) * 0.01f, -1.0f, 1.0f);
    mnw.axis[1] = -fltlim((mnw.my - cy) * 0.01f, -1.0f, 1.0f);
    mnw.assigned[1] = mnw.assigned[2] = 1;
  }
  if (ren.mouse_look) {
    const float w = mnw.x_res_now > 0 ? (float)mnw.x_res_now : 1024.0f;
    const float h = mnw.y_res_now > 0 ? (float)mnw.y_res_now : 768.0f;
    const float psi = fltlim((mnw.mx - cx) * 360.0f / w, -180.0f, 180.0f);
    const float the = fltlim((mnw.my - cy) * 360.0f / h, -90.0f, 90.0f);
    if (ren.view_type_act == 1519 || ren.view_type_act == 1520) {
      ren.circ_psi_rad = -psi * (float)(M_PI / 180.0);
      ren.circ_the_rad = the * (float)(M_PI / 180.0);
    } else {
      ren.mouse_look_os_psi = psi;
      ren.mouse_look_os_the = the;
    }
  }
}

// The collective lever's three switches on slots 29 to 31: step the
// throttle once per press of 29 (up) or 30 (down); with 31 held, to the
// ends. Their state is kept across the clearing so a held switch steps once.
void collective_lever() {
  if (!veh[0].has_collective || !mnw.eq_collective_box) return;
  const int* n = mnw.n_button_pressed;
  const int* before = g_collective_before;
  if (n[30] && !before[1]) set_thro(0, flt[0].CONT_thro_ref[0] - 0.1f);
  if (n[29] && !before[0]) set_thro(0, flt[0].CONT_thro_ref[0] + 0.1f);
  if (n[31] && n[30]) set_thro(0, 0.0f);
  if (n[31] && n[29]) set_thro(0, veh[0].throt_max_FWD);
  for (int k = 0; k < 3; k++) {
    g_collective_before[k] = n[29 + k];
    mnw.n_button_pressed[29 + k] = 0;
  }
}

}  // namespace

void JOY_init() {
  g_inited = 1;
  for (int b = 0; b < kButtonSlots; b++) mnw.n_button_pressed[b] = mnw.o_button_pressed[b] = 0;
  for (int s = 0; s < kSlots; s++) g_dev[s] = -1, g_axes[s] = g_hats[s] = 0;
  hold_settings();
  if (!OS_joy_start()) return;
  // The third and every later controller go into the last slot; the one it
  // displaces is closed.
  int slot = 0;
  const int count = OS_joy_count();
  for (int i = 0; i < count; i++) {
    const int h = OS_joy_open(i);
    if (h < 0) continue;
    if (g_dev[slot] >= 0) OS_joy_close(g_dev[slot]);
    g_dev[slot] = h;
    g_axes[slot] = intlim(OS_joy_axes(h), 0, kMaxAxes);
    g_hats[slot] = intlim(OS_joy_hats(h), 0, kMaxHats);
    slot = intmin2(slot + 1, kSlots - 1);
  }
}

void JOY_close() {
  if (!g_inited) return;
  for (int s = 0; s < kSlots; s++)
    if (g_dev[s] >= 0) OS_joy_close(g_dev[s]), g_dev[s] = -1;
  OS_joy_stop();
  g_inited = 0;
}

void start_fire() { mnw.fire_key_is_down = 1; }
void stop_fire() { mnw.fire_key_is_down = 0; }

int in_single_fire() {
  const int first = mnw.fire_key_is_down && !o_fire_key_down;
  o_fire_key_down = mnw.fire_key_is_down;
  return first ? 1 : 0;
}

int in_contin_fire() { return mnw.fire_key_is_down; }

float JOY_curve(float input, int axis) {
  axis = intlim(axis, 0, 2);
  float x = input;
  const bool calibrating = mnw.top_win == 14 && set.joyW_tab == 1;
  if (!calibrating && (mnw.has_joy || mnw.eq_console_yoke)) {
    const float n = mnw.joy_null_rat[axis];
    if (x < 0.0f) x = fltmin2(x + n, 0.0f);
    if (x > 0.0f) x = fltmax2(x - n, 0.0f);
  }
  const float e = fltlim(1.5f - 3.0f * (mnw.joy_power_rat[axis] - 1.0f), 1.5f, 4.5f);
  if (x == 0.0f) return 0.0f;
  const float y = std::pow(std::fabs(x), e);
  return x < 0.0f ? -y : y;
}

void JOY_get() {
  for (int b = 0; b < kButtonSlots; b++) {
    mnw.o_button_pressed[b] = mnw.n_button_pressed[b];
    mnw.n_button_pressed[b] = 0;
  }
  float raw_before[kRawSlots];
  for (int i = 0; i < kRawSlots; i++) raw_before[i] = mnw.joy_raw_dat[i], mnw.joy_raw_dat[i] = 0.0f;
  for (int& a : mnw.assigned) a = 0;
  hold_settings();
  if (g_inited) read_devices();

  if (!mnw.first_miss_cycle) process_axes(raw_before);
  if (mnw.top_win == 0) mouse_flight();
  update_hardware_out();

  if (mnw.has_joy || mnw.eq_console_yoke) {
    const int* n = mnw.n_button_pressed;
    const int* o = mnw.o_button_pressed;
    const int* use = mnw.joy_BUTN_use;
    for (int b = 0; b < kButtonSlots; b++)
      if (n[b] && !o[b]) JOY_press_one(use[b]);
    for (int b = 0; b < kButtonSlots; b++)
      if (!n[b] && o[b]) JOY_release_one(use[b]);
    for (int b = 0; b < kButtonSlots; b++)
      if (n[b]) JOY_press_always(use[b]);
    for (int b = 0; b < kButtonSlots; b++)
      if (!n[b]) JOY_release_always(use[b]);
  }
  collective_lever();
}
