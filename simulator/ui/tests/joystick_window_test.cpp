// The joystick window used as a user uses it: clicks and drags posted into
// the frame's real event procedure, a software joystick read every pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os_joystick.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/joystick.h"
#include "simulator/ui/joystick_window.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

// Filled by the wrapped text call below, so a test can ask which strings a pass drew. It grows
// until texts_of_a_pass clears it.
std::vector<std::string> g_texts;  // the strings drawn since the last clear
std::vector<std::pair<char, int>> g_console;  // 'c' close, 'i' open, with puff1 at the call

// The linker's wrap option sends calls of a symbol to its __wrap_ name and keeps the real function
// under __real_. Both names carry the mangled parameter types, so a change to the signature of
// OGL_string needs new names here as well.
extern "C" void __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int, float, float, const std::string&, float, int);
extern "C" void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& s, float dx, int charset) {
  g_texts.push_back(s);
  __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(color, x, y, s, dx, charset);
}
// Neither console call is passed on: the pair just notes the order of calls and the value puff1
// had at that moment.
extern "C" void __wrap__Z18close_hardware_outi(int) { g_console.push_back({'c', mnw.puff1}); }
extern "C" void __wrap__Z17init_hardware_outv() { g_console.push_back({'i', mnw.puff1}); }

namespace {

class JoystickWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    // The range of -50 to 50 is a known calibration, so a later check can tell an axis that was
    // reset from one that was left alone.
    for (int i = 0; i < 15; i++) {
      mnw.joy_AXIS_use[i] = mnw.joy_rev_axis[i] = 0;
      mnw.lo_raw_dat[i] = -50.0f;
      mnw.hi_raw_dat[i] = 50.0f;
    }
    for (int b = 0; b < 96; b++) mnw.joy_BUTN_use[b] = mnw.n_button_pressed[b] = mnw.o_button_pressed[b] = 0;
    for (int k = 0; k < 3; k++) mnw.joy_null_rat[k] = 0.0f, mnw.joy_power_rat[k] = 1.0f, mnw.damp_rat[k] = 0.0f;
    mnw.eq_console_yoke = mnw.eq_console_pedals = mnw.eq_ped_nobrk = mnw.eq_ped_wibrk = 0;
    mnw.has_joy = 0;
    set.joyW_tab = 0;
    // The page has to be in place and have run once before select_slot clicks on it. Choosing slot
    // 0 undoes the choice an earlier test left behind, as that is not held in the fixture.
    ls::set_page([] { manage_joy(); });
    ls::pass();
    select_slot(0);
  }
  // The page goes first, so that no further pass reads a joystick that is being closed.
  void TearDown() override {
    ls::set_page(nullptr);
    JOY_close();
    OS_joy_stop();
  }
  // Where code c's function button is, from its column and line.
  static void function_at(int column, int line, float* x, float* y) {
    *x = 462.0f + 150.0f * (float)(column - 1);
    *y = mnw.win_dy - 72.0f - 19.0f * (float)(line - 1);
  }
  // The 96 slots stand in three columns of 32. Slot 40 is in the second column, ninth row: x =
  // 390, y = win_dy - 260.
  static void select_slot(int i) {
    ls::click(350.0f + 40.0f * (float)(i / 32), mnw.win_dy - 100.0f - 20.0f * (float)(i % 32));
  }
  // A pop-up list's row chosen, as the pop-up menu hands it to the field at (x, y).
  static void choose(float x, float y, int row) {
    // The field's place is packed into one number, so x and y must match the field exactly: x =
    // 50, y = 500 gives 512050.
    select_popup_code = intround(y * 1024.0f + x);
    popup_menu_select = row;
    ls::pass();
  }
  static std::vector<std::string> texts_of_a_pass() {
    g_texts.clear();
    ls::pass();
    return g_texts;
  }
  static bool drew(const std::vector<std::string>& texts, const std::string& s) {
    for (const std::string& t : texts)
      if (t == s) return true;
    return false;
  }
  // Does nothing unless the environment names a folder. The frame is fetched by a script step
  // while the pass runs, so the local buffer must outlive that pass.
  static void keep_shot(const std::string& name) {
    const char* dir = std::getenv("AVIORA_SHOT_DIR");
    if (!dir) return;
    std::vector<unsigned char> frame;
    ls::script({[&frame] { frame = ls::frame_now(); }});
    ls::pass();
    ls::end_script();
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(ls::write_png(std::string(dir) + "/" + name, frame));
  }
};

TEST_F(JoystickWindow, FunctionButtonsSitOnTheirLines) {
  struct row {
    int code, column, line;
  };
  // Lines do not simply follow the codes: from code 1 to code 24 there are 23 codes but 24 lines,
  // so sample rows on both sides of the gaps are checked.
  for (const row& r : {row{0, 1, 1}, row{1, 1, 3}, row{24, 1, 27}, row{37, 2, 3}, row{58, 2, 26}, row{117, 4, 19}}) {
    // None of the rows expects 5, so a click that misses its button shows up, even for code 0.
    mnw.joy_BUTN_use[0] = 5;
    float x = 0.0f, y = 0.0f;
    function_at(r.column, r.line, &x, &y);
    ls::click(x, y + 4.0f);
    EXPECT_EQ(mnw.joy_BUTN_use[0], r.code) << "column " << r.column << " line " << r.line;
  }
  // Code 58's button at (612, win_dy - 547) for the slot a selector chose.
  select_slot(40);
  EXPECT_EQ(JOY_window_button_slot(), 40);
  ls::click(612.0f, mnw.win_dy - 547.0f + 4.0f);
  EXPECT_EQ(mnw.joy_BUTN_use[40], 58);
  // Slot 0 still holds the last code of the loop, so the click for slot 40 changed that slot
  // alone.
  EXPECT_EQ(mnw.joy_BUTN_use[0], 117);
  keep_shot("joystick_window_axes.png");
}

TEST_F(JoystickWindow, ADevicesOwnButtonSelectsItsSlot) {
  ASSERT_TRUE(OS_joy_start());
  const int j = OS_joy_attach_virtual(3, 21, 1);
  ASSERT_GE(j, 0);
  JOY_init();
  // The joystick is read before the window is drawn, so a button set between two passes is seen by
  // the window in the next one.
  ls::set_page([] {
    JOY_get();
    manage_joy();
  });
  ls::pass();
  OS_joy_set_virtual_button(j, 4, 1);  // button 5: slot 12 after the hat's eight
  ls::pass();
  EXPECT_EQ(JOY_window_button_slot(), 12);
  // The release needs a pass of its own; without it the second press would not be seen as a
  // change. Slot 3 is chosen in between so that 12 has to come from the new press.
  OS_joy_set_virtual_button(j, 4, 0);
  ls::pass();
  select_slot(3);
  OS_joy_set_virtual_button(j, 4, 1);
  ls::pass();
  EXPECT_EQ(JOY_window_button_slot(), 12) << "pressed again";
}

TEST_F(JoystickWindow, AxisRowsSetFunctionsCalibrationAndPedals) {
  mnw.lo_raw_dat[2] = -80.0f;
  choose(50.0f, mnw.win_dy - 133.0f - 40.0f * 2.0f, 3);  // slot 2: rudder
  EXPECT_EQ(mnw.joy_AXIS_use[2], 3);
  EXPECT_EQ(mnw.lo_raw_dat[2], 9.9e9f) << "its calibration reset";
  EXPECT_EQ(mnw.lo_raw_dat[1], -50.0f) << "the others' kept";
  EXPECT_EQ(mnw.eq_ped_nobrk, 1);
  EXPECT_EQ(mnw.eq_ped_wibrk, 0);
  choose(50.0f, mnw.win_dy - 133.0f - 40.0f * 5.0f, 6);  // slot 5: left toe brake
  // Slot 2 still has the rudder, yet the toe brake now decides: the flag for pedals without brakes
  // gives way to the one with brakes.
  EXPECT_EQ(mnw.eq_ped_nobrk, 0);
  EXPECT_EQ(mnw.eq_ped_wibrk, 1);
  ls::click(275.0f, mnw.win_dy - 133.0f - 40.0f * 4.0f + 4.0f);
  EXPECT_EQ(mnw.joy_rev_axis[4], 1);
  // With a console yoke only the buttons are set here; the pedal flags stay.
  mnw.eq_console_yoke = 1;
  // Both flags at 1 is a state the axis rows did not produce above. If the pass worked them out
  // again, the sum at the end would not stay 2.
  mnw.eq_ped_nobrk = 1;
  const std::vector<std::string> texts = texts_of_a_pass();
  EXPECT_FALSE(drew(texts, stl.text[589]));
  EXPECT_FALSE(drew(texts, "reverse"));
  EXPECT_TRUE(drew(texts, "Joy"));
  EXPECT_TRUE(drew(texts, "Return key"));
  EXPECT_EQ(mnw.eq_ped_nobrk + mnw.eq_ped_wibrk, 2);
}

TEST_F(JoystickWindow, TheCalibrationButtonResetsEveryAxis) {
  // Static because the sink is a lambda without captures. The former sink is put back right after
  // the click, so later alerts go where they did before.
  static std::vector<alert_record> alerts;
  alerts.clear();
  const alert_handler before = ALERT_sink();
  ALERT_set_sink([](const alert_record& a) { alerts.push_back(a); });
  ls::click(188.0f, mnw.win_dy - 78.0f);
  ALERT_set_sink(before);
  // A high of -9.9e9 with a low of 9.9e9 is an empty range: no reading lies inside it until
  // calibration starts afresh.
  for (int i = 0; i < 15; i++) EXPECT_EQ(mnw.hi_raw_dat[i], -9.9e9f) << i;
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].type, ALERT_MESSAGE);
  EXPECT_EQ(alerts[0].close_to, 14);
  EXPECT_EQ(alerts[0].line[0], stl.text[590]);
  EXPECT_EQ(alerts[0].line[3], stl.text[593]);
}

TEST_F(JoystickWindow, NullZonesFollowTheStickOnTheResponseTab) {
  set.joyW_tab = 1;
  static float held = 0.0f;
  ls::set_page([] {
    const int win = mnw.top_win;
    mnw.has_joy = 1;
    // The window number is changed for the curve alone and put back before the page is drawn.
    mnw.top_win = 14;  // the curve skips the null zone while this tab shows
    mnw.axis[1] = JOY_curve(held, 0);
    mnw.top_win = win;
    manage_joy();
  });
  struct row {
    float held;
    int passes;
    float low, high;
  };
  mnw.prd_UI = 0.1f;  // ten passes a second
  const int five_seconds = (int)std::ceil(5.0f / mnw.prd_UI);
  // The rows build on each other. 0.3 to the power 1.5 is about 0.1643, inside the first bounds;
  // 0.5 would give about 0.354, but the zone stops at 0.2. With the stick centred it shrinks to
  // 0.01 or less within 50 passes.
  for (const row& r : {row{0.3f, 5, 0.1642f, 0.1644f}, row{0.5f, 5, 0.2f, 0.2f}, row{0.0f, five_seconds, 0.0f, 0.01f}}) {
    held = r.held;
    for (int p = 0; p < r.passes; p++) ls::pass();
    EXPECT_GE(mnw.joy_null_rat[0], r.low) << r.held;
    EXPECT_LE(mnw.joy_null_rat[0], r.high) << r.held;
  }
  // The roll damping slider dragged to its right end: no damping.
  mnw.damp_rat[1] = 0.5f;
  ls::pass();
  // Press, move and release each get a pass, so the slider sees the button go down at 410 before
  // the pointer reaches 495.
  ls::post_press(410.0f, 580.0f);
  ls::pass();
  ls::post_move(495.0f, 580.0f);
  ls::pass();
  ls::post_release();
  ls::pass();
  EXPECT_FLOAT_EQ(mnw.damp_rat[1], 0.0f);
  EXPECT_FLOAT_EQ(mnw.damp_rat[0], 0.0f);
  keep_shot("joystick_window_response.png");
}

TEST_F(JoystickWindow, EquipmentBoxesAndTheConsoleReopening) {
  set.joyW_tab = 2;
  struct box {
    float y;
    int* var;
  };
  // The pedals box at 434 is left out, since it also changes the pedal flags and is checked by
  // itself below.
  const box boxes[] = {{660, &mnw.eq_collective_box}, {630, &mnw.eq_radio_stack}, {600, &mnw.eq_throttle_box},
                       {570, &mnw.eq_seat_device},    {540, &mnw.eq_rcjoy},       {510, &mnw.eq_extra_device},
                       {472, &mnw.eq_console_yoke},   {396, &mnw.eq_console_centre},
                       {358, &mnw.eq_console_switches}, {320, &mnw.eq_console_brake_toggle}};
  ls::pass();
  for (const box& b : boxes) {
    *b.var = 0;
    ls::click(160.0f, b.y + 4.0f);
    EXPECT_EQ(*b.var, 1) << "box at " << b.y;
  }
  mnw.eq_ped_nobrk = 1;
  ls::click(160.0f, 434.0f + 4.0f);
  EXPECT_EQ(mnw.eq_console_pedals, 1);
  EXPECT_EQ(mnw.eq_ped_wibrk, 1);
  EXPECT_EQ(mnw.eq_ped_nobrk, 0);
  // The once-a-second flag on every twentieth pass, as at 20 passes a second.
  ls::set_page([] {
    static int n = 0;
    // Set before the page runs, so the wrapped console calls record the flag of their own pass. In
    // 60 passes it comes up about three times.
    mnw.puff1 = ++n % 20 == 0;
    manage_joy();
  });
  g_console.clear();
  int puffs = 0;
  for (int p = 0; p < 60; p++) {
    ls::pass();
    puffs += mnw.puff1 ? 1 : 0;
  }
  ASSERT_GE(puffs, 2);
  // Each flagged pass must give one close followed by one open, hence two entries per flag, with
  // the closes at even places.
  ASSERT_EQ(g_console.size(), 2u * (size_t)puffs);
  for (size_t k = 0; k < g_console.size(); k++) {
    EXPECT_EQ(g_console[k].first, k % 2 ? 'i' : 'c');
    EXPECT_EQ(g_console[k].second, 1) << "only on once-a-second passes";
  }
  keep_shot("joystick_window_equipment.png");
}

TEST_F(JoystickWindow, LeavingWithARudderAxisEndsAutomaticCoordination) {
  set.auto_coord_helos = 1;
  // The first call is made with no rudder axis assigned and must leave the setting alone; function
  // 3 on any slot, here 7, then makes the same call clear it.
  APP_window_switching(14, 0, "");
  EXPECT_EQ(set.auto_coord_helos, 1);
  mnw.joy_AXIS_use[7] = 3;
  APP_window_switching(14, 0, "");
  EXPECT_EQ(set.auto_coord_helos, 0);
}

}  // namespace
