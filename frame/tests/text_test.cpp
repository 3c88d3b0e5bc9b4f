// Text and numbers in the bitmap font: widths, where each glyph quad goes and
// which cell it shows, word wrap, number fields, and the glyphs as they land
// on the screen from the real interface sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "tools/interface_sheet_layout.h"

using drawkit_support::glyph;
using drawkit_support::glyphs;
using drawkit_support::text_by_x;

namespace {

// The glyphs one call draws, with the window corner at the origin.
template <typename F>
std::vector<glyph> drawn(F draw) {
  mnw.win_x = mnw.win_y = 0.0f;
  gl_record::start();
  draw();
  return glyphs(gl_record::got());
}

TEST(TextWidths, EveryCharacterHasItsAdvance) {
  const struct {
    int width;
    const char* chars;
  } table[] = {
      {2, ",."},
      {3, "!':;`Iil"},
      {4, " ()*[]|frt"},
      {5, "$/?EFJLScjks"},
      {6, "+-=\\^_0123456789BKPRZabdeghnopquvxyz"},
      {7, "<>ACDGHNTUVXY"},
      {8, "#%&OQmw"},
      {9, "@MW"},
  };
  int with_width = 0;
  for (const auto& row : table) {
    for (const char* p = row.chars; *p; p++) EXPECT_EQ(chr_dx(*p), (float)row.width) << *p;
    with_width += (int)std::string(row.chars).size();
  }
  EXPECT_EQ(with_width, interface_sheet::kCells);  // every glyph of the sheet, once
  for (int b = 0; b < 256; b++) {
    const char c = (char)b;
    const bool has_cell = std::string(interface_sheet::kCellChars).find(c) != std::string::npos &&
                          b != 0;
    if (!has_cell) {
      EXPECT_EQ(chr_dx(c), 0.0f) << b;
    }
  }
  EXPECT_EQ(str_dx("Hello"), 25.0f);
  EXPECT_EQ(str_dx(""), 0.0f);
  EXPECT_EQ(str_dx("\"~{}\x01\xc3"), 0.0f);
}

TEST(TextLayout, ProportionalGlyphsAdvanceByTheirWidths) {
  std::vector<glyph> g = drawn([] { OGL_string(45, 10.0f, 20.0f, "Hi", 9999.0f, 100); });
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].c, 'H');
  EXPECT_FALSE(g[0].mono);
  EXPECT_EQ(g[0].x, 10.0f);
  EXPECT_EQ(g[0].y, 18.0f);
  EXPECT_EQ(g[0].w, 8.0f);
  EXPECT_EQ(g[0].h, 11.0f);
  EXPECT_EQ(g[1].c, 'i');
  EXPECT_EQ(g[1].x, 17.0f);
  EXPECT_EQ(g[1].y, 18.0f);

  // Positions are window-relative and rounded to whole units, halves away from zero.
  mnw.win_x = 100.0f;
  mnw.win_y = 50.0f;
  gl_record::start();
  OGL_string(45, 0.5f, -0.4f, "A", 9999.0f, 100);
  g = glyphs(gl_record::got());
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].x, 101.0f);
  EXPECT_EQ(g[0].y, 48.0f);
}

TEST(TextLayout, EveryCharacterShowsItsOwnCellInEverySet) {
  const std::string all = interface_sheet::kCellChars;
  for (int set : {100, 101, 102}) {
    std::vector<glyph> g = drawn([&] { OGL_string(45, 0.0f, 0.0f, all, 9999.0f, set); });
    ASSERT_EQ(g.size(), all.size()) << set;
    float x = 0.0f;
    for (size_t i = 0; i < all.size(); i++) {
      EXPECT_EQ(g[i].c, all[i]) << set << " '" << all[i] << "'";
      EXPECT_EQ(g[i].mono, set != 100);
      EXPECT_EQ(g[i].x, x) << set << " '" << all[i] << "'";
      x += set == 100 ? chr_dx(all[i]) : (set == 101 ? 6.0f : 10.0f);
    }
  }
}

TEST(TextLayout, ControlsAndCharactersWithoutGlyphs) {
  // Tab and carriage return neither draw nor move; '~' draws nothing and in
  // the proportional set does not move either, in a fixed set it takes its pitch.
  std::vector<glyph> g = drawn([] { OGL_string(45, 0.0f, 0.0f, "a\t\rb~c", 9999.0f, 100); });
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(text_by_x(g), "abc");
  EXPECT_EQ(g[1].x, 6.0f);
  EXPECT_EQ(g[2].x, 12.0f);
  g = drawn([] { OGL_string(45, 0.0f, 0.0f, "a~c", 9999.0f, 101); });
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].x, 12.0f);
}

TEST(TextLayout, WordWrap) {
  // "aaaa bbbb" in 50 units: after the space the pen is at 28 and the next
  // word is guessed at 4 x 6 more, 52: the b's go to the next line.
  std::vector<glyph> g = drawn([] { OGL_string(45, 5.0f, 100.0f, "aaaa bbbb", 50.0f, 100); });
  ASSERT_EQ(g.size(), 9u);
  for (int i = 0; i < 5; i++) EXPECT_EQ(g[i].y, 98.0f) << i;
  for (int i = 5; i < 9; i++) {
    EXPECT_EQ(g[i].c, 'b');
    EXPECT_EQ(g[i].y, 88.0f);
    EXPECT_EQ(g[i].x, 5.0f + 6.0f * (i - 5));
  }
  // With room for the guess the line goes on.
  g = drawn([] { OGL_string(45, 5.0f, 100.0f, "aaaa bbbb", 52.0f, 100); });
  EXPECT_EQ(g[8].y, 98.0f);

  // A hyphen, slash or colon stays at the end of the line it closes.
  g = drawn([] { OGL_string(45, 0.0f, 0.0f, "ab-cdefgh", 20.0f, 100); });
  EXPECT_EQ(g[2].c, '-');
  EXPECT_EQ(g[2].y, -2.0f);
  EXPECT_EQ(g[3].y, -12.0f);
  EXPECT_EQ(g[3].x, 0.0f);

  // A word longer than the width is never broken.
  g = drawn([] { OGL_string(45, 0.0f, 0.0f, "abcdefghijklmnop", 20.0f, 100); });
  for (const glyph& k : g) EXPECT_EQ(k.y, -2.0f);

  // Line feeds break lines only while wrapping.
  g = drawn([] { OGL_string(45, 0.0f, 0.0f, "one\ntwo", 394.0f, 100); });
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[3].x, 0.0f);
  EXPECT_EQ(g[3].y, -12.0f);
  g = drawn([] { OGL_string(45, 0.0f, 0.0f, "one\ntwo", 9999.0f, 100); });
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[3].y, -2.0f);
  EXPECT_EQ(g[3].x, str_dx("one"));
}

TEST(TextLayout, InstrumentScaleGrowsGlyphsNotAdvances) {
  ins_size = 2.0f;
  std::vector<glyph> g = drawn([] { OGL_string(45, 0.0f, 0.0f, "Hi", 9999.0f, 100); });
  ins_size = 1.0f;
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].w, 16.0f);
  EXPECT_EQ(g[0].h, 22.0f);
  EXPECT_EQ(g[1].x, 7.0f);
}

TEST(TextLayout, KoreanGlyphsAreBytePairs) {
  mnw.win_x = mnw.win_y = 0.0f;
  gl_record::start();
  OGL_string(45, 0.0f, 0.0f, "\x02\x03\x01\x02", 9999.0f, 103);
  const gl_record::log& log = gl_record::got();
  ASSERT_EQ(log.prims.size(), 1u);
  ASSERT_EQ(log.prims[0].v.size(), 8u);
  // Cell (2 - 1) x 127 + (3 - 1) = 129: column 9, row 3 of 13-texel cells.
  const gl_record::vertex& a = log.prims[0].v[0];
  EXPECT_FLOAT_EQ(a.s, 9.0f * 13.0f / 512.0f);
  EXPECT_FLOAT_EQ(a.t, 3.0f * 13.0f / 512.0f);
  EXPECT_EQ(log.prims[0].v[2].x - a.x, 13.0f);
  EXPECT_EQ(log.prims[0].v[4].x, 15.0f);  // the second pair, one pitch on
  EXPECT_FLOAT_EQ(log.prims[0].v[4].s, 1.0f * 13.0f / 512.0f);
}

TEST(TextLayout, GrayStringIsCentredOnItsBox) {
  mnw.win_x = mnw.win_y = 0.0f;
  gl_record::start();
  gray_string(45, 100.0f, 50.0f, "AB");
  const gl_record::log& log = gl_record::got();
  ASSERT_EQ(log.prims.size(), 2u);
  const gl_record::primitive& box = log.prims[0];
  ASSERT_EQ(box.v.size(), 4u);
  EXPECT_EQ(box.v[0].x, 91.5f);
  EXPECT_EQ(box.v[0].y, 48.0f);
  EXPECT_EQ(box.v[2].x, 108.5f);
  EXPECT_EQ(box.v[2].y, 58.0f);
  gl_record::log text;
  text.prims.push_back(log.prims[1]);
  std::vector<glyph> g = glyphs(text);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(text_by_x(g), "AB");
  EXPECT_EQ(g[0].x, 94.0f);  // 93.5, rounded
}

TEST(TextLayout, BadCharacterSetStopsTheProgram) {
  EXPECT_THROW(OGL_string(45, 0.0f, 0.0f, "x", 9999.0f, 104), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  EXPECT_EQ(testkit::alerts()[0].line[0], "String proc with bad charset!");
  EXPECT_EQ(testkit::alerts()[0].file, "HL_GRAPH");
  EXPECT_THROW(OGL_number(45, 0.0f, 0.0f, 1.0f, 3, 0, 100), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 2);
  EXPECT_EQ(testkit::alerts()[1].line[0], "Numbers must be mono-spaced!");
  EXPECT_EQ(testkit::alerts()[1].line[1],
            "This is because we increment by a constant step size for each digit.");
}

TEST(Numbers, FieldsShowWhatTheyShould) {
  const struct {
    float value;
    int dig, dec;
    const char* shows;
  } cases[] = {
      {42.0f, 5, 0, "00,042"},        // leading zeros
      {-3.25f, 3, 2, "-3.25"},        // sign left of the field, decimals
      {234.5f, 5, 1, "0,234.5"},      // commas by the field, not the value
      {5.0f, 7, 0, "0,000,005"},
      {1234567.0f, 10, 0, "0,001,234,567"},
      {0.5f, 1, 0, "1"},              // halves round up
      {0.49f, 1, 0, "0"},
      {-0.04f, 2, 1, "-0.0"},         // shows as zero, still signed: 0.4 tenths
      {-0.01f, 2, 1, "0.0"},          // too small for a sign
      {2.675f, 3, 2, "2.68"},
      {123456.0f, 4, 0, "1.23x5"},    // too large: the exponent form
      {999.0f, 2, 0, "1.00x3"},
      {1e12f, 3, 0, "1.00x0"},        // an exponent of 12 has no digit
      {7.0f, 0, 0, "0.07x2"},         // a field of no digits
      {-123456.0f, 4, 0, "-1.23x5"},
      {INFINITY, 5, 0, "3.40x0"},     // shown, not stuck shortening it forever
      {-INFINITY, 5, 0, "-3.40x0"},
      {NAN, 5, 0, "3.40x0"},
      {-2.97f, 5, 2, "-002.97"},      // the editor's angle read-out
      {1.9f, 5, 3, "01.900"},         // and its axis labels
      {0.0f, 3, 3, ".000"},           // no whole places
      {-0.125f, 4, 4, "-.1250"},
      {4294967296.0f, 11, 0, "04,294,967,296"},  // the widest field there is
      {1e30f, 11, 0, "1.00x0"},          // beyond it
      {1e30f, 40, 30, "1.00x0"},         // more places than a field has: as many as it has
      {-INFINITY, 40, 30, "-3.40x0"},
      {123.0f, 40, 0, "00,000,000,123"},
  };
  for (const auto& c : cases) {
    std::vector<glyph> g = drawn([&] { OGL_number(45, 0.0f, 0.0f, c.value, c.dig, c.dec, 101); });
    EXPECT_EQ(text_by_x(g), c.shows) << c.value << " in " << c.dig << "." << c.dec;
    // The narrow set's cells touch: each glyph, the point and commas too,
    // has a place of its own a pitch (the sign one unit less) after the last.
    std::sort(g.begin(), g.end(), [](const glyph& a, const glyph& b) { return a.x < b.x; });
    for (size_t k = 1; k < g.size(); k++)
      EXPECT_EQ(g[k].x - g[k - 1].x, g[k - 1].c == '-' ? 5.0f : 6.0f)
          << c.shows << " at glyph " << k;
    for (const glyph& k : g) EXPECT_TRUE(k.mono);
  }
}

TEST(Numbers, PositionsOfDigitsSignPointAndCommas) {
  // Set 102: digit positions 10 units apart from the rounded start.
  std::vector<glyph> g = drawn([] { OGL_number(45, 20.0f, 30.0f, -1234.5f, 5, 1, 102); });
  auto at = [&](char c) {
    for (const glyph& k : g)
      if (k.c == c) return k;
    return glyph{-1, -1, 0, 0, c, false};
  };
  EXPECT_EQ(at('-').x, 20.0f - 10.0f + 1.0f);
  EXPECT_EQ(at('.').x, 20.0f + 3.5f * 10.0f);
  EXPECT_EQ(at(',').x, 20.0f + 0.5f * 10.0f);
  EXPECT_EQ(at('1').x, 20.0f);
  EXPECT_EQ(at('5').x, 60.0f);
  for (const glyph& k : g) EXPECT_EQ(k.y, 28.0f);

  // The wide set's exponent form keeps its point in the gap after the first digit.
  g = drawn([] { OGL_number(45, 0.0f, 0.0f, 123456.0f, 4, 0, 102); });
  EXPECT_EQ(at('.').x, 0.5f * 10.0f + 2.0f);
  EXPECT_EQ(at('.').y, -3.0f);
  EXPECT_EQ(at('x').x, 30.0f);
  EXPECT_EQ(at('5').x, 40.0f);
  // The narrow set's has the point in a place of its own.
  g = drawn([] { OGL_number(45, 0.0f, 0.0f, 123456.0f, 4, 0, 101); });
  EXPECT_EQ(at('.').x, 6.0f);
  EXPECT_EQ(at('.').y, -2.0f);
  EXPECT_EQ(at('x').x, 24.0f);
  EXPECT_EQ(at('5').x, 30.0f);
}

// The glyphs as they land on the screen: each character drawn from the
// sheet shows exactly the sheet's ink of its cell, in the text colour.
TEST(TextPixels, GlyphsShowTheSheetsInk) {
  TESTKIT_NEED_WINDOW(drawkit_support::open_window());
  const std::string all = interface_sheet::kCellChars;
  for (int set : {100, 101}) {
    drawkit_support::fresh_frame();
    // One character every 12 units, eight rows of 12.
    for (size_t i = 0; i < all.size(); i++)
      OGL_string(6, 12.0f * (i % 12) + 10.0f, 16.0f * (i / 12) + 10.0f, std::string(1, all[i]),
                 9999.0f, set);
    std::vector<unsigned char> px = drawkit_support::block(0, 0, 200, 200);
    const int origin = set == 100 ? 0 : interface_sheet::kMonoOriginS;
    int wrong = 0, ink_pixels = 0;
    for (size_t i = 0; i < all.size(); i++) {
      const int x0 = 12 * (int)(i % 12) + 10, y0 = 16 * (int)(i / 12) + 10 - 2;
      const int s0 = origin + (int)(i % 21) * 8, t0 = (int)(i / 21) * 11;
      for (int dy = 0; dy < 11; dy++) {
        for (int dx = 0; dx < 8; dx++) {
          const unsigned char* p = &px[((size_t)(y0 + dy) * 200 + x0 + dx) * 3];
          const bool ink = drawkit_support::sheet_alpha(s0 + dx, t0 + dy) > 127;
          ink_pixels += ink;
          // Colour 6 is yellow: full red and green, no blue.
          const bool shows = ink ? (p[0] > 230 && p[1] > 230 && p[2] < 25)
                                 : (p[0] < 25 && p[1] < 25 && p[2] < 25);
          if (!shows && wrong++ < 5)
            ADD_FAILURE() << "set " << set << " '" << all[i] << "' at " << dx << "," << dy
                          << (ink ? " lacks ink" : " has stray ink");
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "set " << set;
    EXPECT_GT(ink_pixels, 1000) << "set " << set;  // the sheet has its font
  }
}

}  // namespace

