// The console's displays and lamps: the radio heads' windows, the
// transponder code, the marker, autopilot and gear lamps, built at most 20
// times a second and sent only when they changed; then the console's input.
#include "platform/hl_types.h"
#include "simulator/io/serial.h"
#include "simulator/io/serial_internal.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"

namespace {

using console::panel;

// Marks a byte of a record as absent; UTIL_console_send leaves it out.
constexpr unsigned char kNone = 255;

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A window's five digits and the low nibble of its last byte.
struct window {
  // Each entry fills one nibble, so values up to 15 fit; 15 is used for a dark digit.
  int d[5];
  int dec_ind;
};

// Negative values show as 0, and digits above the fifth are dropped.
window digits_of(int v, int dec_ind) {
  if (v < 0) v = 0;
  return {{(v / 10000) % 10, (v / 1000) % 10, (v / 100) % 10, (v / 10) % 10, v % 10}, dec_ind};
}

// Packs two digits per byte: 11850 with indicator 4 goes out as 0x11, 0x85, 0x04. No byte may have
// both nibbles at 15, since 255 means absent; the windows built below keep to that.
void put_window(int* n, unsigned char command, const window& w) {
  UTIL_console_build(n, command, static_cast<unsigned char>(w.d[0] * 16 + w.d[1]),
                     static_cast<unsigned char>(w.d[2] * 16 + w.d[3]),
                     static_cast<unsigned char>(w.d[4] * 16 + w.dec_ind));
}

// Turns the bearing round by 180 degrees, adds env.mag_var and cuts to a whole degree from 0 to
// 359. A bearing of 200 with no variation gives 380, shown as 20.
int radial(int k) {
  float r = nav.rel_bearing[k] + 180.0f + env.mag_var;
  while (r < 0.0f) r += 360.0f;
  while (r >= 360.0f) r -= 360.0f;
  return static_cast<int>(r);
}

void marker(int* n) {
  // One lamp at a time, with OM before MM before IM; 0xA0 is sent when none is lit.
  const unsigned char c = nav.OM_lit ? 0xA2 : nav.MM_lit ? 0xA1 : nav.IM_lit ? 0xA4 : 0xA0;
  UTIL_console_build(n, c, kNone, kNone, kNone);
}

void autopilot_lamps(int* n) {
  const float t = mnw.totl_time;
  // One timeout drives three spans: all lamps on until it passes, sound for 4 seconds more,
  // flashing for 8 seconds more.
  const bool testing_all = t < nav.auto_test_timeout;
  const bool testing_vis = t < nav.auto_test_timeout + 8.0f;
  const bool testing_aud = t < nav.auto_test_timeout + 4.0f;
  const bool cutout_vis = t < nav.auto_disc_timeout + 4.0f;
  const bool cutout_aud = cutout_vis;
  // Flips the flash state at most once per 0.4 seconds. The sound is tied to the flip, so it plays
  // on both the light and the dark half.
  if ((testing_vis || cutout_vis) && t > panel.last_flash_time + 0.4f) {
    panel.last_flash_time = t;
    panel.flash = !panel.flash;
    if (testing_aud || cutout_aud) SOUND_play_buffer(67, 1.0f, 1.0f);
  }
  // Steady from mode_fdir 2 upward; below that it follows the flash.
  const bool lit = nav.mode_fdir >= 2 || (panel.flash && (testing_vis || cutout_vis));
  // One bit per lamp, and a mode may light two: mode_vnav 21 sets 0x04 and 0x01, giving 0x05.
  int code = 0;
  if (nav.mode_fdir > 0 && (veh[0].has_SC_fd || veh[0].has_DC_fd)) code |= 0x40;
  if (nav.mode_alt_ == 15) code |= 0x20;
  if (nav.mode_hdng == 11) code |= 0x10;
  if (nav.mode_hnav == 18 && nav.loc_is_back) code |= 0x08;
  if (nav.mode_vnav == 21) code |= 0x04;
  if (nav.mode_hnav == 18 || nav.mode_hnav == 19) code |= 0x02;
  if (nav.mode_vnav == 20 || nav.mode_vnav == 21) code |= 0x01;
  if (testing_all) code = 0x7F;
  // The lit state has no bit of its own; it is carried by the choice of command, 0xA8 or 0xAA.
  // With nothing to show, the single byte 0xB6 goes out.
  if (code == 0 && !lit)
    UTIL_console_build(n, 0xB6, kNone, kNone, kNone);
  else
    UTIL_console_build(n, lit ? 0xA8 : 0xAA, static_cast<unsigned char>(code), kNone, kNone);
}

// The twelve windows: NAV 1, NAV 2, COM 1, COM 2 active and standby, ADF,
// DME left and right.
void windows(window w[12]) {
  // src indexes the DME arrays, hence the clamp on DME_01. Any mode but 0 reads entry 5.
  const int src = nav.DME_mode == 0 ? clampi(nav.DME_01, 0, 1) : 5;
  const int dme_lft = clampi(static_cast<int>(nav.dme_dist_nm[src] * 10.0f), 0, 999);
  // Mode 1 shows the tuned frequency. Otherwise speed takes the first three digits and time the
  // last two: 120 and 7 become 12007.
  const int dme_rgt = nav.DME_mode == 1 ? nav.Nfreq[src]
                                        : clampi(static_cast<int>(nav.dme_sped[src]), 0, 999) * 100 +
                                              clampi(static_cast<int>(nav.dme_time[src]), 0, 99);
  w[0] = panel.show_rad1 ? digits_of(radial(0), 0) : digits_of(nav.Nfreq[0], 4);
  w[1] = digits_of(nav.NfreqSTDBY[0], 4);
  w[2] = panel.show_rad2 ? digits_of(radial(1), 0) : digits_of(nav.Nfreq[1], 4);
  w[3] = digits_of(nav.NfreqSTDBY[1], 4);
  w[4] = digits_of(nav.Cfreq[0], 4);
  w[5] = digits_of(nav.CfreqSTDBY[0], 4);
  w[6] = digits_of(nav.Cfreq[1], 4);
  w[7] = digits_of(nav.CfreqSTDBY[1], 4);
  // ADF active: the fourth digit dark, the last digit and the indicator
  // nibble the antenna and BFO modes.
  w[8] = digits_of(nav.Nfreq[2] * 100, 0);
  w[8].d[3] = 15;
  static const int mode_digit[4] = {15, 4, 2, 6}, mode_ind[4] = {12, 12, 0, 0};
  // Antenna counts 2 and BFO 1, so the starting state, antenna alone, picks entry 2: digit 2,
  // indicator 0.
  const int modes = (panel.adf_ant ? 2 : 0) + (panel.adf_bfo ? 1 : 0);
  w[8].d[4] = mode_digit[modes];
  w[8].dec_ind = mode_ind[modes];
  // The timer borrows the standby window; tuning the ADF gives it back.
  if (panel.adf_timer_showing) {
    w[9] = digits_of(static_cast<int>(panel.adf_timer_sec), 0);
  } else {
    w[9] = digits_of(nav.NfreqSTDBY[2] * 100, 0);
    w[9].d[3] = w[9].d[4] = 15;
  }
  // Tenths of a mile moved into the first three digits, so 12.3 becomes 12300. The two freed
  // digits are then overwritten with codes for the mode.
  w[10] = digits_of(dme_lft * 100, 2);
  w[10].d[3] = nav.DME_mode == 1 ? 2 : 0;
  w[10].d[4] = nav.DME_mode == 1 ? 2 : 4;
  w[11] = digits_of(dme_rgt, 4);
}

void heads(int* n) {
  window w[12];
  windows(w);
  struct head {
    int power;
    unsigned char dark, active, standby;
    int entry;
  };
  // entry is the head's first window, with its standby or right-hand one following, so this table
  // must keep the order of windows(). NAV and COM of the same number share one power switch.
  const head table[6] = {{nav.power[0], 0xB1, 0xC1, 0xD1, 0}, {nav.power[1], 0xB3, 0xC3, 0xD3, 2},
                         {nav.power[0], 0xB0, 0xC0, 0xD0, 4}, {nav.power[1], 0xB2, 0xC2, 0xD2, 6},
                         {nav.power[2], 0xB5, 0xC5, 0xD5, 8}, {nav.power[5], 0xB4, 0xC4, 0xD4, 10}};
  for (const head& h : table) {
    if (!h.power) {
      UTIL_console_build(n, h.dark, kNone, kNone, kNone);
      continue;
    }
    put_window(n, h.active, w[h.entry]);
    put_window(n, h.standby, w[h.entry + 1]);
  }
}

void transponder(int* n) {
  // Decimal digits become nibbles: code 1200 is sent as 0x12, 0x00.
  const int code = clampi(nav.transponder, 0, 9999);
  const int x3 = code / 1000 % 10, x2 = code / 100 % 10, x1 = code / 10 % 10, x0 = code % 10;
  UTIL_console_build(n, 0xC7, static_cast<unsigned char>(x3 * 16 + x2), static_cast<unsigned char>(x1 * 16 + x0),
                     set.tran_alpha > 0.5f ? 0xE0 : 0);
}

void gear(int* n) {
  // Two bits per leg: 1 for down, 2 for in transit, 0 for up. Three legs down give 0x15.
  int bits = 0;
  for (int k = 0; k < 3; k++) {
    const float d = veh[0].gear_deploy[67 + k];
    if (d > 0.99f) bits |= 1 << (2 * k);
    else if (d >= 0.01f) bits |= 2 << (2 * k);
  }
  UTIL_console_build(n, 0xA9, static_cast<unsigned char>(bits), kNone, kNone);
}

}  // namespace

void update_hardware_out() {
  // Ahead of the link test, so the timer keeps counting while the console is closed.
  if (panel.adf_timer_running) {
    panel.adf_timer_sec += mnw.prd_FM;
    while (panel.adf_timer_sec > 99999.0f) panel.adf_timer_sec -= 99999.0f;
    while (panel.adf_timer_sec < 0.0f) panel.adf_timer_sec += 99999.0f;
  }
  // Records are built only on passes with puff20 set. A full build makes at most 16 records,
  // within the limit of 24.
  if ((mnw.eq_console_centre || mnw.eq_console_switches) && console_link_open() && mnw.puff20) {
    int n = 0;
    // The start-up pass sends its own record and the dark commands 0xB0 to 0xB7 alone; live values
    // follow on the next building pass.
    if (!console::panel_inited) {
      console::panel_inited = 1;
      UTIL_console_build(&n, 0x78, 0xFA, kNone, kNone);
      for (unsigned char c = 0xB0; c <= 0xB7; c++) UTIL_console_build(&n, c, kNone, kNone, kNone);
    } else {
      marker(&n);
      autopilot_lamps(&n);
      heads(&n);
      transponder(&n);
      gear(&n);
    }
    if (n > 0) UTIL_console_send(n);
  }
  // Input is read last and on every pass, so a button's effect reaches the displays on a later
  // building pass.
  if (console::any_part() && console_link_open()) UTIL_console_read();
}
