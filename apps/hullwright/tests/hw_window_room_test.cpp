// The design windows' layout as drawn: every line of text the widgets and
// windows put down and every field's box, taken from one pass of a window
// with all its fields showing. No text may run into another or into a field
// it does not belong to, nor past the window's edge, nor lie under a tab drawn
// after it; no field, choice lists' bars too, may lie over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

struct rect {
  float x1, y1, x2, y2;
  std::string what;
  bool meets(const rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  bool holds(const rect& o) const { return o.x1 >= x1 && o.x2 <= x2 && o.y1 >= y1 && o.y2 <= y2; }
};

std::vector<rect>& fields() {
  static std::vector<rect> all;
  return all;
}

void add_field(float x1, float y1, float x2, float y2, const std::string& what) {
  for (const rect& r : fields())
    if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) return;  // a box drawn again with its mark
  fields().push_back({x1, y1, x2, y2, what});
}

std::string where(const rect& r) {
  std::ostringstream s;
  s << "\"" << r.what << "\" (" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
  return s.str();
}

}  // namespace

// What the widgets draw (the linker sends the calls here): a digit field's
// number, whose place and width give the field's box with its arrow rows,
// and a check box's cell; then the drawing itself.
void hw_real_number(int, float, float, float, int, int, int) __asm__("__real__Z10OGL_numberifffiii");
void hw_noted_number(int, float, float, float, int, int, int) __asm__("__wrap__Z10OGL_numberifffiii");
void hw_noted_number(int color, float x, float y, float value, int dig, int dec, int charset) {
  // The number starts 4 in from the field's first digit column.
  const float x0 = x - 4.0f;
  add_field(x0 - 8.5f, y - 19.0f, x0 + 10.0f * (float)dig + 6.5f, y + 27.0f, "field of " + std::to_string(dig));
  hw_real_number(color, x, y, value, dig, dec, charset);
}
void hw_real_element(float, float, float, float, float, float, int) __asm__("__real__Z16BTN_util_elementffffffi");
void hw_noted_element(float, float, float, float, float, float, int) __asm__("__wrap__Z16BTN_util_elementffffffi");
void hw_noted_element(float xc, float yc, float sc, float tc, float sdx, float sdy, int color) {
  // The check box and radio button cells, off and on: the square drawn in
  // the middle of the cell.
  if (sdx == 9 && sdy == 9 && (sc == 148 || sc == 92)) add_field(xc - 7, yc - 7, xc + 7, yc + 7, "box");
  hw_real_element(xc, yc, sc, tc, sdx, sdy, color);
}
void hw_real_frame1(int, float, float, float, int) __asm__("__real__Z10BTN_frame1ifffi");
void hw_noted_frame1(int, float, float, float, int) __asm__("__wrap__Z10BTN_frame1ifffi");
void hw_noted_frame1(int type, float xc, float yc, float dx, int color) {
  // A choice list's bar: its solid face, 10 below to 8 above its centre.
  if (type == 10) add_field(xc - dx * 0.5f, yc - 10, xc + dx * 0.5f, yc + 8, "list");
  hw_real_frame1(type, xc, yc, dx, color);
}

namespace {

class HullwrightWindowLabels : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  void TearDown() override { set.limsW_tab = set.engnW_tab = set.gearW_tab = set.foilW_tab = 0; }
};

// A window with every field it can show: its number, the tab and what the
// design must hold for that.
struct view {
  int win, tab;
  std::function<void(veh_struct&)> fill;
  std::function<void()> press = [] {};
};

const view kViews[] = {
    {601, 0,
     [](veh_struct& v) {
       set.limsW_tab = 0;
       for (int i = 0; i < hw_limits::kInstruments; i++) v.cus_rnd_use[i] = v.cus_non_lin[i] = 1;
     }},
    {601, 1,
     [](veh_struct& v) {
       set.limsW_tab = 1;
       for (int i = 0; i < hw_limits::kInstruments; i++) v.cus_dig_use[i] = 1;
     }},
    {604, 1,
     [](veh_struct& v) {
       set.engnW_tab = 1;
       // Eight propellers, the last a fan's column beside the others.
       v.num_engines = v.num_thrustpoints = 8;
       for (int e = 0; e < 8; e++) {
         v.engn_type[e] = 0;
         v.prop_type[e] = 1;
       }
     }},
    {604, 0, [](veh_struct&) { set.engnW_tab = 0; }},
    {620, 0, [](veh_struct&) {}},
    {903, 0, [](veh_struct&) {}},
    {618, 0,
     [](veh_struct& v) {
       set.gearW_tab = 0;
       for (int n = 67; n <= 72; n++) v.gear_type[n] = 2;
       v.gear_retract = 1;
     }},
    {900, 1,
     [](veh_struct& v) {
       set.foilW_tab = 1;
       for (int b = 0; b < 7; b++) v.semilen_SEG[hw_airfoils::part_of(1, b)] = 10.0f;
       v.varsweep[9] = v.vardihed[9] = 0;
       v.varinc[9] = 1;
     },
     // The first wing's sweep turned on last: its second angle shows.
     [] {
       const hw_spot sweep = hw_airfoils::kRow[hw_airfoils::VARSWEEP];
       hw_drive::box(900, {sweep.x, hw_airfoils::row_y(0) + sweep.y, 0, 0});
     }},
};

TEST_F(HullwrightWindowLabels, NoTextRunsIntoAnotherOrIntoAFieldOrPastTheEdge) {
  for (const view& w : kViews) {
    veh_struct& v = veh[0];
    w.fill(v);
    hw_drive::pass(w.win);  // the design rebuilt on what was set
    w.fill(v);
    w.press();
    fields().clear();
    hw_drive::texts().clear();
    hw_drive::pass(w.win);
    SCOPED_TRACE("window " + std::to_string(w.win) + " tab " + std::to_string(w.tab));
    ASSERT_GT(fields().size(), 10u);
    // Each line of the proportional type, from its first ink to its last.
    std::vector<rect> lines;
    // A tab's face reaches 14 left and 84 right of its caption's start, and
    // each tab is drawn over the texts before it.
    const float tab_caption_y = BTN_tab_y(mnw.win_dy, 0) - 4.0f;
    for (const hw_drive::drawn_text& t : hw_drive::texts()) {
      if (t.charset != 100) continue;
      const size_t a = t.text.find_first_not_of(' '), b = t.text.find_last_not_of(' ');
      if (a == std::string::npos) continue;
      const float x1 = t.x + str_dx(t.text.substr(0, a));
      const rect line{x1, t.y - 1.0f, x1 + str_dx(t.text.substr(a, b - a + 1)), t.y + 8.0f, t.text};
      if (t.y == tab_caption_y) {
        const rect face{t.x - 14.0f, t.y - 9.0f, t.x + 84.0f, t.y + 17.0f, "tab of " + t.text};
        for (const rect& before : lines) EXPECT_FALSE(face.meets(before)) << where(before) << " under " << where(face);
      }
      lines.push_back(line);
    }
    // A field's own text (a list's choice) stands inside it.
    std::erase_if(lines, [](const rect& l) {
      return std::any_of(fields().begin(), fields().end(), [&](const rect& f) { return f.holds(l); });
    });
    for (size_t i = 0; i < lines.size(); i++) {
      EXPECT_TRUE(lines[i].x1 >= 0 && lines[i].x2 <= mnw.win_dx) << "past the edge: " << where(lines[i]);
      for (size_t j = i + 1; j < lines.size(); j++)
        EXPECT_FALSE(lines[i].meets(lines[j])) << where(lines[i]) << " runs into " << where(lines[j]);
      for (const rect& f : fields())
        EXPECT_FALSE(lines[i].meets(f)) << where(lines[i]) << " runs into " << where(f);
    }
    for (size_t i = 0; i < fields().size(); i++)
      for (size_t j = i + 1; j < fields().size(); j++)
        EXPECT_FALSE(fields()[i].meets(fields()[j])) << where(fields()[i]) << " over " << where(fields()[j]);
  }
}

}  // namespace
