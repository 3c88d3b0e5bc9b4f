// The cockpit audio: idents, chatter, the controllers' calls, callouts,
// marker tones and lamps, the disconnect caution, the horn and low rotor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/tests/systems_record.h"
#include "simulator/io/morse.h"
#include "simulator/ui/set_struct.h"

namespace {

// Avionics on and the battery up; no radio tuned, nothing selected.
void audio_fresh() {
  systems_fresh();
  HL_srand(1);
  set.avionics = set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  nav.audio_sel = -1;
  fpl.onfile = fpl.activated = 0;
  atc.vectors_in_progress = 0;
  atc.command_string.clear();
  stl.verbal_timeout = -1.0f;
  nav.mode_fdir = 0;
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
}

struct timed_sound {
  int slot;
  float t;
};

// Frames of the given real-time step from the current time to `until`,
// with the sounds each played.
std::vector<timed_sound> run_until(float until, float step) {
  std::vector<timed_sound> out;
  for (int k = 0;; k++) {
    const float t = mnw.real_time;
    if (t > until) break;
    const size_t before = sounds_played.size();
    update_cockpit_audio();
    for (size_t i = before; i < sounds_played.size(); i++) out.push_back({sounds_played[i].slot, t});
    mnw.real_time = t + step;
  }
  return out;
}

void tune_ident(int receiver, const char* id) {
  veh[0].beaconEQ = 1;
  nav.type[receiver] = 3;
  nav.audio_sel = receiver;
  std::memset(nav.nav_id[receiver], 0, sizeof nav.nav_id[receiver]);
  std::strcpy(nav.nav_id[receiver], id);
}

TEST(CockpitAudio, MorseElementsAndTheirTimes) {
  struct sequence {
    int type[MORSE_ELEMENTS + 1];
    float time[MORSE_ELEMENTS + 1];
  } q = {};
  q.time[0] = 1.0f;
  add_dot(q.type, q.time, 0);
  add_das(q.type, q.time, 1);
  add_qui(q.type, q.time, 2);
  EXPECT_EQ(q.type[0], 1);
  EXPECT_EQ(q.type[1], 2);
  EXPECT_EQ(q.type[2], 0);
  EXPECT_FLOAT_EQ(q.time[1], 1.5f);
  EXPECT_FLOAT_EQ(q.time[2], 2.4f);
  EXPECT_FLOAT_EQ(q.time[3], 3.05f);
  // The last element has no successor inside the sequence: nothing is written.
  q.type[MORSE_ELEMENTS] = 7;
  q.time[MORSE_ELEMENTS] = 7.0f;
  for (int n : {MORSE_ELEMENTS - 1, MORSE_ELEMENTS, -1}) add_das(q.type, q.time, n);
  EXPECT_EQ(q.type[MORSE_ELEMENTS - 1], 0);
  EXPECT_EQ(q.type[MORSE_ELEMENTS], 7);
  EXPECT_EQ(q.time[MORSE_ELEMENTS], 7.0f);
}

TEST(CockpitAudio, NothingWithoutPoweredAvionics) {
  for (int power : {0, 1}) {
    audio_fresh();
    tune_ident(0, "AB");
    veh[0].has_stallwarn = 1;
    flt[0].stall_warning = 1;
    fpl.onfile = fpl.activated = 1;
    mnw.puff1 = mnw.puff02 = mnw.puff05 = 1;
    if (power) {
      flt[0].ENGN_bat_volt[0] = 0.1f;  // the bus at a tenth is not enough
    } else {
      set.avionics = 0;
    }
    run_until(12.0f, 0.05f);
    EXPECT_TRUE(sounds_played.empty()) << power;
    EXPECT_TRUE(sounds_stopped.empty()) << power;
    EXPECT_EQ(handle_plan_calls + lso_calls, 0) << power;
  }
}

TEST(CockpitAudio, TheSelectedNavaidIdentifiesEveryTenSeconds) {
  audio_fresh();
  tune_ident(0, "AB1");
  const std::vector<timed_sound> got = run_until(10.2f, 0.05f);
  // A: dot, dash, gap; B: dash, dot, dot, dot, gap; then the gaps of "1" and
  // the empty fourth place.
  const timed_sound want[] = {{63, 0.0f}, {64, 0.5f}, {64, 2.05f}, {63, 2.95f}, {63, 3.45f}, {63, 3.95f}};
  ASSERT_EQ(got.size(), 7u);
  for (size_t k = 0; k < 6; k++) {
    EXPECT_EQ(got[k].slot, want[k].slot) << k;
    EXPECT_GT(got[k].t, want[k].t) << k;
    EXPECT_LE(got[k].t, want[k].t + 0.051f) << k;
  }
  EXPECT_EQ(got[6].slot, 63);  // and again
  EXPECT_GT(got[6].t, 10.0f);

  // The GPS never identifies itself, whatever the selector says.
  audio_fresh();
  tune_ident(4, "GPS");
  EXPECT_TRUE(run_until(12.0f, 0.05f).empty());
  // Nor does a receiver the aircraft has no beacon audio for.
  audio_fresh();
  tune_ident(0, "E");
  veh[0].beaconEQ = 0;
  EXPECT_TRUE(run_until(12.0f, 0.05f).empty());
}

std::vector<float> chatter_times(float busy, float until) {
  audio_fresh();
  mnw.radio_chatter_on = 1;
  nav.audio_sel = 10;
  msc.radio_busy_fac = busy;
  std::vector<float> t;
  for (const timed_sound& s : run_until(until, 0.1f)) {
    EXPECT_GE(s.slot, 70);
    EXPECT_LE(s.slot, 119);
    t.push_back(s.t);
  }
  return t;
}

TEST(CockpitAudio, ChatterComesAtRandomByHowBusyTheRadioIs) {
  std::vector<float> t = chatter_times(0.0f, 1500.0f);
  ASSERT_GE(t.size(), 10u);
  EXPECT_GT(t[0], 5.0f);
  EXPECT_LE(t[0], 30.1f);
  for (size_t k = 1; k < t.size(); k++) {
    EXPECT_GE(t[k] - t[k - 1], 30.0f - 0.01f) << k;
    EXPECT_LE(t[k] - t[k - 1], 120.1f) << k;
  }
  t = chatter_times(1.0f, 200.0f);
  ASSERT_GE(t.size(), 40u);
  for (size_t k = 1; k < t.size(); k++) {
    EXPECT_GE(t[k] - t[k - 1], 1.0f - 0.01f) << k;
    EXPECT_LE(t[k] - t[k - 1], 4.1f) << k;
  }
  // Quiet while a flight plan or vectors keep the frequency, or another
  // selection is made.
  audio_fresh();
  mnw.radio_chatter_on = 1;
  nav.audio_sel = 11;
  atc.vectors_in_progress = 1;
  EXPECT_TRUE(run_until(200.0f, 0.5f).empty());
  nav.audio_sel = 2;
  atc.vectors_in_progress = 0;
  EXPECT_TRUE(run_until(400.0f, 0.5f).empty());
}

TEST(CockpitAudio, ControllersSpeakOnTheirPulses) {
  audio_fresh();
  fpl.onfile = fpl.activated = 1;
  atc.vectors_in_progress = 1;
  atc.command_string = "request ILS Kloten";
  update_cockpit_audio();
  EXPECT_EQ(handle_plan_calls + controller_calls + lso_calls, 0);
  mnw.puff1 = 1;
  update_cockpit_audio();
  mnw.puff1 = 0;
  mnw.puff02 = 1;
  update_cockpit_audio();
  EXPECT_EQ(handle_plan_calls, 1);
  EXPECT_EQ(controller_requests, std::vector<std::string>{"request ILS Kloten"});
  EXPECT_EQ(lso_calls, 1);
}

// One 2-second check with the gear h feet above the ground.
void callout_check(float h_ft, int on_ground = 0) {
  flt[0].y_agl_mtr = veh[0].h_eqlbm + h_ft / con.mtrstoft;
  flt[0].onground_all = on_ground;
  mnw.puff05 = 1;
  update_cockpit_audio();
  mnw.puff05 = 0;
}

TEST(CockpitAudio, WarningsAndHeightCallouts) {
  audio_fresh();
  veh[0].warn1_EQ = 1;
  set.warn_bb = 1;
  veh[0].h_eqlbm = 1.5f;
  callout_check(1200.0f);
  EXPECT_TRUE(sounds_played.empty());
  // 1,000 and 500 ft passed within one check: both, in order.
  callout_check(450.0f);
  EXPECT_EQ(played_slots(), (std::vector<int>{52, 53}));
  sounds_played.clear();
  callout_check(8.0f);
  EXPECT_EQ(played_slots(), (std::vector<int>{54, 55, 56, 57, 58, 59, 60, 61, 62}));

  // On the ground nothing, and just after take-off nothing for the heights
  // still below.
  audio_fresh();
  veh[0].warn2_EQ = 1;
  set.warn_bb = 1;
  callout_check(0.0f, 1);
  callout_check(35.0f);
  callout_check(5.0f, 1);
  EXPECT_TRUE(sounds_played.empty());

  // Pull up before sink rate before gear; no voice without the option.
  audio_fresh();
  veh[0].warn1_EQ = 1;
  set.warn_bb = 1;
  set.BB_pullup = set.BB_sinkrate = set.BB_gear = 1;
  callout_check(5000.0f);
  set.BB_pullup = 0;
  callout_check(5000.0f);
  set.BB_sinkrate = 0;
  callout_check(5000.0f);
  EXPECT_EQ(played_slots(), (std::vector<int>{46, 45, 47}));
  set.warn_bb = 0;
  callout_check(5000.0f);
  callout_check(100.0f);
  EXPECT_EQ(sounds_played.size(), 3u);
}

// Two 0.9-s cycles over the markers given, a frame every 0.1 s of total
// time: the tones, and how many frames each lamp was lit.
std::vector<int> marker_cycles(int om, int mm, int im, int lit[3]) {
  nav.ovr_OM = om, nav.ovr_MM = mm, nav.ovr_IM = im;
  lit[0] = lit[1] = lit[2] = 0;
  const size_t before = sounds_played.size();
  for (int k = 0; k < 18; k++) {
    mnw.totl_time = 0.1f * (float)k;
    update_cockpit_audio();
    lit[0] += nav.OM_lit, lit[1] += nav.MM_lit, lit[2] += nav.IM_lit;
  }
  std::vector<int> tones;
  for (size_t i = before; i < sounds_played.size(); i++) tones.push_back(sounds_played[i].slot);
  return tones;
}

TEST(CockpitAudio, MarkerTonesAndLamps) {
  struct row {
    int om, mm, im;
    std::vector<int> tones;
    int lit[3];
  } rows[] = {
      {1, 0, 0, {65, 65}, {10, 0, 0}},
      {0, 1, 0, {66, 67, 66, 67}, {0, 14, 0}},
      {0, 0, 1, {68, 68, 68, 68, 68, 68}, {0, 0, 12}},
  };
  for (const row& r : rows) {
    audio_fresh();
    nav.marker_aud = nav.marker_audio_working = 1;
    int lit[3];
    EXPECT_EQ(marker_cycles(r.om, r.mm, r.im, lit), r.tones);
    for (int m = 0; m < 3; m++) EXPECT_EQ(lit[m], r.lit[m]) << m;
  }
  // Muted, the lamps still light; the mute lasts until no marker is below.
  audio_fresh();
  nav.marker_aud = 1;
  nav.marker_audio_working = 0;
  int lit[3];
  EXPECT_TRUE(marker_cycles(1, 0, 0, lit).empty());
  EXPECT_EQ(lit[0], 10);
  EXPECT_EQ(nav.marker_audio_working, 0);
  marker_cycles(0, 0, 0, lit);
  EXPECT_EQ(nav.marker_audio_working, 1);
  EXPECT_EQ(nav.OM_lit, 0);
}

TEST(CockpitAudio, AutopilotDisconnectCaution) {
  for (int hardware : {0, 1}) {
    audio_fresh();
    mnw.eq_console_switches = hardware;
    nav.mode_fdir = 2;
    nav.mode_alt_ = 15;
    update_cockpit_audio();
    mnw.totl_time = 42.0f;
    nav.mode_alt_ = 9;
    update_cockpit_audio();
    update_cockpit_audio();
    EXPECT_EQ(nav.auto_disc_timeout, 42.0f);
    EXPECT_EQ(played_slots(), hardware ? std::vector<int>{} : std::vector<int>{51});
  }
}

TEST(CockpitAudio, StallAndGearHorn) {
  audio_fresh();
  veh[0].has_stallwarn = 1;
  flt[0].stall_warning = 1;
  update_cockpit_audio();
  update_cockpit_audio();
  flt[0].stall_warning = 0;
  update_cockpit_audio();
  EXPECT_EQ(played_slots(), std::vector<int>{34});
  EXPECT_EQ(sounds_stopped, std::vector<int>{34});

  // A design with a warning angle and no lamp on its panel, as the
  // trainer's, sounds it too.
  audio_fresh();
  veh[0].stall_warn_aoa = 11.0f;
  flt[0].stall_warning = 1;
  update_cockpit_audio();
  EXPECT_EQ(played_slots(), std::vector<int>{34});

  // The gear horn at closed throttle with the gear up, until muted.
  audio_fresh();
  veh[0].warn_gear_EQ = veh[0].gear_retract = 1;
  flt[0].gear_handle = 0.0f;
  nav.gear_audio_working = 1;
  update_cockpit_audio();
  EXPECT_EQ(played_slots(), std::vector<int>{34});
  nav.gear_audio_working = 0;
  update_cockpit_audio();
  EXPECT_EQ(sounds_stopped, std::vector<int>{34});
  flt[0].CONT_thro_use[0] = 0.5f;  // the condition gone, the mute lifts
  update_cockpit_audio();
  EXPECT_EQ(nav.gear_audio_working, 1);

  // Without the equipment, nothing sounds, though the horn's state follows.
  audio_fresh();
  flt[0].stall_warning = 1;
  update_cockpit_audio();
  veh[0].has_stallwarn = 1;
  update_cockpit_audio();
  EXPECT_TRUE(sounds_played.empty());
  flt[0].stall_warning = 0;
  update_cockpit_audio();
  EXPECT_EQ(sounds_stopped, std::vector<int>{34});
}

TEST(CockpitAudio, LowRotorEveryFiveSeconds) {
  audio_fresh();
  veh[0].warn_lorot_EQ = 1;
  veh[0].RSC_mingreen_PROP = 30.0f;
  flt[0].POINT_tac_rad[0] = 20.0f;
  for (int k = 0; k < 500; k++) {  // 20 s at 25 frames a second
    mnw.puff02 = (k % 125 == 124);
    update_cockpit_audio();
  }
  EXPECT_EQ(played_slots(), (std::vector<int>{51, 51, 51, 51}));
  EXPECT_EQ(flt[0].lo_rotor_warning, 1);
  flt[0].POINT_tac_rad[0] = 31.0f;
  mnw.puff02 = 1;
  update_cockpit_audio();
  EXPECT_EQ(flt[0].lo_rotor_warning, 0);
  EXPECT_EQ(sounds_played.size(), 4u);
}

}  // namespace
