// Instrument sprites, needle angles and the digit and text read-outs, as the
// drawing calls record them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;
using panel_fixture::quads;

namespace {

// Slots and image sizes are booked by hand, the drawing functions are called directly, and the
// quads and colours gl_record took down are checked, so the tests judge geometry and texture
// coordinates, not pixels. A frame, glyph or text column is worked back from the s coordinate of a
// quad's left edge, which ties the expected numbers to the sizes given to book_layer. The needle
// test draws nothing: it fills the custom scales in veh[0] and compares the angles returned. Slot,
// mouse and night-vision state is global, so it is set before the draw that depends on it.
class PanelSprites : public panel_fixture::DrawTest {};

TEST_F(PanelSprites, FramesAreClampedToTheStrip) {
  struct row {
    int val;
    float num_vals;
    float frame;  // the frame whose left edge the quad shows
  };
  // A strip of 400 texels in a 512 texture.
  const row rows[] = {{7, 4, 3}, {-2, 4, 0}, {5, 2.5f, 1}, {0, 1, 0}};
  // With 4 frames each is 100 texels wide, so value 7 is held at frame 3 and s is 300 / 512. With
  // 2.5 frames the width is 160 texels and only frames 0 and 1 are whole, so value 5 gives s = 160
  // / 512.
  for (const row& r : rows) {
    make_slot(0, 110, 0, 0);
    book_layer(1, 400, 64, 512, 64);
    gl_record::start();
    plot_ins_overlay(0, 0, 0, r.val, r.num_vals, 0, 0, 1);
    ASSERT_EQ(quads().size(), 1u) << r.val;
    EXPECT_NEAR(quads()[0][0].s, r.frame * (400.0f / r.num_vals) / 512.0f, 1e-6) << r.val;
  }
}

TEST_F(PanelSprites, UnrotatedFramesSitOnWholeUnitsRotatedOnesDoNot) {
  make_slot(0, 110, 100, 100);
  book_layer(2, 20, 10, 32, 16);
  plot_ins_overlay(10.3f, 0, 0, 0, 1, 0, 0, 2);
  plot_ins_overlay(10.3f, 0, 0, 0, 1, 0, 1, 2);
  const auto q = quads();
  ASSERT_EQ(q.size(), 2u);
  // Corners 0 and 2 are opposite, so their mean is the centre of the quad. The seventh argument
  // alone differs between the two calls: 0 snaps 110.3 to 110, 1 keeps the fraction even at an
  // angle of zero.
  EXPECT_FLOAT_EQ((q[0][0].x + q[0][2].x) * 0.5f, 110.0f);
  EXPECT_NEAR((q[1][0].x + q[1][2].x) * 0.5f, 110.3f, 1e-4);
  // A quarter turn clockwise takes the lower-left corner to the upper left.
  gl_record::start();
  plot_ins_overlay(0, 0, 90, 0, 1, 0, 1, 2);
  const auto turned = quads();
  ASSERT_EQ(turned.size(), 1u);
  // The 20 by 10 frame has its lower-left corner at (-10, -5) from the centre; a clockwise quarter
  // turn maps (x, y) to (y, -x), which gives (-5, 10).
  EXPECT_NEAR(turned[0][0].x, 100.0f - 5.0f, 1e-4);
  EXPECT_NEAR(turned[0][0].y, 100.0f + 10.0f, 1e-4);
}

TEST_F(PanelSprites, LitFramesUnderNightVisionAreGreen) {
  make_slot(0, 110, 0, 0);
  book_layer(1, 16, 16, 16, 16);
  OGL_assigncolor(44, 0.5f, 0.5f, 0.5f);
  ren.night_vision_on = 1;
  plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
  // Switched off before the assertions, since a failed ASSERT leaves the test at once and would
  // keep the global flag set for later tests.
  ren.night_vision_on = 0;
  ASSERT_FALSE(gl_record::got().colours.empty());
  const auto c = gl_record::got().colours.back();
  EXPECT_EQ(c, (std::array<float, 4>{0.0f, 1.0f, 0.0f, 1.0f}));
}

// A missing image, less than one whole frame and a NaN frame count are all skipped silently, while
// layer 5 ends in a fatal message that names the instrument's image path.
TEST_F(PanelSprites, NothingIsDrawnWithoutAnImageOrAFrame) {
  make_slot(0, 110, 0, 0);
  plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);  // layer 3 never loaded
  book_layer(3, 16, 16, 16, 16);
  plot_ins_overlay(0, 0, 0, 0, 0.5f, 0, 0, 3);
  plot_ins_overlay(0, 0, 0, 0, NAN, 0, 0, 3);
  EXPECT_TRUE(quads().empty());
  const std::vector<std::string> lines = testkit::fatal_lines([] { plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 5); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Trying to do an illegal overlay!", "", "instrument path:",
                                             "cockpit:standard six:HSIs:HSI_1_GA.png"}));
}

TEST(PanelNeedles, LinearAndNonLinearScalesAndMirroring) {
  for (int k = 0; k < 50; k++) veh[0].cus_rnd_use[k] = veh[0].cus_non_lin[k] = veh[0].cus_rnd_mirror[k] = 0;
  struct row {
    int cus_sel;
    float lo_v, lo_a, hi_v, hi_a;
    int en;
    float val, want;
  };
  // Scale 3 is non-linear and doubles the angle per unit below 20: over 0..100 and 180 degrees
  // that is 3 degrees a unit up to 20, then 1.5, so 20 lies at 60 and 60 at 120. Scale 4 is linear
  // but mirrored.
  veh[0].cus_rnd_use[3] = veh[0].cus_non_lin[3] = 1;
  veh[0].cus_rnd_lo_val[3] = 0;
  veh[0].cus_rnd_hi_val[3] = 100;
  veh[0].cus_doub_val[3] = 20;
  veh[0].cus_rnd_use[4] = veh[0].cus_rnd_mirror[4] = 1;
  veh[0].cus_rnd_use[5] = veh[0].cus_non_lin[5] = 1;  // ends equal: no width at all
  veh[0].cus_rnd_lo_val[5] = veh[0].cus_rnd_hi_val[5] = veh[0].cus_doub_val[5] = 10;
  // A selector of -1 uses the ends passed in, and values beyond them stop at the end angles.
  // Mirroring turns engine 1's 30 degrees into 330 and leaves engines 0 and 2 alone. Scale 5 has
  // equal ends of its own, so it yields the mean angle, 90, where the passed ends would give 18.
  const row rows[] = {
      {-1, 0, -120, 100, 120, 0, 50, 0},     {-1, 0, -120, 100, 120, 0, -10, -120},
      {-1, 0, -120, 100, 120, 0, 130, 120},  {-1, 5, 10, 5, 30, 0, 7, 20},  // equal ends: the mean
      {3, 0, 0, 100, 180, 0, 20, 60},        {3, 0, 0, 100, 180, 0, 60, 120},
      {3, 0, 0, 100, 180, 0, 100, 180},      {4, 0, 0, 100, 90, 1, 100.0f / 3.0f, 330},
      {4, 0, 0, 100, 90, 0, 100.0f / 3.0f, 30}, {4, 0, 0, 100, 90, 2, 100.0f / 3.0f, 30},
      {5, 0, 0, 100, 180, 0, 10, 90},
  };
  for (const row& r : rows)
    EXPECT_NEAR(val_to_ang(r.cus_sel, r.lo_v, r.lo_a, r.hi_v, r.hi_a, r.en, r.val), r.want, 1e-3)
        << r.cus_sel << " at " << r.val << " engine " << r.en;
}

// ---- read-outs --------------------------------------------------------------------------

class PanelReadouts : public panel_fixture::DrawTest {
 protected:
  // A digit font of 16 cells of 10 texels, 8 rows of 12, in a 256 x 128 texture.
  void digit_font() { book_layer(4, 160, 96, 256, 128); }
  struct cell {
    int glyph, row;
    float x;
  };
  // Turns each recorded quad back into a glyph column and a font row by dividing its first
  // corner's texture coordinates by the size of one cell; rounding absorbs the float error.
  static std::vector<cell> cells(float cell_s, float row_t) {
    std::vector<cell> out;
    for (const auto& q : quads())
      out.push_back({(int)std::lround(q[0].s / cell_s), (int)std::lround(q[0].t / row_t), q[0].x});
    return out;
  }
};

TEST_F(PanelReadouts, NumbersShowLeadZerosPointAndSign) {
  struct row {
    float value;
    int digits, decimals;
    std::vector<int> glyphs;
  };
  const int L = NUM_lead_zero, P = NUM_period, D = NUM_dash;
  // The digit count includes the decimals but not the point or the sign. Decimals are cut, not
  // rounded (12.38 shows 12.3), digits too high for the width drop off (105 in two places shows
  // 05, with a plain zero), NaN reads as zero and a huge value fills with nines.
  const row rows[] = {
      {0, 3, 0, {L, L, L}},
      {1.0f, 3, 1, {L, 1, P, 0}},
      {-7, 3, 0, {D, L, L, 7}},
      {12.38f, 3, 1, {1, 2, P, 3}},
      {105, 2, 0, {0, 5}},
      {NAN, 2, 0, {L, L}},
      {1.0e30f, 3, 0, {9, 9, 9}},
  };
  for (const row& r : rows) {
    make_slot(2, 116, 50, 40);
    digit_font();
    gl_record::start();
    NUM_plot_number(10, 0, r.value, r.digits, r.decimals, 0);
    std::vector<int> got;
    for (const cell& c : cells(10.0f / 256.0f, 12.0f / 128.0f)) got.push_back(c.glyph);
    EXPECT_EQ(got, r.glyphs) << r.value;
  }
  // The dash stands one cell left of the first digit, each place in its own row.
  make_slot(2, 116, 50, 40);
  digit_font();
  gl_record::start();
  NUM_plot_number(10, 0, -7, 3, 0, 1);
  const auto c = cells(10.0f / 256.0f, 12.0f / 128.0f);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_FLOAT_EQ(c[0].x, 50.0f);
  EXPECT_FLOAT_EQ(c[1].x, 60.0f);
  // Left to right: the dash in row 1, hundreds in row 3, tens in row 2, units in row 1.
  EXPECT_EQ((std::vector<int>{c[0].row, c[1].row, c[2].row, c[3].row}), (std::vector<int>{1, 3, 2, 1}));
}

TEST_F(PanelReadouts, TextUsesTheFontColumnsAndEcamValuesFollowTheirLabel) {
  make_slot(1, 188, 0, 0);
  book_layer(3, 530, 24, 1024, 32);
  TEXT_plot_string(0, 0, "n/a", 0);
  std::vector<int> cols;
  for (const auto& q : quads()) cols.push_back((int)std::lround(q[0].s * 1024.0f / 10.0f));
  EXPECT_EQ(cols, (std::vector<int>{24, 50, 11}));
  EXPECT_EQ(text_column('~'), 0);  // outside the font: the blank

  make_slot(1, 193, 100, 0);
  book_layer(4, 530, 24, 1024, 32);
  gl_record::start();
  plot_CC_ecam(0, 0, "N1", 87.46f, 3, 1);
  const auto q = quads();
  ASSERT_EQ(q.size(), 6u);
  std::string value;
  // The first two quads are the label. In this font columns 1 to 10 hold the digits 0 to 9 and
  // column 47 the period, so column 9 reads as 8. The value 87.46 is cut to one decimal.
  for (size_t k = 2; k < 6; k++) {
    const int col = (int)std::lround(q[k][0].s * 1024.0f / 10.0f);
    value += col == 47 ? '.' : (char)('0' + col - 1);
  }
  EXPECT_EQ(value, "87.4");
  EXPECT_FLOAT_EQ(q[2][0].x, 124.0f);
}

TEST_F(PanelReadouts, SliderFollowsTheDraggedMouseWithinItsMargin) {
  struct row {
    float mouse_y, start, want;
  };
  // The travel runs from -40 to 40 about the slot's centre, so an offset of 0 gives 0.5. Within
  // the margin of 10 beyond either end the value is held at that end (45 gives 1, -48 gives 0); at
  // 60 the mouse is past it and the value stays as it was.
  const row rows[] = {{0, 0.2f, 0.5f}, {45, 0.2f, 1.0f}, {60, 0.2f, 0.2f}, {-48, 0.7f, 0.0f}};
  for (const row& r : rows) {
    make_slot(0, 47, 200, 300);
    mnw.mx = 200;
    mnw.my = 300 + r.mouse_y;
    mnw.now_dragging = 1;
    float val = r.start;
    plot_eng_slider(0, 1, 0, 40, -40, 10, 0, &val, 0, 2);
    mnw.now_dragging = 0;
    EXPECT_FLOAT_EQ(val, r.want) << r.mouse_y;
  }
}

}  // namespace
