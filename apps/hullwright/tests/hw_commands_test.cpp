// The editor's commands and keys: views, pans and zooms, smoothing groups,
// windows, switches, undo keys and Quit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using hw_support::rec;

// Each test starts the editor afresh on a scratch folder, feeds codes to the menu handler or keys
// to the key handler, and reads back what changed. Results show in the shared globals (flt, set,
// ren, mnw, veh) or in the record that hw_support keeps of calls such as smoothing, undo and
// dialogs. The number in mnw.top_win decides where many commands go, so tests set it before
// sending one. Globals and record outlive a single command, so table-driven tests reset them for
// each row.
class HullwrightCommands : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  // A window up without drawing it: what the commands test is the id.
  static void window(int id) { mnw.top_win = id; }
};

TEST_F(HullwrightCommands, PansActOnTheBodyViewInBodyWindowsAndOnTheCameraElsewhere) {
  struct {
    int win, code;
    double dob_x, dob_y;
    float osx, osy;
  } cases[] = {
      {0, 1211, -0.1, 0, 0, 0},    {612, 1211, 0, 0, -10, 0}, {0, 1213, 0, 0.1, 0, 0},
      {611, 1214, 0, 0, 0, -10},   {908, 1217, 0, 0, 1, 0},   {600, 1216, -0.01, 0, 0, 0},
      {614, 1218, 0, 0, 0, 1},     {0, 1219, 0, -0.01, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << " " << c.code);
    // Both pairs of offsets go back to 0 for each row, so a pan that moves the wrong view shows up
    // as a nonzero value in the other pair.
    flt[0].dob_x = flt[0].dob_y = 0;
    flt[0].dob_z = -10;
    set.fuse_osx = set.fuse_osy = 0;
    window(c.win);
    APPLICATION_handlemenu(c.code);
    EXPECT_NEAR(flt[0].dob_x, c.dob_x, 1e-9);
    EXPECT_NEAR(flt[0].dob_y, c.dob_y, 1e-9);
    EXPECT_EQ(set.fuse_osx, c.osx);
    EXPECT_EQ(set.fuse_osy, c.osy);
  }
}

TEST_F(HullwrightCommands, BodyZoomStopsAtItsLimitsTheCameraZoomDoesNot) {
  window(611);
  for (int k = 0; k < 100; k++) APPLICATION_handlemenu(1221);
  EXPECT_EQ(set.fuse_zoom, 100.0f);
  for (int k = 0; k < 200; k++) APPLICATION_handlemenu(1222);
  EXPECT_EQ(set.fuse_zoom, 1.0f);
  window(0);
  ren.zoom_act = 1.0f;
  for (int k = 0; k < 100; k++) APPLICATION_handlemenu(1221);
  // 1.05 to the 100th is about 131.5, past the 100 where the body zoom stops; the wide tolerance
  // leaves room for float rounding over 100 steps.
  EXPECT_NEAR(ren.zoom_act, std::pow(1.05, 100), 1.0);
  EXPECT_EQ(set.fuse_zoom, 1.0f);
}

TEST_F(HullwrightCommands, ViewsAndTurnsWrapIntoAFullCircle) {
  flt[0].psi = 355;
  APPLICATION_handlemenu(1206);
  // 355 + 10 = 365, which wraps to 5; below, 5 - 10 = -5 wraps to 355.
  EXPECT_NEAR(flt[0].psi, 5.0f, 1e-4);
  flt[0].phi = 5;
  APPLICATION_handlemenu(1209);
  EXPECT_NEAR(flt[0].phi, 355.0f, 1e-4);
  flt[0].dob_x = 3;
  APPLICATION_handlemenu(1200);
  EXPECT_EQ(flt[0].psi, 270.0f);
  // A preset view stores its angle as it is: -90 stays negative here, unlike a turn.
  EXPECT_EQ(flt[0].phi, -90.0f);
  EXPECT_EQ(flt[0].dob_x, 0.0);
  APPLICATION_handlemenu(1228);
  EXPECT_EQ(set.rotate_code, 1228);
  EXPECT_EQ(set.rotate_max, 765.0f);
}

TEST_F(HullwrightCommands, SmoothingTakesTheGroupInTheMainViewAndTheTabsPartInItsOwnWindow) {
  struct {
    int win, code, tab;
    std::vector<int> parts;
  } cases[] = {
      {612, 1502, 3, {48}},
      {613, 1502, 3, {}},
      {0, 1502, 3, {45, 46, 47, 48, 49, 50, 51, 52}},
      {613, 1500, 0, {44}},
      {908, 1510, 0, {24}},
      {614, 1509, 5, {66}},
      {0, 1501, 0, {53, 54, 55, 56, 57, 58, 59, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << " " << c.code);
    rec().smoothed.clear();
    // All three tabs get the same value, so the window alone decides the part: tab 3 in window 612
    // gives 45 + 3 = 48, and tab 5 in 614 gives 61 + 5 = 66.
    set.bodyW_tab = set.naceW_tab = set.fairW_tab = c.tab;
    window(c.win);
    APPLICATION_handlemenu(c.code);
    EXPECT_EQ(rec().smoothed, c.parts);
  }
  // The function keys give the same codes.
  rec().smoothed.clear();
  window(0);
  // Key 50 smooths part 44, as code 1500 does, and key 59 part 24, as 1510 does.
  APPLICATION_handlekey(4, 50);
  APPLICATION_handlekey(4, 59);
  APPLICATION_handlekey(4, 62);  // shifted F1: nothing
  EXPECT_EQ(rec().smoothed, (std::vector<int>{44, 24}));
}

TEST_F(HullwrightCommands, WindowCodesPurgeTheUndoHistoryAndBringThatWindowUp) {
  for (int code : {603, 606, 610, 615, 617, 619, 901, 904, 906, 611}) {
    // Read again on each pass, so only the purge made by this code is counted, not one from
    // closing the last window.
    const int purges = rec().purges;
    APPLICATION_handlemenu(code);
    EXPECT_EQ(mnw.top_win, code);
    EXPECT_EQ(rec().purges, purges + 1) << code;
    MACIBM_startwind(0, "test");
  }
  APPLICATION_handlemenu(900);
  EXPECT_EQ(wrk_path, afl_path);
}

TEST_F(HullwrightCommands, KeysGoWhereTheWindowSends) {
  // Wire-frame drawing is on before each key; "r" reloads and switches it off.
  struct {
    int win;
    char key;
    int undos, panel_keys, wire_after;
  } cases[] = {
      {0, 'z', 0, 0, 1},   {612, 'z', 1, 0, 1},  {602, 'z', 0, 1, 1}, {996, 'z', 0, 0, 1},
      {997, 'y', 0, 0, 1}, {908, 'Y', 1, 0, 1},  {0, 'r', 0, 0, 0},   {612, 'R', 0, 0, 0},
      {998, 'r', 0, 0, 1}, {999, 'r', 0, 0, 1},  {602, 'r', 0, 1, 1}, {996, 'r', 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << " " << c.key);
    // A fresh record makes the counts below belong to this key alone.
    rec() = hw_support::record{};
    set.draw_wire = 1;
    window(c.win);
    APPLICATION_handlekey(0, c.key);
    // Undo and redo are summed, so the table checks that a key reached the history, not which way
    // it went.
    EXPECT_EQ(rec().undos + rec().redos, c.undos);
    EXPECT_EQ((int)rec().panel_keys.size(), c.panel_keys);
    EXPECT_EQ(set.draw_wire, c.wire_after);
  }
  // Ctrl-keys come as another kind and do nothing.
  window(0);
  set.draw_wire = 1;
  // The same letter as kind 0 would clear draw_wire in this window, so a 1 left standing shows the
  // kind was checked.
  APPLICATION_handlekey(3, 'r');
  EXPECT_EQ(set.draw_wire, 1);
}

TEST_F(HullwrightCommands, EveryCommandButAConfirmedQuitRefreshes) {
  APPLICATION_handlemenu(1513);
  APPLICATION_handlemenu(4711);
  EXPECT_EQ(rec().specs, 2);
  APPLICATION_handlemenu(HW_QUIT);
  EXPECT_EQ(g_done, 1);
  EXPECT_EQ(rec().specs, 2);
  EXPECT_TRUE(rec().asked.empty());
  // g_done is a global, so it is cleared before another test can see it.
  g_done = 0;
}

TEST_F(HullwrightCommands, ACancelledOpenKeepsTheDesignAndItsLocks) {
  const std::string tail = veh[0].tailnum;
  set.body_locked[44][3][5] = 1;
  // The empty pair is the dialog's queued answer and stands for a cancel.
  rec().chosen.push_back({"", ""});
  APPLICATION_handlemenu(HW_OPEN);
  EXPECT_EQ(rec().dialogs, 1);
  EXPECT_EQ(set.body_locked[44][3][5], 1);
  // A new design is called Untitled.acf too, so the name alone could not reveal a rebuild; the
  // tail number and the lock set above can.
  EXPECT_EQ(tail, veh[0].tailnum);
  EXPECT_STREQ(veh[0].name, "Untitled.acf");
}

}  // namespace
