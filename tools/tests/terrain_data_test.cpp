// Checks the generated terrain data in the data tree (the tests run from its
// root): the land-use table reads with the start-up reader, every
// image the table implies is there in the form the texture loader accepts,
// the textures tile and the transition masks meet without seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_land_use.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

const std::string kBitmaps = "Resources/bitmaps/";
const std::string kRange = "-90+90 -180+180";

// ---------------------------------------------------------------- the table

struct Table {
  std::vector<std::string> tex_path;  // "terrain:" + name + "0_000"
  std::vector<bool> is_water;
  int tex_of_use[97] = {};
  std::vector<int> codes;  // in file order
  std::string error;       // empty when the table read cleanly
};

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The table as the programs read it at start; the codes in file order are
// taken from the entries' second words.
Table read_table() {
  Table t;
  app_path.clear();
  bmp_path = kBitmaps;
  try {
    if (!LAND_read_use_table(bmp_path + "terrain:land_use.txt")) t.error = "not read";
  } catch (const XException& e) {
    t.error = e.c1_;
  }
  if (!t.error.empty()) return t;
  for (int n = 0; n < ren.num_land_texes; ++n) {
    t.tex_path.push_back(stl.tex_path[n]);
    t.is_water.push_back(ren.tex_is_water[n] != 0);
  }
  std::copy(std::begin(ren.tex_of_use), std::end(ren.tex_of_use), t.tex_of_use);
  std::istringstream lines(slurp(kBitmaps + "terrain/land_use.txt"));
  std::string line;
  for (int k = 0; k < 7 && std::getline(lines, line); ++k) {
  }
  while (t.codes.size() < 80 && std::getline(lines, line)) {
    std::istringstream entry(line);
    std::string word;
    int code;
    if (entry >> word >> code) t.codes.push_back(code);
  }
  return t;
}

const Table& table() {
  static const Table t = read_table();
  return t;
}

// Where the terrain finds the five images of a world-wide texture: the
// folder named in the stem covers every point, so the stem itself is the
// resolved name. ':' separators become '/' on disk.
std::string disk(const std::string& rel) {
  std::string s = kBitmaps + rel;
  std::replace(s.begin(), s.end(), ':', '/');
  return s;
}
std::vector<std::string> images_of(const std::string& stem) {
  return {stem + ".bmp", stem + "_C1.bmp", stem + "_C2.bmp", stem + "_C3.bmp", stem + "_C4.bmp"};
}

TEST(LandUseTable, ReadsCleanlyWithWaterFirstAndEveryCodeOnce) {
  const Table& t = table();
  ASSERT_EQ(t.error, "");
  ASSERT_EQ(t.codes.size(), 80u);
  EXPECT_EQ(std::set<int>(t.codes.begin(), t.codes.end()).size(), 80u)
      << "a code given twice hides its first texture";
  EXPECT_LE(t.tex_path.size(), 49u);

  // Water is texture 0 (and 1 if there are two); everything else is land.
  ASSERT_FALSE(t.is_water.empty());
  EXPECT_TRUE(t.is_water[t.tex_of_use[14]]);
  EXPECT_TRUE(t.is_water[t.tex_of_use[15]]);
  EXPECT_TRUE(t.is_water[0]);
  for (int c : t.codes) {
    if (c != 14 && c != 15) {
      EXPECT_FALSE(t.is_water[t.tex_of_use[c]]) << "code " << c;
    }
  }

  // Distinct kinds of land are not folded into one texture.
  EXPECT_NE(t.tex_of_use[81], t.tex_of_use[3]);   // residential, conifer forest
  EXPECT_NE(t.tex_of_use[50], t.tex_of_use[12]);  // sand desert, glacier
  EXPECT_NE(t.tex_of_use[35], t.tex_of_use[10]);  // cropland, grassland
}

TEST(LandUseTable, PassesTheStartUpTextureCheck) {
  ASSERT_EQ(table().error, "");
  testkit::clear_alerts();
  LAND_check_textures();
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST(LandUseTable, TextureNamesAreWorldWideFolders) {
  const Table& t = table();
  ASSERT_EQ(t.error, "");
  for (size_t n = 0; n < t.tex_path.size(); ++n) {
    const std::string& stem = t.tex_path[n];
    SCOPED_TRACE(stem);
    size_t at = stem.find(kRange);
    ASSERT_NE(at, std::string::npos);
    // The prefix before the range is "terrain:", the category and a blank;
    // a category holding a blank or separator could match another folder.
    std::string category = stem.substr(8, at - 8);
    ASSERT_GE(category.size(), 2u);
    EXPECT_EQ(category.back(), ' ');
    category.pop_back();
    EXPECT_EQ(category.find_first_of(" :/\\"), std::string::npos);
    // The range as the terrain parses it: sign and digits per bound.
    std::string r = stem.substr(at, 15);
    auto field = [&](int sign_at, int len) {
      int v = std::atoi(r.substr(sign_at + 1, len).c_str());
      return r[sign_at] == '+' ? v : -v;
    };
    EXPECT_EQ(field(0, 2), -90);
    EXPECT_EQ(field(3, 2), 90);
    EXPECT_EQ(field(7, 3), -180);
    EXPECT_EQ(field(11, 3), 180);
    EXPECT_EQ(stem.substr(at + 15, 1), ":") << "the range must end the folder's name";
  }
}

// ---------------------------------------------------------------- images

struct Bmp {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;  // rows bottom first, r g b
  std::string error;
  const uint8_t* px(int x, int y) const { return &rgb[(size_t(y) * w + x) * 3]; }
};

uint32_t u32(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(const std::string& b, size_t at) { return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8; }

Bmp read_bmp(const std::string& path) {
  Bmp im;
  std::string b = slurp(path);
  if (b.size() < 54) return im.error = "missing or short", im;
  if (b[0] != 'B' || b[1] != 'M') return im.error = "not BM", im;
  im.w = int32_t(u32(b, 18));
  im.h = int32_t(u32(b, 22));
  if (u16(b, 28) != 24) return im.error = "not 24-bit", im;
  if (u32(b, 30) != 0) return im.error = "compressed", im;
  if (u32(b, 10) != 54) return im.error = "pixels not at 54", im;
  if (im.w <= 0 || im.h <= 0 || im.w > 1024 || im.h > 1024) return im.error = "bad size", im;
  size_t row = (size_t(im.w) * 3 + 3) & ~size_t(3);
  if (b.size() < 54 + row * im.h) return im.error = "truncated", im;
  im.rgb.resize(size_t(im.w) * im.h * 3);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const char* s = &b[54 + y * row + x * 3];
      uint8_t* d = &im.rgb[(size_t(y) * im.w + x) * 3];
      d[0] = uint8_t(s[2]);
      d[1] = uint8_t(s[1]);
      d[2] = uint8_t(s[0]);
    }
  return im;
}

bool pow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The loader's rule for terrain textures and masks: a power of two high and
// a power-of-two multiple of that wide.
bool terrain_shape(const Bmp& im) {
  return pow2(im.h) && im.w % im.h == 0 && pow2(im.w / im.h) && im.w / im.h <= 512;
}

// Mean absolute channel difference between two columns (or rows).
double col_diff(const Bmp& im, int a, int b) {
  double s = 0;
  for (int y = 0; y < im.h; ++y)
    for (int c = 0; c < 3; ++c) s += std::abs(im.px(a, y)[c] - im.px(b, y)[c]);
  return s / (im.h * 3);
}
double row_diff(const Bmp& im, int a, int b) {
  double s = 0;
  for (int x = 0; x < im.w; ++x)
    for (int c = 0; c < 3; ++c) s += std::abs(im.px(x, a)[c] - im.px(x, b)[c]);
  return s / (im.w * 3);
}

std::vector<std::string> land_stems() {
  std::vector<std::string> out;
  const Table& t = table();
  for (size_t n = 0; n < t.tex_path.size(); ++n)
    if (!t.is_water[n]) out.push_back(t.tex_path[n]);
  return out;
}

TEST(TerrainImages, EveryLandTextureHasItsFiveValidImages) {
  ASSERT_EQ(table().error, "");
  std::vector<std::string> stems = land_stems();
  ASSERT_GE(stems.size(), 8u);
  for (const std::string& stem : stems)
    for (const std::string& rel : images_of(stem)) {
      SCOPED_TRACE(rel);
      Bmp im = read_bmp(disk(rel));
      ASSERT_EQ(im.error, "");
      EXPECT_TRUE(terrain_shape(im)) << im.w << " x " << im.h;
      // Masks are cut into halves and quarters.
      EXPECT_EQ(im.w % 2, 0);
      EXPECT_EQ(im.h % 2, 0);
    }
}

TEST(TerrainImages, TexturesTileAndDifferFromEachOther) {
  ASSERT_EQ(table().error, "");
  std::vector<Bmp> all;
  for (const std::string& stem : land_stems()) {
    SCOPED_TRACE(stem);
    Bmp im = read_bmp(disk(stem + ".bmp"));
    ASSERT_EQ(im.error, "");
    ASSERT_GE(im.w, 64);
    // Across the seam the image may change no more than it does between the
    // most different neighbouring columns (rows) inside it; an image that
    // does not wrap joins two unrelated columns there.
    double inner_x = 0, inner_y = 0;
    for (int x = 0; x + 1 < im.w; ++x) inner_x = std::max(inner_x, col_diff(im, x, x + 1));
    for (int y = 0; y + 1 < im.h; ++y) inner_y = std::max(inner_y, row_diff(im, y, y + 1));
    EXPECT_LE(col_diff(im, 0, im.w - 1), inner_x + 1.0);
    EXPECT_LE(row_diff(im, 0, im.h - 1), inner_y + 1.0);
    all.push_back(std::move(im));
  }
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) {
      if (all[a].w != all[b].w || all[a].h != all[b].h) continue;
      double d = 0;
      for (size_t i = 0; i < all[a].rgb.size(); ++i) d += std::abs(all[a].rgb[i] - all[b].rgb[i]);
      EXPECT_GT(d / all[a].rgb.size(), 8.0) << land_stems()[a] << " and " << land_stems()[b];
    }
}

// ---------------------------------------------------------------- masks

// The alpha the terrain takes from a mask pixel: the loader's gamma table,
// then the mean of red, green and blue.
int alpha_of(const uint8_t* p) {
  int s = 0;
  for (int c = 0; c < 3; ++c) s += int(255.0 * std::pow(p[c] / 255.0, 1.8 / 2.2) + 0.5);
  return s / 3;
}

// Where each corner pattern is cut from: file, column half, row half (-1:
// full height), and the cell corners it covers (0 = s 0 t 0, 1 = s 0 t 1,
// 2 = s 1 t 1, 3 = s 1 t 0; s along columns, t along rows from the bottom).
struct Cut {
  int file, col, row;
  std::vector<int> corners;
};
const Cut kCuts[14] = {
    {1, 0, 0, {0, 3}},    {1, 0, 1, {0, 1}},    {1, 1, 1, {1, 2}},    {1, 1, 0, {2, 3}},
    {2, 0, 0, {2}},       {2, 0, 1, {3}},       {2, 1, 1, {0}},       {2, 1, 0, {1}},
    {3, 0, 0, {0, 1, 3}}, {3, 0, 1, {0, 1, 2}}, {3, 1, 1, {1, 2, 3}}, {3, 1, 0, {0, 2, 3}},
    {4, 0, -1, {1, 3}},   {4, 1, -1, {0, 2}},
};

// Alpha at (s, t) of the cut-out mask, both 0..1.
int cut_alpha(const Bmp& im, const Cut& c, double s, double t) {
  int w = im.w / 2, h = c.row < 0 ? im.h : im.h / 2;
  int x = std::clamp(int(s * w), 0, w - 1), y = std::clamp(int(t * h), 0, h - 1);
  return alpha_of(im.px(c.col * w + x, (c.row < 0 ? 0 : c.row * h) + y));
}

TEST(TransitionMasks, CoverTheirCornersAndMeetWithoutSeams) {
  ASSERT_EQ(table().error, "");
  const double kCorner[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const std::string& stem : land_stems()) {
    SCOPED_TRACE(stem);
    Bmp files[5];
    for (int n = 1; n <= 4; ++n) {
      files[n] = read_bmp(disk(stem + "_C" + std::to_string(n) + ".bmp"));
      ASSERT_EQ(files[n].error, "");
    }
    // Edge profiles keyed by (first corner covered, second corner covered),
    // sampled from the first corner to the second.
    std::map<std::pair<bool, bool>, std::vector<int>> profile;
    for (int p = 0; p < 14; ++p) {
      const Cut& c = kCuts[p];
      const Bmp& im = files[c.file];
      auto covered = [&](int k) {
        return std::find(c.corners.begin(), c.corners.end(), k) != c.corners.end();
      };
      for (int k = 0; k < 4; ++k) {
        // Just inside the corner, so the nearest pixel is the corner's own.
        double s = kCorner[k][0] * 0.998 + 0.001, t = kCorner[k][1] * 0.998 + 0.001;
        int a = cut_alpha(im, c, s, t);
        if (covered(k)) {
          EXPECT_GE(a, 240) << "pattern " << p + 1 << " corner " << k;
        } else {
          EXPECT_LE(a, 15) << "pattern " << p + 1 << " corner " << k;
        }
      }
      for (int k = 0; k < 4; ++k) {
        int k2 = (k + 1) % 4;
        std::vector<int> prof;
        for (int i = 0; i <= 16; ++i) {
          double f = 0.001 + 0.998 * i / 16.0;
          double s = kCorner[k][0] + (kCorner[k2][0] - kCorner[k][0]) * f;
          double t = kCorner[k][1] + (kCorner[k2][1] - kCorner[k][1]) * f;
          s = std::clamp(s, 0.001, 0.999);
          t = std::clamp(t, 0.001, 0.999);
          prof.push_back(cut_alpha(im, c, s, t));
        }
        std::pair<bool, bool> key{covered(k), covered(k2)};
        auto [it, fresh] = profile.emplace(key, prof);
        if (fresh) continue;
        for (int i = 0; i <= 16; ++i)
          EXPECT_NEAR(prof[i], it->second[i], 24)
              << "pattern " << p + 1 << " edge " << k << "-" << k2 << " sample " << i;
      }
    }
    // A diagonal pair of corners is one band: the middle of the cell is
    // covered, so neighbouring cells see a connected strip.
    EXPECT_GE(cut_alpha(files[4], kCuts[12], 0.5, 0.5), 200);
    EXPECT_GE(cut_alpha(files[4], kCuts[13], 0.5, 0.5), 200);
  }
}

}  // namespace
