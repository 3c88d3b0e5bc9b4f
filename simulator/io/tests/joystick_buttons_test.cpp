// The button functions: one table of code, entry point, state before, the
// calls they make into the key handler, the menu, the panel's switches, trims
// and reaction jets (recorded), and the fields after.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/io/joystick.h"
#include "simulator/io/tests/joystick_test_kit.h"
#include "simulator/ui/set_struct.h"

namespace {

// Checks what each joystick button function does when called through its press, held, release or
// up entry. The functions that reach into the rest of the simulator are replaced at link time by
// recorders, which append a call record to one shared list. The table test resets the state,
// applies a row's preparation, runs the entry for a number of passes, then compares the list and
// the fields. The later tests cover stepped values, the two rotor governors and a pair of real
// button slots going through JOY_get. The records are globals, so a test depends on the reset in
// SetUp.
struct call {
  char kind;  // k key, m menu, d panel switch, t trim, r reaction jet
  int a, b;
  // Only the reaction jet recorder fills this; the zero default lets the other records be written
  // with three values.
  float c = 0.0f;
  // The time step is compared exactly. That works for 0.02f, because doubling 0.01f in binary adds
  // no rounding.
  bool operator==(const call& o) const { return kind == o.kind && a == o.a && b == o.b && c == o.c; }
};
std::vector<call> g_calls;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct.
void PrintTo(const call& c, std::ostream* os) { *os << c.kind << "(" << c.a << ", " << c.b << ", " << c.c << ")"; }

}  // namespace

// The linker's wrap option sends calls for a symbol to the same name with __wrap_ in front. The
// rest is the C++ mangled name, parameter types included, so a changed signature needs a new name
// here. C linkage keeps the name as written, and the unnamed namespace is closed first because it
// would make the recorders local to this file.
extern "C" void __wrap__Z21APPLICATION_handlekeyii(int kind, int code) { g_calls.push_back({'k', kind, code}); }
extern "C" void __wrap__Z22APPLICATION_handlemenui(int item) { g_calls.push_back({'m', item, 0}); }
extern "C" void __wrap__Z15update_dashboolii(int type, int en) { g_calls.push_back({'d', type, en}); }
extern "C" void __wrap__Z12update_trimsii(int code, int cont) { g_calls.push_back({'t', code, cont}); }
extern "C" void __wrap__Z13update_rocketiif(int p, int mode, float dt) { g_calls.push_back({'r', p, mode, dt}); }

namespace {

enum entry { PRESS, HELD, RELEASE, UP };

// The two "always" functions act on every pass, for a button that is down (HELD) or up (UP); the
// two "one" functions act on the change.
void run(int code, entry e) {
  switch (e) {
    case PRESS: JOY_press_one(code); break;
    case HELD: JOY_press_always(code); break;
    case RELEASE: JOY_release_one(code); break;
    case UP: JOY_release_always(code); break;
  }
}

// The key map's letter for command n, as the key handler receives it.
call key(int n) { return {'k', 2, (unsigned char)mnw.key[n]}; }

class ButtonFunctions : public ::testing::Test {
 protected:
  // Also called by hand before each table row, so whatever a row changes and a later row relies on
  // must be set again here.
  void SetUp() override {
    joy_test::clear_records();
    g_calls.clear();
    // Gives every command its own letter, so a wrong command number shows up. The last two, 128
    // and 129, do not fit a signed char and are stored as negative numbers; key() casts back to
    // unsigned char to match.
    for (int n = 0; n < 97; n++) mnw.key[n] = (signed char)(33 + n);
    // The aircraft's state is cleared as a whole, but its description in veh[0] is not: only the
    // fields set below are known.
    flt[0] = flt_struct{};
    veh_struct& v = veh[0];
    v.num_engines = 2;
    v.num_thrustpoints = 2;
    v.throt_max_FWD = 1.0f;
    // Marks the second propeller as a rotor, which the blade pitch governor needs before it acts.
    v.prop_type[1] = 3;
    v.min_pitch[1] = 0.0f;
    v.max_pitch[1] = 12.0f;
    v.lan_lite_psi_off = v.lan_lite_the_off = 0.0f;
    // Radians per second to revolutions per minute, about 9.549; the governor tests divide by it
    // to set a rotor speed.
    con.rsctorpm = 60.0f / (2.0f * (float)M_PI);
    mnw.totl_time = 100.0f;
    for (float& t : set.start_time) t = 0.0f;
    mnw.YK_hdng = 0.0f;
    // Rates follow from this step. Throttle code 13 adds 0.0025 a pass, so 100 passes give 0.25;
    // the starter codes 2 and 4 set a time two steps ahead, 100.02.
    mnw.prd_FM = 0.01f;
    mnw.paused = 0;
    ren.view_type_act = 1500;
    nav.mode_ecam = 0;
    set.ecam_warning = 0;
  }
};

// One case of the table. The pass count comes last and has a default, so that only rows which
// repeat need to give it.
struct row {
  int code;
  entry e;
  std::function<void()> before;
  std::vector<call> calls;
  std::function<bool()> after;
  int passes = 1;
};

TEST_F(ButtonFunctions, EachCodeDoesItsPart) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const auto none = [] {};
  const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
  // The key() entries are evaluated while the table is built. That works because GoogleTest has
  // already run SetUp, and each later SetUp writes the same key map.
  std::vector<row> rows = {
      {2, HELD, none, {}, [&] { return near(set.start_time[0], 100.02f) && near(set.start_time[1], 100.02f); }},
      {4, HELD, none, {}, [&] { return near(set.start_time[1], 100.02f) && set.start_time[0] == 0.0f; }},
      {13, HELD, [&] { f.CONT_thro_ref[0] = 0.5f; f.CONT_thro_ref[1] = 0.1f; }, {},
       [&] { return near(f.CONT_thro_ref[0], 0.5025f) && f.CONT_thro_ref[1] == f.CONT_thro_ref[0]; }},
      {13, HELD, none, {}, [&] { return near(f.CONT_thro_ref[0], 0.25f) && near(f.CONT_thro_ref[1], 0.25f); }, 100},
      {21, PRESS, [&] { f.CONT_heat[0] = 0.5f; f.CONT_heat[1] = 0.6f; }, {},
       [&] { return f.CONT_heat[0] == 1.0f && f.CONT_heat[1] == 0.0f; }},
      {22, PRESS, none, {key(1)}, [] { return true; }},
      {35, HELD, none, {}, [&] { return near(mnw.YK_hdng, -0.3f); }, 100},
      {37, HELD, [&] { mnw.YK_hdng = 0.999f; }, {}, [&] { return mnw.YK_hdng == 1.0f; }},
      {39, PRESS, none, {{'m', 1507, 0}}, [] { return true; }},
      {39, RELEASE, none, {{'m', 1500, 0}}, [] { return true; }},
      {41, HELD, [&] { ren.view_type_act = 1520; }, {{'k', 1, 0x7B00}, {'k', 1, 0x7B00}}, [] { return true; }, 2},
      {41, PRESS, [&] { ren.view_type_act = 1520; }, {}, [] { return true; }},
      {41, PRESS, none, {key(76)}, [] { return true; }},
      {41, HELD, none, {}, [] { return true; }},
      {43, PRESS, [&] { ren.view_type_act = 1519; }, {{'m', 1502, 0}}, [] { return true; }},
      {43, PRESS, none, {{'m', 1502, 0}, {'k', 1, 0x7E00}}, [] { return true; }},
      {57, PRESS, none, {key(62)}, [] { return true; }},
      {58, PRESS, none, {key(63)}, [] { return true; }},
      {61, PRESS, none, {}, [&] { return f.sbrk_rqst == 1.0f; }},
      {66, PRESS, none, {}, [] { return true; }},
      {66, PRESS, [&] { f.gear_handle = 1.0f; }, {key(5)}, [] { return true; }},
      {67, PRESS, none, {key(5)}, [] { return true; }},
      {67, PRESS, [&] { f.gear_handle = 1.0f; }, {}, [] { return true; }},
      {69, PRESS, none, {}, [&] { return f.parkbrake == 0.5f; }},
      {69, RELEASE, [&] { f.parkbrake = 0.5f; }, {}, [&] { return f.parkbrake == 0.0f; }},
      {84, PRESS, none, {}, [&] { return nav.mode_alt_ == 9; }},
      {84, RELEASE, none, {}, [&] { return nav.mode_alt_ == 17; }},
      {85, PRESS, none, {}, [&] { return f.lan_lite == 1 && f.tax_lite == 1; }},
      {86, HELD, none, {}, [&] { return near(v.lan_lite_psi_off, -90.0f); }, 1000},
      {88, HELD, none, {}, [&] { return near(v.lan_lite_the_off, 90.0f); }, 1000},
      {100, PRESS, none, {}, [&] { return mnw.fire_key_is_down == 1; }},
      {100, RELEASE, [&] { mnw.fire_key_is_down = 1; }, {}, [&] { return mnw.fire_key_is_down == 0; }},
      {101, PRESS, none, {{'d', 14, 0}}, [] { return true; }},
      {102, PRESS, none, {}, [&] { return mnw.timer_running == 1; }},
      {103, PRESS, [&] { mnw.timr_time = 5.0f; }, {}, [&] { return mnw.timr_time == 0.0f; }},
      {104, PRESS, [&] { nav.mode_ecam = 4; }, {}, [&] { return nav.mode_ecam == 0; }},
      {105, PRESS, none, {}, [&] { return nav.mode_ecam == 4; }},
      {104, PRESS, [&] { set.ecam_warning = 1; nav.mode_ecam = 2; }, {},
       [&] { return nav.mode_ecam == 2 && near(set.warning_suppress_timeout, 130.0f); }},
      {105, PRESS, [&] { set.ecam_warning = 1; nav.mode_ecam = 0; }, {},
       [&] { return nav.mode_ecam == 0 && near(set.warning_suppress_timeout, 130.0f); }},
      {106, PRESS, none, {{'d', 9, 0}, {'d', 9, 1}}, [] { return true; }},
      {107, PRESS, none, {{'d', 7, 0}}, [] { return true; }},
      {108, PRESS, none, {{'d', 389, 0}}, [] { return true; }},
      {109, PRESS, none, {{'m', 1531, 0}}, [] { return true; }},
      {110, PRESS, none, {{'d', 10, 0}}, [] { return true; }},
      {111, PRESS, none, {{'d', 13, 0}}, [] { return true; }},
      {112, PRESS, [&] { set.pre_rotating = 1; }, {{'d', 15, 0}}, [&] { return set.pre_rotate_level == 1; }},
      {113, PRESS, [&] { set.pre_rotating = set.pre_rotate_level = 1; f.parkbrake = 1.0f; }, {},
       [&] { return set.pre_rotating == 0 && set.pre_rotate_level == 0 && f.parkbrake == 0.0f; }},
      {113, UP, none, {}, [&] { return f.parkbrake == 1.0f; }},
      {115, PRESS, none, {key(0)}, [] { return true; }},
      {116, PRESS, none, {}, [&] { return rel.fail_key_hit == 1; }},
      {117, PRESS, none, {{'k', 2, 13}}, [] { return true; }},
      {24, HELD, none, {{'t', 24, 1}}, [] { return true; }},
      {34, HELD, none, {{'t', 34, 1}}, [] { return true; }},
      {30, PRESS, [&] { f.rudd_trim = 0.3f; }, {}, [&] { return f.rudd_trim == 0.0f; }},
      {118, PRESS, none, {}, [] { return true; }},
      {-1, HELD, none, {}, [] { return true; }},
      {0, UP, none, {}, [] { return true; }},
  };
  // Indexed by code minus 45: code 45 expects menu item 1525 and code 56 expects 1528. A new code
  // in the range needs an entry at its own position.
  const int views[12] = {1525, 1524, 1515, 1516, 1518, 1519, 1520, 1521, 1532, 1530, 1527, 1528};
  for (int c = 45; c <= 56; c++) rows.push_back({c, PRESS, none, {{'m', views[c - 45], 0}}, [] { return true; }});
  const int keys[10] = {9, 10, 13, 14, 15, 16, 11, 12, 18, 20};
  for (int c = 74; c <= 83; c++) rows.push_back({c, PRESS, none, {key(keys[c - 74])}, [] { return true; }});
  const int switches[4] = {459, 11, 12, 473};
  for (int c = 96; c <= 99; c++) rows.push_back({c, PRESS, none, {{'d', switches[c - 96], 0}}, [] { return true; }});
  const int modes[6] = {384, 385, 383, 382, 380, 381};
  // The jets get a time step of 0.02, twice the step set in SetUp.
  for (int c = 90; c <= 95; c++) rows.push_back({c, HELD, none, {{'r', 0, modes[c - 90], 0.02f}}, [] { return true; }});

  for (const row& r : rows) {
    // GoogleTest runs SetUp once for the whole test; without this call a row would inherit the
    // fields and recorded calls of the row before.
    SetUp();
    r.before();
    for (int p = 0; p < r.passes; p++) run(r.code, r.e);
    // The whole list is compared, so a missing, extra or reordered call fails the row, and an
    // empty list means that no recorded function may be called.
    EXPECT_EQ(g_calls, r.calls) << "code " << r.code << " entry " << r.e;
    EXPECT_TRUE(r.after()) << "code " << r.code << " entry " << r.e;
  }
}

TEST_F(ButtonFunctions, StepsAndTakeOffTrim) {
  // Four presses, yet the setting ends at 3: the step stops at its highest position.
  for (int k = 0; k < 4; k++) JOY_press_one(1);
  EXPECT_EQ(flt[0].CONT_ignition[0], 3);
  EXPECT_EQ(flt[0].CONT_ignition[1], 3);
  veh[0].min_trim_elev = 0.5f;
  veh[0].max_trim_elev = 1.0f;
  // The take-off trim runs in a straight line from minus the lower limit to the upper one: -1
  // gives -0.5, 1 gives 1.0, and 0 gives their midpoint, 0.25.
  for (const auto& [t, want] : std::vector<std::pair<float, float>>{{-1.0f, -0.5f}, {1.0f, 1.0f}, {0.0f, 0.25f}}) {
    veh[0].takeoff_trim = t;
    JOY_press_one(25);
    EXPECT_FLOAT_EQ(flt[0].elev_trim, want) << t;
  }
}

TEST_F(ButtonFunctions, TheRotorSpeedGovernorTrimsTowardItsTarget) {
  // Target rpm by airspeed: the rotor held at the target leaves the trim alone.
  for (const auto& [kt, rpm] : std::vector<std::pair<float, float>>{{80, 244}, {150, 160}, {200, 100}, {250, 125}, {400, 150}}) {
    flt[0].v_ind_kts = kt;
    flt[0].POINT_tac_rad[1] = rpm / con.rsctorpm;
    // With no rotor acceleration, the speed error alone decides the trim.
    flt[0].POINT_omega_dot[1] = 0.0f;
    // Set again for each airspeed, because the second call below leaves the trim at 0.501.
    flt[0].rotr_trim = 0.5f;
    JOY_press_always(113);
    EXPECT_NEAR(flt[0].rotr_trim, 0.5f, 1e-4f) << kt << " kt";
    flt[0].POINT_tac_rad[1] = (rpm - 50.0f) / con.rsctorpm;  // slow: trim up at 0.1 a second
    JOY_press_always(113);
    EXPECT_NEAR(flt[0].rotr_trim, 0.501f, 1e-4f) << kt << " kt";
  }
}

TEST_F(ButtonFunctions, TheBladePitchGovernorActsOnlyOnARotor) {
  flt_struct& f = flt[0];
  f.v_ind_kts = 20.0f;
  for (const auto& [rpm, want] : std::vector<std::pair<float, float>>{{260, 7}, {200, 4}, {100, 3.5f}}) {
    f.POINT_tac_rad[1] = rpm / con.rsctorpm;
    f.POINT_pitch_deg_ref[1] = want;  // already there: stays
    JOY_release_always(114);
    EXPECT_NEAR(f.POINT_pitch_deg_ref[1], want, 1e-4f) << rpm;
    // One pass of 0.01 s at 6 degrees a second adds 0.06, so a pitch 1 degree low ends 0.94
    // degrees low.
    f.POINT_pitch_deg_ref[1] = want - 1.0f;  // below: moves up at 6 degrees a second
    JOY_release_always(114);
    EXPECT_NEAR(f.POINT_pitch_deg_ref[1], want - 0.94f, 1e-4f) << rpm;
  }
  // The loop left the pitch at 3.5 - 0.94 = 2.56. Each check from here on changes one condition
  // and expects that value to stay.
  JOY_press_always(114);
  EXPECT_NEAR(f.POINT_pitch_deg_ref[1], 2.56f, 1e-4f) << "held: suspended";
  mnw.paused = 1;
  JOY_release_always(114);
  EXPECT_NEAR(f.POINT_pitch_deg_ref[1], 2.56f, 1e-4f) << "paused";
  // Unpaused again, so that the last check rests on the propeller type alone.
  mnw.paused = 0;
  veh[0].prop_type[1] = 0;  // a twin's second propeller
  JOY_release_always(114);
  EXPECT_NEAR(f.POINT_pitch_deg_ref[1], 2.56f, 1e-4f) << "no rotor";
}

TEST_F(ButtonFunctions, TwoHeldSlotsDoubleTheRate) {
  ASSERT_TRUE(OS_joy_start());
  const int j = OS_joy_attach_virtual(3, 21, 1);
  ASSERT_GE(j, 0);
  JOY_init();
  // Set by hand, since JOY_get lets no button act until a stick has moved.
  mnw.has_joy = 1;
  mnw.joy_BUTN_use[8] = mnw.joy_BUTN_use[9] = 37;  // buttons 1 and 2: rudder right
  OS_joy_set_virtual_button(j, 0, 1);
  OS_joy_set_virtual_button(j, 1, 1);
  // Each slot adds 0.003 a pass, so two slots over ten passes give 0.06.
  for (int pass = 0; pass < 10; pass++) JOY_get();
  EXPECT_NEAR(mnw.YK_hdng, 0.06f, 1e-5f);
  JOY_close();
  OS_joy_stop();
}

}  // namespace
