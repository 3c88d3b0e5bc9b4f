// The identifier cells and the icon button in the editor's window: which
// character a click gives, and when the icon reports a click.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/common/hl_editor.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

// The widgets alone in the aircraft editor's window: its record, and hooks
// that do nothing.
set_struct set;
void APPLICATION_update() {}
void APPLICATION_handlemenu(int) {}
void APPLICATION_handlekey(int, int) {}

namespace {

class EditorCharsAndIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
    mnw.menu_up = -1;
    mnw.mouse_clicked = 0;
  }
  void TearDown() override { mnw.mouse_clicked = 0; }
  // One call with a click at (mx, my) on cells from (100, 200).
  std::string click(std::string text, float mx, float my) {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = 1;
    BTN_chars(100.0f, 200.0f, text.data(), (int)text.size(), "Tail|{ the tail number");
    mnw.mouse_clicked = 0;
    return text;
  }
};

TEST_F(EditorCharsAndIcons, ACellStepsItsCharacterUpOrDownByWhereItIsClicked) {
  const float upper = 210.0f, lower = 190.0f;  // around the split at y + 3
  const struct {
    const char* before;
    float mx, my;
    const char* after;
  } cases[] = {
      {"b", 105, lower, "C"}, {"/", 105, upper, " "}, {"/", 105, lower, "1"}, {" ", 105, upper, "-"},
      {"-", 105, lower, " "}, {"A", 105, 203, "9"},  {"0", 105, 202.9f, "1"}, {"A", 105, 224, "9"},
      {"A", 105, 225, "A"},   {"A", 105, 181, "A"},  {"A", 105, 182, "B"},
      // the line between two cells belongs to the right-hand one; the last
      // cell's right edge to it
      {"AA", 110, lower, "AB"}, {"AA", 120, lower, "AB"}, {"AA", 120.5f, lower, "AA"}, {"AA", 99.5f, lower, "AA"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(click(c.before, c.mx, c.my), c.after) << c.before << " at " << c.mx << "," << c.my;
  // No click, no change; the help shows over the cells' middle band.
  stl.help_message.clear();
  std::string text = "N1";
  mnw.mx = 105;
  mnw.my = 204;
  BTN_chars(100.0f, 200.0f, text.data(), 2, "Tail|{ the tail number");
  EXPECT_EQ(text, "N1");
  EXPECT_EQ(stl.help_message, "the tail number");
}

TEST_F(EditorCharsAndIcons, AnIconReportsOnlyTheClickInItsFrameWithNoMenuOpen) {
  auto call = [](float mx, float my, int clicked, int menu) {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = clicked;
    mnw.menu_up = menu;
    stl.help_message.clear();
    const int r = BTN_icon(300.0f, 300.0f, 477, 138, 477, 161, 9.0f, 10.0f, 0, 0, "{ Show panel");
    mnw.mouse_clicked = 0;
    mnw.menu_up = -1;
    return r;
  };
  EXPECT_EQ(call(300, 300, 1, -1), 1);
  EXPECT_EQ(call(309, 310, 1, -1), 1);  // edges included
  EXPECT_EQ(call(300, 300, 0, -1), 0);
  EXPECT_EQ(stl.help_message, "Show panel");
  EXPECT_EQ(call(310, 300, 1, -1), 0);
  EXPECT_EQ(call(300, 300, 1, 2), 0);
  EXPECT_EQ(stl.help_message, "");
}

// The pixels the icon leaves in a cleared frame round (300, 300): the sheet's
// folder icon as the off cell unless another is given, the aircraft file
// icon as the on cell.
std::vector<unsigned char> icon_pixels(float sc_off, float tc_off, int var) {
  MACIBM_virtual_screen(1);
  mnw.win_x = mnw.win_y = 0.0f;
  ren.current_alpha = 1.0f;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  OGL_scissors_end();
  glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  mnw.mx = mnw.my = -100.0f;
  BTN_icon(300.0f, 300.0f, sc_off, tc_off, 54, 63, 6.0f, 6.0f, 0, var, "{ Open");
  std::vector<unsigned char> px(40 * 40 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glFinish();
  glReadPixels(280, 280, 40, 40, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  return px;
}

TEST_F(EditorCharsAndIcons, AnIconShowsItsOnCellWhileItsVariableIsSet) {
  const std::vector<unsigned char> off = icon_pixels(40, 63, 0), on = icon_pixels(40, 63, 1);
  // the on cell exactly as it looks drawn in the off place
  EXPECT_EQ(on, icon_pixels(54, 63, 0));
  EXPECT_NE(on, off);
  int drawn = 0;  // pixels away from the cleared frame's colour
  for (size_t k = 0; k < on.size(); k += 3) drawn += (on[k] != 51 || on[k + 1] != 76 || on[k + 2] != 102) ? 1 : 0;
  EXPECT_GT(drawn, 20);
}

}  // namespace
