// The console's flight controls: each command byte with the byte after it
// as its value moves the yoke, the toe brakes and the throttle quadrant's
// levers; then, with a switch panel, the panel's commands.
#include <algorithm>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/io/joystick.h"
#include "simulator/io/serial.h"
#include "simulator/io/serial_internal.h"
#include "simulator/ui/set_struct.h"

namespace {

// Last raw value of each analog channel; the levers' scaled value after
// they arrive.
float flt_dat[9];
// Held states, not single presses: 0xD0 and 0xD1 set them, 0xC0 and 0xC1 clear them, and the trim
// runs in between.
int trimming_dn = 0, trimming_up = 0;
float trim_clock = 0.0f;

// Gives the index shared by flt_dat and the calibration arrays: 0 to 5 are quadrant levers, 6 to 8
// the roll, pitch and heading axes. With -1 the command carries no analog value and the channel
// keeps its last one, as when 0x83 arrives with 0x7B.
int channel_of(unsigned char command, unsigned char value) {
  switch (command) {
    case 0x85: return 0;
    case 0x89: return 1;
    case 0x84: return 2;
    case 0x88: return 3;
    case 0x83: return value == 0x7B ? -1 : 4;
    case 0x87: return 5;
    case 0x80: return 6;
    case 0x81: return 7;
    case 0x82: return mnw.eq_ped_wibrk ? 8 : -1;
    default: return -1;
  }
}

void yoke(unsigned char command, unsigned char value, int got) {
  if (command == 0xD8) nav.mode_alt_ = 17;
  if (command == 0xC8) nav.mode_alt_ = 9;
  if (command == 0x9B) {
    // Index is the value byte, content the button slot; -1 marks values without a button. Value 5,
    // for example, presses slot 7.
    static const int slot_of_value[13] = {4, 6, 3, 5, -1, 7, -1, 8, -1, -1, 0, 2, 1};
    if (value < 13 && slot_of_value[value] >= 0) mnw.n_button_pressed[slot_of_value[value]] = 1;
  }
  if (command == 0xD0) trimming_dn = 1;
  if (command == 0xC0) trimming_dn = 0;
  if (command == 0xD1) trimming_up = 1;
  if (command == 0xC1) trimming_up = 0;

  // Called for each command, so the trim step is scaled by the time since the previous one; the
  // number of commands arriving does not set the trim speed.
  const float dt = mnw.totl_time - trim_clock;
  trim_clock = mnw.totl_time;
  const float step = dt * 0.05f * veh[0].elev_trim_speedrat;
  if (trimming_dn) flt[0].elev_trim -= step;
  if (trimming_up) flt[0].elev_trim += step;
  // Trimming by hand takes mode_fdir to 0 and sends key 9. While the mode is already 0, no key is
  // sent.
  if ((trimming_dn || trimming_up) && nav.mode_fdir > 0) {
    nav.mode_fdir = 0;
    APPLICATION_handlekey(2, mnw.key[9]);
  }

  // Only channels 6 to 8 go on; rows[got - 6] depends on this.
  if (got < 6) return;
  struct axis_row {
    int* from_net;
    float* into;
    int curve;
  };
  const axis_row rows[3] = {{&net.getting_roll, &mnw.YK_roll, 1},
                            {&net.getting_ptch, &mnw.YK_ptch, 0},
                            {&net.getting_hdng, &mnw.YK_hdng, 2}};
  const axis_row& r = rows[got - 6];
  // A nonzero flag leaves this axis to its other source.
  if (*r.from_net) return;
  const float lo = mnw.console_cal_min[got], hi = mnw.console_cal_max[got];
  float v = 0.0f;
  // Maps lo..hi onto -1..1 before the curve: with limits 50 and 200, a raw 125 gives 0. Equal
  // limits would divide by zero, so the axis then stays centred.
  if (hi != lo) v = std::clamp((flt_dat[got] - lo) * 2.0f / (hi - lo) - 1.0f, -1.0f, 1.0f);
  *r.into = JOY_curve(v, r.curve);
}

void pedals(unsigned char command, unsigned char value) {
  // Falling values press harder: 110 and above is no brake, 90 is half, 70 and below is full.
  const float brake = std::clamp((static_cast<float>(value) - 110.0f) * -0.025f, 0.0f, 1.0f);
  if (command == 0x86) flt[0].l_brake_add = brake;
  if (command == 0x8A) flt[0].r_brake_add = brake;
}

void prop(int e, float v) {
  const veh_struct& w = veh[0];
  flt[0].CONT_prop_rsc[e] = w.RSC_mingreen_PROP + (w.RSC_redline_PROP - w.RSC_mingreen_PROP) * v;
}

// Expects the raw value in flt_dat[got] and replaces it with the scaled one for channels 0 to 5.
// Axis channels come here only to have their limits widened.
void quadrant(int got) {
  const int model = mnw.eq_console_quadrant;
  if (got < 0) return;
  // Limits widen only while window 14 shows its tab 1; at other times they are left as they are.
  if (mnw.top_win == 14 && set.joyW_tab == 1) {
    mnw.console_cal_min[got] = std::min(mnw.console_cal_min[got], flt_dat[got]);
    mnw.console_cal_max[got] = std::max(mnw.console_cal_max[got], flt_dat[got]);
  }
  if (got > 5) return;
  const float lo = mnw.console_cal_min[got], hi = mnw.console_cal_max[got];
  float v = 0.49999997f;
  // The scale is inverted and overshoots by 0.05 at both ends, so a lever reaches its stops
  // slightly early. With limits 0 and 200, raw 200 gives 0, raw 100 gives 0.5 and raw 0 gives 1.
  if (lo != hi) v = std::clamp((flt_dat[got] - hi) * 1.0999999f / (lo - hi) - 0.05f, 0.0f, 1.0f);
  // Stored because model 11 compares this lever with others that arrived in earlier commands.
  flt_dat[got] = v;

  flt_struct& f = flt[0];
  const float fwd = veh[0].throt_max_FWD, rev = veh[0].throt_max_REV;
  switch (model) {
    case 1:
    case 2:
    case 3: {
      // channel 0, 2, 4: the single engine's levers
      if (got == 0) {
        if (model == 3)
          f.CONT_heat[0] = 1.0f - v;
        else
          f.CONT_thro_ref[0] = v * fwd;
      }
      if (got == 2 && model == 2) prop(0, v);
      if (got == 2 && model == 3) f.CONT_thro_ref[0] = v * fwd;
      if (got == 4) f.CONT_mixt[0] = v;
      return;
    }
    case 4:
    case 5:
    case 6:
    case 7: {
      // Twin levers: throttles then props (4, 5) or props then throttles.
      const bool thro_first = model <= 5;
      // Channels come in pairs, one per engine: 0 and 1, 2 and 3, then 4 and 5 for mixture.
      // Subtracting the pair's first channel gives the engine.
      if (got < 2) {
        if (thro_first)
          set_thro_prop(v, got, 1);
        else
          prop(got, v);
      } else if (got < 4) {
        if (thro_first)
          prop(got - 2, v);
        else
          set_thro_prop(v, got - 2, 1);
      } else if (got < 6) {
        f.CONT_mixt[got - 4] = v;
      }
      return;
    }
    default:
      break;
  }
  if (got == 0) {
    f.sbrk_rqst = 1.0f - v;
    return;
  }
  if (model == 11) {
    // Engine 0 uses channels 1 and 2, engine 1 the mirrored 4 and 3. Reverse needs the throttle
    // below 0.1 and the reverse lever below 0.9.
    const bool rev1 = flt_dat[1] < 0.1f && flt_dat[2] < 0.9f;
    const bool rev2 = flt_dat[4] < 0.1f && flt_dat[3] < 0.9f;
    if (got > 4 || (nav.mode_thro == 10 && nav.mode_fdir == 2)) return;
    f.CONT_prop_mode[0] = rev1 ? 3 : 1;
    f.CONT_prop_mode[1] = rev2 ? 3 : 1;
    // Through set_thro, after the mode, so a reverse setting stays within
    // the reverse limit.
    if (got == 1 && !rev1) set_thro(0, v * fwd);
    if (got == 2 && rev1) set_thro(0, 1.0f - v * rev);
    if (got == 3 && rev2) set_thro(1, 1.0f - v * rev);
    if (got == 4 && !rev2) set_thro(1, v * fwd);
    return;
  }
  if (got == 5) {
    // One lever sets the mode of all eight engine slots, except those whose fail_stat entry is 6.
    for (int e = 0; e < 8; e++)
      if (f.fail_stat[75 + e] != 6) f.CONT_prop_mode[e] = v < 0.5f ? 3 : 1;
    return;
  }
  // Which lever moves which engine: models 8, 9 and 10.
  int engine = -1;
  if (model == 8 && (got == 2 || got == 3)) engine = got - 2;
  if ((model == 9 && got <= 3) || (model == 10 && got <= 4)) engine = got - 1;
  if (engine >= 0) f.CONT_thro_ref[engine] = v * (f.CONT_prop_mode[engine] == 3 ? rev : fwd);
}

}  // namespace

void UTIL_console_bytes(unsigned char command, unsigned char value) {
  if (!console_link_open()) return;
  const int got = channel_of(command, value);
  // Stored before the handlers run, since yoke() and quadrant() read it from flt_dat. quadrant()
  // rescales only channels 0 to 5, which yoke() does not use.
  if (got >= 0) flt_dat[got] = static_cast<float>(value);
  if (mnw.eq_console_yoke) yoke(command, value, got);
  if (mnw.eq_console_pedals) pedals(command, value);
  if (mnw.eq_console_quadrant) quadrant(got);
  if (mnw.eq_console_switches) console::panel_bytes(command, value);
}

void console::reset_input_for_test() {
  for (float& v : flt_dat) v = 0.0f;
  trimming_dn = trimming_up = 0;
  trim_clock = mnw.totl_time;
}
