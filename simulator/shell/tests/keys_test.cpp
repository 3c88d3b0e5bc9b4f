// The key commands, pressed by slot as the joysticks and the autopilot do
// (kind 2) and typed (kinds 0, 1, 3, 4).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "simulator/shell/peer_messages.h"
#include "simulator/shell/update.h"
#include "simulator/shell/tests/key_records.h"
#include "simulator/ui/set_struct.h"

namespace {

// A key map with slot k on the character 33 + k (slots 0 to 93), so each
// slot has its own letter.
void fresh() {
  // Clearing has to come first, because it zeroes the key map, engine counts and aircraft count
  // set below. It leaves ren, stl, xer and g_done alone, so a test that depends on one of those
  // must set or restore it itself.
  clear_key_records();
  // The characters run from 33 to 126. Slots from 94 up stay at 0, which is why the transponder
  // mode row gives slot 96 a key of its own.
  for (int k = 0; k < 94; k++) mnw.key[k] = (signed char)(33 + k);
  ren.view_type_act = 0;
  veh[0].num_engines = veh[0].num_thrustpoints = 4;
  veh[0].throt_max_FWD = veh[0].throt_max_REV = 1.0f;
  // With one aircraft the target keys have nowhere to go, and p_targ stays at 1. The wrapping row
  // raises this to 4 and steps from 3 to 1, passing over slot 0.
  set.numacf = 1;
}

// Goes through the slot's current character, so a test that changes mnw.key changes what a later
// press sends.
void press(int slot) { APPLICATION_handlekey(2, mnw.key[slot]); }

TEST(Keys, SlotCommands) {
  struct key_case {
    const char* what;
    std::function<void()> before;
    int slot, presses;
    // Some rows fold several fields into one number: reverse gives 3.01 as mode 3 plus throttle
    // 0.01, then 1.01 as mode 1 plus the same throttle.
    std::function<float()> got;
    // Wrapping rows follow from the step: 100 s less 240 plus 86400 is 86260, and heading 0.5 less
    // 1 plus 360 is 359.5. COM 13695 becomes 11895, so the MHz part wraps while the 95 stays.
    float want;
  };
  const key_case cases[] = {
      {"flaps 0/10/20/40 at 0.3, one down", [] {
         // Three detents mean four angles, the first being flaps up. As parts of the last angle
         // they are 0, 0.25, 0.5 and 1. A request of 0.3 is nearest 0.25, and one step down from
         // there is 0.5.
         veh[0].flap_detents = 3;
         const float d[4] = {0, 10, 20, 40};
         std::memcpy(veh[0].flap_dn, d, sizeof d);
         flt[0].flap_rqst = 0.3f;
       }, 63, 1, [] { return flt[0].flap_rqst; }, 0.5f},
      {"flaps 0/10/20/40 at 0.3, one up", [] {
         // The same start, stepped up: the result is 0 and not 0.25, so the step counts from the
         // nearest detent, not from the raw request.
         veh[0].flap_detents = 3;
         const float d[4] = {0, 10, 20, 40};
         std::memcpy(veh[0].flap_dn, d, sizeof d);
         flt[0].flap_rqst = 0.3f;
       }, 62, 1, [] { return flt[0].flap_rqst; }, 0.0f},
      {"flaps all at one angle", [] { veh[0].flap_detents = 2; }, 62, 1,
       [] { return flt[0].flap_rqst; }, 0.5f},
      {"time back past midnight", [] { mnw.zulu_time = 100.0f; }, 7, 1,
       [] { return mnw.zulu_time; }, 86260.0f},
      {"heading left past north", [] { nav.hdg_hold_mag = 0.5f; }, 24, 1,
       [] { return nav.hdg_hold_mag; }, 359.5f},
      {"armed speed brakes stop at -0.5", [] { veh[0].sbrk_on_td_EQ = 1; }, 66, 2,
       [] { return flt[0].sbrk_rqst; }, -0.5f},
      {"speed brakes without arming stop at 0", [] {}, 66, 1, [] { return flt[0].sbrk_rqst; }, 0.0f},
      {"speed brakes out stop at 1", [] { flt[0].sbrk_rqst = 0.75f; }, 67, 1,
       [] { return flt[0].sbrk_rqst; }, 1.0f},
      {"reverse once", [] { veh[0].rev_thrust_EQ = 1; }, 1, 1,
       [] { return (float)flt[0].CONT_prop_mode[2] + flt[0].CONT_thro_ref[2]; }, 3.01f},
      {"reverse twice", [] { veh[0].rev_thrust_EQ = 1; }, 1, 2,
       [] { return (float)flt[0].CONT_prop_mode[2] + flt[0].CONT_thro_ref[2]; }, 1.01f},
      {"reverse locked on a failed reverser", [] {
         veh[0].rev_thrust_EQ = 1;
         // This one entry at 6 keeps the mode at 0, where the same press in the first reverse row
         // reaches 3.
         flt[0].fail_stat[77] = 6;
       }, 1, 1, [] { return (float)flt[0].CONT_prop_mode[2]; }, 0.0f},
      {"autopilot heading mode on", [] { nav.mode_hdng = 9; }, 12, 1,
       [] { return (float)nav.mode_hdng; }, 12.0f},
      {"autopilot heading mode off again", [] { nav.mode_hdng = 9; }, 12, 2,
       [] { return (float)nav.mode_hdng; }, 9.0f},
      {"altitude mode replaces another", [] { nav.mode_alt_ = 13; }, 15, 1,
       [] { return (float)nav.mode_alt_; }, 15.0f},
      {"navigation off from its armed mode", [] { nav.mode_hnav = 19; }, 18, 1,
       [] { return (float)nav.mode_hnav; }, 9.0f},
      {"autopilot off", [] { nav.mode_thro = 10; nav.mode_vnav = 20; nav.loc_is_back = 1; }, 9, 1,
       [] { return (float)(nav.mode_thro + nav.mode_vnav + nav.loc_is_back); }, 18.0f},
      // The view command waits for the frame driver, which shows it next.
      {"view ring on from 1522", [] { ren.view_type_act = 1522; }, 76, 1,
       [] { return (float)ren.view_menu_TYPE; }, 1505.0f},
      {"view ring back from 1505", [] { ren.view_type_act = 1505; }, 77, 1,
       [] { return (float)ren.view_menu_TYPE; }, 1500.0f},
      {"view ring back from 1500", [] { ren.view_type_act = 1500; }, 77, 1,
       [] { return (float)ren.view_menu_TYPE; }, 1506.0f},
      {"half brakes, then off", [] {}, 3, 2, [] { return flt[0].parkbrake; }, 0.0f},
      {"full brakes", [] {}, 4, 1, [] { return flt[0].parkbrake; }, 1.0f},
      {"COM 1 up one channel", [] { nav.Cfreq[0] = 12100; }, 35, 1,
       [] { return (float)nav.Cfreq[0]; }, 12102.0f},
      {"COM 1 MHz wraps", [] { nav.Cfreq[0] = 13695; }, 33, 1,
       [] { return (float)nav.Cfreq[0]; }, 11895.0f},
      {"ADF units wrap", [] { nav.Nfreq[2] = 219; }, 53, 1, [] { return (float)nav.Nfreq[2]; }, 210.0f},
      {"transponder digit wraps at 7", [] { nav.transponder = 1277; }, 61, 1,
       [] { return (float)nav.transponder; }, 1270.0f},
      {"transponder mode held to 0..4", [] { set.tran_mode = 4; mnw.key[96] = 'Z' + 40; }, 96, 1,
       [] { return (float)set.tran_mode; }, 4.0f},
      {"target wraps within the aircraft flown", [] { set.numacf = 4; set.p_targ = 3; }, 23, 1,
       [] { return (float)set.p_targ; }, 1.0f},
      {"target stays an aircraft slot with one aircraft", [] { set.p_targ = 1; }, 22, 3,
       [] { return (float)set.p_targ; }, 1.0f},
  };
  for (const key_case& c : cases) {
    // Each row starts from cleared records, so rows can be added or reordered freely. It must
    // precede before(), whose settings it would otherwise wipe.
    fresh();
    c.before();
    for (int i = 0; i < c.presses; i++) press(c.slot);
    // The tolerance is smaller than the 0.01 throttle part of the reverse rows, so a wrong
    // throttle there still fails.
    EXPECT_NEAR(c.got(), c.want, 1e-3f) << c.what;
  }
}

TEST(Keys, ALetterSharedByTwoSlotsRunsBoth) {
  fresh();
  veh[0].gear_retract = 1;  // a fixed gear has no handle to move
  mnw.key[5] = mnw.key[3] = 'q';  // gear and half brakes
  // The handler must not stop at the first slot that matches: both effects are checked after this
  // single key.
  APPLICATION_handlekey(0, 'q');
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_EQ(flt[0].parkbrake, 0.5f);
}

TEST(Keys, WindowsAndTypingHoldMostKeys) {
  fresh();
  mnw.top_win = 5;
  press(0);
  EXPECT_EQ(mnw.paused, 0);  // pause works only in the flight view and window 19
  press(4);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
  mnw.top_win = 19;
  press(0);
  EXPECT_EQ(mnw.paused, 1);

  // Starting again returns top_win to 0, so only typing_message can be what holds the brake key
  // back.
  fresh();
  mnw.typing_message = 1;
  press(4);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
}

TEST(Keys, ReturnOpensTheControllersMenu) {
  fresh();
  // A level left over from an earlier use, to show that opening the menu goes back to level 0.
  atc.menu_level = 3;
  APPLICATION_handlekey(0, 13);
  EXPECT_EQ(atc.menu_up, 1);
  EXPECT_EQ(atc.menu_level, 0);
}

TEST(Keys, CtrlKeys) {
  fresh();
  // One press more than the switch has steps: it goes 0, 1, 2, 3 and stays at 3.
  for (int i = 0; i < 4; i++) APPLICATION_handlekey(3, 'A');
  EXPECT_EQ(flt[0].CONT_ignition[0], 3);
  // This switch is already at 0, and two presses must not take it below that.
  APPLICATION_handlekey(3, 'W');
  APPLICATION_handlekey(3, 'W');
  EXPECT_EQ(flt[0].CONT_ignition[1], 0);
  APPLICATION_handlekey(3, ',');
  EXPECT_EQ(set.fuel_pump[7], 1);
  mnw.totl_time = 10.0f;
  APPLICATION_handlekey(3, '3');
  // The start time is set 0.2 s ahead of the running time: 10.0 + 0.2. Key 3 acts on index 2.
  EXPECT_FLOAT_EQ(set.start_time[2], 10.2f);
  // Active and standby get different values so that the exchange shows in both fields.
  nav.Nfreq[1] = 11000;
  nav.NfreqSTDBY[1] = 11170;
  APPLICATION_handlekey(3, '0');
  EXPECT_EQ(nav.Nfreq[1], 11170);
  EXPECT_EQ(nav.NfreqSTDBY[1], 11000);
  // Just under the upper limit, so that one step is cut off at 35.0.
  nav.baro_setting_HG = 34.995f;
  APPLICATION_handlekey(3, 'b');
  EXPECT_FLOAT_EQ(nav.baro_setting_HG, 35.0f);
  // A Ctrl key never reaches the slots, whatever its letter.
  mnw.key[4] = 'O';
  // Slot 4 is full brakes and now has this letter too. The battery coming on while the brake stays
  // at 0 shows that only the Ctrl command ran.
  APPLICATION_handlekey(3, 'O');
  EXPECT_EQ(set.battery, 1);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
}

TEST(Keys, FunctionKeysStepTheEngines) {
  fresh();
  // Half throttle leaves room for the 0.05 step, so no limit hides it. The separated engine must
  // keep exactly 0.5.
  for (int e = 0; e < 4; e++) flt[0].CONT_thro_ref[e] = 0.5f;
  flt[0].fail_stat[62] = 6;  // engine 3 separated
  APPLICATION_handlekey(4, 50);
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.45f, 1e-6f);
  EXPECT_NEAR(flt[0].CONT_thro_ref[2], 0.45f, 1e-6f);
  EXPECT_EQ(flt[0].CONT_thro_ref[3], 0.5f);

  fresh();
  mnw.eq_throttle_box = 1;
  veh[0].num_engines = 1;
  flt[0].CONT_mixt[3] = 0.5f;
  APPLICATION_handlekey(4, 73);  // Shift+F12: engine 3's mixture up, present or not
  EXPECT_NEAR(flt[0].CONT_mixt[3], 0.55f, 1e-6f);
}

TEST(Keys, SpecialKeys) {
  fresh();
  APPLICATION_handlekey(1, 12288);
  EXPECT_EQ(stl.show_text_disp, 1);
  EXPECT_EQ(stl.show_checklist, 1);
  // A full step would pass 1.0, so the pitch is held there. The roll is off centre for the second
  // key, which must centre it and leave the pitch alone.
  mnw.YK_ptch = 0.98f;
  mnw.YK_roll = 0.4f;
  APPLICATION_handlekey(1, 21504);
  EXPECT_EQ(mnw.YK_ptch, 1.0f);
  APPLICATION_handlekey(1, 22272);
  EXPECT_EQ(mnw.YK_roll, 0.0f);
  EXPECT_EQ(mnw.YK_ptch, 1.0f);
  atc.menu_up = 1;
  APPLICATION_handlekey(1, 32000);
  EXPECT_EQ(atc.sel_j, 1);
}

}  // namespace

namespace {

// Peer messages are checked before they act: a bad one is logged and dropped.
TEST(PeerMessages, CheckedBeforeTheyAct) {
  fresh();
  std::FILE* log = std::tmpfile();
  xer = log;
  struct {
    const char* label;
    // A string with its own length, since a payload may contain a zero byte: "308\0" is passed as
    // four bytes, "99999" as five without a terminator.
    std::string payload;
    int done;
  } cases[] = {
      {"CHAR", std::string(1, (char)mnw.key[4]), 1},  // full brakes
      {"MENU", std::string("308\0", 4), 1},
      {"MENU", "99999", 0},  // a take-off past the local airport list
      {"MENU", "-5", 0},
      {"MENU", "0", 1},  // the empty message
      {"MENU", "12a", 0},
      {"LSIT", "../Resources/Preferences/x.sit", 0},
      {"LSIT", "a:b.sit", 0},
      {"LSIT", "..", 0},
      {"LSIT", "", 0},
      {"BOOM", "", 0},
  };
  int refused = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(SHELL_peer_message(c.label, c.payload.data(), (int)c.payload.size()), c.done)
        << c.label << " " << c.payload;
    refused += !c.done;
  }
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  EXPECT_EQ(g_done, 1);
  // fresh() does not reset this flag, so it is put back here for whatever runs later in the same
  // program.
  g_done = 0;
  // Refusals are logged once a second for each kind: every refused message
  // names its kind in the log, none is logged twice within the second.
  std::rewind(log);
  int lines = 0;
  std::string text;
  // fgets takes at most 299 characters at a time, so a longer log line would be counted twice.
  char line[300];
  while (std::fgets(line, sizeof line, log)) {
    lines++;
    text += line;
  }
  // Eight messages of three kinds are refused. The limit of one a second for each kind can leave
  // as few as three lines, so only the upper bound is fixed.
  EXPECT_LE(lines, refused);
  for (const auto& c : cases)
    if (!c.done) EXPECT_NE(text.find(c.label), std::string::npos) << c.label << "\n" << text;
  // The log pointer is dropped before the file closes, so nothing can write to a closed stream.
  xer = nullptr;
  std::fclose(log);
}

}  // namespace
