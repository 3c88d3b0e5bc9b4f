// The panel editor's keys over the real undo history.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/tests/hw_panel_support.h"
#include "platform/hl_types.h"

namespace {

// Calls PANEL_handlekey directly, with no window messages, and checks the slots, the selection,
// the view and the undo history after each key. The first argument tells plain characters (0) from
// special keys (SPECIAL). Editing keys add a step that also carries the selection, while
// deselecting, scrolling and zooming add none. The fixture fills slots 0, 3, 10 and 299, which
// gives the ordering keys both ends of the range and free neighbours to move into.
constexpr int SPECIAL = 1, RIGHT = 31744, SHIFT_RIGHT = 50003;

class PanelKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (UNDO_command_open()) UNDO_AbortCommand();
    UNDO_PurgeUndo();
    mnw.top_win = 602;
    HW_test_empty_panel();
    for (int n : {0, 3, 10, 299}) {
      // Type and x are both derived from the slot number, so an instrument can be recognised after
      // it changes slots.
      veh[0].ins_type[n] = 20 + n;
      veh[0].ins_x[n] = 100.0f + n;
      veh[0].ins_y[n] = 50;
    }
    glo_ins_sel.clear();
  }
  static void key(int c) { PANEL_handlekey(0, c); }
  static size_t steps() { return UNDO_undo_names().size(); }
};

TEST_F(PanelKeys, DeleteAndUndo) {
  for (int del : {8, 46}) {
    SCOPED_TRACE(del);
    SetUp();
    key(del);  // nothing selected: still a step
    EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Delete Instruments"});
    glo_ins_sel = {3, 10};
    key(del);
    EXPECT_EQ(veh[0].ins_type[3], -1);
    EXPECT_EQ(veh[0].ins_type[10], -1);
    EXPECT_FLOAT_EQ(veh[0].ins_x[10], 110);  // size and place stay
    EXPECT_TRUE(glo_ins_sel.empty());
    // The undo brings back the selection along with the types, and the redo deletes the pair
    // again.
    key('Z');
    EXPECT_EQ(veh[0].ins_type[3], 23);
    EXPECT_EQ(veh[0].ins_type[10], 30);
    EXPECT_EQ(glo_ins_sel, (std::set<int>{3, 10}));
    key('Y');
    EXPECT_EQ(veh[0].ins_type[3], -1);
  }
}

TEST_F(PanelKeys, SelectionKeys) {
  key('a');
  EXPECT_EQ(glo_ins_sel, (std::set<int>{0, 3, 10, 299}));
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Total Selection"});
  glo_ins_sel = {3};
  PANEL_handlekey(SPECIAL, RIGHT);  // a step while 3 is selected
  glo_ins_sel = {3, 10};
  key('d');  // no step of its own
  EXPECT_TRUE(glo_ins_sel.empty());
  // The two steps are the total selection and the nudge; the deselection in between added nothing.
  EXPECT_EQ(steps(), 2u);
  key('z');  // takes back the nudge
  EXPECT_FLOAT_EQ(veh[0].ins_x[3], 103);
  // Slot 3 alone comes back, not 3 and 10: the undo restores the selection recorded with the
  // nudge.
  EXPECT_EQ(glo_ins_sel, std::set<int>{3});
}

TEST_F(PanelKeys, Nudges) {
  glo_ins_sel = {0, 10};
  // The shifted key moves by 10 and the plain one by 1, so slot 0 goes from 100 to 110 and then
  // 111. Each press is a step of its own.
  PANEL_handlekey(SPECIAL, SHIFT_RIGHT);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 110);
  EXPECT_FLOAT_EQ(veh[0].ins_x[10], 120);
  PANEL_handlekey(SPECIAL, RIGHT);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 111);
  PANEL_handlekey(SPECIAL, 50000);
  EXPECT_FLOAT_EQ(veh[0].ins_y[10], 60);
  EXPECT_FLOAT_EQ(veh[0].ins_x[3], 103);
  EXPECT_EQ(steps(), 3u);
  // Ctrl combinations and other special keys do nothing.
  PANEL_handlekey(2, 'z');
  PANEL_handlekey(SPECIAL, 12345);
  EXPECT_EQ(steps(), 3u);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 111);
}

TEST_F(PanelKeys, DrawingOrder) {
  const struct {
    std::set<int> sel;
    int c;
    bool moves;
    int to;
  } cases[] = {
      {{299}, ']', false, 0}, {{0}, '[', false, 0}, {{0, 3}, '[', false, 0},
      {{10}, '[', true, 9},   {{3}, ']', true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, (char)c.c) + " on " + std::to_string(*c.sel.begin()));
    SetUp();
    glo_ins_sel = c.sel;
    const int from = *c.sel.begin();
    key(c.c);
    EXPECT_EQ(steps(), c.moves ? 1u : 0u);
    if (!c.moves) {
      EXPECT_EQ(glo_ins_sel, c.sel);
      continue;
    }
    EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Change instrument order."});
    // The instrument from slot 10 arrives in slot 9 with its type 30 and x 110, slot 10 is left
    // empty, and the selection follows to the new slot.
    EXPECT_EQ(veh[0].ins_type[c.to], 20 + from);
    EXPECT_FLOAT_EQ(veh[0].ins_x[c.to], 100.0f + from);
    EXPECT_EQ(veh[0].ins_type[from], -1);
    EXPECT_EQ(glo_ins_sel, std::set<int>{c.to});
  }
}

TEST_F(PanelKeys, ScrollAndZoomStayWithinLimits) {
  key('w');  // at the top limit already
  EXPECT_FLOAT_EQ(panel_scroll_dy, 0);
  mnw.mx = 512;
  mnw.my = 384;
  key('=');
  EXPECT_FLOAT_EQ(panel_scroll_zoom, 2);
  const float dy = panel_scroll_dy;
  key('s');
  EXPECT_FLOAT_EQ(panel_scroll_dy, dy - 20);  // 10 panel units at zoom 2
  for (int i = 0; i < 20; i++) key('Q');
  EXPECT_FLOAT_EQ(SCREEN_TO_PANEL_X(0), 0);  // stopped at the panel's left edge
  // Zoom doubles from 2 to 4 to 8, and the third press changes nothing because 8 is the limit.
  for (int i = 0; i < 3; i++) key('=');
  EXPECT_FLOAT_EQ(panel_scroll_zoom, 8);
  key('-');
  EXPECT_FLOAT_EQ(panel_scroll_zoom, 4);
  EXPECT_EQ(steps(), 0u);
}

}  // namespace
