// The editors' grid and runway codes.
#include <gtest/gtest.h>

#include "apps/common/hl_editor.h"

namespace {

TEST(EditorGrid, FieldsOfAColumnEndTogether) {
  // Both fields end at x = 210: five digits of 10 units from 160, one from 200.
  EXPECT_FLOAT_EQ(BTN_grid_x(1.8f, 5), 160.0f);
  EXPECT_FLOAT_EQ(BTN_grid_x(1.8f, 1), 200.0f);
  EXPECT_FLOAT_EQ(BTN_grid_y(10.9f), 570.0f);
}

TEST(RunwayCodes, LightingCodeOfBothEnds) {
  struct lights {
    int gls[2], rwy[2], app[2];
    int code;
  };
  // Each digit is an index plus one, ordered gls, rwy, app for end 0, then for end 1: 2, 5, 7, 0,
  // 1, 0 gives 368121.
  const lights cases[] = {
      {{0, 0}, {0, 0}, {0, 0}, 111111},
      {{2, 0}, {5, 1}, {7, 0}, 368121},
      {{4, -1}, {6, 0}, {8, 0}, 11},  // out of range adds nothing
  };
  for (const lights& c : cases) EXPECT_EQ(lgts_to_code(c.gls, c.rwy, c.app), c.code);
}

TEST(RunwayCodes, SurfaceCodesAndTexturesBothWays) {
  for (int code = 1; code <= 13; code++) EXPECT_EQ(code_with_tex(tex_with_code(code)), code);
  EXPECT_EQ(tex_with_code(6), 168);
  EXPECT_EQ(tex_with_code(10), 154);
  // Codes 0 and 14, just outside the range, get the texture of code 1.
  EXPECT_EQ(tex_with_code(0), 162);
  EXPECT_EQ(tex_with_code(14), 162);
  EXPECT_EQ(code_with_tex(162), 1);
  EXPECT_EQ(code_with_tex(153), 0);
}

}  // namespace
