// Boxes, scroll buttons and knobs of the current slot, driven by the frame's
// mouse state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/panel.h"

namespace {

// Checks the panel's hit boxes, scroll buttons and knobs by setting the global mouse state
// directly, with no window or events. A case places the pointer in slot coordinates, raises a
// click or held flag, calls one panel function, then checks the returned step, the cursor or the
// changed setting. SetUp resets the mouse and slot state but not the settings in nav, ren and flt,
// so a case must write its own starting value first.
class PanelMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    ins_index = 0;
    ins_type = 500;
    ins_size = 1.0f;
    mnw.win_x = 300;
    mnw.win_y = 200;
    // -1 means no menu is open; 0 already counts as an open one and blocks input.
    mnw.menu_up = -1;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    mnw.prd_FM = 0.02f;
    msc.show_hotspots = 0;
  }
  // The mouse at slot point (x, y).
  static void mouse_at(float x, float y) {
    // Reads ins_size at the time of the call, so set the slot's scale first.
    mnw.mx = mnw.win_x + x * ins_size;
    mnw.my = mnw.win_y + y * ins_size;
  }
};

TEST_F(PanelMouse, BoxesIncludeTheirEdgesAndScaleWithTheSlot) {
  struct row {
    float size, x, y;
    int menu, want;
  };
  // At size 2 the point (10, 10) lies 20 units from the window origin and still hits, because the
  // box grows with the slot.
  const row rows[] = {{1, 10, 10, -1, 1}, {1, 0, 0, -1, 1},   {1, 10.01f, 5, -1, 0}, {2, 10, 10, -1, 1},
                      {1, 5, 5, 2, 0},    {1, -0.01f, 5, -1, 0}};
  for (const row& r : rows) {
    ins_size = 1.0f;
    mnw.mx = mnw.win_x + r.x * r.size;
    mnw.my = mnw.win_y + r.y * r.size;
    ins_size = r.size;
    mnw.menu_up = r.menu;
    EXPECT_EQ(in_ins_box(0, 0, 10, 10), r.want) << r.size << " " << r.x << " " << r.y;
  }
}

TEST_F(PanelMouse, RegionsShowTheHandAndAnswerOnlyToTheButton) {
  ins_type = 47;
  mouse_at(5, 5);
  EXPECT_EQ(but_mouse_region(0, 0, 10, 10, 0), 0);
  EXPECT_EQ(mnw.cursor_type, 11);
  mnw.mouse_clicked = 1;
  EXPECT_EQ(but_mouse_region(0, 0, 10, 10, 0), 1);
  EXPECT_EQ(but_mouse_region(0, 0, 10, 10, 1), 0);
  mnw.mouse_clicked = 0;
  mnw.now_dragging = 1;
  EXPECT_EQ(but_bool(5, 5, 5, 1), 1);
  ins_type = 110;
  EXPECT_EQ(but_bool(5, 5, 5, 0), 0);
  EXPECT_EQ(mnw.cursor_type, 10);
}

TEST_F(PanelMouse, ScrollButtonsStepByHalfClickAndHold) {
  struct row {
    int typ;
    float s, mx, my;
    int clicked, held, keep;
    float want;
    int cursor;
  };
  // A held button wins over a click in the same frame, and keep = 0 ignores the hold but still
  // shows the cursor. In type 0 the offsets must agree in sign: (3, -3) gives no step and no
  // cursor.
  const row rows[] = {
      {0, 8, 3, 3, 1, 0, 1, 1, 3},      {0, 8, 3, 3, 0, 1, 1, 0.2f, 3},  {0, 8, 3, 3, 1, 1, 1, 0.2f, 3},
      {0, 8, -3, -3, 1, 0, 1, -1, 2},   {0, 12, 3, 3, 1, 0, 1, 1, 5},    {0, 12, -3, -3, 1, 0, 1, -1, 4},
      {0, 8, 3, -3, 1, 0, 1, 0, 0},     {0, 8, 3, 3, 0, 1, 0, 0, 3},     {1, 8, 0, -2, 1, 0, 1, -1, 6},
      {1, 8, 0, 2, 1, 0, 1, 1, 7},      {2, 8, -2, 0, 1, 0, 1, -1, 8},   {2, 8, 2, 0, 1, 0, 1, 1, 9},
      {0, 8, 20, 20, 1, 0, 1, 0, 0},
  };
  for (const row& r : rows) {
    SetUp();
    mouse_at(10 + r.mx, 10 + r.my);
    mnw.mouse_clicked = r.clicked;
    mnw.delay_dragging = r.held;
    // A click returns the step of 1; a hold returns the rate times prd_FM, 10 * 0.02 = 0.2.
    EXPECT_NEAR(but_scroll(r.typ, 10, 10, r.s, 1, 10, r.keep), r.want, 1e-6)
        << r.typ << " at " << r.mx << "," << r.my;
    EXPECT_EQ(mnw.cursor_type, r.cursor) << r.typ << " at " << r.mx << "," << r.my;
  }
}

TEST_F(PanelMouse, KnobsTurnTheirTargetsWithinTheirLimits) {
  struct row {
    int type;
    float* target;
    float start;
    float mx, my;
    float want;
  };
  // Headings wrap only past the ends: 359.5 + 1 gives 0.5, yet 359 + 1 stays 360. The last row's
  // pointer misses the knob, but its value is still raised to the 0.1 minimum.
  const row rows[] = {
      {42, &nav.OBS_mag[0], 359.5f, 5, 5, 0.5f},  {42, &nav.OBS_mag[0], 359.0f, 5, 5, 360.0f},
      {503, &nav.OBS_mag[0], 0.5f, -5, -5, 359.5f}, {44, &nav.card_psi_mag[2], 10, 5, 5, 9},
      {519, &flt[0].dg_drift[0], 10, 5, 5, 9},    {500, &ren.ins_brt, 0.15f, -5, -5, 0.1f},
      {41, &nav.baro_setting_HG, 34.995f, 5, 5, 35}, {517, &nav.ah_adjust, 5, 5, 5, 5},
      {500, &ren.ins_brt, 0.5f, 5, -5, 0.5f},     {39, &ren.pan_brt, 0.0f, 50, 50, 0.1f},
  };
  for (const row& r : rows) {
    SetUp();
    *r.target = r.start;
    mouse_at(r.mx, r.my);
    mnw.mouse_clicked = 1;
    update_rhe(0, 0, r.type);
    EXPECT_NEAR(*r.target, r.want, 1e-4) << r.type << " from " << r.start;
  }
}

TEST_F(PanelMouse, TheHsiCourseKnobFollowsTheSelectedSourceSafely) {
  // Out-of-range selections must still land inside the array: 9 uses entry 5 and -3 uses entry 0.
  const int sel[] = {0, 1, 2, 9, -3};
  const int index[] = {0, 1, 4, 5, 0};
  for (int k = 0; k < 5; k++) {
    SetUp();
    for (float& o : nav.OBS_mag) o = 100;
    nav.HSIsel = sel[k];
    mouse_at(5, 5);
    mnw.mouse_clicked = 1;
    update_rhe(0, 0, 375);
    EXPECT_FLOAT_EQ(nav.OBS_mag[index[k]], 101) << sel[k];
  }
}

TEST_F(PanelMouse, DecisionHeightRunsFineThenFastThenStops) {
  nav.radalt_bug_ft = 480;
  mouse_at(5, 5);
  mnw.delay_dragging = 1;
  std::vector<float> steps;
  float last = nav.radalt_bug_ft;
  // Ten steps of 2 reach 500, then 200 steps of 10 reach 2500; the cap of 400 ends the loop if the
  // knob stalls.
  for (int pass = 0; pass < 400 && nav.radalt_bug_ft < 2500; pass++) {
    update_rhe(0, 0, 46);
    steps.push_back(nav.radalt_bug_ft - last);
    last = nav.radalt_bug_ft;
  }
  ASSERT_GE(steps.size(), 12u);
  for (int k = 0; k < 10; k++) EXPECT_NEAR(steps[(size_t)k], 2.0f, 1e-3) << k;
  EXPECT_NEAR(steps[10], 10.0f, 1e-3);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500);
  update_rhe(0, 0, 46);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500);
}

TEST_F(PanelMouse, AnOpenMenuFreezesKnobsAndAnUnknownKnobIsFatal) {
  nav.OBS_mag[1] = 50;
  mouse_at(5, 5);
  mnw.mouse_clicked = 1;
  mnw.menu_up = 0;
  update_rhe(0, 0, 43);
  EXPECT_FLOAT_EQ(nav.OBS_mag[1], 50);
  ins_type = 110;
  // The menu is still open here, so an unknown type is fatal even while knobs are frozen.
  EXPECT_EQ(testkit::fatal_lines([] { update_rhe(0, 0, 47); }),
            (std::vector<std::string>{"Bad update_rhe type!", "", "", "cockpit:standard six:HSIs:HSI_1_GA.png"}));
}

}  // namespace
