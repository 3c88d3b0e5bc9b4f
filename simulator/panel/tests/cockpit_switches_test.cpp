// The cockpit switches: the command path (keys, joystick functions and the
// autopilot throw a switch as a click would, drawing nothing), the families
// of tests, resets, toggles and selectors, and the switches with rules of
// their own (gear, ignition, fuel, weapons, fire rate, knots/Mach).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/switches.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/tests/switches_support.h"

// The sounds the switches start, recorded in place of playing them.
struct sound_call {
  int slot;
  float frq, vol;
};
// Filled by the wrapper below and shared by the whole run, so SetUp empties it; a test that loops
// over fresh states has to empty it again itself.
static std::vector<sound_call> g_sounds;
// Calls to SOUND_play_buffer(int, float, float) are redirected here by the linker's wrap option,
// which matches the mangled name. A change to that function's parameters changes the name, and the
// wrapper must follow it. Unlike the drum counters' wrapper it does not go on to the real
// function, so no sound is played.
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float frq, float vol) { g_sounds.push_back({slot, frq, vol}); }

namespace {

using namespace switches_support;

class CockpitSwitches : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    fresh();
    g_sounds.clear();
  }
};

// One panel pass of the slot as type `type` for engine or leg en.
shown pass(int type, int en = 0) {
  // The panel's path: with -1 in place of a type, update_dashbool works on the type held in
  // ins_type, which must therefore be set first. A command passes its type as the argument
  // instead. Recording restarts here so that drawn() reports this pass alone.
  ins_type = type;
  gl_record::start();
  update_dashbool(-1, en);
  return drawn();
}

// The 1976 standard atmosphere below 36,089 ft: speed of sound and density ratio.
void standard_air(float feet) {
  // Temperature falls 6.5 K per 1000 m, and the density ratio is the pressure ratio divided by the
  // temperature ratio. At 28,000 ft (8534.4 m) T is about 232.7 K, the speed of sound about 305.8
  // m/s and the density ratio about 0.4025.
  const double T = 288.15 - 0.0065 * feet * 0.3048;
  con.lcl_a = (float)std::sqrt(1.4 * 287.053 * T);
  con.lcl_sig = (float)(std::pow(T / 288.15, 9.80665 / (0.0065 * 287.053)) / (T / 288.15));
  con.msctokts = 3600.0f / 1852.0f;
}

// Runs each row twice from a fresh state, first through its command and then as a mouse click on
// the panel, and requires both to leave the same value in the field. The command must also leave
// no drawing behind and the cursor untouched.
TEST_F(CockpitSwitches, EveryCallerChangesTheFieldAClickChangesOnceAndDrawsNothing) {
  struct caller {
    const char* what;
    int type, en;
    std::function<void()> setup;
    std::function<float()> field;
    std::function<void()> command;  // empty: update_dashbool(type, en)
  };
  // Sums action_mode over the stations, so a single released store reads 1 whichever station it
  // hung on.
  auto released = [] {
    int n = 0;
    for (const wpn_struct& w : veh[0].wpn) n += w.action_mode;
    return (float)n;
  };
  auto gear = [] { return flt[0].gear_handle; };
  auto retractable = [] { veh[0].gear_retract = 1; };
  // Each setup must leave the field where one throw changes it: the jettison row needs a load of
  // 200 to lose, and the gear-up row starts with the handle at 1. Otherwise the comparison with
  // the value before would fail.
  const caller callers[] = {
      {"key entry 5: gear", 20, 0, retractable, gear, [] { APPLICATION_handlekey(2, mnw.key[5]); }},
      {"key entry 2: jettison", 11, 0, [] { flt[0].m_jettison = 200; }, [] { return flt[0].m_jettison; },
       [] { APPLICATION_handlekey(2, mnw.key[2]); }},
      {"Ctrl d: gear down", 20, 0, retractable, gear, [] { APPLICATION_handlekey(3, 'd'); }},
      {"Ctrl u: gear up", 20, 0, [] { veh[0].gear_retract = 1; flt[0].gear_handle = 1; }, gear,
       [] { APPLICATION_handlekey(3, 'u'); }},
      {"Ctrl c: clutch", 446, 0, [] {}, [] { return (float)set.clutch_trq_engag; }, [] { APPLICATION_handlekey(3, 'c'); }},
      {"joystick 11: idle speed, engine 1", 411, 1, [] { veh[0].num_engines = 2; },
       [] { return (float)set.idle_speed[1]; }, {}},
      {"joystick 96: water scoop", 459, 0, [] {}, [] { return (float)set.water_scoop; }, {}},
      {"joystick 98: fuel dump", 12, 0, [] {}, [] { return (float)set.dumping_fuel; }, {}},
      {"joystick 99: drop tank", 473, 0, [] { veh[0].wpn[4].type = 23; }, released, {}},
      {"joystick 101: JATO", 14, 0, [] { flt[0].jato_left = 3; }, [] { return (float)set.jato_on; }, {}},
      {"joystick 106: FADEC, engine 1", 9, 1, [] {}, [] { return (float)set.fadec_on[1]; }, {}},
      {"joystick 107: yaw damper", 7, 0, [] {}, [] { return (float)set.yaw_damper_on; }, {}},
      {"joystick 108: stability", 389, 0, [] {}, [] { return (float)set.art_stab_on; }, {}},
      {"joystick 110: arrest gear", 10, 0, [] {}, [] { return (float)set.arrest_gear; }, {}},
      {"joystick 111: chute", 13, 0, [] {}, [] { return (float)set.chute_on; }, {}},
      {"joystick 112: pre-rotate", 15, 0, [] {}, [] { return (float)set.pre_rotating; }, {}},
      {"autopilot: knots/Mach", 476, 0, [] {}, [] { return (float)nav.km_is_mach; }, {}},
  };
  for (const caller& c : callers) {
    fresh();
    // Gives each of the 94 entries its own printable character, 33 to 126, so a character stands
    // for one entry only: entry 2 is 35 ('#') and entry 5 is 38 ('&').
    for (int k = 0; k < 94; k++) mnw.key[k] = (signed char)(33 + k);
    mnw.top_win = mnw.typing_message = 0;
    c.setup();
    // Read after the setup, because some setups write this very field.
    const float before = c.field();
    // The mouse pressed on a stale slot origin, hot spots shown: a command
    // neither hit-tests nor draws, and leaves the cursor alone.
    msc.show_hotspots = 1;
    mnw.mx = X0;
    mnw.my = Y0;
    mnw.mouse_clicked = mnw.now_dragging = 1;
    gl_record::start();
    if (c.command) c.command();
    else update_dashbool(c.type, c.en);
    const float by_command = c.field();
    EXPECT_NE(by_command, before) << c.what;
    EXPECT_TRUE(gl_record::got().prims.empty()) << c.what;
    EXPECT_EQ(mnw.cursor_type, 0) << c.what;
    // A command leaves its own type in ins_type, so code that runs after it cannot count on the
    // slot's earlier type still being there.
    EXPECT_EQ(ins_type, c.type) << c.what;

    // Start again from the same state, or the click would throw the switch a second time and a
    // toggle would end where it began.
    fresh();
    c.setup();
    mouse(1, 1, true, true);
    pass(c.type, c.en);
    EXPECT_EQ(c.field(), by_command) << c.what << ": a click";
  }
}

TEST_F(CockpitSwitches, FamiliesOfTestsResetsTogglesAndSelectors) {
  // A CLICK sets both the clicked and the held flag, as on the first frame of a real press; a HOLD
  // sets only the held flag, as on the frames after it.
  enum press { NONE, CLICK, HOLD };
  struct row {
    const char* what;
    int type, en;
    std::function<void()> setup;
    float x, y;
    press p;
    std::function<float()> field;
    float want;
    shown frame;
  };
  // Rows without a press show that a plain panel pass already corrects the setting: the
  // two-position selector writes 1 over a 2. Most selectors split along the diagonal, so (-5, -4)
  // steps down and (5, 4) up, while (5, -5) lies on the line and does neither. Type 369 splits by
  // height: (-8, 2) steps up, though its coordinates sum to less than zero. The expiry 10.04 is
  // the clock at 10 plus two periods of 0.02.
  const row rows[] = {
      {"two-position source selector at 2", 24, 0, [] { nav.HSIsel = 2; }, 0, 0, NONE,
       [] { return (float)nav.HSIsel; }, 1, {1, 2}},
      {"three-position twin keeps 2", 25, 0, [] { nav.HSIsel = 2; }, 0, 0, NONE, [] { return (float)nav.HSIsel; }, 2, {2, 3}},
      {"RMI two-position at 2", 26, 0, [] { nav.RMIsel = 2; }, 0, 0, NONE, [] { return (float)nav.RMIsel; }, 1, {1, 2}},
      {"selector down on the lower-left half", 5, 0, [] { set.auto_brake_lvl = 3; }, -5, -4, CLICK,
       [] { return (float)set.auto_brake_lvl; }, 2, {2, 6}},
      {"selector up stops at its last position", 6, 0, [] { set.feather_mode = 2; }, 5, 4, CLICK,
       [] { return (float)set.feather_mode; }, 2, {2, 3}},
      {"click on the diagonal changes nothing", 5, 0, [] { set.auto_brake_lvl = 3; }, 5, -5, CLICK,
       [] { return (float)set.auto_brake_lvl; }, 3, {3, 6}},
      {"vertical split: the upper half steps up", 369, 0, [] {}, -8, 2, CLICK,
       [] { return (float)nav.EFIS_1_sel; }, 1, {1, 3}},
      {"fuel transfer on two tanks shows its last frame at 2", 398, 0, [] { veh[0].num_tanks = 2; set.fuel_tank_xfr = 2; },
       0, 0, NONE, [] { return (float)set.fuel_tank_xfr; }, 2, {3, 4}},
      {"held test", 417, 0, [] {}, 0, 0, HOLD, [] { return set.press_test_timeout; }, 10.04f, {1, 2}},
      {"starter test, engine 1, inside its smaller box", 36, 1, [] {}, 9, 0, HOLD, [] { return set.start_time[1]; },
       10.04f, {1, 2}},
      {"starter test outside its smaller box", 36, 1, [] {}, 11, 0, HOLD, [] { return set.start_time[1]; }, 0, {0, 2}},
      {"ammeter volts of engine 2", 413, 2, [] {}, 0, 0, HOLD, [] { return set.amm_is_volt_timeout[2]; }, 10.04f, {1, 2}},
      {"trim reset while held", 17, 0, [] { flt[0].rudd_trim = 0.3f; }, 0, 0, HOLD, [] { return flt[0].rudd_trim; }, 0, {1, 2}},
      {"generator of engine 2", 31, 2, [] {}, 0, 0, CLICK, [] { return (float)set.generator[2]; }, 1, {1, 2}},
      {"the inverter is one switch whatever the engine", 32, 3, [] {}, 0, 0, CLICK, [] { return (float)set.inverter; }, 1,
       {1, 2}},
      {"toggle off", 29, 0, [] { set.battery = 1; }, 0, 0, CLICK, [] { return (float)set.battery; }, 0, {0, 2}},
      {"fuel dump on shows frame 2 of 3", 12, 0, [] {}, 0, 0, CLICK, [] { return (float)set.dumping_fuel; }, 1, {2, 3}},
      {"JATO pressed while burning stays on", 14, 0, [] { set.jato_on = 1; flt[0].jato_left = 3; veh[0].jato_dur = 5; },
       0, 0, CLICK, [] { return (float)set.jato_on; }, 1, {2, 3}},
      {"JATO with no time left goes off", 14, 0, [] { set.jato_on = 1; veh[0].jato_dur = 5; }, 0, 0, CLICK,
       [] { return (float)set.jato_on; }, 0, {2, 3}},
      {"JATO unused shows frame 0", 14, 0, [] { flt[0].jato_left = veh[0].jato_dur = 5; }, 0, 0, CLICK,
       [] { return (float)set.jato_on; }, 1, {0, 3}},
  };
  for (const row& r : rows) {
    fresh();
    r.setup();
    mouse(r.x, r.y, r.p == CLICK, r.p != NONE);
    // An arbitrary cursor value, set before the pass so that any write to it shows up.
    const int cursor = mnw.cursor_type = 77;
    const shown got = pass(r.type, r.en);
    EXPECT_NEAR(r.field(), r.want, 1e-4f) << r.what;
    EXPECT_EQ(got.frame, r.frame.frame) << r.what;
    EXPECT_EQ(got.frames, r.frame.frames) << r.what;
    // Singles out the click on the diagonal. The test for x != 0 is needed because the rows at the
    // centre (0, 0) also satisfy x == -y.
    if (r.x == -r.y && r.x != 0) EXPECT_EQ(mnw.cursor_type, cursor) << r.what << ": cursor";
  }
}

TEST_F(CockpitSwitches, AHeldTestEndsTwoPeriodsAfterReleaseAndNotWhilePaused) {
  mouse(0, 0, true, true);
  pass(417);
  EXPECT_FLOAT_EQ(set.press_test_timeout, 10.04f);
  mnw.totl_time = 10.02f;
  // Still held but no longer clicked: each held pass moves the expiry to the present clock plus
  // 0.04, here 10.02 + 0.04 = 10.06.
  mouse(0, 0, false, true);
  pass(417);
  EXPECT_FLOAT_EQ(set.press_test_timeout, 10.06f);
  // Released, then paused: the clock stands, and so does the expiry.
  mouse_away();
  // The button is drawn up as soon as the mouse lets go, although the expiry is still ahead of the
  // clock. The picture follows the mouse, the test itself follows the timeout.
  for (int k = 0; k < 3; k++) EXPECT_EQ(pass(417), (shown{0, 2}));
  EXPECT_FLOAT_EQ(set.press_test_timeout, 10.06f);
  EXPECT_GT(set.press_test_timeout, mnw.totl_time);
}

TEST_F(CockpitSwitches, TheMapModeKnobSkipsModeThreeAndItsCentreSwitchesToTheHsi) {
  std::vector<int> up, down;
  // Unlike the selectors that stop at their ends, this knob wraps both ways: up from 4 gives 0 and
  // down from 0 gives 4. Four steps make a full turn, so the downward run starts at 0 again
  // without a reset.
  for (int k = 0; k < 4; k++) {
    mouse(9, 9, true, true);
    pass(415);
    up.push_back(nav.map_mode);
  }
  for (int k = 0; k < 4; k++) {
    mouse(-9, -9, true, true);
    pass(415);
    down.push_back(nav.map_mode);
  }
  EXPECT_EQ(up, (std::vector<int>{1, 2, 4, 0}));
  EXPECT_EQ(down, (std::vector<int>{4, 2, 1, 0}));
  // The presses at (9, 9) and (-9, -9) fall outside the inner zone, so they must not have touched
  // the page switch.
  EXPECT_EQ(nav.map_mode_is_HSI, 0);
  // Mode 4 shows the last of four frames.
  nav.map_mode = 4;
  mouse_away();
  EXPECT_EQ(pass(415), (shown{3, 4}));
  // The inner zone toggles the HSI page either way; hovering it shows the small arrows.
  mouse(2, 1, true, true);
  pass(415);
  EXPECT_EQ(nav.map_mode_is_HSI, 1);
  mouse(-2, -1, false, false);
  pass(415);
  EXPECT_EQ(mnw.cursor_type, 2);
  EXPECT_EQ(nav.map_mode, 4);
}

TEST_F(CockpitSwitches, ATypeNoRuleHandlesIsFatal) {
  // The alert's last line is the path of the instrument type that was passed, which tells the
  // reader of the message which instrument was at fault.
  EXPECT_EQ(testkit::fatal_lines([] { update_dashbool(600, 0); }),
            (std::vector<std::string>{"Bad update_dashbool type!", "", "", ins_path[600]}));
}

// ---- the switches with rules of their own ----

TEST_F(CockpitSwitches, FixedGearIgnoresTheHandleAndRetractableGearPlaysItsSoundOnce) {
  for (int retract : {0, 1}) {
    fresh();
    g_sounds.clear();
    veh[0].gear_retract = retract;
    // The command throws the handle first and the click in the next pass throws it again, so a
    // retractable gear ends where it started with two sounds recorded. For fixed gear a handle at
    // 0 would not prove much by itself; the empty sound list shows that neither throw took effect.
    update_dashbool(20, 0);
    mouse(0, 25, true, true);
    const shown handle = pass(21);
    if (!retract) {
      EXPECT_EQ(flt[0].gear_handle, 0.0f);
      EXPECT_TRUE(g_sounds.empty());
      EXPECT_EQ(handle.frame, -1);
      continue;
    }
    // Down by command, up again by the click (the tall handle's box reaches 70).
    EXPECT_EQ(flt[0].gear_handle, 0.0f);
    EXPECT_EQ(handle, (shown{0, 3}));
    ASSERT_EQ(g_sounds.size(), 2u);
    for (const sound_call& s : g_sounds) {
      EXPECT_EQ(s.slot, 38);
      EXPECT_EQ(s.frq, 1.0f);
      EXPECT_EQ(s.vol, 1.0f);
    }
  }
}

TEST_F(CockpitSwitches, GearLampsShowHandleAndLegAndTestOnlyWithTheBus) {
  struct row {
    int type;
    float handle, leg, bus;
    bool hold;
    shown want;
  };
  // An empty result means nothing was drawn. For type 23 a leg at 0.5 gives frame 1 and a leg
  // fully down gives frame 2, which is also what a press shows with the leg up. A bus at 0.1
  // counts as dead and darkens even the pressed lamp.
  const row rows[] = {
      {23, 0, 0, 1, false, {}},      {23, 0, 0, 1, true, {2, 3}},   {23, 0, 0, 0.1f, true, {}},
      {23, 1, 0.5f, 1, false, {1, 3}}, {23, 1, 1, 1, false, {2, 3}}, {487, 0, 0.5f, 1, false, {1, 3}},
      {530, 0, 0, 1, false, {1, 2}},  {530, 1, 0, 1, false, {0, 2}}, {531, 1, 1, 1, false, {1, 2}},
      {22, 1, 1, 0, false, {}},
  };
  for (const row& r : rows) {
    fresh();
    flt[0].gear_handle = r.handle;
    // For the gear lamps the second argument of the pass is an index into gear_deploy, not an
    // engine, so the leg set here and the 68 passed below must agree.
    veh[0].gear_deploy[68] = r.leg;
    flt[0].ENGN_bat_volt[0] = r.bus;
    if (r.hold) mouse(3, -3, true, true);
    EXPECT_EQ(pass(r.type, 68), r.want) << r.type << " handle " << r.handle << " leg " << r.leg << " bus " << r.bus;
  }
}

TEST_F(CockpitSwitches, FuelSelectorsStepThroughTheirPositions) {
  // Presses n times on one side of the knob, the upper right for a positive x and the lower left
  // for a negative one, starting from the given selection.
  auto steps = [](int type, int from, float x, int n) {
    set.fuel_tank_sel = from;
    std::vector<int> got;
    for (int k = 0; k < n; k++) {
      mouse(x, x, true, true);
      const shown s = pass(type);
      // Packs selection and frame into one number: 42 is selection 4 drawn as frame 2.
      got.push_back(set.fuel_tank_sel * 10 + s.frame);
    }
    return got;
  };
  // Value and frame: 0, 1, 4 (all), 2 shown as frames 0..3, stopping at both ends.
  EXPECT_EQ(steps(394, 0, 5, 4), (std::vector<int>{11, 42, 23, 23}));
  EXPECT_EQ(steps(394, 2, -5, 4), (std::vector<int>{42, 11, 0, 0}));
  // After a flight start (all tanks) the three-position selector shows its
  // last frame, and its first step either way selects 2.
  set.fuel_tank_sel = 4;
  mouse_away();
  EXPECT_EQ(pass(393), (shown{2, 3}));
  EXPECT_EQ(steps(393, 4, 5, 1), (std::vector<int>{22}));
  EXPECT_EQ(steps(393, 4, -5, 1), (std::vector<int>{22}));
  // Type 38 knows only 0 and 4, so one step covers its whole travel: 41 is selection 4 at frame 1.
  EXPECT_EQ(steps(38, 0, 5, 1), (std::vector<int>{41}));
  EXPECT_EQ(steps(38, 4, -5, 1), (std::vector<int>{0}));
  EXPECT_EQ(steps(396, 3, 5, 2), (std::vector<int>{44, 44}));
}

TEST_F(CockpitSwitches, IgnitionKeysTurnAndHoldingEngagesTheStarter) {
  // A turbine has off and on only.
  veh[0].engn_type[0] = 4;
  // One press carries the turbine's key straight from 0 to 3, and one press the other way brings
  // it back to 0, passing over the positions in between.
  mouse(5, 5, true, true);
  EXPECT_EQ(pass(34), (shown{3, 5}));
  EXPECT_EQ(flt[0].CONT_ignition[0], 3);
  mouse(-5, -5, true, true);
  pass(34);
  EXPECT_EQ(flt[0].CONT_ignition[0], 0);

  // A piston engine's key, engine 1: one position per press; held past a
  // quarter second the starter runs, the start frame showing until two
  // periods after release.
  fresh();
  veh[0].num_engines = 2;
  mouse(5, 5, true, true);
  EXPECT_EQ(pass(35, 1), (shown{1, 5}));
  mouse(5, 5, false, true);
  // The flag that marks a hold as longer than a quarter second. Without it the held key would stay
  // at its first position and the starter would not run.
  mnw.delay_dragging = 1;
  EXPECT_EQ(pass(35, 1), (shown{2, 5}));
  EXPECT_FLOAT_EQ(set.start_time[1], 10.04f);
  // The starter leaves the ignition at 1; frame 2 comes from the running start time, not from a
  // new key position.
  EXPECT_EQ(flt[0].CONT_ignition[1], 1);
  mouse_away();
  mnw.delay_dragging = 0;
  mnw.totl_time = 10.02f;
  EXPECT_EQ(pass(35, 1), (shown{2, 5}));
  // The clock has now reached the expiry, and that already counts as over: the key falls back to
  // frame 1.
  mnw.totl_time = 10.04f;
  EXPECT_EQ(pass(35, 1), (shown{1, 5}));
  EXPECT_EQ(set.start_time[0], 0.0f);
}

TEST_F(CockpitSwitches, WeaponSelectorsShareOnePositionAndTheFireRateKnobStoresRates) {
  // Back to off whatever an earlier test left.
  for (int k = 0; k < 5; k++) {
    // Five presses are enough from any position, since type 433 has five and stops at off.
    mouse(-5, -5, true, true);
    pass(433);
  }
  // One digit per kind of weapon, in the order guns, rockets, missiles, bombs. Three steps up from
  // off pass guns and rockets and stop at missiles, "0010".
  auto armed = [] {
    return std::string{char('0' + set.gun_armed), char('0' + set.roc_armed), char('0' + set.mis_armed),
                       char('0' + set.bom_armed)};
  };
  EXPECT_EQ(armed(), "0000");
  for (int k = 0; k < 3; k++) {
    mouse(5, 5, true, true);
    pass(433);
  }
  EXPECT_EQ(armed(), "0010");
  // A selector of two positions on the same panel clamps the shared one.
  mouse_away();
  // No press is needed: drawing a selector with fewer positions writes the clamped value back. The
  // shared 3 becomes 2 here (rockets), then 1 on type 422, where 1 arms everything instead of the
  // guns alone.
  EXPECT_EQ(pass(423), (shown{2, 3}));
  EXPECT_EQ(armed(), "0100");
  EXPECT_EQ(pass(422), (shown{1, 2}));
  EXPECT_EQ(armed(), "1111");

  // The field holds the rate, not the knob's position. A 3 is not kept: the pass shows the last
  // frame and stores 10. From 2, one step up stores 5.
  set.fire_rate = 3;
  EXPECT_EQ(pass(439), (shown{3, 4}));
  EXPECT_EQ(set.fire_rate, 10);
  set.fire_rate = 2;
  mouse(5, 5, true, true);
  pass(439);
  EXPECT_EQ(set.fire_rate, 5);
}

TEST_F(CockpitSwitches, TurningTheSelectorsToALetterKeepsThePanelShowingWhatIsArmed) {
  auto armed = [] {
    return std::string{char('0' + set.gun_armed), char('0' + set.roc_armed), char('0' + set.mis_armed),
                       char('0' + set.bom_armed)};
  };
  // With no type in the panel's table, weapon_selector_to has no selector to turn and must report
  // false.
  for (int32_t& t : veh[0].ins_type) t = -1;
  mouse_away();
  EXPECT_FALSE(weapon_selector_to('B')) << "no selector on the panel";
  veh[0].ins_type[7] = 433;  // off, G, R, M, B
  // The rows run in order and carry their state over. Type 433 has no position for 'A', so that
  // call returns false and the rockets armed by the row before stay armed; a blank turns the
  // selector to off.
  const struct {
    char letter;
    bool found;
    shown frame;
    const char* armed;
  } cases[] = {{'B', true, {4, 5}, "0001"}, {'R', true, {2, 5}, "0100"}, {'A', false, {2, 5}, "0100"},
               {' ', true, {0, 5}, "0000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(weapon_selector_to(c.letter), c.found) << c.letter;
    EXPECT_EQ(pass(433), c.frame) << c.letter;
    EXPECT_EQ(armed(), c.armed) << c.letter;
  }
  veh[0].ins_type[7] = 422;  // off, all
  EXPECT_TRUE(weapon_selector_to('A'));
  EXPECT_EQ(pass(422), (shown{1, 2}));
  EXPECT_EQ(armed(), "1111");
}

TEST_F(CockpitSwitches, DropTanksGoFromTheHighestStationDown) {
  for (int s : {2, 5, 9}) {
    veh[0].wpn[s].type = 23;
    veh[0].wpn[s].free_flyer = 1;
  }
  veh[0].wpn[12].type = 7;  // a store that is no tank
  std::vector<int> order;
  mouse(0, 0, true, true);
  // The mouse stays pressed, and each pass releases one tank. The pass that drops the last one
  // still shows frame 0; only the following pass, with none left, shows frame 1.
  for (int k = 0; k < 4; k++) {
    const shown s = pass(473);
    // A station is noted the first time its action_mode is seen set, which gives the order of
    // release without listing it again on later passes.
    for (int st = 0; st < 24; st++)
      if (veh[0].wpn[st].action_mode && std::find(order.begin(), order.end(), st) == order.end()) order.push_back(st);
    EXPECT_EQ(s.frame, k < 3 ? 0 : 1) << k;
  }
  EXPECT_EQ(order, (std::vector<int>{9, 5, 2}));
}

TEST_F(CockpitSwitches, BrakeJettisonAndClutchLamp) {
  mouse(20, 0, true, true);
  pass(19);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  pass(19);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
  // The parking brake is off at this point, so the handle's frame 1 can come only from the left
  // brake's 0.6.
  flt[0].l_brake_add = 0.6f;
  mouse_away();
  EXPECT_EQ(pass(19), (shown{1, 2}));

  // A water bomber starts dumping while water is left; pressing again does not stop it.
  veh[0].jett_is_water = 1;
  flt[0].m_jettison = 500;
  for (int k = 0; k < 2; k++) {
    mouse(0, 0, true, true);
    EXPECT_EQ(pass(11), (shown{1, 3}));
    EXPECT_EQ(flt[0].is_dumping_water, 1);
  }
  // The switch starts the dump but does not take the water away itself, whereas a jettison of the
  // ordinary load changes m_jettison at once.
  EXPECT_EQ(flt[0].m_jettison, 500.0f);

  veh[0].has_clutchswitch = 1;
  veh[0].prop_clutch_EQ[1] = 1;
  mouse_away();
  // A clutch halfway in lights the lamp, a fully engaged one puts it out.
  for (float r : {0.5f, 1.0f}) {
    set.clutch_rat[1] = r;
    EXPECT_EQ(pass(457), (shown{r < 0.99f ? 1 : 0, 2})) << r;
  }
  veh[0].engn_type[1] = 4;  // only piston engines' clutches show
  EXPECT_EQ(pass(457).frame, -1);
}

TEST_F(CockpitSwitches, KnotsMachKeepsTheSpeedTarget) {
  standard_air(28000);
  // Knots per unit of Mach at this altitude: about 305.8 m/s x 1.944 x the root of 0.4025. A
  // target of 250 kt becomes 250 / 377.11 = 0.6629, and the second switch multiplies it back.
  const float k = con.lcl_a * con.msctokts * std::sqrt(con.lcl_sig);
  EXPECT_NEAR(k, 377.11f, 0.02f);
  nav.asi_hold_kts_mac = 250;
  update_dashbool(476, 0);
  EXPECT_EQ(nav.km_is_mach, 1);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.6629f, 1e-4f);
  update_dashbool(476, 0);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f, 0.01f);
  // The autopilot panel's 0.01 snap in between.
  update_dashbool(476, 0);
  // Rounding turns 0.6629 into 0.66, and 0.66 x 377.11 is 248.9, so about a knot is lost when the
  // mode goes back to knots.
  nav.asi_hold_kts_mac = std::round(nav.asi_hold_kts_mac * 100.0f) / 100.0f;
  update_dashbool(476, 0);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 248.9f, 0.05f);

  // Before the air data exist the mode switches and the target stays.
  con.lcl_a = 0;
  nav.asi_hold_kts_mac = 250;
  update_dashbool(476, 0);
  EXPECT_EQ(nav.km_is_mach, 1);
  EXPECT_EQ(nav.asi_hold_kts_mac, 250.0f);
  // Puts usable sea-level air back, so that the zero speed of sound set above does not outlast
  // this test.
  standard_air(0);
}

}  // namespace
