// The airfoil editor's screen driven through real input events: the fields
// regenerate the curves, the limits hold, the grid follows the edited group,
// the scan line follows the mouse and the curves map onto the plot box.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <string>

#include "apps/wingwright/afl_window.h"
#include "apps/wingwright/set_struct.h"
#include "apps/wingwright/tests/ww_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_airfoil.h"

namespace {

using ww_support::field_x;
using ww_support::field_y;
using ww_support::pass;
using ww_support::run;

class AirfoilWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ww_support::start("test_files/AirfoilWindow/"));
    pass();  // the first full pass
  }
  airfoil_struct& afl() { return veh[0].afl[0]; }
};

std::string click(float x, float y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\n";
}
std::string move(float x, float y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\n";
}

// The three curves are the last line strips of a pass: lift, drag, moment.
std::vector<const gl_record::primitive*> curves(const gl_record::log& log) {
  std::vector<const gl_record::primitive*> strips;
  for (const gl_record::primitive& p : log.prims)
    if (p.mode == GL_LINE_STRIP) strips.push_back(&p);
  if (strips.size() < 3) return {};
  return {strips.end() - 3, strips.end()};
}

TEST_F(AirfoilWindow, ClickOnAFieldRegeneratesInThatPassAndMarksTheAirfoil) {
  EXPECT_EQ(set.airfoil_mod, 0);
  afl().Llinrange = 10.0f;
  // Lift at zero angle, second column up: 0.25 + 0.1.
  run(click(field_x(0, 5, 1), field_y(9.5f, true)), 0);
  EXPECT_NEAR(afl().clB[0][0], 0.35f, 1e-6);
  EXPECT_NEAR(afl().cl[0][0][360], 0.35f, 1e-6);
  EXPECT_EQ(set.airfoil_mod, 1);

  // A down click on the fifth column of the slope takes off 0.0001.
  run(click(field_x(1, 5, 4), field_y(9.5f, false)), 0);
  EXPECT_NEAR(afl().clM[0][0], 0.1019f, 1e-6);
  EXPECT_NEAR(afl().cl[0][0][460], 0.35f + 10.0f * 0.1019f, 1e-5);  // +10 degrees
}

TEST_F(AirfoilWindow, LimitsWithoutAClickChangeTheRecordButNeitherRegenerateNorMark) {
  struct limit_case {
    float Llinrange, almin, almax;
    float want_almin, want_almax;
  };
  const limit_case cases[] = {
      {12.0f, -12.5f, 12.5f, -13.0f, 13.0f},    // pushed beyond the linear range
      {12.0f, -15.0f, 15.0f, -15.0f, 15.0f},    // already beyond it
      {25.0f, -15.0f, 15.0f, -26.0f, 26.0f},    // beyond what the fields can show
      {5.0f, -25.0f, 30.0f, -19.999f, 19.999f},  // the fields' own ranges
  };
  for (const limit_case& c : cases) {
    afl().Dmin = 0.0f;
    afl().Dal10 = 0.0f;
    afl().Llinrange = c.Llinrange;
    afl().almin[0][0] = c.almin;
    afl().almax[0][0] = c.almax;
    const float cl_before = afl().cl[0][0][300];
    pass();
    EXPECT_FLOAT_EQ(afl().Dmin, 0.0001f);
    EXPECT_FLOAT_EQ(afl().Dal10, 0.0002f);
    EXPECT_FLOAT_EQ(afl().almin[0][0], c.want_almin) << c.Llinrange;
    EXPECT_FLOAT_EQ(afl().almax[0][0], c.want_almax) << c.Llinrange;
    EXPECT_EQ(afl().cl[0][0][300], cl_before);
    EXPECT_EQ(set.airfoil_mod, 0);
  }
}

TEST_F(AirfoilWindow, GridIsLabelledForTheGroupEditedLast) {
  struct step {
    float i, j;
    int dig, col;
    int want_scale;
    const char* first_label;  // the top grid label
  };
  const step steps[] = {
      {3, 6.5f, 5, 1, 1, "00.020"},    // drag exponent
      {0, 8.5f, 5, 2, 0, "02.000"},    // maximum lift
      {3, 1.5f, 5, 1, 0, "02.000"},    // a stall angle leaves the grid
      {3, 2.5f, 5, 1, 2, "01.000"},    // moment at +20
      {0, 1.5f, 5, 1, 2, "01.000"},    // the other stall angle
  };
  for (const step& s : steps) {
    run(click(field_x(s.i, s.dig, s.col), field_y(s.j, false)), 0);
    EXPECT_EQ(scale_type, s.want_scale) << s.i << "," << s.j;
    gl_record::start();
    pass();
    const auto labels = ww_support::mono_lines(gl_record::got(), 325.0f, 370.0f);
    ASSERT_EQ(labels.size(), 40u);
    EXPECT_EQ(labels.front(), s.first_label);
    EXPECT_EQ(labels.back(), std::string("-") + s.first_label);
  }
}

TEST_F(AirfoilWindow, ScanLineFollowsTheMouseOverTheBoxOnly) {
  EXPECT_FLOAT_EQ(scan_x, (screen_x1 + screen_x2) / 2);  // placed on the first pass
  run(move(700.0f, 300.0f));
  EXPECT_FLOAT_EQ(scan_x, 700.0f);
  run(move(1004.0f, 730.0f));  // the box's corner counts as inside
  EXPECT_FLOAT_EQ(scan_x, 1004.0f);
  run(move(200.0f, 300.0f) + move(700.0f, 10.0f));  // left of and below the box
  EXPECT_FLOAT_EQ(scan_x, 1004.0f);
  EXPECT_EQ(mnw.mouse_clicked, 0);

  // The read-out under the right edge: +20 degrees, row 560, unscaled.
  gl_record::start();
  pass();
  const auto angle = ww_support::mono_lines(gl_record::got(), 10.0f, 60.0f, 10.0f, 76.0f);
  ASSERT_FALSE(angle.empty());
  EXPECT_EQ(angle.front(), "020.00");
  const auto coefficients = ww_support::mono_lines(gl_record::got(), 255.0f, 320.0f, 10.0f, 76.0f);
  ASSERT_EQ(coefficients.size(), 3u);
  const float cd = afl().cd[0][0][560];
  char want[16];
  std::snprintf(want, sizeof want, "%06.4f", cd);  // 5 digits, 4 decimals
  std::string digits = want;
  EXPECT_EQ(coefficients[1], digits);
}

TEST_F(AirfoilWindow, ReadoutRowsAtTheEdgesOfBothRanges) {
  struct edge {
    int full_range;
    float x;
    int row;
  };
  const edge edges[] = {{0, screen_x1, 160}, {0, screen_x2, 560},     {0, 687.0f, 360},
                        {1, screen_x1, 0},   {1, screen_x2, 720},     {1, screen_x_n160, 160},
                        {1, screen_x_p160, 560}};
  for (const edge& e : edges) {
    set.full_range = e.full_range;
    EXPECT_EQ(AFL_x_row(e.x), e.row) << e.full_range << " " << e.x;
    EXPECT_FLOAT_EQ(AFL_row_x(e.row), e.x) << e.full_range << " " << e.row;
  }
  // 0 degrees in the middle of the box in both ranges.
  EXPECT_NEAR(AFL_row_x(360), 687.0f, 1e-3);
  set.full_range = 0;
  EXPECT_FLOAT_EQ(AFL_row_x(360), 687.0f);
}

TEST_F(AirfoilWindow, CurvesMapOntoTheBoxAndDropPointsOutsideIt) {
  gl_record::start();
  pass();
  auto strips = curves(gl_record::got());
  ASSERT_EQ(strips.size(), 3u);
  ASSERT_EQ(strips[0]->v.size(), 401u);  // every lift point of -20..+20 lies inside
  // Row 360 (0 degrees) in the middle of the box, lift at 0.5 x cl, drag at 50 x cd.
  EXPECT_FLOAT_EQ(strips[0]->v[200].x, 687.0f);
  EXPECT_NEAR(strips[0]->v[200].y, 375.0f + 355.0f * 0.5f * afl().cl[0][0][360], 1e-3);
  int drag_at_zero = 0;
  for (const gl_record::vertex& v : strips[1]->v) {
    if (v.x != 687.0f) continue;
    drag_at_zero++;
    EXPECT_NEAR(v.y, 375.0f + 355.0f * 50.0f * afl().cd[0][0][360], 1e-3);
  }
  EXPECT_EQ(drag_at_zero, 1);

  // A lift of 2.4 at rows 300 and 301 lies above the box: the strip goes
  // on from row 299 to row 302.
  afl().cl[0][0][300] = afl().cl[0][0][301] = 2.4f;
  gl_record::start();
  pass();
  strips = curves(gl_record::got());
  ASSERT_EQ(strips.size(), 3u);
  ASSERT_EQ(strips[0]->v.size(), 399u);
  EXPECT_FLOAT_EQ(strips[0]->v[139].x, AFL_row_x(299));
  EXPECT_FLOAT_EQ(strips[0]->v[140].x, AFL_row_x(302));

  // The full range: the whole circle, drag at 0.5 x cd, -20 degrees at 4/9
  // of the box and a full-opacity tick at 0 degrees in the middle.
  set.full_range = 1;
  gl_record::start();
  pass();
  const gl_record::log& log = gl_record::got();
  strips = curves(log);
  ASSERT_EQ(strips.size(), 3u);
  EXPECT_EQ(strips[1]->v.size(), 721u);
  EXPECT_NEAR(strips[1]->v[160].x, screen_x1 + 634.0f * 4.0f / 9.0f, 1e-3);
  EXPECT_NEAR(strips[1]->v[360].y, 375.0f + 355.0f * 0.5f * afl().cd[0][0][360], 1e-3);
  int ticks = 0;
  bool tick_at_zero = false;
  for (const gl_record::primitive& p : log.prims) {
    if (p.mode != GL_LINES || p.v.size() != 2 || p.v[0].x != p.v[1].x) continue;
    if (std::fabs(p.v[1].y - p.v[0].y - 10.0f) > 0.01f) continue;
    ticks++;
    if (std::fabs(p.v[0].x - 687.5f) < 0.01f) tick_at_zero = true;
  }
  EXPECT_EQ(ticks, 361);
  EXPECT_TRUE(tick_at_zero);
}

TEST_F(AirfoilWindow, ParametersThatDivideByZeroAreReportedAndDrawnWithoutTheBadPoints) {
  // The exponent beyond the stall down to 0 makes 0 to the power 0 at the
  // negative stall angle, which is a row of the table.
  afl().Lpowstl = 0.1f;
  run(click(field_x(2, 5, 1), field_y(8.5f, false)), 2);
  EXPECT_EQ(afl().Lpowstl, 0.0f);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  bool has_nan = false;
  for (float v : afl().cl[0][0]) has_nan |= std::isnan(v);
  EXPECT_TRUE(has_nan);
  // Mended, the curves are whole again.
  testkit::clear_alerts();
  run(click(field_x(2, 5, 1), field_y(8.5f, true)), 0);
  has_nan = false;
  for (float v : afl().cl[0][0]) has_nan |= std::isnan(v);
  EXPECT_FALSE(has_nan);
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
