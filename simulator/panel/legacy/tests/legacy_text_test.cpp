// The legacy panel's glyphs, strings and numbers as their drawing calls
// record them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::make_slot;
using panel_fixture::quads;

namespace {

// The whole message is compared, so its spelling here, apostrophe included, has to match the fatal
// text exactly.
const std::string NO_FONT = "Asked for a font that does not set it's specs!";

// A quad read back: its lower-left corner, size and texel rectangle.
struct cell {
  float x, y, w, h;
  float s, t, ds, dt;
};
// Corners 0 and 2 of a quad are taken as opposite, so their differences give its size. Multiplying
// by 512 turns texture coordinates into texels of a 512-wide sheet: an s of 5/512 reads back as 5.
std::vector<cell> cells() {
  std::vector<cell> out;
  for (const auto& q : quads())
    out.push_back({q[0].x, q[0].y, q[2].x - q[0].x, q[2].y - q[0].y, q[0].s * 512, q[0].t * 512,
                   (q[2].s - q[0].s) * 512, (q[2].t - q[0].t) * 512});
  return out;
}

class LegacyText : public panel_fixture::DrawTest {
 protected:
  // The base set-up runs first. The slot at the origin then makes recorded positions equal the
  // arguments passed, and cleared alerts keep an earlier test's fatal line out of this one.
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    make_slot(0, 0, 0, 0);
    ren.cockpit_lite_on = 0;
    mnw.tex_res = 2;
    testkit::clear_alerts();
  }
  // The glyph quads of one call of `f`.
  template <typename F>
  std::vector<cell> drawn(F f) {
    // The record restarts before `f`, so the result holds that call's quads alone. It stays
    // readable through gl_record::got() until the next start.
    gl_record::start();
    f();
    return cells();
  }
};

class LegacyGlyphs : public LegacyText {};
class LegacyStrings : public LegacyText {};

// Checks one glyph at a time. Scale 2 doubles the quad, while 0.5 leaves it at 6 by 10. The
// advance is separate from the width: charset 101 at 2 draws 12 wide but advances 6. Charsets 116
// and 117 move the quad one unit left or right of the pen without changing the advance.
TEST_F(LegacyGlyphs, CellsSizesAndAdvances) {
  struct row {
    const char* what;
    int n, charset;
    float size;
    cell want;
    int advance;
  };
  // The texel rectangle stays the same whatever the size. In charset 103 a sheet row holds 40
  // cells of 13 texels, so glyph 41 is row 1, column 1, which is texel (13, 13).
  const row rows[] = {
      {"0 in 100", '0', 100, 1, {100, 200, 6, 10, 5, 0, 6, 10}, 6},
      {"0 in 100 at 2", '0', 100, 2, {100, 200, 12, 20, 5, 0, 6, 10}, 12},
      {"0 in 100 at 0.5", '0', 100, 0.5f, {100, 200, 6, 10, 5, 0, 6, 10}, 6},
      {"0 in 101 at 2", '0', 101, 2, {100, 200, 12, 22, 387, 0, 6, 11}, 6},
      {"Q in 109", 'Q', 109, 1, {100, 200, 6, 11, 7, 472, 6, 11}, 6},
      {"space in 112", ' ', 112, 1, {100, 200, 6, 11, 79, 178, 6, 11}, 6},
      {"Z in 116", 'Z', 116, 1, {99, 200, 6, 11, 25.5f, 148, 6, 11}, 6},
      {"dot in 117", '.', 117, 1, {101, 200, 6, 11, 85.5f, 130, 6, 11}, 6},
      {"glyph 41 in 103", 41, 103, 1, {100, 200, 13, 13, 13, 13, 13, 13}, 13},
      {"x in 118", 'x', 118, 1, {100, 200, 12, 22, 192, 44, 12, 22}, 12},
  };
  for (const row& r : rows) {
    ins_size = r.size;
    int advance = 0;
    const std::vector<cell> got = drawn([&] {
      // OLD_OGL_char emits only vertices, so the caller opens and closes the batch. OLD_OGL_string
      // and OLD_OGL_number are called without one.
      glBegin(GL_QUADS);
      advance = OLD_OGL_char(100, 200, r.n, r.charset);
      glEnd();
    });
    // An ASSERT, because got[0] below would be read from an empty vector if nothing was drawn.
    ASSERT_EQ(got.size(), 1u) << r.what;
    const cell& c = got[0];
    const cell& w = r.want;
    EXPECT_FLOAT_EQ(c.x, w.x) << r.what;
    EXPECT_FLOAT_EQ(c.y, w.y) << r.what;
    EXPECT_FLOAT_EQ(c.w, w.w) << r.what;
    EXPECT_FLOAT_EQ(c.h, w.h) << r.what;
    EXPECT_FLOAT_EQ(c.s, w.s) << r.what;
    EXPECT_FLOAT_EQ(c.t, w.t) << r.what;
    EXPECT_FLOAT_EQ(c.ds, w.ds) << r.what;
    EXPECT_FLOAT_EQ(c.dt, w.dt) << r.what;
    EXPECT_EQ(advance, r.advance) << r.what;
  }
}

TEST_F(LegacyGlyphs, CharsetWithoutGlyphsIsFatalAndEmitsNothing) {
  gl_record::start();
  glBegin(GL_QUADS);
  EXPECT_EQ(testkit::fatal_lines([] { OLD_OGL_char(0, 0, 'A', 102); })[0], NO_FONT);
  glEnd();
  EXPECT_TRUE(cells().empty());
  // Korean cells past the sheet's 39 rows draw nothing.
  glBegin(GL_QUADS);
  // 40 cells a row times 39 rows makes 1560, the first index past the sheet. The -1 after it is
  // the index just before the first cell.
  OLD_OGL_char(0, 0, 40 * 39, 103);
  OLD_OGL_char(0, 0, -1, 103);
  glEnd();
  EXPECT_TRUE(cells().empty());
}

// The quad's lower edge lies 2 below the pen, so a slot at y 200 gives 198. Positions round to
// whole units with halves going away from zero: 10.5 becomes 11, and -3.5 ends at -6.
TEST_F(LegacyStrings, PenPlacementStateAndOneBind) {
  make_slot(0, 0, 100, 200);
  const std::vector<cell> ab = drawn([] { OLD_OGL_string(6, 0, 0, "AB", 9999, 100); });
  ASSERT_EQ(ab.size(), 2u);
  EXPECT_FLOAT_EQ(ab[0].x, 100);
  EXPECT_FLOAT_EQ(ab[0].w, 7);
  EXPECT_FLOAT_EQ(ab[0].y, 198);
  EXPECT_FLOAT_EQ(ab[0].h, 10);
  EXPECT_FLOAT_EQ(ab[0].s, 65);
  EXPECT_FLOAT_EQ(ab[0].t, 0);
  EXPECT_FLOAT_EQ(ab[1].x, 107);
  EXPECT_EQ(gl_record::got().prims.size(), 1u);  // one batch
  EXPECT_EQ(o_tex[0], 482);

  make_slot(0, 0, 10.5f, -3.5f);
  const std::vector<cell> half = drawn([] { OLD_OGL_string(6, 0, 0, "A", 9999, 100); });
  ASSERT_EQ(half.size(), 1u);
  EXPECT_FLOAT_EQ(half[0].x, 11);
  EXPECT_FLOAT_EQ(half[0].y, -6);

  // An empty string sets the state and binds, with no vertex.
  make_slot(0, 0, 0, 0);
  // Something else is bound first, so the 470 read afterwards has to come from the empty string's
  // own bind.
  OGL_bind(0, 0);
  const std::vector<cell> none = drawn([] { OLD_OGL_string(6, 0, 0, "", 9999, 110); });
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(o_tex[0], 470);
  EXPECT_FALSE(gl_record::got().colours.empty());
  // A null string draws nothing at all.
  gl_record::start();
  OLD_OGL_string(6, 0, 0, nullptr, 9999, 110);
  EXPECT_TRUE(gl_record::got().prims.empty());
}

// The scale applies to pitch and cell alike: charset 100 at 1.5 draws M 12 by 15 and steps 12.
// Each row checks every left edge, but size and texel of the first glyph only.
TEST_F(LegacyStrings, ScaleAndCharsetRules) {
  struct row {
    const char* what;
    const char* text;
    int charset;
    float size;
    std::vector<float> lefts;
    float w, h;  // of the first quad
    float s;     // its texel
  };
  const row rows[] = {
      {"109 at 2", "AB", 109, 2, {0, 12}, 12, 22, 67},
      {"100 at 1.5", "MM", 100, 1.5f, {0, 12}, 12, 15, 71},
      {"116 shifts left", "1.5", 116, 1, {-1, 5, 11}, 6, 11, 31.5f},
      {"117 shifts right", "1.5", 117, 1, {1, 7, 13}, 6, 11, 31.5f},
      {"115 capital", "A", 115, 1, {0}, 6, 11, 1},
      {"115 space", " ", 115, 1, {0}, 6, 11, 1},
      {"103 two bytes", "\x01\x42", 103, 1, {0}, 13, 13, 325},
      {"degree sign in 100", "\xA1", 100, 1, {0}, 4, 10, 33},
      {"o diaeresis after H", "H\x9A", 100, 1, {0, 7}, 7, 10, 23},
  };
  for (const row& r : rows) {
    ins_size = r.size;
    // The 2 passed as y cancels the 2 units the glyphs sit below the pen, so the first line's
    // lower edge is at 0.
    const std::vector<cell> got = drawn([&] { OLD_OGL_string(6, 0, 2, r.text, 9999, r.charset); });
    ASSERT_EQ(got.size(), r.lefts.size()) << r.what;
    for (size_t k = 0; k < got.size(); k++) EXPECT_FLOAT_EQ(got[k].x, r.lefts[k]) << r.what << " " << k;
    EXPECT_FLOAT_EQ(got[0].w, r.w) << r.what;
    EXPECT_FLOAT_EQ(got[0].h, r.h) << r.what;
    EXPECT_FLOAT_EQ(got[0].s, r.s) << r.what;
  }
  ins_size = 1;
  // The second glyph's own cell is checked here, since the rows above look only at the H. The
  // escape \x9A ends before the h because h is no hexadecimal digit; a letter from a to f there
  // would be swallowed into it.
  const std::vector<cell> umlaut = drawn([] { OLD_OGL_string(6, 0, 2, "H\x9Ahe", 9999, 100); });
  ASSERT_EQ(umlaut.size(), 4u);
  EXPECT_FLOAT_EQ(umlaut[1].s, 81);
  EXPECT_FLOAT_EQ(umlaut[1].ds, 6);
  EXPECT_FLOAT_EQ(umlaut[1].t, 44);
  // Both bytes together pick one cell: texel (325, 13) is column 25 of row 1, at 13 texels a cell.
  const std::vector<cell> korean = drawn([] { OLD_OGL_string(6, 0, 2, "\x01\x42", 9999, 103); });
  ASSERT_EQ(korean.size(), 1u);
  EXPECT_FLOAT_EQ(korean[0].t, 13);
}

// A break happens between words, after a hyphen or at a newline, and lowers the pen by 10. With dx
// 50, "HEADING " fills 48 units and "270" would end at 66, so it moves down whole. In "a-b" at 15
// the first two glyphs end at 12 and b would end at 18. A width of 9999 turns wrapping off,
// newlines included.
TEST_F(LegacyStrings, WrappingAndNewlines) {
  struct row {
    const char* what;
    const char* text;
    float dx;
    std::vector<std::pair<float, float>> pens;  // per glyph, y relative to the first line
  };
  const row rows[] = {
      {"the number moves down", "HEADING 270", 50,
       {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {24, 0}, {30, 0}, {36, 0}, {42, 0}, {0, -10}, {6, -10}, {12, -10}}},
      {"a long word stays whole", "ABCDEFGHIJKL", 20,
       {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {24, 0}, {30, 0}, {36, 0}, {42, 0}, {48, 0}, {54, 0}, {60, 0}, {66, 0}}},
      {"a newline without wrapping draws nothing", "ab\ncd", 9999, {{0, 0}, {6, 0}, {12, 0}, {18, 0}}},
      {"a newline with wrapping breaks", "ab\ncd", 200, {{0, 0}, {6, 0}, {0, -10}, {6, -10}}},
      {"a leading newline does not lower", "\nab", 200, {{0, 0}, {6, 0}}},
      {"the hyphen stays on line one", "a-b", 15, {{0, 0}, {6, 0}, {0, -10}}},
  };
  for (const row& r : rows) {
    const std::vector<cell> got = drawn([&] { OLD_OGL_string(6, 0, 2, r.text, r.dx, 110); });
    ASSERT_EQ(got.size(), r.pens.size()) << r.what;
    for (size_t k = 0; k < got.size(); k++) {
      EXPECT_FLOAT_EQ(got[k].x, r.pens[k].first) << r.what << " " << k;
      EXPECT_FLOAT_EQ(got[k].y, r.pens[k].second) << r.what << " " << k;
    }
  }
}

// A bad charset is fatal only once a glyph is needed: "A" in 104 raises the alert, while an empty
// string raises none.
TEST_F(LegacyStrings, BadCharsetsAndEndlessInputAreHandled) {
  EXPECT_EQ(testkit::fatal_lines([] { OLD_OGL_string(6, 0, 0, "A", 9999, 104); })[0], NO_FONT);
  EXPECT_EQ(testkit::fatal_lines([] { OLD_OGL_string(6, 0, 0, "", 9999, 104); })[0], "no alert");
  // A Korean string ending in a newline stops at its terminator.
  const char odd[] = {'\x01', '\x42', '\n', 0, 'Z', 'Z', 0};
  // Charset 103 reads bytes in pairs. Were the newline paired with the zero, the scan would step
  // over the end and draw the two Z bytes as a second glyph.
  EXPECT_EQ(drawn([&] { OLD_OGL_string(6, 0, 0, odd, 9999, 103); }).size(), 1u);
  // Text without an end is read no further than 500 bytes.
  const std::string long_text(600, 'A');
  EXPECT_EQ(drawn([&] { OLD_OGL_string(6, 0, 0, long_text.c_str(), 9999, 110); }).size(), 500u);
}

// ---- numbers -------------------------------------------------------------------------------

// The glyphs of a number: x, y and the cell's texel s (which names the
// character in charset 110's map).
struct glyph {
  float x, y;
  char c;
};
// Inverts the sheet layout: cells are 6 by 11 texels, 21 a row, starting at (1, 387). A 2 at s 19,
// t 387 gives k = 3 and so '0' + 2. The x is k = 58, at s 97, t 409. Rounding absorbs float error
// from the texture coordinates, and a cell not listed comes back as '?'.
char char_of_110(const cell& g) {
  const int k = (int)std::lround((g.s - 1) / 6) + 21 * (int)std::lround((g.t - 387) / 11);
  if (k == 0) return ' ';
  if (k >= 1 && k <= 10) return (char)('0' + k - 1);
  if (k == 85) return '.';
  if (k == 73) return '-';
  if (k == 12 + 2 * ('x' - 'a')) return 'x';
  return '?';
}

class LegacyNumbers : public LegacyText {
 protected:
  // Glyphs are not drawn in reading order, the decimal point coming before the units digit, so
  // text is compared only after sorting by left edge.
  static std::vector<glyph> by_x(std::vector<glyph> g) {
    std::stable_sort(g.begin(), g.end(), [](const glyph& a, const glyph& b) { return a.x < b.x; });
    return g;
  }
  // Only charset 110's layout can be turned back into characters; for another charset the result
  // still carries the positions, with '?' for each character.
  std::vector<glyph> number(float v, int dig, int dec, int sign, int charset = 110) {
    std::vector<glyph> out;
    for (const cell& g : drawn([&] { OLD_OGL_number(45, 100, 50, v, dig, dec, sign, charset); }))
      out.push_back({g.x, g.y, charset == 110 ? char_of_110(g) : '?'});
    return out;
  }
};

// `dig` counts all digits and `dec` those after the point. A value too large for its digits takes
// the short form, mantissa, x and power of ten: 1234 in three digits reads 1.23x3. Only the last
// digit of the power shows, so 1e10 ends in x0. The sign has its own cell 5 units left of the
// number, blank for positive values.
TEST_F(LegacyNumbers, NormalAndShortForms) {
  struct row {
    const char* what;
    float v;
    int dig, dec, sign;
    std::string text;      // the row read from left to right
    std::vector<float> x;  // the glyphs' left edges, left to right
  };
  const float nan = std::nanf("");
  // In the normal form the point takes no room: it sits 3 right of the units digit, and the next
  // digit follows at the usual 6. Halves round up on the magnitude, so -7.25 with one decimal
  // gives 7.3.
  const row rows[] = {
      {"12.345", 12.345f, 3, 1, 0, "12.3", {100, 106, 109, 112}},
      {"-7.25 with sign", -7.25f, 2, 1, 1, "-7.3", {95, 100, 103, 106}},
      {"7.25 with sign", 7.25f, 2, 1, 1, " 7.3", {95, 100, 103, 106}},
      {"29.92", 29.92f, 4, 2, 0, "29.92", {100, 106, 109, 112, 118}},
      {"1234 short", 1234, 3, 0, 0, "1.23x3", {100, 105, 106, 112, 118, 124}},
      {"9.3 short", 9.3f, 1, 0, 0, "0.09x2", {100, 105, 106, 112, 118, 124}},
      {"9.0", 9.0f, 1, 0, 0, "9", {100}},
      {"999.6 short", 999.6f, 3, 0, 0, "1.00x3", {100, 105, 106, 112, 118, 124}},
      {"998.6 short", 998.6f, 2, 0, 0, "9.99x2", {100, 105, 106, 112, 118, 124}},
      {"1e8 in 8 digits", 1e8f, 8, 0, 0, "1.00x8", {100, 105, 106, 112, 118, 124}},
      {"123456 with sign", 123456, 3, 0, 1, " 1.23x5", {95, 100, 105, 106, 112, 118, 124}},
      {"-0.04 with sign", -0.04f, 2, 0, 1, " 00", {95, 100, 106}},
      {"-0.3 with sign", -0.3f, 2, 0, 1, "-00", {95, 100, 106}},
      {"0.25", 0.25f, 3, 2, 0, "0.25", {100, 103, 106, 112}},
      {"0.25 in two", 0.25f, 2, 2, 0, "2.5", {100, 103, 106}},
      {"negative decimals", 12.5f, 3, -1, 0, "001", {100, 106, 112}},
      {"2.5 rounds up", 2.5f, 1, 0, 0, "3", {100}},
      {"0.5 rounds up", 0.5f, 1, 0, 0, "1", {100}},
      {"-2.5 rounds the magnitude", -2.5f, 1, 0, 0, "3", {100}},
      {"1e10 short", 1e10f, 3, 0, 0, "1.00x0", {100, 105, 106, 112, 118, 124}},
      {"not a number", nan, 3, 0, 0, "000", {100, 106, 112}},
      {"infinity", INFINITY, 3, 0, 0, "9.99x0", {100, 105, 106, 112, 118, 124}},
  };
  for (const row& r : rows) {
    const std::vector<glyph> got = by_x(number(r.v, r.dig, r.dec, r.sign));
    std::string text;
    for (const glyph& g : got) text += g.c;
    EXPECT_EQ(text, r.text) << r.what;
    ASSERT_EQ(got.size(), r.x.size()) << r.what << " drew " << text;
    for (size_t k = 0; k < got.size(); k++) EXPECT_FLOAT_EQ(got[k].x, r.x[k]) << r.what << " " << k;
    for (const glyph& g : got) EXPECT_FLOAT_EQ(g.y, g.c == '.' ? 47 : 48) << r.what;
  }
  // Charset 114 and a row of more than eleven digits.
  std::string s;
  for (const glyph& g : by_x(number(118.05f, 5, 2, 0))) s += g.c;
  EXPECT_EQ(s, "118.05");
  s.clear();
  // Not sorted, so this also pins the drawing order. Twelve digits are asked for and eleven drawn,
  // the last at 100 + 10 * 6 = 160.
  for (const glyph& g : number(42, 12, 0, 0)) s += g.c;
  EXPECT_EQ(s, "00000000042");
  EXPECT_FLOAT_EQ(number(42, 12, 0, 0).back().x, 160);
}

TEST_F(LegacyNumbers, PitchFollowsScaleAndCharset) {
  make_slot(0, 0, 10.2f, 20.0f, 1.5f);
  std::vector<cell> got = drawn([] { OLD_OGL_number(45, 100.4f, 50.6f, 42, 3, 0, 0, 110); });
  ASSERT_EQ(got.size(), 3u);
  EXPECT_FLOAT_EQ(got[0].x, 111);
  EXPECT_FLOAT_EQ(got[0].y, 69);
  EXPECT_FLOAT_EQ(got[1].x, 120);
  EXPECT_FLOAT_EQ(got[2].x, 129);
  EXPECT_FLOAT_EQ(got[0].w, 9);

  struct row {
    const char* what;
    float size;
    int charset;
    float v;
    int dig, dec;
    std::vector<float> x;
  };
  // Charset 103 steps 14 for a 13-wide cell, with the point half a step right of the units digit.
  // The checks after the loop read what the last row left in `got`, so 103 has to stay last.
  const row rows[] = {
      {"half size overlaps", 0.5f, 110, 42, 3, 0, {100, 103, 106}},
      {"118", 1, 118, 42, 3, 0, {100, 112, 124}},
      {"103", 1, 103, 3.14159f, 4, 3, {107, 100, 114, 128, 142}},
  };
  for (const row& r : rows) {
    make_slot(0, 0, 0, 0, r.size);
    got = drawn([&] { OLD_OGL_number(45, 100, 50, r.v, r.dig, r.dec, 0, r.charset); });
    ASSERT_EQ(got.size(), r.x.size()) << r.what;
    std::vector<float> xs;
    for (const cell& g : got) xs.push_back(g.x);
    EXPECT_EQ(xs, r.x) << r.what;
  }
  EXPECT_FLOAT_EQ(got[0].y, 47);  // the point of 3.14159, drawn before its units digit
  EXPECT_FLOAT_EQ(got[1].w, 13);

  make_slot(0, 0, 0, 0);
  EXPECT_EQ(testkit::fatal_lines([] { OLD_OGL_number(45, 100, 50, 1, 3, 0, 0, 104); })[0], NO_FONT);
}

}  // namespace
