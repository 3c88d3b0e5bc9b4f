// The legacy panel's moving tapes and its drum, compass and heading strips,
// read back from the glyphs and quads their calls record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::make_slot;
using panel_fixture::quads;

namespace legacy_tapes_test {

// A glyph of charset 110 read back: its pen (the quad's lower left) and
// the character its cell shows.
struct glyph {
  float x, y, w, h;
  char c;
};
std::vector<glyph> glyphs() {
  const legacy_atlas::charset_info& cs = *legacy_atlas::charset_of(110);
  std::vector<glyph> out;
  for (const auto& q : quads()) {
    const int col = (int)std::lround((q[0].s * 512 - cs.s0) / cs.w);
    const int row = (int)std::lround((q[0].t * 512 - cs.t0) / cs.h);
    out.push_back({q[0].x, q[0].y, q[2].x - q[0].x, q[2].y - q[0].y,
                   legacy_atlas::cell_char(cs.map, row * cs.per_row + col)});
  }
  return out;
}

// A tape's marks (their places along it) and its numbers (text by place).
struct tape_read {
  std::vector<int> marks;
  std::vector<std::pair<int, std::string>> numbers;
  std::vector<glyph> all;
};

// A vertical tape: tics '_' at x_tic - 3, numbers from x_num with their
// baseline 5 below the mark.
tape_read vertical(float x_tic) {
  tape_read r;
  r.all = glyphs();
  std::vector<glyph> digits;
  for (const glyph& g : r.all) {
    if (g.x == x_tic - 3 && g.c == '_')
      r.marks.push_back((int)g.y + 2);
    else
      digits.push_back(g);
  }
  std::sort(digits.begin(), digits.end(), [](const glyph& a, const glyph& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const glyph& g : digits) {
    if (r.numbers.empty() || r.numbers.back().first != (int)g.y + 5) r.numbers.push_back({(int)g.y + 5, ""});
    r.numbers.back().second += g.c;
  }
  return r;
}

// A horizontal tape with x_tic 0 and x_num 20: tics '|' at y -4, numbers
// on row 20 starting 9 left of their mark.
tape_read horizontal() {
  tape_read r;
  r.all = glyphs();
  std::vector<glyph> digits;
  for (const glyph& g : r.all) {
    if (g.y == -4 && g.c == '|')
      r.marks.push_back((int)g.x + 3);
    else if (g.y == 20)
      digits.push_back(g);
  }
  std::sort(digits.begin(), digits.end(), [](const glyph& a, const glyph& b) { return a.x < b.x; });
  float last = -1e9f;
  for (const glyph& g : digits) {
    if (g.x - last > 6.5f) r.numbers.push_back({(int)g.x + 9, ""});
    r.numbers.back().second += g.c;
    last = g.x;
  }
  return r;
}

std::string number_at(const tape_read& r, int place) {
  for (const auto& n : r.numbers)
    if (n.first == place) return n.second;
  return "";
}

class LegacyTapeTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    make_slot(0, 0, 0, 0);
    ren.cockpit_lite_on = 0;
    mnw.tex_res = 2;
    flt[0].y_agl_mtr = 1000.0f;
    con.mtrstoft = 3.2808399f;
    OGL_assigncolor(56, 0.5f, 0.3f, 0.0f);
    OGL_assigncolor(66, 0.15f, 0.15f, 0.6f);
    OGL_assigncolor(1, 0.8f, 0.0f, 0.0f);
  }
  // The altitude tape of the cockpit: hundreds of feet, a mark each, a
  // number each 500 ft, 10 units a hundred feet, the reading point at 0.
  void altitude(float input, float delyexc, int dir = 1, float step = 1, float units = 10, int colorcode = 0) {
    gl_record::start();
    OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, delyexc, input, step, 5, units, dir, colorcode, 110);
  }
};
class LegacyTapes : public LegacyTapeTest {};
class LegacyDrums : public LegacyTapeTest {};

TEST_F(LegacyTapes, VerticalTapeMarksNumbersAndZone) {
  altitude(35, -999);
  tape_read r = vertical(10);
  const std::vector<int> want = {-69, -59, -49, -39, -29, -19, -9, 0, 10, 20, 30, 40, 50, 60, 70};
  EXPECT_EQ(r.marks, want);
  ASSERT_EQ(r.numbers.size(), 3u);
  EXPECT_EQ(number_at(r, -49), "030");
  EXPECT_EQ(number_at(r, 0), "035");
  EXPECT_EQ(number_at(r, 50), "040");
  // Digits stand 6 apart from the numbers' column.
  for (const glyph& g : r.all) {
    if (g.c != '_') {
      EXPECT_TRUE(g.x == 20 || g.x == 26 || g.x == 32) << g.x;
    }
  }
  EXPECT_EQ(gl_record::got().binds, 1);
  EXPECT_EQ(o_tex[0], near_tex());
  int batches = 0;
  for (const auto& p : gl_record::got().prims) batches += p.mode == GL_QUADS;
  EXPECT_EQ(batches, 1);

  // The read-out's zone: no number on marks from -13 to 13, the tic stays;
  // a mark on the zone's very edge is left out too.
  altitude(35, 10);
  r = vertical(10);
  EXPECT_EQ(r.marks.size(), want.size());
  EXPECT_EQ(number_at(r, 0), "");
  EXPECT_EQ(number_at(r, 50), "040");
  altitude(35, 47);  // the edge: 0 + 47 + 3 = 50
  EXPECT_EQ(number_at(vertical(10), 50), "");
}

TEST_F(LegacyTapes, WhatEachDirectionShows) {
  struct row {
    const char* what;
    float input, step, units;
    int dir;
    int place;  // a mark's place along the tape
    const char* shown;  // its number, "" for none, nullptr for no mark
  };
  const row rows[] = {
      {"airspeed at 10 kt, nothing below 0", 10, 2, 2, 1, -23, nullptr},
      {"vertical speed marks below 0", 10, 2, 2, 2, -23, ""},
      {"airspeed at 10 kt, 0 at its place", 10, 2, 2, 1, -19, "000"},
      {"vertical speed shows negatives unsigned", 10, 2, 2, 2, -39, "010"},
      {"Mach 0.1 is no whole value", 0.5f, 0.1f, 20, 1, -7, ""},
      {"Mach 1.0", 0.5f, 0.1f, 20, 1, 10, "001"},
  };
  for (const row& w : rows) {
    gl_record::start();
    OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, -999, w.input, w.step, w.step < 1 ? 1 : 5, w.units, w.dir, 0, 110);
    const tape_read r = vertical(10);
    const bool marked = std::count(r.marks.begin(), r.marks.end(), w.place) > 0;
    EXPECT_EQ(marked, w.shown != nullptr) << w.what;
    if (w.shown) {
      EXPECT_EQ(number_at(r, w.place), w.shown) << w.what;
    }
    if (w.dir == 1) {
      EXPECT_GE(*std::min_element(r.marks.begin(), r.marks.end()), -19) << w.what;
    }
  }
}

TEST_F(LegacyTapes, HeadingTapeWrapsItsNumbers) {
  struct row {
    float heading;
    int place;
    const char* shown;
  };
  // 5 units a degree: the mark of value v at (v - heading) x 5 + 0.5, cut.
  // Below the reading point the cut toward zero moves each mark up a unit.
  const row rows[] = {{5, -74, "350"}, {5, -24, "000"}, {355, 25, "360"}, {355, 75, "010"}};
  for (const row& w : rows) {
    gl_record::start();
    OLD_plot_clear_tape(0, -1, 20, 0, 0, 60, -999, w.heading, 5, 10, 5, 0, 0, 110);
    const tape_read r = horizontal();
    EXPECT_EQ(number_at(r, w.place), w.shown) << w.heading << " at " << w.place;
  }
  gl_record::start();
  OLD_plot_clear_tape(0, -1, 20, 0, 0, 60, -999, 5, 5, 10, 5, 0, 0, 110);
  const tape_read r = horizontal();
  EXPECT_EQ(r.marks.front(), -74);  // -10 degrees
  EXPECT_EQ(r.marks.back(), 75);    // 20 degrees
}

TEST_F(LegacyTapes, ThousandsForms) {
  struct row {
    float input;
    std::vector<std::pair<char, float>> want;  // character and its x from the left edge, baseline 0
  };
  // The mark of the value sits at the reading point; left edge 20, baseline -5.
  const row rows[] = {
      {999, {{'9', 0}, {'9', 6}, {'9', 12}}},
      {1000, {{'1', 0}, {'0', 6}, {'k', 12}}},
      {1500, {{'1', 0}, {'5', 6}, {'k', 12}}},
      {12000, {{'1', 0}, {'2', 6}, {'k', 12}}},
      {250000, {{'2', 0}, {'5', 6}, {'0', 12}, {'k', 18}}},
      {5.0e6f, {{'9', 0}, {'9', 6}, {'9', 12}, {'k', 18}}},
  };
  for (const row& w : rows) {
    gl_record::start();
    OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, -999, w.input, 1, 1, 100, 2, 0, 110);
    std::vector<std::pair<char, float>> got;
    bool point = false;
    for (const glyph& g : glyphs()) {
      if (g.y == -5) got.push_back({g.c, g.x - 20});
      if (g.c == '.' && g.y == -6 && g.x == 23) point = true;
    }
    std::sort(got.begin(), got.end(), [](auto a, auto b) { return a.second < b.second; });
    EXPECT_EQ(got, w.want) << w.input;
    EXPECT_EQ(point, w.input >= 1000 && w.input < 10000) << w.input;
  }
}

TEST_F(LegacyTapes, PointerGroundBandAndSize) {
  // Pointer colour -1 draws no line; 1 a line through the slot origin.
  gl_record::start();
  OLD_plot_clear_tape(0, 1, 20, 10, 0, 58, -999, 35, 1, 5, 10, 1, 0, 110);
  const gl_record::primitive& line = gl_record::got().prims.back();
  ASSERT_EQ(line.mode, (GLenum)GL_LINES);
  EXPECT_FLOAT_EQ(line.v[0].x, -11.5f);
  EXPECT_FLOAT_EQ(line.v[1].x, 12.5f);
  EXPECT_FLOAT_EQ(line.v[0].y, 0.5f);
  altitude(35, -999);
  for (const auto& p : gl_record::got().prims) EXPECT_NE(p.mode, (GLenum)GL_LINES);

  // The ground band: brown under the ground line, blue above it.
  auto bands = [] {
    std::vector<std::array<float, 4>> out;  // y from, y to, red, blue
    for (const auto& p : gl_record::got().prims) {
      if (p.mode != GL_QUADS || p.v.size() != 4 || p.colour[0] == 1.0f) continue;
      const float lo = std::min(p.v[0].y, p.v[2].y), hi = std::max(p.v[0].y, p.v[2].y);
      if (p.colour[0] == 0.5f || p.colour[2] == 0.6f) out.push_back({lo, hi, p.colour[0], p.colour[2]});
    }
    return out;
  };
  flt[0].y_agl_mtr = 0;
  altitude(35, -999, 1, 1, 10, 2);
  auto b = bands();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_FLOAT_EQ(b[0][0], -58);
  EXPECT_FLOAT_EQ(b[0][1], 0);
  EXPECT_FLOAT_EQ(b[0][2], 0.5f);
  EXPECT_FLOAT_EQ(b[1][0], 0);
  EXPECT_FLOAT_EQ(b[1][1], 58);
  EXPECT_FLOAT_EQ(b[1][3], 0.6f);
  flt[0].y_agl_mtr = 10000.0f / 3.2808399f;
  altitude(35, -999, 1, 1, 10, 2);
  b = bands();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_FLOAT_EQ(b[0][0], -58);
  EXPECT_FLOAT_EQ(b[0][1], 58);

  // Size 2 grows the glyphs, not their spacing.
  ins_size = 2;
  altitude(35, -999);
  const tape_read r = vertical(10);
  EXPECT_EQ(r.marks.size(), 15u);
  for (const glyph& g : r.all) {
    EXPECT_FLOAT_EQ(g.w, 12);
    EXPECT_FLOAT_EQ(g.h, 22);
  }
  EXPECT_EQ(number_at(r, 0), "035");
}

TEST_F(LegacyTapes, OutsideValuesNeitherStallNorOverflow) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float input : {nan, inf, -inf, 1.7e9f, -3.0e38f, 3.0e38f}) {
    altitude(input, -999, 2);
    EXPECT_LE(glyphs().size(), 200u * 5) << input;
  }
  altitude(nan, -999);
  EXPECT_TRUE(glyphs().empty());
  // A step far below the tape's resolution: the mark count keeps its bound.
  gl_record::start();
  OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, -999, 35, 1e-6f, 5, 10, 2, 0, 110);
  EXPECT_LE(vertical(10).marks.size(), 200u);
  // No step, no units, no modnum: nothing to lay out, nothing divided by 0.
  gl_record::start();
  OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, -999, 35, 0, 5, 10, 2, 0, 110);
  OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, -999, 35, 1, 5, 0, 2, 0, 110);
  EXPECT_TRUE(glyphs().empty());
  gl_record::start();
  OLD_plot_clear_tape(0, -1, 20, 10, 0, 58, -999, 35, 1, 0, 10, 2, 0, 110);
  EXPECT_EQ(vertical(10).numbers.size(), 0u);
}

// ---- drums and strips ---------------------------------------------------------------------

// A strip window read back: screen corners and texel rectangle.
struct window {
  float x1, y1, x2, y2, s1, t1, s2, t2;
};
std::vector<window> windows() {
  std::vector<window> out;
  for (const auto& q : quads())
    out.push_back({q[0].x, q[0].y, q[2].x, q[2].y, q[0].s * 512, q[0].t * 512, q[2].s * 512, q[2].t * 512});
  return out;
}

TEST_F(LegacyDrums, StripWindows) {
  struct row {
    int kind;
    float x, val, size;
    window want;
  };
  const row rows[] = {
      {0, 0, 0, 1, {0.5f, -4.5f, 6.5f, 5.5f, 246, 266, 252, 276}},
      {0, 0, 9.5f, 1, {0.5f, -4.5f, 6.5f, 5.5f, 246, 351.5f, 252, 361.5f}},
      {0, 10, 0, 2, {20.5f, -9.5f, 32.5f, 10.5f, 246, 266, 252, 276}},
      {1, 0, 90, 1, {-19.5f, -4.5f, 20.5f, 5.5f, 108, 231, 148, 241}},
      {1, 0, 0, 1, {-19.5f, -4.5f, 20.5f, 5.5f, 144, 231, 184, 241}},
      {2, 0, 0, 1, {-39.5f, -10.5f, 40.5f, 3.5f, 1, 242, 81, 256}},
      {2, 0, 360, 1, {-39.5f, -10.5f, 40.5f, 3.5f, 433, 242, 513, 256}},
  };
  for (const row& w : rows) {
    ins_size = w.size;
    gl_record::start();
    OLD_plot_solid_tape(w.kind, w.x, 0, w.val);
    const std::vector<window> got = windows();
    ASSERT_EQ(got.size(), 1u);
    const window& g = got[0];
    for (auto [a, b] : {std::pair{g.x1, w.want.x1}, {g.y1, w.want.y1}, {g.x2, w.want.x2}, {g.y2, w.want.y2},
                        {g.s1, w.want.s1}, {g.t1, w.want.t1}, {g.s2, w.want.s2}, {g.t2, w.want.t2}})
      EXPECT_NEAR(a, b, 1e-3) << "kind " << w.kind << " val " << w.val;
    EXPECT_EQ(o_tex[0], lin_tex());
  }
  ins_size = 1;
  gl_record::start();
  OLD_plot_solid_tape(3, 0, 0, 0);
  EXPECT_TRUE(windows().empty());
}

TEST_F(LegacyDrums, CountersRollLikeAnOdometer) {
  struct row {
    float fnum;
    int dig;
    std::vector<float> drums;  // values left to right
    bool minus;
  };
  const row rows[] = {
      {123.4f, 4, {0, 1, 2, 3.4f}, false},
      {129.5f, 3, {1, 2.5f, 9.5f}, false},
      {199.5f, 3, {1.5f, 9.5f, 9.5f}, false},
      {999.9f, 3, {9.9f, 9.9f, 9.9f}, false},
      {-5, 3, {0, 0, 5}, true},
      {12345, 3, {3, 4, 5}, false},
      {7, 0, {}, false},
      {-3, 0, {}, true},
      {std::numeric_limits<float>::quiet_NaN(), 3, {0, 0, 0}, false},
      {654321, 8, {6, 5, 4, 3, 2, 1}, false},
  };
  for (const row& w : rows) {
    gl_record::start();
    OLD_plot_solid_tape_group(10, 0, w.fnum, w.dig);
    std::vector<window> got = windows();
    std::vector<float> drums;
    bool minus = false;
    for (const window& g : got) {
      if (g.s1 == 81) {
        minus = true;
        EXPECT_FLOAT_EQ(g.x1, 6);
        EXPECT_FLOAT_EQ(g.x2, 9);
        continue;
      }
      drums.push_back(((g.t1 + g.t2) * 0.5f - 271) / 9);
    }
    std::sort(got.begin(), got.end(), [](auto a, auto b) { return a.x1 < b.x1; });
    ASSERT_EQ(drums.size(), w.drums.size()) << w.fnum;
    for (size_t i = 0; i < drums.size(); i++) EXPECT_NEAR(drums[i], w.drums[i], 2e-3) << w.fnum << " drum " << i;
    // Drums 7 apart, the leftmost drawn one at x + 7 (dig - 6) when more
    // than six are asked for.
    for (size_t i = 0; i < drums.size(); i++)
      EXPECT_FLOAT_EQ(got[i + (minus ? 1 : 0)].x1, 10.5f + 7.0f * (float)i + (w.dig > 6 ? 14.0f : 0.0f)) << w.fnum;
    EXPECT_EQ(minus, w.minus) << w.fnum;
  }
  // Past a million the drums hold the counter's largest reading.
  auto drums_of = [](float v) {
    gl_record::start();
    OLD_plot_solid_tape_group(0, 0, v, 6);
    std::vector<float> t;
    for (const window& g : windows()) t.push_back(g.t1);
    return t;
  };
  const std::vector<float> top = drums_of(999999.99f);
  EXPECT_EQ(drums_of(2.0e6f), top);
  EXPECT_EQ(drums_of(std::numeric_limits<float>::infinity()), top);
  for (float t : top) EXPECT_LE(t, 271 + 9 * 10 - 5 + 0.01f);
}

}  // namespace legacy_tapes_test
