// The map's symbols and labels as their quads record them: the two sheet
// layouts, the character cells, the window test, the labels by range and
// the traffic labels, the turn with the map and the placing on the slot.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/glass/tests/map_support.h"

using namespace map_support;

namespace {

// Both helpers open and close the GL_QUADS batch themselves, because the plot calls only add
// vertices to a batch already open. Choose the slot with map_slot first: its type decides which
// sheet layout the quads use.
class MapSymbols : public MapTest {
 protected:
  // The symbol of type typ at (dx, dz) metres in a window of +-100 at one
  // unit a metre, north up, into a fresh record.
  void ico(int typ, int n, float dx, float dz, float range = 10.0f, float psi = 0.0f) {
    gl_record::start();
    glBegin(GL_QUADS);
    // The four limits are the window's west, north, east and south edges in metres, and the 1.0f
    // scale makes expected positions equal the offsets passed in.
    HS_plot_ico(typ, n, dx, dz, -100, -100, 100, 100, range, 1.0f, psi);
    glEnd();
  }
  void str(const char* text, float row) {
    gl_record::start();
    glBegin(GL_QUADS);
    HS_plot_str(100, 50, text, row);
    glEnd();
  }
};

TEST_F(MapSymbols, OneGlyphOnEachSheet) {
  struct corner {
    float x, y, s, t;
  };
  struct row {
    int type;
    corner c[4];
  };
  // Corners run lower left, upper left, upper right, lower right. Both sheets give A cell 11 of
  // 128, but type 186 stores glyphs on their side: going up from y 50 to 56 changes s while t
  // stays at 11/128. Type 331 stores them upright and 12 units tall, so there the height runs
  // along t.
  const row rows[] = {
      {186,
       {{100, 50, 0.9140625f, 11 / 128.0f},
        {100, 56, 0.90234375f, 11 / 128.0f},
        {104, 56, 0.90234375f, 12 / 128.0f},
        {104, 50, 0.9140625f, 12 / 128.0f}}},
      {331,
       {{100, 50, 11 / 128.0f, 0}, {100, 62, 11 / 128.0f, 0.375f}, {104, 62, 12 / 128.0f, 0.375f},
        {104, 50, 12 / 128.0f, 0}}},
  };
  for (const row& r : rows) {
    map_slot(r.type);
    str("A", 1);
    const auto qs = panel_fixture::quads();
    ASSERT_EQ(qs.size(), 1u) << r.type;
    for (int k = 0; k < 4; k++) {
      EXPECT_FLOAT_EQ(qs[0][(size_t)k].x, r.c[k].x) << r.type << " corner " << k;
      EXPECT_FLOAT_EQ(qs[0][(size_t)k].y, r.c[k].y) << r.type << " corner " << k;
      EXPECT_FLOAT_EQ(qs[0][(size_t)k].s, r.c[k].s) << r.type << " corner " << k;
      EXPECT_FLOAT_EQ(qs[0][(size_t)k].t, r.c[k].t) << r.type << " corner " << k;
    }
  }
}

TEST_F(MapSymbols, BytesOutsideTheTableTakeTheSpaceAndStillMove) {
  map_slot(186);
  // The literal is split because the hex escape would otherwise swallow the a and the 9 as further
  // digits.
  str("\xC9" "a9*`,", 0);
  const auto qs = panel_fixture::quads();
  ASSERT_EQ(qs.size(), 6u);
  EXPECT_EQ(glyph_text(qs), "  9*`,");
  // Blanks emit quads too, so byte k stands at 100 + 4k and the sixth at 120.
  for (size_t k = 0; k < qs.size(); k++) EXPECT_FLOAT_EQ(qs[k][0].x, 100.0f + 4.0f * (float)k);
  str("", 0);
  EXPECT_TRUE(gl_record::got().prims.empty() || gl_record::got().prims[0].v.empty());
}

TEST_F(MapSymbols, WindowEdgesAreInside) {
  map_slot(186);
  const int v = add_nav(3, 34, -117, "VOR");
  struct row {
    float dx, dz;
    bool drawn;
  };
  // North up at a unit a metre: x is dx, y is -dz.
  const row rows[] = {{-100, 0, true},     {100, 0, true},     {0, -100, true},    {0, 100, true},
                      {-100.01f, 0, false}, {100.01f, 0, false}, {0, -100.01f, false}, {0, 100.01f, false},
                      {NAN, 0, false},      {0, NAN, false}};
  for (const row& r : rows) {
    ico(3, v, r.dx, r.dz);
    // Four quads are the symbol and the three letters of its label. A NaN offset must count as
    // outside.
    EXPECT_EQ(panel_fixture::quads().size(), r.drawn ? 4u : 0u) << r.dx << " " << r.dz;
  }
}

TEST_F(MapSymbols, LabelsByRangeAndSheet) {
  const int ndb = add_nav(2, 34, -117, "NDB");
  const int vor = add_nav(3, 34, -117, "VORAB");
  const int fix = add_nav(11, 34, -117, "FIXAB");
  const int apt = add_airport(1, 34, -117, "KAPTS");  // all five used: no terminator
  struct row {
    int type, typ, n;
    float range;
    std::string label;
    int col, row;
  };
  // On type 186 a label goes once the range reaches its limit, so a fix has one at 39.9 but none
  // at 40. Type 331 still labels at 640. Traffic labels are n in hundreds cut toward zero: -250
  // gives -2 and 99 gives 0.
  const row rows[] = {
      {186, 11, fix, 39.9f, "FIXAB", 3, 5}, {186, 11, fix, 40, "", 3, 5},  {186, 3, vor, 79.9f, "VORAB", 1, 6},
      {186, 3, vor, 80, "", 1, 6},          {186, 2, ndb, 80, "", 0, 5},   {186, 2, ndb, 10, "NDB", 0, 5},
      {186, 1, apt, 640, "KAPTS", 1, 8},    {186, 21, -250, 10, "-2", 0, 2}, {186, 22, 99, 10, "0", 1, 2},
      {186, 24, 1200, 10, "12", 3, 2},      {186, 25, 0, 10, "", 0, 7},    {331, 11, fix, 640, "FIXAB", 9, -1},
      {331, 3, vor, 640, "VORAB", 3, -1},   {331, 2, ndb, 640, "NDB", 4, -1}, {331, 1, apt, 640, "KAPTS", 2, -1},
      {331, 21, 500, 10, "", 0, -1},
  };
  for (const row& r : rows) {
    map_slot(r.type);
    ico(r.typ, r.n, 10, -20, r.range);
    const auto syms = symbols(r.type == 331);
    ASSERT_EQ(syms.size(), 1u) << r.type << " " << r.typ;
    EXPECT_EQ(syms[0].label, r.label) << r.type << " " << r.typ << " at " << r.range;
    EXPECT_EQ(syms[0].col, r.col) << r.typ;
    EXPECT_EQ(syms[0].row, r.row) << r.typ;
    EXPECT_FLOAT_EQ(syms[0].x, 10.0f);
    EXPECT_FLOAT_EQ(syms[0].y, 20.0f);
    // The label centred 11 units below the symbol.
    const auto qs = panel_fixture::quads();
    if (!r.label.empty()) {
      // Quad 0 is the symbol, so quad 1 is the first glyph. Glyphs are 4 wide, so half of FIXAB is
      // 10 units and its text starts at 400 + 10 - 10 = 400.
      EXPECT_FLOAT_EQ(qs[1][0].x, X0 + 10.0f - 2.0f * (float)r.label.size());
      EXPECT_FLOAT_EQ(qs[1][0].y, Y0 + 20.0f - 11.0f);
    }
  }
}

TEST_F(MapSymbols, TurnedWithTheMapAndPlacedOnWholeUnits) {
  map_slot(186);
  // With 90 at the top of the map, a point 50 m east lies straight up.
  ico(25, 0, 50, 0, 10, 90);
  auto syms = symbols();
  ASSERT_EQ(syms.size(), 1u);
  EXPECT_FLOAT_EQ(syms[0].x, 0.0f);
  EXPECT_FLOAT_EQ(syms[0].y, 50.0f);
  // The centre falls at -0.5 - 3 = -3.5 and must land on -4; cutting toward zero would give -3.
  mnw.win_x = -0.5f;
  ico(25, 0, -3.0f, 0);
  syms = symbols();
  ASSERT_EQ(syms.size(), 1u);
  EXPECT_FLOAT_EQ(syms[0].x + mnw.win_x, -4.0f);
}

TEST_F(MapSymbols, BadIndexDrawsNothingAndBadTypeIsFatal) {
  map_slot(186);
  add_nav(3, 34, -117, "VOR");
  add_nav(11, 34, -117, "FIX");
  for (int typ : {1, 2, 3, 11}) {
    // One index lies below the lists and two lie past their ends.
    for (int n : {-1, 5, 1000000}) {
      ico(typ, n, 0, 0);
      EXPECT_TRUE(panel_fixture::quads().empty()) << typ << " " << n;
    }
  }
  map_slot(331);
  // Both types are drawn on the type 186 sheet, so the alert depends on the slot as well as the
  // symbol type.
  for (int typ : {22, 25}) {
    const auto fatal = testkit::fatal_lines([&] { ico(typ, 0, 0, 0); });
    glEnd();  // the alert left the batch open
    ASSERT_FALSE(fatal.empty());
    EXPECT_EQ(fatal[0], "Bad nav type for map!") << typ;
    EXPECT_EQ(fatal[3], "cockpit:supplement:plan_map.png");
    // The alert has to come before any vertex is emitted, or a partial symbol would show up here.
    EXPECT_TRUE(panel_fixture::quads().empty());
  }
}

}  // namespace
