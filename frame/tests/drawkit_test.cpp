// The drawing kit: how a colour reaches OpenGL, the state switch and the
// texture cache, projections and scissoring, the primitives read back from
// the frame, the window background and screenshot files.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_background.h"
#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

using drawkit_support::pixel;

namespace {

// With nothing recorded the result is -1 in all four parts, which no expected colour has, so a
// missing colour call fails the comparison instead of reading an empty list.
std::array<float, 4> last_colour() {
  const auto& c = gl_record::got().colours;
  return c.empty() ? std::array<float, 4>{-1, -1, -1, -1} : c.back();
}

void expect_colour(std::array<float, 4> want, const char* what) {
  std::array<float, 4> got = last_colour();
  for (int k = 0; k < 4; k++) EXPECT_FLOAT_EQ(got[k], want[k]) << what << " component " << k;
}

// Gives the tests known table colours and neutral lighting, alpha and night vision. Recording
// starts last, so the log holds only what the test itself sets. Colours 40 and 41 are given the
// same value on purpose: a difference between them can then come only from their index.
class Colour : public ::testing::Test {
 protected:
  void SetUp() override {
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    OGL_assigncolor(0, 1, 1, 1);
    OGL_assigncolor(1, 0.8f, 0, 0);
    OGL_assigncolor(15, 0, 0, 0);
    OGL_assigncolor(40, 0.8f, 0.6f, 0.4f);
    OGL_assigncolor(41, 0.8f, 0.6f, 0.4f);
    gl_record::start();
  }
  // Runs the set-up again so that dimmed lighting or night vision does not leak into later tests.
  void TearDown() override { SetUp(); }
};

// Index 40 is dimmed and index 41 is not, so the limit lies between them: 0.8 * 0.5 gives 0.4 for
// the one, and the other keeps 0.8. For an RGBA colour the last argument decides instead, 0 to dim
// and 1 to keep.
TEST_F(Colour, ManualLightingDimsOnlyTheInterfaceColours) {
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.5f;
  OGL_setcolorINDEX(40, 1.0f);
  expect_colour({0.4f, 0.3f, 0.2f, 1.0f}, "colour 40");
  OGL_setcolorINDEX(41, 1.0f);
  expect_colour({0.8f, 0.6f, 0.4f, 1.0f}, "colour 41");
  OGL_setcolorRGBA(0.8f, 0.6f, 0.4f, 1.0f, 0);
  expect_colour({0.4f, 0.3f, 0.2f, 1.0f}, "unlit RGBA");
  OGL_setcolorRGBA(0.8f, 0.6f, 0.4f, 1.0f, 1);
  expect_colour({0.8f, 0.6f, 0.4f, 1.0f}, "self-lit RGBA");
}

TEST_F(Colour, AlphaAboveNinetyNineHundredthsIsOpaque) {
  OGL_setcolorINDEX(1, 0.995f);
  expect_colour({0.8f, 0, 0, 1.0f}, "0.995");
  OGL_setcolorINDEX(1, 0.98f);
  expect_colour({0.8f, 0, 0, 0.98f}, "0.98");
  OGL_setcolorINDEX(1, 0.99f);  // the float nearest 0.99 lies above it
  expect_colour({0.8f, 0, 0, 1.0f}, "0.99f");
  OGL_setcolorRGBA(1, 1, 1, 0.995f, 1);  // RGBA keeps its alpha
  expect_colour({1, 1, 1, 0.995f}, "RGBA 0.995");
}

// The panel's alpha scales the one asked for, here 1.0 to 0.4. Under night vision the light moves
// to the green part: red 0.8 becomes green 0.8, and black stays black.
TEST_F(Colour, SimulatorAlphaFactorAndNightVision) {
  ren.current_alpha = 0.4f;
  OGL_setcolorINDEX(0, 1.0f);
  expect_colour({1, 1, 1, 0.4f}, "see-through panel");
  ren.current_alpha = 1.0f;
  ren.night_vision_on = 1;
  OGL_setcolorINDEX(1, 1.0f);
  expect_colour({0, 0.8f, 0, 1}, "red under night vision");
  OGL_setcolorINDEX(0, 1.0f);
  expect_colour({0, 1, 0, 1}, "white under night vision");
  OGL_setcolorINDEX(15, 1.0f);
  expect_colour({0, 0, 0, 1}, "black under night vision");
}

TEST_F(Colour, Spectrum) {
  // The first two ratios lie outside the scale and get fixed colours, black for -1 and magenta for
  // 2; the others are points along it, from red at a sixth through yellow at a half.
  const struct {
    float rat;
    std::array<float, 4> rgba;
  } cases[] = {
      {-1.0f, {0, 0, 0, 1}},        {2.0f, {0.8f, 0, 0.8f, 1}}, {0.25f, {1, 0.16f, 0.04f, 1}},
      {1.0f / 6.0f, {1, 0, 0, 1}},  {0.5f, {1, 1, 0, 1}},       {0.75f, {0, 0.5f, 0.5f, 1}},
  };
  for (const auto& c : cases) {
    OGL_spectrum_rgb(c.rat);
    std::array<float, 4> got = last_colour();
    for (int k = 0; k < 4; k++) EXPECT_NEAR(got[k], c.rgba[k], 1e-6f) << c.rat << " component " << k;
  }
  // The panel's alpha reaches the spectrum colours as well.
  ren.current_alpha = 0.4f;
  OGL_spectrum_rgb(0.5f);
  EXPECT_FLOAT_EQ(last_colour()[3], 0.4f);
}

TEST(Primitives2d, CircleAndQuadNormals) {
  // No window is opened here, so the test fills the sine and cosine tables itself, with index 360
  // included for the closing point of the circle.
  for (int i = 0; i <= 360; i++) {
    lookup_sin[i] = std::sin(i * 3.1415927f / 180.0f);
    lookup_cos[i] = std::cos(i * 3.1415927f / 180.0f);
  }
  mnw.win_x = 10.0f;
  mnw.win_y = 20.0f;
  gl_record::start();
  // A point each 5 degrees makes 72 steps, and the first point repeated closes the strip, hence
  // 73. The centre is the window corner plus the position plus half a pixel: x = 10 + 100 + 0.5 =
  // 110.5, and the top is y = 20 + 100 + 50 + 0.5 = 170.5.
  OGL_framecircle(45, 100.0f, 100.0f, 50.0f);
  const gl_record::log& log = gl_record::got();
  ASSERT_EQ(log.prims.size(), 1u);
  EXPECT_EQ(log.prims[0].mode, (GLenum)GL_LINE_STRIP);
  ASSERT_EQ(log.prims[0].v.size(), 73u);
  for (size_t i : {(size_t)0, (size_t)72}) {  // both ends at the top
    EXPECT_NEAR(log.prims[0].v[i].x, 110.5f, 1e-4f);
    EXPECT_NEAR(log.prims[0].v[i].y, 170.5f, 1e-4f);
  }
  EXPECT_NEAR(log.prims[0].v[18].x, 160.5f, 1e-4f);  // 90 degrees: to the right

  gl_record::start();
  // Four equal corners span no plane, so their cross product is zero and cannot be scaled to a
  // unit normal; the quad must still get a usable one.
  float same[3] = {1, 2, 3};
  float p1[3] = {0, 0, 0}, p2[3] = {0, 0, 1}, p3[3] = {1, 0, 1}, p4[3] = {1, 0, 0};
  glBegin(GL_QUADS);
  OGL_3dquad(same, same, same, same);
  OGL_3dquad(p1, p2, p3, p4);
  OGL_3dquad_range(p1, p2, p3, p4, 0.0f, 0.0f, 2.0f, 4.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  glEnd();
  // Three quads in one glBegin give one normal each and 12 vertices: 4 to 7 belong to the second
  // quad and 8 to 11 to the third, so v[10] is that quad's p3.
  const gl_record::primitive& q = gl_record::got().prims[0];
  ASSERT_EQ(q.normals.size(), 3u);
  EXPECT_EQ(q.normals[0], (std::array<float, 3>{0, 1, 0}));  // no direction: up
  // u = p3 - p2 = (1, 0, 0), v = p2 - p1 = (0, 0, 1): u x v = (0, -1, 0).
  EXPECT_EQ(q.normals[1], (std::array<float, 3>{0, -1, 0}));
  ASSERT_EQ(q.v.size(), 12u);
  EXPECT_EQ(q.v[4].s, 1.0f);  // OGL_3dquad: (1, 1) at the first point
  EXPECT_EQ(q.v[4].t, 1.0f);
  EXPECT_EQ(q.v[10].s, 0.5f);  // laid over x 0..2 and z 0..4: p3 = (1, 0, 1)
  EXPECT_EQ(q.v[10].t, 0.25f);
  mnw.win_x = mnw.win_y = 0.0f;
}

// Works out by hand what a 1920 x 1080 screen gives. The scale is 1080 / 768 = 1.40625, so the
// screen is 1365.33 units wide and 341.33 of them lie outside the 1024-unit design area, 170.67 on
// each side. The 9s passed to the 2-D pass must have no effect, as its range comes from mnw.
TEST(Viewport, TwoDimensionalPassCoversTheVirtualScreen) {
  mnw.x_res_now = 1920;
  mnw.y_res_now = 1080;
  mnw.xy_scale = 1.40625f;
  mnw.x_off = (1920.0f / 1.40625f - 1024.0f) * 0.5f;
  mnw.y_off = 0.0f;
  mnw.x1_pix = -mnw.x_off;
  mnw.x2_pix = 1024.0f + mnw.x_off;
  mnw.y1_pix = 0.0f;
  mnw.y2_pix = 768.0f;
  gl_record::start();
  OGL_viewport(2, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1.0f);
  const gl_record::log& log = gl_record::got();
  ASSERT_EQ(log.ortho.size(), 1u);
  EXPECT_NEAR(log.ortho[0][0], -170.6667, 1e-3);
  EXPECT_NEAR(log.ortho[0][1], 1194.6667, 1e-3);
  EXPECT_EQ(log.ortho[0][3], 768.0);
  EXPECT_EQ(log.viewport[0], (std::array<int, 4>{0, 0, 1920, 1080}));

  // A 3-D pass: slopes times the near plane, the vertical ones by the aspect,
  // the rectangle from units into pixels.
  gl_record::start();
  // The rectangle is 720 x 540 pixels. The left edge is slope -1 times near plane 2, divided by
  // the last argument 2, which is -1; the top is 1 * 2 * 540 / 720 / 2 = 0.75.
  OGL_viewport(3, -1.0f, -1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 512.0f, 384.0f, 2.0f, 1000.0f, 2.0f);
  const gl_record::log& l3 = gl_record::got();
  ASSERT_EQ(l3.frustum.size(), 1u);
  const double dx = 512.0 * 1.40625, dy = 384.0 * 1.40625;
  EXPECT_NEAR(l3.frustum[0][0], -1.0, 1e-6);
  EXPECT_NEAR(l3.frustum[0][3], 2.0 * dy / dx / 2.0, 1e-6);
  EXPECT_EQ(l3.frustum[0][4], 2.0);
  EXPECT_EQ(l3.viewport[0][0], (int)(170.6667f * 1.40625f));
  EXPECT_EQ(l3.viewport[0][2], (int)dx);

  // Scissoring: window-relative, in pixels, truncated.
  mnw.win_x = 10.0f;
  mnw.win_y = 20.0f;
  gl_record::start();
  OGL_scissors(1.0f, 2.0f, 30.0f, 40.0f);
  OGL_scissors_end();
  ASSERT_EQ(gl_record::got().scissor.size(), 1u);
  // Gives the box 255, 30, 42, 56. The size is truncated after subtracting the unrounded edges:
  // the height is 87.1875 - 30.9375 = 56.25, so 56, where truncating both edges first would give
  // 87 - 30 = 57.
  const float left = (mnw.x_off + 11.0f) * 1.40625f, right = (mnw.x_off + 41.0f) * 1.40625f;
  EXPECT_EQ(gl_record::got().scissor[0],
            (std::array<int, 4>{(int)left, (int)(22.0f * 1.40625f), (int)(right - left),
                                (int)(62.0f * 1.40625f - 22.0f * 1.40625f)}));
  mnw.win_x = mnw.win_y = 0.0f;
}

// ---- with a window -------------------------------------------------------------------

class Window : public ::testing::Test {
 protected:
  // open_window also clears the frame when the window already exists, so each test begins on black
  // with the window corner at the origin. It does not reset o_tex or scratch_array; a test that
  // depends on them sets them itself.
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::open_window());
  }
};

// Read from OpenGL itself rather than from the kit's own record, so a record that has drifted from
// the real state shows up.
struct gl_state {
  bool fog, tex, lit, light0, blend, alpha, depth;
  GLboolean mask;
};
gl_state read_state() {
  gl_state s;
  s.fog = glIsEnabled(GL_FOG);
  // This answers for the active texture unit only, which the kit leaves at unit 0.
  s.tex = glIsEnabled(GL_TEXTURE_2D);
  s.lit = glIsEnabled(GL_LIGHTING);
  s.light0 = glIsEnabled(GL_LIGHT0);
  s.blend = glIsEnabled(GL_BLEND);
  s.alpha = glIsEnabled(GL_ALPHA_TEST);
  s.depth = glIsEnabled(GL_DEPTH_TEST);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &s.mask);
  return s;
}

TEST_F(Window, StateSwitchLeavesTheStateItNames) {
  // The six codes in order: fog (0 on, 1 off), number of texture units, lighting (2 on, 3 off),
  // alpha (4 neither, 5 blending, 6 alpha test, 7 both), depth test (8 on, 9 off) and depth
  // writing (10 on, 11 off). The rows follow one another so that each setting is switched both
  // ways, and the last row returns to the first.
  const int calls[][6] = {
      {1, 0, 3, 4, 9, 11}, {0, 1, 2, 5, 8, 10}, {0, 1, 2, 6, 8, 11}, {1, 0, 3, 7, 9, 10},
      {1, 1, 3, 5, 9, 11}, {0, 0, 2, 4, 8, 10}, {1, 1, 3, 6, 9, 11}, {1, 0, 3, 4, 9, 11},
  };
  for (const auto& c : calls) {
    OGL_setstate(c[0], c[1], c[2], c[3], c[4], c[5]);
    gl_state s = read_state();
    const std::string at = "after " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " +
                           std::to_string(c[2]) + " " + std::to_string(c[3]) + " " +
                           std::to_string(c[4]) + " " + std::to_string(c[5]);
    EXPECT_EQ(s.fog, c[0] == 0) << at;
    EXPECT_EQ(s.tex, c[1] >= 1) << at;
    if (c[1] >= 1) {
      EXPECT_EQ(num_texes, c[1]) << at;
    }
    EXPECT_EQ(s.lit, c[2] == 2) << at;
    EXPECT_EQ(s.light0, c[2] == 2) << at;
    EXPECT_EQ(s.blend, c[3] == 5 || c[3] == 7) << at;
    EXPECT_EQ(s.alpha, c[3] == 6 || c[3] == 7) << at;
    EXPECT_EQ(s.depth, c[4] == 8) << at;
    EXPECT_EQ(s.mask, c[5] == 10 ? GL_TRUE : GL_FALSE) << at;
  }
  // Another alpha code leaves blending and the alpha test alone.
  OGL_setstate(1, 0, 3, 7, 9, 11);
  OGL_setstate(1, 0, 3, 0, 9, 11);
  EXPECT_TRUE(read_state().blend);
  EXPECT_TRUE(read_state().alpha);

  // A repeated call switches nothing; the colour is white afterwards.
  OGL_setstate(1, 0, 3, 5, 9, 11);
  gl_record::start();
  OGL_setstate(1, 0, 3, 5, 9, 11);
  EXPECT_EQ(gl_record::got().enables, 0);
  EXPECT_EQ(gl_record::got().disables, 0);
  expect_colour({1, 1, 1, 1}, "after the switch");
}

TEST_F(Window, TextureUnitsOnAndOff) {
  if (ren.num_tex_units < 2) GTEST_SKIP() << "one texture unit";
  // Asking about a unit means making it active; unit 0 is put back afterwards, because the kit's
  // plain GL calls expect it.
  auto unit_on = [](int k) {
    ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + k);
    bool on = glIsEnabled(GL_TEXTURE_2D);
    ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
    return on;
  };
  auto active = [] {
    GLint u = 0;
    glGetIntegerv(0x84E0, &u);  // GL_ACTIVE_TEXTURE
    return u - (GLint)OGL_TEXTURE0;
  };
  OGL_setstate(1, 2, 3, 4, 9, 11);
  EXPECT_TRUE(unit_on(0));
  EXPECT_TRUE(unit_on(1));
  EXPECT_EQ(active(), 0);
  // Going from two units to none has to switch off both, not just the active one; a second unit
  // left on would still colour later drawing.
  OGL_setstate(1, 0, 3, 4, 9, 11);
  EXPECT_FALSE(unit_on(0));
  EXPECT_FALSE(unit_on(1));
  EXPECT_EQ(active(), 0);
  EXPECT_EQ(num_texes, 0);
  gl_record::start();
  OGL_setstate(1, 1, 3, 4, 9, 11);  // only the active unit is turned on
  EXPECT_EQ(gl_record::got().enables, 1);
  EXPECT_TRUE(unit_on(0));
  EXPECT_FALSE(unit_on(1));
}

// o_tex remembers the texture last bound on each unit, and a bind that matches it is skipped. The
// record must therefore name the unit really used: if 478 were noted under unit 2 while it sat on
// unit 0, the next bind of 468 would be skipped and the wrong texture drawn.
TEST_F(Window, BindCache) {
  OGL_setstate(1, 1, 3, 4, 9, 11);
  // No texture has number -1, so the first bind is sure to reach OpenGL and be counted.
  for (int& t : o_tex) t = -1;
  gl_record::start();
  OGL_bind(468, 0);
  OGL_bind(468, 0);
  EXPECT_EQ(gl_record::got().binds, 1);
  // With one unit in use the texture goes to unit 0 and is recorded there,
  // so the sheet bound next is bound again rather than skipped.
  OGL_bind(478, 2);
  EXPECT_EQ(gl_record::got().binds, 2);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 478);
  EXPECT_EQ(o_tex[0], 478);
  EXPECT_EQ(o_tex[2], -1);
  OGL_bind(478, 2);
  EXPECT_EQ(gl_record::got().binds, 2);
  OGL_bind(468, 0);
  EXPECT_EQ(gl_record::got().binds, 3);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 468);
  if (ren.num_tex_units < 2) return;
  // With two units in use a bind goes to its own unit, and unit 0 stays active.
  OGL_setstate(1, 2, 3, 4, 9, 11);
  // Unit 0 must still hold 468 after this, and unit 1 is looked at separately below.
  OGL_bind(478, 1);
  EXPECT_EQ(o_tex[1], 478);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 468);
  ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + 1);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
  EXPECT_EQ(bound, 478);
  // Back to one unit, so that later tests do not draw with the second one on.
  OGL_setstate(1, 1, 3, 4, 9, 11);
}

TEST_F(Window, FrameRectangleOutlinesItsInsidePixels) {
  OGL_framerect(45, 1.0f, 0.0f, 0.0f, 10.0f, 10.0f);
  // The block reaches two pixels past the 10 x 10 rectangle, so an outline drawn one pixel too far
  // is caught as well as a filled inside.
  std::vector<unsigned char> px = drawkit_support::block(0, 0, 12, 12);
  for (int y = 0; y < 12; y++) {
    for (int x = 0; x < 12; x++) {
      const bool edge = x <= 9 && y <= 9 && (x == 0 || x == 9 || y == 0 || y == 9);
      const unsigned char* p = &px[((size_t)y * 12 + x) * 3];
      EXPECT_EQ(p[0], edge ? 255 : 0) << x << "," << y;
      EXPECT_EQ(p[1], edge ? 255 : 0) << x << "," << y;
    }
  }
}

TEST_F(Window, FillsShowTheTableColoursExactly) {
  // Each fill is 20 pixels wide and they stand side by side, so the same walk of x finds them
  // again, read at their middle.
  const int colours[] = {1, 2, 10, 13, 16, 18, 30, 34, 43, 50, 56, 66, 70, 88, 91};
  int x = 0;
  for (int c : colours) {
    OGL_fillrect(c, 1.0f, (float)x, 100.0f, 20.0f, 20.0f);
    x += 20;
  }
  x = 0;
  for (int c : colours) {
    // Exact up to the conversion of the float to a byte.
    std::array<int, 3> p = pixel(x + 10, 110);
    for (int k = 0; k < 3; k++)
      EXPECT_NEAR(p[k], col_rgb[c][k] * 255.0f, 0.501f) << "colour " << c << " part " << k;
    x += 20;
  }
  // Edges: a fill covers exactly its rectangle.
  EXPECT_EQ(pixel(19, 119)[0], 204);
  EXPECT_EQ(pixel(0, 99)[0], 0);
  EXPECT_EQ(pixel(0, 120)[0], 0);
}

TEST_F(Window, TranslucentLinesAndBoxes) {
  OGL_fillrect(45, 1.0f, 0.0f, 0.0f, 100.0f, 100.0f);
  OGL_grayrect(10.0f, 10.0f, 30.0f, 30.0f, 0.5f);  // half-black over white
  // Half of 255 is 127.5, so either 127 or 128 may come back.
  EXPECT_NEAR(pixel(20, 20)[0], 128, 1);
  OGL_line(1, 1.0f, 40.0f, 50.0f, 60.0f, 50.0f);  // opaque, on pixel row 50
  EXPECT_EQ(pixel(45, 50), (std::array<int, 3>{204, 0, 0}));
  EXPECT_EQ(pixel(45, 51), (std::array<int, 3>{255, 255, 255}));
  OGL_line(15, 0.5f, 40.0f, 60.0f, 60.0f, 60.0f);  // blended
  EXPECT_NEAR(pixel(45, 60)[1], 128, 1);
  // An opaque line draws without blending even while the panel is see-through.
  ren.current_alpha = 0.4f;
  // Were this line blended at the panel's 0.4, the white beneath would leave 153 instead of 0.
  OGL_line(15, 1.0f, 40.0f, 70.0f, 60.0f, 70.0f);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  ren.current_alpha = 1.0f;
  EXPECT_EQ(pixel(45, 70), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Window, ScissorsClipToTheirRectangle) {
  mnw.win_x = 100.0f;
  mnw.win_y = 100.0f;
  OGL_scissors(10.0f, 10.0f, 20.0f, 20.0f);
  // From the window corner at 100 this starts at pixel 0 and covers the whole frame, so any black
  // left is the scissor's doing. The box is 100 + 10 = 110, 20 pixels wide, hence 110 to 129.
  OGL_fillrect(45, 1.0f, -100.0f, -100.0f, 1024.0f, 768.0f);
  OGL_scissors_end();
  mnw.win_x = mnw.win_y = 0.0f;
  EXPECT_EQ(pixel(110, 110)[0], 255);
  EXPECT_EQ(pixel(129, 129)[0], 255);
  EXPECT_EQ(pixel(109, 110)[0], 0);
  EXPECT_EQ(pixel(130, 129)[0], 0);
  EXPECT_EQ(pixel(500, 500)[0], 0);
}

// The 1024-square background texture from the scratch image, sampled
// nearest so pixels compare exactly.
void upload_background() {
  // The size is set by hand, since no loader runs here. Clearing o_tex[0] forces a real bind,
  // because the parameters and the image go to whatever texture is bound at that moment.
  ren.tex_dx_tot[480] = ren.tex_dy_tot[480] = 1024.0f;
  o_tex[0] = -1;
  OGL_bind(480, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, scratch_array);
}

TEST_F(Window, BackgroundTextureOverTheDesignArea) {
  // A background of one colour, as a window switch prepares it.
  for (int i = 0; i < 1024 * 1024; i++) {
    unsigned char* p = scratch_array + (size_t)i * 4;
    p[0] = 10;
    p[1] = 200;
    p[2] = 30;
    p[3] = 255;
  }
  upload_background();
  mnw.top_win = 5;
  OGL_plot_background();
  EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{10, 200, 30}));
  EXPECT_EQ(pixel(1023, 767), (std::array<int, 3>{10, 200, 30}));

  // In the simulator's main view the panel eases toward its scroll target.
  mnw.top_win = 0;
  ren.view_type_act = 1506;
  mnw.look_up_mode = 2;
  mnw.look_up_DN[1] = 100.0f;
  mnw.look_up = 0.0f;
  mnw.prd_FM = 0.02f;
  OGL_plot_background();
  // One call with a target of 100 and prd_FM at 0.02 covers a tenth of the way, from 0 to 10.
  EXPECT_FLOAT_EQ(mnw.look_up, 10.0f);
  mnw.look_up_mode = 7;  // no such step: stays
  OGL_plot_background();
  EXPECT_FLOAT_EQ(mnw.look_up, 10.0f);
  mnw.look_up = 0.0f;
}

TEST_F(Window, TheBackgroundCoversTheRowsItSaysWhole) {
  // A panel: 300 solid rows (one texel barely solid), over them a row with
  // one clear texel, a see-through window above.
  auto image = [](int solid_rows) {
    for (int y = 0; y < 1024; y++)
      for (int x = 0; x < 1024; x++) {
        unsigned char* p = scratch_array + ((size_t)y * 1024 + x) * 4;
        p[0] = 10;
        p[1] = 200;
        p[2] = 30;
        // The texel at column 900 of row 150 has alpha 70 and must still count as solid, while the
        // single alpha 0 at column 700 is enough to spoil the row above the solid ones.
        p[3] = y < solid_rows ? (x == 900 && y == 150 ? 70 : 255) : y == solid_rows ? (x == 700 ? 0 : 255) : 0;
      }
  };
  struct Case {
    int solid_rows;
    float offset, x1_pix;
    int top_win, cover;
  } cases[] = {
      {300, 0, 0, 0, 298},   {300, 40, 0, 0, 258},  // scrolled down by 40
      {300, 0, -10, 0, 0},                          // narrower than the window
      {300, 0, 0, 5, 0},                            // a window is open
      {0, 0, 0, 0, 0},                              // nothing solid
  };
  const float x1 = mnw.x1_pix;
  ren.tex_dx_tot[480] = ren.tex_dy_tot[480] = 1024.0f;
  ren.view_type_act = 1500;
  ren.cockpit_lite_on = 0;
  mnw.look_up_mode = 1;
  for (const Case& c : cases) {
    image(c.solid_rows);
    // The cover is worked out from the image handed over here, so this has to follow each change
    // of the scratch image and come before the cover is asked for.
    OGL_background_loaded(scratch_array);
    o_tex[0] = -1;
    OGL_bind(480, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, scratch_array);
    mnw.top_win = c.top_win;
    // Position and target are set to the same value, so the panel is already at rest and does not
    // ease away while it is drawn.
    mnw.look_up = mnw.look_up_CTR[0] = c.offset;
    mnw.x1_pix = x1 + c.x1_pix;
    const int cover = OGL_background_cover_px();
    EXPECT_EQ(cover, c.cover) << c.solid_rows << " " << c.offset << " " << c.x1_pix << " " << c.top_win;
    if (cover == 0) continue;
    // whatever is drawn first, the rows below the cover are the panel's
    OGL_fillrect(1, 1.0f, -100.0f, -100.0f, 1300.0f, 1000.0f);
    mnw.x1_pix = x1;
    OGL_plot_background();
    const std::vector<unsigned char> rows = drawkit_support::block(0, 0, 1024, cover);
    int other = 0;
    for (size_t k = 0; k < rows.size(); k += 3) other += rows[k] != 10 || rows[k + 1] != 200 || rows[k + 2] != 30;
    EXPECT_EQ(other, 0) << c.offset;
    // and the clear texel's row, just above, lets it through
    EXPECT_EQ(pixel(700, (int)(c.solid_rows - c.offset))[1], 0) << c.offset;
  }
  // These outlive the test, so they are put back for the ones that follow.
  mnw.x1_pix = x1;
  mnw.top_win = 0;
  mnw.look_up = mnw.look_up_CTR[0] = 0;
}

TEST_F(Window, TheBackgroundStopsAtItsLastRowWithAlphaAndDrawsTheSamePixels) {
  // A panel of 300 solid rows, a see-through window above with a few
  // texels of colour up to row 399, and nothing above that.
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < 1024; x++) {
      unsigned char* p = scratch_array + ((size_t)y * 1024 + x) * 4;
      // Two slanting lines, x = 2y and x = 1023 - y, and the whole of row 399 as the last one with
      // alpha. A background cut off one row early would lose that row.
      const bool spot = y >= 300 && y < 400 && (x == 2 * y || x == 1023 - y || y == 399);
      p[0] = spot ? 250 : 10;
      p[1] = spot ? 20 : 200;
      p[2] = 30;
      // Clear texels keep the panel's colour with alpha 0, so drawing them without regard to alpha
      // would be counted as wrong.
      p[3] = y < 300 || spot ? 255 : 0;
    }
  OGL_background_loaded(scratch_array);
  upload_background();
  mnw.top_win = 0;
  ren.view_type_act = 1500;
  mnw.look_up_mode = 1;
  for (const float offset : {0.0f, 40.0f}) {
    mnw.look_up = mnw.look_up_CTR[0] = offset;
    OGL_fillrect(1, 1.0f, -100.0f, -100.0f, 1300.0f, 1000.0f);
    // Read back rather than computed, before the background is drawn, so the comparison uses the
    // fill exactly as the frame stores it.
    const std::array<int, 3> fill = pixel(512, 700);
    OGL_plot_background();
    // every pixel is the image's texel under it where that has alpha, and
    // the fill elsewhere
    const std::vector<unsigned char> got = drawkit_support::block(0, 0, 1024, 768);
    int wrong = 0;
    for (int y = 0; y < 768; y++)
      for (int x = 0; x < 1024; x++) {
        // Scrolling by 40 puts texel row 40 at the bottom of the window, so row 399 appears at
        // 359. The highest row read is 767 + 40 = 807, inside the image.
        const int ty = y + (int)offset;
        const unsigned char* t = scratch_array + ((size_t)ty * 1024 + x) * 4;
        const unsigned char* g = &got[((size_t)y * 1024 + x) * 3];
        // Mismatches are counted and checked once; a check for each of the 2359296 components
        // would flood the output on failure.
        for (int c = 0; c < 3; c++) wrong += g[c] != (t[3] ? t[c] : fill[c]);
      }
    EXPECT_EQ(wrong, 0) << offset;
  }
  mnw.look_up = mnw.look_up_CTR[0] = 0;
}

// A file that cannot be opened gives an empty string, so the size checks on the result fail.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The cast to unsigned char comes first because a plain char may be signed, and a byte of 0x80 or
// more would then fill the upper bits with ones. The bytes 00 04 00 00 give 1024. The caller makes
// sure that four bytes are there.
uint32_t le32(const std::string& d, size_t at) {
  uint32_t v = 0;
  for (int k = 0; k < 4; k++) v |= (uint32_t)(unsigned char)d[at + k] << (8 * k);
  return v;
}

TEST_F(Window, ScreenshotsAreNumberedBitmapsOfTheFrame) {
  const std::string dir = OS_make_temp_dir();
  ASSERT_FALSE(dir.empty());
  app_path = dir + "/";
  // Pictures of an earlier run stay: this run goes on after the highest.
  std::ofstream(dir + "/screenshot_3.bmp") << "old";
  std::ofstream(dir + "/Screenshot_7.BMP") << "old";
  std::ofstream(dir + "/screenshot_9x.bmp") << "not one";
  // Forgets the number reached so far, so that the next screenshot looks through the folder.
  shot = -1;

  OGL_fillrect(1, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);      // bottom-left pixel red
  OGL_fillrect(13, 1.0f, 1023.0f, 767.0f, 1.0f, 1.0f);  // top-right green
  OGL_screenshot();
  EXPECT_EQ(shot, 8);
  const std::string bmp = read_all(dir + "/screenshot_8.bmp");
  // A row of 1024 pixels takes 3072 bytes, already a multiple of 4, so the format's row padding
  // adds nothing. This check also guards the fixed offsets read below.
  ASSERT_EQ(bmp.size(), 54u + 1024u * 768u * 3u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(le32(bmp, 2), bmp.size());
  EXPECT_EQ(le32(bmp, 10), 54u);
  EXPECT_EQ(le32(bmp, 14), 40u);
  EXPECT_EQ(le32(bmp, 18), 1024u);
  EXPECT_EQ(le32(bmp, 22), 768u);
  // The depth is a two-byte field, and the mask drops the two bytes of the next field that le32
  // reads with it.
  EXPECT_EQ(le32(bmp, 28) & 0xFFFF, 24u);
  EXPECT_EQ(le32(bmp, 30), 0u);
  // Bottom row first, blue-green-red.
  EXPECT_EQ((unsigned char)bmp[54 + 2], 204);
  EXPECT_EQ((unsigned char)bmp[54 + 0], 0);
  // The last pixel of the last row, so these are the final three bytes of the file; green is the
  // middle one.
  const size_t top_right = 54 + (767u * 1024u + 1023u) * 3u;
  EXPECT_EQ((unsigned char)bmp[top_right + 1], 204);
  EXPECT_EQ((unsigned char)bmp[top_right + 2], 0);
  EXPECT_EQ(read_all(dir + "/screenshot_3.bmp"), "old");

  // An ordinary tool sees a 24-bit picture of the window's size.
  const std::string out = dir + "/file.txt";
  // Error output goes into the same file, so a failed check below shows what the tool said.
  const std::string cmd = "file -b '" + dir + "/screenshot_8.bmp' > '" + out + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string said = read_all(out);
  EXPECT_NE(said.find("PC bitmap"), std::string::npos) << said;
  EXPECT_NE(said.find("1024 x 768 x 24"), std::string::npos) << said;

  // The second picture takes the next number, and the unrelated screenshot_9x.bmp does not stand
  // in its way.
  OGL_screenshot();
  EXPECT_EQ(shot, 9);
  EXPECT_EQ(read_all(dir + "/screenshot_9.bmp").size(), bmp.size());
  EXPECT_TRUE(testkit::alerts().empty());
  OS_remove_tree(dir);
  // The path names the folder just removed, so it goes back to the empty value that open_window
  // gave it.
  app_path.clear();
}

}  // namespace
