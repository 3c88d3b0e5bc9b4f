// The digit fields that record a step per click, in the program's window:
// the panel editor's size field edits slot 0, so Undo shows what was kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/hw_undo.h"
#include "frame/hl_btn.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

constexpr float X = 400, Y = 300;
const char* const LABEL = "size|{ How big the instrument is";

class UndoFields : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
    if (UNDO_command_open()) UNDO_AbortCommand();
    UNDO_PurgeUndo();
    mnw.top_win = 602;
    mnw.menu_up = -1;
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
    glo_ins_sel.clear();
  }
  // One pass of the size field with the pointer at (mx, my), completing the
  // command in the pass the field reports a click, as its callers do.
  static int pass(float mx, float my, int clicked, const char* undo = "Nudge or Resize Instrument",
                  float lo = 0.25f, float hi = 4.0f) {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = clicked;
    const int r = BTN_flt_range_undo(X, Y, &veh[0].ins_size[0], 3, 2, lo, hi, LABEL, undo);
    if (r && undo) UNDO_CompleteCommand();
    mnw.mouse_clicked = 0;
    return r;
  }
};

TEST_F(UndoFields, OneStepPerClickAndUndoPutsItBack) {
  veh[0].ins_size[0] = 1.0f;
  EXPECT_EQ(pass(X + 5, Y + 5, 1), 1);  // the first digit, upper half: +1
  for (int i = 0; i < 5; i++) EXPECT_EQ(pass(X + 5, Y + 5, 0), 0);  // held: nothing more
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 2.0f);
  EXPECT_EQ(pass(X + 15, Y - 5, 1), 1);  // the second digit, lower half: -0.1
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 1.9f);
  EXPECT_EQ(UNDO_undo_names(), (std::vector<std::string>{"Nudge or Resize Instrument",
                                                         "Nudge or Resize Instrument"}));
  UNDO_Undo();
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 2.0f);
  UNDO_Undo();
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 1.0f);
}

TEST_F(UndoFields, ClickAtALimitStillMakesAStep) {
  veh[0].ins_size[0] = 0.25f;
  EXPECT_EQ(pass(X + 5, Y - 5, 1), 1);
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 0.25f);
  EXPECT_EQ(UNDO_undo_names().size(), 1u);
}

// A press on the line between two cells steps the right-hand digit once;
// the last cell owns its right edge.
TEST_F(UndoFields, LineBetweenCellsStepsOneDigit) {
  const struct {
    float dx, want;
  } cases[] = {{10, 1.1f}, {20, 1.01f}, {30, 1.01f}, {30.5f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    SetUp();
    veh[0].ins_size[0] = 1.0f;
    pass(X + c.dx, Y + 5, 1);
    EXPECT_FLOAT_EQ(veh[0].ins_size[0], c.want);
    EXPECT_EQ(UNDO_undo_names().size(), c.want != 1.0f ? 1u : 0u);
  }
}

TEST_F(UndoFields, MenuOpenOnlyClampsAndDraws) {
  veh[0].ins_size[0] = 7.0f;
  stl.help_message = "";
  mnw.menu_up = 2;
  EXPECT_EQ(pass(X + 5, Y + 5, 1), 0);
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 4.0f);
  EXPECT_EQ(stl.help_message, "");
  EXPECT_TRUE(UNDO_undo_names().empty());
  EXPECT_FALSE(UNDO_command_open());
}

TEST_F(UndoFields, DigitLimits) {
  const struct {
    int dig, dec, sign;
    float lo, hi;
  } cases[] = {{4, 0, 1, -9999, 9999}, {3, 2, 0, 0, 9.99f}};
  for (const auto& c : cases) {
    float v = 1e6f;
    BTN_flt_undo(X, Y, &v, c.dig, c.dec, c.sign, LABEL, "Edit X");
    EXPECT_FLOAT_EQ(v, c.hi);
    v = -1e6f;
    BTN_flt_undo(X, Y, &v, c.dig, c.dec, c.sign, LABEL, "Edit X");
    EXPECT_FLOAT_EQ(v, c.lo);
  }
  EXPECT_TRUE(UNDO_undo_names().empty());
}

// Without a step name the field is the kit's own: the same value, result
// and help wherever it is pressed, and nothing recorded.
TEST_F(UndoFields, NullNameIsTheKitsField) {
  const float at[][2] = {{X + 5, Y + 5}, {X + 10, Y - 1}, {X + 30, Y + 24}, {X + 31, Y}, {X + 15, Y - 18}};
  for (const auto& p : at) {
    float a = 1.5f, b = 1.5f;
    mnw.mx = p[0];
    mnw.my = p[1];
    mnw.mouse_clicked = 1;
    stl.help_message = "";
    const int ra = BTN_flt_range_undo(X, Y, &a, 3, 2, 0.25f, 4.0f, LABEL, nullptr);
    const std::string ha = stl.help_message;
    stl.help_message = "";
    const int rb = BTN_flt_range(X, Y, &b, 3, 2, 0.25f, 4.0f, LABEL);
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ha, stl.help_message);
  }
  mnw.mouse_clicked = 0;
  EXPECT_FALSE(UNDO_command_open());
  EXPECT_TRUE(UNDO_undo_names().empty());
}

}  // namespace
