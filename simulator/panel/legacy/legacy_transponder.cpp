// The legacy transponder heads: mode knob and IDENT, which work without
// power, the four code digits set by a knob per digit, a concentric knob
// with a marker or a keypad, and the reply lamp.
#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr int DIGITS = 45;

struct xpndr_layout {
  float ident_x, ident_y, mode_x, mode_y, lamp_x, lamp_y;
  float digit_x[4], digit_y;
  int charset;
};
const xpndr_layout GA = {-68, 8, 62, -2, -66, -6, {-38, -15, 8, 31}, 5, 112};
const xpndr_layout BC = {-3, -12, -19, -20, -34, -31, {-25, -15, -5, 5}, 17, 113};
const xpndr_layout HM = {17, -15, 50, -17, -16, 21, {27, 35, 43, 51}, 8, 114};
const xpndr_layout HMS = {4, -9, 27, -5, 4, 8, {14, 22, 30, 38}, 4, 114};

struct keypad_layout {
  float half, col[3], row[3];
};
const keypad_layout PAD_241 = {7, {-30, -16, -2}, {11, -4, -19}};
const keypad_layout PAD_475 = {5, {-41, -27, -13}, {10, 0, -10}};
// The keys row by row from the top; -1 is the reset key.
constexpr int KEYS[9] = {1, 2, 3, 4, 5, 6, 7, 0, -1};

// The place (0 thousands .. 3 units) under the marker of the single-knob
// head, and the keypads' next place to write.
int marker_place = 0;
int keypad_place = 0;

const xpndr_layout& layout() {
  switch (ins_type) {
    case 239: return GA;
    case 240: return BC;
    case 241: return HM;
    default: return HMS;
  }
}

void draw_digit(const xpndr_layout& g, int place, int digit) {
  const float k = legacy_scale();
  OLD_OGL_number(DIGITS, g.digit_x[place] * k, g.digit_y * k, (float)digit, 1, 0, 0, g.charset);
}

void reply_lamp(const xpndr_layout& g) {
  if (!(set.tran_alpha > 0.01f)) return;
  using namespace legacy_atlas;
  // The lamp keeps its size at every scale; only its place follows the slot.
  const float k = legacy_scale();
  const float x = g.lamp_x * k, y = g.lamp_y * k;
  const texel_rect& r = REPLY_LAMP;
  const float s1 = r.s1 / TEXELS, s2 = r.s2 / TEXELS, t1 = r.t1 / TEXELS, t2 = r.t2 / TEXELS;
  const float alpha = set.tran_alpha > 1.0f ? 1.0f : set.tran_alpha;
  OGL_2dquad(near_tex(), DIGITS, alpha, x - 4, y - 4, s1, t1, x - 4, y + 4, s1, t2, x + 4, y + 4, s2, t2, x + 4,
             y - 4, s2, t1, 1, 5);
}

}  // namespace

void OLD_update_xpndr(int manual_press) {
  const xpndr_layout& g = layout();
  if (OLD_push_button(g.ident_x, g.ident_y, 8) || manual_press) {
    set.tran_wink_time_left = 5.0f;
    set.tran_ID = 1;
  }
  if (manual_press) return;

  // The mode is held within 0..4 whoever set it, so the knob's sprite is
  // always one of its five.
  int mode = set.tran_mode + (int)OLD_but_scroll(0, g.mode_x, g.mode_y, 10, 1, 0, 0);
  mode = mode < 0 ? 0 : mode > 4 ? 4 : mode;
  set.tran_mode = mode;
  const float k = legacy_scale();
  OLD_plot_INS_handle(g.mode_x * k, g.mode_y * k, mode);

  if (!gauge_bus_live() || mode < 1) return;

  // A negative code (set by a peer or a plug-in) reads as its magnitude.
  const int code = nav.transponder < 0 ? -(nav.transponder % 10000) : nav.transponder;
  int xpn[4] = {code / 1000 % 10, code / 100 % 10, code / 10 % 10, code % 10};

  if (ins_type == 239) {
    const float knob_x[4] = {-37, -14, 9, 32};
    for (int place = 0; place < 4; place++) {
      XPNinc(&nav.transponder, (int)OLD_but_scroll(0, knob_x[place], -11, 10, 1, 0, 0), place + 1);
      draw_digit(g, place, xpn[place]);
    }
  } else if (ins_type == 240) {
    const int step = OLD_dual_knob(16, -21);
    if (step == 1 || step == -1) marker_place = (marker_place + step + 4) % 4;
    if (step == 2 || step == -2) XPNinc(&nav.transponder, step / 2, marker_place + 1);
    for (int place = 0; place < 4; place++) draw_digit(g, place, xpn[place]);
    OLD_OGL_string(DIGITS, g.digit_x[marker_place] * k, 15 * k, "_", 9999, g.charset);
  } else {
    const keypad_layout& pad = ins_type == 241 ? PAD_241 : PAD_475;
    for (int key = 0; key < 9; key++) {
      if (!OLD_push_button(pad.col[key % 3], pad.row[key / 3], pad.half)) continue;
      if (KEYS[key] < 0) {
        keypad_place = 0;
      } else {
        xpn[keypad_place] = KEYS[key];
        keypad_place = (keypad_place + 1) % 4;
      }
    }
    for (int place = 0; place < 4; place++) draw_digit(g, place, xpn[place]);
    nav.transponder = xpn[0] * 1000 + xpn[1] * 100 + xpn[2] * 10 + xpn[3];
  }
  reply_lamp(g);
}
