// The generated interface sheet, read back with libpng the way the program
// sees it: glyph cells where the text code looks for them, glyphs inside
// their advances, and the interface colours on their texels.
#include <gtest/gtest.h>
#include <png.h>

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

}  // namespace
