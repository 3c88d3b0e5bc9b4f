// The snapshots the history keeps, taken and written back in the panel
// window and in the body windows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

// Weak, so a strong definition linked in from the program takes its place; without one, this copy
// serves.
[[gnu::weak]] set_struct set;

namespace {

class UndoSnapshots : public ::testing::Test {
 protected:
  // Also called by hand between the cases of a table. The history is emptied before the memory is
  // zeroed, so anything the abort writes back is wiped as well.
  void SetUp() override {
    if (UNDO_command_open()) UNDO_AbortCommand();
    UNDO_PurgeUndo();
    std::memset(&veh[0], 0, sizeof veh[0]);
    std::memset(&set, 0, sizeof set);
    glo_ins_sel.clear();
  }
  // Fills all 300 slots with values that depend on slot and seed, every third slot being empty
  // (-1). Slot 4 with seed 7 gets type 11, size 1.11, x 17 and y 1.
  static void fill_panel(int seed) {
    for (int n = 0; n < 300; n++) {
      veh[0].ins_type[n] = (n % 3 == 0) ? -1 : n + seed;
      veh[0].ins_size[n] = 1.0f + 0.01f * (n + seed);
      veh[0].ins_x[n] = n * 2.5f + seed;
      veh[0].ins_y[n] = n * -1.5f + seed;
    }
  }
};

// Edits everything between Begin and Complete, so Undo has to bring back the copy taken before,
// and Redo the edited state.
TEST_F(UndoSnapshots, PanelStepRestoresEverySlotAndTheSelection) {
  mnw.top_win = 602;
  fill_panel(0);
  glo_ins_sel = {0, 4, 299};
  const veh_struct before = veh[0];
  UNDO_BeginCommand("Delete Instruments");
  fill_panel(7);
  for (int n = 0; n < 300; n += 2) veh[0].ins_type[n] = -1;
  glo_ins_sel = {5};
  UNDO_CompleteCommand();
  UNDO_Undo();
  // Compared byte for byte: the floats must come back exactly, not just nearly.
  EXPECT_EQ(std::memcmp(veh[0].ins_type, before.ins_type, sizeof before.ins_type), 0);
  EXPECT_EQ(std::memcmp(veh[0].ins_size, before.ins_size, sizeof before.ins_size), 0);
  EXPECT_EQ(std::memcmp(veh[0].ins_x, before.ins_x, sizeof before.ins_x), 0);
  EXPECT_EQ(std::memcmp(veh[0].ins_y, before.ins_y, sizeof before.ins_y), 0);
  EXPECT_EQ(glo_ins_sel, (std::set<int>{0, 4, 299}));
  UNDO_Redo();
  EXPECT_EQ(glo_ins_sel, std::set<int>{5});
  // Slot 2 held type 2 before the step and -1 after it, so this value can only be the edited
  // state.
  EXPECT_EQ(veh[0].ins_type[2], -1);
}

// Each body window snapshots its own body only, the fuselage's back
// stations and lock flags included.
TEST_F(UndoSnapshots, BodyStepRestoresOnlyThatBody) {
  // The window and tab that select a body, then the body's number and its count of stations and
  // points.
  struct Case {
    int win, tab, body, sdim, rdim;
  };
  const Case cases[] = {{611, 0, 44, 20, 18}, {612, 3, 48, 12, 18}, {613, 7, 60, 12, 18},
                        {614, 5, 66, 8, 10},  {908, 3, 24, 12, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win);
    SetUp();
    mnw.top_win = c.win;
    // All four tab fields get the same value, so the window number alone decides which one counts.
    set.bodyW_tab = set.naceW_tab = set.fairW_tab = set.wbldW_tab = c.tab;
    int s = 0, r = 0;
    ASSERT_EQ(get_edit_body(&s, &r), c.body);
    EXPECT_EQ(s, c.sdim);
    EXPECT_EQ(r, c.rdim);
    // Gives each node values that depend on v. At station 2, point 3, v = 1 gives X 3, Y -2, Z 5
    // and lock 0; v = 4 gives lock 1. One odd and one even v make every lock flip between the two
    // calls.
    auto mark = [&](float v) {
      for (int i = 0; i < c.sdim; i++)
        for (int k = 0; k < c.rdim; k++) {
          veh[0].body_X[c.body][i][k] = v + i;
          veh[0].body_Y[c.body][i][k] = v - k;
          veh[0].body_Z[c.body][i][k] = v * i + k;
          HW_node_lock(c.body, i, k) = static_cast<char>((i + k + static_cast<int>(v)) % 2);
        }
    };
    mark(1);
    UNDO_BeginCommand("Smooth body.");
    mark(4);
    // Written after the snapshot was taken: a step that kept more than its own body would put the
    // old values back on Undo.
    veh[0].body_X[c.body + 1][0][0] = 99;  // another body: not part of the step
    veh[0].ins_x[0] = 55;                   // nor the panel
    UNDO_CompleteCommand();
    UNDO_Undo();
    for (int i = 0; i < c.sdim; i++)
      for (int k = 0; k < c.rdim; k++) {
        // The values mark(1) wrote, worked out again here.
        ASSERT_EQ(veh[0].body_X[c.body][i][k], 1.0f + i);
        ASSERT_EQ(veh[0].body_Y[c.body][i][k], 1.0f - k);
        ASSERT_EQ(veh[0].body_Z[c.body][i][k], 1.0f * i + k);
        ASSERT_EQ(HW_node_lock(c.body, i, k), (i + k + 1) % 2);
      }
    EXPECT_EQ(veh[0].body_X[c.body + 1][0][0], 99);
    EXPECT_EQ(veh[0].ins_x[0], 55);
  }
}

// Stations 12 to 19 exist only for the fuselage, body 44, and lie past the 12 stations the loop
// visits. Setting two of them must leave every lock in the common 12 by 18 range at 0.
TEST_F(UndoSnapshots, FuselageBackStationLocksShareNoOtherBodysPlace) {
  HW_node_lock(44, 12, 3) = 1;
  HW_node_lock(44, 19, 17) = 1;
  for (int en = 0; en < 67; en++)
    for (int s = 0; s < 12; s++)
      for (int r = 0; r < 18; r++) ASSERT_EQ(HW_node_lock(en, s, r), 0) << en << " " << s << " " << r;
  EXPECT_EQ(HW_node_lock(44, 12, 3), 1);
  // Pins the size of the struct, so a field that makes it grow or shrink fails here.
  EXPECT_EQ(sizeof(set_struct), 16900u);
}

// Saving empties the lists but leaves the step's name alone, and restoring such a snapshot writes
// nothing into the design.
TEST_F(UndoSnapshots, NothingEditedMakesAnEmptySnapshot) {
  mnw.top_win = 908;
  set.wbldW_tab = 2;  // the weapon window, but not its body tab
  fill_panel(0);
  xundo_t u;
  u.cmd = "keep";
  u.selection = {3};
  APPLICATION_saveundo(&u);
  EXPECT_TRUE(u.ins_type.empty() && u.ins_x.empty() && u.body_X.empty() && u.body_l.empty());
  EXPECT_EQ(u.cmd, "keep");
  const veh_struct before = veh[0];
  APPLICATION_restoreundo(&u);
  EXPECT_EQ(std::memcmp(&before, &veh[0], sizeof before), 0);
  EXPECT_EQ(u.cmd, "keep");
}

// A step restored in a window it does not fit stops the program; the list
// that failed first is named.
TEST_F(UndoSnapshots, MisfitStepIsFatal) {
  // Its lists are all empty, so the first one checked, ins_type, is the one named.
  xundo_t empty;
  mnw.top_win = 602;
  EXPECT_EQ(testkit::fatal_lines([&] { APPLICATION_restoreundo(&empty); }),
            (std::vector<std::string>{"Internal undo problem in HW",
                                      "Expected last cmd to be a panel command, but it is not.",
                                      "ins_type", ""}));
  xundo_t panel;
  panel.cmd = "Select";
  APPLICATION_saveundo(&panel);
  // One entry short: ins_type still passes and ins_x is the first to fail. Its name is padded to
  // eight characters in the message.
  panel.ins_x.pop_back();
  EXPECT_EQ(testkit::fatal_lines([&] { APPLICATION_restoreundo(&panel); })[2], "ins_x   ");
  mnw.top_win = 602;
  APPLICATION_saveundo(&panel);
  // A complete panel step in a body window: it holds no body lists, so body_X fails first.
  mnw.top_win = 611;
  EXPECT_EQ(testkit::fatal_lines([&] { APPLICATION_restoreundo(&panel); }),
            (std::vector<std::string>{"Internal undo problem in HW",
                                      "Expected last cmd to be a body cmd, but it was not.",
                                      "body_X", ""}));
  EXPECT_EQ(panel.cmd, "Select");
}

}  // namespace
