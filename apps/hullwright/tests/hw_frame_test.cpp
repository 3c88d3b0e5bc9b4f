// The editor's pass as the program runs it: the modified marks of a click,
// the tab row and its undo purge, the tracing picture behind the main
// screen, and the spin.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_picture.h"
#include "apps/hullwright/tests/hw_support.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/render/acf_draw.h"

namespace {

using hw_support::rec;

class HullwrightFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    mnw.top_win = 0;
  }
  // One pass of the editor's update, with a click at (x, y) when asked.
  void pass(int win, bool click = false, float x = 0, float y = 0) {
    mnw.top_win = win;
    mnw.mouse_clicked = click ? 1 : 0;
    mnw.mx = x;
    mnw.my = y;
    APPLICATION_update();
    mnw.mouse_clicked = 0;
  }
  // Passes whose pixels nobody reads run all their drawing with the
  // rasteriser left out, as in the editors' thinned test runs.
  struct unseen {
    unseen() { glEnable(GL_RASTERIZER_DISCARD); }
    ~unseen() { glDisable(GL_RASTERIZER_DISCARD); }
  };
  // Rows of the drawn frame at column x, bottom up, as RGB.
  std::vector<unsigned char> column(int x) {
    std::vector<unsigned char> px(768 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 0, 1, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    return px;
  }
};

TEST_F(HullwrightFrame, AClickMarksTheDesignOrTheWeaponChangedByWindow) {
  const struct {
    int win, acf, wpn;
  } cases[] = {{0, 0, 0}, {908, 0, 1}, {600, 1, 0}, {602, 1, 0}, {618, 1, 0}, {619, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win);
    set.acf_mod = set.wpn_mod = 0;
    pass(c.win);
    EXPECT_EQ(set.acf_mod + set.wpn_mod, 0);
    pass(c.win, true, 500, 300);  // empty space of every window
    EXPECT_EQ(set.acf_mod, c.acf);
    EXPECT_EQ(set.wpn_mod, c.wpn);
  }
}

TEST_F(HullwrightFrame, TabsTakeTheirRowAndEveryTabClickPurgesTheUndoHistory) {
  pass(600);
  EXPECT_EQ(HW_tab_dy(), 0.0f);
  set.gearW_tab = 1;
  pass(618);
  EXPECT_EQ(HW_tab_dy(), 34.0f);
  const int purges = rec().purges;
  const float row = mnw.win_dy - 38.0f;
  pass(618, true, 62.0f + 88.0f, row);  // the current tab
  EXPECT_EQ(set.gearW_tab, 1);
  EXPECT_EQ(rec().purges, purges + 1);
  pass(618, true, 62.0f, row);
  EXPECT_EQ(set.gearW_tab, 0);
  EXPECT_EQ(rec().purges, purges + 2);
  pass(618, true, 500.0f, 300.0f);  // not on a tab
  EXPECT_EQ(rec().purges, purges + 2);
}

TEST_F(HullwrightFrame, EveryTabOfEveryDesignWindowHasItsText) {
  const struct {
    int win, tabs;
  } cases[] = {{601, 2}, {604, 3}, {607, 7}, {608, 8}, {609, 2}, {612, 8}, {613, 8},
               {614, 6}, {618, 2}, {900, 3}, {905, 2}, {907, 2}, {908, 4}};
  for (const auto& c : cases) {
    const std::vector<int> texts = HW_tab_texts(c.win);
    EXPECT_EQ((int)texts.size(), c.tabs) << c.win;
    for (int t : texts) EXPECT_FALSE(stl.text[t].empty()) << c.win << ": text " << t;
  }
  EXPECT_TRUE(HW_tab_texts(600).empty());
}


TEST_F(HullwrightFrame, APictureIsTracedAtHalfAlphaAcrossTheWidthKeepingItsProportions) {
  const std::string dir = app_path;  // the program folder
  const std::string red = hw_picture::write(dir + "red.bmp", 200, 100, 255, 0, 0);
  pass(0);
  const std::vector<unsigned char> before = column(5);

  // A cancelled dialog changes nothing, with or without a picture shown.
  rec().chosen.push_back({"", ""});
  pass(0, true, 125, 14);
  EXPECT_EQ(set.has_t_pln_totl_any, 0);

  rec().chosen.push_back({"red.bmp", red});
  pass(0, true, 125, 14);
  ASSERT_EQ(set.has_t_pln_totl_any, 1);
  pass(0);
  const std::vector<unsigned char> after = column(5);
  for (int y = 60; y < 700; y++) {
    const unsigned char* a = &after[(size_t)y * 3];
    const unsigned char* b = &before[(size_t)y * 3];
    if (y >= 123 && y <= 627) {
      // half the picture's red over the background
      EXPECT_NEAR(a[0], (b[0] + 255) / 2, 3) << y;
      EXPECT_NEAR(a[1], b[1] / 2, 3) << y;
    } else if (y < 117 || y > 633) {
      EXPECT_EQ(a[0], b[0]) << y;
      EXPECT_EQ(a[1], b[1]) << y;
    }
  }
  rec().chosen.push_back({"", ""});
  pass(0, true, 125, 14);
  EXPECT_EQ(set.has_t_pln_totl_any, 1);

  // A file that is not a picture the editor can trace turns the picture off
  // and the program goes on.
  FILE* junk = std::fopen((dir + "junk.bmp").c_str(), "wb");
  ASSERT_NE(junk, nullptr);
  std::fputs("not a picture", junk);
  std::fclose(junk);
  const std::string wide = hw_picture::write(dir + "wide.bmp", 1100, 10, 0, 0, 255);
  for (const std::string& bad : {dir + "junk.bmp", wide, dir + "missing.bmp"}) {
    ASSERT_TRUE(rec().chosen.empty());
    rec().chosen.push_back({"red.bmp", red});
    pass(0, true, 125, 14);
    ASSERT_EQ(set.has_t_pln_totl_any, 1);
    rec().chosen.push_back({"bad", bad});
    pass(0, true, 125, 14);
    EXPECT_EQ(set.has_t_pln_totl_any, 0) << bad;
  }
}

TEST_F(HullwrightFrame, TheSpinTurnsFromHeading270InStepsOfTheFramePeriod) {
  mnw.prd_FM = 0.02f;
  APPLICATION_handlemenu(1227);
  pass(0);
  EXPECT_NEAR(set.rotate, 1.2f, 1e-5f);
  EXPECT_NEAR(flt[0].psi, 268.8f, 1e-3f);
  EXPECT_NEAR(flt[0].phi, 358.8f, 1e-3f);
  EXPECT_EQ(flt[0].the, 0.0f);
  int passes = 1;
  {
    const unseen quick;
    while (set.rotate < set.rotate_max && passes < 1000) {
      pass(0);
      passes++;
    }
  }
  EXPECT_EQ(passes, 338);
  const float psi = flt[0].psi, rotate = set.rotate;
  EXPECT_GE(rotate, 405.0f);
  EXPECT_NEAR(psi, 225.0f, 1.5f);  // a full turn and 45 degrees more
  pass(0);
  EXPECT_EQ(set.rotate, rotate);
  EXPECT_EQ(flt[0].psi, psi);
}

TEST_F(HullwrightFrame, TheDrawingSwitchesReachTheDrawingAndMovingControlsSwing) {
  set.draw_wire = 1;
  set.lite_tex = 1;
  set.move_cons = 0;
  flt[0].FC_ptch = 0.0f;
  pass(0);
  EXPECT_EQ(acf_draw_sw.draw_wire, 1);
  EXPECT_EQ(acf_draw_sw.lite_tex, 1);
  EXPECT_EQ(flt[0].FC_ptch, 0.0f);
  set.move_cons = 1;
  float lo = 1, hi = -1;
  {
    const unseen quick;
    for (int k = 0; k < 200; k++) {
      mnw.real_time = 0.02f * (float)k;
      pass(0);
      lo = std::min(lo, flt[0].FC_ptch);
      hi = std::max(hi, flt[0].FC_ptch);
    }
  }
  EXPECT_LT(lo, -0.9f);
  EXPECT_GT(hi, 0.9f);
  set.move_cons = set.draw_wire = set.lite_tex = 0;
}

// The drawing's wheels sit where the editor's windows put them: the strut
// unloaded (no static deflection) and the extension the editor's own, not
// run toward a gear handle the editor does not have.
TEST_F(HullwrightFrame, TheWheelsStandWhereTheEditorPutsThemWithTheStrutUnloaded) {
  veh_struct& v = veh[0];
  const int g = 68;
  v.part_eq[g] = 1;
  v.gear_retract = 1;
  v.gear_cyctim[g] = 0.1f;
  flt[0].gear_handle = 0.0f;
  v.Xarm[g] = 1.0f, v.Yarm[g] = -0.5f, v.Zarm[g] = 2.0f;
  v.gear_latE[g] = v.gear_latR[g] = 10.0f;
  v.gear_lonE[g] = v.gear_lonR[g] = 20.0f;
  v.gear_leglen[g] = 1.5f;
  v.strut_comp[g] = 0.4f;
  v.gearstatdef[g] = 0.3f;
  for (const float deploy : {1.0f, 0.5f}) {
    v.gear_deploy[g] = deploy;
    mnw.prd_FM = 0.05f;
    update_def_angles(0);
    EXPECT_EQ(v.gear_deploy[g], deploy);
    const float L = 1.5f - 0.4f * (1.0f - deploy), lat = 10.0f * con.degtorad, lon = 20.0f * con.degtorad;
    EXPECT_NEAR(v.gear_xnodef[g], 1.0f + L * std::sin(lat) * std::cos(lon), 1e-5f) << deploy;
    EXPECT_NEAR(v.gear_ynodef[g], -0.5f - L * std::cos(lat) * std::cos(lon), 1e-5f) << deploy;
    EXPECT_NEAR(v.gear_znodef[g], 2.0f - L * std::sin(lon), 1e-5f) << deploy;
  }
  v.part_eq[g] = 0;
  v.gear_retract = 0;
}

TEST(HullwrightFrameText, TheGroundAttitudeFormatIsUsedOnlyWithTwoNumbers) {
  const struct {
    const char* form;
    const char* want;
  } cases[] = {
      {"ground attitude %.1f deg, height %.2f ft", "ground attitude 2.5 deg, height 4.25 ft"},
      {"%.1f%% %g", "2.5% 4.25"},
      {"%s %f", "2.5 4.25"},
      {"%.1f", "2.5 4.25"},
      {"%.1f %.2f %.3f", "2.5 4.25"},
      {"%n %.2f", "2.5 4.25"},
      {"%.1f %d", "2.5 4.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(HW_attitude_text(c.form, 2.5f, 4.25f), c.want) << c.form;
  EXPECT_LT(HW_attitude_text(std::string(2000, 'x') + "%f %f", 1, 2).size(), 500u);
}

}  // namespace
