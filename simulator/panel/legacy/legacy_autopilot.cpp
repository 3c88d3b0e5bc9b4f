// The legacy autopilot controls: engage buttons that press the key bound to
// their command, lamps and annunciators, the hold-value selector knobs, and
// the number and drum read-outs.
#include <cmath>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"

namespace {

// Each rule stands for one test in lamp_on. The engage buttons and the separate annunciators share
// the rules, so both follow the same mode fields.
enum lamp_rule { THRO_10, HDNG_11, HDNG_12, ALT_13, ALT_14, ALT_15, ALT_16, ALT_17, HNAV, VNAV, BACK };

// An engage button: its three art styles, the key-map entry it presses
// (-1: the back-course button, which toggles its flag itself), its lamp.
struct engage {
  int types[3];
  int entry;
  lamp_rule lamp;
};
const engage ENGAGE[] = {
    {{242, 243, 244}, 10, THRO_10}, {{245, 246, 247}, 11, HDNG_11}, {{399, 400, 401}, 12, HDNG_12},
    {{441, 442, 443}, 13, ALT_13},  {{257, 258, 259}, 14, ALT_14},  {{254, 255, 256}, 15, ALT_15},
    {{266, 267, 268}, 16, ALT_16},  {{269, 270, 271}, 17, ALT_17},  {{251, 252, 253}, 18, HNAV},
    {{260, 261, 262}, 20, VNAV},    {{263, 264, 265}, -1, BACK},
};
struct annunciator {
  int type;
  lamp_rule lamp;
};
// The atlas gives these types one lamp bar whatever the state, so armed and engaged look alike
// here, unlike on the engage buttons.
const annunciator ANNUNCIATORS[] = {{272, THRO_10}, {273, HDNG_11}, {402, HDNG_12}, {444, ALT_13},
                                    {277, ALT_14},  {276, ALT_15},  {280, ALT_16},  {281, ALT_17},
                                    {275, HNAV},    {278, VNAV},    {279, BACK}};

bool lamp_on(lamp_rule r) {
  switch (r) {
    case THRO_10: return nav.mode_thro == 10;
    case HDNG_11: return nav.mode_hdng == 11;
    case HDNG_12: return nav.mode_hdng == 12;
    case ALT_13: return nav.mode_alt_ == 13;
    case ALT_14: return nav.mode_alt_ == 14;
    case ALT_15: return nav.mode_alt_ == 15;
    case ALT_16: return nav.mode_alt_ == 16;
    case ALT_17: return nav.mode_alt_ == 17;
    case HNAV: return nav.mode_hnav == 18 || nav.mode_hnav == 19;
    case VNAV: return nav.mode_vnav == 20 || nav.mode_vnav == 21;
    case BACK: return nav.loc_is_back != 0;
  }
  return false;
}
// Armed (state 1) or engaged (2); during the test an unarmed lamp shows 2.
int lamp_state(lamp_rule r) {
  // Outside the lamp test the caller has already checked lamp_on, so a value other than 18 here
  // means 19, engaged.
  if (r == HNAV) return nav.mode_hnav == 18 ? 1 : 2;
  if (r == VNAV) return nav.mode_vnav == 20 ? 1 : 2;
  return 2;
}

// The order is fixed: it indexes click and rate in selector, and OLD_update_otto casts instrument
// type offsets straight to it.
enum hold { SPEED, HEADING, ALTITUDE, VSPEED };

float& value_of(hold h) {
  switch (h) {
    case SPEED: return nav.asi_hold_kts_mac;
    case HEADING: return nav.hdg_hold_mag;
    case ALTITUDE: return nav.alt_hold_ft_dial;
    default: return nav.vvi_hold_fpm;
  }
}

// NaN has to go first, because it fails both range comparisons and would pass through unchanged.
// Heading wraps round; the other values stop at their limits.
float limited(hold h, float v) {
  // A value that is no number (from a peer or a plug-in) reads 0.
  if (!std::isfinite(v)) v = 0.0f;
  const bool mach = nav.km_is_mach != 0;
  switch (h) {
    case SPEED: return v < 0.0f ? 0.0f : v > (mach ? 9.99f : 999.0f) ? (mach ? 9.99f : 999.0f) : v;
    case HEADING: return wrap_heading_360(v);
    case ALTITUDE: return v < 0.0f ? 0.0f : v > 99900.0f ? 99900.0f : v;
    default: return v < -9999.0f ? -9999.0f : v > 9900.0f ? 9900.0f : v;
  }
}

// The value is limited on every call, even with the mouse elsewhere, so one set out of range by
// other code is also corrected here.
void selector(hold h, float xc) {
  float step = 0.0f;
  if (OLD_in_ins_box(xc - 10, -12, xc + 10, 8)) {
    const bool mach = nav.km_is_mach != 0;
    const float click[4] = {mach ? 0.01f : 1.0f, 1, 100, 100};
    const float rate[4] = {mach ? 0.05f : 50.0f, 30, 2000, 1000};
    if (mnw.mouse_clicked) step = click[h];
    // A drag replaces the click step with a rate times mnw.prd_FM, so the speed of change does not
    // depend on the frame rate.
    if (mnw.delay_dragging) step = rate[h] * mnw.prd_FM;
    const float k = legacy_scale();
    const float dx = mnw.mx - mnw.win_x - xc * k, dy = mnw.my - mnw.win_y + 2 * k;
    // The diagonal through the knob's centre splits the box: dx + dy below zero turns the value
    // down, above zero up, and exactly on it nothing changes. With dx -5 and dy 3 the sum is -2,
    // so the step is negated.
    if (dx < -dy) {
      mnw.cursor_type = 2;
      step = -step;
    } else if (-dy < dx) {
      mnw.cursor_type = 3;
    } else {
      step = 0.0f;
    }
  }
  value_of(h) = limited(h, value_of(h) + step);
}

// Halves away from zero onto the grid `g`.
void snap(float& v, float g) { v = std::round(v / g) * g; }

}  // namespace

void OLD_update_otto() {
  if (!(tot_volt_avail() > 0.1f)) return;
  const int type = ins_type;
  const bool test = mnw.totl_time < nav.auto_test_timeout;

  for (const engage& e : ENGAGE) {
    if (type != e.types[0] && type != e.types[1] && type != e.types[2]) continue;
    if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) {
      if (e.entry < 0)
        nav.loc_is_back = nav.loc_is_back == 0 ? 1 : 0;
      else
        APPLICATION_handlekey(2, (unsigned char)mnw.key[e.entry]);
    }
    // State 0 draws the button's body, and the lamp sprite then goes over it.
    if (lamp_on(e.lamp) || test) {
      OLD_plot_INS_handle(0, 0, 0);
      OLD_plot_INS_handle(0, 0, lamp_state(e.lamp));
    }
  }
  for (const annunciator& a : ANNUNCIATORS)
    if (type == a.type && lamp_on(a.lamp)) OLD_plot_INS_handle(0, 0, 1);

  // The subtraction yields the hold: type 284 gives 2, ALTITUDE.
  if (type >= 282 && type <= 285) selector(hold(type - 282), -2);
  if (type >= 290 && type <= 293) selector(hold(type - 290), 26);

  // Snapping waits for the end of a drag, since small steps would otherwise be lost. At 2000 a
  // second and a period of 0.02, altitude moves 40 a frame; 10040 would round back to 10000 each
  // time and never advance.
  if (!mnw.now_dragging) {
    snap(nav.asi_hold_kts_mac, nav.km_is_mach ? 0.01f : 1.0f);
    snap(nav.hdg_hold_mag, 1);
    snap(nav.alt_hold_ft_dial, 100);
    snap(nav.vvi_hold_fpm, 100);
  }

  const bool mach = nav.km_is_mach != 0;
  switch (type) {
    case 290:
      if (mach)
        OLD_OGL_number(45, -10, -3, nav.asi_hold_kts_mac, 3, 2, 0, 112);
      else
        OLD_OGL_number(45, -14, -3, nav.asi_hold_kts_mac, 4, 0, 0, 112);
      break;
    case 291: OLD_OGL_number(45, -8, -3, nav.hdg_hold_mag, 3, 0, 0, 112); break;
    case 292: OLD_OGL_number(45, -20, -3, nav.alt_hold_ft_dial, 5, 0, 0, 112); break;
    case 293: OLD_OGL_number(45, -14, -3, nav.vvi_hold_fpm, 4, 0, 1, 112); break;
    case 286:
      // The drums take whole digits, so Mach is scaled by 100: 0.82 is passed as 82 on three
      // drums.
      OLD_plot_solid_tape_group(-15, -4, mach ? 100.0f * nav.asi_hold_kts_mac : nav.asi_hold_kts_mac, mach ? 3 : 4);
      break;
    // During a drag the heading is still unsnapped, so it is rounded for display only.
    case 287: OLD_plot_solid_tape_group(-12, -4, std::round(nav.hdg_hold_mag), 3); break;
    case 288: OLD_plot_solid_tape_group(-18, -4, nav.alt_hold_ft_dial, 5); break;
    case 289: OLD_plot_solid_tape_group(-13, -4, nav.vvi_hold_fpm, 4); break;
  }
}
