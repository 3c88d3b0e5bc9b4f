// The legacy panel's needles, handle and lamp sprites and hot spots, as
// their drawing calls record them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_quads.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::make_slot;

namespace {

using legacy_quads::drawn;
using legacy_quads::quad;

// The sheet, tint and opacity of a sprite depend on global render state, so each case starts from
// an unlit, opaque panel and puts back whatever it changes before its next check.
class LegacySprites : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    ren.cockpit_lite_on = 0;
    ren.trans_panel = 0;
    mnw.tex_res = 2;
    // Each palette entry has a channel that gives it away in a recorded quad: blue 0.1 for 47, red
    // 0.2 for 46, green 1.0 for 45.
    OGL_assigncolor(0, 0.9f, 0.8f, 0.7f);
    OGL_assigncolor(45, 1, 1, 1);
    OGL_assigncolor(46, 0.2f, 1, 0.2f);
    OGL_assigncolor(47, 1, 0.6f, 0.1f);
  }
  // One needle or sprite drawn alone.
  template <typename F>
  std::vector<quad> one(F f) {
    // Recording restarts before each draw, so the quads returned belong to f alone and index 0 is
    // its first one.
    gl_record::start();
    f();
    return drawn();
  }
};

TEST_F(LegacySprites, NeedlesTurnAboutTheirPivot) {
  make_slot(0, 0, 300, 100);
  std::vector<quad> q = one([] { OLD_plot_INS_needle(10, 20, 0, 0); });
  ASSERT_EQ(q.size(), 1u);
  // The pivot lands at 300 + 10, 100 + 20 = (310, 120). The sprite is 11 wide and centred on it,
  // with 32.6634 below and 65.3366 above, 98 in all: about a third of the needle is tail.
  EXPECT_NEAR(q[0].xmin(), 304.5f, 1e-3);
  EXPECT_NEAR(q[0].xmax(), 315.5f, 1e-3);
  EXPECT_NEAR(q[0].ymin(), 87.3366f, 1e-3);
  EXPECT_NEAR(q[0].ymax(), 185.3366f, 1e-3);
  EXPECT_NEAR(q[0].t1, 0, 1e-4);   // the tail at the bottom
  EXPECT_NEAR(q[0].t2, 98, 1e-4);  // the tip at the top
  EXPECT_EQ(o_tex[0], 472);

  // A quarter turn clockwise puts the tip right of the pivot, back left.
  q = one([] { OLD_plot_INS_needle(10, 20, 90, 0); });
  // The same two lengths now lie along x, so a wrong turning sense would swap 65.3366 and 32.6634
  // and fail both checks.
  EXPECT_NEAR(q[0].xmax(), 310 + 65.3366f, 1e-3);
  EXPECT_NEAR(q[0].xmin(), 310 - 32.6634f, 1e-3);
  q = one([] { OLD_plot_INS_needle(10, 20, -90, 0); });
  EXPECT_NEAR(q[0].xmin(), 310 - 65.3366f, 1e-3);

  // Size 2 doubles the pivot's offset and the sprite.
  ins_size = 2;
  // The pivot moves to 300 + 2 x 10 = 320 and 100 + 2 x 20 = 140, and the half-width grows from
  // 5.5 to 11.
  q = one([] { OLD_plot_INS_needle(10, 20, 0, 0); });
  EXPECT_NEAR(q[0].xmin(), 320 - 11, 1e-3);
  EXPECT_NEAR(q[0].ymax(), 140 + 2 * 65.3366f, 1e-3);
  // The following draws reuse this slot without another make_slot, so the scale has to go back to
  // 1 here.
  ins_size = 1;

  // rat 1 lies behind the pivot, rat 0 ahead of it.
  q = one([] { OLD_plot_INS_needle(0, 0, 0, 61); });
  // With no offset the pivot is the slot origin at y = 100. Kind 61 spans 64 to 100, entirely
  // below it, while kind 62 starts at 100 and goes up.
  EXPECT_NEAR(q[0].ymax(), 100, 1e-3);
  EXPECT_NEAR(q[0].ymin(), 64, 1e-3);
  q = one([] { OLD_plot_INS_needle(0, 0, 0, 62); });
  EXPECT_NEAR(q[0].ymin(), 100, 1e-3);

  // Glass kinds are undimmed; the translucent panel; the lit sheet.
  const std::array<float, 4> white = one([] { OLD_plot_INS_needle(0, 0, 0, 20); })[0].colour;
  const std::array<float, 4> dimmed = one([] { OLD_plot_INS_needle(0, 0, 0, 19); })[0].colour;
  EXPECT_NE(white, dimmed);
  EXPECT_FLOAT_EQ(white[0], 1.0f);
  ren.trans_panel = 1;
  EXPECT_FLOAT_EQ(one([] { OLD_plot_INS_needle(0, 0, 0, 0); })[0].colour[3], 0.4f);
  ren.trans_panel = 0;
  ren.cockpit_lite_on = 1;
  // The lit sheet 473 needs both the cockpit light and the finer texture setting; at tex_res 1 the
  // needle stays on 472 even with the light on.
  mnw.tex_res = 1;
  one([] { OLD_plot_INS_needle(0, 0, 0, 0); });
  EXPECT_EQ(o_tex[0], 472);
  mnw.tex_res = 2;
  one([] { OLD_plot_INS_needle(0, 0, 0, 0); });
  EXPECT_EQ(o_tex[0], 473);
  ren.cockpit_lite_on = 0;

  // Kinds 69 and -1 must leave no quad at all.
  EXPECT_TRUE(one([] { OLD_plot_INS_needle(0, 0, 0, 69); }).empty());
  EXPECT_TRUE(one([] { OLD_plot_INS_needle(0, 0, 0, -1); }).empty());
}

TEST_F(LegacySprites, HandlesPickTheirCellByTypeAndState) {
  struct row {
    const char* what;
    int type, state;
    float size;
    float x1, y1, x2, y2;  // the quad, slot at (500, 300)
    float s1, t1, s2, t2;
    int tex;
  };
  // Quads are centred on (500, 300) unless the cell has its own offset. The lamp's 30 units become
  // 60 at size 2, but the fixed lever keeps its 32 at any size tested here. Switch states 0 and 2
  // start 42 texels apart, and fuel selector state 4 shares the cell of switch state 2. The
  // autopilot's dark plate spans 12 below to 6 above the centre, its lit strip 5 to 13 above.
  const row rows[] = {
      {"lamp", 1, 0, 1, 485, 285, 515, 315, 0, 44, 30, 74, 470},
      {"lamp at 2", 1, 0, 2, 470, 270, 530, 330, 0, 44, 30, 74, 470},
      {"fixed lever at 2", 47, 0, 2, 484, 284, 516, 316, 187, 202, 219, 234, 472},
      {"switch cell 1", 5, 0, 1, 489, 289, 511, 311, 210, 307, 232, 329, 470},
      {"switch cell 3", 5, 2, 1, 489, 289, 511, 311, 252, 307, 274, 329, 470},
      {"fuel selector 4", 38, 4, 1, 489, 289, 511, 311, 252, 307, 274, 329, 470},
      {"fuel selector 2", 38, 2, 1, 489, 289, 511, 311, 189, 307, 211, 329, 470},
      {"upper autopilot dark", 245, 0, 1, 485, 288, 515, 306, 161, 171, 191, 189, 470},
      {"upper autopilot lit", 245, 1, 1, 485, 305, 515, 313, 161, 188, 191, 196, 470},
      {"radio lamp", 231, 12, 1, 485, 297, 515, 303, 194, 271, 224, 277, 470},
      {"DME plate", 235, 0, 1, 490, 292, 510, 308, 426, 225, 446, 241, 470},
  };
  for (const row& r : rows) {
    // The slot carries both the type and the scale, so it is rebuilt for each row; only the state
    // is passed to the drawing call.
    make_slot(0, r.type, 500, 300, r.size);
    const std::vector<quad> q = one([&] { OLD_plot_INS_handle(0, 0, r.state); });
    ASSERT_EQ(q.size(), 1u) << r.what;
    EXPECT_FLOAT_EQ(q[0].xmin(), r.x1) << r.what;
    EXPECT_FLOAT_EQ(q[0].ymin(), r.y1) << r.what;
    EXPECT_FLOAT_EQ(q[0].xmax(), r.x2) << r.what;
    EXPECT_FLOAT_EQ(q[0].ymax(), r.y2) << r.what;
    EXPECT_FLOAT_EQ(q[0].s1, r.s1) << r.what;
    EXPECT_FLOAT_EQ(q[0].t1, r.t1) << r.what;
    EXPECT_FLOAT_EQ(q[0].s2, r.s2) << r.what;
    EXPECT_FLOAT_EQ(q[0].t2, r.t2) << r.what;
    EXPECT_EQ(o_tex[0], r.tex) << r.what;
  }
}

TEST_F(LegacySprites, HandleColoursLitSheetsAndEmptyCells) {
  auto colour_of = [&](int type, int state) {
    make_slot(0, type, 500, 300);
    const std::vector<quad> q = one([&] { OLD_plot_INS_handle(0, 0, state); });
    // No drawn colour has a negative channel, so -1 marks a type and state that produced no quad
    // and keeps q[0] from being read on an empty list.
    return q.empty() ? std::array<float, 4>{-1, -1, -1, -1} : q[0].colour;
  };
  const std::array<float, 4> white = colour_of(273, 5);  // the lamp bar in any state
  EXPECT_FLOAT_EQ(white[0], 1);
  EXPECT_FLOAT_EQ(white[2], 1);
  EXPECT_FLOAT_EQ(colour_of(245, 1)[2], 0.1f);   // colour 47
  EXPECT_FLOAT_EQ(colour_of(245, 2)[0], 0.2f);   // colour 46
  EXPECT_FLOAT_EQ(colour_of(231, 12)[1], 1.0f);  // colour 45
  EXPECT_NE(colour_of(245, 0), white);           // dimmed colour 0
  // These pairs have no sprite: an unused state of a type that draws in others, as with 245, or a
  // type with nothing to draw in the state given.
  for (auto [type, state] : std::vector<std::pair<int, int>>{{245, 3}, {236, 0}, {0, 0}, {40, 1}, {58, 2}})
    EXPECT_EQ(colour_of(type, state)[0], -1) << type << " state " << state;

  // SetUp left tex_res at 2, so the light alone is enough to move the handles from sheet 470 to
  // 471.
  ren.cockpit_lite_on = 1;
  colour_of(1, 0);
  EXPECT_EQ(o_tex[0], 471);
  ren.cockpit_lite_on = 0;
  ren.trans_panel = 1;
  EXPECT_FLOAT_EQ(colour_of(1, 0)[3], 0.4f);
  ren.trans_panel = 0;
}

// ---- hot spots -------------------------------------------------------------------------------

class LegacyHotSpots : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::mouse_at_rest();
    // With the origin at (200, 100) and scale 1, the box (-10, -5, 10, 5) used throughout covers
    // 190 to 210 across and 95 to 105 up.
    make_slot(0, 5, 200, 100);
    mnw.cursor_type = 0;
  }
  static void mouse(float x, float y) {
    mnw.mx = x;
    mnw.my = y;
  }
};

TEST_F(LegacyHotSpots, BoxEdgesMenusAndScale) {
  struct row {
    const char* what;
    float mx, my;
    int inside;
  };
  // Edges count as inside, so the corners at exactly 190, 95 and 210, 105 hit, while a tenth of a
  // unit beyond misses.
  const row rows[] = {
      {"lower-left corner", 190, 95, 1}, {"upper-right corner", 210, 105, 1}, {"left edge", 190, 100, 1},
      {"just outside", 189.9f, 100, 0}, {"above", 200, 105.1f, 0},
  };
  for (const row& r : rows) {
    mouse(r.mx, r.my);
    EXPECT_EQ(OLD_in_ins_box(-10, -5, 10, 5), r.inside) << r.what;
  }
  mouse(200, 100);
  EXPECT_EQ(OLD_in_ins_box(10, -5, -10, 5), 0);  // x1 > x2 is never inside

  // Scale 2 doubles the box about the slot origin.
  ins_size = 2;
  // The box now reaches 20 across and 10 up from the origin, so an offset of (19, 9) hits, though
  // it would miss at scale 1; the next point, 22 across, misses.
  mouse(219, 109);
  EXPECT_EQ(OLD_in_ins_box(-10, -5, 10, 5), 1);
  mouse(200 + 2 * 11, 100);
  EXPECT_EQ(OLD_in_ins_box(-10, -5, 10, 5), 0);
  ins_size = 1;

  // An open menu: nothing inside, no cursor, the outline still drawn.
  msc.show_hotspots = 1;
  mnw.menu_up = 2;
  // The click is set so that the zero result below comes from the open menu and not from an idle
  // mouse.
  mnw.mouse_clicked = 1;
  mouse(200, 100);
  gl_record::start();
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 0), 0);
  EXPECT_EQ(mnw.cursor_type, 0);
  EXPECT_FALSE(gl_record::got().prims.empty());
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  gl_record::start();
  OLD_in_ins_box(-10, -5, 10, 5);
  EXPECT_TRUE(gl_record::got().prims.empty());
}

TEST_F(LegacyHotSpots, ClicksHoldsAndCursors) {
  mouse(200, 100);
  // Hovering: the cursor, no result.
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 0), 0);
  EXPECT_EQ(mnw.cursor_type, 10);
  // The cursor depends on the slot's type: type 5 gave 10 above, type 50 gives 11 over the same
  // box.
  make_slot(0, 50, 200, 100);
  OLD_but_mouse_region(-10, -5, 10, 5, 0);
  EXPECT_EQ(mnw.cursor_type, 11);

  // A click is reported in its own pass only; a hold in every pass.
  mnw.mouse_clicked = mnw.now_dragging = 1;
  // The last argument picks the mode: 0 answers to mouse_clicked, 1 to now_dragging. Both flags
  // are set on the pass of the press, so both modes report it.
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 0), 1);
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 1), 1);
  // Clearing only the click flag imitates the next pass with the button still down.
  mnw.mouse_clicked = 0;
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 0), 0);
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 1), 1);
  // Pressed outside and moved in: held from the first pass inside.
  mouse(300, 300);
  // The button is still down from above, so only the position keeps this at 0; a hold needs no
  // click inside the box once the mouse enters it.
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 1), 0);
  mouse(205, 100);
  EXPECT_EQ(OLD_but_mouse_region(-10, -5, 10, 5, 1), 1);
}

}  // namespace
