// The cockpit audio and warnings of the user's aircraft, the last stage of
// its frame step: the selected navaid's Morse ident, radio chatter, the
// controllers' timed calls, voice warnings and height callouts, marker
// tones and lamps, the autopilot-disconnect caution, the stall and gear
// horn and the low-rotor caution. Nothing sounds, and nothing here changes,
// unless the avionics are switched on and powered.
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/io/morse.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atc.h"

namespace {

// Sound buffers the aircraft loader fills.
constexpr int kHorn = 34, kSink = 45, kPull = 46, kGear = 47, kCaution = 51, kCallout1000 = 52;
constexpr int kMorseDot = 63, kMorseDash = 64, kOuter = 65, kMiddleDot = 66, kMiddleDash = 67,
              kInner = 68, kChatter = 70;
constexpr int kCallouts = 11;
constexpr float kCalloutFeet[kCallouts] = {1000, 500, 400, 300, 200, 100, 50, 40, 30, 20, 10};

struct audio_state {
  int type_snd[MORSE_ELEMENTS] = {};
  float time_snd[MORSE_ELEMENTS] = {};
  int id_in_prog = 0;
  float next_time = 0.0f;
  bool next_time_set = false;
  int o_blo[kCallouts] = {};  // the gear was below each callout height at the last check
  int old_OM_lit = 0, old_MM_lit = 0, old_IM_lit = 0;
  int prev_otto_running = 0;
  int o_warn = 0;
};
audio_state s;

void play(int slot) { SOUND_play_buffer(slot, 1.0f, 1.0f); }

// International Morse code of A to Z: '.' a dot, '-' a dash.
const char* const kMorse[26] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
                                ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
                                "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};

void start_ident(int receiver) {
  s.id_in_prog = 1;
  for (int& k : s.type_snd) k = 0;
  s.time_snd[0] = mnw.real_time;
  int n = 0;
  const char* id = nav.nav_id[receiver];
  for (int c = 0; c < 4; c++) {
    const char ch = id[c];
    if (ch >= 'A' && ch <= 'Z')
      for (const char* m = kMorse[ch - 'A']; *m; m++) {
        if (*m == '.') add_dot(s.type_snd, s.time_snd, n++);
        else add_das(s.type_snd, s.time_snd, n++);
      }
    add_qui(s.type_snd, s.time_snd, n++);
  }
}

void ident() {
  if (veh[0].beaconEQ && !s.id_in_prog) {
    for (int i : {0, 1, 2, 3, 5}) {  // the GPS never identifies itself
      if (nav.type[i] != 0 && i == nav.audio_sel) {
        start_ident(i);
        break;
      }
    }
  }
  if (!s.id_in_prog) return;
  for (int k = 0; k < MORSE_ELEMENTS; k++) {
    if (s.type_snd[k] == 0 || !(s.time_snd[k] < mnw.real_time)) continue;
    play(s.type_snd[k] == 1 ? kMorseDot : kMorseDash);
    s.type_snd[k] = 0;
  }
  // The ident repeats every 10 s while the receiver stays selected.
  if (mnw.real_time > s.time_snd[0] + 10.0f) s.id_in_prog = 0;
}

void chatter() {
  if (!mnw.radio_chatter_on || (nav.audio_sel != 10 && nav.audio_sel != 11) || env.planet != 0 ||
      !(mnw.real_time > stl.verbal_timeout) || fpl.onfile || fpl.activated || atc.vectors_in_progress)
    return;
  if (!s.next_time_set) {
    s.next_time = 5.0f + 25.0f * (float)HL_rand() / 32767.0f;
    s.next_time_set = true;
  }
  if (!(mnw.real_time > s.next_time)) return;
  const int r1 = HL_rand();
  const int r2 = HL_rand();
  play(kChatter + 50 * r1 / 32768);
  // 30 to 120 s apart on an idle frequency, 1 to 4 s on the busiest.
  s.next_time = mnw.real_time + (60.0f - 58.0f * msc.radio_busy_fac) * (0.5f + 1.5f * (float)r2 / 32767.0f);
}

void controllers() {
  if (mnw.puff1) {
    if (fpl.onfile && fpl.activated) handle_plan(0);
    if (atc.vectors_in_progress) controller_respond(atc.command_string);
  }
  if (mnw.puff02) LSO_respond();
}

void voice_warnings() {
  if (!mnw.puff05 || !(veh[0].warn1_EQ || veh[0].warn2_EQ) || !set.warn_bb) return;
  if (set.BB_pullup) play(kPull);
  else if (set.BB_sinkrate) play(kSink);
  else if (set.BB_gear) play(kGear);

  const float h = (flt[0].y_agl_mtr - veh[0].h_eqlbm) * con.mtrstoft;
  for (int k = 0; k < kCallouts; k++) {
    const int below = h < kCalloutFeet[k];
    // A fast descent between two checks calls every height it passed.
    if (!flt[0].onground_all && below && !s.o_blo[k]) play(kCallout1000 + k);
    s.o_blo[k] = below;
  }
}

// The lamp lights (and, with marker audio, sounds its tone) as it turns on.
void lamp(int lit, int old, int tone, int audio) {
  if (lit && !old && audio) play(tone);
}

void markers() {
  // Tenths of a 0.9-s cycle.
  const int k = intround(10.0f * mnw.totl_time) % 9;
  const int audio = nav.marker_aud && nav.marker_audio_working;
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 0;
  if (nav.ovr_OM) {
    nav.OM_lit = k <= 4;
    lamp(nav.OM_lit, s.old_OM_lit, kOuter, audio);
  }
  if (nav.ovr_MM) {
    const int dot = k <= 1, dash = k >= 3 && k <= 7;
    nav.MM_lit = dot || dash;
    lamp(nav.MM_lit, s.old_MM_lit, dot ? kMiddleDot : kMiddleDash, audio);
  }
  if (nav.ovr_IM) {
    nav.IM_lit = k <= 1 || k == 3 || k == 4 || k == 6 || k == 7;
    lamp(nav.IM_lit, s.old_IM_lit, kInner, audio);
  }
  // A mute set elsewhere lasts until the aircraft is over no marker.
  if (!nav.ovr_OM && !nav.ovr_MM && !nav.ovr_IM) nav.marker_audio_working = 1;
  s.old_OM_lit = nav.OM_lit;
  s.old_MM_lit = nav.MM_lit;
  s.old_IM_lit = nav.IM_lit;
}

void autopilot_disconnect() {
  const int running = otto_running();
  if (s.prev_otto_running && !running) {
    nav.auto_disc_timeout = mnw.totl_time;
    // Cockpit hardware with its own annunciation sounds its own caution.
    if (!mnw.eq_console_centre && !mnw.eq_console_switches) play(kCaution);
  }
  s.prev_otto_running = running;
}

void horn() {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const bool gear_warn = v.warn_gear_EQ && v.gear_retract && f.CONT_thro_use[0] < 0.01f && f.gear_handle == 0.0f;
  if (!gear_warn) nav.gear_audio_working = 1;
  const int on = (f.stall_warning || (gear_warn && nav.gear_audio_working)) ? 1 : 0;
  // A design with a stall-warning angle has the horn, lamp on its panel or not.
  const bool has_horn = v.has_stallwarn || v.stall_warn_aoa > 0.0f || v.warn_gear_EQ;
  if (has_horn && on != s.o_warn) {
    if (on) play(kHorn);
    else SOUND_stop_buffer(kHorn);
  }
  s.o_warn = on;
}

void low_rotor() {
  if (!mnw.puff02 || !veh[0].warn_lorot_EQ) return;
  flt[0].lo_rotor_warning = flt[0].POINT_tac_rad[0] < veh[0].RSC_mingreen_PROP;
  if (flt[0].lo_rotor_warning) play(kCaution);
}

}  // namespace

void update_cockpit_audio() {
  if (!set.avionics || !(tot_volt_avail() > 0.1f)) return;
  ident();
  chatter();
  controllers();
  voice_warnings();
  markers();
  autopilot_disconnect();
  horn();
  low_rotor();
}

void COCKPIT_reset_audio() { s = audio_state(); }
