// Uploading images as textures: the mipmap chain and its memory, the colour
// of transparent texels, and the wrap, filter and anisotropy each index gets.
// These tests draw into a real OpenGL context and need an X display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/tests/bitmap_files.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif
#ifndef GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif
#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace {

class Upload : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    ASSERT_TRUE(OS_create_window("Solvanes", 64, 64, 32));
    ASSERT_TRUE(OS_make_gl_current());
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    for (int& t : o_tex) t = -1;
    ren.num_tex_units = 1;
    tex_clamp_avail = 1;
    mnw.tex_res = 4;
    mnw.xy_scale = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &ren.max_iso);
    glGetError();  // no anisotropy extension: the query fails and max_iso stays 0
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  void TearDown() override { OS_destroy_window(); }

  static int level_width(int index, int level) {
    glBindTexture(GL_TEXTURE_2D, index);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    return w;
  }
  static std::vector<unsigned char> level_texels(int index, int level, int w, int h) {
    glBindTexture(GL_TEXTURE_2D, index);
    std::vector<unsigned char> out((std::size_t)w * h * 4);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  }
  // Uploads a w x h image at the index as its caller would.
  static void upload(int index, int w, int h, int filter, int format, unsigned char* texels) {
    ren.tex_dx_tot[index] = (float)w;
    ren.tex_dy_tot[index] = (float)h;
    OGL_load_tex("test", index, 0, filter, format, texels);
    if (filter == filt_mipmap || filter == filt_bright_alpha_mip || filter == filt_alpha_mip ||
        filter == filt_magenta_key_mip)
      OGL_mini_me("test", index, filter, format, texels);
  }
};

TEST_F(Upload, MipmapChainLevelsAndTextureMemory) {
  // 256 x 256 RGBA: nine levels, 349,524 bytes in all.
  std::vector<unsigned char> img(256 * 256 * 4);
  for (std::size_t k = 0; k < img.size(); k++) img[k] = k % 4 == 3 ? 255 : (unsigned char)(k * 7 % 251);
  const std::vector<unsigned char> original = img;
  upload(501, 256, 256, filt_bright_alpha_mip, GL_RGBA, img.data());
  EXPECT_EQ(ren.tex_vram[501], 349524);
  for (int level = 0, w = 256; level <= 8; level++, w /= 2) EXPECT_EQ(level_width(501, level), w);
  EXPECT_EQ(level_width(501, 9), 0);
  EXPECT_EQ(ren.tex_dx_tot[501], 256.0f);  // back to the full size
  EXPECT_EQ(ren.tex_dy_tot[501], 256.0f);
  // Level 1 averages 2 x 2 blocks of level 0, truncated.
  std::vector<unsigned char> l1 = level_texels(501, 1, 128, 128);
  for (int j : {0, 1, 77, 127})
    for (int i : {0, 5, 127})
      for (int c = 0; c < 4; c++) {
        auto at = [&](int x, int y) { return (int)original[((std::size_t)y * 256 + x) * 4 + c]; };
        int sum = at(2 * i, 2 * j) + at(2 * i + 1, 2 * j) + at(2 * i, 2 * j + 1) + at(2 * i + 1, 2 * j + 1);
        EXPECT_EQ(l1[((std::size_t)j * 128 + i) * 4 + c], sum / 4) << i << "," << j;
      }

  // 1024 x 256 RGB: eleven levels down to 1 x 1, a single row taken twice.
  std::vector<unsigned char> wide(1024 * 256 * 3, 90);
  for (int x = 0; x < 1024; x++) wide[x * 3] = (unsigned char)(x & 1 ? 200 : 100);
  upload(502, 1024, 256, filt_mipmap, GL_RGB, wide.data());
  int bytes = 0;
  for (int level = 0, w = 1024, h = 256; level <= 10; level++) {
    EXPECT_EQ(level_width(502, level), w) << level;
    bytes += w * h * 3;
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
  }
  EXPECT_EQ(level_width(502, 11), 0);
  EXPECT_EQ(ren.tex_vram[502], bytes);

  // 1 x 1 with a mipmap filter: level 0 only.
  unsigned char one[4] = {1, 2, 3, 255};
  upload(503, 1, 1, filt_bright_alpha_mip, GL_RGBA, one);
  EXPECT_EQ(ren.tex_vram[503], 4);
  EXPECT_EQ(level_width(503, 1), 0);
  // Without a mipmap filter one level, and the memory of a re-upload replaces the old.
  std::vector<unsigned char> img2(64 * 64, 0);
  upload(501, 64, 64, filt_linear, GL_ALPHA, img2.data());
  EXPECT_EQ(ren.tex_vram[501], 4096);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Upload, TransparentTexelsTakeTheColourOfVisibleNeighbours) {
  auto image = [] {
    std::vector<unsigned char> img(8 * 8 * 4, 0);
    for (int k = 0; k < 64; k++) img[k * 4] = 1;  // invisible red
    auto put = [&](int x, int y, int r, int g, int b) {
      unsigned char* p = &img[(y * 8 + x) * 4];
      p[0] = (unsigned char)r;
      p[1] = (unsigned char)g;
      p[2] = (unsigned char)b;
      p[3] = 255;
    };
    put(0, 0, 100, 0, 0);
    put(1, 0, 0, 51, 0);
    put(0, 1, 0, 0, 30);
    return img;
  };
  std::vector<unsigned char> img = image();
  upload(500, 8, 8, filt_linear, GL_RGBA, img.data());
  auto px = [&](int x, int y) {
    const unsigned char* p = &img[(y * 8 + x) * 4];
    return std::vector<int>(p, p + 4);
  };
  EXPECT_EQ(px(1, 1), (std::vector<int>{33, 17, 10, 0}));  // mean of three, truncated
  EXPECT_EQ(px(2, 2), (std::vector<int>{33, 17, 10, 0}));  // two texels away still counts
  EXPECT_EQ(px(3, 0), (std::vector<int>{0, 51, 0, 0}));    // only one within reach
  EXPECT_EQ(px(4, 4), (std::vector<int>{1, 0, 0, 0}));     // none within reach: unchanged
  EXPECT_EQ(px(0, 0), (std::vector<int>{100, 0, 0, 255}));
  // The window background, the aircraft textures and the fire's flame
  // cards (drawn adding their colour, alpha or not) keep their colours.
  for (int index : {480, 180, 190, 207}) {
    std::vector<unsigned char> kept = image();
    upload(index, 8, 8, filt_linear, GL_RGBA, kept.data());
    EXPECT_EQ(kept, image()) << index;
  }
  // Index 191 is filled again.
  std::vector<unsigned char> filled = image();
  upload(191, 8, 8, filt_linear, GL_RGBA, filled.data());
  EXPECT_NE(filled, image());
}

// Transparent texels scattered up to every edge, densely, sparsely, and in
// rows of both kinds among rows with none: each transparent texel gets the
// truncated mean of the visible texels within two texels of it, each way,
// as counted one by one.
TEST_F(Upload, EveryTransparentTexelTakesTheMeanOfTheVisibleOnesWithinTwo) {
  const int w = 64, h = 32;
  struct pattern {
    const char* name;
    bool (*clear)(int x, int y, unsigned char r);
  };
  const pattern patterns[] = {
      {"dense", [](int, int, unsigned char r) { return r % 3 != 0; }},
      {"sparse", [](int, int, unsigned char r) { return r % 29 == 0; }},
      {"a handful", [](int x, int y, unsigned char) { return (x == 0 && y == 31) || (x == 37 && y == 5) || (x == 63 && y == 6); }},
      {"mixed rows", [](int, int y, unsigned char r) {
         return y % 9 == 1 || y % 9 == 2 || y % 9 == 8 ? r % 3 != 0 : y % 9 == 5 && r % 40 == 0;
       }},
  };
  for (const pattern& p : patterns) {
    SCOPED_TRACE(p.name);
    std::vector<unsigned char> img((std::size_t)w * h * 4);
    unsigned seed = 12345;
    for (std::size_t k = 0; k < img.size(); k++) {
      seed = seed * 1103515245u + 12345u;
      img[k] = (unsigned char)(seed >> 16);
    }
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        unsigned char& alpha = img[((std::size_t)y * w + x) * 4 + 3];
        alpha = p.clear(x, y, alpha) ? 0 : std::max<unsigned char>(alpha, 1);
      }
    std::vector<unsigned char> want = img;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        unsigned char* t = &want[((std::size_t)y * w + x) * 4];
        if (t[3] != 0) continue;
        int sum[3] = {}, n = 0;
        for (int yy = std::max(0, y - 2); yy <= std::min(h - 1, y + 2); yy++)
          for (int xx = std::max(0, x - 2); xx <= std::min(w - 1, x + 2); xx++) {
            const unsigned char* q = &img[((std::size_t)yy * w + xx) * 4];
            if (q[3] == 0) continue;
            for (int k = 0; k < 3; k++) sum[k] += q[k];
            n++;
          }
        for (int k = 0; k < 3 && n; k++) t[k] = (unsigned char)(sum[k] / n);
      }
    ASSERT_NE(want, img);
    upload(500, w, h, filt_linear, GL_RGBA, img.data());
    EXPECT_EQ(img, want);
  }
}

TEST_F(Upload, WrapFilterAndAnisotropyByIndex) {
  const GLint R = GL_REPEAT, C = GL_CLAMP_TO_EDGE, N = GL_NEAREST, L = GL_LINEAR,
              M = GL_LINEAR_MIPMAP_LINEAR;
  struct {
    int index, filter;
    float xy_scale;
    GLint wrap, min, mag;
    bool sharp;  // the driver's best anisotropy
  } cases[] = {
      {0, filt_mipmap, 1, R, M, L, false},     {48, filt_linear, 1, R, L, L, false},
      {49, filt_linear, 1, C, L, L, false},    {50, filt_mipmap, 1, R, M, L, true},
      {175, filt_linear, 1, R, L, L, true},    {176, filt_linear, 1, C, L, L, true},
      {203, filt_alpha_mip, 1, R, M, L, false}, {206, filt_linear, 1, R, L, L, false},
      {208, filt_bright_alpha, 1, C, L, L, false}, {211, filt_bright_alpha, 1, C, L, L, false},
      {230, filt_linear, 1, C, L, L, false},
      {300, filt_linear, 1, R, L, L, false},   {364, filt_mipmap, 1, R, M, L, true},
      {376, filt_linear, 1, R, L, L, true},    {377, filt_linear, 1, C, L, L, false},
      {468, filt_bright_alpha, 1, C, N, N, false}, {470, filt_mipmap, 1, C, N, N, false},
      {472, filt_linear, 1, C, L, L, false},   {477, filt_linear, 1, R, L, L, false},
      {480, filt_linear, 1.01f, C, N, N, false}, {480, filt_linear, 1.02f, C, L, L, false},
      {999, filt_linear, 1, R, L, L, false},   {1000, filt_mipmap, 1, C, M, L, false},
  };
  unsigned char texels[4 * 4 * 4] = {0};
  for (const auto& c : cases) {
    mnw.xy_scale = c.xy_scale;
    upload(c.index, 4, 4, c.filter, c.filter == filt_alpha_mip ? GL_ALPHA : GL_RGBA, texels);
    glBindTexture(GL_TEXTURE_2D, c.index);
    GLint s = 0, t = 0, mn = 0, mg = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &t);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &mn);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mg);
    EXPECT_EQ(s, c.wrap) << c.index;
    EXPECT_EQ(t, c.wrap) << c.index;
    EXPECT_EQ(mn, c.min) << c.index;
    EXPECT_EQ(mg, c.mag) << c.index;
    if (ren.max_iso >= 1.0f) {
      GLfloat iso = 0;
      glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &iso);
      EXPECT_EQ(iso, c.sharp ? ren.max_iso : 1.0f) << c.index;
    }
  }
  // Without the edge-clamp extension the plain clamp.
  tex_clamp_avail = 0;
  upload(1000, 4, 4, filt_linear, GL_RGBA, texels);
  GLint s = 0;
  glBindTexture(GL_TEXTURE_2D, 1000);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s);
  EXPECT_EQ(s, GL_CLAMP);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(Upload, PngLoadsAsATextureWithItsMipmaps) {
  bitmap_files::folder files;
  const int w = 64, h = 32;
  std::vector<unsigned char> rgba(w * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      unsigned char* p = &rgba[(y * w + x) * 4];
      p[0] = (unsigned char)(4 * x);
      p[1] = (unsigned char)(8 * y);
      p[2] = 60;
      p[3] = 255;
    }
  ASSERT_TRUE(bitmap_files::write_rgba_png(files.dir + "tex.png", w, h, rgba.data(), 1.0 / 2.2));
  ASSERT_EQ(OGL_texbmp(tex_load, 505, filt_bright_alpha_mip, "tex.png"), 1);
  std::vector<unsigned char> level0 = level_texels(505, 0, w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int c = 0; c < 4; c++)
        ASSERT_EQ(level0[((std::size_t)y * w + x) * 4 + c], rgba[((std::size_t)(h - 1 - y) * w + x) * 4 + c])
            << x << "," << y;
  int bytes = 0;
  for (int level = 0, lw = w, lh = h; level <= 6; level++) {
    EXPECT_EQ(level_width(505, level), lw);
    bytes += lw * lh * 4;
    lw = std::max(1, lw / 2);
    lh = std::max(1, lh / 2);
  }
  EXPECT_EQ(level_width(505, 7), 0);
  EXPECT_EQ(ren.tex_vram[505], bytes);
  // A file that is missing uploads nothing and leaves the sizes as they were.
  EXPECT_EQ(OGL_texbmp(tex_load, 505, filt_mipmap, "gone.png"), 0);
  EXPECT_EQ(ren.tex_dx_tot[505], 64.0f);
  EXPECT_EQ(ren.tex_vram[505], bytes);
  EXPECT_TRUE(testkit::alerts().empty());
}

// An image uploaded again over a texture: at the size and kind it had, or
// at another, the texture then holds the new texels at the new size, every
// mipmap level included.
TEST_F(Upload, AnUploadAgainReplacesTheTexelsAtEitherSize) {
  struct step {
    int w, h, filter, format;
    unsigned char value;
  };
  const step steps[] = {
      {16, 16, filt_linear, GL_RGBA, 10},  {16, 16, filt_linear, GL_RGBA, 20},
      {16, 16, filt_mipmap, GL_RGBA, 30},  {16, 16, filt_mipmap, GL_RGBA, 40},
      {32, 8, filt_mipmap, GL_RGBA, 50},   {32, 8, filt_linear, GL_RGB, 60},
      {32, 8, filt_linear, GL_RGB, 70},    {16, 16, filt_linear, GL_RGBA, 80},
  };
  for (const step& s : steps) {
    SCOPED_TRACE(s.value);
    const int bytes = s.format == GL_RGBA ? 4 : 3;
    std::vector<unsigned char> img((std::size_t)s.w * s.h * bytes, s.value);
    upload(480, s.w, s.h, s.filter, s.format, img.data());
    EXPECT_EQ(level_width(480, 0), s.w);
    const int levels = s.filter == filt_mipmap ? 5 : 1;
    for (int level = 0, w = s.w, h = s.h; level < levels; level++) {
      const std::vector<unsigned char> got = level_texels(480, level, w, h);
      EXPECT_EQ(got[0], s.value) << level;
      EXPECT_EQ(got[got.size() - 4], s.value) << level;
      w = std::max(1, w / 2);
      h = std::max(1, h / 2);
    }
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
