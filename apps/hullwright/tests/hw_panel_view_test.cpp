// The panel editor's view (mappings, zoom, scroll limits, instrument
// rectangles) and the guides of a drag.
#include <gtest/gtest.h>

#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/tests/hw_panel_support.h"
#include "platform/hl_types.h"

namespace {

class PanelView : public ::testing::Test {
 protected:
  void SetUp() override { HW_test_empty_panel(); }
};

TEST_F(PanelView, MappingsAreInverses) {
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(0), 0);
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(1024), 1024);
  screen_l = 30;
  screen_b = 12;
  panel_scroll_zoom = 4;
  panel_scroll_dx = 700;
  panel_scroll_dy = -90;
  for (float p : {0.0f, 333.5f, 1024.0f}) {
    EXPECT_NEAR(SCREEN_TO_PANEL_X(PANEL_TO_SCREEN_X(p)), p, 1e-3);
    EXPECT_NEAR(SCREEN_TO_PANEL_Y(PANEL_TO_SCREEN_Y(p)), p, 1e-3);
  }
}

TEST_F(PanelView, ZoomKeepsThePointUnderTheMouse) {
  const float mx = 300, my = 200;
  const float px = SCREEN_TO_PANEL_X(mx), py = SCREEN_TO_PANEL_Y(my);
  do_panel_zoom(1, 2, 8, mx, my);
  EXPECT_FLOAT_EQ(panel_scroll_zoom, 2);
  EXPECT_NEAR(SCREEN_TO_PANEL_X(mx), px, 1e-3);
  EXPECT_NEAR(SCREEN_TO_PANEL_Y(my), py, 1e-3);
  for (int i = 0; i < 4; i++) do_panel_zoom(1, 2, 8, mx, my);
  EXPECT_FLOAT_EQ(panel_scroll_zoom, 8);
  for (int i = 0; i < 5; i++) do_panel_zoom(1, 0.5f, 8, mx, my);
  EXPECT_FLOAT_EQ(panel_scroll_zoom, 1);
  // Back at 1 the limits put the whole panel on the view again.
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(0), 0);
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(0), 0);
}

TEST_F(PanelView, ScrollLimits) {
  // A view wider than the panel: its left edge sits on the view's.
  screen_r = 1280;
  panel_scroll_dx = 500;
  do_panel_constrain();
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(0), screen_l);
  // Zoomed in, scrolled far up and right: stopped at the panel's right edge
  // and at the top of the texture holding the picture, not its visible top.
  screen_r = 1024;
  ren.tex_dy_vis[HW_PANEL_TEX] = 900;
  ren.tex_dy_tot[HW_PANEL_TEX] = 1024;
  panel_scroll_zoom = 2;
  panel_scroll_dx = panel_scroll_dy = -5000;
  do_panel_constrain();
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(0), 0);
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(0), 0);
  panel_scroll_dx = panel_scroll_dy = 5000;
  do_panel_constrain();
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(1024), 1024);
  EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(1024), 768);
}

TEST_F(PanelView, InstrumentRectangles) {
  EXPECT_FLOAT_EQ(BIG_PANEL_CHANGE(), 0);
  ren.tex_dx_vis[HW_INS_TEX + 12] = 100;
  ren.tex_dy_vis[HW_INS_TEX + 12] = 40;
  veh[0].ins_type[7] = 12;
  veh[0].ins_size[7] = 1.5f;
  veh[0].ins_x[7] = 500.7f;
  veh[0].ins_y[7] = 300;
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  ASSERT_EQ(calc_instrument_position(7, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({425, 270, 575, 330}));
  // A 1,024-unit picture lifts every instrument by 256.
  ren.tex_dy_vis[HW_PANEL_TEX] = 1024;
  EXPECT_FLOAT_EQ(BIG_PANEL_CHANGE(), 256);
  calc_instrument_position(7, &x1, &y1, &x2, &y2);
  EXPECT_EQ(y1, 526);
  int untouched[4] = {-7, -7, -7, -7};
  EXPECT_EQ(calc_instrument_position(8, &untouched[0], &untouched[1], &untouched[2], &untouched[3]), 0);
  EXPECT_EQ(std::vector<int>(untouched, untouched + 4), std::vector<int>(4, -7));
}

// One dragged rectangle against registered ones: the correction, the best
// distance and the positions listed.
TEST(PanelSnapping, AlignTable) {
  struct Reg {
    float l, b, r, t;
  };
  const struct {
    const char* what;
    std::vector<Reg> registered;
    Reg dragged;
    bool found;
    float dx;
    std::vector<float> listed;
    float extent_b;
  } cases[] = {
      {"left edge 100 to a right edge 95", {{45, 500, 95, 520}}, {100, 0, 150, 20}, true, -5, {95}, 500},
      {"a right edge 105 is outside", {{55, 500, 105, 520}}, {100, 0, 150, 20}, false, 0, {}, 0},
      {"a centre only to a centre", {{101, 500, 111, 520}}, {60, 0, 140, 20}, false, 0, {}, 0},
      {"two left edges at 200: the first's extent",
       {{200, 300, 220, 310}, {200, 600, 260, 700}}, {198, 0, 208, 20}, true, 2, {200}, 300},
      {"98 and 102 for 100: both listed, 98 first",
       {{30, 500, 98, 520}, {102, 600, 180, 640}}, {100, 0, 140, 20}, true, -2, {98, 102}, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LOCK_clear();
    for (const Reg& r : c.registered) LOCK_add(r.l, r.b, r.r, r.t);
    float dx = 0, dy = 0, bestH = 6, bestV = 6;
    std::vector<pnl_lockresult> xs, ys;
    LOCK_align(c.dragged.l, c.dragged.b, c.dragged.r, c.dragged.t, &dx, &dy, xs, ys, &bestH, &bestV);
    EXPECT_EQ(bestH < 6, c.found);
    EXPECT_FLOAT_EQ(dx, c.dx);
    std::vector<float> listed;
    for (const pnl_lockresult& m : xs) listed.push_back(m.pos);
    EXPECT_EQ(listed, c.listed);
    if (!xs.empty()) {
      EXPECT_FLOAT_EQ(xs[0].min, c.extent_b);
      EXPECT_FLOAT_EQ(xs[0].val, (c.dragged.b + c.dragged.t) * 0.5f);
    }
  }
  EXPECT_EQ(LOCK_match(1, 3), 1);
  EXPECT_EQ(LOCK_match(2, 2), 1);
  EXPECT_EQ(LOCK_match(2, 1), 0);
}

}  // namespace
