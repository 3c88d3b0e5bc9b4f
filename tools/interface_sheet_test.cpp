// The generated interface sheet, read back with libpng the way the program
// sees it: glyph cells where the text code looks for them, glyphs inside
// their advances, the interface colours on their texels, and art in every
// cell the widgets, menus and cursors draw from.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tools/interface_sheet_layout.h"

namespace {

struct image {
  int width = 0, height = 0;
  double gamma = 0;
  std::vector<unsigned char> rgba;  // rows top first
  // Texel (s, t), t counted from the bottom row.
  const unsigned char* at(int s, int t) const {
    return &rgba[((std::size_t)(height - 1 - t) * width + s) * 4];
  }
};

bool load(const char* path, image& img) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  bool rgba8 = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA;
  img.width = (int)png_get_image_width(png, info);
  img.height = (int)png_get_image_height(png, info);
  png_get_gAMA(png, info, &img.gamma);
  if (rgba8) {
    img.rgba.resize((std::size_t)img.width * img.height * 4);
    std::vector<png_bytep> rows((std::size_t)img.height);
    for (int y = 0; y < img.height; y++) rows[y] = &img.rgba[(std::size_t)y * img.width * 4];
    png_read_image(png, rows.data());
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return rgba8;
}

const image& sheet() {
  static image img;
  static bool ok = load("Resources/bitmaps/interface.png", img);
  EXPECT_TRUE(ok) << "Resources/bitmaps/interface.png is missing or not 8-bit RGBA";
  return img;
}

// The cell of a character, as the text code finds it.
int cell_of(char c) {
  const std::string tail1 = "!@#$%^&*()", tail2 = "-_+=[]|\\", tail3 = "':;<.>,?/`";
  if (c == ' ') return 0;
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + 2 * (c - 'A');
  if (c >= 'a' && c <= 'z') return 12 + 2 * (c - 'a');
  if (tail1.find(c) != std::string::npos) return 63 + (int)tail1.find(c);
  if (tail2.find(c) != std::string::npos) return 73 + (int)tail2.find(c);
  if (tail3.find(c) != std::string::npos) return 81 + (int)tail3.find(c);
  return -1;
}

// The proportional advance of a character.
int advance(char c) {
  static const char* const by_width[] = {
      ",.",                                                        // 2
      "!':;`Iil",                                                  // 3
      " ()*[]|frt",                                                // 4
      "$/?EFJLScjks",                                              // 5
      "+-=\\^_0123456789BKPRZabdeghnopquvxyz",                     // 6
      "<>ACDGHNTUVXY",                                             // 7
      "#%&OQmw",                                                   // 8
      "@MW",                                                       // 9
  };
  for (int w = 0; w < 8; w++)
    if (std::strchr(by_width[w], c)) return w + 2;
  return 0;
}

// The texels of a glyph cell (alpha only), and the columns that hold ink.
struct cell_ink {
  std::string alpha;
  int widest = -1;  // the rightmost column with ink, -1 when blank
  bool clean = true;  // ink is opaque white, the rest fully transparent
};

cell_ink read_cell(const image& img, int origin_s, int cell) {
  using namespace interface_sheet;
  cell_ink ink;
  int s0 = origin_s + (cell % kCellsPerRow) * kCellW, t0 = (cell / kCellsPerRow) * kCellH;
  for (int t = t0; t < t0 + kCellH; t++) {
    for (int s = s0; s < s0 + kCellW; s++) {
      const unsigned char* p = img.at(s, t);
      ink.alpha += (char)p[3];
      if (p[3]) {
        ink.widest = std::max(ink.widest, s - s0);
        if (p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != 255) ink.clean = false;
      }
    }
  }
  return ink;
}

TEST(InterfaceSheet, IsA512SquareRgbaImageThatLoadsWithoutGammaChange) {
  const image& img = sheet();
  EXPECT_EQ(img.width, 512);
  EXPECT_EQ(img.height, 512);
  // The loader corrects a file of gamma g to a 2.2 display; 1/2.2 is no change.
  EXPECT_NEAR(img.gamma * 2.2, 1.0, 0.001);
}

TEST(InterfaceSheet, EveryCharacterHasALegibleGlyphInBothSets) {
  const image& img = sheet();
  ASSERT_FALSE(img.rgba.empty());
  std::set<std::string> seen_prop, seen_mono;
  const std::string chars =
      " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  ASSERT_EQ(chars.size(), 91u);
  for (char c : chars) {
    int cell = cell_of(c);
    cell_ink prop = read_cell(img, 0, cell);
    cell_ink mono = read_cell(img, interface_sheet::kMonoOriginS, cell);
    EXPECT_TRUE(prop.clean && mono.clean) << "'" << c << "'";
    if (c == ' ') {
      EXPECT_EQ(prop.widest, -1);
      EXPECT_EQ(mono.widest, -1);
      continue;
    }
    // Ink where the glyph has width, and a free column before the next glyph.
    EXPECT_GE(prop.widest, 0) << "'" << c << "' has no proportional glyph";
    EXPECT_LE(prop.widest, advance(c) - 2) << "'" << c << "' runs into the next glyph";
    EXPECT_GE(mono.widest, 0) << "'" << c << "' has no monospaced glyph";
    EXPECT_LE(mono.widest, 4) << "'" << c << "' is too wide for the 6-unit pitch";
    // No two characters look the same.
    EXPECT_TRUE(seen_prop.insert(prop.alpha).second) << "'" << c << "' repeats a glyph";
    EXPECT_TRUE(seen_mono.insert(mono.alpha).second) << "'" << c << "' repeats a glyph";
  }
}

TEST(InterfaceSheet, InterfaceColoursLieOnTheirTexels) {
  const image& img = sheet();
  ASSERT_FALSE(img.rgba.empty());
  // Colours 30 to 42 but 35 down column 319 from row 155 in steps of 8;
  // colour 43 at (395, 115).
  const int order[] = {30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42};
  for (int k = 0; k < 12; k++) {
    const interface_sheet::colour_texel* want = nullptr;
    for (const auto& c : interface_sheet::kColours)
      if (c.index == order[k]) want = &c;
    ASSERT_NE(want, nullptr) << order[k];
    const unsigned char* p = img.at(319, 155 - 8 * k);
    EXPECT_EQ(p[0], want->r) << "colour " << order[k];
    EXPECT_EQ(p[1], want->g) << "colour " << order[k];
    EXPECT_EQ(p[2], want->b) << "colour " << order[k];
    EXPECT_EQ(p[3], 255) << "colour " << order[k];
  }
  const unsigned char* p = img.at(395, 115);
  const interface_sheet::colour_texel& c43 = interface_sheet::kColours[12];
  ASSERT_EQ(c43.index, 43);
  EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{c43.r, c43.g, c43.b, 255}));
  // The text colours stand out against the window background.
  auto luma = [](const interface_sheet::colour_texel& c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  };
  for (const auto& c : interface_sheet::kColours)
    if (c.index == 34 || c.index == 39 || c.index == 40 || c.index == 42) {
      EXPECT_GT(luma(c) - luma(interface_sheet::kColours[0]), 120) << "colour " << c.index;
    }
}


// The widget cells, as the widgets name them: frames by their lower-left
// texel and size, single cells by their centre and half-sizes.
struct widget_cell {
  const char* what;
  int s, t, w, h;
  char tiling;   // '-' tiled along s, '|' along t, '+' both ways, ' ' not
  float border;  // the end caps (or borders) that are not tiled
};

widget_cell centre(const char* what, int sc, int tc, int ds, int dt) {
  return {what, sc - ds, tc - dt, 2 * ds, 2 * dt, ' ', 0};
}

std::vector<widget_cell> widget_cells() {
  std::vector<widget_cell> c = {
      {"bar 0, menu bar", 1, 487, 100, 26, '-', 10},
      {"bar 1, window top bar", 102, 487, 100, 26, '-', 20},
      {"bar 2, button", 304, 486, 52, 26, '-', 10},
      {"bar 3, pressed button", 304, 459, 52, 26, '-', 10},
      {"bar 4, progress track", 112, 161, 28, 16, '-', 10},
      {"bar 5, progress fill", 83, 161, 28, 16, '-', 10},
      {"bar 7, slider track", 240, 242, 65, 24, '-', 10},
      {"bar 8, slider fill", 289, 219, 16, 16, '-', 7},
      {"bar 9, field", 262, 133, 51, 26, '-', 10},
      {"bar 10, pop-up field", 357, 487, 68, 26, '-', 26},
      {"bar 11, panel editor", 339, 0, 100, 56, '-', 25},
      {"column 6, scroll track", 102, 248, 20, 40, '|', 10},
      {"box 11, window with close boxes", 1, 358, 100, 100, '+', 40},
      {"box 12, window", 102, 358, 100, 100, '+', 40},
      {"box 13, sub-window", 203, 358, 100, 100, '+', 40},
      {"box 14, help balloon", 304, 358, 100, 100, '+', 40},
      {"box 15, inset panel", 405, 358, 100, 100, '+', 40},
      {"box 16, name list", 1, 289, 68, 68, '+', 27.2f},
      {"box 17, menu panel", 70, 315, 42, 42, '+', 16.8f},
      {"box 18, panel editor", 440, 12, 44, 44, '+', 17.6f},
      centre("menu check, on", 109, 206, 9, 9),
      centre("menu check, off", 109, 187, 9, 9),
      centre("sub-menu arrow", 167, 187, 9, 9),
      centre("digit up", 90, 206, 7, 9),
      centre("digit down", 90, 187, 7, 9),
      centre("flat digit up", 148, 145, 7, 2),
      centre("flat digit down", 148, 136, 7, 2),
      centre("close box", 129, 187, 9, 9),
      centre("close box pressed", 129, 206, 9, 9),
      centre("tab selected", 253, 499, 49, 13),
      centre("tab", 253, 472, 49, 13),
      centre("slider thumb", 272, 278, 10, 11),
      centre("scroll up", 92, 277, 9, 11),
      centre("scroll thumb", 92, 252, 9, 13),
      centre("scroll down", 92, 227, 9, 11),
      centre("pan disc", 206, 189, 28, 28),
      centre("zoom out", 225, 115, 15, 9),
      centre("zoom in", 256, 115, 15, 9),
      centre("file icon", 221, 146, 13, 13),
      centre("check box", 148, 187, 9, 9),
      centre("check box, on", 148, 206, 9, 9),
      centre("radio button", 92, 132, 9, 9),
      centre("radio button, on", 92, 151, 9, 9),
  };
  // The file-type icons of the name list, row 63.
  for (int sc : {40, 54, 68, 82, 96, 110, 124, 138, 152}) c.push_back(centre("file-type icon", sc, 63, 6, 6));
  // The cursor sprites: column c, row r of a 32-texel grid from (200, 293), 30 texels each.
  for (int r = 0; r < 2; r++)
    for (int col = 0; col < 6; col++) c.push_back({"cursor", 32 * col + 200, 32 * r + 293, 30, 30, ' ', 0});
  return c;
}

std::string where(const widget_cell& c) {
  return std::string(c.what) + " at (" + std::to_string(c.s) + ", " + std::to_string(c.t) + ")";
}

TEST(InterfaceSheet, EveryWidgetCellHoldsArt) {
  const image& img = sheet();
  ASSERT_FALSE(img.rgba.empty());
  for (const widget_cell& c : widget_cells()) {
    const int top = std::min(c.t + c.h, img.height);  // cells may reach past the top edge
    const int area = c.w * (top - c.t);
    int drawn = 0, solid = 0;
    for (int t = c.t; t < top; t++)
      for (int s = c.s; s < c.s + c.w; s++) {
        drawn += img.at(s, t)[3] > 0;
        solid += img.at(s, t)[3] >= 128;
      }
    EXPECT_GE(solid, std::min(16, area / 4)) << where(c) << " is empty";
    EXPECT_GE(drawn * 25, area) << where(c) << " holds almost nothing";
  }
}

TEST(InterfaceSheet, WidgetCellsNeitherOverlapNorCoverTheFontOrColours) {
  std::vector<widget_cell> all = widget_cells();
  auto overlaps = [](int s0, int t0, int w0, int h0, int s1, int t1, int w1, int h1) {
    return s0 < s1 + w1 && s1 < s0 + w0 && t0 < t1 + h1 && t1 < t0 + h0;
  };
  for (std::size_t i = 0; i < all.size(); i++) {
    const widget_cell& a = all[i];
    EXPECT_TRUE(a.s >= 0 && a.t >= 0 && a.s + a.w <= 512) << where(a);
    for (std::size_t k = i + 1; k < all.size(); k++) {
      const widget_cell& b = all[k];
      EXPECT_FALSE(overlaps(a.s, a.t, a.w, a.h, b.s, b.t, b.w, b.h)) << where(a) << " and " << where(b);
    }
    EXPECT_FALSE(overlaps(a.s, a.t, a.w, a.h, 0, 0, 336, 55)) << where(a) << " covers the font";
    for (const auto& k : interface_sheet::kColours)
      EXPECT_FALSE(overlaps(a.s, a.t, a.w, a.h, k.s - 3, k.t - 3, 8, 8)) << where(a) << " covers colour " << k.index;
  }
}

TEST(InterfaceSheet, StretchedFramesRepeatWithoutSeams) {
  // The frames draw their middle tiles as often as the length asks: within
  // the middle every texel must equal its neighbours along the tiling.
  const image& img = sheet();
  ASSERT_FALSE(img.rgba.empty());
  auto same = [&](int s0, int t0, int s1, int t1) {
    return std::memcmp(img.at(s0, t0), img.at(s1, t1), 4) == 0;
  };
  for (const widget_cell& c : widget_cells()) {
    if (c.tiling == ' ') continue;
    const int top = std::min(c.t + c.h, img.height);
    const int lo = (int)std::floor(c.border);
    const int hi_s = (int)std::ceil(c.w - c.border) - 1, hi_t = (int)std::ceil(c.h - c.border) - 1;
    int seams = 0;
    if (c.tiling == '-' || c.tiling == '+')
      for (int t = c.t; t < top; t++)
        for (int i = lo + 1; i <= hi_s; i++) seams += !same(c.s + i, t, c.s + lo, t);
    if (c.tiling == '|' || c.tiling == '+')
      for (int s = c.s; s < c.s + c.w; s++)
        for (int j = lo + 1; j <= hi_t && c.t + j < top; j++) seams += !same(s, c.t + j, s, c.t + lo);
    EXPECT_EQ(seams, 0) << where(c);
  }
}

}  // namespace
