// Widget frames, windows, tabs and push buttons: label splitting and
// drawing, the tiled frames read back pixel by pixel against the interface
// sheet, and tabs and buttons driven by mouse events through the real event
// procedure in the widget gallery.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/widget_gallery.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using gallery::line;
using gallery::lines_of;
using gallery::quads_from;

TEST(Labels, SplitIntoLeftRightAndHelp) {
  const struct {
    const char* label0;
    const char* l1;
    const char* l2;
    const char* help;
  } cases[] = {
      {"Flaps", "Flaps", "", ""},
      {"Gross weight|lb{ The aircraft's weight with fuel", "Gross weight", "lb",
       "The aircraft's weight with fuel"},
      {"Visibility{ How far you see", "Visibility", "", "How far you see"},
      {"Left|right", "Left", "right", ""},
      {"a|b|c", "a|b", "c", ""},  // the last bar splits
      {"Wind{", "Wind", "", ""},  // nothing after the brace
      {"Wind{ ", "Wind", "", ""},
      {"Wind{x", "Wind", "", ""},  // the character behind the brace is dropped
      {"|{ only help", "", "", "only help"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    std::string l1 = "x", l2 = "x", help = "x";
    label0to12h(c.label0, &l1, &l2, &help);
    EXPECT_EQ(l1, c.l1) << c.label0;
    EXPECT_EQ(l2, c.l2) << c.label0;
    EXPECT_EQ(help, c.help) << c.label0;
  }
}

TEST(Labels, BreakNearTheMiddleAndAlignBySide) {
  NEED_WINDOW();
  const struct {
    const char* label;
    int side;
    std::vector<line> want;  // x of each line's first glyph, y of the glyphs (baseline - 2)
  } cases[] = {
      // Twelve characters stay on one line; side 0 ends at x.
      {"Twelve chars", 0, {{200 - str_dx("Twelve chars"), 98, "Twelve chars"}}},
      // 19 characters, middle 9: the blank at 12 (3 away) beats the '/' at 4 (5 away).
      {"abcd/fghijkl nopqrs", 2, {{200, 103, "abcd/fghijkl"}, {200, 93, "nopqrs"}}},
      {"abcd/fghijkl nopqrs", 0,
       {{200 - str_dx("abcd/fghijkl"), 103, "abcd/fghijkl"}, {200 - str_dx("nopqrs"), 93,
                                                           "nopqrs"}}},
      // Side 1 never breaks.
      {"abcd/fghijkl nopqrs", 1, {{200, 98, "abcd/fghijkl nopqrs"}}},
      // A leading '-' is dropped and keeps the label whole.
      {"-Twenty-three charactrs", 2, {{200, 98, "Twenty-three charactrs"}}},
      // Nothing to break at.
      {"Thirteenchars", 2, {{200, 98, "Thirteenchars"}}},
      // The only break character is the last one: no break.
      {"Thirteenchar-", 2, {{200, 98, "Thirteenchar-"}}},
      // Equal distances: the earlier position wins.
      {"abcdef-hij-lmnopq", 2, {{200, 103, "abcdef"}, {200, 93, "hij-lmnopq"}}},
  };
  for (const auto& c : cases) {
    gl_record::start();
    BTN_util_draw_label(200, 100, c.side, c.label);
    const std::vector<line> got = lines_of(gl_record::got());
    ASSERT_EQ(got.size(), c.want.size()) << c.label << " side " << c.side;
    for (size_t k = 0; k < got.size(); k++) {
      EXPECT_EQ(got[k].text, c.want[k].text) << c.label;
      EXPECT_FLOAT_EQ(got[k].x, std::round(c.want[k].x)) << c.label << " line " << k;
      EXPECT_FLOAT_EQ(got[k].y, c.want[k].y) << c.label << " line " << k;
    }
  }
  gl_record::start();
  BTN_util_draw_label(200, 100, 0, "");
  EXPECT_TRUE(gl_record::got().prims.empty());
}

// ---- tiled frames, read back ----------------------------------------------------------

// The colour a texel of the sheet gives over black: blended by its alpha.
std::array<int, 3> over_black(int s, int t) {
  const auto k = drawkit_support::sheet_texel(std::clamp(s, 0, 511), std::clamp(t, 0, 511));
  return {k[0] * k[3] / 255, k[1] * k[3] / 255, k[2] * k[3] / 255};
}

// Which texel of a tiled cell the pixel `at` units into a frame `length`
// long shows: the caps at both ends, the middle repeated from its start.
int texel_along(int at, int length, int border, int cell) {
  if (at >= length - border) return cell - (length - at);
  if (at < border) return at;
  return border + (at - border) % (cell - 2 * border);
}

struct frame_case {
  const char* what;
  int kind;  // 0 column, 1 bar, 2 box
  int type;
  float dx, dy;
  // The drawn rectangle in pixels and the cell it is cut from.
  int x0, y0, w, h;
  int s, t, cell_w, cell_h, border;
};

TEST(Frames, TiledFromTheSheetWithoutSeams) {
  NEED_WINDOW();
  const frame_case cases[] = {
      // Button face: 52 long is caps and one whole tile, then a last tile of no length.
      {"button 52", 1, 2, 52, 0, 300 - 26, 400 - 13, 52, 26, 304, 486, 52, 26, 10},
      {"button odd length", 1, 2, 101, 0, 300 - 51, 400 - 13, 102, 26, 304, 486, 52, 26, 10},
      {"button long", 1, 2, 330, 0, 300 - 165, 400 - 13, 330, 26, 304, 486, 52, 26, 10},
      {"button shorter than caps", 1, 2, 16, 0, 300 - 8, 400 - 13, 16, 26, 304, 486, 52, 26, 10},
      {"field with shadow", 1, 9, 151, 0, 300 - 78, 400 - 13, 156, 26, 262, 133, 51, 26, 10},
      {"top bar shifted down", 1, 1, 300, 0, 300 - 150, 400 - 16, 300, 26, 102, 487, 100, 26, 20},
      {"slider fill", 1, 8, 60, 0, 300 - 30, 400 - 8, 60, 16, 289, 219, 16, 16, 7},
      {"scroll column", 0, 6, 0, 35, 300 - 10, 400 - 22, 20, 44, 102, 248, 20, 40, 10},
      {"scroll column long", 0, 6, 0, 200, 300 - 10, 400 - 104, 20, 208, 102, 248, 20, 40, 10},
      {"sub-window", 2, 13, 300, 200, 200 - 9, 300 - 14, 318, 218, 203, 358, 100, 100, 40},
      {"inset panel", 2, 15, 91, 57, 200 - 9, 300 - 14, 109, 75, 405, 358, 100, 100, 40},
  };
  for (const frame_case& c : cases) {
    drawkit_support::fresh_frame();
    if (c.kind == 0) BTN_frame0(c.type, 300, 400, c.dy);
    if (c.kind == 1) BTN_frame1(c.type, 300, 400, c.dx, 0);
    if (c.kind == 2) BTN_frame2(c.type, 200, 300, c.dx, c.dy, "");
    const int m = 3;  // margin around the frame that must stay black
    const auto px = drawkit_support::block(c.x0 - m, c.y0 - m, c.w + 2 * m, c.h + 2 * m);
    int bad = 0;
    std::string first;
    for (int y = -m; y < c.h + m; y++) {
      for (int x = -m; x < c.w + m; x++) {
        std::array<int, 3> want = {0, 0, 0};
        if (x >= 0 && x < c.w && y >= 0 && y < c.h) {
          const bool tile_s = c.kind != 0, tile_t = c.kind != 1;
          const int s = tile_s ? texel_along(x, c.w, c.border, c.cell_w) : x;
          const int t = tile_t ? texel_along(y, c.h, c.border, c.cell_h) : y;
          want = over_black(c.s + s, c.t + t);
        }
        const unsigned char* p = &px[((size_t)(y + m) * (c.w + 2 * m) + (x + m)) * 3];
        for (int k = 0; k < 3; k++) {
          if (std::abs(p[k] - want[k]) > 2) {
            if (bad++ == 0)
              first = "at " + std::to_string(x) + "," + std::to_string(y) + " got " +
                      std::to_string(p[k]) + " want " + std::to_string(want[k]);
            break;
          }
        }
      }
    }
    EXPECT_EQ(bad, 0) << c.what << ": " << first;
  }
}

TEST(Frames, QuadCountAndTitle) {
  NEED_WINDOW();
  // (n + 3) quads a bar: 52 long makes one whole tile and a last one of zero length.
  gl_record::start();
  BTN_frame1(2, 300, 400, 52, 0);
  const auto& bar = gl_record::got();
  ASSERT_EQ(bar.prims.size(), 4u);
  const auto& last = bar.prims[2].v;  // the second middle tile
  EXPECT_FLOAT_EQ(last[0].x, last[2].x);
  // A box: (n + 3)(m + 3) quads, then the title centred, dropped below the top.
  gl_record::start();
  BTN_frame2(13, 100, 100, 300, 200, "Sub-window");
  std::vector<line> title = lines_of(gl_record::got());
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].text, "Sub-window");
  EXPECT_FLOAT_EQ(title[0].x, std::round(250 - str_dx("Sub-window") / 2));
  EXPECT_FLOAT_EQ(title[0].y, 300 - 16 - 2);
  const int w = 318, h = 218;  // widened by the shadows
  const int n = (w - 80) / 20, m = (h - 80) / 20;
  EXPECT_EQ(quads_from(gl_record::got(), 203, 358), 1);  // the lower-left corner once
  int quads = 0;
  for (const auto& p : gl_record::got().prims)
    if (p.mode == GL_QUADS && !p.v.empty() && p.v[0].s > 200.0f / 512) quads += (int)p.v.size() / 4;
  EXPECT_EQ(quads, (n + 3) * (m + 3));
}

TEST(Frames, BadTypesAndPositionsAreFatal) {
  NEED_WINDOW();
  const struct {
    int frame, type;
    float x, y;
    const char* message;
    const char* line4;
  } cases[] = {
      {0, 7, 300, 300, "Bad BTN_frame0 call!", ""},
      {0, 6, 300.5f, 300, "BTN_frame0 non-int x_center!", ""},
      {0, 6, 300, 299.75f, "BTN_frame0 non-int y_center!", ""},
      {1, 6, 300, 300, "Bad BTN_frame1 call!", ""},
      {1, 12, 300, 300, "Bad BTN_frame1 call!", ""},
      {2, 10, 300, 300, "Bad BTN_frame2 call!", "Weather"},
      {2, 19, 300, 300, "Bad BTN_frame2 call!", "Weather"},
  };
  for (const auto& c : cases) {
    testkit::clear_alerts();
    gl_record::start();
    auto call = [&] {
      if (c.frame == 0) BTN_frame0(c.type, c.x, c.y, 100);
      if (c.frame == 1) BTN_frame1(c.type, c.x, c.y, 100, 0);
      if (c.frame == 2) BTN_frame2(c.type, c.x, c.y, 100, 100, "Weather");
    };
    EXPECT_THROW(call(), XException) << c.message;
    ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1) << c.message;
    const alert_record& a = testkit::alerts()[0];
    EXPECT_EQ(a.line[0], c.message);
    EXPECT_EQ(a.line[1], "");
    EXPECT_EQ(a.line[2], "");
    EXPECT_EQ(a.line[3], c.line4);
    EXPECT_TRUE(gl_record::got().prims.empty()) << c.message;
  }
  testkit::clear_alerts();
}

// ---- windows ------------------------------------------------------------------------

TEST(Windows, FrameBarInnerBoxAndCloseBoxes) {
  NEED_WINDOW();
  mnw.win_dx = 600;
  mnw.win_dy = 400;
  stl.win_name = "Weather";
  const struct {
    int bar, fill_type, top_win;
    int window_cell_s;  // the frame's lower-left texel: with (1) or without (102) close boxes
    int close_boxes, top_bar, inner;
  } cases[] = {
      {1, 1, 5, 1, 2, 1, 0},      {1, 19, 5, 1, 2, 0, 0},    {1, 15, 5, 1, 2, 0, 1},
      {0, 19, 5, 102, 0, 0, 0},   {1, 19, 997, 1, 0, 0, 0},  {1, 19, 999, 1, 0, 0, 0},
      {1, 19, 0, 1, 0, 0, 0},     {1, 19, 995, 1, 2, 0, 0},
  };
  for (const auto& c : cases) {
    mnw.top_win = c.top_win;
    gl_record::start();
    BTN_fillwin(c.bar, c.fill_type);
    const auto& log = gl_record::got();
    const std::string what = std::to_string(c.bar) + "/" + std::to_string(c.fill_type) + "/" +
                             std::to_string(c.top_win);
    EXPECT_EQ(quads_from(log, (float)c.window_cell_s, 358), 1) << what;
    EXPECT_EQ(quads_from(log, 120, 178), c.close_boxes) << what;
    EXPECT_EQ(quads_from(log, 102, 487), c.top_bar) << what;
    EXPECT_EQ(quads_from(log, 405, 358), c.inner) << what;
    const std::vector<line> title = lines_of(log);
    ASSERT_EQ(title.size(), 1u) << what;
    EXPECT_EQ(title[0].text, "Weather");
  }
  mnw.top_win = 0;
}

TEST(Windows, SubWindowDefaultsAndNeighbours) {
  NEED_WINDOW();
  mnw.win_dx = 1024;
  mnw.win_dy = 768;
  const struct {
    float tab_dy, x, y, dx, dy;
    float want_x2, want_y2;
  } cases[] = {
      {0, 20, 30, 200, 100, 230, 140},
      {0, -1, -1, 200, 100, 220, 120},
      {0, 20, 30, -1, -1, 1024, 768 - 18},      // fills to 10 from the right, 28 from the top
      {34, 20, 30, -1, -1, 1024, 768 - 18 - 34},  // less the row of tabs
      {34, -5, -5, -1, 100, 1024, 120},
  };
  for (const auto& c : cases) {
    float x2 = 0, y2 = 0;
    BTN_subwin(c.tab_dy, 13, c.x, c.y, c.dx, c.dy, "", &x2, &y2);
    EXPECT_FLOAT_EQ(x2, c.want_x2) << c.x << "," << c.y << "," << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(y2, c.want_y2) << c.x << "," << c.y << "," << c.dx << "," << c.dy;
  }
}

TEST(Windows, DigitArrowBoxesOverTheirColumns) {
  NEED_WINDOW();
  gl_record::start();
  BTN_util_draw_boxed_button(100, 200, 55, 2, 4);
  const auto& log = gl_record::got();
  // Down boxes (cell 83..97 by 178..196) and up boxes (cell 83..97 by 197..215).
  std::vector<float> down, up;
  for (const auto& p : log.prims) {
    if (p.mode != GL_QUADS || p.v.size() != 4) continue;
    const float s = p.v[0].s * 512, t = p.v[0].t * 512;
    if (std::fabs(s - 83) > 0.01f) continue;
    if (std::fabs(t - 178) < 0.01f) down.push_back(p.v[0].x + 7);
    if (std::fabs(t - 197) < 0.01f) up.push_back(p.v[0].x + 7);
    const float y_mid = (p.v[0].y + p.v[1].y) / 2;
    EXPECT_FLOAT_EQ(y_mid, std::fabs(t - 178) < 0.01f ? 187 : 215);
  }
  const std::vector<float> want = {87, 97, 107, 117};  // 100 + 2 + 5 + 10 i - 20
  EXPECT_EQ(down, want);
  EXPECT_EQ(up, want);
  EXPECT_EQ(quads_from(log, 262, 133), 1);  // one field box under them
}

// ---- tabs and push buttons through the event procedure --------------------------------

TEST(Tabs, HitRectanglesReachFurtherLeft) {
  NEED_GALLERY();
  // Tab 0 is centred at 62, tab 1 at 150, row 0 at 768 - 38 = 730.
  const struct {
    float dx, dy;  // from tab 0's centre
    int want;      // the variable after the press; 9: untouched
    int returned;  // which tab returned 1; -1 none
  } cases[] = {
      {0, 0, 0, 0},      {-50, 0, 0, 0},   {-51, 0, 9, -1},  {37, 0, 0, 0},
      {38, 0, 1, 1},     {40, 13, 1, 1},   {41, 0, 1, 1},    {45, 0, 1, 1},
      {0, 13, 0, 0},     {0, -13, 0, 0},   {0, 14, 9, -1},   {128, 0, 1, 1},
      {129, 0, 9, -1},
  };
  for (const auto& c : cases) {
    int var = 9;
    std::vector<int> returned;
    gallery::set_page([&] {
      for (int k = 0; k < 2; k++)
        if (BTN_tab(k, 0, &var, k ? "Tab one" : "Tab zero")) returned.push_back(k);
    });
    gallery::click(62 + c.dx, 730 + c.dy);
    EXPECT_EQ(var, c.want) << c.dx << "," << c.dy;
    if (c.returned < 0) {
      EXPECT_TRUE(returned.empty()) << c.dx << "," << c.dy;
    } else {
      // On the overlap both return 1; the one drawn later sets the variable last.
      ASSERT_FALSE(returned.empty()) << c.dx << "," << c.dy;
      EXPECT_EQ(returned.back(), c.returned) << c.dx << "," << c.dy;
    }
  }
}

TEST(Tabs, RowsAndTheNewSelectionShowInTheSamePass) {
  NEED_GALLERY();
  int var = 0;
  gallery::set_page([&] {
    BTN_tab(2, 1, &var, "Two");  // second row: 30 lower, at x 62 + 176
    BTN_tab(0, 0, &var, "Zero");
  });
  gallery::pass();
  gl_record::start();
  gallery::press(238, 700);
  EXPECT_EQ(var, 2);
  // Tab cells are 98 x 26 from texel s 204; selected t 486, else 459.
  const auto& log = gl_record::got();
  EXPECT_EQ(quads_from(log, 204, 486), 1);
  EXPECT_EQ(quads_from(log, 204, 459), 1);
  std::vector<line> labels = lines_of(log);
  std::string texts;
  for (const auto& l : labels) texts += l.text + ";";
  EXPECT_NE(texts.find("Two"), std::string::npos);
  // The selected label is drawn in colour 37.
  bool selected_colour = false;
  for (const auto& col : log.colours)
    if (std::fabs(col[0] - col_rgb[37][0]) < 1e-4f && std::fabs(col[1] - col_rgb[37][1]) < 1e-4f &&
        std::fabs(col[2] - col_rgb[37][2]) < 1e-4f)
      selected_colour = true;
  EXPECT_TRUE(selected_colour);
  gallery::release();
}

TEST(Tabs, ALongCaptionWidensItsTabAndMovesOnlyTheTabsAfterIt) {
  NEED_GALLERY();
  const std::string wide = "A caption far too long for its tab";
  // The caption starts 35 left of the centre; the next tab covers from 39 right.
  const float overrun = std::ceil(str_dx(wide) - 72.0f);
  ASSERT_GT(overrun, 0.0f);
  int var = 0;
  gallery::set_page([&] {
    BTN_tab(0, 0, &var, "Zero");
    BTN_tab(1, 0, &var, wide);
    BTN_tab(2, 0, &var, "Two");
  });
  for (int round = 0; round < 2; round++) {  // the row starts anew each pass
    gallery::pass();
    gl_record::start();
    gallery::pass();
    std::vector<float> x;
    for (const line& l : lines_of(gl_record::got())) x.push_back(l.x);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_FLOAT_EQ(x[0], BTN_tab_x(0) - 35);
    EXPECT_FLOAT_EQ(x[1], BTN_tab_x(1) - 35);
    EXPECT_FLOAT_EQ(x[2], BTN_tab_x(2) - 35 + overrun);
    EXPECT_LE(x[1] + str_dx(wide), x[2] - 14 - 2) << "the caption runs under the next tab";
  }
  // The widened part belongs to the wide tab, the moved tab's centre to it.
  gallery::click(BTN_tab_x(1) + 40 + overrun / 2, 730);
  EXPECT_EQ(var, 1);
  gallery::click(BTN_tab_x(2) + overrun, 730);
  EXPECT_EQ(var, 2);
}

TEST(Buttons, ActOnThePressUnlessAMenuIsOpen) {
  NEED_GALLERY();
  // "Set" is 15 units wide: the button is 36 wide, 282..318 by 390..410 around (300, 400).
  ASSERT_FLOAT_EQ(str_dx("Set"), 15);
  const struct {
    const char* what;
    int menu_up, pressed, show_press;
    float x, y;
    int want;
    int pressed_faces;  // pressed faces drawn in the pass of the press
  } cases[] = {
      {"plain", -1, 0, 0, 300, 400, 1, 0},
      {"shows the press at once", -1, 0, 1, 300, 400, 1, 1},
      {"held down", -1, 1, 1, 300, 400, 1, 1},
      {"held down, no extra press", -1, 1, 0, 300, 400, 1, 1},
      {"menu open", 3, 0, 1, 300, 400, 0, 0},
      {"edges included", -1, 0, 0, 282, 410, 1, 0},
      {"edge included right", -1, 0, 0, 318, 390, 1, 0},
      {"left of it", -1, 0, 0, 281, 400, 0, 0},
      {"above it", -1, 0, 0, 300, 411, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<int> results;
    gallery::set_page([&] {
      const int menu = mnw.menu_up;
      mnw.menu_up = c.menu_up;
      results.push_back(BTN_action(300, 400, c.pressed, c.show_press, "Set"));
      mnw.menu_up = menu;
    });
    gallery::move_to(c.x, c.y);
    results.clear();
    gl_record::start();
    gallery::press(c.x, c.y);
    EXPECT_EQ(quads_from(gl_record::got(), 304, 459), c.pressed_faces) << c.what;
    gallery::release();
    gallery::pass();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], c.want) << c.what;
    EXPECT_EQ(results[1], 0) << c.what << ": only the pass of the press";
    EXPECT_EQ(results[2], 0) << c.what;
  }
}

TEST(Buttons, FaceAndLabelAroundTheCentre) {
  NEED_WINDOW();
  gl_record::start();
  BTN_action(300, 400, 0, 0, "Apply|ignored{ Help not shown");
  const auto& log = gl_record::got();
  const std::vector<line> text = lines_of(log);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text, "Apply");
  // Centred by the width of the label shown, not of its help text.
  EXPECT_FLOAT_EQ(text[0].x, std::round(300 - str_dx("Apply") / 2));
  EXPECT_EQ(quads_from(log, 304, 486), 1);
  EXPECT_EQ(quads_from(log, 304, 459), 0);
}

// ---- the whole gallery ----------------------------------------------------------------

TEST(Gallery, RunsAndShows) {
  NEED_GALLERY();
  testkit::clear_alerts();
  gallery::set_page(gallery::full_page);
  gallery::click(150, 730);  // the second tab
  // Rest over the visibility field until its help balloon shows.
  gallery::move_to(485, 520);
  const float rest_from = gallery::clock();
  while (gallery::clock() < rest_from + 1.2f) gallery::pass();
  EXPECT_EQ(stl.help_message, "How far the weather lets you see");
  EXPECT_TRUE(testkit::alerts().empty());
  const std::vector<unsigned char> shown = gallery::shown_frame();
  ASSERT_EQ(shown.size(), 1024u * 768 * 3);
  // What was read back is the frame as shown: the red close box at the
  // window's top left corner.
  const unsigned char* p = &shown[((size_t)758 * 1024 + 10) * 3];
  EXPECT_GT(p[0], 120);
  EXPECT_LT(p[1], p[0] / 2);
  if (const char* path = std::getenv("AVIORA_GALLERY_PNG")) {
    EXPECT_TRUE(gallery::write_png(path, shown));
  }
}

}  // namespace
