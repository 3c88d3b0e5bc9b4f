// The image loader: PNG files of every kind read with the texel values the
// program expects, the reduction rules, BMP reading, compositing and
// writing, and the failures that stop the program.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "frame/tests/bitmap_files.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace bitmap_files;

// A file without gAMA is taken as gamma 1/1.8 and corrected for a 2.2 display.
int corrected(int v) { return (int)(255.0 * std::pow(v / 255.0, 1.8 / 2.2) + 0.5); }

const unsigned char* texel(int x, int y, int row_texels, int bytes) {
  return scratch_array + ((std::size_t)y * row_texels + x) * bytes;
}

class Loader : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    mnw.tex_res = 4;
  }
  std::string file(const char* name) const { return files.dir + name; }
  static std::string last_fatal() { return testkit::last_fatal_line(); }
  folder files;
};

// An 8-bit row of grey values packed four bits each.
std::vector<unsigned char> pack4(const std::vector<int>& v) {
  std::vector<unsigned char> row((v.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < v.size(); i++) row[i / 2] |= (unsigned char)(v[i] << (i % 2 ? 0 : 4));
  return row;
}

TEST_F(Loader, PngKindsReadAsTexelsOfTheRequestedSize) {
  // Grey, 4 bits, no gAMA: grey spread to red, green and blue, corrected.
  png_spec grey;
  grey.width = 6;
  grey.height = 3;
  grey.color = PNG_COLOR_TYPE_GRAY;
  grey.depth = 4;
  for (int y = 0; y < 3; y++) {
    std::vector<int> v;
    for (int x = 0; x < 6; x++) v.push_back((x + 5 * y) % 16);
    grey.rows.push_back(pack4(v));
  }
  ASSERT_TRUE(write_png(file("grey.png"), grey));
  // Read as a 3-byte texture (500 is an object texture, kept whole at setting 4).
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "grey.png"), 1);
  EXPECT_EQ(ren.tex_dx_vis[500], 6.0f);
  EXPECT_EQ(ren.tex_dx_tot[500], 8.0f);
  EXPECT_EQ(ren.tex_dy_tot[500], 4.0f);
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 6; x++) {
      const unsigned char* t = texel(x, 2 - y, 8, 3);  // the top file row is the top image row
      const int want = corrected(((x + 5 * y) % 16) * 17);
      EXPECT_NEAR(t[0], want, 1) << x << "," << y;
      EXPECT_EQ(t[0], t[1]);
      EXPECT_EQ(t[0], t[2]);
    }
  EXPECT_EQ(texel(6, 0, 8, 3)[0], 0);  // padding stays clear
  // The same file as 4-byte texels: made opaque, rows 1024 texels apart.
  ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, "grey.png"), 1);
  EXPECT_NEAR(texel(5, 2, 1024, 4)[0], corrected(5 * 17), 1);
  EXPECT_EQ(texel(5, 2, 1024, 4)[3], 255);
  EXPECT_EQ(texel(6, 2, 1024, 4)[3], 0);

  // Palette with transparency, gAMA 1/2.2 (no correction).
  png_spec pal;
  pal.width = 4;
  pal.height = 2;
  pal.color = PNG_COLOR_TYPE_PALETTE;
  pal.gamma = 1.0 / 2.2;
  pal.palette = {{200, 10, 20}, {30, 40, 250}, {0, 255, 0}, {90, 91, 92}};
  pal.trns = {0, 128, 255};  // the fourth entry is opaque
  pal.rows = {{0, 1, 2, 3}, {3, 2, 1, 0}};
  ASSERT_TRUE(write_png(file("pal.png"), pal));
  const int alpha_of[4] = {0, 128, 255, 255};
  ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, "pal.png"), 1);
  for (int x = 0; x < 4; x++) {
    const unsigned char* t = texel(x, 1, 1024, 4);
    EXPECT_EQ(t[0], pal.palette[x].red);
    EXPECT_EQ(t[1], pal.palette[x].green);
    EXPECT_EQ(t[2], pal.palette[x].blue);
    EXPECT_EQ(t[3], alpha_of[x]);
  }
  // As 3-byte texels the alpha is dropped and rows keep their 3-byte stride.
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "pal.png"), 1);
  for (int x = 0; x < 4; x++) {
    EXPECT_EQ(texel(x, 0, 4, 3)[0], pal.palette[3 - x].red);
    EXPECT_EQ(texel(x, 1, 4, 3)[2], pal.palette[x].blue);
  }
  EXPECT_EQ(texel(0, 2, 4, 3)[0], 0);  // nothing written past the image

  // 16 bits a channel: the high byte.
  png_spec deep;
  deep.width = 3;
  deep.height = 2;
  deep.depth = 16;
  deep.gamma = 1.0 / 2.2;
  for (int y = 0; y < 2; y++) {
    std::vector<unsigned char> row;
    for (int x = 0; x < 3; x++)
      for (int c = 0; c < 3; c++) {
        int v = 9000 * x + 20000 * y + 777 * c + 0xAB;
        row.push_back((unsigned char)(v >> 8));
        row.push_back((unsigned char)v);
      }
    deep.rows.push_back(row);
  }
  ASSERT_TRUE(write_png(file("deep.png"), deep));
  ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, "deep.png"), 1);
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 3; x++)
      for (int c = 0; c < 3; c++)
        EXPECT_EQ(texel(x, 1 - y, 1024, 4)[c], (9000 * x + 20000 * y + 777 * c + 0xAB) >> 8);

  // Grey with alpha read as 3-byte texels: the alpha is dropped.
  png_spec ga;
  ga.width = 2;
  ga.color = PNG_COLOR_TYPE_GRAY_ALPHA;
  ga.gamma = 1.0 / 2.2;
  ga.rows = {{10, 0, 240, 255}};
  ASSERT_TRUE(write_png(file("ga.png"), ga));
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "ga.png"), 1);
  EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 6),
            (std::vector<int>{10, 10, 10, 240, 240, 240}));

  // One byte a texel (the alpha-only kind) takes the red value.
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_alpha_mip, "pal.png"), 1);
  EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 4),
            (std::vector<int>{90, 0, 30, 200}));
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Loader, InterlacedAndGammaVariantsOfOneImage) {
  const int w = 9, h = 7;
  std::vector<unsigned char> rgba(w * h * 4);
  for (std::size_t i = 0; i < rgba.size(); i++) rgba[i] = (unsigned char)(i * 37 + 11);
  png_spec plain;
  plain.width = w;
  plain.height = h;
  plain.color = PNG_COLOR_TYPE_RGBA;
  for (int y = 0; y < h; y++) plain.rows.emplace_back(&rgba[y * w * 4], &rgba[(y + 1) * w * 4]);
  png_spec with_gamma = plain, interlaced = plain;
  with_gamma.gamma = interlaced.gamma = 1.0 / 2.2;
  interlaced.interlaced = true;
  ASSERT_TRUE(write_png(file("plain.png"), plain));
  ASSERT_TRUE(write_png(file("gamma.png"), with_gamma));
  ASSERT_TRUE(write_png(file("inter.png"), interlaced));

  auto read = [&](const char* name) {
    EXPECT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, name), 1) << name;
    std::vector<unsigned char> got;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        const unsigned char* t = texel(x, h - 1 - y, 1024, 4);
        got.insert(got.end(), t, t + 4);
      }
    return got;
  };
  EXPECT_EQ(read("gamma.png"), rgba);  // gamma 1/2.2 on a 2.2 display: unchanged
  EXPECT_EQ(read("inter.png"), rgba);
  std::vector<unsigned char> corrected_rgba = read("plain.png");
  for (std::size_t i = 0; i < rgba.size(); i++) {
    const int want = i % 4 == 3 ? rgba[i] : corrected(rgba[i]);  // alpha is not a colour
    EXPECT_NEAR(corrected_rgba[i], want, 1) << i;
  }
}

TEST_F(Loader, ReductionByIndexAndSetting) {
  // The factor for a 1024 x 1024 image by setting, for an object texture
  // (500) and a land-use texture (5), which loses one halving more.
  const float other[] = {1.0f / 16, 1.0f / 8, 1.0f / 4, 1.0f / 2, 1.0f};
  for (int res = -1; res <= 5; res++) {
    mnw.tex_res = res;
    const bool known = res >= 0 && res <= 4;
    for (int index : {500, 5, 177, 386, 1000, 203, 430, 230, 468, 8000}) {
      int dx = 1024, dy = 1024, os_x = 0, os_y = 0, full = 0;
      float f = get_scale("t.png", index, tex_load, dx, dy, os_x, os_y, full);
      float want = known ? other[res] : 1.0f;
      const bool ground = index <= 177 || index == 386 || index == 1000;
      if (known && ground) want *= 0.5f;
      if (index == 203 && want < 1.0f) want *= 2.0f;  // clouds
      if (index == 430) want *= 0.5f;                 // other aircraft's paint, always
      if (index == 230 || index == 468 || index == 8000) want = 1.0f;
      EXPECT_FLOAT_EQ(f, want) << "index " << index << " setting " << res;
      EXPECT_EQ(dx, (int)(1024 * want));
      EXPECT_EQ(full, dx);
      EXPECT_EQ(ren.tex_dx_tot[index], (float)dx);
    }
  }
  // The factor keeps one texel each way; odd sizes pad to powers of two.
  struct {
    int res, index, dx, dy, vis_x, vis_y, tot_x, tot_y;
  } cases[] = {
      {0, 5, 16, 16, 1, 1, 1, 1},            // 1/16, not 1/32
      {3, 5, 1024, 1024, 256, 256, 256, 256},
      {3, 500, 1000, 600, 500, 300, 512, 512},
      {3, 5, 1024, 128, 256, 32, 256, 32},   // a terrain strip of 8 squares
      {2, 203, 512, 256, 256, 128, 256, 128},
  };
  for (const auto& c : cases) {
    mnw.tex_res = c.res;
    int dx = c.dx, dy = c.dy, os_x = 0, os_y = 0, full = 0;
    get_scale("t.png", c.index, tex_scaled, dx, dy, os_x, os_y, full);
    EXPECT_EQ(ren.tex_dx_vis[c.index], (float)c.vis_x) << c.index << " " << c.dx;
    EXPECT_EQ(ren.tex_dy_vis[c.index], (float)c.vis_y) << c.index << " " << c.dx;
    EXPECT_EQ(ren.tex_dx_tot[c.index], (float)c.tot_x) << c.index << " " << c.dx;
    EXPECT_EQ(ren.tex_dy_tot[c.index], (float)c.tot_y) << c.index << " " << c.dx;
    EXPECT_EQ(full, c.tot_x);
  }
  // Only the sized types are reduced; a plain read keeps 1024-texel rows.
  mnw.tex_res = 0;
  int dx = 100, dy = 50, os_x = 0, os_y = 0, full = 0;
  EXPECT_EQ(get_scale("t.png", 5, tex_plain, dx, dy, os_x, os_y, full), 1.0f);
  EXPECT_EQ(dx, 100);
  EXPECT_EQ(full, 1024);
  EXPECT_EQ(ren.tex_dx_tot[5], 100.0f);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Loader, ReducedAndCompositedPngs) {
  // A 64 x 32 land-use texture at setting 3 (factor 1/4): nearest texels.
  mnw.tex_res = 3;
  std::vector<unsigned char> rgba(64 * 32 * 4);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 64; x++) {
      unsigned char* p = &rgba[(y * 64 + x) * 4];
      p[0] = (unsigned char)x;
      p[1] = (unsigned char)y;
      p[2] = 7;
      p[3] = 255;
    }
  ASSERT_TRUE(write_rgba_png(file("land.png"), 64, 32, rgba.data(), 1.0 / 2.2));
  ASSERT_EQ(OGL_texbmp(tex_scaled, 5, filt_linear, "land.png"), 1);
  EXPECT_EQ(ren.tex_dx_tot[5], 16.0f);
  EXPECT_EQ(ren.tex_dy_tot[5], 8.0f);
  for (int j = 0; j < 8; j++)
    for (int i = 0; i < 16; i++) {
      const unsigned char* t = texel(i, j, 16, 3);
      EXPECT_EQ(t[0], 4 * i);
      EXPECT_EQ(t[1], 31 - 4 * j);  // image row 4j is file row 31 - 4j
    }

  // A reduced texture's padding is cleared, whatever the scratch image held.
  std::vector<unsigned char> odd(12 * 6 * 4, 200);
  ASSERT_TRUE(write_rgba_png(file("odd.png"), 12, 6, odd.data(), 1.0 / 2.2));
  std::memset(scratch_array, 0x55, IMAGE_BUFFER_BYTES);
  ASSERT_EQ(OGL_texbmp(tex_scaled, 5, filt_linear, "odd.png"), 1);
  EXPECT_EQ(ren.tex_dx_vis[5], 3.0f);
  EXPECT_EQ(ren.tex_dx_tot[5], 4.0f);
  EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 12),
            (std::vector<int>{200, 200, 200, 200, 200, 200, 200, 200, 200, 0, 0, 0}));

  // An overlay blends over what the scratch image holds, alpha adding up.
  for (int k = 0; k < 1024 * 4; k += 4) {
    scratch_array[k] = 100;
    scratch_array[k + 1] = 100;
    scratch_array[k + 2] = 100;
    scratch_array[k + 3] = 50;
  }
  const unsigned char over[] = {200, 0, 50, 255, 0, 0, 0, 0, 255, 255, 255, 51};
  ASSERT_TRUE(write_rgba_png(file("over.png"), 3, 1, over, 1.0 / 2.2));
  ASSERT_EQ(OGL_texbmp(tex_overlay, 500, filt_linear, "over.png"), 1);
  EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 8),
            (std::vector<int>{200, 0, 50, 255, 100, 100, 100, 50}));
  for (int k = 8; k < 11; k++) EXPECT_NEAR(scratch_array[k], 100 * 0.8 + 255 * 0.2, 1);
  EXPECT_EQ(scratch_array[11], 101);
  EXPECT_EQ(std::vector<int>(scratch_array + 12, scratch_array + 16),
            (std::vector<int>{100, 100, 100, 50}));

  // A taller overlay: the file's top row lands on the image's top row.
  std::vector<unsigned char> tall(2 * 3 * 4, 255);
  for (int row = 0; row < 3; row++) tall[(std::size_t)row * 8] = tall[(std::size_t)row * 8 + 4] = (unsigned char)(10 * (row + 1));
  ASSERT_TRUE(write_rgba_png(file("tall.png"), 2, 3, tall.data(), 1.0 / 2.2));
  ASSERT_EQ(OGL_texbmp(tex_overlay, 500, filt_linear, "tall.png"), 1);
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 2; x++) EXPECT_EQ(texel(x, y, 1024, 4)[0], 10 * (3 - y)) << x << "," << y;
  EXPECT_TRUE(testkit::alerts().empty());
}

// A PNG read at full size as a texture: its padding columns and rows, up
// to the powers of two it is uploaded at, are cleared whatever the scratch
// image held, and its own texels are the file's.
TEST_F(Loader, AFullSizePngTexturesPaddingIsCleared) {
  struct size {
    int w, h;
  };
  for (const size sz : {size{4, 3}, size{3, 3}, size{3, 4}}) {
    std::vector<unsigned char> rgba((std::size_t)sz.w * sz.h * 4, 200);
    ASSERT_TRUE(write_rgba_png(file("full.png"), sz.w, sz.h, rgba.data(), 1.0 / 2.2));
    std::memset(scratch_array, 0x55, IMAGE_BUFFER_BYTES);
    ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "full.png"), 1);
    ASSERT_EQ(ren.tex_dx_tot[500], 4.0f);
    ASSERT_EQ(ren.tex_dy_tot[500], 4.0f);
    for (int y = 0; y < 4; y++)
      for (int x = 0; x < 4; x++)
        for (int k = 0; k < 3; k++)
          EXPECT_EQ(texel(x, y, 4, 3)[k], x < sz.w && y < sz.h ? 200 : 0)
              << sz.w << "x" << sz.h << " at " << x << "," << y;
  }
}

TEST_F(Loader, BmpTexelsGammaAndDerivedAlpha) {
  // Pixels bottom row first: (90,120,150) and the two near-magentas.
  std::vector<unsigned char> bgr = {150, 120, 90, 255, 0, 255, 254, 0, 255};
  write_file(file("b.bmp"), make_bmp(3, 1, bgr));
  ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_bright_alpha, "b.bmp"), 1);
  EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 4),
            (std::vector<int>{109, 138, 165, 137}));
  ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_magenta_key, "b.bmp"), 1);
  EXPECT_EQ(texel(1, 0, 1024, 4)[3], 0);
  EXPECT_EQ(texel(2, 0, 1024, 4)[3], 255);
  // Aircraft paint keys magenta whatever filter kind it is read with.
  ASSERT_EQ(OGL_texbmp(tex_scaled, 426, filt_bright_alpha, "b.bmp"), 1);
  EXPECT_EQ(texel(0, 0, 4, 4)[3], 255);
  EXPECT_EQ(texel(1, 0, 4, 4)[3], 0);
  // A texture's padding is cleared; a plain read leaves the rest as it was.
  std::memset(scratch_array, 0x55, IMAGE_BUFFER_BYTES);
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "b.bmp"), 1);
  EXPECT_EQ(ren.tex_dx_tot[500], 4.0f);
  EXPECT_EQ(std::vector<int>(scratch_array + 9, scratch_array + 13), (std::vector<int>{0, 0, 0, 0x55}));
  // Rows as wide as the texture: the padding rows above them are cleared.
  write_file(file("w.bmp"), make_bmp(4, 3, std::vector<unsigned char>(36, 90)));
  std::memset(scratch_array, 0x55, IMAGE_BUFFER_BYTES);
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "w.bmp"), 1);
  ASSERT_EQ(ren.tex_dy_tot[500], 4.0f);
  EXPECT_EQ(scratch_array[35], corrected(90));
  EXPECT_EQ(std::vector<int>(scratch_array + 36, scratch_array + 48), std::vector<int>(12, 0));
  EXPECT_EQ(scratch_array[48], 0x55);
  write_file(file("c.bmp"), make_bmp(3, 1, bgr));
  // A PNG of the same name wins whatever extension is asked for; a PNG of
  // seven bytes or fewer counts as missing.
  write_file(file("c.png"), {0x89, 'P', 'N', 'G', 13, 10, 26});
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "c.png"), 1);
  EXPECT_EQ(scratch_array[0], 109);
  const unsigned char red[] = {255, 0, 0, 255};
  ASSERT_TRUE(write_rgba_png(file("c.png"), 1, 1, red, 1.0 / 2.2));
  ASSERT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "c.bmp"), 1);
  EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 3), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(OGL_texbmp(tex_load, 500, filt_linear, "world:none.bmp"), 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

// Rows of a width that pads them, read at every texel size without a
// reduction: each texel lands at its own row and column with its colours
// swapped and corrected, whatever the padding of the file's rows and the
// row width of the image it is read into.
TEST_F(Loader, BmpRowsLandTexelForTexelAtEveryTexelSize) {
  const int w = 5, h = 3;
  std::vector<unsigned char> bgr;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int k = 0; k < 3; k++) bgr.push_back((unsigned char)(20 + 40 * x + 13 * y + 70 * k));
  write_file(file("rows.bmp"), make_bmp(w, h, bgr));
  const struct {
    int type, filter, row_texels, bytes;
  } cases[] = {
      {tex_plain, filt_linear, 1024, 4},
      {tex_scaled, filt_linear, 8, 3},
      {tex_scaled, filt_bright_alpha, 8, 4},
      {tex_scaled, filt_alpha_mip, 8, 1},
  };
  for (const auto& c : cases) {
    std::memset(scratch_array, 0x55, IMAGE_BUFFER_BYTES);
    ASSERT_EQ(OGL_texbmp(c.type, 500, c.filter, "rows.bmp"), 1) << c.bytes;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        const unsigned char* b = &bgr[((std::size_t)y * w + x) * 3];
        const int rgb[3] = {corrected(b[2]), corrected(b[1]), corrected(b[0])};
        const unsigned char* t = texel(x, y, c.row_texels, c.bytes);
        for (int k = 0; k < std::min(c.bytes, 3); k++) EXPECT_EQ(t[k], rgb[k]) << c.bytes << " " << x << "," << y;
        if (c.bytes == 4) {
          const int alpha = c.filter == filt_bright_alpha ? (rgb[0] + rgb[1] + rgb[2]) / 3 : 255;
          EXPECT_EQ(t[3], alpha) << x << "," << y;
        }
      }
    // The padding of a texture's rows is cleared; a plain read leaves the
    // rest of its rows as they were.
    const int after = c.type == tex_plain ? 0x55 : 0;
    EXPECT_EQ(texel(w, 1, c.row_texels, c.bytes)[0], after) << c.bytes;
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

// A full path outside the program folder names that file, not one of the
// bitmap folder's (a picture the user chose anywhere on the disk).
TEST_F(Loader, AFullPathOutsideTheProgramFolderIsReadWhereItLies) {
  const std::string elsewhere = OS_make_temp_dir() + "/";
  write_file(elsewhere + "far.bmp", make_bmp(1, 1, {0, 0, 255}));
  write_file(file("far.bmp"), make_bmp(1, 1, {255, 0, 0}));
  write_file(file("near.bmp"), make_bmp(1, 1, {0, 255, 0}));
  const struct {
    std::string path;
    int red, green, blue;
  } cases[] = {
      {elsewhere + "far.bmp", 255, 0, 0},
      {"far.bmp", 0, 0, 255},
      {files.dir + "near.bmp", 0, 255, 0},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, c.path), 1) << c.path;
    EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 3), (std::vector<int>{c.red, c.green, c.blue}))
        << c.path;
  }
  EXPECT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, elsewhere + "near.bmp"), 0);
  OS_remove_tree(elsewhere.substr(0, elsewhere.size() - 1));
}

// The same 24-bit image with the larger info headers image tools write: the
// pixels are where the file header says, after the info header (and after a
// gap some writers leave), not at 54.
TEST_F(Loader, BmpPixelsStartWhereTheFileHeaderSays) {
  const std::vector<unsigned char> bgr = {150, 120, 90, 10, 20, 30};
  const std::vector<unsigned char> plain = make_bmp(2, 1, bgr);
  const struct {
    uint32_t info_bytes, gap;
  } cases[] = {{40, 0}, {108, 0}, {124, 0}, {124, 6}};
  for (const auto& c : cases) {
    std::vector<unsigned char> d(plain.begin(), plain.begin() + 54);
    d.resize(14 + c.info_bytes + c.gap, 0);
    put_le(d, 10, 14 + c.info_bytes + c.gap, 4);
    put_le(d, 14, c.info_bytes, 4);
    d.insert(d.end(), plain.begin() + 54, plain.end());
    put_le(d, 2, (uint32_t)d.size(), 4);
    write_file(file("big.bmp"), d);
    std::memset(scratch_array, 0, 16);
    ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, "big.bmp"), 1) << c.info_bytes;
    EXPECT_EQ(std::vector<int>(scratch_array, scratch_array + 8),
              (std::vector<int>{109, 138, 165, 255, corrected(30), corrected(20), corrected(10), 255}))
        << c.info_bytes << " + " << c.gap;
  }
  EXPECT_TRUE(testkit::alerts().empty());

  // An offset that leaves no room for the pixels, or lies past the end, is refused.
  for (uint32_t at : {(uint32_t)plain.size() - 5, (uint32_t)plain.size() + 1, 0xFFFFFFF0u}) {
    std::vector<unsigned char> d = plain;
    put_le(d, 10, at, 4);
    write_file(file("off.bmp"), d);
    testkit::clear_alerts();
    EXPECT_THROW(OGL_texbmp(tex_plain, 500, filt_linear, "off.bmp"), XException) << at;
    EXPECT_EQ(last_fatal(), "Bitmap file is shorter than its pixel rows!") << at;
  }
}

TEST_F(Loader, InstrumentImagesCompositeAtTheirSlot) {
  veh[0].ins_size[12] = 0.5f;
  veh[0].ins_x[12] = 300.0f;
  veh[0].ins_y[12] = 200.0f;
  // 128 x 64, green with a magenta column at x = 10 (seen at half size as column 5).
  std::vector<unsigned char> bgr(128 * 64 * 3);
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 128; x++) {
      unsigned char* p = &bgr[(y * 128 + x) * 3];
      bool key = x == 10;
      p[0] = key ? 255 : 0;
      p[1] = key ? 0 : 255;
      p[2] = key ? 255 : 0;
    }
  write_file(file("slot.bmp"), make_bmp(128, 64, bgr));
  std::memset(scratch_array, 7, IMAGE_BUFFER_BYTES);
  ASSERT_EQ(OGL_texbmp(tex_panel_slot, 7942 + 12, filt_linear, "slot.bmp"), 1);
  EXPECT_EQ(ren.tex_dx_vis[7954], 64.0f);
  EXPECT_EQ(ren.tex_dy_vis[7954], 32.0f);
  EXPECT_EQ(texel(268, 184, 1024, 4)[1], 255);  // lower-left texel
  EXPECT_EQ(texel(331, 215, 1024, 4)[1], 255);  // upper-right texel
  EXPECT_EQ(texel(267, 184, 1024, 4)[1], 7);
  EXPECT_EQ(texel(332, 215, 1024, 4)[1], 7);
  EXPECT_EQ(texel(268, 216, 1024, 4)[1], 7);
  EXPECT_EQ(texel(273, 190, 1024, 4)[1], 7);  // the magenta column lets the panel through
  // A slot outside 0..299 stops.
  EXPECT_THROW(OGL_texbmp(tex_panel_slot, 7942 + 300, filt_linear, "slot.bmp"), XException);
  EXPECT_EQ(last_fatal(), "Bad instrument index!");
}

// While a composite cache lives, a PNG composited at several slots is read
// once: a later slot places the first read's texels at its own place and
// size even after the file changed, an image loaded for any other use reads
// the file, and the file is read afresh once the cache is gone.
TEST_F(Loader, ARepeatedInstrumentImageIsReadOnceWhileTheCacheLives) {
  const int small = 3, big = 4;
  veh[0].ins_size[small] = 1.0f;
  veh[0].ins_x[small] = 100.0f;
  veh[0].ins_y[small] = 50.0f;
  veh[0].ins_size[big] = 2.0f;
  veh[0].ins_x[big] = 300.0f;
  veh[0].ins_y[big] = 200.0f;
  auto image = [](unsigned char base) {
    std::vector<unsigned char> rgba(4 * 2 * 4);
    for (std::size_t k = 0; k < rgba.size(); k += 4) {
      rgba[k] = (unsigned char)(base + k);
      rgba[k + 1] = (unsigned char)(base + 2 * k);
      rgba[k + 2] = 9;
      rgba[k + 3] = 255;
    }
    return rgba;
  };
  const std::vector<unsigned char> first = image(10), second = image(90);
  auto both_slots = [&] {
    std::memset(scratch_array, 0, IMAGE_BUFFER_BYTES);
    EXPECT_EQ(OGL_texbmp(tex_panel_slot, 7942 + small, filt_linear, "gauge.png"), 1);
    EXPECT_EQ(OGL_texbmp(tex_panel_slot, 7942 + big, filt_linear, "gauge.png"), 1);
    return std::vector<unsigned char>(scratch_array, scratch_array + IMAGE_BUFFER_BYTES);
  };
  ASSERT_TRUE(write_rgba_png(file("gauge.png"), 4, 2, first.data(), 1.0 / 2.2));
  const std::vector<unsigned char> uncached = both_slots();
  ASSERT_NE(texel(298, 198, 1024, 4)[0], 0);  // the big slot's lower-left texel

  {
    const composite_image_cache cache;
    std::memset(scratch_array, 0, IMAGE_BUFFER_BYTES);
    ASSERT_EQ(OGL_texbmp(tex_panel_slot, 7942 + small, filt_linear, "gauge.png"), 1);
    ASSERT_TRUE(write_rgba_png(file("gauge.png"), 4, 2, second.data(), 1.0 / 2.2));
    ASSERT_EQ(OGL_texbmp(tex_panel_slot, 7942 + big, filt_linear, "gauge.png"), 1);
    EXPECT_EQ(ren.tex_dx_vis[7942 + big], 8.0f);
    EXPECT_EQ(ren.tex_dy_vis[7942 + big], 4.0f);
    EXPECT_TRUE(std::memcmp(scratch_array, uncached.data(), IMAGE_BUFFER_BYTES) == 0);

    ASSERT_EQ(OGL_texbmp(tex_scaled, 5, filt_linear, "gauge.png"), 1);
    EXPECT_EQ(scratch_array[0], second[4 * 4]);  // the new file's bottom row comes first
  }
  EXPECT_NE(both_slots(), uncached);
  EXPECT_EQ(texel(298, 198, 1024, 4)[2], 9);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Loader, FailuresStopWithTheirMessages) {
  auto png_of = [&](const char* name, int w, int h) {
    std::vector<unsigned char> rgba((std::size_t)w * h * 4, 200);
    ASSERT_TRUE(write_rgba_png(file(name), w, h, rgba.data(), 1.0 / 2.2));
  };
  png_of("wide.png", 2048, 1);
  png_of("terrain.png", 512, 384);
  std::vector<unsigned char> whole = read_file(file("terrain.png"));
  write_file(file("cut.png"), std::vector<unsigned char>(whole.begin(), whole.begin() + 100));
  write_file(file("fake.png"), std::vector<unsigned char>(40, 'x'));
  std::vector<unsigned char> bgr(8 * 8 * 3, 100);
  auto bmp_with = [&](const char* name, std::size_t at, uint32_t v, int n) {
    std::vector<unsigned char> d = make_bmp(8, 8, bgr);
    put_le(d, at, v, n);
    write_file(file(name), d);
  };
  bmp_with("notbmp.bmp", 0, 0x4D42 + 1, 2);
  bmp_with("broad.bmp", 18, 1025, 4);
  bmp_with("tall.bmp", 22, 1025, 4);
  bmp_with("deep.bmp", 28, 8, 2);
  bmp_with("packed.bmp", 30, 1, 4);
  bmp_with("upside.bmp", 22, (uint32_t)-8, 4);
  std::vector<unsigned char> short_bmp = make_bmp(8, 8, bgr);
  short_bmp.resize(short_bmp.size() - 10);
  write_file(file("short.bmp"), short_bmp);

  struct {
    int type, index, filter;
    const char* name;
    const char* message;
  } cases[] = {
      {tex_scaled, 500, filt_linear, "wide.png",
       "Trying to create a texture either less than 1 or greater than 1024!"},
      {tex_scaled, 5, filt_linear, "terrain.png", "Wrong size terrain texture!"},
      {tex_scaled, 500, filt_linear, "fake.png", "PING-FILE ERROR!"},
      {tex_scaled, 500, filt_linear, "cut.png", "PNG error!"},
      {tex_scaled, 500, filt_linear, "notbmp.bmp",
       "Trying to read a texture bitmap that is not a bitmap"},
      {tex_scaled, 500, filt_linear, "broad.bmp", "Bitmap too wide! (max is 1024)"},
      {tex_scaled, 500, filt_linear, "tall.bmp", "Bitmap too tall! (max is 1024)"},
      {tex_scaled, 500, filt_linear, "deep.bmp", "Wrong bitmap color depth for texture!"},
      {tex_scaled, 500, filt_linear, "packed.bmp", "Bitmap is compressed!"},
      {tex_scaled, 500, filt_linear, "upside.bmp",
       "Trying to create a texture either less than 1 or greater than 1024!"},
      {tex_scaled, 500, filt_linear, "short.bmp", "Bitmap file is shorter than its pixel rows!"},
      {-99, 500, filt_linear, "wide.png", "Trying to creata an invalid texture type!"},
      {tex_scaled, 9142, filt_linear, "wide.png", "Trying to bind too low or high a texture index!"},
      {tex_scaled, 500, -106, "short.bmp", "Trying to bind an invalid filter type!"},
  };
  for (const auto& c : cases) {
    testkit::clear_alerts();
    EXPECT_THROW(OGL_texbmp(c.type, c.index, c.filter, c.name), XException) << c.name;
    EXPECT_EQ(last_fatal(), c.message) << c.name;
    if (!testkit::alerts().empty()) {
      EXPECT_EQ(testkit::alerts().back().file, "HL_BITMAP");
    }
  }
  // After a failed read the next one works.
  const unsigned char px[] = {1, 2, 3, 255};
  ASSERT_TRUE(write_rgba_png(file("ok.png"), 1, 1, px, 1.0 / 2.2));
  EXPECT_EQ(OGL_texbmp(tex_scaled, 500, filt_linear, "ok.png"), 1);
  EXPECT_EQ(scratch_array[2], 3);

  // Read in flight, the same files are refused in the error log, a kind a
  // second at most, and the flight goes on; the next alert is an alert again.
  FILE* const saved_log = xer;
  xer = std::tmpfile();
  ASSERT_NE(xer, nullptr);
  mnw.real_time = 1000.0f;
  testkit::clear_alerts();
  for (const char* name : {"cut.png", "cut.png", "fake.png", "short.bmp", "wide.png"})
    EXPECT_EQ(OGL_texbmp_in_flight(tex_load, 500, filt_linear, name), 0) << name;
  EXPECT_EQ(OGL_texbmp_in_flight(tex_load, 500, filt_linear, "ok.png"), 1);
  EXPECT_TRUE(testkit::alerts().empty());
  std::rewind(xer);
  std::vector<std::string> lines;
  for (char line[512]; std::fgets(line, sizeof line, xer);) lines.push_back(line);
  std::fclose(xer);
  xer = saved_log;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("An image is drawn without its file: PNG error!", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("cut.png"), std::string::npos);
  EXPECT_NE(lines[3].find("greater than 1024"), std::string::npos) << lines[3];
  EXPECT_THROW(OGL_texbmp(tex_scaled, 500, filt_linear, "cut.png"), XException);
  EXPECT_EQ(last_fatal(), "PNG error!");

  // A texture booked at a size that is not a power of two is never uploaded.
  ren.tex_dx_tot[500] = 512;
  ren.tex_dy_tot[500] = 384;
  testkit::clear_alerts();
  EXPECT_THROW(OGL_load_tex("odd", 500, 0, filt_linear, GL_RGB, scratch_array), XException);
  EXPECT_EQ(last_fatal(), "OGL_load_tex: Trying to read a texture that is not a power of 2!");
  EXPECT_EQ(testkit::alerts().back().line_no, 140);
}

TEST_F(Loader, WrittenBmpHasItsHeaderAndReadsBack) {
  // 1024 x 768, each texel its own colour.
  for (int y = 0; y < 768; y++)
    for (int x = 0; x < 1024; x++) {
      unsigned char* p = scratch_array + ((std::size_t)y * 1024 + x) * 3;
      p[0] = (unsigned char)x;
      p[1] = (unsigned char)y;
      p[2] = (unsigned char)(x >> 8 | (y >> 8) << 4);
    }
  const std::string path = file("shot.bmp");
  OGL_make_bmp(path, 1024, 768);
  std::vector<unsigned char> d = read_file(path);
  ASSERT_EQ(d.size(), 2359350u);
  EXPECT_EQ(get_le(d, 0, 2), 0x4D42u);
  EXPECT_EQ(get_le(d, 2, 4), 2359350u);
  EXPECT_EQ(get_le(d, 10, 4), 54u);
  EXPECT_EQ(get_le(d, 14, 4), 40u);
  EXPECT_EQ(get_le(d, 18, 4), 1024u);
  EXPECT_EQ(get_le(d, 22, 4), 768u);
  EXPECT_EQ(get_le(d, 28, 2), 24u);
  EXPECT_EQ(get_le(d, 30, 4), 0u);

  // An ordinary image tool reads it: netpbm's bmptopnm gives the top row first.
  const std::string ppm = file("shot.ppm");
  const std::string cmd = "bmptopnm '" + path + "' > '" + ppm + "' 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "bmptopnm (netpbm) is needed";
  std::vector<unsigned char> p = read_file(ppm);
  const std::string head = "P6\n1024 768\n255\n";
  ASSERT_GE(p.size(), head.size() + 1024 * 768 * 3);
  ASSERT_EQ(std::string(p.begin(), p.begin() + head.size()), head);
  const unsigned char* px = p.data() + head.size();
  for (int y : {0, 1, 255, 256, 767})
    for (int x : {0, 3, 511, 1023}) {
      const unsigned char* q = px + ((std::size_t)(767 - y) * 1024 + x) * 3;
      EXPECT_EQ(q[0], (unsigned char)x) << x << "," << y;
      EXPECT_EQ(q[1], (unsigned char)y) << x << "," << y;
      EXPECT_EQ(q[2], (unsigned char)(x >> 8 | (y >> 8) << 4)) << x << "," << y;
    }
  // And the loader reads it back (the gamma table applied).
  std::vector<unsigned char> small(8 * 2 * 3);
  for (std::size_t k = 0; k < small.size(); k++) small[k] = (unsigned char)(k * 9);
  std::memcpy(scratch_array, small.data(), small.size());
  OGL_make_bmp(file("small.bmp"), 8, 2);
  ASSERT_EQ(OGL_texbmp(tex_plain, 500, filt_linear, "small.bmp"), 1);
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 8; x++)
      for (int c = 0; c < 3; c++)
        EXPECT_EQ(texel(x, y, 1024, 4)[c], win_gamma[small[(y * 8 + x) * 3 + c]]);
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
