// Drum counters and glyph tapes: the wheel positions, what a window shows
// on the screen, and which ticks and numbers a tape lays out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;
using panel_fixture::quads;

namespace {

TEST(TapesAndDrums, WheelsRollLikeAnOdometer) {
  struct row {
    float val;
    float want[6];
  };
  const row rows[] = {
      {109.0f, {0, 0, 0, 1, 10, 9}},
      {109.5f, {0, 0, 0, 1, 0.5f, 9.5f}},
      {99.5f, {0, 0, 0, 0.5f, 9.5f, 9.5f}},
      {-42.0f, {0, 0, 0, 0, 4, 2}},
      {NAN, {0, 0, 0, 0, 0, 0}},
      {5.0e9f, {9.94f, 9.94f, 9.94f, 9.94f, 9.94f, 9.94f}},  // held below a million, all rolling
  };
  for (const row& r : rows) {
    float d[6];
    drum_positions(r.val, d);
    for (int k = 0; k < 6; k++) EXPECT_NEAR(d[k], r.want[k], 0.02f) << r.val << " wheel " << k;
  }
}

class TapesAndDrumsDrawn : public panel_fixture::DrawTest {};

// A digit strip of 14 cells, each its own colour, shows the cell of the
// wheel's position in the window.
TEST_F(TapesAndDrumsDrawn, AWindowShowsTheCellOfItsWheel) {
  const int W = 16, H = 14 * 12;
  std::vector<unsigned char> rgba((size_t)W * H * 4);
  auto colour = [](int cell) { return std::array<int, 3>{cell * 18, 255 - cell * 18, (cell % 2) * 200}; };
  for (int y = 0; y < H; y++) {
    const int cell = (H - 1 - y) / 12;  // rows from the top; cells count from the bottom
    for (int x = 0; x < W; x++) {
      const auto c = colour(cell);
      unsigned char* p = &rgba[((size_t)y * W + x) * 4];
      p[0] = (unsigned char)c[0];
      p[1] = (unsigned char)c[1];
      p[2] = (unsigned char)c[2];
      p[3] = 255;
    }
  }
  const std::string dir = testkit::scratch_folder();
  ASSERT_TRUE(testkit::write_rgba_png(dir + "strip.png", W, H, rgba.data(), 1.0 / 2.2));
  make_slot(7, 354, 400, 300);
  const std::string program = app_path;
  app_path = dir;
  ASSERT_EQ(OGL_texbmp(tex_load, PANEL_LAYER_TEX[1] + 7, filt_linear, dir + "strip.png"), 1);
  app_path = program;
  book_layer(3, 16, 14, 16, 16);  // a mask 14 high: windows of 12 units
  OGL_assigncolor(44, 1, 1, 1);
  const struct {
    float val;
    int cell;
  } rows[] = {{3, 4}, {0, 1}, {9, 10}};
  for (const auto& r : rows) {
    drawkit_support::fresh_frame();
    mnw.win_x = 400;
    mnw.win_y = 300;
    ins_index = 7;
    ins_type = 354;
    plot_solid_0_10_vert(0, 0, r.val, 1, -1, 1, 1);
    const auto px = drawkit_support::pixel(400, 300);
    const auto want = colour(r.cell);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(px[(size_t)k], want[(size_t)k], 12) << r.val << " channel " << k;
  }
}

// The ticks and numbers a glyph tape lays out, from the glyphs' cells.
struct laid {
  std::vector<float> ticks;     // along-tape centres
  std::vector<int> numbers;     // as read from left to right
};

laid read_tape(bool vertical) {
  laid out;
  const float cell_s = 10.0f / 256.0f;
  int number = -1;
  for (const auto& q : quads()) {
    const int glyph = (int)std::lround(q[0].s / cell_s);
    const float along = vertical ? (q[0].y + q[1].y) * 0.5f : q[0].x;
    if (glyph == NUM_tick) {
      if (number >= 0) out.numbers.push_back(number);
      number = -1;
      out.ticks.push_back(along);
    } else {
      number = (number < 0 ? 0 : number * 10) + glyph;
    }
  }
  if (number >= 0) out.numbers.push_back(number);
  return out;
}

TEST_F(TapesAndDrumsDrawn, GlyphTapesKeepTheirRangeAndWrapHeadings) {
  make_slot(0, 171, 0, 0);
  book_layer(4, 160, 96, 256, 128);
  // A vertical tape from 0 up: nothing below the value 0.
  plot_clear_tape(-30, 0, 0, 50, 0, 3, 10, 20, 20, 1, 1);
  laid v = read_tape(true);
  ASSERT_FALSE(v.ticks.empty());
  for (float t : v.ticks) EXPECT_GE(t, -0.01f);
  EXPECT_EQ(v.numbers, (std::vector<int>{0, 20, 40, 60}));

  // With dir 2 the values below 0 are drawn, numbered by magnitude.
  gl_record::start();
  plot_clear_tape(-30, 0, 0, 50, 0, 3, 10, 20, 20, 1, 2);
  v = read_tape(true);
  EXPECT_EQ(v.numbers, (std::vector<int>{60, 40, 20, 0, 20, 40, 60}));

  // A heading tape: -10 reads 350, 360 stays 360.
  make_slot(0, 167, 0, 0);
  book_layer(4, 160, 96, 256, 128);
  gl_record::start();
  plot_clear_tape(20, 0, 0, 30, 0, 3, 10, 10, 10, 1, 0);
  EXPECT_EQ(read_tape(false).numbers, (std::vector<int>{320, 330, 340, 350, 0, 10, 20, 30, 40}));
  gl_record::start();
  plot_clear_tape(20, 0, 0, 30, 360, 3, 10, 10, 10, 1, 0);
  EXPECT_EQ(read_tape(false).numbers, (std::vector<int>{320, 330, 340, 350, 360, 10, 20, 30, 40}));
}

TEST_F(TapesAndDrumsDrawn, DegenerateTapesDrawNoTicks) {
  make_slot(0, 171, 0, 0);
  book_layer(4, 160, 96, 256, 128);
  plot_clear_tape(-30, 0, 0, 50, 0, 3, 0, 20, 20, 1, 1);
  plot_clear_tape(-30, 0, 0, 50, 0, 3, -5, 20, 20, 1, 1);
  plot_clear_tape(-30, 0, 0, 50, NAN, 3, 10, 20, 20, 1, 1);
  EXPECT_TRUE(quads().empty());
  // A step far below the tape's span still ends, with a bounded count.
  testkit::returns_within(5, "a tape of tiny steps", [] { plot_clear_tape(-30, 0, 0, 50, 0, 3, 1e-6f, 0, 0, 1, 1); });
  EXPECT_LE(quads().size(), 2000u);
}

}  // namespace
