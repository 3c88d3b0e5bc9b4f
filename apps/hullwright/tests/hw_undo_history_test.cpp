// The undo history over recording snapshot hooks: the "design" is one
// number, a snapshot keeps it in its first slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/hullwright/hw_undo.h"

namespace {

int g_design = 0;
int g_saves = 0, g_restores = 0;

std::vector<std::string> names(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; i++) out.push_back("step " + std::to_string(i));
  return out;
}

class UndoHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (UNDO_command_open()) UNDO_AbortCommand();
    UNDO_PurgeUndo();
    g_design = 0;
    g_saves = g_restores = 0;
  }
  // One completed step that sets the design to `value`.
  static void step(const std::string& name, int value) {
    UNDO_BeginCommand(name.c_str());
    g_design = value;
    UNDO_CompleteCommand();
  }
};

TEST_F(UndoHistory, EmptyStacksChangeNothing) {
  g_design = 7;
  UNDO_Undo();
  UNDO_Redo();
  EXPECT_EQ(g_design, 7);
  EXPECT_EQ(g_saves + g_restores, 0);
  EXPECT_TRUE(UNDO_undo_names().empty());
  EXPECT_TRUE(UNDO_redo_names().empty());
}

TEST_F(UndoHistory, KeepsTheNewestFortyInOrder) {
  for (int i = 1; i <= 41; i++) step("step " + std::to_string(i), i);
  EXPECT_EQ(UNDO_undo_names(), names(2, 41));
  // Undoing all of them ends at the state the oldest kept step recorded.
  for (int i = 0; i < 40; i++) UNDO_Undo();
  EXPECT_EQ(g_design, 1);
  EXPECT_EQ(UNDO_redo_names().size(), 40u);
  UNDO_Undo();
  EXPECT_EQ(g_design, 1);
  // One more completion empties the redo stack.
  step("after", 5);
  EXPECT_TRUE(UNDO_redo_names().empty());
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"after"});
}

TEST_F(UndoHistory, CompletingWithNoneOpenOnlyEmptiesRedo) {
  step("a", 1);
  step("b", 2);
  UNDO_Undo();
  ASSERT_EQ(UNDO_redo_names().size(), 1u);
  UNDO_CompleteCommand();
  EXPECT_TRUE(UNDO_redo_names().empty());
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"a"});
  EXPECT_EQ(g_design, 1);
}

TEST_F(UndoHistory, BeginOverAnOpenCommandKeepsTheSecond) {
  UNDO_BeginCommand("first");
  g_design = 3;
  UNDO_BeginCommand("second");
  g_design = 4;
  UNDO_CompleteCommand();
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"second"});
  UNDO_Undo();
  EXPECT_EQ(g_design, 3);  // the snapshot of the second Begin
  EXPECT_FALSE(UNDO_command_open());
}

TEST_F(UndoHistory, ScopeWithoutCommitTakesTheChangeBack) {
  g_design = 2;
  {
    UNDO_Command cmd("Nudge instruments.");
    g_design = 9;
  }
  EXPECT_EQ(g_design, 2);
  EXPECT_TRUE(UNDO_undo_names().empty());
  EXPECT_FALSE(UNDO_command_open());
  {
    UNDO_Command cmd("Nudge instruments.");
    g_design = 9;
    cmd.Commit();
    cmd.Commit();
  }
  EXPECT_EQ(g_design, 9);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Nudge instruments."});
}

TEST_F(UndoHistory, UndoThenRedoReturnsTheStateAndTheStep) {
  step("Delete Instruments", 6);
  UNDO_Undo();
  EXPECT_EQ(g_design, 0);
  EXPECT_EQ(UNDO_redo_names(), std::vector<std::string>{"Delete Instruments"});
  UNDO_Redo();
  EXPECT_EQ(g_design, 6);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Delete Instruments"});
  EXPECT_TRUE(UNDO_redo_names().empty());
}

TEST_F(UndoHistory, PurgeLeavesAnOpenCommandOpen) {
  step("a", 1);
  UNDO_BeginCommand("open");
  g_design = 2;
  UNDO_PurgeUndo();
  EXPECT_TRUE(UNDO_command_open());
  UNDO_Undo();  // nothing to undo; the open command is untouched
  EXPECT_TRUE(UNDO_command_open());
  UNDO_CompleteCommand();
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"open"});
  UNDO_AbortCommand();  // none open: nothing happens
  EXPECT_EQ(g_design, 2);
}

}  // namespace

void APPLICATION_saveundo(xundo_t* u) {
  g_saves++;
  u->ins_type.assign(1, g_design);
}

void APPLICATION_restoreundo(xundo_t* u) {
  g_restores++;
  g_design = u->ins_type.at(0);
}
