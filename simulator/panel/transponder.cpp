// The transponder heads and the IDENT command. Four faces share one code and
// one mode: a light-aircraft head with a knob per digit, an airline head
// with a 1/2 selector, a TEST button and one concentric knob, and two
// keypad heads. The flight loop runs the reply lamp's timer; the heads only
// restart it and draw the lamp at the brightness the loop eased it to.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

namespace {

// Where each face puts its controls (slot units) and which it has.
struct face {
  int type;
  float ident_x, ident_y;  // IDENT button
  float lamp_x, lamp_y;    // reply lamp
  float mode_x, mode_y;    // mode knob
  int frames;              // frames of the layer-1 strip
  bool has_alt, has_test;  // the mode knob's altitude and test positions
};
constexpr face kFaces[] = {
    {239, -68, 8, -66, -6, 62, -2, 4, false, true},
    {240, 0, -13, -34, -31, -19, -20, 8, true, false},
    {241, 17, -15, -16, 21, 50, -17, 5, true, true},
    {475, 4, -9, 4, 8, 27, -5, 4, false, true},
};

const face* face_of(int type) {
  for (const face& f : kFaces)
    if (f.type == type) return &f;
  return nullptr;
}

// The airline head's TEST button and transponder selector.
constexpr float kTestX = 0, kTestY = -29, kWhichX = 28, kWhichY = 22;
// Its layer-1 frames after the mode knob's.
constexpr int kSelectorOne = 4, kButtonUp = 6, kButtonDown = 7;

// The keypads: key half-size, columns, rows (top first), read-out columns
// and row.
struct keypad {
  float s, col[3], row[3], out_x[4], out_y;
};
constexpr keypad kKeypadLarge = {7, {-30, -16, -2}, {11, -4, -19}, {27, 35, 43, 51}, 12};
constexpr keypad kKeypadSmall = {5, {-41, -27, -13}, {10, 0, -10}, {12, 20, 28, 36}, 8};
constexpr int kClearKey = -1;
// The keys in the order they are read: 1 to 7, 0, clear.
constexpr int kKeys[9] = {1, 2, 3, 4, 5, 6, 7, 0, kClearKey};

// The selector position and the two digit cursors, shared by every head
// that has them.
int which_tran = 0;
int knob_digit = 0;    // the digit the concentric knob steps, 0 thousands
int keypad_digit = 0;  // where the next key enters its digit, 0 thousands

// The mode knob's frame: a face without a test position shows test as
// altitude, one without an altitude position has one frame fewer above
// mode 2 and shows altitude as mode 2.
int mode_frame(const face& f, int mode) {
  int frame = mode;
  if (mode == 4 && !f.has_test) frame = 3;
  if (mode == 4 && !f.has_alt) frame--;
  if (mode == 3 && !f.has_alt) frame--;
  return frame;
}

// A one-step knob: a click gives +1 or -1, holding does not repeat.
int knob_step(float x, float y) { return (int)but_scroll(0, x, y, 10, 1, 1, 0); }

void digit_readout(float x, float y, int d) { NUM_plot_number(x, y, (float)d, 1, 0, 0); }

// IDENT and TEST restart the reply lamp's wink; the test position keeps it
// lit for a second beyond every call.
void wink(bool ident, bool test) {
  if (ident) {
    set.tran_wink_time_left = 5.0f;
    set.tran_ID = 1;
  }
  if (test) set.tran_wink_time_left = 5.0f;
  if (set.tran_mode == 4) set.tran_wink_time_left = 1.0f;
}

// The reply lamp: 8 units square at any size, from the left half of layer 2.
void reply_lamp(const face& f) {
  const int t = layer_tex(2);
  if (!(set.tran_alpha > 0.01f) || !tex_loaded(t)) return;
  const float cx = f.lamp_x * ins_size, cy = f.lamp_y * ins_size;
  OGL_2dquad(t, 44, set.tran_alpha, cx - 4, cy - 4, 0, 0, cx - 4, cy + 4, 0, 1, cx + 4, cy + 4, 0.5f, 1, cx + 4,
             cy - 4, 0.5f, 0, 1, 5);
}

void digit_knobs(const int xpn[4]) {
  static const float knob_x[4] = {-37, -14, 9, 32}, out_x[4] = {-38, -15, 8, 31};
  for (int k = 0; k < 4; k++) {
    const int step = knob_step(knob_x[k], -11);
    if (step) XPNinc(&nav.transponder, step, k + 1);
    digit_readout(out_x[k], 10, xpn[k]);
  }
}

void concentric_knob(const int xpn[4]) {
  static const float out_x[4] = {-25, -15, -5, 5};
  const int delta = but_dual_knob(16, -21);
  if (delta == 1) knob_digit = (knob_digit + 1) % 4;
  if (delta == -1) knob_digit = (knob_digit + 3) % 4;
  if (delta == 2 || delta == -2) XPNinc(&nav.transponder, delta / 2, knob_digit + 1);
  for (int k = 0; k < 4; k++) {
    digit_readout(out_x[k], 17, xpn[k]);
    if (k == knob_digit) NUM_plot_string(out_x[k], 15, "_");
  }
}

void keypad_entry(const keypad& p, int xpn[4]) {
  for (int i = 0; i < 9; i++) {
    const int key = kKeys[i];
    // Keys 1 to 3 on the top row, 4 to 6 below, then 7, 0 and clear.
    if (!but_bool(p.col[i % 3], p.row[i / 3], p.s, 0)) continue;
    if (key == kClearKey) {
      keypad_digit = 0;
    } else {
      xpn[keypad_digit] = key;
      keypad_digit = (keypad_digit + 1) % 4;
    }
  }
  for (int k = 0; k < 4; k++) digit_readout(p.out_x[k], p.out_y, xpn[k]);
  nav.transponder = 1000 * xpn[0] + 100 * xpn[1] + 10 * xpn[2] + xpn[3];
}

}  // namespace

void update_XPNDR(int manual_press) {
  if (manual_press) {
    wink(true, false);
    return;
  }
  const face* f = face_of(ins_type);
  if (!f) return;
  const bool airline = f->type == 240;
  const float n = (float)f->frames;

  const bool ident = but_bool(f->ident_x, f->ident_y, 8, 1) != 0;
  bool test = false;
  if (airline) {
    plot_ins_overlay(f->ident_x, f->ident_y, 0, ident ? kButtonDown : kButtonUp, n, 0, 0, 1);
    test = but_bool(kTestX, kTestY, 8, 1) != 0;
    plot_ins_overlay(kTestX, kTestY, 0, test ? kButtonDown : kButtonUp, n, 0, 0, 1);
    which_tran = intlim(which_tran + knob_step(kWhichX, kWhichY), 0, 1);
    plot_ins_overlay(kWhichX, kWhichY, 0, kSelectorOne + which_tran, n, 0, 0, 1);
  }
  set.tran_mode = intlim(set.tran_mode + knob_step(f->mode_x, f->mode_y), 0, 4);
  plot_ins_overlay(f->mode_x, f->mode_y, 0, mode_frame(*f, set.tran_mode), n, 0, 0, 1);

  wink(ident, test);

  // Powered: avionics on and the bus above a tenth.
  if (!gauge_bus_live() || set.tran_mode < 1) return;
  reply_lamp(*f);

  // The digits as the call found them: a knob's step shows from the next
  // frame, a key's at once.
  int xpn[4];
  for (int k = 0, p = 1000; k < 4; k++, p /= 10) xpn[k] = (nav.transponder / p) % 10;
  switch (f->type) {
    case 239: digit_knobs(xpn); break;
    case 240: concentric_knob(xpn); break;
    case 241: keypad_entry(kKeypadLarge, xpn); break;
    default: keypad_entry(kKeypadSmall, xpn); break;
  }
}
