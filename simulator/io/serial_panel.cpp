// The console's switch panel, simulator buttons, instrument knobs, radio
// heads, transponder, GPS and autopilot knobs and autopilot panel. Buttons
// that a held key would repeat are debounced: one accepted press per 0.15 s
// of real time, shared by all of them.
#include <cmath>

#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/io/serial.h"
#include "simulator/io/serial_internal.h"
#include "simulator/panel/panel_services.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"

namespace console {
panel_state panel;
}

namespace {

using console::panel;

struct panel_memory {
  // Far in the past, so the first press after a start is accepted.
  float prev_time = -1.0e9f;
  float off_time = 0.0f;
  // Translated selector positions, not raw values. 1 on the left and 2 on the right mean each side
  // feeds from its own tank.
  int lft_sel = 1, rgt_sel = 2;
  int up_trimming = 0, dn_trimming = 0, but_testing = 0;
  // Counts commands, not seconds; it paces the repeat of a held altitude button.
  int call = 0;
  int old_auto_throt = 0;
};
panel_memory st;

// A true result also starts the next 0.15 s, so this must be the last test of a condition, reached
// only by a real press. Testing it earlier would let unrelated commands block the buttons.
bool debounced() {
  if (mnw.real_time - st.prev_time <= 0.15f) return false;
  st.prev_time = mnw.real_time;
  return true;
}

void key(int i) { APPLICATION_handlekey(2, mnw.key[i]); }

float wrap360(float a) {
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

void switches(unsigned char c, unsigned char v) {
  flt_struct& f = flt[0];
  switch (c) {
    case 0xDB: set.battery = 1; break;
    case 0xCB: set.battery = 0; break;
    case 0xDD: set.generator[0] = 1; break;
    case 0xCD: set.generator[0] = 0; break;
    case 0xDE: set.generator[1] = 1; break;
    case 0xCE: set.generator[1] = 0; break;
    case 0xDC:
    case 0xCC:
      // Clearing panel_inited makes the next building pass send the start-up records again, in
      // either switch direction.
      set.avionics = c == 0xDC;
      console::panel_inited = 0;
      break;
    case 0x92:
      if (!mnw.eq_console_centre && (v == 1 || v == 2)) {
        const int e = v - 1;
        const int k = veh[0].engn_type[e];
        // Engine types 0 and 1 get a start time 1 second ahead, the others 10 seconds.
        set.start_time[e] = mnw.totl_time + ((k == 0 || k == 1) ? 1.0f : 10.0f);
      }
      break;
    case 0x98:
    case 0x99:
      if (!mnw.eq_console_centre && v <= 3) f.CONT_ignition[c - 0x98] = v;
      break;
    case 0x9A:
      // The value holds all light switches at once, one bit each: 5 turns on beacon, strobe and
      // landing lights and turns the others off.
      f.nav_lite = (v & 2) ? 1 : 0;
      f.bea_lite = f.str_lite = (v & 1) ? 1 : 0;
      f.lan_lite = (v & 4) ? 1 : 0;
      f.tax_lite = (v & 8) ? 1 : 0;
      break;
    case 0xD7: set.ice_pitot_heat = 1; break;
    case 0xC7: set.ice_pitot_heat = 0; break;
    case 0xD6: set.fuel_pump[0] = 1; break;
    case 0xC6: set.fuel_pump[0] = 0; break;
    case 0xD9: set.fuel_pump[1] = 1; break;
    case 0xC9: set.fuel_pump[1] = 0; break;
    // The gear handle moves only when the console's handle is away from it.
    case 0xD2:
      if (f.gear_handle) update_dashbool(20, 0);
      break;
    case 0xC2:
      if (!f.gear_handle) update_dashbool(20, 0);
      break;
    case 0x90:
      if (v == 1) key(62);
      if (v == 2) key(63);
      break;
    case 0x91:
    case 0x96:
      if (v == 1 || v == 2) f.CONT_cowl[c == 0x91 ? 0 : 1] = static_cast<float>(v - 1);
      break;
    case 0x93:
    case 0x97: {
      // Translates the selector's value to the position numbers used below: 2 becomes 4 (both) and
      // 3 becomes 2.
      static const int position[4] = {0, 1, 4, 2};
      if (v <= 3) (c == 0x93 ? st.lft_sel : st.rgt_sel) = position[v];
      break;
    }
    case 0xD4:
    case 0xC4:
      for (int e = 0; e < veh[0].num_engines && e < 8; e++) f.CONT_heat[e] = c == 0xD4 ? 1.0f : 0.0f;
      break;
    default:
      break;
  }
  // Two kinds of brake control. With the toggle option each accepted press flips the brake;
  // without it a press only moves off_time one second ahead.
  if (c == 0xD5) {
    if (!mnw.eq_console_brake_toggle)
      st.off_time = mnw.totl_time + 1.0f;
    else if (debounced())
      f.parkbrake = f.parkbrake <= 0.5f ? 1.0f : 0.0f;
  }
  // Runs on every command, not only 0xD5, so the brake is released by the first command that
  // arrives after off_time. Repeated 0xD5 commands keep it set.
  if (!mnw.eq_console_brake_toggle) f.parkbrake = mnw.totl_time < st.off_time ? 1.0f : 0.0f;

  const bool left = st.lft_sel == 1 || st.lft_sel == 4;
  const bool right = st.rgt_sel == 2 || st.lft_sel == 4;
  // Worked out from both remembered selectors, since a command reports just one of them. The
  // starting positions 1 and 2 feed from both sides and give 4.
  set.fuel_tank_sel = (left && right) ? 4 : right ? 2 : left ? 1 : 0;
  set.fuel_tank_xfr = st.lft_sel == 2 ? 2 : st.rgt_sel == 1 ? 1 : 0;
  if (c == 0x97 && v >= 16 && v <= 18) set.fuel_tank_xfr = v - 16;
}

void window_button(int win) {
  // Pressing the button of the window already on top passes 0 in place of its number.
  MACIBM_startwind(mnw.top_win == win ? 0 : win, "console");
}

void simulator_buttons(unsigned char c) {
  // Filters first, because debounced() would otherwise use up the shared interval on commands that
  // are no button here.
  if (c != 0xB0 && c != 0xB1 && c != 0xB2 && c != 0xB3 && c != 0xB4 && c != 0xB5) return;
  if (!debounced()) return;
  switch (c) {
    case 0xB0:
    case 0xB1: init_flt_0(608, 601); break;
    case 0xB5: key(0); break;
    case 0xB3: window_button(16); break;
    case 0xB4: window_button(4); break;
    case 0xB2:
      MACIBM_startwind(0, "console");
      APPLICATION_handlemenu(1500);
      break;
    default: break;
  }
}

void instrument_knobs(unsigned char c, unsigned char v) {
  // These three clicks are only collected in the switch; what they move depends on whether the
  // aircraft has an HSI, decided below.
  float k_hi = 0.0f, k_obs1 = 0.0f, k_obs2 = 0.0f;
  if ((c == 0xF8 || c == 0xE8) && v < 32) {
    // The low four bits choose the knob and bit 16 the large step. 0xE8 with value 18 is knob 2,
    // large: heading up 3 degrees.
    const bool big = v & 16;
    const float s = c == 0xF8 ? -1.0f : 1.0f;  // 0xF8 turns down
    switch (v & 15) {
      case 0:
        // The same knob turns the ADF card, or sets the radar altimeter bug between 0 and 2500
        // feet where one is fitted.
        if (!veh[0].has_radalt)
          nav.card_psi_mag[2] = wrap360(nav.card_psi_mag[2] - s * (big ? 2.0f : 1.0f));
        else
          nav.radalt_bug_ft = clampf(nav.radalt_bug_ft + s * (big ? 10.0f : 5.0f), 0.0f, 2500.0f);
        break;
      case 2: nav.hdg_hold_mag = wrap360(nav.hdg_hold_mag + s * (big ? 3.0f : 1.0f)); break;
      case 3: nav.baro_setting_HG = clampf(nav.baro_setting_HG + s * (big ? 0.01f : 0.005f), 0.0f, 35.0f); break;
      case 1: k_hi = s * (big ? 2.0f : 1.0f); break;
      case 4: k_obs1 = s * (big ? 2.0f : 1.0f); break;
      case 5: k_obs2 = s * (big ? 2.0f : 1.0f); break;
      default: break;
    }
  }
  // Without an HSI the first knob corrects the gyro's drift, kept within 180 degrees either way,
  // and each OBS knob has its own dial, turned in the opposite sense. With one, the first knob
  // sets course 0 and both OBS knobs move course 1. Other commands pass through with zero clicks
  // and change nothing but the wrap.
  if (!veh[0].has_hsi) {
    float d = flt[0].dg_drift[0] - k_hi;
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    flt[0].dg_drift[0] = d;
    nav.OBS_mag[0] = wrap360(nav.OBS_mag[0] - k_obs1);
    nav.OBS_mag[1] = wrap360(nav.OBS_mag[1] - k_obs2);
  } else {
    nav.OBS_mag[0] = wrap360(nav.OBS_mag[0] + k_hi);
    nav.OBS_mag[1] = wrap360(nav.OBS_mag[1] + k_obs1 + k_obs2);
  }
}

// Choosing the source already selected turns it off, stored as 99.
void audio(int sel) { nav.audio_sel = nav.audio_sel == sel ? 99 : sel; }

void radio_heads(unsigned char c, unsigned char v) {
  // The high nibble gives the direction, 0xF down and 0xE up; the low nibble gives the head.
  const bool down = c >= 0xF0 && c <= 0xF5;
  const bool up = c >= 0xE0 && c <= 0xE5;
  if (!down && !up) return;
  const int head = c & 0x0F;  // 0 COM 1, 1 NAV 1, 2 COM 2, 3 NAV 2, 4 DME, 5 ADF
  const int s = down ? -1 : 1;
  // Buttons act only on their 0xF command. From the 0xE side just the tuning values 3 and 4 pass,
  // and value 9 on the DME head, which is a two-way switch.
  if (up && v != 3 && v != 4 && !(head == 4 && v == 9)) return;
  if (head == 0 || head == 2) {
    // Tuning changes the standby frequency only; the active one changes by the swap on value 1.
    const int r = head / 2;
    switch (v) {
      case 0: if (debounced()) nav.power[r] = !nav.power[r]; break;
      case 1: if (debounced()) std::swap(nav.Cfreq[r], nav.CfreqSTDBY[r]); break;
      case 2: if (debounced()) audio(10 + r); break;
      case 3: COMinc(&nav.CfreqSTDBY[r], s, 1); break;
      case 4: COMinc(&nav.CfreqSTDBY[r], 5 * s, 2); break;
      default: break;
    }
  } else if (head == 1 || head == 3) {
    // Integer division: heads 1 and 3 give radios 0 and 1.
    const int r = head / 2;
    switch (v) {
      case 0:
        if (debounced()) (r == 0 ? panel.show_rad1 : panel.show_rad2) ^= 1;
        break;
      case 1: if (debounced()) std::swap(nav.Nfreq[r], nav.NfreqSTDBY[r]); break;
      case 2: if (debounced()) audio(r); break;
      case 3: NAVinc(&nav.NfreqSTDBY[r], s, 1); break;
      case 4: NAVinc(&nav.NfreqSTDBY[r], 5 * s, 2); break;
      default: break;
    }
  } else if (head == 5) {
    switch (v) {
      case 0: if (debounced()) nav.power[2] = !nav.power[2]; break;
      case 1: if (debounced()) std::swap(nav.Nfreq[2], nav.NfreqSTDBY[2]); break;
      case 2: if (debounced()) audio(2); break;
      case 3:
      case 4:
        // Keeps the frequency within 0 to 999: 990 up 20 gives 10, and 5 down 20 gives 985. The
        // second remainder is needed because % keeps a negative sign.
        nav.NfreqSTDBY[2] = ((nav.NfreqSTDBY[2] + s * (v == 3 ? 20 : 1)) % 1000 + 1000) % 1000;
        panel.adf_timer_showing = 0;
        break;
      case 5: if (debounced()) panel.adf_ant ^= 1; break;
      case 6: if (debounced()) panel.adf_bfo ^= 1; break;
      case 7:
        if (debounced()) {
          // Starting and stopping keep the seconds counted so far; value 8 clears them without
          // changing whether the timer runs.
          panel.adf_timer_running ^= 1;
          panel.adf_timer_showing = 1;
        }
        break;
      case 8:
        panel.adf_timer_sec = 0.0f;
        panel.adf_timer_showing = 1;
        break;
      default: break;
    }
  } else {  // DME
    switch (v) {
      case 0: nav.power[5] = 0; break;
      case 1: nav.DME_mode = 2; break;
      // This head has no standby to swap, so its knobs tune the frequency in use.
      case 3: NAVinc(&nav.Nfreq[5], s, 1); break;
      case 4: NAVinc(&nav.Nfreq[5], 5 * s, 2); break;
      case 5: nav.power[5] = 1, nav.DME_01 = 0; break;
      case 6: nav.power[5] = 1, nav.DME_01 = 1; break;
      case 7: nav.DME_mode = 0; break;
      case 8: nav.DME_mode = 1; break;
      case 9: nav.RMIsel = down ? 1 : 0; break;
      default: break;
    }
  }
}

void transponder(unsigned char c, unsigned char v) {
  if ((c == 0x94 || c == 0xF7) && v <= 4) set.tran_mode = v;
  // Values 5 to 8 become digit selectors 1 to 4, one knob per code digit.
  if ((c == 0xF7 || c == 0xE7) && v >= 5 && v <= 8) XPNinc(&nav.transponder, c == 0xF7 ? -1 : 1, v - 4);
  if (c == 0xF7 && v == 9) update_XPNDR(1);
}

// The dial one step of 100 down or up, rounded onto the hundreds.
float step_hundred(float dial, int s) { return std::round((dial + 100.0f * s) / 100.0f) * 100.0f; }

void gps_and_autopilot_knobs(unsigned char c, unsigned char v) {
  // Declares the heading, vertical speed and altitude settings present, since the console has
  // knobs for them.
  veh[0].has_hdg_set = veh[0].has_vvi_set = veh[0].has_alt_set = 1;
  if (c != 0xF9 && c != 0xE9) return;
  const bool down = c == 0xF9;
  const int s = down ? -1 : 1;
  // The same values mean different knobs: values 10 to 12 work the GPS without the centre console,
  // but the standard altimeter setting and the airspeed hold with it.
  if (!mnw.eq_console_centre) {
    if (down && v == 1 && debounced()) nav.HSIsel = (nav.HSIsel + 1) % 3;
    if (down && v == 7) nav.OBS_mag[4] = nav.gps_crnt_course_true + env.mag_var;
    if (v == 10) update_GPS(down ? 3 : -3);
    if (v == 11) update_GPS(down ? -2 : 2);
    if (v == 12) update_GPS(down ? 1 : -1);
  } else {
    // Steps follow the unit in use: 0.1 and 0.01 in Mach, 10 and 1 in knots.
    if (v == 11) nav.asi_hold_kts_mac += s * (nav.km_is_mach ? 0.1f : 10.0f);
    if (v == 12) nav.asi_hold_kts_mac += s * (nav.km_is_mach ? 0.01f : 1.0f);
    if (down && v == 10) nav.baro_setting_HG = 29.92f;
  }
  // Sets the dial and the altitude in use together. The step lands on a whole hundred: 3260 turned
  // up becomes 3360, then 3400.
  if (v == 15) nav.alt_hold_ft_dial = nav.alt_hold_ft_use = step_hundred(nav.alt_hold_ft_dial, s);
  if (v == 16) nav.vvi_hold_fpm = step_hundred(nav.vvi_hold_fpm, s);
}

// Reduces a command to one button number, 0 for none. Must run for each command, before any
// debouncing, because the 0x9C branch also sets the anti-ice state and remembers the autothrottle
// switch.
int button_code(unsigned char c, unsigned char v) {
  int code = 0;
  if (c == 0xF6 && v == 0) code = 1;
  if (c == 0xF9 && v == 13) code = 2;
  if (c == 0xF9 && v == 14) code = 3;
  if ((c == 0xF6 || c == 0xE6) && v == 1) code = c == 0xF6 ? 4 : 5;
  if ((c == 0xF6 || c == 0xE6) && v == 2) code = c == 0xF6 ? 6 : 7;
  // Values 3 to 9 become codes 8 to 14.
  if (c == 0xF6 && v >= 3 && v <= 9) code = 5 + v;
  if (c == 0xE6 && v == 9) code = 15;
  if (c == 0xF9) {
    // Indexed by value, with 0 for no button: 7 gives 18, 8 gives 20 and 9 gives 19. Values 13 and
    // 14 were dealt with above, and the bound keeps them out of the table.
    static const int codes[10] = {16, 17, 0, 0, 0, 0, 0, 18, 20, 19};
    if (v < 10 && codes[v]) code = codes[v];
  }
  if (c == 0x9C) {
    // The value is a sum of switches, taken apart from the highest down: 8 and 4 are buttons, 2 is
    // anti-ice, 1 the autothrottle. Only one code is returned, the last one assigned.
    int rest = v;
    if (rest >= 8) rest -= 8, code = 21;
    if (rest >= 4) rest -= 4, code = 22;
    set.ice_all = rest >= 2 ? 1 : 0;
    if (rest >= 2) rest -= 2;
    const int on = rest >= 1 ? 1 : 0;
    // Compares with the remembered position, so only a change of the switch gives a code; the same
    // position sent again gives none.
    if (on && !st.old_auto_throt) code = 23;
    if (!on && st.old_auto_throt) code = 24;
    st.old_auto_throt = on;
  }
  return code;
}

// Called only for debounced codes. Codes 16, 18, 19 and 20 have no action here and are just
// recorded by autopilot_panel() in net.last_console_ap_button.
void run_code(int code) {
  const bool has_fd = veh[0].has_SC_fd || veh[0].has_DC_fd;
  switch (code) {
    // Flips between 2 and 1; a mode of 0 also goes to 2.
    case 1: nav.mode_fdir = nav.mode_fdir <= 1 ? 2 : 1; break;
    case 2: nav.mode_alt_ = 14; break;
    case 3:
      nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
      nav.mode_alt_ = 15;
      break;
    case 4: st.dn_trimming = 1; break;
    case 5: st.dn_trimming = 0; break;
    case 6: st.up_trimming = 1; break;
    case 7: st.up_trimming = 0; break;
    case 8:
      if (!has_fd) break;
      // Switching on only sets the mode, while switching off also sends key 9, as trimming by the
      // yoke does.
      if (nav.mode_fdir == 0) {
        nav.mode_fdir = 1;
      } else {
        nav.mode_fdir = 0;
        key(9);
      }
      break;
    case 9:
      nav.alt_hold_ft_use = flt[0].h_ind_ft;
      key(15);
      break;
    case 10: key(11); break;
    case 11: key(18); break;
    case 12: key(20); break;
    case 13: nav.loc_is_back = !nav.loc_is_back; break;
    case 14: st.but_testing = 1; break;
    case 15: st.but_testing = 0; break;
    case 17:
      for (int e = 0; e < veh[0].num_engines && e < 8; e++) set_thro(e, veh[0].throt_max_FWD);
      break;
    case 21:
      if (nav.mode_thro == 10) nav.mode_thro = 9;
      break;
    case 22: set.yaw_damper_on = !set.yaw_damper_on; break;
    case 23: nav.mode_thro = 10; break;
    case 24: nav.mode_thro = 9; break;
    default: break;
  }
}

void autopilot_panel(unsigned char c, unsigned char v) {
  // Advances on every command the panel receives, whatever it is, and starts over after 10000.
  st.call = st.call >= 10000 ? 0 : st.call + 1;
  const int code = button_code(c, v);
  if (code && debounced()) {
    // The hundreds change with every press, so the same button twice still gives a new number:
    // code 4 is stored as 104, then 204, and after 904 as 4.
    int hundreds = net.last_console_ap_button / 100 * 100 + 100;
    if (hundreds > 999) hundreds = 0;
    net.last_console_ap_button = hundreds + code;
    run_code(code);
  }
  // While the test button is held, each command keeps the timeout one second ahead.
  // autopilot_lamps() counts its lamp, sound and flash spans from it.
  if (st.but_testing) nav.auto_test_timeout = mnw.totl_time + 1.0f;
  const bool repeat = st.call % 30 == 0;
  // The press moves the altitude 100 feet at once; while the button is held, every 30th command
  // adds another 100. Dial and altitude in use stay equal.
  if ((st.up_trimming && repeat) || code == 6) nav.alt_hold_ft_use = nav.alt_hold_ft_dial += 100.0f;
  if ((st.dn_trimming && repeat) || code == 4) nav.alt_hold_ft_use = nav.alt_hold_ft_dial -= 100.0f;
}

}  // namespace

void console::panel_bytes(unsigned char command, unsigned char value) {
  // Every group sees every command. Some commands belong to two groups, such as 0xF9, shared by
  // the knobs and the autopilot buttons, and some groups have work on each command, such as the
  // parking brake's release and the altitude repeat.
  switches(command, value);
  simulator_buttons(command);
  instrument_knobs(command, value);
  radio_heads(command, value);
  transponder(command, value);
  gps_and_autopilot_knobs(command, value);
  autopilot_panel(command, value);
}

void console::reset_panel_for_test() {
  // Assigning fresh objects restores the starting values given in the two structs, including the
  // selector positions and the antenna mode.
  st = panel_memory{};
  panel = panel_state{};
}
